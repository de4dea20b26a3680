#include "CAlarmPropPage.h"

#include "AlarmIds.h"
#include "AlarmStrings.h"

namespace alarmctl {

CAlarmPropPage::CAlarmPropPage(QObject* parent)
    : PropertyPage(IDD_PROPPAGE_ALARM, LoadString(IDS_ALARM_PPG_CAPTION), parent)
{
}

QString CAlarmPropPage::Name()
{
    return LoadString(IDS_ALARM_PPG);
}

} // namespace alarmctl
