// The VN36A's outputs that drive a point of another controller through one of its command outputs
// (nvoRemoteCmd_n, nvoDigCmdFree_n): outputs without a binding behind them, and outputs that share
// one remote point, are unconfigured; command outputs that no output names lose the tool's bindings.
#include "CProject.h"

#include "CCorvexProjectDatabase.h"
#include "CDBException.h"
#include "ControllerModels.h"
#include "DecodedImage.h"
#include "NameTables.h"
#include "ProjectRecords.h"
#include "RepairSupport.h"
#include "RestoreLogLines.h"
#include "VN36A.h"
#include "strings.h"

#include <QSet>
#include <QSqlQuery>
#include <optional>
#include <span>
#include <vector>

namespace {

namespace hmr = models::vn36a;
constexpr int kControlLoops = hmr::kControlLoops;
constexpr int kStartStopLoops = hmr::kStartStopLoops;
constexpr int kFirstStartStopImage = kControlLoops;
constexpr int kAlarmImage = kControlLoops + kStartStopLoops;

// A point reference: kind in the low byte, the command output's number n in the high byte.
constexpr int kRemoteCommandKind = 22;  // through nvoRemoteCmd_n
constexpr int kDigitalCommandKind = 23; // through nvoDigCmdFree_n
constexpr int kLastCommand = hmr::kCommandOutputs - 1;
constexpr int kRemoteCommandIndex = hmr::kFirstRemoteCommandIndex; // nvoRemoteCmd_0
constexpr int kDigitalCommandIndex = hmr::kFirstSpareCommandIndex; // nvoDigCmdFree_0
// Kinds of DeleteVN36AOutputBindings.
constexpr int kDeleteRemoteCommand = 1;
constexpr int kDeleteDigitalCommand = 2;
// Loop kinds and field indexes of GetVN36APointLabel.
constexpr int kStartStopLoopKind = 1;
constexpr int kControlLoopKind = 2;
constexpr int kDigitalOutSSIndex = 3;
constexpr int kFirstLoopOutputIndex = 6;

constexpr int kUserBinding = 1;
constexpr int kToolBinding = 0;

const std::span<const char* const> kLoopOutputFields = hmr::ControlLoopOutputFields();
const QString kStartStopField = QLatin1String(hmr::kStartStopOutputField);
const QString kAlarmField = QStringLiteral("AlarmLocalIOType");

const char* const kNoBindingLoopLine = "    %s of Control loop %d ('%s') has been unconfigured as there in "
                                       "no binding associated with this point.";
const char* const kDuplicateLoopLine = "    %s of Control loop %d ('%s') has been unconfigured.";
const char* const kFirstDuplicateLoopLine = "    %s of Control loop %d (%s) has been unconfigured.";
const char* const kNoBindingStartStopLine = "    %s of Start Stop loop %d ('%s') has been unconfigured, as "
                                            "there was no binding associated with this point.";
const char* const kDuplicateStartStopLine = "    %s of StartStop loop %d ('%s') has been unconfigured.";
const char* const kNoBindingAlarmLine = "    Alarm Annunciator is unconfigured because there is no binding "
                                        "assoicated with the remote point selected for it.";
const char* const kFirstDuplicateAlarmLine = "    Alarm Annunciator has been unconfigured";
const char* const kDuplicateAlarmLine = "    Alarm Annunciator output has been unconfigured.";
const char* const kSameRemotePointLine = "   The above %d points had been configured to drive the same remote point "
                                         "which is invalid. They need to be reconfigured.";
const char* const kCheckingLine = "Checking loop configurations for '%s':";
const char* const kInvalidDigitalCommandLine = "Found an invalid binding with nvoDigCmdFree_%d.This will be deleted.";
const char* const kInvalidRemoteCommandLine = "Found an invalid binding with nvoRemoteCmd_%d.This will be deleted.";

struct PointReference {
    int kind;
    int number;
    explicit PointReference(unsigned short value) : kind(value & 0xFF), number(value >> 8) {}
    bool Remote() const { return kind == kRemoteCommandKind || kind == kDigitalCommandKind; }
    int CommandIndex() const
    {
        return (kind == kRemoteCommandKind ? kRemoteCommandIndex : kDigitalCommandIndex) + number;
    }
    int DeleteKind() const { return kind == kRemoteCommandKind ? kDeleteRemoteCommand : kDeleteDigitalCommand; }
};

QString ImageName(int image)
{
    if (image < kFirstStartStopImage)
        return hmr::LoopConfiguration(models::Loop::Control, image + 1);
    if (image < kAlarmImage)
        return hmr::LoopConfiguration(models::Loop::StartStop, image - kFirstStartStopImage + 1);
    return QStringLiteral("Alarm_File");
}

QString RemotePointName(int loop, int output)
{
    return QString::asprintf("FTLOOP_ST_%d_%d", loop, output);
}

// The VN36A's images, decoded under its type; one that cannot be decoded reads as unconfigured outputs.
class OutputImage : public repair::DecodedImage {
public:
    OutputImage(const QString& hex, const QString& name) : DecodedImage(ctype::VN36A, name, hex) {}
    void Clear(const QString& field) { SetWord(field, 0); }
};

QString LoopOutputLabel(int output)
{
    QString label;
    CProject::GetVN36APointLabel(kControlLoopKind, kFirstLoopOutputIndex + output - 1, label);
    return label;
}

QString StartStopLabel()
{
    QString label;
    CProject::GetVN36APointLabel(kStartStopLoopKind, kDigitalOutSSIndex, label);
    return label;
}

// The bindings from the command output that count for an output: a control loop's every one but
// the user's, a start/stop loop's and the alarm annunciator's only the tool's own.
bool CommandOutputBound(CCorvexProjectDatabase& db, const ControllerData& controller, int nvIndex, bool controlLoop)
{
    CNVBindDetails pattern = repair::BindingsFrom(controller, nvIndex);
    pattern.Explicit_Binding = kToolBinding;
    std::vector<CNVBindDetails> rows = repair::FindBindings(db, pattern, !controlLoop);
    if (controlLoop)
        std::erase_if(rows, [](const CNVBindDetails& row) { return row.Explicit_Binding == kUserBinding; });
    return !rows.empty();
}

bool ReadImages(CCorvexProjectDatabase& db, const ControllerData& controller, CProject::VN36AOutputImages& images)
{
    for (int image = 0; image < int(images.size()); ++image) {
        const pluginkit::CConfigImage stored(db, controller, pluginkit::ImageKind::FV, ImageName(image));
        if (!stored.IsStored())
            return false;
        images[size_t(image)] = stored.Hex();
    }
    return true;
}

bool StoreImage(CCorvexProjectDatabase& db, const ControllerData& controller, const CProject::VN36AOutputImages& images,
                int image)
{
    pluginkit::CConfigImage stored(db, controller, pluginkit::ImageKind::FV, ImageName(image));
    stored.SetHex(images[size_t(image)]);
    return stored.Store();
}

// The command outputs that the outputs of a VN36A name: every output its digital command, only
// control loops a remote command.
struct UsedCommands {
    QSet<int> digital;
    QSet<int> remote;
};

UsedCommands CommandsNamedBy(const CProject::VN36AOutputImages& images)
{
    UsedCommands used;
    auto use = [&](unsigned short value, bool controlLoop) {
        const PointReference reference(value);
        if (reference.kind == kDigitalCommandKind)
            used.digital.insert(reference.CommandIndex());
        else if (reference.kind == kRemoteCommandKind && controlLoop)
            used.remote.insert(reference.CommandIndex());
    };
    for (int image = 0; image < kControlLoops; ++image) {
        OutputImage decoded(images[size_t(image)], ImageName(image));
        for (const char* field : kLoopOutputFields)
            use(decoded.Word(QLatin1String(field)), true);
    }
    for (int image = kFirstStartStopImage; image < kAlarmImage; ++image)
        use(OutputImage(images[size_t(image)], ImageName(image)).Word(kStartStopField), false);
    use(OutputImage(images[kAlarmImage], ImageName(kAlarmImage)).Word(kAlarmField), false);
    return used;
}

} // namespace

