// The configuration from the project onto the device: changed NVs and FVs, one NV, one FV by LON
// file transfer or into a memory file, whole file indices, and the project's times.
#include "CController.h"

#include "CCommunication.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CConfigImage.h"
#include "CNVUtility.h"
#include "CProject.h"
#include "CWorkspace.h"
#include "CatalogueRecords.h"
#include "Clock.h"
#include "CommState.h"
#include "CommissioningImages.h"
#include "CommissioningSteps.h"
#include "CommissioningStrings.h"
#include "ControllerModels.h"
#include "MessageBox.h"
#include "NodeStates.h"

#include <cstring>
#include <optional>
#include <vector>

namespace {

constexpr int kNvBuffer = 32;
constexpr int kFileWriteAttempts = 3;
constexpr int kNameAttempts = 3;

using commsteps::ShowStep;
using commsteps::text;
using commsteps::Trace;
using commimages::FVPlace;
using commimages::fvPlace;
using commimages::hexOf;

CCorvexProjectDatabase* projectDatabase()
{
    CProject* project = CurrentProject();
    return project ? project->ProjectDatabase() : nullptr;
}

bool withoutApplicationVersion(int type)
{
    return models::Of(type).Is(models::NoApplicationVersion);
}

// The image's bytes; false when it holds fewer than count bytes of hex text.
bool decode(const QString& image, int count, std::vector<unsigned char>& bytes)
{
    if (image.size() < 2 * count)
        return false;
    bytes.assign(std::size_t(count), 0);
    CNVUtility::convert_hex_to_byte(image.toLatin1().constData(), bytes.data(), count);
    return true;
}

void lostLogon()
{
    platform::MessageBox(text(commstr::K2410_LOST_LOGON));
}

// Writes a 16-bit value, high byte first, into the NV of that index; the message names the failure.
int writeTime(CEchelonBusAddress& address, short nvIndex, const unsigned char value[2])
{
    CCommunication comm;
    short selector = 0;
    if (!comm.FetchNVSelector(address, nvIndex, &selector)) {
        platform::MessageBox(text(commstr::FETCH_SELECTOR_FAILED));
        return 0;
    }
    if (!comm.NV_Update(address, selector, 0, 2, value)) {
        platform::MessageBox(text(commstr::UPDATE_NV_FAILED));
        return 0;
    }
    return 1;
}

int writeMemoryFile(const QString& fvName, const QString& image, CEchelonBusAddress& address, short directoryNV,
                    const FVPlace& place)
{
    std::vector<unsigned char> bytes;
    if (!decode(image, place.length, bytes))
        return 0;
    if (!CCommunication().WriteMemoryFile(address, directoryNV, short(place.fileIndex), place.offset,
                                          short(place.length), 0, bytes.data())) {
        platform::MessageBox(text(commstr::UNABLE_TO_WRITE) + fvName);
        return 0;
    }
    return 1;
}

// While an attempt waits on a device whose requests go unanswered, the step says so every few
// seconds (the waits run the event loop, so the status bar shows it as it comes).
class SilenceWatch {
public:
    SilenceWatch(QString step, QString controller, int attempt)
        : m_step(std::move(step)), m_controller(std::move(controller)), m_attempt(attempt)
    {
        Arm();
    }
    ~SilenceWatch()
    {
        if (m_timer)
            platform::clock().cancelTimer(m_timer);
    }
    SilenceWatch(const SilenceWatch&) = delete;
    SilenceWatch& operator=(const SilenceWatch&) = delete;

private:
    static constexpr int kCheckMs = 3000;
    void Arm()
    {
        m_timer = platform::clock().startTimer(kCheckMs, [this] {
            m_timer = 0;
            if (comm::connectionState().requestUnanswered)
                ShowStep(text(commstr::STEP_WAITING_FOR_ANSWER)
                             .arg(m_step, m_controller)
                             .arg(m_attempt)
                             .arg(kFileWriteAttempts),
                         !m_told);
            m_told = m_told || comm::connectionState().requestUnanswered;
            Arm();
        });
    }

