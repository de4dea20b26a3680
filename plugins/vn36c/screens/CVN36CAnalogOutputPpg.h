#pragma once
// The analog outputs page (dialog 200): one output at a time, chosen or renamed in the name list; its
// kind and the currents at 0 % and 100 %. A kind change goes through the point index tables at once,
// which may ask before a point that loops use goes (IDD 208) and then refuse. The records, their
// storage and report are the core's (AnalogOutputs.h); the page edits them in place. Shown on its own
// (a point list's "**New Analog Output**"), its own Close and Help buttons show.
#include "AnalogOutputs.h"
#include "CVN36CPage.h"
#include "PlantParts.h"

#include <array>

class QLabel;
class QPushButton;

namespace pluginkit {
class CComboBox;
class CExactMatchComboBox;
class CRangeNumericEdit;
} // namespace pluginkit

namespace vn36c {

class CVN36CAnalogOutputPpg : public CVN36CPage {
    Q_OBJECT
public:
    enum {
        IDC_NAME_LABEL = 208,
        IDC_NAMES = 1003,
        IDC_LABEL = 1115,
        IDC_KIND_LABEL = 209,
        IDC_KIND = 1118,
        IDC_ZERO_LABEL = 211,
        IDC_ZERO = 1218,
        IDC_ZERO_UNIT = 213,
        IDC_HUNDRED_LABEL = 212,
        IDC_HUNDRED = 1219,
        IDC_HUNDRED_UNIT = 214,
        IDC_CLOSE = 1127,
        IDC_CANCEL = 1128,
        IDC_HELP = 242,
    };

    explicit CVN36CAnalogOutputPpg(CVN36CPropertySheet& sheet);

    AnalogOutputs& Data() { return m_data; }
    int CurrentOutput() const { return m_current; }

    int ReadFromDatabase() override;
    void RegisterOwnPoints() override;
    int WriteToDatabase() override;
    int RunModal(QWidget* parent) override;
    bool ChangedByModalEdit() const override { return m_closedAlone; }

    bool OnInitDialog() override;
    bool OnKillActive() override;
    bool OnApply() override;
    bool OnCommand(int id, int code) override;
    long OnUserMessage(int message, long wParam, long lParam) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AnalogOutputRecord& Output() { return m_data.m_outputs[std::size_t(m_current)]; }
    // The record's current of the edit: mA at 0 % for 1218, at 100 % for 1219.
    float Stored(int edit) const;
    pluginkit::CRangeNumericEdit* Edit(int edit) const;

    void BuildControls();
    void ShowOutput();
    void EnableByKind();
    void ShowCurrent(int edit);
    void TakeOverCurrent();
    void HandleNameEdit(bool dropping);

    void OnNameSelected();
    void OnKindSelected();
    void OnClose();

    CAnalogOutputsPart m_part;
    AnalogOutputs& m_data; // the part's
    int m_current = 0;
    QString m_shownKind;
    bool m_namePending = false;
    bool m_filling = false;
    bool m_closedAlone = false;

    pluginkit::CExactMatchComboBox* m_names = nullptr;
    QLabel* m_label = nullptr;
    pluginkit::CComboBox* m_kinds = nullptr;
    pluginkit::CRangeNumericEdit* m_zero = nullptr;
    pluginkit::CRangeNumericEdit* m_hundred = nullptr;
    std::array<QLabel*, 4> m_valueLabels{}; // 211, 213, 212, 214
    QPushButton* m_close = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_help = nullptr;
};

} // namespace vn36c
