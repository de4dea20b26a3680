#pragma once
// The alarm window: a small modeless window beside the Read Alarms & Logs dialog that hosts the alarm
// control and an "All Alarms" button. It restores itself when the control reports a new alarm and
// minimises itself when every alarm was acknowledged; when it is closed it tells its creator, which
// deletes it and its list builder. While it lives its keys go through the library's keyboard hook.
#include "CAlarm.h"

#include <QDialog>

namespace pluginkit {
class CDialogKeyHook;
}

namespace qenlogs {

class CAlarmListBuilder;

inline constexpr int IDD_ALARM_MESSAGE = 321;
inline constexpr int IDC_ALARM_CONTROL = 1365;
inline constexpr int IDC_ALL_ALARMS = 1017;

class CAlarmMessageDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAlarmMessageDlg(QWidget* parent = nullptr);
    ~CAlarmMessageDlg() override;

    void SetListBuilder(CAlarmListBuilder* builder) { m_pListBuilder = builder; }
    CAlarmListBuilder* ListBuilder() const { return m_pListBuilder; }
    CAlarm& Alarm() { return m_Alarm; }
    bool HasControl() const { return m_Alarm.Widget() != nullptr; }
    int NewAlarmFlag() const { return m_bNewAlarm; }

    void OnAllAlarms();
    // The library's one keyboard hook, held by the alarm window while it lives.
    static pluginkit::CDialogKeyHook& KeyHook();

signals:
    // The window was closed; the creator deletes it.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape and Enter close the window as its close box does.
    void reject() override;
    void accept() override;

private slots:
    // The control's events, connected by name.
    void OnAlarmAcknowledge(const QVariant& vaAlarmID);
    void OnAllAlarmsAcnowledged();
    void OnNewAlarmAdded();

private:
    int m_bNewAlarm = 1;
    CAlarmListBuilder* m_pListBuilder = nullptr;
    CAlarm m_Alarm;
};

} // namespace qenlogs
