// What the frame offers the parts' commands: the dialog runner, the tree's selection, the frame's
// current subnet and controller, and the confirmed tree entries.
#include "CMainFrame.h"

#include "CController.h"
#include "CNetwork.h"
#include "CCorvexProjectDatabase.h"
#include "CProject.h"
#include "RudeHangupTimer.h"
#include "CSubnet.h"
#include "CTestView.h"
#include "CWorkspace.h"
#include "ControllerModels.h"
#include "ShellCommands.h"

#include <QDialog>
#include <QTreeWidget>
#include <tuple>

void CMainFrame::SetDialogRunner(DialogRunner runner)
{
    m_dialogRunner = std::move(runner);
}

// A runner set through SetDialogRunner takes the place of exec(): its return value becomes the
// result, and it alone receives preset, which a dialog run the usual way never sees.
int CMainFrame::RunDialog(QDialog& dialog, const QString& preset)
{
    if (m_dialogRunner)
        return m_dialogRunner(dialog, preset);
    return dialog.exec();
}

QString CMainFrame::TreeSelectionText() const
{
    // Without a tree or a current item the text is empty, so a caller can ask without testing for
    // a selection first.
    const QTreeWidgetItem* selection = m_tree ? m_tree->currentItem() : nullptr;
    return selection ? selection->text(0) : QString();
}

QString CMainFrame::PresetText(Preset preset) const
{
    switch (preset) {
    case Preset::TreeSelection: return TreeSelectionText();
    case Preset::ViewController: {
        const CController* controller = m_networkView ? m_networkView->CurrentController() : nullptr;
        return controller ? controller->GetName() : QString();
    }
    case Preset::OpenNetwork: {
        const CNetwork* network = CurrentNetwork();
        return network ? network->GetName() : QString();
    }
    default: return {};
    }
}

CProject* CMainFrame::CurrentProject()
{
    // The leading :: picks the free function; without it this member would call itself without
    // end.
    return ::CurrentProject();
}

CNetwork* CMainFrame::CurrentNetwork()
{
    CProject* project = CurrentProject();
    return project ? project->CurrentNetwork() : nullptr;
}

CMainFrame::DialogTargets CMainFrame::CurrentTargets()
{
    DialogTargets targets;
    targets.project = CurrentProject();
    targets.workspace = CWorkspace::Current();
    targets.network = CurrentNetwork();
    targets.database = targets.project ? targets.project->ProjectDatabase() : nullptr;
    return targets;
}

// Either both pointers are set or both are null. If a name occurs twice, the first match in subnet
// order wins; the comparison is exact, case included.
std::pair<CSubnet*, CController*> CMainFrame::FindInOpenNetwork(const QString& name)
{
    if (CNetwork* network = CurrentNetwork())
        for (CSubnet* subnet : network->Subnets()) {
            if (subnet->GetNoOfControllers() == 0)
                continue;
            for (CController* controller : subnet->Controllers())
                if (controller->GetName() == name)
                    return {subnet, controller};
        }
    return {nullptr, nullptr};
}

int CMainFrame::FindControllerByName(const QString& name)
{
    // Both members are overwritten even when nothing is found, so a failed search leaves no older
    // selection behind.
    std::tie(m_pCurrentSubnet, m_pCurrentController) = FindInOpenNetwork(name);
    return m_pCurrentController ? 1 : 0;
}

void CMainFrame::ClearCurrentController()
{
    m_pCurrentSubnet = nullptr;
    m_pCurrentController = nullptr;
}

void CMainFrame::RegisterConfirmedTreeCommand(int id, int questionId, std::function<void(const QString&)> action,
                                              ContextRule rule)
{
    RegisterCommand(
        id,
        [this, questionId, action = std::move(action)] {
            // Without a current item the question is not asked, and nothing is cleared or run
            // before the user agrees.
            if (!m_tree->currentItem() || !AskYesNo(questionId))
                return;
            // The current controller may go with what is deleted.
            ClearCurrentController();
            action(TreeSelectionText());
        },
        std::move(rule));
}

void CMainFrame::ReplaceRudeWithTidewire(const ReplaceRudeDialog& dialog)
{
    CProject* project = CurrentProject();
    CController* current = project ? project->CurrentController() : nullptr;
    CCorvexProjectDatabase* db = project ? project->ProjectDatabase() : nullptr;
    // The order counts: current is tested before its name is read, and the successful search is
    // what sets m_pCurrentController, which the lines below dereference.
    if (!current || !db || !FindControllerByName(current->GetName()) || !dialog)
        return;
    // The adapter's network, subnet and node, which the Tidewire takes over when the dialog replaces
    // the adapter (and deletes its object).
    CController place;
    place.SetNetworkID(m_pCurrentController->GetNetworkID());
    place.SetSubnetID(m_pCurrentController->GetSubnetID());
    place.SetNodeID(m_pCurrentController->GetNodeID());
    std::uint8_t minutes = rude::ReadHangupTimer(*db, place);
    // A copy, because the controller may be deleted while the dialog runs and its name is needed
    // afterwards to look for it again.
    const QString adapterName = m_pCurrentController->GetName();
    const bool confirmed = dialog(adapterName, minutes);
    // Done before the answer is looked at, so that neither outcome leaves the members pointing to
    // a deleted controller.
    ClearCurrentController();
    if (!confirmed)
        return;
    // Once the adapter has gone, the Tidewire holds the place: it keeps the timer in an image of its own.
    const bool replaced = !FindInOpenNetwork(adapterName).second;
    // Confirming does not prove the replacement: if the adapter's name is still found in the open
    // network, the timer is stored for the RUDE type at the same place.
    place.SetControllerType(replaced ? ctype::Tidewire : ctype::RUDE);
    rude::StoreHangupTimer(*db, place, minutes, replaced);
}
