#pragma once
// The fixed factors by which the VAV II pages show their stored values in the project's units. Each
// is used both ways (back as its inverse), so that a figure shown goes back to the step it came from.
namespace flowbox::units {

inline constexpr double kCfmPerLitre = 2.1186;                // l/s to CFM
inline constexpr double kCubicMetresPerHourPerLitre = 3.6;    // l/s to m3/h
inline constexpr double kSquareMetresPerSquareFoot = 0.0929;  // ft2 to m2
inline constexpr double kMetresPerSecondPerFootMinute = 0.00508; // ft/min to m/s

} // namespace flowbox::units
