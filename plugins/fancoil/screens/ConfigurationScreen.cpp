/*
 * Turns the variant's page list into page objects and runs them in one modal configuration sheet.
 * MakeConfigPages picks the class by the kind of each entry, and RunConfigurationScreen adds the
 * results to the sheet in the same order.
 */
#include "ConfigPages.h"

namespace fancoil {

std::vector<std::unique_ptr<pluginkit::PropertyPage>> MakeConfigPages(FamilySheet& sheet)
{
    std::vector<std::unique_ptr<pluginkit::PropertyPage>> pages;
    // The variant alone decides which pages appear and in what order; a kind without a case adds
    // no page.
    for (const PageInfo& info : sheet.Context().variant().pages) {
        switch (info.kind) {
        case PageKind::Output: pages.push_back(std::make_unique<OutputScreen>(sheet)); break;
        case PageKind::Inputs: pages.push_back(std::make_unique<InputScreen>(sheet)); break;
        case PageKind::EqCtrl: pages.push_back(std::make_unique<EqCtrlScreen>(sheet)); break;
        case PageKind::Fan: pages.push_back(std::make_unique<FanScreen>(sheet)); break;
        case PageKind::Switching: pages.push_back(std::make_unique<SwitchingScreen>(sheet)); break;
        case PageKind::Zone: pages.push_back(std::make_unique<ZoneScreen>(sheet)); break;
        case PageKind::Misc: pages.push_back(std::make_unique<MiscScreen>(sheet)); break;
        case PageKind::Pid: pages.push_back(std::make_unique<PidScreen>(sheet)); break;
        case PageKind::Wiring: pages.push_back(std::make_unique<WiringScreen>(sheet)); break;
        }
    }
    return pages;
}

void RunConfigurationScreen(FamilyContext& context)
{
    FamilySheet sheet(context, QStringLiteral("Configuration Screen For ") + context.Controller().Controller_Name);
    // The sheet gets plain pointers, so this vector must outlive DoModal. Declared after the
    // sheet, it is destroyed first, while the sheet the pages were built on still exists.
    const std::vector<std::unique_ptr<pluginkit::PropertyPage>> pages = MakeConfigPages(sheet);
    for (const auto& page : pages)
        sheet.AddPage(page.get());
    // The result is not looked at: a change applied shows in the context.
    sheet.DoModal();
}

} // namespace fancoil