void CProject::GetVN36APointLabel(int loopKind, int index, QString& label)
{
    struct Label {
        int loopKind;
        int index;
        int stringId;
    };
    static constexpr Label kLabels[] = {
        {kControlLoopKind, 6, IDS_VN36A_MODSTAGE1_OUTPUT},  {kControlLoopKind, 7, IDS_VN36A_STAGE2_OUTPUT},
        {kControlLoopKind, 8, IDS_VN36A_STAGE3_OUTPUT},     {kControlLoopKind, 9, IDS_VN36A_STAGE4_OUTPUT},
        {kControlLoopKind, 10, IDS_VN36A_AUXILIARY_OUTPUT}, {kStartStopLoopKind, 3, IDS_VN36A_START_STOP_OUTPUT},
    };
    for (const Label& entry : kLabels)
        if (entry.loopKind == loopKind && entry.index == index)
            label = LoadString(entry.stringId);
}

namespace {

// The five outputs of a control loop in turn; the loop's image goes back to the database after them.
bool CheckControlLoop(CProject& project, CCorvexProjectDatabase& db, const ControllerData& controller,
                      CProject::VN36AOutputImages& images, int loop, const QString& loopName,
                      const QString& logFileName)
{
    const int image = loop - 1;
    std::optional<OutputImage> decoded(std::in_place, images[size_t(image)], ImageName(image));
    for (int output = 1; output <= int(kLoopOutputFields.size()); ++output) {
        const QString field = QLatin1String(kLoopOutputFields[output - 1]);
        const unsigned short value = decoded->Word(field);
        const PointReference reference(value);
        if (!reference.Remote())
            continue;
        const QString remotePoint = RemotePointName(loop, output);
        const QString label = LoopOutputLabel(output);
        if (reference.number > kLastCommand || !CommandOutputBound(db, controller, reference.CommandIndex(), true)) {
            decoded->Clear(field);
            if (reference.kind == kRemoteCommandKind)
                db.DeleteEntryFromHMRRemPoints(controller.Network_ID, controller.Subnet_ID, controller.Controller_ID,
                                               remotePoint);
            repair::LogLine(logFileName, kNoBindingLoopLine, label, loop, loopName);
            repair::LogEmptyLine(logFileName);
            continue;
        }
        decoded->EncodeInto(images[size_t(image)]);
        int counter = 0;
        if (!project.UnconfigureDuplicateRemoteOutputs(controller, value, images, &counter, logFileName))
            return false;
        if (counter < 2)
            continue;
        // The search may have unconfigured later outputs of this loop.
        decoded.emplace(images[size_t(image)], ImageName(image));
        if (!project.DeleteVN36AOutputBindings(controller, reference.DeleteKind(),
                                               static_cast<unsigned short>(reference.number), remotePoint))
            return false;
        decoded->Clear(field);
        repair::LogLine(logFileName, kFirstDuplicateLoopLine, label, loop, loopName);
        repair::LogLine(logFileName, kSameRemotePointLine, counter);
        repair::LogEmptyLine(logFileName);
    }
    decoded->EncodeInto(images[size_t(image)]);
    return StoreImage(db, controller, images, image);
}

// A start/stop loop's or the alarm annunciator's output: these drive remote points only through
// nvoDigCmdFree_n, and only the tool's own bindings count.
bool CheckDigitalCommandOutput(CProject& project, CCorvexProjectDatabase& db, const ControllerData& controller,
                               CProject::VN36AOutputImages& images, int image, const QString& field,
                               const QString& noBindingLine, const QString& duplicateLine, const QString& logFileName)
{
    std::optional<OutputImage> decoded(std::in_place, images[size_t(image)], ImageName(image));
    const unsigned short value = decoded->Word(field);
    const PointReference reference(value);
    if (reference.kind == kDigitalCommandKind) {
        if (reference.number > kLastCommand || !CommandOutputBound(db, controller, reference.CommandIndex(), false)) {
            decoded->Clear(field);
            CProject::WriteRestoreLog(noBindingLine, logFileName);
            repair::LogEmptyLine(logFileName);
        } else {
            int counter = 0;
            if (!project.UnconfigureDuplicateRemoteOutputs(controller, value, images, &counter, logFileName))
                return false;
            if (counter >= 2) {
                decoded.emplace(images[size_t(image)], ImageName(image));
                if (!project.DeleteVN36AOutputBindings(controller, kDeleteDigitalCommand,
                                                       static_cast<unsigned short>(reference.number), QString()))
                    return false;
                decoded->Clear(field);
                CProject::WriteRestoreLog(duplicateLine, logFileName);
                repair::LogLine(logFileName, kSameRemotePointLine, counter);
                repair::LogEmptyLine(logFileName);
            }
        }
    }
    decoded->EncodeInto(images[size_t(image)]);
    return StoreImage(db, controller, images, image);
}

// Every output of one VN36A; its images go back to the database loop by loop.
bool CheckOutputsOf(CProject& project, CCorvexProjectDatabase& db, const ControllerData& controller,
                    const QString& logFileName)
{
    repair::LogEmptyLine(logFileName);
    repair::LogLine(logFileName, kCheckingLine, controller.Controller_Name);
    const nametables::ObjectNameTable loopNames(db, controller);
    CProject::VN36AOutputImages images;
    if (!loopNames.Loaded() || !ReadImages(db, controller, images))
        return false;
    if (!project.DeleteNVZeroOutputBindings(controller))
        return false;

    for (int loop = 1; loop <= kControlLoops; ++loop)
        if (!CheckControlLoop(project, db, controller, images, loop,
                              loopNames.Name(nametables::Loop::Control, loop), logFileName))
            return false;
    const QString label = StartStopLabel();
    for (int loop = 1; loop <= kStartStopLoops; ++loop) {
        const QString loopName = loopNames.Name(nametables::Loop::StartStop, loop);
        if (!CheckDigitalCommandOutput(project, db, controller, images, kFirstStartStopImage + loop - 1,
                                       kStartStopField,
                                       repair::FormatLine(kNoBindingStartStopLine, label, loop, loopName),
                                       repair::FormatLine(kDuplicateStartStopLine, label, loop, loopName), logFileName))
            return false;
    }
    if (!CheckDigitalCommandOutput(project, db, controller, images, kAlarmImage, kAlarmField,
                                   QLatin1String(kNoBindingAlarmLine), QLatin1String(kFirstDuplicateAlarmLine),
                                   logFileName))
        return false;
    repair::LogEmptyLine(logFileName);
    return true;
}

} // namespace

