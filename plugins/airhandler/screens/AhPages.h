#pragma once
// The pages of the sheet after Outputs and Inputs: each has its dialog id, caption and help keyword
// and, until its own controls are built, stores nothing.
#include "AhStrings.h"
#include "CAhPage.h"

namespace airhandler {

#define AIRHANDLER_PAGE(Class, id, caption, help)                                                      \
    class Class : public CAhPage {                                                                     \
    public:                                                                                            \
        explicit Class(CCVAHUPropSheet& sheet) : CAhPage(sheet, id, QStringLiteral(caption), help) {} \
    };

AIRHANDLER_PAGE(CCVAHUHeatCool, 153, "H/C Stages", IDS_HELP_STAGES)
AIRHANDLER_PAGE(CCVAHUEconomizer, 152, "Economizer", IDS_HELP_ECONOMIZER)
AIRHANDLER_PAGE(CCVAHUEqCtrl, 211, "Equipment Control", IDS_HELP_EQUIPMENT)
AIRHANDLER_PAGE(CCVAHUZoneOption, 151, "Zone Options", IDS_HELP_ZONE)
AIRHANDLER_PAGE(CCVAHUMisc, 154, "Miscellaneous", IDS_HELP_MISC)
AIRHANDLER_PAGE(CCVAHUPid, 1537, "PID", IDS_HELP_PID)

#undef AIRHANDLER_PAGE

} // namespace airhandler
