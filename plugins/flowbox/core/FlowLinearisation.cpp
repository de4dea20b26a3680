#include "FlowLinearisation.h"

#include <cmath>

namespace flowbox {

namespace {
constexpr float kStep = 1.0f / 32;
}

FlowLinearisation Linearise(const std::array<float, kPickupPoints>& p,
                            const std::array<std::uint16_t, kPickupPoints>& raw, std::int16_t zero, std::int16_t mid,
                            std::int16_t high)
{
    FlowLinearisation t;
    auto& vel = t.velocity;
    for (int i = 0; i < kPickupPoints; ++i)
        vel[i] = float(raw[i]) * 0.125f;
    for (int i = 1; i < kPickupPoints; ++i)
        if (vel[i] < vel[i - 1])
            vel[i] = vel[i - 1] + 0.125f;
    vel[0] = 0;

    const float z = float(zero) / 4096.0f, m = float(mid) / 4096.0f, h = float(high) / 4096.0f;
    t.c0 = z;
    t.c1 = 2 * m - 1.5f * z - 0.5f * h;
    t.c2 = 0.5f * z - m + 0.5f * h;

    for (int i = 0; i < kPickupPoints; ++i) {
        t.V[i] = (t.c2 * p[i] + t.c1) * p[i] + t.c0;
        t.Q[i] = std::trunc(t.V[i] * 32) / 32;
        if (i == 0)
            continue;
        const float previous = t.Q[i - 1];
        if (t.Q[i] <= previous) {
            t.Q[i] = previous + kStep;
        } else if (i <= 8 && t.Q[i] > t.V[i]) {
            // Truncation toward zero raised a negative voltage: one step down, while it stays above.
            const float lower = t.Q[i] - kStep;
            if (lower > previous)
                t.Q[i] = lower;
        }
    }

    const auto fail = [&t](FlowLinearisation::Problem problem, int point) {
        if (t.problem == FlowLinearisation::None || point + 1 < t.badPoint) {
            t.problem = problem;
            t.badPoint = point + 1;
        }
    };
    t.F[0] = 0;
    for (int j = 1; j < kPickupPoints; ++j) {
        // The last point lies on the line of its predecessor and itself.
        const int before = j - 1;
        const int after = j == kPickupPoints - 1 ? j : j + 1;
        const float span = t.V[after] - t.V[before];
        if (span == 0) {
            fail(FlowLinearisation::ZeroDivisor, j);
            t.F[j] = 0;
            continue;
        }
        t.F[j] = vel[before] + (vel[after] - vel[before]) * (t.Q[j] - t.V[before]) / span;
    }
    for (int i = 0; i < kPickupPoints; ++i) {
        const long steps = long(std::trunc(t.Q[i] * 32));
        if (steps < 0 || steps > 255)
            fail(FlowLinearisation::VoltageOutOfRange, i);
        t.volts[i] = std::uint8_t(steps & 0xFF);
        t.fpm[i] = std::int16_t(long(std::trunc(t.F[i] * 8)));
    }
    return t;
}

} // namespace flowbox
