/*
 * Carries a controller's state outward, to the project database and the network view, and copies
 * its fields into a database record.
 */
#include "CController.h"

#include "CCorvexProjectDatabase.h"
#include "CProject.h"
#include "CProjectTree.h"
#include "CTestApp.h"
#include "ProjectRecords.h"

void CController::SetConfigState(std::uint32_t state)
{
    CTestApp* app = GetTestApp();
    CProject* project = app ? app->Workspace().CurrentProject() : nullptr;
    if (project)
        project->SetCurrentController(this);
    // The member changes even without an application or project; only the steps that need them are
    // passed over.
    m_nConfigState = int(state);
    if (project && project->ProjectDatabase())
        project->ProjectDatabase()->SetControllerConfigState(m_nNetworkID, m_nSubnetID, m_nNodeID,
                                                             std::uint8_t(state));
    // Refreshed last, when member and database have been given the new state.
    if (app && app->Workspace().ProjectTree())
        app->Workspace().ProjectTree()->RefreshNetworkView();
}

void FillControllerData(const CController& controller, ControllerData& record)
{
    // Clearing first leaves no values from an earlier use of the record.
    record = ControllerData{};
    record.Controller_ID = controller.GetNodeID();
    record.Network_ID = controller.GetNetworkID();
    record.Subnet_ID = controller.GetSubnetID();
    record.Controller_Name = controller.GetName();
    record.Neuron_ID = controller.GetNeuronID();
    record.Controller_Type = controller.GetControllerType();
    record.Config_State = controller.GetConfigState();
    record.ModelType = controller.GetModelType();
}