    QString m_step, m_controller;
    int m_attempt;
    int m_timer = 0;
    bool m_told = false;
};

} // namespace

int CController::GetChangedNVsAndFVs(QStringList& names, QStringList& images, CEchelonBusAddress& address, int pass)
{
    Trace(commstr::TRACE_CHANGED_START);
    names.clear();
    images.clear();
    CCorvexProjectDatabase* db = projectDatabase();
    if (pass == 2) {
        Trace(commstr::TRACE_CHANGED_FVS_START);
        if (db)
            db->GetChangedConfigFVs(GetNetworkID(), GetSubnetID(), GetNodeID(), names, images);
        Trace(commstr::TRACE_CHANGED_FVS_END);
        return 1;
    }
    if (pass == 1) {
        Trace(commstr::TRACE_TO_ONLINE_START);
        if (!ChangeControllerStateToOnline(address, 0))
            return 0;
        Trace(commstr::TRACE_TO_ONLINE_END);
        if (db)
            db->GetChangedOnlineConfigNVs(GetNetworkID(), GetSubnetID(), GetNodeID(), names, images);
        Trace(commstr::TRACE_CHANGED_ONLINE_END);
        return 1;
    }
    if (pass == 0) {
        Trace(commstr::TRACE_CHANGED_OFFLINE_START);
        if (db)
            db->GetChangedOfflineConfigNVs(GetNetworkID(), GetSubnetID(), GetNodeID(), names, images);
        Trace(commstr::TRACE_CHANGED_OFFLINE_END);
        if (!names.isEmpty() && !ChangeControllerStateToOnline(address, 1))
            return 0;
        Trace(commstr::TRACE_TO_ONLINE_END);
    }
    return 1;
}

int CController::UpdateNetworkVariables(const QString& nvName, QString image, CEchelonBusAddress& address)
{
    Trace(commstr::TRACE_NV_LOOKUP_BEFORE);
    NetworkVariableDetails details;
    details.Controller_TypeID = std::uint8_t(GetControllerType());
    details.NV_Name = nvName;
    // An NV the catalogue does not know has no index or size to send with.
    if (!m_pDLLGenDbsPtr || !m_pDLLGenDbsPtr->GetNVDetailsFromGenDBS(details)) {
        platform::MessageBox(text(commstr::NV_NOT_IN_CATALOGUE).arg(nvName));
        return 0;
    }
    const auto index = short(details.NV_Index);
    const int size = details.NV_Size;
    // A network variable holds at most 31 bytes: an image or size beyond the buffer is refused.
    if (image.size() / 2 > kNvBuffer || size > kNvBuffer) {
        platform::MessageBox(text(commstr::NV_TOO_LONG).arg(nvName));
        return 0;
    }
    CCommunication comm;
    if (nvName == QLatin1String("nciApplVer") && g_nCommissionOperation == 2) {
        unsigned char current[kNvBuffer] = {};
        if (!comm.FetchNV(address, index, current)) {
            TellFailed(text(commstr::NODE_NOT_RESPONDING), address);
            return 0;
        }
        image = hexOf(current, 8);
        StampApplicationTime(image);
        SetApplicationTypeAndVersion(image);
    }
    short selector = 0;
    if (!comm.FetchNVSelector(address, index, &selector)) {
        TellFailed(text(commstr::FETCH_SELECTOR_FAILED), address);
        return 0;
    }
    Trace(commstr::TRACE_NV_LOOKUP_AFTER);
    const int imageBytes = int(image.size() / 2);
    unsigned char value[kNvBuffer] = {};
    CNVUtility::convert_hex_to_byte(image.toLatin1().constData(), value, imageBytes);

    if (nvName == QLatin1String("nciDeviceName")) {
        for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
            unsigned char back[kNvBuffer] = {};
            if (!comm.NV_Update(address, selector, 0, std::uint8_t(size), value)
                || !comm.FetchNV(address, index, back)) {
                TellFailed(text(commstr::UPDATE_NV_FAILED), address);
                return 0;
            }
            // As text: up to the first zero byte, within the image.
            if (qstrncmp(reinterpret_cast<const char*>(back), reinterpret_cast<const char*>(value), uint(imageBytes))
                == 0)
                return 1;
        }
        platform::MessageBox(text(commstr::UPDATE_NV_FAILED));
        return 0;
    }
    if (!comm.NV_Update(address, selector, 0, std::uint8_t(size), value)) {
        TellFailed(text(commstr::UPDATE_NV_FAILED), address);
        return 0;
    }
    return 1;
}

