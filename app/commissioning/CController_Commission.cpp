// The commissioning run: interface and node checks, the in-use claim, the model's plug-in veto, the
// configuration download in its passes, the tables when they changed, and the result in the project.
#include "CController.h"

#include "CCommunication.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CProject.h"
#include "CommissioningImages.h"
#include "CWorkspace.h"
#include "Clock.h"
#include "CommissioningPrompts.h"
#include "CommissioningSteps.h"
#include "CommissioningStrings.h"
#include "ControllerModels.h"
#include "MessageBox.h"
#include "NameTables.h"
#include "NodeStates.h"
#include "PluginCall.h"
#include "PluginExports.h"
#include "ProjectRecords.h"

#include <algorithm>
#include <optional>

using commsteps::ShowStep;
using commsteps::text;
using commsteps::Trace;

namespace {

constexpr int kRenewAfterMs = 45000;
constexpr int kVN36CSettleMs = 5000;
constexpr short kM5100ReleaseNv = 20;
constexpr short kExtensionAddressImage = 1;
constexpr short kExtensionSelectorImage = 2;

void clearStepText()
{
    ShowStep(QString(), false);
}

void message(const char* latin1)
{
    platform::MessageBox(text(latin1));
}

// "major.minor" of a version text as numbers; nothing for a text that is none.
std::optional<std::pair<int, int>> majorMinor(const QString& version)
{
    const QStringList parts = version.split(u'.');
    bool majorOk = false, minorOk = false;
    const int major = parts.value(0).toInt(&majorOk);
    const int minor = parts.size() > 1 ? parts[1].toInt(&minorOk) : 0;
    if (!majorOk || (parts.size() > 1 && !minorOk))
        return std::nullopt;
    return std::pair{major, minor};
}

// Whether a full download of the model writes whole file indices at that application version,
// compared as numbers: "2.10" is above "2.4".
bool writesWholeFileIndices(int type, const QString& version)
{
    const char* from = models::Of(type).wholeFileIndicesFrom;
    if (!from)
        return false;
    if (!*from)
        return true;
    const auto have = majorMinor(version), need = majorMinor(QString::fromLatin1(from));
    return have && need && *have >= *need;
}

class CommissioningRun {
public:
    CommissioningRun(CController& controller, int mode, int fully, int sequential)
        : c(controller), m_mode(mode), m_fully(fully != 0), m_sequential(sequential != 0),
          m_type(controller.GetControllerType())
    {
        CProject* project = CurrentProject();
        m_project = project;
        m_db = project ? project->ProjectDatabase() : nullptr;
    }

    int Execute();
    // True once the run has begun to download (its domain table step).
    bool DownloadBegun() const { return m_downloadBegun; }

private:
    int NetworkId() const { return c.GetNetworkID(); }
    std::uint8_t SubnetId() const { return c.GetSubnetID(); }
    std::uint8_t NodeId() const { return c.GetNodeID(); }
    // The lock renewed; a renewal the device does not answer ends the run with why (failure: what
    // could not be done, the renewal itself when empty).
    bool Renew(const QString& failure = {});
    ControllerData PluginRecord() const;

    int CheckVN36C();
    int CheckKeypane();
    int CheckFileLayoutKnown();
    // Why the device does not hold what the project last commissioned into it: found not configured,
    // another program stamp (nciApplVer) than the one the project last sent, or (a model that names
    // its points) another header of its attribute table; empty when it holds it.
    QString DeviceDiffers();
    // The device's attribute table begins with the project's header; false too when it cannot be read.
    bool DeviceHoldsTheAttributeHeader();
    int PreCommission();
    std::optional<int> SetUpFileVariables();
    std::optional<int> RunPass(int pass);
    std::optional<int> SendItems(int pass, const QStringList& names, const QStringList& images);
    std::optional<int> Tables();
    int Finish();

