// The upload: the device's configuration NVs and FVs into the project's images, its hardware model,
// the VN36A's and VN36C's name records that follow from them, and the controller marked not
// commissioned. The project's stores run in one transaction that only a finished upload commits.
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
#include "CommissioningPrompts.h"
#include "CommissioningSteps.h"
#include "CommissioningStrings.h"
#include "ControllerModels.h"
#include "MessageBox.h"
#include "NodeStates.h"
#include "PluginCall.h"
#include "PluginExports.h"
#include "ProjectRecords.h"
#include "VN36A.h"

#include <optional>
#include <span>
#include <vector>

namespace {

using commimages::hexOf;
using commsteps::ShowStep;
using commsteps::text;
using commsteps::Trace;

constexpr int kNvBytes = 32;
constexpr int kBufferSlack = 255;
constexpr int kUploadReadAttempts = 3;
constexpr int kRenewAfterReads = 41;
constexpr int kNotAnsweringPauseMs = 1000;
constexpr int kThermostatDataWaitMs = 1000;
constexpr int kVN36ARebuildMode = 2;
constexpr unsigned char kCompareDomainIndex = 1;
constexpr int kLocalPoints = 22;

void tell(const char* latin1)
{
    platform::MessageBox(text(latin1));
}

CProject* openProject()
{
    return CurrentProject();
}

CCorvexProjectDatabase* uploadDatabase()
{
    CProject* project = openProject();
    return project ? project->ProjectDatabase() : nullptr;
}

// The VN36B proxy connection repeats a failed file transfer itself.
bool throughVN36B()
{
    return comm::connectionState().backEnd == comm::kBackEndVN36B;
}

class UploadRun {
public:
    explicit UploadRun(CController& controller) : c(controller), m_type(controller.GetControllerType()) {}

    int Execute();

private:
    int NetworkId() const { return c.GetNetworkID(); }
    std::uint8_t SubnetId() const { return c.GetSubnetID(); }
    std::uint8_t NodeId() const { return c.GetNodeID(); }
    // The lock renewed; a renewal the device does not answer ends the upload with why.
    bool Renew();

    void CompareVN36ADomainEntry();
    void FetchFileTransferIndices();
    bool ReceiveNetworkVariables();
    bool ReceiveFileVariables(std::optional<WaitCursorScope>& wait);
    // The file variables whose images the file-variable pass changed.
    QStringList ChangedFileVariables();
    // The model's plug-in reads what the file-variable pass changed; false, after one box naming the
    // controller, when it does not.
    bool PluginReadsUpload(const QStringList& changed);
    bool RebuildNameRecords();
    int Finish();

