#include "CAlarm.h"

#include "AlarmIds.h"
#include "ControlRegistry.h"
#include "DispatchControl.h"

#include <QWidget>

namespace qenlogs {

namespace {
namespace dispid = alarmctl::dispid;

// A text argument stands for the pointer to it; an invalid variant for a null pointer.
QVariant TextArgument(const QString* text)
{
    return text ? QVariant(*text) : QVariant();
}
} // namespace

bool CAlarm::Create(QWidget* parent)
{
    m_control = platform::createControl(QString::fromLatin1(alarmctl::ControlClassId), parent);
    if (m_control && !Widget()) {
        delete m_control;
        m_control = nullptr;
    }
    return m_control != nullptr;
}

QWidget* CAlarm::Widget() const
{
    return qobject_cast<QWidget*>(m_control.data());
}

bool CAlarm::Call(int dispId, const QVariantList& args)
{
    platform::DispatchControl* dispatch = platform::dispatchOf(m_control);
    QVariant result;
    return dispatch && dispatch->Invoke(dispId, args, &result) && result.toBool();
}

bool CAlarm::SetAlarmData(const QVariant& vaAlarmData)
{
    return Call(dispid::SetAlarmData, {vaAlarmData});
}

bool CAlarm::AddAlarmData(const QVariant& vaAlarmData)
{
    return Call(dispid::AddAlarmData, {vaAlarmData});
}

bool CAlarm::AddAlarm(const QString* pbstrAlarmString)
{
    return Call(dispid::AddAlarm, {TextArgument(pbstrAlarmString)});
}

bool CAlarm::SetAlarmHistoryData(const QVariant& vaAlarmHistoryData)
{
    return Call(dispid::SetAlarmHistoryData, {vaAlarmHistoryData});
}

bool CAlarm::AddAlarmHistory(const QString* pbstrAlarmHistoryString)
{
    return Call(dispid::AddAlarmHistory, {TextArgument(pbstrAlarmHistoryString)});
}

bool CAlarm::AddAlarmHistoryData(const QVariant& vaAlarmHistoryData)
{
    return Call(dispid::AddAlarmHistoryData, {vaAlarmHistoryData});
}

void CAlarm::MultipleAlarms()
{
    Call(dispid::MultipleAlarms, {});
}

void CAlarm::AboutBox()
{
    Call(dispid::AboutBox, {});
}

} // namespace qenlogs
