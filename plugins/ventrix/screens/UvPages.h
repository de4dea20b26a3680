#pragma once
// The pages of the sheet after the Output page. Input and Custom Wiring have files of their own; each
// of the others has its dialog id, caption and help keyword and, until its own controls are built,
// takes no part in OK or Apply.
#include "CCustomWiring.h"
#include "CInput.h"
#include "CUvPage.h"
#include "UvStrings.h"

namespace ventrix {

#define VENTRIX_PAGE(Class, id, caption, help)                                                          \
    class Class : public CUvPage {                                                                      \
    public:                                                                                             \
        explicit Class(CUvPropertySheet& sheet) : CUvPage(sheet, id, QStringLiteral(caption), help) {} \
    };

VENTRIX_PAGE(CZoneOptions, 342, "Zone Options", IDS_HELP_ZONE)
VENTRIX_PAGE(CPid, 340, "PID", IDS_HELP_PID)
VENTRIX_PAGE(CEconomizer, 338, "Economizer", IDS_HELP_ECONOMIZER)
VENTRIX_PAGE(CEquipmentCtrl, 336, "Equipment Control", IDS_HELP_EQUIPMENT)
VENTRIX_PAGE(CHeatCoolStages, 339, "H/C Stages", IDS_HELP_STAGES)
VENTRIX_PAGE(CMiscllaneous, 341, "Misc", IDS_HELP_MISC)

#undef VENTRIX_PAGE

} // namespace ventrix
