// The VN36C's loop outputs that name one of its remote outputs without the binding the VN36C
// plug-in makes for it: reported for the engineer to reconfigure, nothing changed.
#include "CProject.h"

#include "CCorvexProjectDatabase.h"
#include "ControllerModels.h"
#include "DecodedImage.h"
#include "MessageBox.h"
#include "NameTables.h"
#include "ProjectRecords.h"
#include "RepairSupport.h"
#include "RestoreLogLines.h"
#include "VN36C.h"

#include <optional>

namespace {

// A flexible loop's outputs: "AO_Index1" to 4 and the stages "DO_Index1" to 16.
constexpr int kLoopAnalogOutputs = 4;
constexpr int kLoopDigitalOutputs = 16;
constexpr int kAnalog = 0;
constexpr int kDigital = 1;

// The remote outputs among the point numbers and the output NVs that drive them.
struct RemoteOutputRange {
    int firstPoint;
    int lastPoint;
    int firstNvIndex;
};
constexpr RemoteOutputRange kAnalogRemoteOutputs{15, 38, models::vn36c::kFirstRemoteAnalogOutputNV};
constexpr RemoteOutputRange kDigitalRemoteOutputs{42, 65, models::vn36c::kFirstRemoteDigitalOutputNV};
// The VN36C plug-in's marker on the bindings it makes for remote outputs.
constexpr int kRemoteOutputBinding = -301;


const char* const kCheckingLine = "Checking loop configurations for '%s':";
const char* const kFlexibleOutputLine =
    "    The %s of Control Loop %d ('%s') has to be reconfigured, as there is no binding associated with it.";
const char* const kAuxOutputLine = "    The AuxOut of Control Loop %d ('%s') has to be reconfigured, as "
                                   "there is no binding associated with it.";
const char* const kStartStopOutputLine = "    The digital output of Start Stop Loop %d ('%s') has to be reconfigured, "
                                         "as there is no binding associated with it.";
const char* const kLogicAnalogLine = "    The analog output of Logic Loop %d ('%s') has to be reconfigured, as there "
                                     "is no binding associated with it.";
const char* const kLogicDigitalLine = "    The digital output of Logic Loop %d ('%s') has to be reconfigured, as there "
                                      "is no binding associated with it.";
const char* const kReadFailedMessage = "Failed to read data of '%s' from the database";
const char* const kLogicReadFailedMessage = "Failed to read the data of '%s' from the database";

} // namespace

void CProject::GetVN36COutputLabel(int output, int digital, QString& label)
{
    static const char* const kAnalogLabels[] = {"Loop EPID Output", "Seq1(Heat) Output", "Seq2(Econ) Output",
                                                "Seq3(Cool) Output"};
    if (output < 1 || output > (digital ? kLoopDigitalOutputs : kLoopAnalogOutputs))
        return;
    // Digital outputs are the four stages of each analog output in turn.
    if (!digital)
        label = QLatin1String(kAnalogLabels[output - 1]);
    else
        label = QStringLiteral("Stage%1 Output of %2")
                    .arg((output - 1) % 4 + 1)
                    .arg(QLatin1String(kAnalogLabels[(output - 1) / 4]));
}

int CProject::IsVN36CRemoteOutputUnbound(ControllerData controller, int digital, unsigned char point)
{
    if (!m_pProjectDatabase)
        return 0;
    const RemoteOutputRange& range = digital ? kDigitalRemoteOutputs : kAnalogRemoteOutputs;
    if (point < range.firstPoint || point > range.lastPoint)
        return 0;
    CNVBindDetails pattern = repair::BindingsFrom(controller, range.firstNvIndex + (point - range.firstPoint));
    pattern.Explicit_Binding = kRemoteOutputBinding;
    return repair::FindBindings(*m_pProjectDatabase, pattern, true).empty() ? 1 : 0;
}

