#pragma once
// "Reset Counters & Runtimes" of a VN36C: the pulse counters of up to two digital inputs, and the
// sixteen stage run times of one configured flexible loop at a time, which live in the device's file
// variable "FT_Runtime". Which counters and loops exist comes from the project's configuration; the
// values from the device.
#include "CounterDeviceAccess.h"
#include "RuntimeFile.h"

#include <QDialog>
#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CVN36CResetCountersRuntimesDlg : public QDialog {
    Q_OBJECT
public:
    explicit CVN36CResetCountersRuntimesDlg(QString controllerName, QWidget* parent = nullptr);
    ~CVN36CResetCountersRuntimesDlg() override;

    static constexpr int kCounters = 2;
    static constexpr int kLoops = runtimefile::kLoops;
    static constexpr int kStages = runtimefile::kStages;

    // Checks that the node answers and reads everything; 0 after the message when it does not answer,
    // and the modal run then ends at once with the cancel result.
    int OnInitDialog();
    int exec() override;

    void OnSetCounter(int counter);
    void OnEnableCounter(int counter);
    void OnRefreshCounters();
    void OnSetRuntimes();
    void OnClearRuntimes();
    void OnRefreshRuntimes();
    void OnSelchangeLoop();
    void OnHelp();

    // The loop number (0 to 9) of each combo entry; -1 for no loop.
    const std::array<int, kLoops>& LoopNumbers() const { return m_nLoopNumbers; }
    // The "FT_Runtime" image as last read and changed; empty while none was read.
    const QString& Image() const { return m_strImage; }
    bool Closing() const { return m_bClosing; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ReadLoopNames();
    void SetUpCounters();
    void FindConfiguredLoops();
    void ReadCounters();
    void ReadRuntimes();
    // The run-time file's image as it stands, decoded by the VN36C's catalogue.
    pluginkit::CConfigImage RuntimeImage() const;
    void DecodeLoopRuntimes();
    // The shown values of loop number loop into the image; false after the range message when a
    // field of a row in use holds no value 0-65535.
    bool EncodeLoopRuntimes(int loop);
    void ZeroLoopRuntimes(int loop);
    // Writes the loop's block; after a failure the loop's part of the image is what the device holds.
    bool WriteLoopBlock(int loop);
    void EnableLoopRows(int loop);
    void SetRuntimeLabels();
    void ShowCounters();
    void ShowRuntimes();
    int CurrentLoop() const;
    bool IsRuntimeField(QObject* object) const;
    bool IsEntryField(QObject* object) const;

    QString m_strControllerName;
    CCounterDeviceAccess m_device;
    int m_nCurrentEntry = 0;
    std::array<int, kLoops> m_bConfigured{};
    std::array<int, kLoops> m_nLoopNumbers{};
    std::array<QString, kLoops> m_strLoopNames;
    // The digital input (1 to 8) of each counter; 0 when the controller has none.
    std::array<int, kCounters> m_nCounterInputs{};
    std::array<std::optional<short>, kCounters> m_counterEnables{};
    std::array<std::optional<std::uint16_t>, kCounters> m_counterValues{};
    QString m_strImage;
    // The image as the device holds it: read, or written block by block.
    QString m_strDeviceImage;
    std::array<std::array<std::uint8_t, kStages>, kLoops> m_stageOutputs{};
    std::array<std::optional<std::uint16_t>, kStages> m_runtimeValues{};
    bool m_bClosing = false;
    bool m_initialized = false;

    std::array<QLabel*, kCounters> m_counterLabels{};
    std::array<QLineEdit*, kCounters> m_counterFields{};
    std::array<QLabel*, kCounters> m_counterUnits{};
    std::array<QPushButton*, kCounters> m_counterSets{};
    std::array<QCheckBox*, kCounters> m_counterEnableBoxes{};
    QPushButton* m_counterRefresh;
    QLabel* m_loopLabel;
    QComboBox* m_loops;
    QPushButton* m_set;
    QPushButton* m_clear;
    QPushButton* m_refresh;
    std::array<QLabel*, kStages> m_runtimeLabels{};
    std::array<QLineEdit*, kStages> m_runtimeFields{};
    std::array<QLabel*, kStages> m_runtimeUnits{};
};