    CController& c;
    const int m_type;
    CCorvexProjectDatabase* m_db = nullptr;
    CEchelonBusAddress m_address;
    std::optional<CTransaction> m_transaction;
    int m_fileKinds = 0;
    QStringList m_fileNames, m_filesBefore; // the file variables and their images before their pass
    short m_requestNv = 0, m_positionNv = 0, m_statusNv = 0, m_directoryNv = 0;
};

bool UploadRun::Renew()
{
    if (c.SetInUse(c.m_wInUseToken))
        return true;
    // A thermostat that another device took over has said so itself.
    if (!c.StillAnswers(m_address))
        c.TellWriteFailed(text(commstr::IN_USE_NOT_RENEWED), false);
    return false;
}

void UploadRun::CompareVN36ADomainEntry()
{
    c.m_strVersion.clear();
    // The version selects the FV layouts; without it none is found and the FVs are passed over.
    c.ReadApplicationVersion();
    // A query that fails compares zeros.
    unsigned char entry[15] = {};
    CCommunication().QueryDomainTable(m_address, kCompareDomainIndex, entry);
    if (entry[6] != SubnetId() || (entry[7] & 0x7F) != NodeId())
        tell(commstr::UPLOAD_DOMAIN_MISMATCH);
}

void UploadRun::FetchFileTransferIndices()
{
    CCorvexGenericDatabase* catalogue = m_pDLLGenDbsPtr;
    m_fileKinds = catalogue ? catalogue->CheckHasFileVariables(m_type) : 0;
    if (m_fileKinds == 1 || m_fileKinds == 3)
        catalogue->GetFileTransferIndices(short(m_type), m_requestNv, m_positionNv, m_statusNv);
    if (m_fileKinds == 2 || m_fileKinds == 3)
        catalogue->GetMemoryFileTransferIndices(short(m_type), m_directoryNv);
}

bool UploadRun::ReceiveNetworkVariables()
{
    QStringList names, images;
    m_db->GetConfigNVs(NetworkId(), SubnetId(), NodeId(), names, images);
    CNVUtility codec;
    int reads = 0;
    for (const QString& name : names) {
        if (name.isEmpty()) {
            tell(commstr::UPLOAD_EMPTY_NAME);
            continue;
        }
        ShowStep(text(commstr::STEP_RECEIVING_NV) + name, true);
        if (!c.ReadNetworkVariables(name, m_address, codec)) {
            c.TellFailed(text(commstr::UNABLE_TO_READ_NV) + name, m_address);
            return false;
        }
        if (++reads == kRenewAfterReads) {
            reads = 0;
            if (!Renew())
                return false;
        }
    }
    return true;
}

bool UploadRun::ReceiveFileVariables(std::optional<WaitCursorScope>& wait)
{
    QStringList names, images;
    m_db->GetConfigFVs(NetworkId(), SubnetId(), NodeId(), names, images);
    m_fileNames = names;
    m_filesBefore = images;
    if (models::Of(m_type).Is(models::SelectiveUpload)) {
        // The operator's dialogs show the arrow, not the wait cursor.
        wait.reset();
        const int selective = AskUploadOption(m_type);
        if (selective == 1) {
            int received = 0;
            AskSelectiveUpload(c, names, received);
        }
        wait.emplace();
        if (selective == 1)
            return true;
    }
    for (const QString& name : names) {
        if (name.isEmpty()) {
            tell(commstr::UPLOAD_EMPTY_NAME);
            continue;
        }
        if (!Renew())
            return false;
        ShowStep(text(commstr::STEP_RECEIVING_FV) + name, true);
        if (!c.ReadFileVariables(name, m_address, m_requestNv, m_positionNv, m_statusNv, m_directoryNv))
            return false;
    }
    return true;
}

QStringList UploadRun::ChangedFileVariables()
{
    QStringList names, images, changed;
    m_db->GetConfigFVs(NetworkId(), SubnetId(), NodeId(), names, images);
    // The pass stores images and adds no file variable: before and after pair by position.
    for (qsizetype i = 0; i < names.size(); ++i)
        if (names[i] != m_fileNames.value(i) || images[i] != m_filesBefore.value(i))
            changed << names[i];
    return changed;
}

bool UploadRun::PluginReadsUpload(const QStringList& changed)
{
    if (!models::Of(m_type).Is(models::UploadChecked))
        return true;
    pluginkit::PluginCall call = pluginkit::PluginCall::ForControllerType(m_type);
    // A plug-in that is not there is passed over after its message, as for the other exports.
    if (!call.Load())
        return true;
    auto check = call.Resolve<CheckUploadedConfigurationFn>(pluginexports::CheckUploadedConfiguration);
    if (!check)
        return true;
    QString unreadable;
    if (check(PluginRecordOf(c), changed, &unreadable))
        return true;
    platform::MessageBox(text(commstr::FILES_HOLD_NO_CONFIGURATION).arg(c.GetName(), unreadable));
    return false;
}

bool UploadRun::RebuildNameRecords()
{
    if (!models::Of(m_type).Is(models::NamedPoints))
        return true;
    CProject* project = openProject();
    ControllerData record;
    if (!project || !m_db->GetControllerDetailsFromName(NetworkId(), c.GetName(), record))
        return false;
    if (m_type == ctype::VN36A)
        return project->RebuildVN36AExtensionRecords(record, kVN36ARebuildMode) != 0;
    return project->RebuildVN36CExtensionRecords(record) != 0
           && m_db->UpdateVN36CObjectNamesInObjectTable(NetworkId(), SubnetId(), NodeId()) != 0;
}

int UploadRun::Finish()
{
    const int stateBefore = c.GetConfigState();
    if (!c.SetConfigState(1))
        return 0;
    c.SetInUse(0);
    c.CheckVN36ALoopConfigurations();
    if (!m_transaction->Commit()) {
        // The database kept none of it: the object goes back to the state the project holds.
        c.StoreConfigState(stateBefore);
        NotifyProjectObservers([](IProjectObserver& observer) { observer.ControllerStatesChanged(); });
        return 0;
    }
    std::uint8_t model = 0;
    if (m_db->ReadControllerModelTypeFromProjDbs(NetworkId(), SubnetId(), NodeId(), model))
        c.SetModelType(model);
    return 1;
}

int UploadRun::Execute()
{
    std::optional<WaitCursorScope> wait(std::in_place);
    m_db = uploadDatabase();
    if (!m_db)
        return 0;
    if (!QueryInterfaceStatus()) {
        tell(commstr::INTERFACE_NOT_AVAILABLE);
        return -3;
    }
    g_strCurrentNeuronID = c.GetNeuronID();
    g_nCurrentControllerType = std::uint8_t(m_type);
    c.m_nTransferFlag = 1;
    m_address.Make_LonBus_Address(c.GetNeuronID().toLatin1().constData());

    if (m_type == ctype::VN36C && !c.CheckVN36CVersion())
        return 0;
    c.DrawInUseToken();
    // A model whose catalogue lacks nviInUse is not stopped here; its selector fetch below is.
    c.LookUpInUseIndex();

    unsigned char status[255] = {};
    if (!CCommunication().QueryStatus(m_address, status, sizeof status)) {
        tell(commstr::NODE_NOT_RESPONDING);
        platform::clock().sleep(kNotAnsweringPauseMs);
        return -2;
    }
    if (!c.CheckControllerNodeTypeNumber())
        return 0;
    // The token goes to the node's own selector of nviInUse, and only into a node no other tool holds.
    if (!c.FetchInUseSelector()) {
        c.TellFailed(text(commstr::IN_USE_SELECTOR_UNREAD), m_address);
        return 0;
    }
    if (const int claimed = c.ClaimNode(status[nodestate::kStateByte]); claimed != 1)
        return claimed;
    if (m_type == ctype::VN36A)
        CompareVN36ADomainEntry();
    FetchFileTransferIndices();

    m_transaction.emplace(*m_db);
    if (!m_transaction->IsActive())
        return 0;
    if (!ReceiveNetworkVariables())
        return 0;
    if (m_fileKinds != 0 && !ReceiveFileVariables(wait))
        return 0;
    // What the device's files hold is kept only when the plug-in reads it; a device that holds what
    // the project holds needs no reading.
    const QStringList changed = m_fileKinds != 0 ? ChangedFileVariables() : QStringList();
    if (!changed.isEmpty() && !PluginReadsUpload(changed))
        return 0;
    if (m_type == ctype::K2410) {
        if (!Renew())
            return 0;
        platform::clock().sleep(kThermostatDataWaitMs);
        CNVUtility codec;
        if (!c.ReadNetworkVariables(QStringLiteral("nvoData1"), m_address, codec)) {
            c.TellFailed(text(commstr::UNABLE_TO_READ_NV) + QStringLiteral("nvoData1"), m_address);
            return 0;
        }
    }
    if (const models::HardwareModel& source = models::Of(m_type).hardwareModel;
        source.nv && !c.WriteControllerModelToDB(text(source.nv), text(source.field)))
        return 0;
    // The name records follow from the file variables: a device that holds what the project holds
    // leaves them, and the user's unit choices in them, as they are.
    if (!changed.isEmpty() && !RebuildNameRecords())
        return 0;
    return Finish();
}

// The K2410's plug-in derives the model from its uploaded configuration.
int postUploadToK2410(const CController& c, const QString& fvName, const QString& image)
{
    pluginkit::PluginCall call = pluginkit::PluginCall::ForControllerType(ctype::K2410);
    // A plug-in that is not there is passed over after its message.
    if (!call.Load())
        return 1;
    auto postUpload = call.Resolve<PostUploadFn>(pluginexports::PostUpload);
    if (!postUpload)
        return 0;
    const ControllerData record = PluginRecordOf(c);
    CProject* project = openProject();
    const int answer = project ? postUpload(record, project->GetEngineeringUnits(), project->GetRefreshTime(),
                                            project->GetFailureDetectTime(), project->GetLineFrequency(), fvName,
                                            image)
                               : postUpload(record, 0, 55, 300, 0, fvName, image);
    return answer != 0 ? 1 : 0;
}

// The value names a local point: kind in the low byte, number in the high byte.
void markLocalPoint(unsigned short value, unsigned char* flags)
{
    const int kind = value & 0xFF;
    const int number = value >> 8;
    const int flag = kind == 20 ? 8 + number : kind == 21 ? 14 + number : -1;
    if (flag >= 0 && flag < kLocalPoints)
        flags[flag] = 1;
}

} // namespace

