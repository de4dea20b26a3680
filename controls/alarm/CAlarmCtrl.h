#pragma once
// The alarm control: shows the pending alarms one at a time on a line beside a "View Next" button and
// lists them in its Alarm Logs dialog. Hosts create it by class id and call it by dispatch id, or
// through the typed members below; its events are signals.
//
// The pending alarms are a list of their own, at most MaxAlarms long: new alarms go behind them, the
// sort orders them, the line shows the first, and View Next acknowledges it and drops it.
#include "AlarmRecord.h"
#include "DispatchControl.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <optional>

class QLineEdit;
class QPushButton;

namespace alarmctl {

class CAlarmLogsDlg;

class CAlarmCtrl : public QWidget, public platform::DispatchControl {
    Q_OBJECT
    Q_INTERFACES(platform::DispatchControl)
public:
    static constexpr int MaxAlarms = 60;
    static constexpr int InitialWidth = 725;
    static constexpr int InitialHeight = 45;

    explicit CAlarmCtrl(QWidget* parent = nullptr);
    ~CAlarmCtrl() override;

    // --- Dispatch interface. A variant argument must hold a list (else FALSE and nothing changes).
    // Replaces the pending alarms and shows the first.
    bool SetAlarmData(const QVariant& vaAlarmData);
    // Adds alarms behind the pending ones, sorts them and shows the first.
    bool AddAlarmData(const QVariant& vaAlarmData);
    // Adds one alarm behind the pending ones; no sort, the line stays. Null: FALSE.
    bool AddAlarm(const QString* pbstrAlarmString);
    // The history methods check their argument and keep nothing.
    bool SetAlarmHistoryData(const QVariant& vaAlarmHistoryData);
    bool AddAlarmHistory(const QString* pbstrAlarmHistoryString);
    bool AddAlarmHistoryData(const QVariant& vaAlarmHistoryData);
    // Opens the Alarm Logs dialog unless it is open.
    void MultipleAlarms();
    void AboutBox();

    bool Invoke(int dispId, const QVariantList& args, QVariant* result = nullptr) override;

    // The Properties verb: the property page in its frame, modal.
    void OnProperties();
    // The saved state: the version only.
    QByteArray SaveState() const;
    // false (and nothing read) for another version or a short stream.
    bool LoadState(const QByteArray& state);

    // The View Next button.
    void OnViewNext();

    const QList<AlarmRecord>& PendingAlarms() const { return m_pending; }
    int PendingCount() const { return int(m_pending.size()); }
    QString LineText() const;
    CAlarmLogsDlg* AlarmLogsDialog() const;
    // Single Alarm mode and the control's end: the dialog goes, MultipleAlarms opens a new one.
    void CloseAlarmLogs();

signals:
    void AlarmAcknowledge(QVariant vaAlarmID);
    void AlarmHistoryDelete(QVariant vaAlarmHistoryID);
    void AllAlarmsAcnowledged();
    void NewAlarmAdded();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    QSize sizeHint() const override { return {InitialWidth, InitialHeight}; }

private:
    // The texts of a list argument; nullopt when an element is not a text.
    static std::optional<QStringList> Texts(const QVariant& list);
    bool TakeAlarms(const QVariant& vaAlarmData, bool replace);
    void ShowFirstAlarm();
    static bool CheckHistory(const QVariant& vaAlarmHistoryData);

    QList<AlarmRecord> m_pending;
    QPushButton* m_viewNext;
    QLineEdit* m_line;
    QPointer<CAlarmLogsDlg> m_logsDialog;
};

} // namespace alarmctl