int CProject::CheckVN36ALoopConfigurations(const QString& logFileName)
{
    if (!m_pProjectDatabase)
        return 0;
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    return repair::ForEachControllerOfType(db, ctype::VN36A,
                                           [&](const QString&, int networkId, const QString& name) {
                                               ControllerData controller;
                                               // A controller that cannot be read is passed over.
                                               if (!db.GetControllerDetailsFromName(networkId, name, controller)
                                                   || controller.Controller_Type != ctype::VN36A)
                                                   return true;
                                               return CheckOutputsOf(*this, db, controller, logFileName);
                                           })
        ? 1
        : 0;
}

int CProject::UnconfigureDuplicateRemoteOutputs(ControllerData controller, unsigned short pointReference,
                                                VN36AOutputImages& images, int* counter, const QString& logFileName)
{
    if (!m_pProjectDatabase || !counter)
        return 0;
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    const nametables::ObjectNameTable loopNames(db, controller);
    if (!loopNames.Loaded())
        return 0;
    const PointReference reference(pointReference);

    // The first output in this order keeps the reference; the caller unconfigures it.
    auto holds = [&](OutputImage& image, const QString& field) {
        if (image.Word(field) != pointReference)
            return false;
        ++*counter;
        if (*counter < 2)
            return false;
        image.Clear(field);
        return true;
    };
    for (int loop = 1; loop <= kControlLoops; ++loop) {
        const int image = loop - 1;
        OutputImage decoded(images[size_t(image)], ImageName(image));
        const QString loopName = loopNames.Name(nametables::Loop::Control, loop);
        for (int output = 1; output <= int(kLoopOutputFields.size()); ++output) {
            if (!holds(decoded, QLatin1String(kLoopOutputFields[output - 1])))
                continue;
            if (reference.kind == kRemoteCommandKind)
                db.DeleteEntryFromHMRRemPoints(controller.Network_ID, controller.Subnet_ID, controller.Controller_ID,
                                               RemotePointName(loop, output));
            repair::LogLine(logFileName, kDuplicateLoopLine, LoopOutputLabel(output), loop, loopName);
        }
        decoded.EncodeInto(images[size_t(image)]);
    }
    for (int loop = 1; loop <= kStartStopLoops; ++loop) {
        const int image = kFirstStartStopImage + loop - 1;
        OutputImage decoded(images[size_t(image)], ImageName(image));
        if (!holds(decoded, kStartStopField))
            continue;
        repair::LogLine(logFileName, kDuplicateStartStopLine, StartStopLabel(), loop,
                        loopNames.Name(nametables::Loop::StartStop, loop));
        decoded.EncodeInto(images[size_t(image)]);
    }
    OutputImage alarm(images[kAlarmImage], ImageName(kAlarmImage));
    if (holds(alarm, kAlarmField)) {
        CProject::WriteRestoreLog(QLatin1String(kDuplicateAlarmLine), logFileName);
        alarm.EncodeInto(images[kAlarmImage]);
    }
    return 1;
}

