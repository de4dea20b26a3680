#pragma once
// How the drive program turns texts into numbers and numbers into texts: the leading-number rule of
// its settings and fields, rounding halves to the even neighbour, fixed-decimal formats.
#include <QString>
#include <cstdint>

namespace rotavel {

// Leading blanks, an optional sign and the digits that follow; "2x" gives 2, "x" or "" give 0.
// Kept within the signed 32-bit range.
std::int32_t leadingInteger(const QString& text);

// The leading number of a text: blanks, tabs and line feeds skipped, an optional sign, digits, an
// optional point with digits and an optional exponent, up to the first character that cannot continue
// it; 0 when there is none. The point is the only decimal separator.
double leadingNumber(const QString& text);

// Nearest whole number, a half going to the even neighbour (2.5 gives 2, 3.5 gives 4).
double roundHalfEven(double value);
std::int64_t roundToInteger(double value);

// The value with exactly `decimals` decimals and the system's decimal separator ("0.00" style);
// decimals 0 gives the whole number.
QString formatFixed(double value, int decimals);
// The general number format: as many digits as the value needs, no trailing zeros.
QString formatGeneral(double value);
// The format name for a number of decimals: "0", "0.0", ... "0.00000".
QString decimalFormatName(int decimals);
// decimalFormatName() applied: formats with the decimals the name carries.
QString formatWith(double value, const QString& formatName);

// A fixed-length text field: cut or padded with blanks.
inline QString fixedWidth(const QString& text, int width) { return text.left(width).leftJustified(width, ' '); }

// A 16-bit word as the signed number the drive tables hold.
inline std::int16_t toInt16(int value) { return std::int16_t(std::uint16_t(value & 0xFFFF)); }

} // namespace rotavel
