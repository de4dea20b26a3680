/*
 * Looks up the texts both drive plug-ins share by their StringId, from a table built once on the
 * first call and kept for later ones.
 */
#include "DriveStrings.h"

#include "StringTable.h"

namespace drives {

QString LoadString(int id)
{
    // IDS_UNKNOWN_FAULT has to stay below 100: FaultText takes ids from 100 up as positions in the
    // model's fault list before it asks here. The spaces that end the configuration summary
    // separate it from the drive name the report appends.
    static const platform::StringTable table{
        {IDS_CONFIGURATION_SUMMARY, "Configuration Summary for  "},
        {IDS_DISCARD_CHANGES,
         "Closing the dialog will cause all the changes to be discarded.Do you want to proceed with this action?"},
        {IDS_TITLE_DIAGNOSTICS, "Controller Diagnostics"},
        {IDS_TITLE_RESET, "Reset Counters and Runtimes"},
        {IDS_FETCH_SELECTOR_FAILED, "Failed in Fetch NV Selector"},
        {IDS_FETCH_FAILED, "Failed in Fetch NV"},
        {IDS_NODE_NOT_RESPONDING, "Node may be either offline or not responding, Aborting the operation"},
        {IDS_FAULT_RESET_WARNING,
         "Warning ! Fault reset operation may result in the automatic remote restart of the electric motor and "
         "associated mechanical equipment.  Select YES to continue or NO to abandon reset."},
        {IDS_COUNTER_RESET_WARNING,
         "Warning ! Counter reset operation results in clearing the drive energy consumption counter. Select YES "
         "to continue or NO to abandon reset."},
        {IDS_RESET_FAILED, "Unable to perform the reset operation"},
        {IDS_UNKNOWN_FAULT, "Unknown Fault"},
        {IDS_ENERGY_COUNTER, "Energy Counter"},
        {IDS_FORWARD, "Forward"},
        {IDS_REVERSE, "Reverse"},
    };
    return table.text(id);
}

} // namespace drives
