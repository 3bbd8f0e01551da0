/*
 * Converts a stored TColor to a QColor for painting. clNone is checked first. Next, the top byte
 * identifies system colours, which are looked up by their low byte in a fixed table. Any other
 * value is read as 0x00BBGGRR.
 */
#include "platform/report/template/ReportColor.h"

#include <array>

namespace report {
namespace {

// The classic Windows scheme for system colours 0 to 30, as 0xRRGGBB.
constexpr std::array<quint32, 31> kSystemColours{
    0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
    0x000000, 0x000000, 0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x3399FF, 0xFFFFFF, 0xF0F0F0,
    0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
    0xFFFFE1, 0x000000, 0x0066CC, 0xB9D1EA, 0xD7E4F2, 0x3399FF, 0xF0F0F0};

} // namespace

QColor ToQColor(TColor color)
{
    if (color == clNone)
        return QColor(0, 0, 0, 0);
    const quint32 bits = static_cast<quint32>(color);
    const quint32 high = bits & 0xFF000000u;
    // A top byte of 0xFF or 0x80 marks a system colour; for example, clWindowText (0xFF000008)
    // takes entry 8. An index of 31 or more gives black.
    if (high == 0xFF000000u || high == 0x80000000u) {
        const quint32 index = bits & 0xFFu;
        return index < kSystemColours.size() ? QColor::fromRgb(kSystemColours[index]) : QColor(Qt::black);
    }
    // The bytes are reversed: for example, 0x00FF0000 gives blue (0, 0, 255). Any other top byte
    // is dropped.
    return QColor(bits & 0xFF, (bits >> 8) & 0xFF, (bits >> 16) & 0xFF);
}

} // namespace report
