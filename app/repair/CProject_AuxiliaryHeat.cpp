// A notice in the restore log that lists the VN36A controllers whose control loops use auxiliary
// heat, for the engineer to verify their auxiliary heat and reverse valve outputs.
#include "CProject.h"

#include "CCorvexProjectDatabase.h"
#include "ControllerFileVariable.h"
#include "ControllerModels.h"
#include "ProjectRecords.h"
#include "RepairSupport.h"
#include "RestoreLogLines.h"
#include "VN36A.h"

namespace {

constexpr short kAuxiliaryHeatType = models::vn36a::looptype::HeatPump;
constexpr short kModulatingStage = 1;

const char* const kNoticeLines[] = {
    "\nPlease verify the Auxiliary Heat Output and Reverse Valve Output of the control loop configurations\n",
    "in the following Vireon 36A controllers.\n",
};
const char* const kHeaderFormat = "%-32s %18s\n\n";
const char* const kRowFormat = "%-32s  %-18s\n";

// A loop whose configuration cannot be read or decoded does not qualify.
bool QualifyingLoop(CCorvexProjectDatabase& db, const ControllerData& controller, int loop)
{
    ControllerFileVariable config(db, controller, models::vn36a::LoopConfiguration(models::Loop::Control, loop));
    short type = 0;
    short modStage = 0;
    return config.GetBits(QStringLiteral("Type"), type) && config.GetBits(QStringLiteral("ModStage"), modStage)
        && type == kAuxiliaryHeatType && modStage == kModulatingStage;
}

} // namespace

int CProject::ReportAuxiliaryHeatLoops(const QString& logFileName)
{
    if (!m_pProjectDatabase)
        return 1;
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    bool headerWritten = false;
    repair::ForEachControllerOfType(
        db, ctype::VN36A, [&](const QString& networkName, int networkId, const QString& name) {
            ControllerData controller;
            if (!db.GetControllerDetailsFromName(networkId, name, controller))
                return true;
            // A controller has one row at the most, for its first qualifying loop.
            for (int loop = 1; loop <= models::vn36a::kControlLoops; ++loop) {
                if (!QualifyingLoop(db, controller, loop))
                    continue;
                if (!headerWritten) {
                    for (const char* line : kNoticeLines)
                        CProject::WriteRestoreLog(QLatin1String(line), logFileName);
                    repair::LogLine(logFileName, kHeaderFormat, QStringLiteral("Network Name"),
                                    QStringLiteral("Controller Name"));
                    headerWritten = true;
                }
                repair::LogLine(logFileName, kRowFormat, networkName, name);
                break;
            }
            return true;
        });
    return 1;
}
