/*
 * Keeps the monitor's user-visible texts in one table keyed by StringId and hands them out by
 * number. Strings() builds the table on its first call, and LoadString() is the short way to a
 * single text. The enumeration table of the monitoring library also takes its texts through
 * LoadString(), so a change to a text here can show up in enumeration values as well as in
 * messages.
 */
#include "MonitorStrings.h"

namespace monitoring {

// Being a local static, the table is built once, on first use, and is ready even for a caller that
// runs during static initialisation elsewhere. Later calls only return the reference.
const platform::StringTable& Strings()
{
    // Months are keyed by number because the enum names only the first and the last; they must
    // stay consecutive so that month m is IDS_MONTH_FIRST + m - 1, for example March = 81 + 3 - 1
    // = 83. QString::arg fills the lowest-numbered marker first, so texts with %2 before %1 still
    // take the value first and the controller second. IDS_AUX_FORMAT has a printf %s, which arg
    // does not fill. The lower-case sentences after IDS_WRITE_NOT_DONE are reasons for its %3; one
    // with its own %1 needs that filled before it is inserted. Where a text spans several
    // literals, the space at each join is part of it.
    static const platform::StringTable table{
        {IDS_REFRESHING, " Refreshing the Data in the Tab Please Wait"},
        {IDS_FV_FETCH_FAILED, "Unable to fetch the FV"},
        {IDS_UPLOAD_FAILED, "Failed during uploading the data from the controller."},
        {IDS_LOSE_CHANGES, "Do you want to lose the changes made?"},
        {IDS_ADD_LOOP_PAGES, "Do you want to add loop monitoring pages ?"},
        {IDS_NV_READ_FAILED, "Failed to read NV from the controller !"},
        {IDS_KW, "KW"},
        {IDS_POINT_NAME, "Point name"},
        {IDS_STATE, "State"},
        {IDS_NO_ERROR, "No error in the device."},
        {IDS_UNCONFIGURED, "(uncfgd)"},
        {IDS_STANDARD, "Standard"},
        {IDS_SELECT_POINTS, "Select the points you wish to add or remove from the list below..."},
        {IDS_SELECT_DEVICE,
         "Select the device from which you wish to copy the parameter list and then click on Copy button."},
        {IDS_CANCEL_MODIFY, "You would lose your changes , but you will be still be able to monitor the selected "
                            "points(if any) until the screen is closed. Continue with Cancel?"},
        {IDS_REPLACE_LIST, "This would replace the current list of points with the point list from the selected "
                           "controller. Press  'Apply' button to save the changes. Continue with Copy?"},
        {IDS_DEG_C, "Deg C"},
        {IDS_LIMITED_COOL_OCC, "Limited to Cool Occ Stpt"},
        {IDS_LIMITED_COOL_UNOCC, "Limited to Cool UnOcc Stpt"},
        {IDS_LIMITED_HEAT_OCC_2, "Limited to Heat Occ Stpt + 2"},
        {IDS_LIMITED_MAX_COOL_OCC, "Limited to Max Cool Occ"},
        {IDS_LIMITED_COOL_OCC_2, "Limited to Cool Occ Stpt - 2"},
        {IDS_LIMITED_HEAT_UNOCC, "Limited to Heat UnOcc Stpt"},
        {IDS_LIMITED_COOL_STBY_2, "Limited to Cool Stndby Stpt - 2"},
        {IDS_LIMITED_HEAT_STBY_2, "Limited to Heat Stndby Stpt + 2"},
        {IDS_LIMITED_MIN_HEAT_OCC, "Limited to Min Heat Occ"},
        {IDS_LIMITED_HEAT_OCC, "Limited to Heat Occ Stpt"},
        {IDS_WRITE_BACK_FAILED, "Failed in writing changes back to the device"},
        {IDS_OCCUPIED, "OCCUPIED"},
        {IDS_UNOCCUPIED, "UNOCCUPIED"},
        {IDS_BYPASS, "BYPASS"},
        {IDS_STANDBY, "STANDBY"},
        {IDS_NONE, "None"},
        {IDS_OFF, "OFF"},
        {IDS_AUTO, "AUTO"},
        {IDS_COOL, "COOL"},
        {IDS_HEAT, "HEAT"},
        {IDS_EMERG_HEAT, "EMERG HEAT"},
        {IDS_ON, "ON"},
        {IDS_DELAY_ON, "Delay ON"},
        {IDS_DELAY_OFF, "Delay OFF"},
        {IDS_LIST_MANUAL_OCC, "Manual Occ"},
        {IDS_LIST_SYSTEM_SWITCH, "System Switch"},
        {IDS_LIST_FAN_SWITCH, "Fan Switch"},
        {IDS_LIST_DISABLE_DELAYS, "Disable Delays"},
        {IDS_PUT_BACK_DELAYS, "Delays associated with automatic control are configured as Off. It is recommended "
                              "that the delays are not off for a too long time. Do you want to put back the delays?"},
        {81, "January"},
        {82, "February"},
        {83, "March"},
        {84, "April"},
        {85, "May"},
        {86, "June"},
        {87, "July"},
        {88, "August"},
        {89, "September"},
        {90, "October"},
        {91, "Novermber"}, // the device clock line has always spelt it so
        {92, "December"},
        {IDS_DATABASE_READ_FAILED, "Failed in reading data from database."},
        {IDS_LOGGED_ON_ELSEWHERE,
         "Some other external device has logged into the thermostat and hence Lumetra has lost its logon session "
         "with the thermostat. Improper configuration status of the variables might be displayed in the summary "
         "screen."},
        {IDS_CONTROLLER_READ_FAILED, "Failed in reading data from the controller. Improper configuration status of "
                                     "the variables might be displayed in the summary screen."},
        {IDS_W3, "W3"},
        {IDS_W3_HEAT3, "W3- Heat Stage3"},
        {IDS_W3_Y4_COOL4, "W3/Y4 - Cool Stage4"},
        {IDS_W3_AUX_HEAT2, "W3-Aux. Heat Stage2"},
        {IDS_W2, "W2"},
        {IDS_W2_HEAT2, "W2-Heat Stage2"},
        {IDS_W2_AUX_HEAT1, "W2-Aux. Heat Stage1"},
        {IDS_W1, "W1"},
        {IDS_W1_HEAT1, "W1-Heat Stage1"},
        {IDS_W1_OB_VALVE, "W1-O/B Valve"},
        {IDS_Y3, "Y3"},
        {IDS_Y3_COOL3, "Y3-Cool Stage3"},
        {IDS_Y2, "Y2"},
        {IDS_Y2_COOL2, "Y2-Cool Stage2"},
        {IDS_Y2_COMPRESSOR2, "Y2-Compressor Stage2"},
        {IDS_Y1, "Y1"},
        {IDS_Y1_COOL1, "Y1-Cool Stage1"},
        {IDS_Y1_COMPRESSOR1, "Y1-Compressor Stage1"},
        {IDS_AUX_RELAY, "Aux Relay"},
        {IDS_AUX_TIME_OF_DAY, "Time of Day"},
        {IDS_AUX_ECON, "Econ"},
        {IDS_AUX_DEHUMID, "Dehumid"},
        {IDS_AUX_Y2_COOL2, "Aux/Y2-Cool Stage2"},
        {IDS_HEAT_PUMP, "HeatPump"},
        {IDS_AUX_W2_HEAT2, "Aux/W2-Heat Stage2"},
        {IDS_AUX_FORMAT, "Aux-%s"},
        {IDS_NOT_ANSWERED, "Not read: %2 did not answer the read of %1."},
        {IDS_NOT_PLACED, "Not read: the catalogue of %2 does not say where %1 lies."},
        {IDS_TOO_LONG, "Not read: %2 answered %1 with more than 32 bytes."},
        {IDS_WRITE_NOT_DONE, "%1 of %2 was not written: %3"},
        {IDS_WRITE_NOT_DESCRIBED, "the catalogue does not describe it."},
        {IDS_WRITE_NOT_READ, "its value could not be read from the device."},
        {IDS_WRITE_NOT_A_STATE, "\"%1\" is not one of its states."},
        {IDS_WRITE_NOT_TAKEN, "the device did not take the update."},
        {IDS_WRITE_READ_BACK, "the device reads back %1."},
    };
    // The reference stays valid between runs: ResetLibrary() renews the enumeration table but
    // leaves this one alone, since its texts do not depend on the controller or the project.
    return table;
}

// MonitorLibrary.cpp passes this function's address to the enumeration table's constructor, both
// on first use and at each reset, so its signature must keep matching what that constructor takes.
// Markers such as %1 come back unfilled; putting the values in is left to the caller.
QString LoadString(int id)
{
    return Strings().text(id);
}

} // namespace monitoring
