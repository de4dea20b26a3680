#pragma once
// The Keypane plug-in's string table: the sheet's question, the pages' help keywords and the host
// checks' messages, by id.
#include <QString>

namespace keypane2 {

enum StringId {
    IDS_DISCARD_CHANGES = 1,
    IDS_PASSWORD_MISMATCH = 11,
    IDS_HELP_PASSWORD = 13,
    IDS_INVALID_CONTROLLER = 16,
    IDS_OBJECTS_FULL = 17,
    IDS_DEVICES_FULL = 18,
    IDS_VN36AS_FULL = 19,
    IDS_HELP_GROUPS = 23,
    IDS_HELP_ASSIGN_POINTS = 24,
    IDS_HELP_SPLASH = 25,
    IDS_SCHEDULERS_NOT_SHOWN = 26,
    IDS_RECOMMISSION = 30,
    IDS_HELP_ALARM_WARNING = 33,
};

QString LoadString(int id);

} // namespace keypane2
