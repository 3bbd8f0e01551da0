#pragma once

#include <QColor>
#include <QtGlobal>

// Colours as templates store them: a signed Delphi TColor, 0x00BBGGRR for a
// plain colour, 0xFF0000nn or 0x800000nn for system colour nn, and clNone for
// "no colour" (no fill, transparent).
namespace report {

using TColor = qint32;

inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clMoneyGreen = 0xC0DCC0;
inline constexpr TColor clWindowText = static_cast<TColor>(0xFF000008);

// The colour to paint with; system colours take the classic Windows scheme,
// clNone gives a fully transparent colour.
QColor ToQColor(TColor color);

} // namespace report
