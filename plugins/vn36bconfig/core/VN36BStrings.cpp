#include "VN36BStrings.h"

#include "PluginRules.h"

#include <QHash>

namespace vn36b {

const platform::StringTable& strings()
{
    static const platform::StringTable table{
        {IDS_TREND_NOT_SELECTED, "No Trend is selected. Please select the Trend to Delete"},
        {IDS_TREND_DELETE_FAILED, "Deletion Trend data from database is Failed."},
        {IDS_TREND_ADD_FAILED, "Adding Trend data to database is Failed."},
        {IDS_TREND_UPDATE_FAILED, "Failed to update the trends information."},
        {IDS_TREND_NAME_EMPTY, "Trend Name is empty."},
        {IDS_TREND_SAMPLES_RANGE, "Trend Sample should be between 100 and 10000"},
        {IDS_TREND_SAVE_FAILED, "Saving trends data is failed."},
        {13, "15 Sec"},
        {14, "30 Sec"},
        {15, "1  Min"},
        {16, "15 Min"},
        {17, "30 Min"},
        {18, "1  hr"},
        {19, "24 hr"},
        {IDS_SELECT_FIELD, "Please select a field from the fields list."},
        {IDS_SELECT_ALARM_POINT, "Select Alarm Point"},
        {IDS_SELECT_TREND_POINT, "Select Trend Point"},
        {IDS_ALARM_UPDATE_FAILED2, "Failed to update Alarms data"},
        {IDS_ALARM_SAVE_FAILED, "Unable to save Alarms Data."},
        {IDS_STATE_LABEL, "Select State for Alarm:"},
        {IDS_MIN_LABEL, "Minimum Alarm Limit:"},
        {IDS_ALARM_NOT_SELECTED, "No Alarm is selected. Please select the Alarm to Delete"},
        {IDS_ALARM_DELETE_FAILED, "Deleting Alarm info from database is Failed"},
        {IDS_MAX_BELOW_MIN, "Maximum Alarm limit is less than Minimum Alarm limit"},
        {IDS_ALARM_UPDATE_FAILED, "Updating Alarms information in database is failed."},
        {IDS_HOLIDAY_UPDATE_FAILED, "Updating Holiday information in database is failed."},
        {IDS_HOLIDAY_SAVE_FAILED, "Unable to save Holiday data."},
        {IDS_HOLIDAY_NAME_EMPTY, "Holiday Name is empty. Please enter Holiday Name"},
        {IDS_GLOBAL_SCHEDULES, "Global Schedules"},
        {IDS_WEEKLY_SCHEDULES, "Weekly Schedules"},
        {IDS_HOLIDAY_SCHEDULES, "Holiday Schedules"},
        {IDS_TEMPORARY_SCHEDULES, "Temporary Schedules"},
        {IDS_HOLIDAY_NOT_SELECTED, "No Holiday is selected. Please select the Holiday to Delete"},
        {IDS_INVALID_START_DATE, "Invalid Start date."},
        {IDS_TEMPORARY_NOT_SELECTED, "No Temporary is selected. Please select the Temporary to Delete."},
        {IDS_TEMPORARY_UPDATE_FAILED, "Updating Temporary information in database is failed."},
        {IDS_TEMPORARY_SAVE_FAILED, "Unable to save Temporary data."},
        {IDS_TEMPORARY_NAME_EMPTY, "Temporary Name is empty. Please enter Temporary Name"},
        {IDS_WEEKLY_UPDATE_FAILED, "Updating Weekly information in database is failed."},
        {IDS_WEEKLY_SAVE_FAILED, "Unable to save Weekly data."},
        {IDS_WEEKLY_NAME_EMPTY, "Weekly Name is empty. Please enter Weekly Name."},
        {IDS_UPDATE, "Update"},
        {IDS_SAVE, "Save"},
        {IDS_CLOSE, "Close"},
        {IDS_NOT_ASSIGNED, "Not Assigned"},
        {IDS_MIN_LABEL_CLEARED, "Minimum Alarm Limit:"},
        {IDS_ALARM_NAME_EMPTY, "Alarm Name is empty. Please enter Alarm Name"},
        {IDS_GLOBAL_UPDATE_FAILED, "Updating GlobalSchedules information in database is failed."},
        {IDS_GLOBAL_SAVE_FAILED, "Unable to save GlobalSchedule data."},
        {IDS_GLOBAL_NAME_EMPTY, "Global Schedule Name is empty. Please enter Global Schedule Name."},
        {IDS_MASTER, "Master"},
        {IDS_SHIFTED, "Shifted"},
        {IDS_FOLLOWER, "Follower"},
        {IDS_GLOBAL_HAS_DEPENDANTS, "Schedule cannot be deleted.Other schedules depends on this schedule."},
        {IDS_INVALID_END_DATE, "Invalid End date."},
        {IDS_ALARM_CONFIRM, "Do you really want to delete ? Please confirm."},
        {IDS_NO_POINT, "Please select a device point for alarm."},
        {IDS_HOLIDAY_LIMIT, "There are already 50 holiday schedules configured and this is the maximum allowed."},
        {IDS_CONFIRM_DELETE, "Do you really want to delete ? Please confirm"},
        {IDS_TEMPORARY_IN_USE, "Temporary configuration cannot be deleted.This configuration is in use."},
        {IDS_CONFIRM_HOLIDAY_DELETE, "Do you really want to delete the holiday configuration?Please confirm."},
        {IDS_HOLIDAY_NAME_EXISTS, "Holiday Schedule Name you have entered already exists. Please enter a unique "
                                  "name."},
        {IDS_TEMPORARY_RENAME_EXISTS, "Temporary Schedule Name you have entered already exists. Please enter a "
                                      "unique name."},
        {IDS_WEEKLY_RENAME_EXISTS, "Weekly Schedule Name you have entered already exists. Please enter a unique "
                                   "name."},
        {IDS_DISCARD_CHANGES, "This action will cause all changes to be discarded. Do you want to proceed with "
                              "this action?"},
        {IDS_CHANGE_SCHEDULE_TYPE, "Modifying schedule type will cause to loss of data available for existing "
                                   "schedule type. Do you want to proceed?"},
        {IDS_WEEKLY_DATE_EXISTS, "The weekly day month combination already exists."},
        {IDS_GLOBAL_NOT_SELECTED, "No Global schedule is selected. Please select the Global schedule to Delete."},
        {IDS_ALARM_EXISTS, "Alarm Name you have entered already exists. Please enter a unique name."},
        {IDS_ALARM_LIMIT, "Alarm configured has already crossed the maximum limit of 500.Please delete the existing "
                          "alarm to configure new alarm."},
        {IDS_TREND_NAME_EXISTS, "Trend Name you have entered already exists. Please enter a unique name."},
        {IDS_TREND_LIMIT, "Trends configured has already crossed the maximum limit of 100.Please delete the "
                          "existing trend to configure new trend."},
        {IDS_TEMPORARY_DUPLICATE_TIMES, "The temporary event start times has duplicate values. Please enter a "
                                        "different start times."},
        {IDS_WEEKLY_DUPLICATE_TIMES, "The weekly event start times has duplicate values. Please enter a different "
                                     "start times."},
        {IDS_TEMPORARY_LIMIT, "There are already 50 temporary schedules configured and this is the maximum allowed."},
        {IDS_WEEKLY_LIMIT, "There are already 20 weekly schedules configured and this is the maximum allowed."},
        {IDS_GLOBAL_LIMIT, "There are already 20 global schedules configured and this is the maximum allowed."},
        {IDS_MASTER_TYPE_LOCKED, "Master schedule is associated to other schedules.Its type cannot be changed."},
        {IDS_MASTER_NOT_CHOSEN, "Following master schedule name is empty.Please select the following master "
                                "schedule."},
        {IDS_ASSIGN_NO_GLOBAL, "No Global schedule is selected.please select the global for schedule assignment."},
        {IDS_SELECT_DAY, "Please select the day for assigning the events."},
        {IDS_WEEKLY_NAME_EXISTS, "Weekly schedule Name you have entered already exists. Please enter a unique name."},
        {IDS_TEMPORARY_NAME_EXISTS, "Temporary schedule Name you have entered already exists. Please enter a "
                                    "unique name."},
        {IDS_WEEKLY_NOT_SELECTED, "No Weekly schedule is selected. Please select the Weekly schedule to Delete."},
        {IDS_GLOBAL_NAME_EXISTS, "Global schedule Name you have entered already exists. Please enter a unique name."},
        {IDS_ASSIGN_FAILED, "Schedule assignment to the devices is failed."},
        {IDS_GLOBAL_ASSIGNED, "This Global schedule cannot be deleted.This schedule is assigned to devices."},
        {IDS_WEEKLY_IN_USE, "Weekly configuration cannot be deleted.This configuration is in use."},
        {IDS_HOLIDAY_SAVE_FIRST, "Please save holiday schedule information before deleting."},
        {IDS_WEEKLY_SAVE_FIRST, "Please save weekly schedule information before deleting."},
        {IDS_TEMPORARY_SAVE_FIRST, "Please save temporary schedule information before deleting."},
        {IDS_TREND_SHORT_INTERVAL, "There may be variations in the logging interval if there are many trend "
                                   "points configured in the system with less than 15 min interval."},
        {IDS_TREND_YEAR_RANGE, "Year should be between 1970 to 2037."},
        {IDS_HOLIDAY_IN_USE, "Holiday configuration cannot be deleted.This configuration is in use."},
        {IDS_INVALID_START_DAY_MONTH, "Invalid start date and month."},
        {IDS_MAX_RANGE, "Maximum Alarm Limit you have entered is Invalid. Please enter valid decimal number between "
                        "(-1000000 to 1000000)"},
        {IDS_MIN_RANGE, "Minimum Alarm Limit you have entered is Invalid. Please enter valid decimal number between "
                        "(-1000000 to 1000000)"},
        {IDS_MIN_EMPTY, "Minimum Alarm Limit can not be emtpy.Please enter valid decimal number between (-1000000 to "
                        "1000000)."},
        {IDS_MAX_EMPTY, "Maximum Alarm Limit can not be emtpy.Please enter valid decimal number between (-1000000 to "
                        "1000000)."},
        {IDS_GLOBAL_SAVE_FIRST, "Please save global schedule information before deleting."},
        {IDS_ALARM_SAVE_FIRST, "Please save alarm information before deleting."},
        {IDS_TREND_SAVE_FIRST, "Please save trend information before deleting."},
        {IDS_CONFIRM_GLOBAL_DELETE, "Do you really want to delete the global configuration?Please confirm."},
        {IDS_CONFIRM_TEMPORARY_DELETE, "Do you really want to delete the temporary configuration?Please confirm."},
        {IDS_CONFIRM_WEEKLY_DELETE, "Do you really want to delete the weekly configuration?Please confirm."},
        {IDS_PRE_DELAY, "The Pre-Delay Time you have entered is invalid.Please enter a valid integer number "
                        "between(0-500)."},
        {IDS_POST_DELAY, "The Post-Delay Time you have entered is invalid.Please enter a valid integer number "
                         "between(0-500)."},
        {IDS_TEMPORARY_DATE_ORDER, "The Date you have entered in \"To Date/Time\" is less han or equal to \"From "
                                   "Date/Time\"."},
        {IDS_HELP_ALARMS, "Configuring Vireon36B Alarms"},
        {IDS_HELP_ALARM_SUMMARY, "Vireon36B Alarms Summary"},
        {IDS_HELP_TRENDS, "Configuring Vireon36B Trends"},
        {IDS_HELP_WEEKLY, "Configuring Vireon36B Weekly Schedules"},
        {IDS_HELP_GLOBAL, "Configuring Vireon36B Global Schedules"},
        {IDS_HELP_HOLIDAY, "Configuring Vireon36B Holiday Schedules"},
        {IDS_HELP_TEMPORARY, "Configuring Vireon36B Temporary Schedules"},
        {IDS_HELP_CONFIGURATION, "Intro and Links Configuring Vireon36B Velmora Building Manager"},
        {IDS_HELP_ALARM_POINT, "Configuring Alarm Source Point"},
        {IDS_HELP_TREND_POINT, "Configuring a Trend Data Point"},
        {IDS_HELP_ASSIGNMENT, "Assigning Global Schedules to Devices"},
        {IDS_ASSIGN_LIMIT, "Maximum limit reached.Cannot assign more than 2160 objects."},
        {IDS_TREND_POINT_EXISTS, "The selected point is already assigned to this trend."},
        {IDS_PM_OTHER_MASTER, "One of the controllers is already configured as Power master. Do you wish to make "
                              "this Vireon36C as the Power master in the network?"},
        {IDS_PM_CONFIRM, "Selecting this option shall delete all the power master bindings created through the "
                         "configuration as well as the Refer Points Screen.Do you wish to proceed?"},
        {IDS_PM_NO_VN36C, "There is no Vireon36C selected in the page. "},
        {IDS_PM_UNCHECK, "Unchecking this option shall delete all the power master bindings. Do you wish to "
                         "proceed?.  "},
        {IDS_NO_GLOBAL_SCHEDULE, "There is no Global Schedule configured. Please configure a global schedule and "
                                 "then return to the Dlc configuration."},
        {IDS_NO_PULSE_METER, "There is no pulse meter device in the network. Please add a pulse meter and then "
                             "return to the Dlc configuration."},
        {IDS_SELECT_OVERRIDE_POINT, "Select Dlc Load Override Point"},
        {IDS_MIN_SHED_99, "Invalid Min Shed Time. Please enter an integer between (0 - 99)."},
        {IDS_MAX_SHED_99, "Invalid Max Shed Time. Please enter an integer between (0 - 99)."},
        {IDS_MIN_SHED_60, "Invalid Min Shed Time. Please enter an integer between (0 - 60)."},
        {IDS_MAX_NOT_ABOVE_MIN, "Max Shed Time should be greater than the Min Shed Time."},
        {IDS_LOAD_OBJECT_LIMIT, "Cannot assign more than 120 objects. The current selection violates the maximum "
                                "limit."},
        {IDS_DEADBAND_ABOVE_SETPOINT, "DeadBand is greater than corresponding Peak Setpoint."},
        {IDS_PM_CHANGE_PULSE_METER, "One of the VN36C controllers is already configured as Power master. Selecting "
                                    "this VN36C shall delete the existing power master bindings. Do you wish to "
                                    "proceed?"},
        {IDS_DLC_IN_USE, "This global schedule is in use by the DLC configuration and hence cannot be deleted. "
                         "Disable the DLC and then try deleting the global schedule."},
        {IDS_SELECT_GLOBAL_SCHEDULE, "Please select a global schedule."},
        {IDS_SELECT_PULSE_METER, "Please select a pulsemeter input."},
        {IDS_LOAD_NAME_EXISTS, "Load Name you have entered already exists. Please enter a unique name."},
        {IDS_OVERRIDE_ORDER, "The upper limit to override is less than the lower limit."},
        {IDS_HELP_DLC_VIEW, "Viewing DLC Configuration"},
        {IDS_HELP_OVERRIDE_POINT, "Enabling Load Override Condition"},
        {IDS_HELP_DLC_LOADS, "Assigning DLC Loads to External Objects"},
        {IDS_HELP_DLC_CONFIG, "Configuring DLC Parameters"},
        {IDS_OVERRIDE_ABOVE_RANGE, "If Above limit you have entered is Invalid. Please enter valid decimal number "
                                   "between (-1000000 to 1000000)"},
        {IDS_OVERRIDE_BELOW_RANGE, "If Below limit you have entered is Invalid. Please enter valid decimal number "
                                   "between (-1000000 to 1000000)"},
        {IDS_SCHEDULE_BINDINGS_REFUSED, "The schedule bindings of these devices could not be made:\n%1"},
        {IDS_CONTROLLER_NOT_FOUND, "The controller %1 is not in the project database. Its configuration cannot be "
                                   "shown."},
        {IDS_SAVE_CHANGES, "Do You want to Save the Changes"},
        {IDS_SAMPLES_NOT_NUMBER, "Please enter an unsigned integer."},
        {IDS_SUMMARY_DELETE_FAILED, "Deletion operation is Failed"},
        {IDS_ENTER_NUMBER, "Please enter a number."},
        {IDS_SHED_BINDINGS_REFUSED, "These objects could not be assigned to their load or bound for shedding:\n%1"},
        {IDS_SELECT_OVERRIDE_FIRST, "Please select an override point."},
        {IDS_NO_OBJECT_SELECTED, "No object is currently selected in the listbox."},
        {IDS_SAVE_CHANGES_QUESTION, "Do you want to save the changes"},
        {IDS_DLC_UPLOAD_FAILED, "Unable to upload the DLC configuration from Vireon36B"},
        {IDS_PULSE_METER_DELETED, "You have deleted the VN36C configured as the pulse meter in Vireon36B DLC.Vireon36B "
                                  "no longer has a valid power meter input"},
        {IDS_OVERRIDE_ROW, "%1 of the override row"},
        {IDS_OVERRIDE_LIMIT_NO_OBJECT, "A limit is kept only with its override object. Please select the override "
                                       "object with \"...\" or clear the limit."},
    };
    return table;
}

QString LoadString(int id)
{
    // The messages of a refused name: the kind of name before the kit's name rule.
    static const QHash<int, QString> kNameKinds{
        {IDS_TREND_NAME_INVALID, QStringLiteral("Trend")},
        {IDS_ALARM_NAME_INVALID, QStringLiteral("Alarm")},
        {IDS_HOLIDAY_NAME_INVALID, QStringLiteral("Holiday")},
        {IDS_TEMPORARY_NAME_INVALID, QStringLiteral("Temporary Schedule")},
        {IDS_WEEKLY_NAME_INVALID, QStringLiteral("Weekly Schedule")},
        {IDS_GLOBAL_NAME_INVALID, QStringLiteral("Global Schedule")},
        {IDS_LOAD_NAME_INVALID, QStringLiteral("Load")},
    };
    if (const auto kind = kNameKinds.constFind(id); kind != kNameKinds.constEnd())
        return pluginkit::NameRuleMessage(*kind);
    return strings().text(id);
}

} // namespace vn36b
