/*
 * Holds the table that describes the sheet's pages and builds the page objects in the same order,
 * so one index names the same page in both.
 */
#include "KeypanePages.h"

#include "CAssignNV.h"
#include "CKevGroup.h"
#include "CKevSplash.h"
#include "CPassword.h"
#include "KeypaneStrings.h"

#include <array>

namespace keypane2 {

const KeypanePageInfo& KeypanePageAt(int pageIndex)
{
    static constexpr std::array<KeypanePageInfo, page::Count> pages{{
        {131, "Groups", IDS_HELP_GROUPS},
        {133, "Assign Points", IDS_HELP_ASSIGN_POINTS},
        {134, "Splash Screen", IDS_HELP_SPLASH},
        {130, "Password Settings", IDS_HELP_PASSWORD},
    }};
    // at() throws std::out_of_range for an index outside 0 to 3 instead of reading past the table.
    return pages.at(pageIndex);
}

std::vector<std::unique_ptr<CKeypanePage>> MakePages(CKPPropertySheet& sheet)
{
    std::vector<std::unique_ptr<CKeypanePage>> pages;
    // The order must follow the page constants: CPassword goes in fourth because
    // page::PasswordSettings is 3.
    pages.push_back(std::make_unique<CKevGroup>(sheet));
    pages.push_back(std::make_unique<CAssignNV>(sheet));
    pages.push_back(std::make_unique<CKevSplash>(sheet));
    pages.push_back(std::make_unique<CPassword>(sheet));
    return pages;
}

} // namespace keypane2
