/*
 * Reports in text what a binding between two NVs does to the bindings around it. Three findings
 * are joined: the pair itself does not work, other bindings into the source's receivers have
 * stopped, and further controllers now hear a group's senders. The first two compare the selector
 * stored with a binding against the one allotted to its input, and a difference means the binding
 * does not work. The third looks for group members that have no binding of their own from a
 * sender. seenGroups carries over between calls, so a group is searched once.
 */
#include "BindingEffects.h"

#include "CCorvexProjectDatabase.h"
#include "CatalogueFields.h"

namespace pluginkit {

namespace {

// Fields left unset in the pattern do not narrow the search. The query's own result is not passed
// on, so callers go by whether there are rows.
std::vector<CNVBindDetails> Bindings(CCorvexProjectDatabase& db, const CNVBindDetails& pattern)
{
    std::vector<CNVBindDetails> rows;
    db.QueryForBindingDetails(pattern, rows, 0);
    return rows;
}

// Bindings out of one output NV (outputSide) or into one input NV.
CNVBindDetails SidePattern(bool outputSide, int network, int subnet, int node, int nvIndex)
{
    // Each conditional below picks the field itself, not its value, so one assignment serves
    // either side. The other side stays unset and matches any controller.
    CNVBindDetails pattern;
    pattern.Network_ID = network;
    (outputSide ? pattern.Output_Subnet_ID : pattern.Input_Subnet_ID) = subnet;
    (outputSide ? pattern.Output_Controller_ID : pattern.Input_Controller_ID) = node;
    (outputSide ? pattern.Output_NV_Index : pattern.Input_NV_Index) = nvIndex;
    return pattern;
}

} // namespace

// With outputSide the rows show where the controller's NV sends to, otherwise what feeds it.
std::vector<CNVBindDetails> NVBindings(CCorvexProjectDatabase& db, const ControllerData& controller, bool outputSide,
                                       int nvIndex)
{
    return Bindings(db, SidePattern(outputSide, controller.Network_ID, controller.Subnet_ID, controller.Controller_ID,
                                    nvIndex));
}

bool ControllerByNode(CCorvexProjectDatabase& db, int network, int subnet, int node, ControllerData& record)
{
    // Starting from a blank record keeps data of an earlier lookup out of the search. What the
    // caller had in it is lost even when no controller is found.
    record = ControllerData();
    record.Network_ID = network;
    record.Subnet_ID = static_cast<unsigned char>(subnet);
    record.Controller_ID = static_cast<unsigned char>(node);
    return db.Get_controller(record) != 0;
}

// Empty when the catalogue lacks the index; a report line then keeps its form with nothing after
// the colon.
QString NVPointText(int type, int nvIndex)
{
    const auto nv = CatalogueNVByIndex(type, nvIndex);
    return nv ? nv->AliasNVName : QString();
}

// The text stays empty unless the pair is bound, its input has a selector allotted and its row is
// found. The network is taken from the source controller and used for both ends.
QString BindingEffects(CCorvexProjectDatabase& db, const NetworkVariableDetails& source,
                       const NetworkVariableDetails& destination, const ControllerData& from, const ControllerData& to,
                       QStringList& seenGroups)
{
    const int network = from.Network_ID;
    if (!db.Check_if_already_bound(network, from.Controller_ID, to.Controller_ID, source.NV_Index, destination.NV_Index,
                                   from.Subnet_ID, to.Subnet_ID))
        return {};
    short allotted = 0;
    if (!db.GetSelectorAllocated(network, to.Subnet_ID, to.Controller_ID, destination.NV_Index, allotted))
        return {};
    // The source side comes first and the input side is added, so the pattern fits this one pair
    // and not every binding of the source.
    CNVBindDetails pair = SidePattern(true, network, from.Subnet_ID, from.Controller_ID, source.NV_Index);
    pair.Input_Subnet_ID = to.Subnet_ID;
    pair.Input_Controller_ID = to.Controller_ID;
    pair.Input_NV_Index = destination.NV_Index;
    const std::vector<CNVBindDetails> rows = Bindings(db, pair);
    if (rows.empty())
        return {};
    QString text;
    // A binding works only while its stored selector equals the one allotted to its input: 12 in
    // the row against 15 allotted adds the line, 15 in both adds nothing.
    if (rows.front().NV_Selector_Alloted != allotted)
        text += QStringLiteral("Following binding(s) do not work because of the nature of bindings %1 is already "
                               "involved in:\r\n%2:%3->%4:%5")
                    .arg(to.Controller_Name, from.Controller_Name, source.AliasNVName, to.Controller_Name,
                         destination.AliasNVName);
    // The other two findings are made whether or not the pair itself works.
    text += FindBindingsThatStopWorking(db, source, from, to);
    text += FindImplicitReceivers(db, destination, to, seenGroups);
    return text;
}

// Searches in two steps: from the source out to the other inputs it is bound to, then from each of
// these back to everything that feeds it. A listed binding can therefore start at a third
// controller.
QString FindBindingsThatStopWorking(CCorvexProjectDatabase& db, const NetworkVariableDetails& source,
                                    const ControllerData& sourceController, const ControllerData& destinationController)
{
    const int network = sourceController.Network_ID;
    QString lines;
    for (const CNVBindDetails& row : Bindings(db, SidePattern(true, network, sourceController.Subnet_ID,
                                                              sourceController.Controller_ID, source.NV_Index))) {
        if (row.Input_Controller_ID == destinationController.Controller_ID)
            continue;
        short allotted = 0;
        // When this lookup fails the whole result is empty, lines gathered from earlier rows
        // included.
        if (!db.GetSelectorAllocated(network, static_cast<unsigned char>(row.Input_Subnet_ID),
                                     static_cast<unsigned char>(row.Input_Controller_ID), row.Input_NV_Index, allotted))
            return {};
        QStringList pairs;
        for (const CNVBindDetails& feeding :
             Bindings(db, SidePattern(false, network, row.Input_Subnet_ID, row.Input_Controller_ID, row.Input_NV_Index))) {
            // With 7 allotted to the input and feeding rows that hold 7, 9 and 7, only the one
            // with 9 is listed.
            if (feeding.NV_Selector_Alloted == allotted)
                continue;
            ControllerData output;
            // A sender that is not found costs only its own pair, while an input not found below
            // ends the report.
            if (!ControllerByNode(db, network, feeding.Output_Subnet_ID, feeding.Output_Controller_ID, output))
                continue;
            pairs << QStringLiteral("%1:%2").arg(output.Controller_Name,
                                                 NVPointText(output.Controller_Type, feeding.Output_NV_Index));
        }
        if (pairs.isEmpty())
            continue;
        ControllerData input;
        if (!ControllerByNode(db, network, row.Input_Subnet_ID, row.Input_Controller_ID, input))
            return {};
        const QString inputPoint = NVPointText(input.Controller_Type, row.Input_NV_Index);
        // All names go in through one arg call, so a percent sign in a controller's name is not
        // taken for a place marker.
        for (const QString& pair : pairs)
            lines += QStringLiteral("%1 -> %2:%3\r\n").arg(pair, input.Controller_Name, inputPoint);
    }
    if (lines.isEmpty())
        return {};
    return QStringLiteral("Binding %1 with %2 has caused the following bindings to stop working:\r\n")
               .arg(destinationController.Controller_Name, sourceController.Controller_Name) +
           lines;
}

// In a group a sender's updates reach every member, bound to it or not. With A bound to C and B to
// D under one group and selector, the loops list A to D and B to C and skip the two explicit
// pairs.
QString FindImplicitReceivers(CCorvexProjectDatabase& db, const NetworkVariableDetails& destination,
                              const ControllerData& destinationController, QStringList& seenGroups)
{
    const int network = destinationController.Network_ID;
    NVBindDetails bound;
    if (!db.IsNVBinded(network, destinationController.Subnet_ID, destinationController.Controller_ID,
                       destination.NV_Index, 0, bound))
        return {};
    // Only a number above 0 counts as a group; with any other there are no further members to
    // list.
    if (bound.SN_or_Group <= 0)
        return {};
    const int group = bound.SN_or_Group, selector = bound.NV_Selector_Alloted;
    const QString seen = QStringLiteral("%1|%2").arg(group).arg(selector);
    if (seenGroups.contains(seen))
        return {};
    // Noted before the search, so a group that yields nothing is not searched again either. Group
    // 3 with selector 12 is kept as "3|12", and the bar tells it from group 31 with selector 2.
    seenGroups << seen;
    CNVBindDetails inGroup;
    inGroup.Network_ID = network;
    inGroup.SN_or_Group = group;
    const std::vector<CNVBindDetails> rows = Bindings(db, inGroup);
    if (rows.empty())
        return {};
    // The collected sources are bare node numbers, so this subnet completes the address of each.
    const int subnet = destinationController.Subnet_ID;
    QStringList findings;
    for (const QString& sourceNode : CollectGroupSourceControllers(rows.front(), rows)) {
        const int node = sourceNode.toInt();
        // The sender's name and point are the same for every member.
        QString senderName, senderPoint;
        ControllerData sender;
        if (ControllerByNode(db, network, subnet, node, sender)) {
            senderName = sender.Controller_Name;
            senderPoint = NVPointText(sender.Controller_Type, GroupOutputNVIndex(db, sender, group));
        }
        for (const CNVBindDetails& member : rows) {
            // No NV index is set, so a binding between any points of the two nodes counts as
            // explicit and leaves the member out.
            CNVBindDetails direct;
            direct.Network_ID = network;
            direct.Output_Controller_ID = node;
            direct.Output_Subnet_ID = subnet;
            direct.Input_Subnet_ID = subnet;
            direct.Input_Controller_ID = member.Input_Controller_ID;
            if (!Bindings(db, direct).empty())
                continue;
            ControllerData receiver;
            if (!ControllerByNode(db, network, member.Input_Subnet_ID, member.Input_Controller_ID, receiver))
                continue;
            const QString line = QStringLiteral("%1:%2->%3:%4")
                                     .arg(senderName, senderPoint, receiver.Controller_Name,
                                          NVPointText(receiver.Controller_Type, member.Input_NV_Index));
            // An input fed by several senders has a row for each, which would give the same line
            // again.
            if (!findings.contains(line))
                findings << line;
        }
    }
    if (findings.isEmpty())
        return {};
    QString text = QStringLiteral("Following controllers will also receive NV updates from the given source "
                                  "controllers,even if they are not explicitly assigned:\r\n");
    for (const QString& line : findings)
        text += line + QStringLiteral("\r\n");
    return text;
}

// The first row's source leads the list; others join only when they share both its group and its
// selector. A first row from node 4 and matching rows from 4, 7 and 7 give "4" and "7".
QStringList CollectGroupSourceControllers(const CNVBindDetails& first, const std::vector<CNVBindDetails>& rows)
{
    QStringList nodes{QString::number(first.Output_Controller_ID)};
    for (const CNVBindDetails& row : rows) {
        if (row.SN_or_Group != first.SN_or_Group || row.NV_Selector_Alloted != first.NV_Selector_Alloted ||
            row.Output_Controller_ID == first.Output_Controller_ID)
            continue;
        const QString node = QString::number(row.Output_Controller_ID);
        if (!nodes.contains(node))
            nodes << node;
    }
    return nodes;
}

// Serves to name the sender's point. Each row overwrites the one before, so with several outputs
// in the group the last row decides, and without rows the index is 0.
int GroupOutputNVIndex(CCorvexProjectDatabase& db, const ControllerData& controller, int groupId)
{
    CNVBindDetails pattern;
    pattern.Network_ID = controller.Network_ID;
    pattern.Output_Controller_ID = controller.Controller_ID;
    pattern.Output_Subnet_ID = controller.Subnet_ID;
    pattern.SN_or_Group = groupId;
    int nvIndex = 0;
    for (const CNVBindDetails& row : Bindings(db, pattern))
        nvIndex = row.Output_NV_Index;
    return nvIndex;
}

} // namespace pluginkit
