#pragma once
// A point of the building manager as its file variables name it: 16 bits, the point's kind in the
// low byte and its number in the high byte; 0 names no point.
//
//     const std::uint16_t code = vn36a::PointCode(vn36a::kind::DigitalOutput, 3);   // 0x0315
//     if (vn36a::PointKind(code) == vn36a::kind::DigitalOutput) ... vn36a::PointNumber(code) ...
#include <cstdint>

namespace vn36a {

namespace kind {
inline constexpr int None = 0;
inline constexpr int AnalogInput = 1;          // input 0-7 used as an analog value
inline constexpr int AnalogInputAsDigital = 2; // input 0-7 used as an on/off value
inline constexpr int OutdoorTemperature = 4;   // received from the network, number 0
inline constexpr int OutdoorHumidity = 5;
inline constexpr int DigitalInput = 6;
inline constexpr int LoopOutput = 9;           // number loop x 6 + stage
inline constexpr int StartStopOutput = 10;
inline constexpr int LogicOutput = 11;
inline constexpr int AnalogOutput = 20;
inline constexpr int DigitalOutput = 21;
// A digital output of an associated remote I/O module, numbered 8 x slot + output.
inline constexpr int RioDigitalOutput = 22;
} // namespace kind

inline constexpr std::uint16_t kNoPoint = 0;

constexpr int PointKind(std::uint16_t code)
{
    return code & 0xFF;
}
constexpr int PointNumber(std::uint16_t code)
{
    return code >> 8;
}
constexpr std::uint16_t PointCode(int kind, int number)
{
    return static_cast<std::uint16_t>(((number & 0xFF) << 8) | (kind & 0xFF));
}

} // namespace vn36a
