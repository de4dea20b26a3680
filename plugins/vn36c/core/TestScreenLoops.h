#pragma once
// The test screen's loops of the plant controller, without its windows: what the project says of
// each loop (its name, which outputs it drives, whether the screen lists it), the modes and manual
// values the device holds, and the requests that change them. A loop's mode goes to the node
// object's "nviRequest" (the loop's object number, high byte first, and the code 0 automatic,
// 1 disabled, 13 manual), sent only when it differs from the loop's last known mode and followed by
// 2000 ms on the platform clock; manual values go to the loop's manual-value NV. Every device step
// that fails is told in an OK box and ends the step.
//
//     vn36c::TestSheetData data = vn36c::ReadTestSheetData(controller);
//     vn36c::CLoopTester tester(controller, data);
//     if (std::optional<int> mode = tester.ReadMode(vn36c::TestedKind::Control, 0))
//         ...
//     tester.SendMode(vn36c::TestedKind::Control, 0, vn36c::loopmode::Manual, kFailedInTwoBlanks);
#include "CDeviceAccess.h"
#include "VN36C.h"

#include <QString>
#include <QStringList>

#include <array>
#include <bitset>
#include <functional>
#include <optional>
#include <vector>

namespace vn36c {

namespace loopmode {
inline constexpr int Automatic = 0;
inline constexpr int Disabled = 1;
inline constexpr int Manual = 2;
} // namespace loopmode

enum class TestedKind { Control, StartStop, Logic };

// The control page's selector failure has two blanks, as the device's screens always wrote it.
inline const QString kSelectorFailedTwoBlanks = QStringLiteral("Failed in  Fetch NV Selector");

struct TestedControlLoop {
    QString name;
    int type = 0;
    std::array<bool, 4> analogOutput{}; // EPID, sequencers 1 to 3
    std::array<bool, 16> stage{};       // stages 1-4 of each output in turn
    bool auxiliary = false;
    bool Listed() const;
};
struct TestedStartStopLoop {
    QString name;
    bool output = false;
};
struct TestedLogicLoop {
    QString name;
    bool digitalOutput = false;
    bool analogOutput = false;
    bool Listed() const { return digitalOutput || analogOutput; }
};

// What the sheet knows of the controller's loops and the last known mode of each (0 automatic or not
// read yet, 1 disabled, 2 manual), by control object 1 to 50 less one.
struct TestSheetData {
    std::array<TestedControlLoop, models::vn36c::kControlLoops> control;
    std::array<TestedStartStopLoop, models::vn36c::kStartStopLoops> startStop;
    std::array<TestedLogicLoop, models::vn36c::kLogicLoops> logic;
    std::array<int, models::vn36c::kObjects> lastMode{};

    // Loop numbers from 0, ascending.
    std::vector<int> ListedControlLoops() const;
    std::vector<int> ListedLogicLoops() const;
    int& LastMode(TestedKind kind, int n);
    bool AnyLoopNotAutomatic() const;
};
TestSheetData ReadTestSheetData(const ControllerData& controller);

// A logic loop's analog output unit from record 205, in the project's system (95 when none), and its
// native unit.
struct LogicUnit {
    int unit = 95;
    int native = 95;
};
std::array<LogicUnit, models::vn36c::kLogicLoops> ReadLogicUnits(const ControllerData& controller, bool metric);

// Which manual controls "Manual" enables on a control loop: each output's percent box, each stage's
// On/Off pair, the auxiliary pair.
struct ManualControls {
    std::array<bool, 4> percent{};
    std::array<bool, 16> stage{};
    bool auxiliary = false;
};
ManualControls ManualControlsOf(const TestedControlLoop& loop);

struct ControlManualValues {
    std::array<float, 4> percent{};
    std::bitset<16> stages;
    bool auxiliary = false;
};
struct LogicManualValues {
    float analog = 0; // native
    bool digital = false;
};

class CLoopTester {
public:
    CLoopTester(const ControllerData& controller, TestSheetData& data);

    pluginkit::CDeviceAccess& Device() { return m_device; }

    // The loop's mode from its status NV (bits 0-1 of byte 14, bits 0-1 of byte 2, byte 0), kept as
    // its last known mode; nothing after "Failed in Fetch NV Selector".
    std::optional<int> ReadMode(TestedKind kind, int n);
    // A start/stop loop's output state ("SSStatOutStatus<n + 1>" of the status just read).
    std::optional<bool> StartStopOutput() const { return m_startStopOutput; }

    // The mode requested when it is not the loop's last known one (then 2000 ms), the last known mode
    // updated in any case. The selector of "nviRequest" is fetched first either way: without it
    // (selectorFailed) nothing is sent. False after telling.
    bool SendMode(TestedKind kind, int n, int mode, const QString& selectorFailed);
    // Object 0 with code 0: every loop back to automatic.
    bool SendAllAutomatic();

    std::optional<ControlManualValues> ReadControlManual(int n);
    bool WriteControlManual(int n, const ControlManualValues& values);
    bool WriteStartStopManual(int n, bool on);
    std::optional<LogicManualValues> ReadLogicManual(int n);
    bool WriteLogicManual(int n, const LogicManualValues& values);

    // Every loop back to automatic: the request for all, 2000 ms, then the start/stop, control and
    // logic loops' status NVs read at their fixed indexes (246, 236, 254 + n); a loop that is not in
    // automatic starts it again, at most three times in all. The names of the loops still not in
    // automatic after the last, told; empty when all are (or a status could not be read, told).
    QStringList ResetLoopsToAuto();

private:
    bool Update(const QString& nv, const QByteArray& bytes, const QString& selectorFailed);
    std::optional<pluginkit::CConfigImage> Fetch(const QString& nv);

    ControllerData m_controller;
    TestSheetData& m_data;
    pluginkit::CDeviceAccess m_device;
    std::optional<bool> m_startStopOutput;
};

// The box told when loops stay out of automatic after the third reset.
QString LoopsNotInAutoText(const QStringList& names);

} // namespace vn36c
