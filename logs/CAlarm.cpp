#include "CAlarm.h"

#include "ControlRegistry.h"
#include "DispatchControl.h"

#include <QWidget>

namespace qenlogs {

namespace {
enum DispId {
    SetAlarmDataId = 1,
    AddAlarmDataId = 2,
    AddAlarmId = 3,
    SetAlarmHistoryDataId = 4,
    AddAlarmHistoryId = 5,
    AddAlarmHistoryDataId = 6,
    MultipleAlarmsId = 7,
    AboutBoxId = -552,
};

// A text argument stands for the pointer to it; an invalid variant for a null pointer.
QVariant TextArgument(const QString* text)
{
    return text ? QVariant(*text) : QVariant();
}
} // namespace

bool CAlarm::Create(QWidget* parent)
{
    m_control = platform::createControl(QString::fromLatin1(AlarmControlClassId), parent);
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
    return Call(SetAlarmDataId, {vaAlarmData});
}

bool CAlarm::AddAlarmData(const QVariant& vaAlarmData)
{
    return Call(AddAlarmDataId, {vaAlarmData});
}

bool CAlarm::AddAlarm(const QString* pbstrAlarmString)
{
    return Call(AddAlarmId, {TextArgument(pbstrAlarmString)});
}

bool CAlarm::SetAlarmHistoryData(const QVariant& vaAlarmHistoryData)
{
    return Call(SetAlarmHistoryDataId, {vaAlarmHistoryData});
}

bool CAlarm::AddAlarmHistory(const QString* pbstrAlarmHistoryString)
{
    return Call(AddAlarmHistoryId, {TextArgument(pbstrAlarmHistoryString)});
}

bool CAlarm::AddAlarmHistoryData(const QVariant& vaAlarmHistoryData)
{
    return Call(AddAlarmHistoryDataId, {vaAlarmHistoryData});
}

void CAlarm::MultipleAlarms()
{
    Call(MultipleAlarmsId, {});
}

void CAlarm::AboutBox()
{
    Call(AboutBoxId, {});
}

} // namespace qenlogs
