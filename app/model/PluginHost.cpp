/*
 * Runs a plug-in's configuration screens for the current controller and then brings the
 * configuration states in line with what was changed. ShowApplicationSelection hands
 * NotifyControllerChanged to the plug-in, which can call it while the screens are open; that
 * callback finds its controller through FindControllerByName in the current network. The current
 * controller is shared project state that both the callback and the later refresh can disturb, so
 * it is put back after each.
 */
#include "PluginHost.h"

#include "CCorvexProjectDatabase.h"
#include "CController.h"
#include "CNetwork.h"
#include "CProject.h"
#include "CSubnet.h"
#include "CWorkspace.h"
#include "ControllerModels.h"
#include "PluginCall.h"
#include "PluginExports.h"
#include "ProjectRecords.h"
#include "StoreScope.h"

namespace {
// Without a database the result is the model type of a fresh ControllerData.
std::uint8_t storedModelType(CCorvexProjectDatabase* db, const QString& networkName, const QString& controllerName)
{
    ControllerData stored;
    if (db)
        db->GetControllerInfo(networkName, controllerName, stored);
    return stored.ModelType;
}
} // namespace

void ShowApplicationSelection(int controllerType)
{
    CProject* project = CurrentProject();
    CController* controller = project ? project->CurrentController() : nullptr;
    // This and the two returns below leave before any screen is shown, and the observers are then
    // not notified.
    if (!controller)
        return;
    ControllerData record;
    FillControllerData(*controller, record);

    pluginkit::PluginCall call = pluginkit::PluginCall::ForControllerType(controllerType);
    if (!call.Load())
        return;
    auto showConfiguration = call.Resolve<ShowConfigurationScreenFn>(pluginexports::ShowConfigurationScreen);
    if (!showConfiguration)
        return;

    CNetwork* network = project->CurrentNetwork();
    const QString networkName = network ? network->GetName() : QString();
    CCorvexProjectDatabase* db = project->ProjectDatabase();
    // Read before the screens open, because the comparison further down needs the model type as it
    // was stored until then.
    const std::uint8_t modelBefore = storedModelType(db, networkName, controller->GetName());

    CController* saved = project->CurrentController();
    int changed = 0;
    showConfiguration(record, &changed, project->GetRefreshTime(), project->GetFailureDetectTime(),
                      project->GetLineFrequency(), project->GetEngineeringUnits(), &NotifyControllerChanged);
    // The callback may have made another controller current.
    project->SetCurrentController(saved);
    // showConfiguration points into the plug-in, so it must not be called after this.
    call.Free();

    if (changed == 1) {
        // A VN36B goes to state 1 on any reported change, without the comparison below.
        // GetConfigStateText calls 1 "Not Commissioned" and 2 "Commissioned".
        if (saved->GetControllerType() == ctype::VN36B)
            saved->SetConfigState(1);
        // A commissioned controller loses that state when the database has changed images for it
        // or its stored model type differs from modelBefore.
        if (saved->GetConfigState() == 2) {
            const std::uint8_t modelAfter = storedModelType(db, networkName, saved->GetName());
            if (db && (db->HasChangedImages(saved->GetNetworkID(), saved->GetSubnetID(), saved->GetNodeID()) ||
                       modelAfter != modelBefore))
                saved->SetConfigState(1);
        }
        if (saved->GetControllerType() == ctype::RIO && db) {
            // A remote I/O module's change also counts for the controller it is associated with.
            unsigned char subnet = 0, node = 0;
            if (db->FindTheControllerAssociatedTo(saved->GetNetworkID(), subnet, node, saved->GetSubnetID(),
                                                 saved->GetNodeID())) {
                ControllerData master;
                // These three ids are the key for Get_controller; the state and name used
                // afterwards come from the record it fills.
                master.Network_ID = saved->GetNetworkID();
                master.Subnet_ID = subnet;
                master.Controller_ID = node;
                if (db->Get_controller(master) && master.Config_State == 2 &&
                    db->HasChangedImages(master.Network_ID, subnet, node))
                    pluginkit::NotifyHost(&NotifyControllerChanged, master.Controller_Name, 1);
            }
        }
        // The re-reading clears the current controller; the one whose screens were shown stays selected.
        if (network && !network->Subnets().empty()) {
            network->Subnets().front()->RefreshCommissionedStates();
            project->SetCurrentController(saved);
        }
    }
    // Reached whenever the screens were shown, even if the plug-in reported no change, since the
    // callback may have altered other controllers.
    NotifyProjectObservers([](IProjectObserver& observer) { observer.ControllerStatesChanged(); });
}

void NotifyControllerChanged(QString controllerName, std::uint32_t configState)
{
    CController* controller = nullptr;
    // A name that is not found, or no open network, changes nothing.
    if (FindControllerByName(controllerName, &controller) && controller)
        controller->SetConfigState(configState);
}

// The controller argument must point to a variable, as it is written without a null test.
int FindControllerByName(QString controllerName, CController** controller)
{
    CProject* project = CurrentProject();
    CNetwork* network = project ? project->CurrentNetwork() : nullptr;
    if (!network)
        return 0;
    *controller = network->FindController(controllerName);
    return *controller ? 1 : 0;
}
