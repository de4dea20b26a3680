#include "HmrPages.h"

#include "CHmrAlarms.h"
#include "CHmrControlLoops.h"
#include "CHmrDialGenInfo.h"
#include "CHmrDummyPage.h"
#include "CHmrGeneral.h"
#include "CHmrPlaceholderPage.h"
#include "CHmrRunTimes.h"
#include "CHmrSchedAssign.h"
#include "CHmrSchedules.h"
#include "CHmrSpecialSch.h"
#include "CHmrTrends.h"
#include "SheetPages.h"

namespace vn36a {

std::vector<std::unique_ptr<CHmrPage>> MakePages(CHmrPropSheet& sheet)
{
    const auto placeholder = [&sheet](int index) -> std::unique_ptr<CHmrPage> {
        return std::make_unique<CHmrPlaceholderPage>(sheet, index);
    };
    std::vector<std::unique_ptr<CHmrPage>> pages;
    pages.push_back(std::make_unique<CHmrGeneral>(sheet));
    pages.push_back(placeholder(page::AnalogInputs));
    pages.push_back(placeholder(page::AnalogOutputs));
    pages.push_back(placeholder(page::DigitalInputs));
    pages.push_back(placeholder(page::DigitalOutputs));
    pages.push_back(std::make_unique<CHmrSchedules>(sheet));
    pages.push_back(std::make_unique<CHmrSpecialSch>(sheet));
    pages.push_back(std::make_unique<CHmrSchedAssign>(sheet));
    pages.push_back(std::make_unique<CHmrControlLoops>(sheet));
    pages.push_back(placeholder(page::StartStopLoops));
    pages.push_back(placeholder(page::LogicFunctions));
    pages.push_back(std::make_unique<CHmrRunTimes>(sheet));
    pages.push_back(std::make_unique<CHmrTrends>(sheet));
    pages.push_back(placeholder(page::BypassLog));
    pages.push_back(std::make_unique<CHmrAlarms>(sheet));
    pages.push_back(placeholder(page::DLC));
    pages.push_back(std::make_unique<CHmrDialGenInfo>(sheet));
    pages.push_back(std::make_unique<CHmrDummyPage>(sheet));
    return pages;
}

} // namespace vn36a
