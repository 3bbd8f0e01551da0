/*
 * Clamps numbers read from a template into a range for each property. Properties are matched by
 * their full attribute name against a fixed table. A name not in the table gets a general bound
 * for doubles and no bound for ints, except rotation and font heights, which have their own rules.
 */
#include "platform/report/template/PropertyBounds.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace report {
namespace {

struct Range
{
    const char16_t *name;
    double min;
    double max;
};

// Delphi's dates from 1 January 1 to 31 December 9999.
constexpr double kFirstDate = -693593;
constexpr double kLastDate = 2958465;
// Other numbers stay where a conversion to an int is defined.
constexpr double kMaxOther = 1e9;

// Short aliases keep the table rows readable.
constexpr double L = PropertyBounds::kMaxLength;
constexpr double P = PropertyBounds::kMaxPaper;

// Names must equal the whole attribute name, including any prefix such as "Frame.".
constexpr std::array<Range, 23> kNumberRanges{{
    {u"Left", -L, L},
    {u"Top", -L, L},
    {u"Width", -L, L},
    {u"Height", -L, L},
    {u"GapX", -L, L},
    {u"GapY", -L, L},
    {u"LineSpacing", -L, L},
    {u"Frame.Width", 0, L},
    {u"PaperWidth", 1, P},
    {u"PaperHeight", 1, P},
    {u"LeftMargin", 0, P},
    {u"RightMargin", 0, P},
    {u"TopMargin", 0, P},
    {u"BottomMargin", 0, P},
    {u"ColumnWidth", 0, P},
    {u"ColumnGap", 0, P},
    {u"Zoom", 0, PropertyBounds::kMaxBarcodeZoom},
    {u"WideBarRatio", 0, PropertyBounds::kMaxBarcodeZoom},
    {u"PreviewOptions.Zoom", 0, PropertyBounds::kMaxZoom},
    {u"ReportOptions.CreateDate", kFirstDate, kLastDate},
    {u"ReportOptions.LastChange", kFirstDate, kLastDate},
    {u"Curve", 0, L},
    {u"Columns", 0, 1000},
}};

constexpr int kFullTurn = 360;

// A linear, exact-match search that returns null for a name not listed.
const Range *RangeOf(const QString &attributeName)
{
    const auto found = std::find_if(kNumberRanges.begin(), kNumberRanges.end(),
                                    [&](const Range &range) { return attributeName == QStringView(range.name); });
    return found == kNumberRanges.end() ? nullptr : &*found;
}

} // namespace

double PropertyBounds::Number(const QString &attributeName, double value)
{
    // NaN must be handled first, because std::clamp compares with < and would return NaN
    // unchanged.
    if (std::isnan(value))
        return 0;
    const Range *range = RangeOf(attributeName);
    // For example, "Left" at 250000 gives 100000, and an unlisted name at 3e12 gives 1e9.
    return range ? std::clamp(value, range->min, range->max) : std::clamp(value, -kMaxOther, kMaxOther);
}

int PropertyBounds::Integer(const QString &attributeName, int value)
{
    // The remainder keeps the dividend's sign, so 450 gives 90, -450 gives -90 and 720 gives 0.
    if (attributeName == u"Rotation")
        return value % kFullTurn;
    // endsWith matches a font height under any prefix, not only "Font".
    if (attributeName.endsWith(u"Font.Height"))
        return std::clamp(value, -kMaxFontHeight, kMaxFontHeight);
    if (const Range *range = RangeOf(attributeName))
        return static_cast<int>(std::clamp<double>(value, range->min, range->max));
    return value;
}

} // namespace report