int CController::Upload()
{
    m_bInUseSelectorFetched = false;
    const int result = UploadRun(*this).Execute();
    // A finished upload released the device on its way; one that stopped half-way releases it here,
    // or the next commission would find it held.
    if (result != 1)
        ReleaseInUse(result);
    return result;
}

int CController::ReadNetworkVariables(const QString& nvName, CEchelonBusAddress& address, CNVUtility& /*codec*/)
{
    const int type = GetControllerType();
    NetworkVariableDetails details;
    details.Controller_TypeID = std::uint8_t(type);
    details.NV_Name = nvName;
    // Without its index the fetch would read another NV into this one's image.
    if (!m_pDLLGenDbsPtr || !m_pDLLGenDbsPtr->GetNVDetailsFromGenDBS(details))
        return 1;
    unsigned char value[kNvBytes] = {};
    if (!CCommunication().FetchNV(address, short(details.NV_Index), value))
        return 0;
    const QString image = hexOf(value, kNvBytes);
    CCorvexProjectDatabase* db = uploadDatabase();
    if (!db)
        return 0;
    if (type == ctype::K2410 && nvName == QLatin1String("nvoData1")) {
        const pluginkit::CConfigImage fetched =
            pluginkit::CConfigImage::FromHex(type, pluginkit::ImageKind::NV, nvName, image);
        std::uint8_t mode = 0;
        if (!fetched.IsKnown() || !fetched.Read(QStringLiteral("sysMode"), mode))
            return 0;
        ControllerData record;
        FillControllerData(*this, record);
        const QString target = QStringLiteral("nviApplicMode");
        pluginkit::CConfigImage applicMode(*db, record, pluginkit::ImageKind::NV, target);
        if (!applicMode.IsStored() || !applicMode.IsKnown() || !applicMode.SetByte(target, mode))
            return 0;
        applicMode.Store();
        return 1;
    }
    // An image the device holds as the project does stays as stored: neither longer nor marked changed.
    QString stored;
    if (db->GetNVDataFromProjDbs(GetNetworkID(), GetSubnetID(), GetNodeID(), nvName, stored) && !stored.isEmpty()
        && image.startsWith(stored, Qt::CaseInsensitive) && image.mid(stored.size()).count(QLatin1Char('0'))
                                                                  == image.size() - stored.size())
        return 1;
    db->SetNVDataInProjDbs(GetNetworkID(), GetSubnetID(), GetNodeID(), nvName, image);
    return 1;
}

