// The report of what the bindings of an Add do beyond what the user asked for: bindings whose
// selector their input no longer holds, and group members that now hear sources never bound to them.
#include "BindingLookups.h"
#include "CController.h"
#include "CReferPointsDlg.h"

using namespace bindinglookups;

namespace {

CReferPointsDlg::WarningPresenter& installedPresenter()
{
    static CReferPointsDlg::WarningPresenter presenter;
    return presenter;
}

} // namespace

CReferPointsDlg::WarningPresenter CReferPointsDlg::SetWarningPresenter(WarningPresenter presenter)
{
    WarningPresenter previous = std::move(installedPresenter());
    installedPresenter() = std::move(presenter);
    return previous;
}

void CReferPointsDlg::ShowBindingWarning(const QString& text)
{
    if (installedPresenter())
        installedPresenter()(text);
}

void CReferPointsDlg::ReportBindingEffects(NetworkVariableDetails source, NetworkVariableDetails destination,
                                           const QStringList& destinationNames, const QString&, const QString&)
{
    CCorvexProjectDatabase* db = projectDatabase();
    if (!db || !m_pSourceController)
        return;
    const int network = m_pSourceController->GetNetworkID();
    ControllerData from;
    db->GetControllerDetailsFromName(network, m_pSourceController->GetName(), from);
    QString text;
    QStringList seenGroups;
    for (const QString& name : destinationNames) {
        ControllerData to;
        if (!db->GetControllerDetailsFromName(network, name, to))
            continue;
        if (!db->Check_if_already_bound(network, from.Controller_ID, to.Controller_ID, source.NV_Index,
                                        destination.NV_Index, from.Subnet_ID, to.Subnet_ID))
            continue;
        short allotted = 0;
        if (!db->GetSelectorAllocated(network, to.Subnet_ID, to.Controller_ID, destination.NV_Index, allotted))
            continue;
        CNVBindDetails pair = sidePattern(true, network, from.Subnet_ID, from.Controller_ID, source.NV_Index);
        pair.Input_Subnet_ID = to.Subnet_ID;
        pair.Input_Controller_ID = to.Controller_ID;
        pair.Input_NV_Index = destination.NV_Index;
        const std::vector<CNVBindDetails> rows = bindings(*db, pair);
        if (rows.empty())
            continue;
        if (rows.front().NV_Selector_Alloted != allotted)
            text += QStringLiteral("Following binding(s) do not work because of the nature of bindings %1 is already "
                                   "involved in:\r\n%2:%3->%4:%5")
                        .arg(to.Controller_Name, from.Controller_Name, source.AliasNVName, to.Controller_Name,
                             destination.AliasNVName);
        QString stopped, receivers;
        FindBindingsThatStopWorking(source, destination, from, to, stopped);
        text += stopped;
        FindImplicitReceivers(source, destination, from, to, receivers, seenGroups);
        text += receivers;
    }
    if (text.isEmpty())
        return;
    text += QStringLiteral("\r\nPlease refer to help for more details.");
    ShowBindingWarning(text);
}

void CReferPointsDlg::FindBindingsThatStopWorking(NetworkVariableDetails source, NetworkVariableDetails,
                                                  ControllerData sourceController, ControllerData destinationController,
                                                  QString& text)
{
    text.clear();
    CCorvexProjectDatabase* db = projectDatabase();
    if (!db)
        return;
    const int network = sourceController.Network_ID;
    QString lines;
    for (const CNVBindDetails& row : bindings(*db, sidePattern(true, network, sourceController.Subnet_ID,
                                                               sourceController.Controller_ID, source.NV_Index))) {
        if (row.Input_Controller_ID == destinationController.Controller_ID)
            continue;
        short allotted = 0;
        if (!db->GetSelectorAllocated(network, static_cast<unsigned char>(row.Input_Subnet_ID),
                                      static_cast<unsigned char>(row.Input_Controller_ID), row.Input_NV_Index, allotted))
            return;
        QStringList pairs;
        for (const CNVBindDetails& feeding :
             bindings(*db, sidePattern(false, network, row.Input_Subnet_ID, row.Input_Controller_ID, row.Input_NV_Index))) {
            if (feeding.NV_Selector_Alloted == allotted)
                continue;
            ControllerData output;
            if (!controllerByNode(*db, network, feeding.Output_Subnet_ID, feeding.Output_Controller_ID, output))
                continue;
            pairs << QStringLiteral("%1:%2").arg(output.Controller_Name,
                                                 pointText(output.Controller_Type, feeding.Output_NV_Index));
        }
        if (pairs.isEmpty())
            continue;
        ControllerData input;
        if (!controllerByNode(*db, network, row.Input_Subnet_ID, row.Input_Controller_ID, input))
            return;
        const QString inputPoint = pointText(input.Controller_Type, row.Input_NV_Index);
        for (const QString& pair : pairs)
            lines += QStringLiteral("%1 -> %2:%3\r\n").arg(pair, input.Controller_Name, inputPoint);
    }
    if (!lines.isEmpty())
        text = QStringLiteral("Binding %1 with %2 has caused the following bindings to stop working:\r\n")
                   .arg(destinationController.Controller_Name, sourceController.Controller_Name) +
               lines;
}