namespace {

// Every loop output of one VN36C; false when a configuration cannot be read.
bool ReportLoopOutputsOf(CProject& project, CCorvexProjectDatabase& db, const ControllerData& controller,
                         const QString& logFileName)
{
    repair::LogEmptyLine(logFileName);
    repair::LogLine(logFileName, kCheckingLine, controller.Controller_Name);

    // The image of a loop's configuration; an empty optional when it cannot be read.
    auto read = [&](const QString& fvName) -> std::optional<QString> {
        QString hex;
        if (!db.GetFVDataFromProjDbs(controller.Network_ID, controller.Subnet_ID, controller.Controller_ID, fvName,
                                     hex))
            return std::nullopt;
        return hex;
    };
    auto readOrTell = [&](const QString& fvName, const char* message) {
        std::optional<QString> hex = read(fvName);
        if (!hex)
            platform::MessageBox(repair::FormatLine(message, fvName), platform::MB_OK | platform::MB_ICONERROR);
        return hex;
    };
    auto unbound = [&](int digital, unsigned char point) {
        return project.IsVN36CRemoteOutputUnbound(controller, digital, point) != 0;
    };

    const nametables::ObjectNameTable objectNames(db, controller);
    if (!objectNames.Loaded())
        return false;

    for (int loop = 1; loop <= models::vn36c::kControlLoops; ++loop) {
        const QString fvName = models::vn36c::LoopConfiguration(models::Loop::Control, loop);
        const std::optional<QString> hex = readOrTell(fvName, kReadFailedMessage);
        if (!hex)
            return false;
        repair::DecodedImage config(ctype::VN36C, fvName, *hex);
        const QString loopName = objectNames.Name(nametables::Loop::Control, loop);
        auto output = [&](const QString& field, int digital, int number) {
            if (!unbound(digital, config.Byte(field)))
                return;
            QString label;
            CProject::GetVN36COutputLabel(number, digital, label);
            repair::LogLine(logFileName, kFlexibleOutputLine, label, loop, loopName);
        };
        for (int n = 1; n <= kLoopAnalogOutputs; ++n)
            output(QStringLiteral("AO_Index%1").arg(n), kAnalog, n);
        for (int n = 1; n <= kLoopDigitalOutputs; ++n)
            output(QStringLiteral("DO_Index%1").arg(n), kDigital, n);
        if (unbound(kDigital, config.Byte(QStringLiteral("AuxIndex"))))
            repair::LogLine(logFileName, kAuxOutputLine, loop, loopName);
    }

    for (int loop = 1; loop <= models::vn36c::kStartStopLoops; ++loop) {
        const QString fvName = models::vn36c::LoopConfiguration(models::Loop::StartStop, loop);
        const std::optional<QString> hex = readOrTell(fvName, kReadFailedMessage);
        if (!hex)
            return false;
        repair::DecodedImage config(ctype::VN36C, fvName, *hex);
        if (unbound(kDigital, config.Byte(QLatin1String(models::vn36a::kStartStopOutputField))))
            repair::LogLine(logFileName, kStartStopOutputLine, loop,
                            objectNames.Name(nametables::Loop::StartStop, loop));
    }

    for (int loop = 1; loop <= models::vn36c::kLogicLoops; ++loop) {
        const QString fvName = models::vn36c::LoopConfiguration(models::Loop::Logic, loop);
        const std::optional<QString> hex = readOrTell(fvName, kLogicReadFailedMessage);
        if (!hex)
            return false;
        repair::DecodedImage config(ctype::VN36C, fvName, *hex);
        const QString loopName = objectNames.Name(nametables::Loop::Logic, loop);
        if (unbound(kAnalog, config.Byte(QStringLiteral("DCAO_AO"))))
            repair::LogLine(logFileName, kLogicAnalogLine, loop, loopName);
        if (unbound(kDigital, config.Byte(QStringLiteral("OR_DO"))))
            repair::LogLine(logFileName, kLogicDigitalLine, loop, loopName);
    }
    return true;
}

} // namespace

int CProject::CheckVN36CLoopConfigurations(const QString& logFileName)
{
    if (!m_pProjectDatabase)
        return 0;
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    return repair::ForEachControllerOfType(db, ctype::VN36C,
                                           [&](const QString&, int networkId, const QString& name) {
                                               ControllerData controller;
                                               if (!db.GetControllerDetailsFromName(networkId, name, controller)
                                                   || controller.Controller_Type != ctype::VN36C)
                                                   return true;
                                               return ReportLoopOutputsOf(*this, db, controller, logFileName);
                                           })
        ? 1
        : 0;
}
