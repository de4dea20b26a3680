#pragma once
// The Keypane sheet's four pages in tab order: each one's dialog, tab caption and help keyword, and
// the one line of MakePages (KeypanePages.cpp) a page's class takes when it replaces its placeholder.
#include <memory>
#include <vector>

namespace keypane2 {

class CKPPropertySheet;
class CKeypanePage;

namespace page {
inline constexpr int Groups = 0;
inline constexpr int AssignPoints = 1;
inline constexpr int SplashScreen = 2;
inline constexpr int PasswordSettings = 3;
inline constexpr int Count = 4;
} // namespace page

struct KeypanePageInfo {
    int dialogId;
    const char* caption;
    int helpKeyword; // string id
};
const KeypanePageInfo& KeypanePageAt(int pageIndex);

std::vector<std::unique_ptr<CKeypanePage>> MakePages(CKPPropertySheet& sheet);

} // namespace keypane2