int CProject::DeleteVN36AOutputBindings(ControllerData controller, int kind, unsigned short number,
                                        const QString& remotePointName)
{
    if (!m_pProjectDatabase)
        return 0;
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    CNVBindDetails pattern = repair::BindingsFrom(
        controller, (kind == kDeleteRemoteCommand ? kRemoteCommandIndex : kDigitalCommandIndex) + number);
    pattern.Explicit_Binding = kToolBinding;
    for (const CNVBindDetails& row : repair::FindBindings(db, pattern, true))
        if (!repair::DeleteBinding(db, row))
            return 0;
    if (kind == kDeleteRemoteCommand)
        db.DeleteEntryFromHMRRemPoints(controller.Network_ID, controller.Subnet_ID, controller.Controller_ID,
                                       remotePointName);
    return 1;
}

int CProject::DeleteNVZeroOutputBindings(ControllerData controller)
{
    if (!m_pProjectDatabase)
        return 0;
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    std::vector<NVBindDetails> rows;
    try {
        QSqlQuery query = db.Query(
            QStringLiteral("SELECT \"Input_Controller_ID\", \"Input_Subnet_ID\", \"Input_NV_Index\" FROM "
                           "\"Controller_Binding\" WHERE \"Network_ID\" = ? AND \"Output_Subnet_ID\" = ? AND "
                           "\"Output_Controller_ID\" = ? AND \"Output_NV_Index\" = 0 AND \"Explicit_Binding\" = 0 "
                           "ORDER BY \"ID\""),
            {controller.Network_ID, int(controller.Subnet_ID), int(controller.Controller_ID)});
        while (query.next()) {
            NVBindDetails row;
            row.Network_ID = controller.Network_ID;
            row.Output_Controller_ID = controller.Controller_ID;
            row.Output_Subnet_ID = controller.Subnet_ID;
            row.Output_NV_Index = 0;
            row.Input_Controller_ID = query.value(0).toInt();
            row.Input_Subnet_ID = query.value(1).toInt();
            row.Input_NV_Index = query.value(2).toInt();
            rows.push_back(row);
        }
    } catch (const CDBException&) {
        return 0;
    }
    for (const NVBindDetails& row : rows)
        if (!repair::DeleteBinding(db, row))
            return 0;
    return 1;
}

