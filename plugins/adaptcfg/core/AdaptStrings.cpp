#include "AdaptStrings.h"

namespace adaptcfg {

const platform::StringTable& Strings()
{
    static const platform::StringTable table{
        {IDS_HELP_CONFIG, "RUDE Configuration Dialog Box"},
        {IDS_PASSWORD_MISMATCH, "Mismatch in New password and Reconfirmed passward."},
        {IDS_CONFIGURATION_FOR, "Configuration for :"},
        {IDS_HANGUP_TIMER, "Hangup Timer"},
        {IDS_END_OF_CONFIGURATION, "End of RUDE Configuration"},
    };
    return table;
}

QString LoadString(int id)
{
    return Strings().text(id);
}

} // namespace adaptcfg
