#pragma once
// The logs library's string table.
#include <QString>

namespace qenlogs {

enum LogsStringId {
    IDS_READ_SECTIONS_FAILED = 1,
    IDS_SERVICE_NOT_SUPPORTED = 2,
    IDS_PLUGIN_LOAD_FAILED = 3,
    IDS_LOG_VIEW_NOT_AVAILABLE = 90001,
    IDS_READING_LOG_POINTS = 32783,
    IDS_NO_CONFIGURED_POINTS = 32789,
    IDS_UNABLE_TO_DISPLAY = 32795,
};

QString LoadString(int id);

} // namespace qenlogs
