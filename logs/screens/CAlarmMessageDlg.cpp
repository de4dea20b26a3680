#include "CAlarmMessageDlg.h"

#include "DialogKeyHook.h"
#include "DialogUnits.h"
#include "ScreenHelpers.h"

#include <QCloseEvent>
#include <QPushButton>

namespace qenlogs {

CAlarmMessageDlg::CAlarmMessageDlg(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint)
{
    pluginkit::Named(this, IDD_ALARM_MESSAGE);
    setWindowTitle(tr("Alarm Message"));
    setFixedSize(pluginkit::DialogUnitsToPixels(font(), QSize(504, 26)));

    if (m_Alarm.Create(this)) {
        QWidget* control = m_Alarm.Widget();
        pluginkit::Named(control, IDC_ALARM_CONTROL);
        pluginkit::PlaceInDialogUnits(control, QRect(1, 4, 455, 20));
        QObject* events = m_Alarm.Events();
        connect(events, SIGNAL(AlarmAcknowledge(QVariant)), this, SLOT(OnAlarmAcknowledge(QVariant)));
        connect(events, SIGNAL(AllAlarmsAcnowledged()), this, SLOT(OnAllAlarmsAcnowledged()));
        connect(events, SIGNAL(NewAlarmAdded()), this, SLOT(OnNewAlarmAdded()));
        // AlarmHistoryDelete carries nothing this window uses.
    }
    auto* all = new QPushButton(tr("All Alarms"), this);
    pluginkit::Named(all, IDC_ALL_ALARMS);
    all->setAutoDefault(false);
    pluginkit::PlaceInDialogUnits(all, QRect(461, 7, 36, 17));
    connect(all, &QPushButton::clicked, this, &CAlarmMessageDlg::OnAllAlarms);
    KeyHook().Install(this);
}

CAlarmMessageDlg::~CAlarmMessageDlg()
{
    KeyHook().Remove(this);
}

pluginkit::CDialogKeyHook& CAlarmMessageDlg::KeyHook()
{
    // Never destroyed: the window may go at the process's end.
    static auto* hook = new pluginkit::CDialogKeyHook;
    return *hook;
}

void CAlarmMessageDlg::OnAllAlarms()
{
    m_Alarm.MultipleAlarms();
}

void CAlarmMessageDlg::OnAlarmAcknowledge(const QVariant&)
{
    if (m_bNewAlarm)
        m_bNewAlarm = 0;
}

void CAlarmMessageDlg::OnAllAlarmsAcnowledged()
{
    showMinimized();
}

void CAlarmMessageDlg::OnNewAlarmAdded()
{
    m_bNewAlarm = 1;
    showNormal();
}

void CAlarmMessageDlg::closeEvent(QCloseEvent* event)
{
    // Not the dialog's own handling: that would reject, and a rejected dialog only hides.
    event->accept();
    emit Closed();
}

void CAlarmMessageDlg::reject()
{
    close();
}

void CAlarmMessageDlg::accept()
{
    close();
}

} // namespace qenlogs
