/*
 * Builds the text that tells how the local bus alarms of the project's VN36As reach, or fail to
 * reach, one Keypane and the other displays. LocalBusAlarmReport finds the two variables' indexes
 * in the catalogue and runs a CAlarmReport over the project database. The constructor reads the
 * Keypane's own binding once, and Run then examines each listed VN36A in turn, adding findings to
 * a shared text. Selector mismatches are gathered apart and added after the loop. An empty result
 * means that there is nothing to show, or that the database or a variable was not found.
 */
#include "AlarmReport.h"

#include "BindingEffects.h"
#include "CCorvexProjectDatabase.h"
#include "CKeypaneContext.h"
#include "CatalogueFields.h"
#include "ControllerModels.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace keypane2 {

namespace {

// The fields a caller sets in the pattern choose the bindings. Callers get rows and no status, so
// an empty vector is their one sign that nothing was found.
std::vector<CNVBindDetails> Rows(CCorvexProjectDatabase& db, const CNVBindDetails& pattern)
{
    std::vector<CNVBindDetails> rows;
    db.QueryForBindingDetails(pattern, rows, 0);
    return rows;
}

// The network is not compared: node 5 of subnet 1 differs from node 5 of subnet 2, but equals node
// 5 of subnet 1 in another network. Pass two nodes of one network.
bool SameNode(int subnet, int node, const ControllerData& controller)
{
    // Node numbers repeat from subnet to subnet.
    return subnet == controller.Subnet_ID && node == controller.Controller_ID;
}

// Serves a single run: the texts and the seen groups grow and are never cleared. The database and
// the Keypane's record are held by reference and must outlive the object.
class CAlarmReport {
public:
    CAlarmReport(CCorvexProjectDatabase& db, const ControllerData& keypane, int input, int output)
        : m_db(db), m_keypane(keypane), m_input(input), m_output(output),
          m_inputAlias(pluginkit::NVPointText(ctype::Keypane2, input)),
          m_outputAlias(pluginkit::NVPointText(ctype::VN36A, output))
    {
        // Done in the body because the call fills m_keypaneBinding, which is declared after
        // m_keypaneBound and would not be constructed yet in that flag's initialiser.
        m_keypaneBound = m_db.IsNVBinded(Network(), keypane.Subnet_ID, keypane.Controller_ID, input, 0,
                                         m_keypaneBinding) != 0;
    }

    QString Run(CKeypaneContext& kp)
    {
        QStringList vn36as;
        m_db.GetListOfControllersOfType(Network(), ctype::VN36A, vn36as);
        for (const QString& name : vn36as) {
            // A VN36A without node data in the context, or without a record in the project, is
            // passed over silently.
            if (!kp.FindHmrNodeData(name))
                continue;
            ControllerData vn36a;
            if (!m_db.GetControllerDetailsFromName(Network(), name, vn36a))
                continue;
            Examine(vn36a);
        }
        // Waiting until the loop is over gives the mismatches of all the VN36As one common
        // heading.
        if (!m_invalidSelectors.isEmpty())
            m_text += QStringLiteral("Following Keypane(s) do not receive alarms from the VN36As listed below because "
                                     "the destination has invalid selector assigned to it:\r\n") +
                      m_invalidSelectors;
        // Added only to a text that has something in it, so that an empty result keeps meaning
        // nothing to report.
        if (!m_text.isEmpty())
            m_text += QStringLiteral("\r\nPlease refer to help for more details.");
        return m_text;
    }

private:
    int Network() const { return m_keypane.Network_ID; }

