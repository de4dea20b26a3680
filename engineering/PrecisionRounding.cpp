#include "PrecisionRounding.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace engineering {

namespace {
// A float has 24 significant bits and 5^12 needs 28, so |value| x 10^p is exact in a double for
// every p up to 12: the comparison with one half below sees the true decimal digits.
constexpr long kMaxPrecision = 12;
constexpr double kExactIntegerLimit = 9007199254740992.0; // 2^53
} // namespace

float RoundToPrecision(float value, long precision)
{
    if (!std::isfinite(value))
        return value;
    int decimals = int(std::clamp(precision, 0L, kMaxPrecision));
    double scale = 1.0;
    for (int i = 0; i < decimals; ++i)
        scale *= 10.0;
    double scaled = std::fabs(double(value)) * scale;
    if (scaled >= kExactIntegerLimit)
        return value; // no digits below the last shown decimal
    double whole = std::floor(scaled);
    if (scaled - whole >= 0.5)
        whole += 1.0;

    // Read the rounded decimal text back, so that the result is the float nearest to it.
    std::string digits = std::to_string(uint64_t(whole));
    if (int(digits.size()) <= decimals)
        digits.insert(0, size_t(decimals + 1 - int(digits.size())), '0');
    std::string text = std::signbit(value) ? "-" : "";
    text += digits.substr(0, digits.size() - size_t(decimals));
    if (decimals > 0)
        text += "." + digits.substr(digits.size() - size_t(decimals));
    float result = value;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

} // namespace engineering
