// The demo's operator display as its Groups page sets it: one group with the building manager, its
// supply air loop and the plant controller's hot water loop and pump, saved by the page's own save.
#include "DemoProject.h"

#include "CKeypaneContext.h"
#include "GroupRules.h"
#include "GuardedExport.h"
#include "KeypaneModel.h"

namespace demo {

namespace {

using namespace keypane2;

QString Configure(CKeypaneContext& kp)
{
    kp.LoadKeypaneConfiguration();
    QString message;
    if (!AddGroup(kp, QLatin1String(kDisplayGroup), message))
        return QStringLiteral("its group: ") + message;
    const int group = GroupPosition(kp, QLatin1String(kDisplayGroup));
    // The objects as the page's tree offers them: each controller's own object, then its loops.
    const auto add = [&](const char* controller, const char* object) {
        for (const ControllerData& shown : TreeControllers(kp)) {
            if (shown.Controller_Name != QLatin1String(controller))
                continue;
            if (QLatin1String(object) == QLatin1String(controller))
                return AddObjectToGroup(kp, group, shown.Controller_Name, shown.Controller_Name,
                                        DeviceObjectKind(shown.Controller_Type), message) != nullptr;
            for (const ObjectEntry& loop : LoopObjects(kp, shown))
                if (loop.text == QLatin1String(object))
                    return AddObjectToGroup(kp, group, shown.Controller_Name, loop.text, loop.kind, message) != nullptr;
        }
        message = QStringLiteral("%1 offers no %2").arg(QLatin1String(controller), QLatin1String(object));
        return false;
    };
    const std::pair<const char*, const char*> objects[] = {{kBuildingManager, kBuildingManager},
                                                           {kBuildingManager, kSupplyAirLoop},
                                                           {kPlantController, kHotWaterLoop},
                                                           {kPlantController, kHotWaterPump}};
    for (const auto& [controller, object] : objects)
        if (!add(controller, object))
            return QStringLiteral("its group's objects: ") + message;
    // The page's Apply: the schedule check, which asks nothing while every scheduler is shown.
    if (!CheckSchedulesAsking(kp))
        return QStringLiteral("its objects' schedules");
    if (!kp.SaveKeypaneConfiguration())
        return QStringLiteral("its configuration");
    return {};
}

} // namespace

QString ConfigureDisplay(const pluginkit::CallEntry& entry)
{
    QString failed = QStringLiteral("the plug-in's core");
    pluginkit::GuardedExport<CKeypaneContext>(entry, [&](CKeypaneContext& kp) { failed = Configure(kp); });
    return failed;
}

} // namespace demo