    void Examine(const ControllerData& vn36a)
    {
        // Two separate cases: a bound pair is checked for what its binding does to others and ends
        // in a return; only an unbound pair gets as far as the question why it was not bound.
        if (m_db.Check_if_already_bound(Network(), vn36a.Controller_ID, m_keypane.Controller_ID, m_output, m_input,
                                        vn36a.Subnet_ID, m_keypane.Subnet_ID)) {
            // The selector the Keypane's input holds now. Without one there is nothing to compare
            // with, and the VN36A adds nothing to the report.
            short allotted = 0;
            if (!m_db.GetSelectorAllocated(Network(), m_keypane.Subnet_ID, m_keypane.Controller_ID, m_input, allotted))
                return;
            CNVBindDetails pair;
            pair.Network_ID = Network();
            pair.Output_Subnet_ID = vn36a.Subnet_ID;
            pair.Output_Controller_ID = vn36a.Controller_ID;
            pair.Output_NV_Index = m_output;
            pair.Input_Subnet_ID = m_keypane.Subnet_ID;
            pair.Input_Controller_ID = m_keypane.Controller_ID;
            pair.Input_NV_Index = m_input;
            const std::vector<CNVBindDetails> rows = Rows(m_db, pair);
            if (rows.empty())
                return;
            // The binding works only while its row and the input agree on the selector. With 12 in
            // the row and 15 at the input, the pair is listed as not receiving alarms.
            if (rows.front().NV_Selector_Alloted != allotted)
                m_invalidSelectors += QStringLiteral("%1:%2->%3:%4\r\n")
                                          .arg(vn36a.Controller_Name, m_outputAlias, m_keypane.Controller_Name,
                                               m_inputAlias);
            m_text += StoppedBindings(vn36a);
            m_text += ImplicitReceivers(vn36a);
            return;
        }
        // Reported only when both ends are taken. If either is free, or the VN36A's binding leads
        // to this very Keypane, other bindings are not the reason and nothing is said.
        NVBindDetails bound;
        if (m_keypaneBound &&
            m_db.IsNVBinded(Network(), vn36a.Subnet_ID, vn36a.Controller_ID, m_output, 1, bound) &&
            !SameNode(bound.Input_Subnet_ID, bound.Input_Controller_ID, m_keypane))
            m_text += QStringLiteral("\r\nBinding between %1 to %2 was not created because 'Local Bus Alarm' nvs on "
                                     "both the controllers are already bound to other controllers\r\n")
                          .arg(m_keypane.Controller_Name, vn36a.Controller_Name);
    }

    // Inputs fed by the VN36A's alarms whose selector is another binding's now.
    QString StoppedBindings(const ControllerData& vn36a)
    {
        QString lines;
        for (const CNVBindDetails& out : pluginkit::NVBindings(m_db, vn36a, true, m_output)) {
            // The Keypane's own input was already compared in Examine.
            if (SameNode(out.Input_Subnet_ID, out.Input_Controller_ID, m_keypane))
                continue;
            short allotted = 0;
            if (!m_db.GetSelectorAllocated(out.Network_ID, static_cast<unsigned char>(out.Input_Subnet_ID),
                                           static_cast<unsigned char>(out.Input_Controller_ID), out.Input_NV_Index,
                                           allotted))
                continue;
            // Only the input side is set, so the query brings every source feeding this input, not
            // just the VN36A being examined.
            CNVBindDetails into;
            into.Network_ID = out.Network_ID;
            into.Input_Subnet_ID = out.Input_Subnet_ID;
            into.Input_Controller_ID = out.Input_Controller_ID;
            into.Input_NV_Index = out.Input_NV_Index;
            QStringList sources;
            for (const CNVBindDetails& feeding : Rows(m_db, into)) {
                // A source with the input's present selector still gets through. If the input
                // holds 20 and is fed by one source with 20 and another with 17, only the second
                // is listed.
                if (feeding.NV_Selector_Alloted == allotted)
                    continue;
                ControllerData source;
                if (pluginkit::ControllerByNode(m_db, feeding.Network_ID, feeding.Output_Subnet_ID,
                                                feeding.Output_Controller_ID, source))
                    sources << QStringLiteral("%1:%2").arg(source.Controller_Name,
                                                           pluginkit::NVPointText(source.Controller_Type,
                                                                                  feeding.Output_NV_Index));
            }
            ControllerData target;
            if (!pluginkit::ControllerByNode(m_db, out.Network_ID, out.Input_Subnet_ID, out.Input_Controller_ID, target))
                return {};
            for (const QString& source : sources)
                lines += QStringLiteral("%1 -> %2:%3\r\n").arg(source, target.Controller_Name, m_inputAlias);
        }
        if (lines.isEmpty())
            return {};
        return QStringLiteral("The current configuration has caused the following bindings to stop working:\r\n") +
               lines;
    }

