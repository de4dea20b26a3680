#include "KeypaneStrings.h"

#include "StringTable.h"

namespace keypane2 {

QString LoadString(int id)
{
    static const platform::StringTable table{
        {IDS_DISCARD_CHANGES, "Closing the property sheet will cause all the changes to be discarded. Do you want "
                              "to proceed  with this action ?"},
        {IDS_PASSWORD_MISMATCH, "Mismatch in new password and confirm password"},
        {IDS_HELP_PASSWORD, "Configuring Keypane II Password Settings"},
        {IDS_INVALID_CONTROLLER, "Invalid controller name."},
        {IDS_OBJECTS_FULL, "%1 different logical objects have already been selected. Cannot add this logical object."},
        {IDS_DEVICES_FULL, "Logical objects from %1 physical devices have already been selected. Cannot add this "
                           "logical object."},
        {IDS_VN36AS_FULL, "%1 different VN36A controllers already added to the PDL.\nCannot add this logical object."},
        {IDS_HELP_GROUPS, "Configure Keypane II Assign Group"},
        {IDS_HELP_ASSIGN_POINTS, "Configure Keypane II Assign Points"},
        {IDS_HELP_SPLASH, "Configure Keypane II Flash Screen"},
        {IDS_SCHEDULERS_NOT_SHOWN,
         "Some of the selected logical objects are being scheduled by controllers whose objects are not present in "
         "any of the groups. Schedules for these objects cannot be seen in KP unless atleast one object from the "
         "scheduling controller is selected.\nDo you want to select these objects?"},
        {IDS_RECOMMISSION, "You may have to recommission the Keypane to which this controller is assigned"},
        {IDS_HELP_ALARM_WARNING, "Invalid data sharing scenarios"},
    };
    return table.text(id);
}

} // namespace keypane2
