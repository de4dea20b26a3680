#pragma once
// The "Alarms" page: the six DDC program alarms, the 20 analog and the 20 digital alarms, one shown at
// a time, and the General Alarm and Alarm Mapping dialogs it opens. The entries live in a
// CAlarmApplication; the limits are shown in the display unit of the alarm's source point. What the
// dialogs' OK left is kept here and stored with the page, until a store keeps it.
#include "AlarmApplication.h"
#include "AlarmMapping.h"
#include "CComboBox.h"
#include "CHmrLogPointCombo.h"
#include "CHmrPage.h"
#include "GeneralAlarm.h"

#include <array>
#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace pluginkit {
class CNumericEdit;
class CSpinButtonCtrl;
} // namespace pluginkit

namespace vn36a {

// The editable list of the alarm names: a name takes the entry-name rule of the kit as it is typed,
// what it leaves out told in a tip, so that the name stored is the name shown.
class CAlarmNameCombo : public pluginkit::CComboBox {
    Q_OBJECT
public:
    explicit CAlarmNameCombo(QWidget* parent = nullptr);
    void showPopup() override;

signals:
    void DroppingDown();
    void FocusLost();

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

class CHmrAlarms : public CHmrPage, public ILogPointPage {
    Q_OBJECT
public:
    enum ControlId {
        IDC_SELECTED_LABEL = 1361, IDC_PRIORITY_SPIN = 1353, IDC_PRIORITY = 1250, IDC_HIGH_WARNING = 1242,
        IDC_DELTA = 1231, IDC_HIGH = 1240, IDC_LOW = 1243, IDC_LOW_WARNING = 1244, IDC_SUPPRESS = 1229,
        IDC_REMOTE_TEXT = 1363, IDC_NAME = 1236, IDC_DDC = 1233, IDC_ANALOG = 1234, IDC_DIGITAL = 1235,
        IDC_GENERAL = 1248, IDC_MAPPING = 1251, IDC_REMOTE_CHECK = 1362, IDC_ROUTING = 1252, IDC_PRE = 1246,
        IDC_POST = 1247, IDC_FALSE = 1038, IDC_TRUE = 1037, IDC_TRIGGER = 1039, IDC_LOOP = 1253, IDC_POINT = 1249,
        IDC_REMOTE = 1339, IDC_SELECT_LABEL = 1232, IDC_DELTA_UNIT = 1054, IDC_HIGH_UNIT = 1061,
        IDC_LOW_UNIT = 1062, IDC_HIGH_WARNING_UNIT = 1063, IDC_LOW_WARNING_UNIT = 1064, IDC_DELAY_GROUP = 1224,
        IDC_LIMITS_GROUP = 1238, IDC_PRIORITY_GROUP = 1356, IDC_PRE_LABEL = 1225, IDC_POST_LABEL = 1226,
        IDC_DELTA_LABEL = 1228, IDC_ROUTING_LABEL = 1237, IDC_PRIORITY_LABEL = 1357, IDC_HIGH_LABEL = 1227,
        IDC_LOW_LABEL = 1239, IDC_HIGH_WARNING_LABEL = 1241, IDC_LOW_WARNING_LABEL = 1245
    };
    enum Kind { Ddc = 1, Digital = 2, Analog = 3 };
    static constexpr const char* kInvalid = "Invalid";
    static constexpr int kTipLength = 79;

    explicit CHmrAlarms(CHmrPropSheet& sheet);
    ~CHmrAlarms() override;

    bool OnInitDialog() override;
    void OnAlarmPointChanged() override;

    int ShownKind() const { return m_kind; }
    CAlarmApplication& Alarms() { return *m_alarms; }

    void OnChooseKind(int kind);
    void OnGeneralAlarm();
    void OnAlarmMapping();
    void OnNameSelected();
    void OnNameEdited();
    void OnLoopSelected();
    void OnRemoteChecked();
    void OnRemote();
    // A pending rename taken; false when refused (the old name is back).
    bool ApplyRename(bool fromDropDown = false);

protected:
    void ReadImages() override;
    void EnterPage() override;
    void LeavePage() override;
    bool StorePage() override;
    void OnStored() override;
    bool IsChange(int id, int code) const override;

private:
    void BuildControls();
    // After a dialog: the kind radio and the delta's unit shown again.
    void ShowKindAfterDialog();
    // What the dialogs' OK left, into the project and the images; false after telling the user.
    bool StoreDialogEdits();
    // The checks of the typed values (delays, limits and delta in range, numbers that parse); false
    // after telling the user.
    bool PullControls();
    bool SaveShownEntry();
    void ShowKindControls();
    void ShowDdc(int loop);
    void SaveDdc(int loop);
    void ShowPointEntry(int index);
    void SavePointEntry(int index);
    void ShowSourcePoint(int index);
    void SaveSourcePoint(int index);
    void ShowLimits(int unitCode);
    void FillNames();
    PointAlarm& Entry(int index);
    std::array<QString, kAlarmSlots>& Names();
    QString& LastName();
    int Current() const;
    // The limit edits: the typed values, a stored value that is no number kept as it was.
    void SetLimitTexts(const PointAlarm& alarm, const std::array<float, 4>& shown);
    std::array<double, 4> TypedLimits(bool& ok) const;

    std::unique_ptr<CAlarmApplication> m_alarms;
    struct GeneralAlarmEdit {
        GeneralAlarm values;
        ChosenPoints chosen;
    };
    std::optional<GeneralAlarmEdit> m_generalAlarm;
    std::optional<CAlarmMapping> m_mapping;
    QStringList m_mappingMessages; // told once the store that applied the mapping was kept
    int m_kind = Ddc;
    std::array<int, 4> m_current{};
    QString m_lastDdc, m_lastAnalog, m_lastDigital;
    bool m_bRenamePending = false;
    bool m_bQuiet = false;
    int m_limitDecimals = 0;
    std::array<bool, 4> m_invalidShown{}; // high, high warning, low warning, low
    bool m_bUnresolvedTold = false;

    QLabel* m_selectedLabel = nullptr;
    QLabel* m_selectLabel = nullptr;
    pluginkit::CSpinButtonCtrl* m_prioritySpin = nullptr;
    QLineEdit* m_priority = nullptr;
    std::array<pluginkit::CNumericEdit*, 4> m_limits{}; // high, high warning, low warning, low
    std::array<QLabel*, 4> m_limitUnits{};
    pluginkit::CNumericEdit* m_delta = nullptr;
    QLabel* m_deltaUnit = nullptr;
    QCheckBox* m_suppress = nullptr;
    QLineEdit* m_remoteText = nullptr;
    CAlarmNameCombo* m_name = nullptr;
    std::array<QRadioButton*, 5> m_kinds{};
    QCheckBox* m_remoteCheck = nullptr;
    pluginkit::CComboBox* m_routing = nullptr;
    QLineEdit* m_pre = nullptr;
    QLineEdit* m_post = nullptr;
    QRadioButton* m_false = nullptr;
    QRadioButton* m_true = nullptr;
    QWidget* m_trigger = nullptr;
    pluginkit::CComboBox* m_loop = nullptr;
    CHmrLogPointCombo* m_point = nullptr;
    QPushButton* m_remote = nullptr;
    QWidget* m_limitsGroup = nullptr;
    QWidget* m_priorityGroup = nullptr;
    QWidget* m_deltaLabel = nullptr;
};

} // namespace vn36a
