#pragma once
// "Read Alarms & Logs": the engineer picks a commissioned VN36A or VN36C of the network, one of the
// log kinds its model supports and, for most kinds, the log points to show; the dialog then shows
// the alarm history in the alarm window or opens the log view. The logs themselves come from the
// model's plug-in, bound for each call.
#include "AlarmLogRecord.h"
#include "ControllerModels.h"
#include "ProjectRecords.h"

#include <QByteArray>
#include <QDialog>
#include <QStringList>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace pluginkit {
class CComboBox;
}

namespace qenlogs {

class CAlarmListBuilder;
class CAlarmMessageDlg;
class CLogTipListBox;
class CLogViewDlg;

// Log kinds of the VN36A by their ids; the VN36C has only its runtime log.
enum LogKind { AlarmHistoryLog = 0, BypassLog = 1, EnergyLog = 2, RuntimeLog = 3, TrendLog = 4 };
// The kind a catalogue name stands for, letter case ignored; -1 for a name that names none.
int LogKindOfName(const QString& name);

enum ReadAlarmsLogsIds {
    IDD_READ_ALARMS_LOGS = 330,
    IDC_LABEL_CONFIGURED = 1003,
    IDC_LABEL_SELECTED = 1004,
    IDC_CONTROLLER = 1005,
    IDC_LOG_TYPE = 1006,
    IDC_TABULAR = 1009,
    IDC_GRAPHICAL = 1010,
    IDC_STATUS = 1011,
    IDC_CONFIGURED_POINTS = 1013,
    IDC_SELECTED_POINTS = 1014,
    IDC_DISPLAY_TYPE = 1019,
    IDC_ADD = 1026,
    IDC_HELP = 1036,
    IDC_REMOVE = 1072,
    IDC_REMOVE_ALL = 1078,
    IDC_SHOW_LOG = 1366,
    IDC_ADD_ALL = 1367,
    IDC_DISPLAY_POINTS = 1368,
    IDC_CLOSE = 2,
};

class CReadAlarmsLogsDlg : public QDialog {
    Q_OBJECT
public:
    explicit CReadAlarmsLogsDlg(QWidget* parent = nullptr);
    ~CReadAlarmsLogsDlg() override;

    QString m_strController;
    int m_nLogType = -1;
    int m_nDisplayType = 0;
    int m_nNetworkId = 0;

    // Lists the controllers and takes the preselected one; the export runs it before the dialog shows.
    void OnInitDialog();
    void OnSelchangeController();
    void OnSelchangeLogType();
    void OnDisplayPoints();
    void OnAdd();
    void OnAddAll();
    void OnRemove();
    void OnRemoveAll();
    void OnShowLog();
    void OnHelp();
    void OnAlarmWindowClosed();
    // The view's closed notice: it comes on the close and again on the destruction; the first releases.
    void OnLogViewClosed(CLogViewDlg* view);

    void DisplayAlarms();
    int ReadAlarmLog(QString& hexText);
    int DecodeAlarmLog(const QString& hexText);

    void EnablePointControls(bool enable);
    void UpdateShowLogButton();
    bool IsPointSelected(int position) const;

    const ControllerData& Controller() const { return m_Controller; }
    // The kind of the chosen log, -1 when none: the VN36C's only kind is its runtime log.
    int CurrentLogKind() const;
    const QByteArray& SelectedNumbers() const { return m_SelectedNumbers; }
    const QStringList& SelectedNames() const { return m_SelectedNames; }
    const QByteArray& SectionNumbers() const { return m_SectionNumbers; }
    const AlarmLogRecords& Alarms() const { return m_Alarms; }
    int AlarmCount() const { return m_nAlarmCount; }
    CAlarmMessageDlg* AlarmWindow() const { return m_pAlarmWindow; }
    CLogViewDlg* LogView() const { return m_pLogView; }

private:
    void PullControls();
    void ApplyButtonRule();
    void ResetPoints();
    void HideStatus();
    void CloseAlarmWindow();
    bool IsVN36A() const { return m_Controller.Controller_Type == ctype::VN36A; }
    bool IsVN36C() const { return m_Controller.Controller_Type == ctype::VN36C; }
    // The VN36C is listed only when it answers on the wire.
    static bool DeviceAnswers(const ControllerData& controller);

    ControllerData m_Controller;
    ControllerData m_AlarmController;
    QByteArray m_SectionNumbers;
    QStringList m_SectionNames;
    QByteArray m_SelectedNumbers;
    QStringList m_SelectedNames;
    AlarmLogRecords m_Alarms{};
    int m_nAlarmCount = 0;
    CAlarmMessageDlg* m_pAlarmWindow = nullptr;
    CAlarmListBuilder* m_pAlarmListBuilder = nullptr;
    int m_bAlarmsShown = 0;
    CLogViewDlg* m_pLogView = nullptr;

    pluginkit::CComboBox* m_controllers;
    pluginkit::CComboBox* m_logTypes;
    CLogTipListBox* m_configured;
    CLogTipListBox* m_selected;
    QLabel* m_configuredLabel;
    QLabel* m_selectedLabel;
    QLabel* m_status;
    QPushButton* m_add;
    QPushButton* m_addAll;
    QPushButton* m_remove;
    QPushButton* m_removeAll;
    QPushButton* m_displayPoints;
    QPushButton* m_showLog;
    QGroupBox* m_displayType;
    QRadioButton* m_tabular;
    QRadioButton* m_graphical;
};

} // namespace qenlogs
