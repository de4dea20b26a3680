// The report of controllers and VN36C loops that the VN36As and M5100s of a network schedule more
// than once, with the devices whose bindings drive each one's schedule input. It changes nothing:
// the engineer removes the duplicates.
#include "CProject.h"

#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "ProjectRecords.h"
#include "RepairSupport.h"
#include "RestoreLogLines.h"
#include "AssignmentTargets.h"

#include <QStringList>

namespace {

// Collects for each network the names scheduled by VN36As and by M5100s, and logs a row for a name
// found twice in either list or once in both. The row writer resolves the name to a controller and
// schedule input, then asks the project database for the sources bound to it; if a step yields
// nothing, no row is written. The header state is shared across networks, so the heading appears
// once, before the first row.
const char* const kReportLine = "Lumetra has detected the following duplicate schedule assignments. Please remove "
                                "the duplicate schedule assignments";
// The widths 36, 42 and 40 are repeated in the row's leftJustified calls, because the row format
// only joins cells already padded. Change both places together or the columns no longer line up.
const char* const kHeadingFormat = "%-36s%-42s%-40s";
const char* const kRowFormat = "%s%s%s";
constexpr int kRuleWidth = 92;

} // namespace

int CProject::ReportDuplicateScheduleAssignments(const QString& logFileName)
{
    if (!m_pProjectDatabase)
        return 1;
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    bool headerPending = true;
    repair::ForEachNetwork(db, [&](const QString& networkName, int networkId) {
        QStringList reported;
        QStringList vn36aNames;
        QStringList m5100Names;
        // A collector that fails leaves what it found so far.
        CollectVN36AScheduledNames(networkId, vn36aNames);
        CollectM5100ScheduledNames(networkId, m5100Names);
        auto report = [&](const QString& name) {
            // The loops below meet a duplicate once per occurrence: a list of A, B, A asks for A
            // twice. The name is remembered even when no row came of it, so its lookup is not
            // repeated.
            if (reported.contains(name, Qt::CaseSensitive))
                return;
            if (WriteDuplicateAssignmentRow(networkId, networkName, name, headerPending, logFileName))
                headerPending = false;
            reported << name;
        };
        for (const QString& name : vn36aNames) {
            const qsizetype count = vn36aNames.count(name);
            // One VN36A and one M5100 entry also make two assignments. A name only the M5100s
            // repeat is left to the second loop.
            if (count >= 2 || (count == 1 && m5100Names.contains(name, Qt::CaseSensitive)))
                report(name);
        }
        for (const QString& name : m5100Names)
            if (m5100Names.count(name) >= 2)
                report(name);
        return true;
    });
    return 1;
}

// Returns true only when a row was written; on false the caller keeps the header pending for the
// next name.
bool CProject::WriteDuplicateAssignmentRow(int networkId, const QString& networkName, const QString& name,
                                           bool headerPending, const QString& logFileName)
{
    if (!m_pProjectDatabase || !m_pGenericDatabase)
        return false;
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    const std::optional<pluginkit::AssignmentTarget> target = pluginkit::ResolveAssignmentTarget(db, networkId, name);
    const std::optional<int> inputIndex =
        target ? pluginkit::ScheduleInputIndexOf(*m_pGenericDatabase, *target) : std::nullopt;
    if (!inputIndex)
        return false;
    QStringList sources;
    if (!db.GetSourceContNamesForDuplicateBindings(target->controller, *inputIndex, sources)
        || sources.isEmpty())
        return false;
    if (headerPending) {
        const QString rule(kRuleWidth, QLatin1Char('*'));
        repair::LogLine(logFileName, kReportLine);
        CProject::WriteRestoreLog(rule, logFileName);
        repair::LogLine(logFileName, kHeadingFormat, QStringLiteral("Network"), QStringLiteral("Controller/Object"),
                        QStringLiteral("Assigned To"));
        CProject::WriteRestoreLog(rule, logFileName);
    }
    // Padded, never cut: a longer text pushes the columns after it.
    repair::LogLine(logFileName, kRowFormat, networkName.leftJustified(36), name.leftJustified(42),
                    sources.join(QLatin1Char(',')).leftJustified(40));
    return true;
}
