#pragma once

// Positions and sizes in templates are screen units of 96 per inch; paper
// sizes and margins are millimetres.
namespace report {

inline constexpr double kUnitsPerMm = 96.0 / 25.4;

inline constexpr double MmToUnits(double mm) { return mm * kUnitsPerMm; }
inline constexpr double UnitsToMm(double units) { return units / kUnitsPerMm; }

} // namespace report
