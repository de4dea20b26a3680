#pragma once
// The main program's string table: message and label texts under their numeric ids.
#include "StringTable.h"

enum AppStringId {
    IDR_MAINFRAME = 128,
    IDS_APP_TITLE = 57344,
    IDS_READY = 57345,
    IDS_OLE_INIT_FAILED = 61264,
    IDS_NOT_ADMINISTRATOR = 61495,
    IDS_ALREADY_RUNNING = 61496,
    IDS_NO_TREE_MANAGER = 61340,
    IDS_NETWORK_DISCONNECTED = 61295,
    IDS_TEMPLATE_MISSING = 61231,
    IDS_PROJECT_DB_MISSING = 61204,
    IDS_RENAME_DIRECTORY_FAILED = 61354,
    IDS_REMOVE_CONNECTED_NETWORK = 61403,
    IDS_LOADING_NETWORK = 61313,
    IDS_PROJECTS_ROOT = 61326,
    IDS_PHONE_ONLY_SPACES = 61499,
    IDS_PHONE_INVALID = 61464,
    IDS_HOST_INVALID = 61500,
    IDS_COMM_NOT_AVAILABLE = 61600,
    IDS_VERSION_INFO_NOT_AVAILABLE = 61601,
};

const platform::StringTable& appStrings();
inline QString LoadString(int id)
{
    return appStrings().text(id);
}
