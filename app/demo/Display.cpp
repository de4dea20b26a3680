// The demo's operator display as its Groups and Assign Points pages set it: one group with the building
// manager, its supply air loop and the plant controller's hot water loop and pump, the building
// manager's air temperatures among its points, saved by the pages' own save.
#include "DemoProject.h"

#include "CKeypaneContext.h"
#include "GroupRules.h"
#include "GuardedExport.h"
#include "KeypaneModel.h"
#include "PointChoice.h"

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
    // Assign Points: the building manager's object shows its air temperatures too, the supply air
    // first.
    CPointChoice choice(kp);
    if (!choice.Choose(EntryText(QLatin1String(kBuildingManager), QLatin1String(kBuildingManager))))
        return QStringLiteral("its building manager's points");
    const int supply = int(choice.Offered().indexOf(QLatin1String(kSupplyAirTemp)));
    for (const PointOutcome& outcome : {choice.AddAll(), choice.SetPrimary(supply)})
        if (!outcome.message.isEmpty())
            return QStringLiteral("its building manager's points: ") + outcome.message;
    choice.Leave();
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
