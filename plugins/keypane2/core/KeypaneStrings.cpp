#include "KeypaneStrings.h"

#include "StringTable.h"

namespace keypane2 {

QString LoadString(int id)
{
    static const platform::StringTable table{
        {IDS_DISCARD_CHANGES, "Closing the property sheet will cause all the changes to be discarded. Do you want "
                              "to proceed  with this action ?"},
        {IDS_HELP_PASSWORD, "Configuring Keypane II Password Settings"},
        {IDS_HELP_GROUPS, "Configure Keypane II Assign Group"},
        {IDS_HELP_ASSIGN_POINTS, "Configure Keypane II Assign Points"},
        {IDS_HELP_SPLASH, "Configure Keypane II Flash Screen"},
        {IDS_RECOMMISSION, "You may have to recommission the Keypane to which this controller is assigned"},
        {IDS_PAGE_NOT_BUILT, "The %1 page is not available in this release; what it configures keeps the values "
                             "the project holds."},
    };
    return table.text(id);
}

} // namespace keypane2
