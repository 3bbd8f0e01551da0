#pragma once

#include "platform/report/template/Band.h"
#include "platform/report/template/Component.h"
#include "platform/report/template/ReportColor.h"
#include "platform/report/template/ReportEnums.h"
#include "platform/report/template/ReportFrame.h"
#include "platform/report/template/View.h"

#include <vector>

namespace report {

// A printed page (TfrxReportPage). Paper size and margins are millimetres;
// PaperWidth and PaperHeight are as the paper lies in Orientation. Its
// children are its bands and any objects placed directly on the page, in file order.
class ReportPage : public Component
{
public:
    ReportPage();

    double PaperWidth = 210;
    double PaperHeight = 297;
    int PaperSize = 9; // the Windows paper code: 9 is A4, 256 a custom size
    PageOrientation Orientation = PageOrientation::Portrait;
    double LeftMargin = 10;
    double RightMargin = 10;
    double TopMargin = 10;
    double BottomMargin = 10;
    ReportFrame Frame;
    TColor Color = clNone; // clNone: white paper
    int MirrorMode = 0;
    bool PrintIfEmpty = true;
    int Columns = 0;
    double ColumnWidth = 0;

    std::vector<Band *> Bands() { return ChildrenOf<Band>(); }
    std::vector<const Band *> Bands() const { return ChildrenOf<Band>(); }
    std::vector<View *> Views() { return ChildrenOf<View>(); }
    std::vector<const View *> Views() const { return ChildrenOf<View>(); }

    void VisitProperties(PropertyVisitor &visitor) override;
    void VisitProperties(ConstPropertyVisitor &visitor) const override;
};

} // namespace report