int CController::ReadFileVariables(const QString& fvName, CEchelonBusAddress& address, short requestNV,
                                   short positionNV, short statusNV, short directoryNV)
{
    const int type = GetControllerType();
    const std::optional<commimages::FVPlace> place = commimages::fvPlace(std::uint8_t(type), fvName, m_strVersion);
    if (!place)
        return 1;
    if (place->fvClass == 2) {
        for (int attempt = 0; attempt < kUploadReadAttempts; ++attempt)
            if (ReadMemoryFileVariables(fvName, address, directoryNV))
                return 1;
        return 0;
    }
    if (place->fvClass != 1)
        return 1;
    if (place->length == 0)
        tell(commstr::FILE_LENGTH_ZERO);
    std::vector<unsigned char> buffer(std::size_t(place->length) + kBufferSlack, 0);
    const bool once = throughVN36B();
    bool read = false;
    for (int attempt = 0; attempt < kUploadReadAttempts && !read; ++attempt) {
        const int result = CCommunication().Read_File_with_random_acsses(
            address, unsigned(std::uint16_t(requestNV)), unsigned(std::uint16_t(positionNV)), statusNV,
            std::uint8_t(place->fileIndex), std::uint16_t(place->offset), std::uint16_t(place->length),
            buffer.data(), std::uint8_t(type), m_nTransferFlag);
        if (result == 1)
            read = true;
        else if (result == -1) {
            tell(commstr::FV_LOST_LOGON);
            return 0;
        } else if (once)
            break;
    }
    if (!read) {
        TellFailed(text(commstr::UNABLE_TO_FETCH_FV) + fvName, address);
        return 0;
    }
    const QString image = hexOf(buffer.data(), place->length);
    if (CCorvexProjectDatabase* db = uploadDatabase())
        db->SetFVDataInProjDbs(GetNetworkID(), GetSubnetID(), GetNodeID(), fvName, image);
    if (type == ctype::K2410 && fvName == QLatin1String("nciConfig"))
        return postUploadToK2410(*this, fvName, image);
    return 1;
}

