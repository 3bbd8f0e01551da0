#pragma once

#include "platform/report/template/ReportColor.h"

#include <QString>

namespace report {

// A font as templates store it. Height follows Windows: negative is the
// character height in pixels at 96 per inch, positive the cell height.
struct ReportFont
{
    enum StyleBit { Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };

    QString Name = QStringLiteral("Arial");
    int Height = -13;
    TColor Color = clBlack;
    int Style = 0; // StyleBit mask
    int Charset = 1;

    // The character height in pixels at 96 per inch, whichever sign Height has.
    int PixelHeight() const { return Height < 0 ? -Height : Height; }
    bool Has(StyleBit bit) const { return (Style & bit) != 0; }

    friend bool operator==(const ReportFont &, const ReportFont &) = default;
};

} // namespace report
