#pragma once
// The digital inputs page (dialog 102): one input at a time, chosen or renamed in the name list; its
// kind (the counter and pulse-meter kinds offered while fewer than two inputs have them), state
// unit, contact state, occupancy type and a pulse meter's kWh per pulse. A kind change goes through
// the point index table, which may ask before a point that loops use goes and then refuse. The
// records, their storage and report are the core's (DigitalInputs.h); the page edits them in place
// and takes its controls into the shown input when it moves to another, is applied or left. Shown on
// its own (a point list's "**New Digital Input**"), its own Close and Help buttons show.
#include "CVN36CPage.h"
#include "PlantParts.h"
#include "DigitalInputs.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace pluginkit {
class CComboBox;
class CExactMatchComboBox;
class CRangeNumericEdit;
} // namespace pluginkit

namespace vn36c {

class CVN36CDigitalInputPage : public CVN36CPage {
    Q_OBJECT
public:
    enum {
        IDC_NAMES = 1000,
        IDC_LABEL = 1011,
        IDC_KIND = 1001,
        IDC_UNITS_LABEL = 207,
        IDC_UNITS = 208,
        IDC_NORMALLY_OPEN = 1003,
        IDC_NORMALLY_CLOSED = 1004,
        IDC_PLAIN = 1007,
        IDC_OCCUPANCY = 1008,
        IDC_SCALE_LABEL = 203,
        IDC_SCALE = 1009,
        IDC_CLOSE = 1127,
        IDC_CANCEL = 1128,
        IDC_HELP = 1129,
    };

    explicit CVN36CDigitalInputPage(CVN36CPropertySheet& sheet);

    DigitalInputs& Data() { return m_data; }
    int CurrentInput() const { return m_current; }
    bool IsNameEditPending() const { return m_namePending; }

    int ReadFromDatabase() override;
    void RegisterOwnPoints() override;
    // 0 after a message naming the input that cannot be stored.
    int WriteToDatabase() override;
    void WriteUserAttributeNames(int& next, nametables::UserAttributeTable& table) override;
    int RunModal(QWidget* parent) override;
    bool ChangedByModalEdit() const override { return m_data.m_bConfigChanged || m_namePending; }

    bool OnInitDialog() override;
    bool OnKillActive() override;
    bool OnApply() override;
    void OnCancel() override;
    bool OnCommand(int id, int code) override;
    long OnUserMessage(int message, long wParam, long lParam) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DigitalInputRecord& Input() { return m_data.m_inputs[std::size_t(m_current)]; }
    short SelectedKind() const;
    void SelectKind(short kind);

    void BuildControls();
    void ShowCurrentInput(bool refill);
    void FillKinds();
    void FillUnits(short kind);
    void ShowScale();
    void StoreCurrentInput();
    void CommitNameEdit(bool quiet);
    void ShowInput(int index);

    void OnKindSelected();
    void OnNameSelected();
    void OnUnitSelected();
    void OnClose();

    CDigitalInputsPart m_part;
    DigitalInputs& m_data; // the part's
    int m_current = 0;
    short m_shownKind = dikind::Unconfigured;
    bool m_namePending = false;
    bool m_switching = false;
    bool m_recordNamesTaken = false;

    pluginkit::CExactMatchComboBox* m_names = nullptr;
    QLabel* m_label = nullptr;
    pluginkit::CComboBox* m_kinds = nullptr;
    QLabel* m_unitsLabel = nullptr;
    pluginkit::CComboBox* m_units = nullptr;
    QRadioButton* m_open = nullptr;
    QRadioButton* m_closed = nullptr;
    QRadioButton* m_plain = nullptr;
    QRadioButton* m_occupancy = nullptr;
    QLabel* m_scaleLabel = nullptr;
    pluginkit::CRangeNumericEdit* m_scale = nullptr;
    QPushButton* m_close = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_help = nullptr;
};

} // namespace vn36c