void CReferPointsDlg::FindImplicitReceivers(NetworkVariableDetails, NetworkVariableDetails destination,
                                            ControllerData, ControllerData destinationController, QString& text,
                                            QStringList& seenGroups)
{
    text.clear();
    CCorvexProjectDatabase* db = projectDatabase();
    if (!db)
        return;
    const int network = destinationController.Network_ID;
    NVBindDetails bound;
    if (!db->IsNVBinded(network, destinationController.Subnet_ID, destinationController.Controller_ID,
                        destination.NV_Index, 0, bound))
        return;
    if (bound.SN_or_Group <= 0)
        return;
    const int group = bound.SN_or_Group, selector = bound.NV_Selector_Alloted;
    const QString seen = QStringLiteral("%1|%2").arg(group).arg(selector);
    if (seenGroups.contains(seen))
        return;
    seenGroups << seen;
    CNVBindDetails inGroup;
    inGroup.Network_ID = network;
    inGroup.SN_or_Group = group;
    const std::vector<CNVBindDetails> rows = bindings(*db, inGroup);
    if (rows.empty())
        return;
    QStringList sources;
    CollectGroupSourceControllers(rows.front(), rows, sources);
    const int subnet = destinationController.Subnet_ID;
    QStringList findings;
    for (const QString& sourceNode : sources) {
        const int node = sourceNode.toInt();
        // The sender's name and point are the same for every member.
        QString senderName, senderPoint;
        ControllerData sender;
        if (controllerByNode(*db, network, subnet, node, sender)) {
            int outputIndex = 0;
            GetGroupOutputNVIndex(sender, group, selector, outputIndex);
            senderName = sender.Controller_Name;
            senderPoint = pointText(sender.Controller_Type, outputIndex);
        }
        for (const CNVBindDetails& member : rows) {
            CNVBindDetails direct;
            direct.Network_ID = network;
            direct.Output_Controller_ID = node;
            direct.Output_Subnet_ID = subnet;
            direct.Input_Subnet_ID = subnet;
            direct.Input_Controller_ID = member.Input_Controller_ID;
            if (!bindings(*db, direct).empty())
                continue;
            ControllerData receiver;
            if (!controllerByNode(*db, network, member.Input_Subnet_ID, member.Input_Controller_ID, receiver))
                continue;
            const QString line = QStringLiteral("%1:%2->%3:%4")
                                     .arg(senderName, senderPoint, receiver.Controller_Name,
                                          pointText(receiver.Controller_Type, member.Input_NV_Index));
            if (!findings.contains(line))
                findings << line;
        }
    }
    if (findings.isEmpty())
        return;
    text = QStringLiteral("Following controllers will also receive NV updates from the given source "
                          "controllers,even if they are not explicitly assigned:\r\n");
    for (const QString& line : findings)
        text += line + QStringLiteral("\r\n");
}

int CReferPointsDlg::CollectGroupSourceControllers(const CNVBindDetails& first, const std::vector<CNVBindDetails>& rows,
                                                   QStringList& nodes)
{
    nodes << QString::number(first.Output_Controller_ID);
    for (const CNVBindDetails& row : rows) {
        if (row.SN_or_Group != first.SN_or_Group || row.NV_Selector_Alloted != first.NV_Selector_Alloted ||
            row.Output_Controller_ID == first.Output_Controller_ID)
            continue;
        const QString node = QString::number(row.Output_Controller_ID);
        if (!nodes.contains(node))
            nodes << node;
    }
    return 1;
}

int CReferPointsDlg::GetGroupOutputNVIndex(ControllerData controller, int groupId, int, int& nvIndex)
{
    nvIndex = 0;
    CCorvexProjectDatabase* db = projectDatabase();
    if (!db)
        return 1;
    CNVBindDetails pattern;
    pattern.Network_ID = controller.Network_ID;
    pattern.Output_Controller_ID = controller.Controller_ID;
    pattern.Output_Subnet_ID = controller.Subnet_ID;
    pattern.SN_or_Group = groupId;
    for (const CNVBindDetails& row : bindings(*db, pattern))
        nvIndex = row.Output_NV_Index;
    return 1;
}
