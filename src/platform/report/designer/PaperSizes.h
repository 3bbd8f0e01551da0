#pragma once

#include <QString>

#include <vector>

// The paper sizes the designer offers by name, as Windows paper codes with
// their portrait size in millimetres; any other size is a custom one.
struct PaperSize
{
    int Code;
    const char *Name;
    double Width;
    double Height;
};

inline constexpr int kCustomPaperCode = 256;

const std::vector<PaperSize> &KnownPaperSizes();
// The known size of a code, or null.
const PaperSize *FindPaperSize(int code);
// The known size that measures width by height either way round, or null.
const PaperSize *MatchPaperSize(double width, double height);
