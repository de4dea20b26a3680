#pragma once
// The controller's flow linearisation worked out of its flow pickup table and the flow sensor's
// factory calibration: ten sensor voltages in steps of 1/32 V, strictly increasing ("nciVoltsCal"
// "FlowCalVolts0".."9", volts x 32), and the velocities at them ("nciFlowCal" "FlowCalFpm0".."9",
// ft/min x 8), each velocity on the straight line between the table's neighbours of its point. Every
// working value is single precision, as the controller's tool always worked them out.
//
//     const FlowLinearisation table = Linearise(pressures, rawVelocities, 2048, 10650, 18432);
//     if (table.problem != FlowLinearisation::None)
//         ... point table.badPoint (1 to 10) cannot go to the device
#include <array>
#include <cstdint>

namespace flowbox {

inline constexpr int kPickupPoints = 10;
// The factory calibration a device that does not answer stands for (0.5, 2.6 and 4.5 V in 1/4096 V).
inline constexpr std::int16_t kFactoryZero = 2048, kFactoryMid = 10650, kFactoryHigh = 18432;

struct FlowLinearisation {
    // The sensor curve V(p) = (c2 p + c1) p + c0 through the factory voltages at 0, 1 and 2 inw.
    float c0 = 0, c1 = 0, c2 = 0;
    std::array<float, kPickupPoints> velocity{}; // the table's velocities, ft/min, made non-decreasing
    std::array<float, kPickupPoints> V{};        // the sensor's voltage at each pressure
    std::array<float, kPickupPoints> Q{};        // the voltages the device gets
    std::array<float, kPickupPoints> F{};        // the velocities the device gets, ft/min
    std::array<std::uint8_t, kPickupPoints> volts{};  // "FlowCalVolts%d"
    std::array<std::int16_t, kPickupPoints> fpm{};    // "FlowCalFpm%d"

    // A point whose values cannot go to the device: the velocity of a point whose neighbours have
    // the same voltage has no line to lie on (F and fpm are 0 there), a voltage below 0 or of 8 V or
    // more does not fit its byte. badPoint is the first such point, 1 to 10.
    enum Problem { None, ZeroDivisor, VoltageOutOfRange } problem = None;
    int badPoint = 0;
};

// pressures in inches of water, rawVelocities as "Vav2MiscVelocity" holds them (1/8 ft/min), the
// factory voltages as "nciFactoryCal" holds them (1/4096 V).
FlowLinearisation Linearise(const std::array<float, kPickupPoints>& pressures,
                            const std::array<std::uint16_t, kPickupPoints>& rawVelocities, std::int16_t zero,
                            std::int16_t mid, std::int16_t high);

} // namespace flowbox
