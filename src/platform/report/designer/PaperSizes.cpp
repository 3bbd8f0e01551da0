/*
 * Looks paper sizes up in a small fixed table, either by paper code or by measured width and
 * height.
 */
#include "platform/report/designer/PaperSizes.h"

#include <cmath>

const std::vector<PaperSize> &KnownPaperSizes()
{
    static const std::vector<PaperSize> sizes{
        {9, "A4", 210, 297},
        {11, "A5", 148, 210},
        {1, "Letter", 215.9, 279.4},
    };
    return sizes;
}

const PaperSize *FindPaperSize(int code)
{
    for (const PaperSize &size : KnownPaperSizes())
        if (size.Code == code)
            return &size;
    return nullptr;
}

const PaperSize *MatchPaperSize(double width, double height)
{
    // The 0.05 mm tolerance lets a rounded value still match. A page of 297 by 210 matches A4
    // turned on its side.
    const auto near = [](double a, double b) { return std::abs(a - b) < 0.05; };
    for (const PaperSize &size : KnownPaperSizes()) {
        if ((near(width, size.Width) && near(height, size.Height)) ||
            (near(width, size.Height) && near(height, size.Width)))
            return &size;
    }
    return nullptr;
}
