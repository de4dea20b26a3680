#pragma once
// The network-group library's string table and the ids of its dialogs' controls.
#include <QString>

namespace platform {
class StringTable;
}

namespace netgroups {

enum NetworkGroupStringId {
    IDS_NEW_GROUP = 32771,
    IDS_SAVE_GROUP = 32772,
    IDS_MONITOR_GROUP = 32773,
    IDS_SELECT_GROUP = 32774,
    IDS_SELECT_TYPE = 32775,
    IDS_DELETE_GROUP = 32776,
    IDS_ENTER_GROUP_NAME = 32777,
    IDS_PLEASE_SAVE = 32778,
    IDS_FETCH_NV_FAILED = 32779,
    IDS_FETCH_SELECTOR_FAILED = 32781,
    IDS_UPDATE_NV_FAILED = 32782,
    IDS_NO_CONTROLLER_SELECTED = 32783,
    IDS_ENTER_CONTROLLER_NAME = 32784,
    IDS_CONFIRM_DELETE = 32785,
    IDS_NO_SAVED_GROUPS = 32786,
    IDS_DIGITAL_OUT_1 = 32787, // "DigitalOut1" to "DigitalOut8" at 32787-32794
    IDS_GROUP_EXISTS = 32795,
};

const platform::StringTable& Strings();
QString LoadString(int id);

} // namespace netgroups