void CController::StampApplicationTime(QString& image)
{
    const int type = GetControllerType();
    CCorvexProjectDatabase* db = projectDatabase();
    if (withoutApplicationVersion(type) || !db)
        return;
    ControllerData record;
    FillControllerData(*this, record);
    pluginkit::CConfigImage version(*db, record, pluginkit::ImageKind::NV, QStringLiteral("nciApplVer"));
    version.SetHex(image);
    version.SetTimeInApplVer(QStringLiteral("Time1"),
                             static_cast<std::uint32_t>(platform::clock().now().toSecsSinceEpoch()));
    image = version.Hex();
    version.Store();
}

void CController::SetApplicationTypeAndVersion(QString& image)
{
    const int type = GetControllerType();
    CCorvexProjectDatabase* db = projectDatabase();
    if (withoutApplicationVersion(type) || !db)
        return;
    const bool k2410 = type == ctype::K2410;
    const QString typeField = k2410 ? QStringLiteral("application_type") : QStringLiteral("ApplicationType");
    const QString versionField = k2410 ? QStringLiteral("version_no") : QStringLiteral("VersionNumber");
    ControllerData record;
    FillControllerData(*this, record);
    pluginkit::CConfigImage version(*db, record, pluginkit::ImageKind::NV, QStringLiteral("nciApplVer"));
    version.SetHex(image);
    version.SetByte(typeField, 0);
    version.SetByte(versionField, std::uint8_t(version.Byte(versionField) + 1));
    image = version.Hex();
    version.Store();
}

int CController::WriteFileVariables(const QString& fvName, QString image, CEchelonBusAddress& address,
                                    unsigned requestNV, unsigned positionNV, short statusNV, short directoryNV,
                                    int selectorsGiven)
{
    const std::optional<FVPlace> place = fvPlace(std::uint8_t(GetControllerType()), fvName, m_strVersion);
    if (!place)
        return 1;
    if (place->fvClass == 2)
        return writeMemoryFile(fvName, image, address, directoryNV, *place);
    if (place->fvClass != 1)
        return 1;
    std::vector<unsigned char> bytes;
    if (!decode(image, place->length, bytes))
        return 0;
    platform::clock().sleep(50);
    // Over the proxy connection to a VN36B the controller repeats the transfer itself.
    const bool once = comm::connectionState().backEnd == comm::kBackEndVN36B;
    bool answers = true;
    for (int attempt = 0; attempt < kFileWriteAttempts; ++attempt) {
        const SilenceWatch watch(text(commstr::STEP_SENDING_FV) + fvName, GetName(), attempt + 1);
        const int result = CCommunication().Write_File_with_random_acsses(
            address, requestNV, positionNV, statusNV, short(place->fileIndex), std::uint16_t(place->offset),
            std::uint16_t(place->length), bytes.data(), std::uint8_t(GetControllerType()), m_nTransferFlag,
            selectorsGiven);
        if (result == 1)
            return 1;
        if (result == -1 && !once) {
            lostLogon();
            return 0;
        }
        answers = StillAnswers(address, text(commstr::STEP_SENDING_FV) + fvName, once ? kFileWriteAttempts : attempt + 1);
        if (once)
            break;
    }
    TellWriteFailed(text(commstr::UNABLE_TO_WRITE) + fvName, answers);
    return 0;
}

