#include "NetworkGroupStrings.h"

#include "StringTable.h"

namespace netgroups {

const platform::StringTable& Strings()
{
    static const platform::StringTable table{
        {IDS_NEW_GROUP, "Network Group Name"},
        {IDS_SAVE_GROUP, "Save Network Group"},
        {IDS_MONITOR_GROUP, "Monitor Network Group"},
        {IDS_SELECT_GROUP, "Select Network Group"},
        {IDS_SELECT_TYPE, "Select Controller Type"},
        {IDS_DELETE_GROUP, "Delete Network Group"},
        {IDS_ENTER_GROUP_NAME, "Please Enter Network Group Name"},
        {IDS_PLEASE_SAVE, "Changes are done to the Controller Group. Please Save!"},
        {IDS_FETCH_NV_FAILED, "Failed in Fetching NV = %1  NV Index = %2"},
        {IDS_FETCH_SELECTOR_FAILED, "Failed in Fetching NV Selector"},
        {IDS_UPDATE_NV_FAILED, "Failed in Updating NV"},
        {IDS_NO_CONTROLLER_SELECTED, "Controller/s is/are not Selected!"},
        {IDS_ENTER_CONTROLLER_NAME, "Enter Controller Name"},
        {IDS_CONFIRM_DELETE, "Do You Want to Delete the Network Group Details?"},
        {IDS_NO_SAVED_GROUPS, "This Network Does not have saved groups"},
        {IDS_DIGITAL_OUT_1 + 0, "DigitalOut1"},
        {IDS_DIGITAL_OUT_1 + 1, "DigitalOut2"},
        {IDS_DIGITAL_OUT_1 + 2, "DigitalOut3"},
        {IDS_DIGITAL_OUT_1 + 3, "DigitalOut4"},
        {IDS_DIGITAL_OUT_1 + 4, "DigitalOut5"},
        {IDS_DIGITAL_OUT_1 + 5, "DigitalOut6"},
        {IDS_DIGITAL_OUT_1 + 6, "DigitalOut7"},
        {IDS_DIGITAL_OUT_1 + 7, "DigitalOut8"},
        {IDS_GROUP_EXISTS, "A point group with same name already exists.Please enter a different name."},
    };
    return table;
}

QString LoadString(int id)
{
    return Strings().text(id);
}

} // namespace netgroups
