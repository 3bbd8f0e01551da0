#pragma once

#include <QString>

namespace report {

// The range of each number-valued property. A file may hold any finite
// number; a value beyond what any real template needs is brought to the
// nearest end of its property's range where it enters the model, so that
// layout and painting only meet numbers that they, the toolkit and an int
// can take. Real values are far inside and stay exactly as read.
class PropertyBounds
{
public:
    // Positions and sizes in screen units: about 26 metres.
    static constexpr double kMaxLength = 100'000;
    // Paper sizes and margins in millimetres.
    static constexpr double kMaxPaper = 10'000;
    // Character heights in pixels.
    static constexpr int kMaxFontHeight = 1'000;
    static constexpr double kMaxZoom = 10;
    static constexpr double kMaxBarcodeZoom = 100;

    // The value within the range of the property stored under attributeName
    // (as "Left" or "Font.Height"); NaN, which no file gives, becomes 0.
    // Numbers of properties not named here keep within what an int holds.
    static double Number(const QString &attributeName, double value);
    // Angles are taken modulo a full turn, which draws the same.
    static int Integer(const QString &attributeName, int value);
};

} // namespace report