    CController& c;
    const int m_mode;
    const bool m_fully;
    const bool m_sequential;
    const int m_type;
    CProject* m_project = nullptr;
    CCorvexProjectDatabase* m_db = nullptr;
    CEchelonBusAddress m_address;
    bool m_downloadBegun = false;
    int m_resultMark = 0; // 0 none, 1 failed, 2 selector-table error
    int m_fvKind = 1;
    short m_requestNv = 0, m_positionNv = 0, m_statusNv = 0, m_directoryNv = 0;
    short m_requestSelector = 0, m_positionSelector = 0;
    int m_timeBase = 0;
    bool m_fullDownload = false;
    std::uint8_t m_quick = 0;
    bool m_foundUnconfigured = false;
    // A quick commission of a device that does not hold the project sends everything, as a full one.
    bool m_sendAll = false;
};

bool CommissioningRun::Renew(const QString& failure)
{
    if (c.SetInUse(c.m_wInUseToken))
        return true;
    // A thermostat that another device took over has said so itself.
    if (!c.StillAnswers(m_address))
        c.TellWriteFailed(failure.isEmpty() ? text(commstr::IN_USE_NOT_RENEWED) : failure, false);
    return false;
}

ControllerData CommissioningRun::PluginRecord() const
{
    return PluginRecordOf(c);
}

int CommissioningRun::CheckVN36C()
{
    return c.CheckControllerNodeTypeNumber() && c.CheckVN36CVersion() ? 1 : 0;
}

// A device whose program version the catalogue places no file variable for would get none of them
// written: it is refused by name before anything is claimed or sent.
int CommissioningRun::CheckFileLayoutKnown()
{
    const QStringList known = m_pDLLGenDbsPtr ? m_pDLLGenDbsPtr->GetFVLayoutVersions(std::uint8_t(m_type))
                                              : QStringList();
    if (known.isEmpty() || known.contains(c.m_strVersion))
        return 1;
    platform::MessageBox(text(commstr::VERSION_WITHOUT_LAYOUT)
                             .arg(c.GetName(), c.m_strVersion, known.join(QStringLiteral(", "))));
    return 0;
}

QString CommissioningRun::DeviceDiffers()
{
    if (m_foundUnconfigured)
        return text(commstr::FOUND_NOT_CONFIGURED);
    NetworkVariableDetails stamp;
    stamp.Controller_TypeID = std::uint8_t(m_type);
    stamp.NV_Name = QStringLiteral("nciApplVer");
    QString projectStamp;
    // Without a stamp in the catalogue and the project there is nothing to compare.
    if (!m_db || !m_pDLLGenDbsPtr || !m_pDLLGenDbsPtr->GetNVDetailsFromGenDBS(stamp)
        || !m_db->GetNVDataFromProjDbs(NetworkId(), SubnetId(), NodeId(), stamp.NV_Name, projectStamp))
        return {};
    unsigned char device[32] = {};
    const int size = std::clamp(int(stamp.NV_Size), 0, int(sizeof device));
    if (!CCommunication().FetchNV(m_address, short(stamp.NV_Index), device)
        || commimages::hexOf(device, size).compare(projectStamp.left(2 * size), Qt::CaseInsensitive) != 0)
        return text(commstr::ANOTHER_PROGRAM_STAMP);
    if (models::Of(m_type).Is(models::NamedPoints) && !DeviceHoldsTheAttributeHeader())
        return text(commstr::ANOTHER_FILE_HEADER);
    return {};
}

bool CommissioningRun::DeviceHoldsTheAttributeHeader()
{
    const QString table = nametables::kUserAttributeTable;
    const std::optional<commimages::FVPlace> place = commimages::fvPlace(std::uint8_t(m_type), table, c.m_strVersion);
    QString project;
    unsigned char changed = 0;
    // A table the catalogue places elsewhere than in a file of the file transfer is not looked at, nor
    // one changed since the last commission, which goes to the device anyway.
    if (!place || place->fvClass != 1 || !m_db->GetFVDataFromProjDbs(NetworkId(), SubnetId(), NodeId(), table, project)
        || !m_db->GetChangedOrNotStatusForFV(NetworkId(), SubnetId(), NodeId(), table, changed) || changed != 0)
        return true;
    constexpr int kHeader = nametables::kAttributeHeaderBytes;
    // The transfer fills whole packets: room beyond what is asked for.
    unsigned char header[kHeader + 255] = {};
    const int read = CCommunication().Read_File_with_random_acsses(
        m_address, unsigned(std::uint16_t(m_requestNv)), unsigned(std::uint16_t(m_positionNv)), m_statusNv,
        std::uint8_t(place->fileIndex), std::uint16_t(place->offset), kHeader, header, std::uint8_t(m_type),
        c.m_nTransferFlag);
    return read == 1 && commimages::hexOf(header, kHeader).compare(project.left(2 * kHeader), Qt::CaseInsensitive) == 0;
}

int CommissioningRun::CheckKeypane()
{
    // The display's plug-in beside the program; a failure to reach it stops the run after its
    // message, before the node is asked anything.
    pluginkit::PluginCall call = pluginkit::PluginCall::BesideProgram(pluginkit::PluginNameForType(ctype::Keypane2));
    if (!call.Load())
        return 0;
    auto check = call.Resolve<CheckForCompatibleDeviceTypesFn>(pluginexports::CheckForCompatibleDeviceTypes);
    if (!check)
        return 0;
    return check(PluginRecord()) != 0 ? 1 : 0;
}

int CommissioningRun::PreCommission()
{
    const models::ControllerModel& model = models::Of(m_type);
    if (model.preCommission == models::PreCommissionCheck::None)
        return 1;
    if (model.hardwareModel.checkedBeforeCommission) {
        ShowStep(commstr::STEP_VALIDATING_MODEL);
        if (!c.CheckControllerModel(text(model.hardwareModel.nv), text(model.hardwareModel.field)))
            return 0;
    }
    pluginkit::PluginCall call = pluginkit::PluginCall::ForControllerType(m_type);
    // A plug-in that does not load is passed over after its message.
    if (!call.Load())
        return 1;
    auto preCommission = call.Resolve<PreCommissionFn>(pluginexports::PreCommission);
    if (!preCommission)
        return model.preCommission == models::PreCommissionCheck::Required ? 0 : 1;
    Trace(commstr::TRACE_BEFORE_PRECOMMISSION);
    const int answer = m_project ? preCommission(PluginRecord(), m_project->GetEngineeringUnits(),
                                                 m_project->GetRefreshTime(), m_project->GetFailureDetectTime(),
                                                 m_project->GetLineFrequency())
                                 : preCommission(PluginRecord(), 0, 55, 300, 0);
    Trace(commstr::TRACE_AFTER_PRECOMMISSION);
    return answer != 0 ? 1 : 0;
}

std::optional<int> CommissioningRun::SetUpFileVariables()
{
    Trace(commstr::TRACE_FILE_VARIABLE_START);
    CCorvexGenericDatabase* catalogue = m_pDLLGenDbsPtr;
    if (!catalogue || !catalogue->HasDownLoadableFileVars(m_type))
        return std::nullopt;
    const int kinds = catalogue->CheckHasFileVariables(m_type);
    CCommunication comm;
    if (kinds == 1 || kinds == 3) {
        m_fvKind = 2;
        if (!catalogue->GetFileTransferIndices(short(m_type), m_requestNv, m_positionNv, m_statusNv))
            return 0;
        if (!comm.FetchNVSelector(m_address, m_requestNv, &m_requestSelector)
            || !comm.FetchNVSelector(m_address, m_positionNv, &m_positionSelector)) {
            c.TellFailed(text(commstr::UNABLE_TO_FETCH_SELECTOR) + QStringLiteral("nviFileReq"), m_address);
            return 0;
        }
    }
    Trace(commstr::TRACE_MEMORY_INDEX);
    if (kinds == 2 || kinds == 3) {
        m_fvKind = 2;
        catalogue->GetMemoryFileTransferIndices(short(m_type), m_directoryNv);
    }
    Trace(commstr::TRACE_MEMORY_INDEX_END);
    if (!c.UpdateHeartbeatSettings())
        return 0;
    return std::nullopt;
}

std::optional<int> CommissioningRun::SendItems(int pass, const QStringList& names, const QStringList& images)
{
    WaitCursorScope wait;
    if (pass == 2) {
        const bool wholeFiles = writesWholeFileIndices(m_type, c.m_strVersion);
        if (m_fullDownload && m_sequential && wholeFiles)
            return c.WriteFileIndices() ? std::nullopt : std::optional<int>(0);
        for (qsizetype i = 0; i < names.size(); ++i) {
            ShowStep(text(commstr::STEP_SENDING_FV) + names[i], true);
            if (!Renew(text(commstr::UNABLE_TO_WRITE) + names[i]))
                return 0;
            WriteTraceLine(text(commstr::TRACE_START_SENDING) + names[i]);
            if (!c.WriteFileVariables(names[i], images.value(i), m_address, unsigned(std::uint16_t(m_requestSelector)),
                                      unsigned(std::uint16_t(m_positionSelector)), m_statusNv, m_directoryNv, 1))
                return 0;
            WriteTraceLine(text(commstr::TRACE_END_SENDING) + names[i]);
        }
        return std::nullopt;
    }
    auto since = platform::clock().tickCount();
    if (!Renew())
        return 0;
    for (qsizetype i = 0; i < names.size(); ++i) {
        ShowStep(text(commstr::STEP_SENDING_NV) + names[i], true);
        if (!c.UpdateNetworkVariables(names[i], images.value(i), m_address))
            return 0;
        const auto now = platform::clock().tickCount();
        if (now - since >= std::uint64_t(kRenewAfterMs)) {
            since = now;
            if (!Renew())
                return 0;
        }
    }
    if (pass == 0 && !ChangeControllerStateToOnline(m_address, 0)) {
        c.TellFailed(text(commstr::UNABLE_TO_SET_STATE), m_address);
        return 0;
    }
    return std::nullopt;
}

std::optional<int> CommissioningRun::RunPass(int pass)
{
    Trace(commstr::TRACE_TIME_BASE);
    if (m_db)
        m_timeBase = m_db->GetTimeBaseFieldOfTheController(SubnetId(), NetworkId(), NodeId());
    auto markAll = [&] {
        if (!m_db)
            return;
        m_db->SetConfigNVsState(NetworkId(), SubnetId(), NodeId(), 1);
        if (pass == 2)
            m_db->SetFVChangedStatus(NetworkId(), SubnetId(), NodeId(), 1);
    };
    // The Quick or Full question belongs to the models whose full download writes whole file indices.
    if (!models::Of(m_type).wholeFileIndicesFrom) {
        Trace(commstr::TRACE_CONFIG_BASE_START);
        if (m_fully)
            markAll();
        Trace(commstr::TRACE_CONFIG_BASE_END);
    } else {
        // Only pass 2 asks, so a model without downloadable FVs is never asked.
        std::optional<int> choice;
        if (m_fully || m_sendAll)
            choice = 1;
        else if (pass == 2)
            choice = AskCommissionOption(m_type);
        if (choice == 1) {
            markAll();
            m_fullDownload = true;
        } else if (choice == 0 && m_timeBase == 0) {
            m_quick = 1;
        }
    }
    Trace(commstr::TRACE_APPLVER_START);
    if (m_db)
        m_db->SetConfigNVState(NetworkId(), SubnetId(), NodeId(), QStringLiteral("nciApplVer"), 1);
    Trace(commstr::TRACE_APPLVER_END);

    Trace(commstr::TRACE_CHANGED_PASS_START);
    QStringList names, images;
    c.GetChangedNVsAndFVs(names, images, m_address, pass);
    Trace(commstr::TRACE_CHANGED_PASS_END);
    if (!names.isEmpty() && !images.isEmpty()) {
        if (!Renew())
            return 0;
        return SendItems(pass, names, images);
    }
    if (pass == 0 && !ChangeControllerStateToOnline(m_address, 0)) {
        c.TellFailed(text(commstr::UNABLE_TO_SET_STATE), m_address);
        return 0;
    }
    return std::nullopt;
}

std::optional<int> CommissioningRun::Tables()
{
    QString addressImage, selectorImage;
    const bool addressChanged =
        !m_db || m_db->CheckIfAddrDataHasChangedAfterCommissioning(NetworkId(), SubnetId(), NodeId(), addressImage);
    const bool selectorChanged =
        !m_db || m_db->CheckIfNVSelDataHasChangedAfterCommissioning(NetworkId(), SubnetId(), NodeId(), selectorImage);
    const int timeBase = m_mode == 2 ? m_timeBase : 0;
    const bool forced = timeBase != 0 || m_fully || m_fullDownload;
    if (!addressChanged && !selectorChanged && !forced)
        return std::nullopt;

    if (!Renew())
        return 0;
    // Without the node off line no table goes; that is a failure, not a commissioned node.
    if (!CController::SetControllerState(m_address, 1, std::uint8_t(m_type))) {
        message(commstr::OFFLINE_MODE_FAILED);
        m_resultMark = 1;
    } else if (m_mode == 2) {
        bool addressFailed = false;
        if (addressChanged || forced) {
            if (!Renew())
                return 0;
            ShowStep(commstr::STEP_ADDRESS_TABLE);
            if (!c.UpdateAddressTable(m_address)) {
                message(commstr::ADDRESS_TABLE_FAILED);
                m_resultMark = 1;
                addressFailed = true;
            } else if (m_db) {
                m_db->AddExtensionRecord(NetworkId(), SubnetId(), NodeId(), kExtensionAddressImage, addressImage, 0, 0);
            }
        }
        if (!addressFailed && (selectorChanged || forced)) {
            ShowStep(commstr::STEP_SELECTOR_TABLE);
            if (!Renew())
                return 0;
            const int result = c.UpdateSelectorTable(m_address, m_quick);
            if (result == 0) {
                m_resultMark = 1;
            } else if (result == 2) {
                // An earlier failure stays the outcome.
                if (m_resultMark != 1)
                    m_resultMark = 2;
            } else if (m_db) {
                m_db->AddExtensionRecord(NetworkId(), SubnetId(), NodeId(), kExtensionSelectorImage, selectorImage, 0,
                                         0);
                m_db->SetResetTimeBaseFieldOfTheController(SubnetId(), NetworkId(), NodeId(), 0);
            }
            // The table may have given nviInUse its default selector: renewals and the release must
            // reach it there.
            c.FetchInUseSelector();
        }
    }

    if (!Renew())
        return 0;
    if (!CController::SetControllerState(m_address, 2, std::uint8_t(m_type))) {
        c.TellFailed(text(commstr::ONLINE_MODE_FAILED), m_address);
        m_resultMark = 1;
    }
    if (m_mode == 2 && m_type == ctype::M5100) {
        if (!Renew())
            return 0;
        CCommunication comm;
        short selector = 0;
        const unsigned char release[4] = {0xFF, 0xFF, 0x00, 0x00};
        if (!comm.FetchNVSelector(m_address, kM5100ReleaseNv, &selector)
            || !comm.NV_Update(m_address, selector, 0, 4, release))
            return 0;
    }
    return std::nullopt;
}

int CommissioningRun::Finish()
{
    clearStepText();
    // The marks stay set for a run that failed: the next commission sends everything again.
    if (m_mode == 2 && m_resultMark != 1 && m_db) {
        m_db->SetNVChangedStatus(NetworkId(), SubnetId(), NodeId(), 0);
        if (m_fvKind == 2)
            m_db->SetFVChangedStatus(NetworkId(), SubnetId(), NodeId(), 0);
    }
    if (m_resultMark == 1)
        return 0;
    if (m_resultMark == 2) {
        c.SetConfigState(1);
        return 2;
    }
    if (m_mode == 2) {
        c.SetConfigState(2);
        return 1;
    }
    c.StoreConfigState(0);
    if (m_db) {
        m_db->SetControllerConfigState(NetworkId(), SubnetId(), NodeId(), 1);
        m_db->SetConfigNVsState(NetworkId(), SubnetId(), NodeId(), 1);
    }
    NotifyProjectObservers([](IProjectObserver& observer) { observer.ControllerStatesChanged(); });
    c.AssignNeuronID(c.GetName(), c.GetName(), QStringLiteral("000000000000"));
    return 1;
}

int CommissioningRun::Execute()
{
    Trace(commstr::TRACE_RUDE_START);
    if (!QueryInterfaceStatus()) {
        message(commstr::INTERFACE_NOT_AVAILABLE);
        return -3;
    }
    Trace(commstr::TRACE_RUDE_END);

    m_address.Make_LonBus_Address(c.GetNeuronID().toLatin1().constData());
    g_strCurrentNeuronID = c.GetNeuronID();
    g_nCurrentControllerType = std::uint8_t(m_type);

    if (m_type == ctype::VN36C && !CheckVN36C())
        return 0;
    c.DrawInUseToken();
    Trace(commstr::TRACE_INUSE_BEFORE);
    if (!c.LookUpInUseIndex())
        return 0;
    Trace(commstr::TRACE_INUSE_AFTER);
    if (m_mode == 2 && m_type == ctype::Keypane2 && !CheckKeypane())
        return 0;

    unsigned char status[255] = {};
    if (!CCommunication().QueryStatus(m_address, status, sizeof status)) {
        message(commstr::NODE_NOT_RESPONDING);
        return -2;
    }
    Trace(commstr::TRACE_QUERY_END);
    m_foundUnconfigured = status[nodestate::kStateByte] == nodestate::kUnconfigured;
    if (status[nodestate::kStateByte] != nodestate::kConfiguredOnline && !c.SetDeviceToOnline()) {
        if (!c.StillAnswers(m_address))
            c.TellWriteFailed(text(commstr::UNABLE_TO_SET_STATE), false);
        return 0;
    }
    Trace(commstr::TRACE_ONLINE_END);

    if (m_type == ctype::VN36A)
        c.m_strVersion.clear();
    Trace(commstr::TRACE_TYPE_BEFORE);
    if (!c.CheckControllerNodeTypeNumber())
        return 0;
    Trace(commstr::TRACE_TYPE_END);
    if (m_mode == 2 && !CheckFileLayoutKnown())
        return 0;
    if (!c.FetchInUseSelector()) {
        c.TellFailed(text(commstr::IN_USE_SELECTOR_UNREAD), m_address);
        return 0;
    }
    Trace(commstr::TRACE_SELECTOR_END);
    if (const int claimed = c.ClaimNode(nodestate::kConfiguredOnline); claimed != 1)
        return claimed;
    Trace(commstr::TRACE_INUSE_END);

    if (m_mode == 2) {
        c.WriteDeviceName();
        Trace(commstr::TRACE_NAME_END);
    }
    Trace(commstr::TRACE_MODEL_START);
    if (m_mode == 2 && !PreCommission())
        return 0;
    Trace(commstr::TRACE_MODEL_END);

    if (m_mode == 2) {
        m_downloadBegun = true;
        ShowStep(commstr::STEP_DOMAIN_TABLE);
        if (!c.UpdateDomainTable(m_address))
            m_resultMark = 1;
        if (auto result = SetUpFileVariables())
            return *result;
        // Only a model that may be commissioned quickly asks; the others send what is marked.
        if (!m_fully && models::Of(m_type).wholeFileIndicesFrom) {
            const QString why = DeviceDiffers();
            m_sendAll = !why.isEmpty();
            if (m_sendAll)
                ShowStep(text(commstr::STEP_SENDING_ALL).arg(c.GetName(), why), true);
        }
        for (int pass = m_fvKind == 2 ? 2 : 1; pass >= 0; --pass)
            if (auto result = RunPass(pass))
                return *result;
        if (!Renew() || !c.WriteProjectTimeSettings(2))
            return 0;
    }
    if (auto result = Tables())
        return *result;
    return Finish();
}

} // namespace

