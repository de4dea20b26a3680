#include "HmrPages.h"

#include "CHmrAlarms.h"
#include "CHmrAnalogInputs.h"
#include "CHmrAnalogOutputs.h"
#include "CHmrBypassLog.h"
#include "CHmrControlLoops.h"
#include "CHmrDLC.h"
#include "CHmrDialGenInfo.h"
#include "CHmrDigitalInputs.h"
#include "CHmrDigitalOutputs.h"
#include "CHmrDummyPage.h"
#include "CHmrGeneral.h"
#include "CHmrLogicFunctios.h"
#include "CHmrRunTimes.h"
#include "CHmrSchedAssign.h"
#include "CHmrSchedules.h"
#include "CHmrSpecialSch.h"
#include "CHmrStartStopLoops.h"
#include "CHmrTrends.h"
#include "SheetPages.h"

namespace vn36a {

std::vector<std::unique_ptr<CHmrPage>> MakePages(CHmrPropSheet& sheet)
{
    std::vector<std::unique_ptr<CHmrPage>> pages;
    pages.push_back(std::make_unique<CHmrGeneral>(sheet));
    pages.push_back(std::make_unique<CHmrAnalogInputs>(sheet));
    pages.push_back(std::make_unique<CHmrAnalogOutputs>(sheet));
    pages.push_back(std::make_unique<CHmrDigitalInputs>(sheet));
    pages.push_back(std::make_unique<CHmrDigitalOutputs>(sheet));
    pages.push_back(std::make_unique<CHmrSchedules>(sheet));
    pages.push_back(std::make_unique<CHmrSpecialSch>(sheet));
    pages.push_back(std::make_unique<CHmrSchedAssign>(sheet));
    pages.push_back(std::make_unique<CHmrControlLoops>(sheet));
    pages.push_back(std::make_unique<CHmrStartStopLoops>(sheet));
    pages.push_back(std::make_unique<CHmrLogicFunctios>(sheet));
    pages.push_back(std::make_unique<CHmrRunTimes>(sheet));
    pages.push_back(std::make_unique<CHmrTrends>(sheet));
    pages.push_back(std::make_unique<CHmrBypassLog>(sheet));
    pages.push_back(std::make_unique<CHmrAlarms>(sheet));
    pages.push_back(std::make_unique<CHmrDLC>(sheet));
    pages.push_back(std::make_unique<CHmrDialGenInfo>(sheet));
    pages.push_back(std::make_unique<CHmrDummyPage>(sheet));
    return pages;
}

} // namespace vn36a
