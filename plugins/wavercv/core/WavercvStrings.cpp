#include "WavercvStrings.h"

namespace wavercv {

const platform::StringTable& Strings()
{
    static const platform::StringTable table{
        {IDS_UNASSIGNED, "UnAssigned"},
        {IDS_MAX_SENSORS, "Maximum of only 14 K2470C RF wall Modules will be supported by a wireless receiver"},
        {IDS_NAME_EMPTY, "Sensor name cannot be empty"},
        {IDS_NAME_NOT_UNIQUE, "Sensor name must be unique"},
        {IDS_NO_ALARM_MANAGER, "%1 is not bound to any VN36A for alarm.Low battery alarm for the sensor will not be "
                               "generated."},
        {IDS_HELP_RECEIVER, "Configuring Wireless Receiver"},
        {IDS_REFRESH_RATE, "Low battery alarm refresh rate"},
        {IDS_DISCARD_CHANGES, "Closing the dialog will cause all the changes to be discarded.Do you want to proceed "
                              "with this action?"},
        {IDS_CAPTION, "Configuration Screen For %1"},
        {IDS_INVALID_CHARACTERS, "'%1' contains invalid characters. Aborting save operation."},
        {IDS_DELETE_SENSORS, "Do you wish to delete the selected sensor(s)?"},
        {IDS_ALARM_MANAGER_KEPT, "Alarm manager for this RF is %1.RF cannot send alarms to multiple HMR "
                                 "controllers.Assign all the VN31s to %1 to receive low battery alarms"},
        {IDS_REPORT_TITLE, "Wireless Receiver Configuration Summary -- "},
        {IDS_HOURS, "%1 hrs."},
        {IDS_SENSORS_INFORMATION, "Sensors Information"},
        {IDS_END_SENSORS_INFORMATION, "End - Sensors Information"},
        {IDS_INCOMPLETE_ADDRESS, "Sensor ID of '%1' must have five hexadecimal digits, or none."},
    };
    return table;
}

QString LoadString(int id)
{
    return Strings().text(id);
}

} // namespace wavercv
