#pragma once
// Turns the decoded alarm history into one alarm text per entry for the alarm control, with the
// controller, network and point names from the project database, the point's display unit and the
// texts of controller alarms, and hands the whole list to the alarm control in one call (the window
// that hosts the control gives the call).
#include "AlarmLogRecord.h"
#include "CVariantArray.h"

#include <QString>
#include <QVariant>

#include <functional>

struct ControllerData;

namespace qenlogs {

class CAlarmListBuilder {
public:
    // show receives the list of alarm texts; none: the list is only built.
    explicit CAlarmListBuilder(std::function<void(const QVariant&)> show = {});

    void ShowAlarms(int count, const AlarmLogRecord* records, int networkId);
    // 1 when the list holds at least one text afterwards.
    int BuildAlarmStrings(int count, const AlarmLogRecord* records);
    const platform::CVariantArray& AlarmStrings() const { return m_AlarmStrings; }

    // "M-D-YYYY" and "H:M:S" of the time stamp, counted from 1 January 1970 without a time zone; 0 and
    // the zero texts for a time stamp of 0 or one outside 1971 to 2036.
    static int FormatAlarmTime(const AlarmLogRecord& record, QString& date, QString& time);

    // The point's display name and unit: unit holds the logged unit on entry.
    void GetAlarmPointInfo(const ControllerData& controller, const AlarmLogRecord& record, QString& name, int& unit);
    int GetExtensionPointName(const ControllerData& controller, int reference, QString& name, int u0, int& unit);
    // "<name>~<unit type name>~<British>~<metric>~<source unit>".
    int ParseUnitNameEntry(const QString& entry, QString& name, int& displayUnit, int& sourceUnit);
    int GetControllerAlarmText(const ControllerData& controller, int n, QString& text);
    QString GetAlarmDeviceName(const ControllerData& controller, int n);

    static int UnitSystem();

private:
    int DefaultUnitOfType(int measureType, int& unit) const;

    int m_nNetworkId = 0;
    std::function<void(const QVariant&)> m_show;
    platform::CVariantArray m_AlarmStrings;
};

} // namespace qenlogs