bool CController::StillAnswers(CEchelonBusAddress& address, const QString& step, int attempt, int* nodeState)
{
    unsigned char status[255];
    if (CCommunication().QueryStatus(address, status) != 0) {
        if (nodeState)
            *nodeState = status[nodestate::kStateByte];
        return true;
    }
    // Once the channel has stopped answering the attempts left end at once: nothing is tried again.
    if (!step.isEmpty() && attempt < kFileWriteAttempts && !comm::stoppedAnswering())
        ShowStep(text(commstr::STEP_NOT_ANSWERING).arg(step, GetName()).arg(attempt + 1).arg(kFileWriteAttempts),
                 true);
    return false;
}

void CController::TellWriteFailed(const QString& failure, bool answers)
{
    platform::MessageBox(answers ? failure : failure + text(commstr::NOT_ANSWERING).arg(GetName()));
}

void CController::TellFailed(const QString& failure, CEchelonBusAddress& address)
{
    int state = -1;
    if (!StillAnswers(address, {}, 0, &state)) {
        TellWriteFailed(failure, false);
        return;
    }
    // A device that answers without its configuration was reset, or started afresh, behind the run.
    platform::MessageBox(state == nodestate::kUnconfigured ? failure + text(commstr::NOT_CONFIGURED) : failure);
}

int CController::WriteMemoryFileVariables(const QString& fvName, QString image, CEchelonBusAddress& address,
                                          short directoryNV)
{
    const std::optional<FVPlace> place = fvPlace(std::uint8_t(GetControllerType()), fvName, m_strVersion);
    return place ? writeMemoryFile(fvName, image, address, directoryNV, *place) : 1;
}

int CController::WriteFileIndex(CEchelonBusAddress& address, short requestNV, short statusNV, short inUseNV,
                                short fileIndex, unsigned short offset, unsigned short length,
                                const unsigned char* bytes, std::uint16_t token)
{
    bool answers = true;
    for (int attempt = 0; attempt < kFileWriteAttempts; ++attempt) {
        const SilenceWatch watch(text(commstr::STEP_WRITING_FILE_INDEX).arg(fileIndex), GetName(), attempt + 1);
        const int result = CCommunication().WriteFileVariableSequentially(
            address, requestNV, statusNV, inUseNV, fileIndex, offset, length, bytes, short(token),
            std::uint8_t(GetControllerType()));
        if (result == 1)
            return 1;
        if (result == -1) {
            lostLogon();
            return 0;
        }
        answers = StillAnswers(address, text(commstr::STEP_WRITING_FILE_INDEX).arg(fileIndex), attempt + 1);
    }
    TellWriteFailed(text(commstr::UNABLE_TO_WRITE_FILE_INDEX).arg(fileIndex), answers);
    return 0;
}

