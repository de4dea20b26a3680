#include "strings.h"

const platform::StringTable& appStrings()
{
    static const platform::StringTable table{
        {IDS_APP_TITLE, "Lumetra 05.01.00.00"},
        {IDS_READY, "Ready"},
        {IDS_OLE_INIT_FAILED,
         "OLE initialization failed.  Make sure that the OLE libraries are the correct version."},
        {IDS_NOT_ADMINISTRATOR, "Currently logged on user is not a local administrator of this machine\n and hence "
                                "cannot launch Lumetra."},
        {IDS_ALREADY_RUNNING, "Another instance of Lumetra is aleady running either in current user's login or "
                              "another user's login."},
        {IDS_NO_TREE_MANAGER, "Graphview ptr is NULL , Terminating the app"},
        {IDS_NETWORK_DISCONNECTED, "Warning , Network is disconnected. Changing to Offline mode."},
        {IDS_TEMPLATE_MISSING, "Required database file is not found at the installed location,Unable to create a "
                               "new project."},
        {IDS_PROJECT_DB_MISSING, "Required Project Database File is not present at the project Location ,Unable "
                                 "to Open the project"},
        {IDS_RENAME_DIRECTORY_FAILED, "Unable to rename the directory"},
        {IDS_REMOVE_CONNECTED_NETWORK, "The selected network is connected. This operation will disconnect the "
                                       "network before deleting it. Do you want to proceed ?"},
        {IDS_LOADING_NETWORK, "Loading Network From The Project Database. Please Wait..."},
        {IDS_PROJECTS_ROOT, "Lumetra Projects"},
        {IDS_PHONE_ONLY_SPACES, "Phone numbers cannot be empty spaces only."},
        {IDS_PHONE_INVALID, "Invalid phone number. Only digits 0-9, #, *, space,fullstops and commas are valid."},
        {IDS_HOST_INVALID, "Invalid Host name. Only digits 0-9 and chars a-z A-Z,_,-,. are valid."},
        // Ours: shown while the program is built without the LON communication library.
        {IDS_COMM_NOT_AVAILABLE, "LON communication is not available in this version of Lumetra."},
        {IDS_VERSION_INFO_NOT_AVAILABLE, "Component version information is not available in this version of Lumetra."},
    };
    return table;
}
