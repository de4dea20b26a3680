#pragma once
// The plug-in's string table: its help topic, message and report texts under their numeric ids.
#include "StringTable.h"

namespace adaptcfg {

enum StringId {
    IDS_HELP_CONFIG = 1,
    IDS_PASSWORD_MISMATCH = 2,
    IDS_CONFIGURATION_FOR = 3,
    IDS_HANGUP_TIMER = 4,
    IDS_END_OF_CONFIGURATION = 5,
};

const platform::StringTable& Strings();
QString LoadString(int id);

} // namespace adaptcfg
