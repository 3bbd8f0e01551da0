#pragma once

#include "platform/report/template/Component.h"
#include "platform/report/template/ReportColor.h"
#include "platform/report/template/ReportEnums.h"
#include "platform/report/template/ReportFrame.h"

namespace report {

// An object drawn on a band or directly on a page. Left and Top are measured
// from the top left corner of its band (or of the page's printable area),
// all in screen units of 96 per inch.
class View : public Component
{
public:
    using Component::Component;

    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
    ObjectAlign Align = ObjectAlign::None;
    bool Visible = true;
    ReportFrame Frame;
    TColor FillColor = clNone; // "Fill.BackColor", in older files "Color"
    QString DataSet;     // the host's component name of the data source
    QString DataSetName; // the alias used in expressions, as "K"
    QString DataField;
    QString Hint; // shown over the object in a preview that uses report hints

    void VisitProperties(PropertyVisitor &visitor) override;
    void VisitProperties(ConstPropertyVisitor &visitor) const override;

    // The name, place, size, visibility, frame and hint, common to every object.
    void VisitBox(PropertyVisitor &visitor);
    void VisitBox(ConstPropertyVisitor &visitor) const;
};

} // namespace report
