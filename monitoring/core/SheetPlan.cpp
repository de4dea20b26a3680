#include "SheetPlan.h"

#include "ControllerModels.h"
#include "MonitorStrings.h"

namespace monitoring {

namespace {
constexpr unsigned kSummaryTemplates = 400;
} // namespace

QString SheetCaption(const QString& controllerName)
{
    return QLatin1String(kCaptionPrefix) + controllerName;
}

bool HasConfigurationPages(int controllerType)
{
    const models::MonitorPages pages = models::Of(controllerType).monitor.pages;
    return pages == models::MonitorPages::BuildingManager || pages == models::MonitorPages::PlantController;
}

SheetPlan PlanSheet(int controllerType, const QList<TabInfo>& tabs)
{
    SheetPlan plan;
    const models::MonitorSheet& sheet = models::Of(controllerType).monitor;
    if (!sheet.caption)
        return plan;
    plan.shown = true;
    plan.typeCaption = QLatin1String(sheet.caption);
    auto add = [&plan](PageKind kind, int tab) { plan.pages << PageSpec{kind, tab}; };
    for (int i = 0; i < tabs.size(); ++i) {
        const TabInfo& tab = tabs[i];
        switch (sheet.pages) {
        case models::MonitorPages::BuildingManager:
        case models::MonitorPages::PlantController: {
            if (tab.TabNo == sheet.ModelPageTab()) {
                add(PageKind::LocalInputs, i);
                add(PageKind::ErrorLog, i);
            } else {
                add(PageKind::Template, i);
            }
            break;
        }
        case models::MonitorPages::WirelessReceiver:
            add(tab.TabNo == sheet.ModelPageTab() ? PageKind::RFSensors : PageKind::Template, i);
            break;
        case models::MonitorPages::Thermostat:
            if (tab.TemplateType == 0)
                add(PageKind::Template, i);
            else if (tab.TemplateType == 1)
                add(PageKind::AlarmTemp, i);
            else if (unsigned(tab.TemplateType) >= kSummaryTemplates)
                add(PageKind::Summary, i);
            else if (tab.TabNo == 1)
                add(PageKind::K2410Setpoints, i);
            break;
        case models::MonitorPages::Template:
        case models::MonitorPages::RemoteIO:
            add(PageKind::Template, i);
            break;
        }
    }
    if (sheet.pages == models::MonitorPages::RemoteIO)
        add(PageKind::RemoteIO, -1);
    return plan;
}

} // namespace monitoring