int CProject::DeleteInvalidVN36ACommandBindings(const QString& logFileName)
{
    if (!m_pProjectDatabase)
        return 0;
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    return repair::ForEachControllerOfType(
               db, ctype::VN36A,
               [&](const QString&, int networkId, const QString& name) {
                   ControllerData controller;
                   if (!db.GetControllerDetailsFromName(networkId, name, controller))
                       return false;
                   if (controller.Controller_Type != ctype::VN36A)
                       return true;
                   repair::LogEmptyLine(logFileName);
                   VN36AOutputImages images;
                   if (!ReadImages(db, controller, images))
                       return false;
                   const UsedCommands used = CommandsNamedBy(images);

                   CNVBindDetails pattern = repair::BindingsFrom(controller, CNVBindDetails::kAny);
                   pattern.Explicit_Binding = kToolBinding;
                   for (const CNVBindDetails& row : repair::FindBindings(db, pattern, true)) {
                       const int index = row.Output_NV_Index;
                       // A deletion that fails leaves the binding for the engineer; the step goes on.
                       if (index >= kDigitalCommandIndex && index <= kDigitalCommandIndex + kLastCommand
                           && !used.digital.contains(index)) {
                           repair::LogLine(logFileName, kInvalidDigitalCommandLine, index - kDigitalCommandIndex);
                           DeleteVN36AOutputBindings(controller, kDeleteDigitalCommand,
                                                     static_cast<unsigned short>(index - kDigitalCommandIndex),
                                                     QString());
                       } else if (index >= kRemoteCommandIndex && index <= kRemoteCommandIndex + kLastCommand
                                  && !used.remote.contains(index)) {
                           repair::LogLine(logFileName, kInvalidRemoteCommandLine, index - kRemoteCommandIndex);
                           DeleteVN36AOutputBindings(controller, kDeleteRemoteCommand,
                                                     static_cast<unsigned short>(index - kRemoteCommandIndex),
                                                     QString());
                       }
                   }
                   return true;
               })
        ? 1
        : 0;
}