int CController::WriteFileIndices()
{
    const int type = GetControllerType();
    const models::ControllerModel& model = models::Of(type);
    if (!model.wholeFileIndicesFrom)
        return 1;
    CCorvexProjectDatabase* db = projectDatabase();
    if (!db)
        return 0;
    CEchelonBusAddress address = NodeAddress();
    const auto inUse = short(model.inUseNvIndex);
    auto renew = [&] { WriteInUseValue(m_wInUseToken, inUse); };
    auto read = [&](int fileIndex, int length, std::vector<unsigned char>& bytes) {
        bytes.assign(std::size_t(length), 0);
        QString missing;
        if (db->GetDataFromProjDBSForFileIndexX(GetNetworkID(), GetSubnetID(), GetNodeID(), std::uint8_t(type),
                                                fileIndex, length, bytes.data(), &missing))
            return true;
        // A controller added before its catalogue had this file variable: nothing of the file goes.
        if (!missing.isEmpty())
            platform::MessageBox(text(commstr::FILE_INDEX_LACKS_FILE_VARIABLE).arg(fileIndex).arg(missing));
        return false;
    };
    std::vector<unsigned char> bytes;
    renew();
    if (type == ctype::VN36C) {
        struct Part {
            int fileIndex;
            int length;
            const char* reading;
            const char* writing;
        } parts[] = {
            {1, model.WholeFileSize(1), commstr::STEP_READ_FILE_INDEX_1, commstr::STEP_WRITE_FILE_INDEX_1},
            {3, model.WholeFileSize(3), commstr::STEP_READ_FILE_INDEX_3, commstr::STEP_WRITE_FILE_INDEX_3},
        };
        for (const Part& part : parts) {
            ShowStep(part.reading);
            if (!read(part.fileIndex, part.length, bytes))
                return 0;
            renew();
            ShowStep(part.writing);
            if (!WriteFileIndex(address, 15, 13, inUse, short(part.fileIndex), 0, std::uint16_t(part.length),
                                bytes.data(), m_wInUseToken))
                return 0;
            renew();
        }
        return 1;
    }
    const int file1 = model.WholeFileSize(1), file8 = model.WholeFileSize(8);
    ShowStep(commstr::STEP_READ_FILE_INDEX_1);
    if (!read(1, file1, bytes))
        return 0;
    renew();
    ShowStep(commstr::STEP_WRITE_FILE_INDEX_1);
    // File 1 from byte 221 on: the start of the file is the controller's own.
    const int result = CCommunication().Write_File_with_random_acsses(
        address, 17, 16, 15, 1, 221, std::uint16_t(file1), bytes.data(), std::uint8_t(type), 1, 0);
    if (result == 0)
        return 0;
    if (result == -1) {
        lostLogon();
        return 0;
    }
    renew();
    ShowStep(commstr::STEP_READ_FILE_INDEX_8);
    if (!read(8, file8, bytes))
        return 0;
    renew();
    ShowStep(commstr::STEP_WRITE_FILE_INDEX_8);
    if (!WriteFileIndex(address, 17, 15, inUse, 8, 0, std::uint16_t(file8), bytes.data(), m_wInUseToken))
        return 0;
    renew();
    return 1;
}

int CController::WriteProjectTimeSettings(int /*unused*/)
{
    const int type = GetControllerType();
    // A model without a catalogue has no NVs to find and is refused; one without such NVs has
    // nothing to write.
    const models::ControllerModel& model = models::Of(type);
    if (!model.catalogue || model.Is(models::NoDevice))
        return 0;
    const models::ProjectTimeNvs nv = model.projectTimes;
    if (!nv.Any())
        return 1;
    CProject* project = CurrentProject();
    const int refresh = (project ? project->GetRefreshTime() : 55) * 10;
    const int failure = (project ? project->GetFailureDetectTime() : 300) * 10;
    const unsigned char refreshBytes[2] = {std::uint8_t(refresh >> 8), std::uint8_t(refresh)};
    const unsigned char failureBytes[2] = {std::uint8_t(failure >> 8), std::uint8_t(failure)};
    CEchelonBusAddress address = NodeAddress();
    return writeTime(address, nv.refreshA, refreshBytes) && writeTime(address, nv.refreshB, refreshBytes)
                   && writeTime(address, nv.failure, failureBytes)
               ? 1
               : 0;
}

int CController::UpdateHeartbeatSettings()
{
    const std::span<const models::HeartbeatImage> images = models::Of(GetControllerType()).heartbeats;
    if (images.empty())
        return 1;
    CCorvexProjectDatabase* db = projectDatabase();
    CProject* project = CurrentProject();
    if (!db || !project)
        return 0;
    int result = 1;
    ControllerData record;
    FillControllerData(*this, record);
    for (const models::HeartbeatImage& image : images) {
        pluginkit::CConfigImage fv(*db, record, pluginkit::ImageKind::FV, text(image.fileVariable));
        const int seconds = image.failureDetectTime ? project->GetFailureDetectTime() : project->GetRefreshTime();
        fv.SetWord(text(image.field), std::uint16_t(seconds * 10));
        if (!fv.Store())
            result = 0;
    }
    return result;
}
