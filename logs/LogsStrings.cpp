#include "LogsStrings.h"

#include "StringTable.h"

namespace qenlogs {

QString LoadString(int id)
{
    static const platform::StringTable table{
        {IDS_READ_SECTIONS_FAILED,
         "Unable to read the configured Log Sections from the controller. Node may be offline or not responding."},
        {IDS_SERVICE_NOT_SUPPORTED, "Requested Service is not supported for this controller type"},
        {IDS_PLUGIN_LOAD_FAILED, "Unable To Load the specified Controller's DLL From  "},
        {IDS_LOG_VIEW_NOT_AVAILABLE, "The log view is not available yet."},
        {IDS_READING_LOG_POINTS, "Reading Configured Log Points From The Controller. Pl. Wait..."},
        {IDS_NO_CONFIGURED_POINTS, "No Configured Log points are available for this log type on the Controller."},
        {IDS_UNABLE_TO_DISPLAY, "Unable to display log data"},
    };
    return table.text(id);
}

} // namespace qenlogs
