// Warnings on the bindings of a restored project, written to the restore log; nothing is changed:
// bindings whose selector is not the one their input NV was allotted (they do not work), and input
// NVs that group addressing feeds from sources they are not bound to.
#include "CProject.h"

#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "ProjectRecords.h"
#include "RepairSupport.h"
#include "RestoreLogLines.h"
#include "AssignmentTargets.h"

#include <QSet>
#include <QStringList>
#include <map>
#include <optional>

namespace {

const char* const kSelectorHeader = "\nFollowing bindings are invalid and do not work because of duplicate selector "
                                    "values assigned to them:";
const char* const kNetworkLine = "Network Name: %s";
const char* const kBindingLine = "%s:%s -> %s:%s";
const char* const kEndPoint = "%s:%s";
const char* const kGroupHeader = "\nBecause of the current configuration, following set of NVs receive updates from "
                                 "the sources listed below, even if they are not explicitly assigned:";
const char* const kHelpLine = "Please refer to help for more details.";

std::vector<CNVBindDetails> NetworkBindings(CCorvexProjectDatabase& db, int networkId)
{
    CNVBindDetails pattern;
    pattern.Network_ID = networkId;
    return repair::FindBindings(db, pattern, false);
}

std::optional<ControllerData> Controller(CCorvexProjectDatabase& db, int networkId, int controllerId, int subnetId)
{
    return pluginkit::ControllerAt(db, networkId, subnetId, controllerId);
}

QString Key(int first, int second)
{
    return QString::asprintf("%d|%d", first, second);
}

// A binding's selector as the selector table keeps it: 16 bits, signed.
short Selector(const NVBindDetails& binding)
{
    return static_cast<short>(binding.NV_Selector_Alloted);
}

} // namespace

int CProject::ReportDuplicateSelectorBindings(const QString& logFileName)
{
    if (!m_pProjectDatabase)
        return 1;
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    bool firstReport = true;
    repair::ForEachNetwork(db, [&](const QString& networkName, int networkId) {
        const std::vector<CNVBindDetails> bindings = NetworkBindings(db, networkId);
        // Controller numbers repeat across subnets: an input NV is known by its subnet too.
        std::map<int, QSet<QString>> seen;
        for (const CNVBindDetails& binding : bindings) {
            QSet<QString>& keys = seen[binding.Input_Subnet_ID];
            const QString key = Key(binding.Input_Controller_ID, binding.Input_NV_Index);
            if (keys.contains(key))
                continue;
            ReportSelectorMismatches(binding, bindings, firstReport, networkName, logFileName);
            keys.insert(key);
        }
        return true;
    });
    if (!firstReport)
        repair::LogLine(logFileName, kHelpLine);
    return 1;
}

void CProject::ReportSelectorMismatches(const CNVBindDetails& binding, const std::vector<CNVBindDetails>& bindings,
                                        bool& firstReport, const QString& networkName, const QString& logFileName)
{
    if (!m_pProjectDatabase || !m_pGenericDatabase)
        return;
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    CCorvexGenericDatabase& catalogue = *m_pGenericDatabase;
    const int networkId = binding.Network_ID;
    short allotted = 0;
    if (!db.GetSelectorAllocated(networkId, static_cast<unsigned char>(binding.Input_Subnet_ID),
                                 static_cast<unsigned char>(binding.Input_Controller_ID), binding.Input_NV_Index,
                                 allotted))
        return;
    struct Noted {
        QString controller;
        QString nv;
    };
    std::vector<Noted> noted;
    for (const CNVBindDetails& other : bindings) {
        if (other.Input_Controller_ID != binding.Input_Controller_ID || other.Input_Subnet_ID != binding.Input_Subnet_ID
            || other.Input_NV_Index != binding.Input_NV_Index || Selector(other) == allotted)
            continue;
        const std::optional<ControllerData> output =
            Controller(db, networkId, other.Output_Controller_ID, other.Output_Subnet_ID);
        if (output)
            noted.push_back({output->Controller_Name,
                             repair::CatalogueAlias(catalogue, output->Controller_Type, other.Output_NV_Index)});
    }
    if (noted.empty())
        return;
    const std::optional<ControllerData> input =
        Controller(db, networkId, binding.Input_Controller_ID, binding.Input_Subnet_ID);
    if (!input)
        return;
    const QString inputNV = repair::CatalogueAlias(catalogue, input->Controller_Type, binding.Input_NV_Index);
    if (firstReport) {
        repair::LogLine(logFileName, kSelectorHeader);
        firstReport = false;
    }
    repair::LogLine(logFileName, kNetworkLine, networkName);
    for (const Noted& output : noted)
        repair::LogLine(logFileName, kBindingLine, output.controller, output.nv, input->Controller_Name, inputNV);
}

