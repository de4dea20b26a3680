/*
 * Ties each text id of the schedule control to its English wording. strings() builds the table on
 * its first call and hands out the same object afterwards, and the inline LoadString in the header
 * looks texts up in it.
 */
#include "TimegridStrings.h"

namespace timegrid {

const platform::StringTable& strings()
{
    // As a function-local static the table is ready even when another file's static initialiser
    // asks for a text, and callers may keep the returned reference while the program runs.
    static const platform::StringTable table{
        {IDS_QENSCHEDULE, "QENSchedule Control"},
        {IDS_QENSCHEDULE_PPG, "QENSchedule Property Page"},
        {IDS_QENSCHEDULE_PPG_CAPTION, "General"},
        {IDS_CREATION_FAILURE, "QEN Schedule Controller Creation Failure"},
        {IDS_DUPLICATE_CELLS, "Duplicate Entry in the Cells."},
        {IDS_CORRUPTED_DATA, "Data passed is either invalid or corrupted, Unable to display the schedule information."},
        {IDS_SELECT_START_DATE, "Please Select A Start Date"},
        {IDS_SELECT_STOP_DATE, "Please Select A Stop Date"},
        {IDS_STOP_YEAR_RANGE, "Please Select An Year Between 1997 and 2096"},
        {IDS_STOP_BEFORE_START, "Error, Stop Date Has To Be Later Than The Start Date."},
        {IDS_EVERY_MONTH, "Every Month"},
        {IDS_DUPLICATE_IN_ROW,
         "There are duplicate Entries in the row. If you wish to continue please select Yes else select No."},
        {IDS_INVALID_TIME, "Entered time is invalid. Please enter a valid time."},
        {IDS_DATE_FORMAT, "MM-DD-YY"},
        {IDS_START_YEAR_RANGE, "Please select an year between 1997 and 2096."},
        {IDS_TEMP_DUPLICATE_IN_ROW, "Duplicate Entries in the Row. Do you want to continue ?"},
        {IDS_HOLIDAY_ROW, "Hol"},
        {IDS_EVENT_STATE, "Event State"},
        {IDS_STANDBY_LIMIT, "A maximum of 2 Standby events can be selected per day. Please select another mode."},
    };
    return table;
}

} // namespace timegrid
