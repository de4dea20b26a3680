/*
 * Creates the pages of the property sheet, each tied to the sheet it is given, and hands their
 * ownership to the caller.
 */
#include "VN36CPages.h"

#include "CVN36CAnalogInputs.h"
#include "CVN36CAnalogOutputPpg.h"
#include "CVN36CDigitalInputPage.h"
#include "CVN36CDigitalOutputPage.h"
#include "CVN36CFlexLoops.h"
#include "CVN36CLogicLoopPage.h"
#include "CVN36CMathFunPpg.h"
#include "CVN36CSSLoopPpg.h"
#include "CVN36CSetPoints.h"
#include "SheetPages.h"

namespace vn36c {

std::vector<std::unique_ptr<CVN36CPage>> MakePages(CVN36CPropertySheet& sheet)
{
    std::vector<std::unique_ptr<CVN36CPage>> pages;
    pages.push_back(std::make_unique<CVN36CAnalogInputs>(sheet));
    pages.push_back(std::make_unique<CVN36CAnalogOutputPpg>(sheet));
    pages.push_back(std::make_unique<CVN36CDigitalInputPage>(sheet));
    pages.push_back(std::make_unique<CVN36CDigitalOutputPage>(sheet));
    pages.push_back(std::make_unique<CVN36CSetPoints>(sheet));
    // Math functions come before the start/stop loops here, while DocumentController gathers them
    // the other way round; it picks pages by index constant, so its own order has no effect.
    pages.push_back(std::make_unique<CVN36CMathFunPpg>(sheet));
    pages.push_back(std::make_unique<CVN36CSSLoopPpg>(sheet));
    pages.push_back(std::make_unique<CVN36CFlexLoops>(sheet));
    pages.push_back(std::make_unique<CVN36CLogicLoopPage>(sheet));
    return pages;
}

} // namespace vn36c
