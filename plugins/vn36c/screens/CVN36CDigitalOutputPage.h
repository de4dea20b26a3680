#pragma once
// The digital outputs page (dialog 201): one output at a time, chosen or renamed in the name list; its
// kind, energised state, a PWM output's pulse widths and period, a floating motor's speed and start-up
// synchronisation. A kind change goes through the point index tables at once (they may ask before a
// point that loops use goes, and then refuse); the float kinds are listed only while no other output
// holds them. The records, their storage, pairing rules and report are the core's (DigitalOutputs.h);
// the page edits them in place. Shown on its own (a point list's "**New Digital Output**"), its own
// Close and Help buttons show.
#include "CVN36CPage.h"
#include "PlantParts.h"
#include "DigitalOutputs.h"

#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

namespace platform {
class CReportWriter;
}
namespace pluginkit {
class CComboBox;
class CExactMatchComboBox;
class CRangeNumericEdit;
} // namespace pluginkit

namespace vn36c {

class CVN36CDigitalOutputPage : public CVN36CPage {
    Q_OBJECT
public:
    enum {
        IDC_NAMES = 1003,
        IDC_LABEL = 1119,
        IDC_KIND = 1117,
        IDC_ENERGIZED_ON = 1222,
        IDC_ENERGIZED_OFF = 1223,
        IDC_PERIOD = 1107,
        IDC_ZERO_LABEL = 1005,
        IDC_ZERO = 1221,
        IDC_HUNDRED_LABEL = 1006,
        IDC_HUNDRED = 1220,
        IDC_SPEED_LABEL = 208,
        IDC_SPEED = 209,
        IDC_SYNC_LABEL = 214,
        IDC_SYNC = 215,
        IDC_CLOSE = 213,
        IDC_CANCEL = 210,
        IDC_HELP = 212,
    };
    static constexpr int kEditLength = 7;
    // The sync list's item of an output that has no sync.
    static inline const QString kBlankSync = QStringLiteral(" ");

    explicit CVN36CDigitalOutputPage(CVN36CPropertySheet& sheet);

    DigitalOutputs& Data() { return m_data; }
    int CurrentOutput() const { return m_current; }
    // Index 0 to 7 of the first output named exactly that (case counts); -1 for none.
    int FindOutputByName(const QString& name) const { return m_data.FindOutputByName(name); }
    void WriteReport(platform::CReportWriter& writer) const { m_data.WriteReport(writer); }

    int ReadFromDatabase() override;
    void RegisterOwnPoints() override;
    int WriteToDatabase() override;
    int RunModal(QWidget* parent) override;
    bool ChangedByModalEdit() const override { return m_data.IsModified(); }

    bool OnInitDialog() override;
    bool OnKillActive() override;
    bool OnApply() override;
    void OnCancel() override;
    bool OnCommand(int id, int code) override;
    long OnUserMessage(int message, long wParam, long lParam) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DigitalOutputRecord& Output() { return m_data.m_outputs[std::size_t(m_current)]; }

    void BuildControls();
    void ShowOutput(int index);
    void ShowKindDefaults(const QString& kind);
    void StoreCurrentOutput();
    void SelectOutput(int index);
    void CommitNameEdit(bool messages);
    void ShowFloatPairingMessage() const;

    // The control groups as a kind sets them.
    void SetRadios(bool enabled, int value);
    void SetPwm(bool enabled, double zero = 0, double hundred = 0, double period = 0);
    void SetPwmRanges();
    void SetSpeed(bool enabled, bool filled, double seconds = 0);
    void SetSync(bool enabled, bool blank, const QString& sync = {});

    void OnKindSelected();
    void OnRadio(int value);
    void OnPwmChanged(int id);
    void OnClose();
    void Escape(int id);

    CDigitalOutputsPart m_part;
    DigitalOutputs& m_data; // the part's
    int m_current = 0;
    int m_radio = -1;
    bool m_namePending = false;
    bool m_editHandling = true;
    bool m_userChange = true;

    pluginkit::CExactMatchComboBox* m_names = nullptr;
    QLabel* m_label = nullptr;
    pluginkit::CComboBox* m_kinds = nullptr;
    QRadioButton* m_on = nullptr;
    QRadioButton* m_off = nullptr;
    pluginkit::CRangeNumericEdit* m_period = nullptr;
    pluginkit::CRangeNumericEdit* m_zero = nullptr;
    pluginkit::CRangeNumericEdit* m_hundred = nullptr;
    std::array<QLabel*, 6> m_pwmLabels{};
    pluginkit::CRangeNumericEdit* m_speed = nullptr;
    std::array<QLabel*, 3> m_floatLabels{};
    pluginkit::CComboBox* m_sync = nullptr;
    QPushButton* m_close = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_help = nullptr;
};

} // namespace vn36c
