/*
 * Keeps the list of command parts that each main frame runs while it is built, and answers the
 * questions that the enabling rules of those commands ask. Parts add themselves through
 * AddCommandPart, and RegisterCommandParts later hands each of them the frame. A CommandContext
 * takes the project, network and tree selection once in its constructor; costlier answers are
 * looked up on first demand and then kept for the life of the context.
 */
#include "ShellCommands.h"

#include "CController.h"
#include "CCorvexProjectDatabase.h"
#include "CMainFrame.h"
#include "CNetwork.h"
#include "CProject.h"
#include "CSubnet.h"
#include "CTestView.h"
#include "ControllerModels.h"
#include "CWorkspace.h"
#include "MessageBox.h"
#include "strings.h"

#include <QStringList>
#include <QTreeWidget>
#include <vector>

namespace {
// Filled by the parts' statics before main: a function-local static is made on first use.
std::vector<CommandPart>& parts()
{
    static std::vector<CommandPart> registered;
    return registered;
}
} // namespace

// There is no check for duplicates: a part added twice runs twice on each frame.
bool AddCommandPart(CommandPart part)
{
    parts().push_back(part);
    return true;
}

// Takes out each entry equal to the part. Commands it has already registered on a frame are not
// touched.
void RemoveCommandPart(CommandPart part)
{
    std::erase(parts(), part);
}

bool AskYesNo(int stringId)
{
    return platform::MessageBox(LoadString(stringId), platform::MB_YESNO) == platform::IDYES;
}

void RegisterCommandParts(CMainFrame& frame)
{
    // Parts run in the order they were added. That order is not fixed between source files, so a
    // part must not rely on another file's part having run. A part must not add or remove parts
    // here either, as that would change the vector under the loop.
    for (CommandPart part : parts())
        part(frame);
}

bool IsInterfaceType(int controllerType)
{
    return models::Of(controllerType).Is(models::SerialAdapter) || models::Of(controllerType).Is(models::TidewireDevice) ||
           models::Of(controllerType).Is(models::VN36BDevice);
}

CommandContext::CommandContext(const CMainFrame& frame)
    : frame(frame), project(CMainFrame::CurrentProject()), network(CMainFrame::CurrentNetwork())
{
    // Without a tree or a current item, all three item pointers stay null. They point into the
    // tree and own nothing, so a context must not outlive a change of the tree.
    if (const QTreeWidget* tree = frame.TreeControl())
        selection = tree->currentItem();
    parent = selection ? selection->parent() : nullptr;
    grandparent = parent ? parent->parent() : nullptr;
}

// Looks at the project's connected network, which is not compared with the current network.
bool CommandContext::Connected() const
{
    return project && project->ConnectedNetwork();
}

bool CommandContext::HasSubnet() const
{
    return network && !network->Subnets().empty();
}

bool CommandContext::HasSubnetWithControllers() const
{
    if (network)
        for (CSubnet* subnet : network->Subnets())
            if (subnet->GetNoOfControllers() != 0)
                return true;
    return false;
}

bool CommandContext::CatalogueHasProjects() const
{
    // The optional tells "not asked yet" from a stored false, so an empty catalogue is not read
    // again. No workspace counts as an empty catalogue.
    if (!m_catalogueHasProjects) {
        QStringList projects;
        if (CWorkspace* workspace = CWorkspace::Current())
            workspace->GetListOfProjects(projects);
        m_catalogueHasProjects = !projects.isEmpty();
    }
    return *m_catalogueHasProjects;
}

bool CommandContext::CatalogueHasNetworksOfProject() const
{
    if (!m_catalogueHasNetworks) {
        QStringList networks;
        if (CWorkspace* workspace = CWorkspace::Current(); workspace && project)
            workspace->GetNetworksOfProject(project->GetName(), networks);
        m_catalogueHasNetworks = !networks.isEmpty();
    }
    return *m_catalogueHasNetworks;
}

int CommandContext::ControllersOfType(int type) const
{
    // This 0 is not stored, while a count from the database is kept per type, zero included.
    if (!project || !network || !project->ProjectDatabase())
        return 0;
    auto counted = m_controllersOfType.find(type);
    if (counted == m_controllersOfType.end())
        counted = m_controllersOfType
                      .emplace(type, project->ProjectDatabase()->GetNumberOfControllersOfType(network->GetNetworkID(), type))
                      .first;
    return counted->second;
}

CController* CommandContext::ViewController() const
{
    // A stored null means that the lookup was made and found nothing, so it is not repeated.
    if (!m_viewController) {
        const CTestView* view = frame.NetworkView();
        m_viewController = view ? view->CurrentController() : nullptr;
    }
    return *m_viewController;
}

CController* CommandContext::TreeController() const
{
    // The lookup goes by the item's text, so an item that is no controller gives null unless its
    // text is found as one.
    if (!m_treeController)
        m_treeController = selection ? CMainFrame::FindInOpenNetwork(Text(selection)).second : nullptr;
    return *m_treeController;
}

int CommandContext::ViewControllerType() const
{
    const CController* controller = ViewController();
    return controller ? controller->GetControllerType() : -1;
}

int CommandContext::TreeControllerType() const
{
    const CController* controller = TreeController();
    return controller ? controller->GetControllerType() : -1;
}

QString CommandContext::ProjectName() const
{
    return project ? project->GetName() : QString();
}

QString CommandContext::NetworkName() const
{
    return network ? network->GetName() : QString();
}

QString CommandContext::Text(const QTreeWidgetItem* item)
{
    return item ? item->text(0) : QString();
}

bool CommandContext::SelectionIsOpenProject() const
{
    return project && selection && Text(selection) == ProjectName();
}

bool CommandContext::ParentIsOpenProject() const
{
    return project && parent && Text(parent) == ProjectName();
}

bool CommandContext::SelectionIsOpenNetwork() const
{
    // A parent that passes the first test implies a selection, so no separate null check is
    // needed.
    return ParentIsOpenProject() && network && Text(selection) == NetworkName();
}

bool CommandContext::SelectionIsControllerOfOpenNetwork() const
{
    // The network item above a controller selection.
    return project && network && grandparent && Text(grandparent) == NetworkName() && grandparent->parent() &&
           Text(grandparent->parent()) == ProjectName();
}
