#pragma once
// The live drive in the diagnostics dialog: its fault code (diagnostics mode) or energy counter
// (reset mode) read from the device, and the reset command sent until the value reads back 0 (three
// attempts, each waiting the model's delay on the platform clock). Headless: the dialog shows what
// each step answers.
#include "CDeviceAccess.h"
#include "DriveModel.h"

#include <optional>

namespace drives {

class CDriveDiagnostics {
public:
    enum class Outcome { Done, NotResponding, FetchFailed, SelectorFailed, ResetFailed };
    static constexpr int kResetAttempts = 3;

    CDriveDiagnostics(const DriveModel& model, DiagnosticsMode mode, const ControllerData& drive);

    DiagnosticsMode Mode() const { return m_mode; }
    const DriveModel& Model() const { return m_model; }

    // The status query the dialog starts with.
    bool QueryStatus();
    // Status, then the value; the shown value stays as it was on failure.
    Outcome Refresh();
    // The command up to three times until the value reads back 0.
    Outcome Reset();

    std::optional<int> Value() const { return m_value; }
    // As the value field shows it: the number, or "%s (%d)" with the fault's text.
    QString ValueText() const;
    bool ResetEnabled() const { return m_value && *m_value != 0; }

private:
    std::optional<int> ReadValue();

    const DriveModel& m_model;
    DiagnosticsMode m_mode;
    pluginkit::CDeviceAccess m_device;
    std::optional<int> m_value;
};

} // namespace drives
