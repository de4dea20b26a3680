#include "PluginKitStrings.h"

namespace pluginkit {

const platform::StringTable& strings()
{
    static const platform::StringTable table{
        {IDS_PLUGIN_NOT_LOADED, "Unable to load the specified controller's DLL. Please check that the DLL is in "
                                "the correct path (<CurrentDir>\\CONTROLLERDLLS)"},
        {IDS_EXPORT_MISSING, "Requested service is not supported from the controller DLL."},
    };
    return table;
}

} // namespace pluginkit
