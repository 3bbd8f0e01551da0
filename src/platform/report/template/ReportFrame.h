#pragma once

#include "platform/report/template/ReportColor.h"

namespace report {

// The frame lines around an object, a band or a page.
struct ReportFrame
{
    enum SideBit { Left = 1, Right = 2, Top = 4, Bottom = 8 };

    int Typ = 0; // SideBit mask; 0 draws no line
    double Width = 1.0; // screen units
    TColor Color = clBlack;

    bool Has(SideBit bit) const { return (Typ & bit) != 0; }

    friend bool operator==(const ReportFrame &, const ReportFrame &) = default;
};

} // namespace report
