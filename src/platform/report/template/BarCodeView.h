#pragma once

#include "platform/report/template/ReportFont.h"
#include "platform/report/template/View.h"

namespace report {

// A linear barcode (TfrxBarCodeView). BarType is the stored identifier, as
// "bcCode128A"; the text to encode comes from Expression, else from
// DataSetName/DataField, else Text (the designer's sample).
class BarCodeView : public View
{
public:
    using View::View;

    QString BarType = QStringLiteral("bcCode39");
    QString Expression;
    QString Text = QStringLiteral("12345678");
    bool ShowText = true;
    bool CalcCheckSum = false;
    bool AutoSize = true; // the width follows the encoded text, one module per unit at Zoom 1
    double Zoom = 1;
    int Rotation = 0; // degrees
    double WideBarRatio = 2;
    bool TestLine = false;
    HorzAlign HAlign = HorzAlign::Left;
    TColor ColorBar = clBlack;
    ReportFont Font;

    void VisitProperties(PropertyVisitor &visitor) override;
    void VisitProperties(ConstPropertyVisitor &visitor) const override;
};

} // namespace report
