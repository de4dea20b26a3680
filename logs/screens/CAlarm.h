#pragma once
// The alarm control as the alarm window hosts it: created by its class id, called by dispatch id.
// Its events are the control's signals; Events() is the object to connect them on.
#include <QObject>
#include <QPointer>
#include <QVariant>

class QWidget;

namespace qenlogs {

class CAlarm {
public:
    // False when no control of the class is registered.
    bool Create(QWidget* parent);
    QWidget* Widget() const;
    QObject* Events() const { return m_control; }

    bool SetAlarmData(const QVariant& vaAlarmData);
    bool AddAlarmData(const QVariant& vaAlarmData);
    bool AddAlarm(const QString* pbstrAlarmString);
    bool SetAlarmHistoryData(const QVariant& vaAlarmHistoryData);
    bool AddAlarmHistory(const QString* pbstrAlarmHistoryString);
    bool AddAlarmHistoryData(const QVariant& vaAlarmHistoryData);
    void MultipleAlarms();
    void AboutBox();

private:
    // The call's BOOL result; false when the call failed.
    bool Call(int dispId, const QVariantList& args);

    QPointer<QObject> m_control;
};

} // namespace qenlogs
