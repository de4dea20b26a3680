#pragma once
// The alarm control: shows the pending alarms one at a time on a line beside a "View Next" button and
// lists them in its Alarm Logs dialog. Hosts create it by class id and call it by dispatch id, or
// through the typed members below; its events are signals.
//
// The alarms live in a table of MaxAlarms positions used as a ring. The pending ones run from the
// current index on: View Next acknowledges the alarm at the current index and moves on, and new
// alarms are stored behind the pending ones, so the position taken is the one acknowledged longest
// ago (never one not yet acknowledged). Only when every position holds a pending alarm is a new one
// refused: the user is told and the alarm is kept in the trace.
#include "AlarmRecord.h"
#include "DispatchControl.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <array>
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
    // Stores the alarms from the current index on, as the pending ones; the line and the listed
    // count stay.
    bool SetAlarmData(const QVariant& vaAlarmData);
    // Stores alarms behind the pending ones, sorts the pending ones and shows the current one. What
    // does not fit is refused (and told); FALSE then, the ones that fitted are pending.
    bool AddAlarmData(const QVariant& vaAlarmData);
    // Stores one alarm behind the pending ones; no sort, the line stays. Null: FALSE.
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

    // The record at a table position (0 to MaxAlarms - 1).
    const AlarmRecord& Record(int position) const { return m_table[size_t(position)]; }
    // The pending alarm n places behind the current one (0 to PendingCount() - 1).
    const AlarmRecord& PendingRecord(int n) const { return m_table[size_t(Position(n))]; }
    int PendingCount() const { return m_pendingCount; }
    int CurrentIndex() const { return m_currentIndex; }
    int ListedCount() const { return m_listedCount; }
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
    // The table position n places behind the current index.
    int Position(int n) const { return (m_currentIndex + n) % MaxAlarms; }
    // Parses the texts into the places behind the current index from first on, as far as the table
    // reaches; the number stored. What is left over is told and traced.
    int StoreAlarms(const QStringList& texts, int first);
    static void TellRefused(const QStringList& refused);
    // Bubble sort of the pending positions: ascending priority, the newest first within one.
    void SortAlarms();
    // The line shows the text from its start.
    void ShowLine(const QString& text);
    static bool CheckHistory(const QVariant& vaAlarmHistoryData);

    std::array<AlarmRecord, MaxAlarms> m_table;
    int m_pendingCount = 0;
    int m_currentIndex = 0;
    int m_listedCount = 0;
    QPushButton* m_viewNext;
    QLineEdit* m_line;
    QPointer<CAlarmLogsDlg> m_logsDialog;
};

} // namespace alarmctl