    // Displays of the Keypane's group that hear VN36As they are not bound to; each group once a run.
    QString ImplicitReceivers(const ControllerData& vn36a)
    {
        // Only a positive SN_or_Group is taken as a group; a Keypane bound any other way has no
        // fellow members to look for.
        if (!m_keypaneBound || m_keypaneBinding.SN_or_Group <= 0)
            return {};
        const int group = m_keypaneBinding.SN_or_Group, selector = m_keypaneBinding.NV_Selector_Alloted;
        // The separator keeps group 1 with selector 23 apart from group 12 with selector 3.
        const QString key = QStringLiteral("%1|%2").arg(group).arg(selector);
        if (m_seenGroups.contains(key))
            return {};
        // Marked before the query, so a group that yields no line is not searched again for the
        // next VN36A.
        m_seenGroups << key;
        CNVBindDetails pattern;
        pattern.Network_ID = Network();
        pattern.SN_or_Group = group;
        pattern.Input_NV_Index = m_input;
        std::vector<CNVBindDetails> rows;
        // The pattern leaves the selector open, so rows of the same group with another selector
        // are dropped here.
        for (const CNVBindDetails& row : Rows(m_db, pattern))
            if (row.NV_Selector_Alloted == selector)
                rows.push_back(row);
        // Also protects rows.front() below, which needs at least one row.
        if (rows.empty())
            return {};
        QStringList lines;
        for (const QString& sourceNode : pluginkit::CollectGroupSourceControllers(rows.front(), rows)) {
            const int node = sourceNode.toInt();
            ControllerData source;
            if (!pluginkit::ControllerByNode(m_db, Network(), m_keypane.Subnet_ID, node, source))
                continue;
            // Tries every source against every member, since one group address and selector reach
            // them all. With sources 4 and 9, members 20 and 21, and rows for 4 to 20, 4 to 21 and
            // 9 to 21, only 9 to 20 is reported.
            for (const CNVBindDetails& member : rows) {
                CNVBindDetails direct;
                direct.Network_ID = Network();
                direct.Output_Controller_ID = node;
                direct.Output_Subnet_ID = vn36a.Subnet_ID;
                direct.Output_NV_Index = m_output;
                direct.Input_Controller_ID = member.Input_Controller_ID;
                direct.Input_Subnet_ID = vn36a.Subnet_ID;
                direct.SN_or_Group = group;
                bool bound = false;
                // A row between the two nodes counts only if it carries the group's selector; one
                // with another selector leaves the pair unbound.
                for (const CNVBindDetails& each : Rows(m_db, direct))
                    bound = bound || each.NV_Selector_Alloted == selector;
                if (bound)
                    continue;
                ControllerData target;
                if (!pluginkit::ControllerByNode(m_db, Network(), member.Input_Subnet_ID, member.Input_Controller_ID,
                                                 target))
                    continue;
                const QString line = source.Controller_Name + QStringLiteral("->") + target.Controller_Name;
                // Compared as text, so a pair of names appears once however many rows lead to it.
                if (!lines.contains(line))
                    lines << line;
            }
        }
        if (lines.isEmpty())
            return {};
        return QStringLiteral("\r\nBecause of the current configuration, following Keypanes will receive alarms from "
                              "the VN36As listed below, even if they are not bound:\r\n") +
               lines.join(QStringLiteral("\r\n"));
    }

    CCorvexProjectDatabase& m_db;
    const ControllerData& m_keypane;
    const int m_input, m_output;
    const QString m_inputAlias, m_outputAlias;
    bool m_keypaneBound = false;
    NVBindDetails m_keypaneBinding;
    QString m_text;
    // Kept out of m_text until Run has been through all the VN36As.
    QString m_invalidSelectors;
    QStringList m_seenGroups;
};

} // namespace

QString LocalBusAlarmReport(CKeypaneContext& kp)
{
    // Without an open project there is nothing to query, and the caller gets the same empty text
    // as for a project with no findings.
    if (!m_pDLLProjDbsPtr)
        return {};
    const std::optional<NetworkVariableDetails> input =
        pluginkit::CatalogueNV(ctype::Keypane2, QStringLiteral("nviLocalBusAlarm"));
    const std::optional<NetworkVariableDetails> output =
        pluginkit::CatalogueNV(ctype::VN36A, QStringLiteral("nvoLocalBusAlarm"));
    // Both indexes are needed, as each binding query pairs or filters by them; a catalogue lacking
    // either variable ends the report here.
    if (!input || !output)
        return {};
    CAlarmReport report(*m_pDLLProjDbsPtr, kp.Controller(), input->NV_Index, output->NV_Index);
    return report.Run(kp);
}

} // namespace keypane2
