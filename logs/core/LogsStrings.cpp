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
        {IDS_HELP_TIP, "Help on reading logs\nHelp"},
        {IDS_CLOSE_TIP, "Close the log view\nClose"},
        {IDS_SOME_POINTS_INVALID,
         "All the selected points data could not be displayed as some of them have invalid data.  "},
        {IDS_TREND_HINT,
         "1.Double click to see the legend. 2.Click on Zoom-out and Zoom-in to zoom the graph.    "},
        {IDS_REFRESH_TIP, "Read the log again\nRefresh"},
        {IDS_PRINT_TIP, "Print the table or the chart\nPrint"},
        {IDS_GRAPH_VIEW_TIP, "Show the log as a chart\nGraph View"},
        {IDS_TABLE_VIEW_TIP, "Show the log as a table\nTable View"},
        {IDS_BYPASS_TITLE, "Bypass History Log For - "},
        {IDS_RUNTIME_TITLE, "Run Time History Log For - "},
        {IDS_ENERGY_TITLE, "Energy History Log For - "},
        {IDS_SAVE_TIP, "Save the log as a text or comma-separated file\nSave"},
        {IDS_READING_LOG_DATA, "Reading the Log Data From The Controller. Pl. Wait..."},
        {IDS_PRINT_ABORT, "Printing - Press Cancel to Abort"},
        {IDS_NO_DATA_LOGGED, "No Data Logged"},
        {IDS_TREND_TITLE, "Trend History Log For - "},
        {IDS_FILE_NOT_CREATED, "The log file cannot be created: "},
        {IDS_NO_TREND_DATA, "No data logged for the first trend. Cannot draw chart"},
        {IDS_ZOOM_IN_TIP, "Zoom in: show half as many samples\nZoom In"},
        {IDS_ZOOM_OUT_TIP, "Zoom out: show twice as many samples\nZoom Out"},
        {IDS_READING_LOG_POINTS, "Reading Configured Log Points From The Controller. Pl. Wait..."},
        {IDS_NO_CONFIGURED_POINTS, "No Configured Log points are available for this log type on the Controller."},
        {IDS_UNABLE_TO_DISPLAY, "Unable to display log data"},
    };
    return table.text(id);
}

} // namespace qenlogs
