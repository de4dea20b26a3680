#pragma once
// "Reset Counters & Runtimes" of every controller but the VN36C and the drives: the two pulse
// counters and fifteen run-time meters of the device, each preset, enabled and disabled on the
// device at once. Nothing is stored in the project; every value shown was just read from the device.
#include "CounterDeviceAccess.h"

#include <QDialog>
#include <array>
#include <optional>

class QCheckBox;
class QLineEdit;

class CResetCountersRuntimesDlg : public QDialog {
    Q_OBJECT
public:
    explicit CResetCountersRuntimesDlg(QString controllerName, QWidget* parent = nullptr);
    ~CResetCountersRuntimesDlg() override;

    // Checks that the node answers and reads every value; 0 after the message when it does not answer,
    // and the modal run then ends at once with the cancel result.
    int OnInitDialog();
    int exec() override;

    static constexpr int kCounters = 2;
    static constexpr int kRuntimes = 15;

    void OnPresetCounter(int counter);
    void OnPresetRuntime(int runtime);
    void OnEnableCounter(int counter);
    void OnEnableRuntime(int runtime);
    void OnHelp();

    const CCounterDeviceAccess& Device() const { return m_device; }

private:
    void ReadCounters();
    void ReadRuntimes();
    void ShowValues();

    QString m_strControllerName;
    CCounterDeviceAccess m_device;
    // Index 0-1 the counters, 2-16 the run times, as last read; nothing when the read failed.
    std::array<std::optional<short>, kCounters + kRuntimes> m_enables{};
    std::array<std::optional<std::uint16_t>, kCounters + kRuntimes> m_values{};

    std::array<QLineEdit*, kCounters> m_counterValues{};
    std::array<QLineEdit*, kCounters> m_counterEntries{};
    std::array<QLineEdit*, kRuntimes> m_runtimeValues{};
    std::array<QCheckBox*, kCounters + kRuntimes> m_enableBoxes{};
    bool m_initialized = false;
};
