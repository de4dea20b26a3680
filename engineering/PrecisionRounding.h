#pragma once
// Brings a converted value to the number of decimals its unit shows.

namespace engineering {

// The float nearest to the value rounded to the given decimal places; half-way cases go away from
// zero, whatever the C library's printing would do with them. Infinite and undefined values are
// returned as they are.
float RoundToPrecision(float value, long precision);

} // namespace engineering