int CProject::ReportImplicitGroupUpdates(const QString& logFileName)
{
    if (!m_pProjectDatabase)
        return 1;
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    QString report;
    repair::ForEachNetwork(db, [&](const QString& networkName, int networkId) {
        const std::vector<CNVBindDetails> bindings = NetworkBindings(db, networkId);
        QSet<QString> seen;
        for (const CNVBindDetails& binding : bindings) {
            if (binding.SN_or_Group <= 0)
                continue;
            const QString key = Key(binding.SN_or_Group, Selector(binding));
            if (seen.contains(key))
                continue;
            QString lines;
            ListImplicitGroupUpdates(binding, bindings, lines);
            seen.insert(key);
            if (!lines.isEmpty())
                report += QStringLiteral("\nNetwork Name:") + networkName + QLatin1Char('\n') + lines;
        }
        return true;
    });
    if (report.isEmpty())
        return 1;
    CProject::WriteRestoreLog(QLatin1String(kGroupHeader) + report, logFileName);
    repair::LogLine(logFileName, kHelpLine);
    return 1;
}

void CProject::ListImplicitGroupUpdates(const CNVBindDetails& binding, const std::vector<CNVBindDetails>& bindings,
                                        QString& lines)
{
    lines.clear();
    if (!m_pProjectDatabase || !m_pGenericDatabase)
        return;
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    CCorvexGenericDatabase& catalogue = *m_pGenericDatabase;
    const int networkId = binding.Network_ID;
    const int group = binding.SN_or_Group;
    const short selector = Selector(binding);
    QStringList sources;
    if (!CollectGroupSources(binding, bindings, sources))
        return;
    // A source sits on the subnet of its binding on the group, not necessarily on this binding's.
    auto sourceSubnet = [&](int sourceId) {
        for (const CNVBindDetails& other : bindings)
            if (other.Output_Controller_ID == sourceId && other.SN_or_Group == group && Selector(other) == selector)
                return other.Output_Subnet_ID;
        return binding.Output_Subnet_ID;
    };
    QStringList kept;
    for (const QString& sourceText : sources) {
        const int sourceId = sourceText.toInt();
        const int subnetId = sourceSubnet(sourceId);
        const std::optional<ControllerData> source = Controller(db, networkId, sourceId, subnetId);
        if (!source)
            continue;
        for (const CNVBindDetails& other : bindings) {
            if (other.SN_or_Group != group && Selector(other) != selector)
                continue;
            CNVBindDetails direct;
            direct.Network_ID = networkId;
            direct.Output_Controller_ID = sourceId;
            direct.Output_Subnet_ID = subnetId;
            direct.Input_Controller_ID = other.Input_Controller_ID;
            direct.Input_Subnet_ID = other.Input_Subnet_ID;
            direct.SN_or_Group = group;
            if (!repair::FindBindings(db, direct, false).empty())
                continue;
            const std::optional<ControllerData> input =
                Controller(db, networkId, other.Input_Controller_ID, other.Input_Subnet_ID);
            if (!input)
                continue;
            int sourceNV = CNVBindDetails::kAny;
            GetGroupOutputNVIndex(*source, group, selector, sourceNV);
            const QString line =
                repair::FormatLine(kEndPoint, source->Controller_Name,
                                   repair::CatalogueAlias(catalogue, source->Controller_Type, sourceNV))
                + QStringLiteral("->")
                + repair::FormatLine(kEndPoint, input->Controller_Name,
                                     repair::CatalogueAlias(catalogue, input->Controller_Type, other.Input_NV_Index));
            if (!kept.contains(line))
                kept << line;
        }
    }
    for (const QString& line : kept)
        lines += line + QLatin1Char('\n');
}

int CProject::CollectGroupSources(const CNVBindDetails& binding, const std::vector<CNVBindDetails>& bindings,
                                  QStringList& sources)
{
    sources.clear();
    sources << QString::number(binding.Output_Controller_ID);
    for (const CNVBindDetails& other : bindings) {
        const QString id = QString::number(other.Output_Controller_ID);
        if (other.SN_or_Group == binding.SN_or_Group && Selector(other) == Selector(binding) && !sources.contains(id))
            sources << id;
    }
    return sources.size() > 1 ? 1 : 0;
}

int CProject::GetGroupOutputNVIndex(ControllerData source, int group, int /*selector*/, int& nvIndex)
{
    if (!m_pProjectDatabase)
        return 1;
    CNVBindDetails pattern = repair::BindingsFrom(source, CNVBindDetails::kAny);
    pattern.SN_or_Group = group;
    for (const CNVBindDetails& row : repair::FindBindings(*m_pProjectDatabase, pattern, false))
        nvIndex = row.Output_NV_Index;
    return 1;
}
