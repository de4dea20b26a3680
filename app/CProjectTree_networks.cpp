// Tree items of networks, subnets and controllers.
#include "CProjectTree.h"

#include "CCorvexProjectDatabase.h"
#include "CController.h"
#include "CNetwork.h"
#include "CSubnet.h"
#include "CTestApp.h"
#include "CWorkspace.h"

#include <QTreeWidget>

QString CProjectTree::CurrentNetworkName() const
{
    CProject* project = m_workspace ? m_workspace->CurrentProject() : nullptr;
    CNetwork* network = project ? project->CurrentNetwork() : nullptr;
    return network ? network->GetName() : QString();
}

void CProjectTree::AddNetwork(CNetwork* network)
{
    if (!network)
        return;
    const QString project = OpenProjectName();
    QTreeWidgetItem* item = FindNetworkItem(project, network->GetName());
    if (!item)
        return;
    for (CSubnet* subnet : network->Subnets()) {
        QTreeWidgetItem* subnetItem = InsertItem(item, subnet->GetName(), Subnet);
        for (CController* controller : subnet->Controllers())
            if (ControllerTypeOf(network->GetName(), controller->GetName()) != 255)
                InsertItem(subnetItem, controller->GetName(), Controller);
        subnetItem->setExpanded(true);
    }
    InsertItem(item, QStringLiteral("Point Groups"), PointGroupsFolder);
    item->setExpanded(true);
    m_highlightedNetwork = network->GetName();
}

void CProjectTree::CloseNetwork(CNetwork* network)
{
    if (!network)
        return;
    if (QTreeWidgetItem* item = FindNetworkItem(OpenProjectName(), network->GetName()))
        qDeleteAll(item->takeChildren());
    if (m_highlightedNetwork == network->GetName())
        m_highlightedNetwork.clear();
}

void CProjectTree::DeleteNetwork(const QString& network)
{
    QTreeWidgetItem* item = FindNetworkItem(OpenProjectName(), network);
    if (!item) {
        WriteTraceLine(QStringLiteral("Unable to Delete Network from Tree. Inavalid HTREEITEM = %1").arg(0));
        return;
    }
    delete item;
}

void CProjectTree::RenameNetworkItem(const QString& oldName, const QString& newName)
{
    if (QTreeWidgetItem* item = FindNetworkItem(OpenProjectName(), oldName))
        item->setText(0, newName);
}

void CProjectTree::AddSubnet(const QString& subnet, int, int)
{
    QTreeWidgetItem* network = FindNetworkItem(OpenProjectName(), CurrentNetworkName());
    if (!network)
        return;
    InsertItem(network, subnet, Subnet);
    network->setExpanded(true);
}

void CProjectTree::DeleteSubnet(const QString& subnet, int)
{
    QTreeWidgetItem* item = FindSubnetItem(OpenProjectName(), CurrentNetworkName(), subnet);
    if (!item) {
        WriteTraceLine(QStringLiteral("Unable to Delete Subnet from Tree. Inavalid HTREEITEM = %1").arg(0));
        return;
    }
    delete item;
}

void CProjectTree::AddController(const QString& controller, const QString& subnet, int, int)
{
    const QString network = CurrentNetworkName();
    if (ControllerTypeOf(network, controller) == 255)
        return;
    if (QTreeWidgetItem* item = FindSubnetItem(OpenProjectName(), network, subnet)) {
        InsertItem(item, controller, Controller);
        item->setExpanded(true);
    }
}

void CProjectTree::AddPointGroupsItem()
{
    if (QTreeWidgetItem* network = FindNetworkItem(OpenProjectName(), CurrentNetworkName())) {
        InsertItem(network, QStringLiteral("Point Groups"), PointGroupsFolder);
        network->setExpanded(true);
    }
}

int CProjectTree::ControllerTypeOf(const QString& network, const QString& controller) const
{
    CProject* project = m_workspace ? m_workspace->CurrentProject() : nullptr;
    CCorvexProjectDatabase* db = project ? project->ProjectDatabase() : nullptr;
    return db ? db->GetControllerType(network, controller) : 0;
}