int CController::ReadMemoryFileVariables(const QString& fvName, CEchelonBusAddress& address, short directoryNV)
{
    const std::optional<commimages::FVPlace> place =
        commimages::fvPlace(std::uint8_t(GetControllerType()), fvName, m_strVersion);
    if (!place)
        return 1;
    std::vector<unsigned char> buffer(std::size_t(place->length) + kBufferSlack, 0);
    if (!CCommunication().ReadMemoryFile(address, directoryNV, short(place->fileIndex), place->offset,
                                         short(place->length), buffer.data())) {
        TellFailed(text(commstr::UNABLE_TO_FETCH_FV) + fvName, address);
        return 0;
    }
    if (CCorvexProjectDatabase* db = uploadDatabase())
        db->SetFVDataInProjDbs(GetNetworkID(), GetSubnetID(), GetNodeID(), fvName, hexOf(buffer.data(), place->length));
    return 1;
}

int CController::WriteControllerModelToDB(QString nvName, QString fieldName)
{
    const int type = GetControllerType();
    Trace(commstr::TRACE_MODEL_WRITE_BEFORE);
    NetworkVariableDetails details;
    details.Controller_TypeID = std::uint8_t(type);
    details.NV_Name = nvName;
    const bool known = m_pDLLGenDbsPtr && m_pDLLGenDbsPtr->GetNVDetailsFromGenDBS(details);
    Trace(commstr::TRACE_MODEL_WRITE_AFTER);
    if (!known)
        return 0;
    CEchelonBusAddress address = NodeAddress();
    unsigned char value[kNvBytes] = {};
    if (!CCommunication().FetchNV(address, short(details.NV_Index), value)) {
        TellFailed(text(commstr::UNABLE_TO_READ_NV) + nvName, address);
        return 0;
    }
    const QString image = hexOf(value, kNvBytes);
    CNVUtility codec;
    codec.Init(std::uint8_t(type), nvName, image.toLatin1().constData());
    short reported = 0;
    codec.GetBitfield(fieldName, &reported);
    int model = reported & 0xFF;
    if (type == ctype::DEZAD && model != 0) {
        const int code = value[27] & 0x07;
        model = code == 0 ? 1 : code == 4 ? 2 : code;
    }
    if (const models::HardwareModel& accepted = models::Of(type).hardwareModel; accepted.uploadHigh != 0) {
        unsigned char byte = 0;
        codec.GetIntFieldType(fieldName, &byte);
        model = byte;
        if (model < accepted.uploadLow || model > accepted.uploadHigh) {
            platform::MessageBox(text(commstr::UNRECOGNISED_MODEL).arg(GetName()));
            return 0;
        }
    }
    CCorvexProjectDatabase* db = uploadDatabase();
    return db && db->UpdateControllerModelTypeInProjDbs(GetNetworkID(), GetSubnetID(), GetNodeID(),
                                                        std::uint8_t(model))
               ? 1
               : 0;
}

int CController::CheckVN36ALoopConfigurations()
{
    if (GetControllerType() != ctype::VN36A)
        return 1;
    CCorvexProjectDatabase* db = uploadDatabase();
    unsigned char flags[kLocalPoints] = {};
    // Flags that cannot be read are not written back over the table.
    if (!db || !db->ReadLocalInputFromDatabase(GetNetworkID(), GetSubnetID(), GetNodeID(), flags))
        return 1;
    auto markFrom = [&](const QString& fvName, std::span<const char* const> fields) {
        QString name = fvName, image;
        if (!db->GetFVDataFromProjDbs(GetNetworkID(), GetSubnetID(), GetNodeID(), name, image))
            return;
        CNVUtility codec;
        codec.InitFV(std::uint8_t(GetControllerType()), name, image.toLatin1().constData(), int(image.size() / 2));
        for (const char* field : fields) {
            QString fieldName = text(field);
            unsigned short value = 0;
            if (codec.GetLongFieldType(fieldName, &value))
                markLocalPoint(value, flags);
        }
    };
    namespace hmr = models::vn36a;
    const char* const startStopOutput[] = {hmr::kStartStopOutputField};
    for (int loop = 1; loop <= hmr::kStartStopLoops; ++loop)
        markFrom(hmr::LoopConfiguration(models::Loop::StartStop, loop), startStopOutput);
    for (int loop = 1; loop <= hmr::kControlLoops; ++loop)
        markFrom(hmr::LoopConfiguration(models::Loop::Control, loop), hmr::ControlLoopOutputFields());
    db->WriteLocalInputToDatabase(GetNetworkID(), GetSubnetID(), GetNodeID(), flags);
    return 1;
}