int CController::RunCommissioning(int mode, int fullyCommission, int sequential)
{
    m_bInUseSelectorFetched = false;
    // What the run writes into the project lands whole, whatever its result: a run cut off by the
    // program's end leaves the file as it was.
    CProject* project = CurrentProject();
    CCorvexProjectDatabase* db = project ? project->ProjectDatabase() : nullptr;
    std::optional<CTransaction> writes;
    if (db && db->IsOpen())
        writes.emplace(*db);
    CommissioningRun run(*this, mode, fullyCommission, sequential);
    const int result = run.Execute();
    // A download that did not finish leaves a node the project cannot call commissioned.
    if (result == 0 && run.DownloadBegun())
        SetConfigState(1);
    if (writes)
        writes->Commit();
    return result;
}

void CController::ReleaseInUse(int result)
{
    // A run that ended before it knew the selector has nothing to release, and a write to an unknown
    // selector would land in another NV.
    if (result != -1 && result != -2 && result != -3 && m_bInUseSelectorFetched)
        SetInUse(0);
}

int CController::Commission(int fullyCommission, int sequential)
{
    g_nCommissionOperation = 2;
    m_nTransferFlag = 1;
    const int result = RunCommissioning(2, fullyCommission, sequential);
    if (GetControllerType() == ctype::VN36C)
        commsteps::WaitForDevice(kVN36CSettleMs);
    ReleaseInUse(result);
    return result;
}

int CController::UnAssign()
{
    g_nCommissionOperation = 1;
    if (GetControllerType() == ctype::M5100)
        m_nTransferFlag = 1;
    const int result = RunCommissioning(1, 0, 0);
    ReleaseInUse(result);
    return result;
}
