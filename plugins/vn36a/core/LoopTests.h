#pragma once
// Driving the building manager's loops by hand from the test screen: a control loop's mode and manual
// outputs, a start/stop loop's mode and manual value, and the loops handed back to automatic
// operation when the screen closes. Every exchange goes to the device; what fails is told in an OK
// box and ends the step.
//
//     vn36a::CControlLoopTest loops(device);
//     if (std::optional<vn36a::ControlLoopState> state = loops.Fetch(2)) {
//         state->mode = vn36a::loopmode::Manual;
//         state->percent = 40;
//         loops.Set(2, *state);
//     }
#include "CConfigImage.h"
#include "CDeviceAccess.h"
#include "VN36A.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace vn36a {

class CHmrContext;

namespace loopmode {
inline constexpr int Automatic = 0;
inline constexpr int Disabled = 1;
inline constexpr int Manual = 2;
} // namespace loopmode

// The manual percent's range ("Manual  Percent : Value should be withing ..." outside it).
inline constexpr double kLowestPercent = -163.84;
inline constexpr double kHighestPercent = 163.83;

inline constexpr int kControlLoopOutputs = 5; // the modulating or first stage, stages 2-4, the auxiliary output
inline constexpr int kStages = 4;

// What the test screen knows of a control loop's configuration: its type, output kind and which of its
// outputs are assigned.
struct TestedLoop {
    int type = 0;
    int modStage = 0;
    std::array<std::uint16_t, kControlLoopOutputs> outputs{};
};
std::array<TestedLoop, models::vn36a::kControlLoops> ReadTestedLoops(CHmrContext& context);

// Which output controls a mode gives a loop: the percent for a modulating flexible loop, else the
// stages; the auxiliary output wherever it is assigned. None outside manual mode or for type 0.
struct EnabledOutputs {
    bool percent = false;
    std::array<bool, kStages> stages{};
    bool auxiliary = false;
    bool operator==(const EnabledOutputs&) const = default;
};
EnabledOutputs EnabledOutputsFor(int mode, const TestedLoop& loop);
// The five output labels of a loop type; nothing for type 0 (the labels stay as they are).
std::optional<std::array<QString, kControlLoopOutputs>> OutputLabelsFor(int type);

// A control loop as the device holds it; a stage or the auxiliary output reads only when its byte is
// 0 or 1.
struct ControlLoopState {
    int mode = loopmode::Automatic;
    double percent = 0;
    std::array<std::optional<bool>, kStages> stages;
    std::optional<bool> auxiliary;
};

class CControlLoopTest {
public:
    explicit CControlLoopTest(pluginkit::CDeviceAccess& device) : m_device(device) {}

    // The loop's mode and manual values (n 0-5); the values kept for the next Set.
    std::optional<ControlLoopState> Fetch(int n);
    // The mode written until the device's status shows a mode (at most three times, 2 s apart), then
    // in manual mode the manual values on the ones last fetched. The percent outside its range is
    // refused before anything is sent. False after telling why.
    bool Set(int n, const ControlLoopState& state);
    // Whether a loop is in manual or disabled mode; nothing, after telling, when a mode cannot be read.
    std::optional<bool> AnyNotAutomatic();
    // The six loops' modes written 0 (each failure told, the next loop written), then 2 s.
    void ReleaseAll();

private:
    pluginkit::CDeviceAccess& m_device;
    std::optional<pluginkit::CConfigImage> m_kept;
    int m_keptLoop = -1;
};

class CStartStopTest {
public:
    explicit CStartStopTest(pluginkit::CDeviceAccess& device) : m_device(device) {}

    // The modes of the eight loops from their status at 254 + i, until the first that cannot be read.
    std::array<std::optional<int>, models::vn36a::kStartStopLoops> ReadModes();
    // The output the loop shows: its status output outside manual mode, its manual value in manual
    // mode; nothing after telling a failed fetch.
    std::optional<bool> OutputOn(int i, int mode);
    // The loops in manual mode (the others untouched): mode 2 until the device shows a mode, then the
    // manual value. The first failure is told and ends the whole.
    bool Set(const std::array<std::optional<bool>, models::vn36a::kStartStopLoops>& manualValues);
    // Leaving: Yes to the question puts all eight in automatic mode (then 1 s); otherwise each loop not
    // in manual mode gets its chosen mode (50 ms after each). Failures are told, the next loop follows.
    void Leave(const std::array<int, models::vn36a::kStartStopLoops>& modes, bool allAutomatic);

private:
    pluginkit::CDeviceAccess& m_device;
};

} // namespace vn36a
