#pragma once

#include "platform/report/template/ReportFont.h"
#include "platform/report/template/View.h"

namespace report {

// A text box (TfrxMemoView, and TfrxSysMemoView for system texts). Text may
// hold expressions in square brackets, as [K."nam_k"]; line breaks are CR LF.
class MemoView : public View
{
public:
    using View::View;

    QString Text; // "Text", in older files "Memo.Text"
    ReportFont Font;
    bool ParentFont = true;
    HorzAlign HAlign = HorzAlign::Left;
    VertAlign VAlign = VertAlign::Top;
    bool WordWrap = true;
    bool Clipped = true;
    bool RTLReading = false;
    int Rotation = 0; // degrees
    bool AllowExpressions = true;
    bool HideZeros = false;
    bool AllowHTMLTags = false;
    FormatKind DisplayKind = FormatKind::Text; // "DisplayFormat.Kind"
    QString FormatStr;        // "DisplayFormat.FormatStr", as "%2.0n"
    QString DecimalSeparator; // "DisplayFormat.DecimalSeparator"; empty for the locale's
    double GapX = 2;
    double GapY = 1;
    double LineSpacing = 2;

    void VisitProperties(PropertyVisitor &visitor) override;
    void VisitProperties(ConstPropertyVisitor &visitor) const override;
};

} // namespace report
