#pragma once
// The receiver plug-in's string table: its messages, grid and report texts and help topic under
// their numeric ids.
#include "StringTable.h"

namespace wavercv {

enum StringId {
    IDS_UNASSIGNED = 61204,
    IDS_MAX_SENSORS = 61205,
    IDS_NAME_EMPTY = 61206,
    IDS_NAME_NOT_UNIQUE = 61207,
    IDS_NO_ALARM_MANAGER = 61208,
    IDS_HELP_RECEIVER = 61209,
    IDS_REFRESH_RATE = 61210,
    IDS_DISCARD_CHANGES = 57638,
    // Texts without an id of their own in the original table.
    IDS_CAPTION = 1,
    IDS_INVALID_CHARACTERS = 2,
    IDS_DELETE_SENSORS = 3,
    IDS_ALARM_MANAGER_KEPT = 4,
    IDS_REPORT_TITLE = 5,
    IDS_HOURS = 6,
    IDS_SENSORS_INFORMATION = 7,
    IDS_END_SENSORS_INFORMATION = 8,
    IDS_INCOMPLETE_ADDRESS = 9,
};

const platform::StringTable& Strings();
QString LoadString(int id);

} // namespace wavercv
