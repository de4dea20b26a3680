// The rows of the online device status: the project's controllers and the nodes found on the wire,
// their identification, names, address clashes, status texts and Neuron ID choices.
#include "COnlineDeviceStatus.h"

#include "CCommunication.h"
#include "CController.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CNVUtility.h"
#include "CNetwork.h"
#include "CProject.h"
#include "CSubnet.h"
#include "CWorkspace.h"
#include "CatalogueRecords.h"
#include "CommState.h"
#include "CommissioningStrings.h"
#include "ControllerModels.h"
#include "DeviceStatusStrings.h"
#include "IProgressObserver.h"
#include "ObjectChecks.h"
#include "ProjectRecords.h"
#include "SharedFunctions.h"
#include "strings.h"

#include <algorithm>
#include <cstring>

namespace {

QString text(const char* latin1)
{
    return QString::fromLatin1(latin1);
}

const QString& noNeuronID()
{
    static const QString none = text(devstr::NO_NEURON_ID);
    return none;
}

QStringList splitTexts(int id)
{
    return LoadString(id).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

// The prefix of the default names of found nodes of the type.
QString namePrefix(int type)
{
    // A type without a prefix of its own is named like an unknown one.
    const char* prefix = models::Of(type).namePrefix;
    return text(prefix ? prefix : "UNKNOWN_");
}

bool equalsAnyOf(const QString& value, std::initializer_list<const char*> texts)
{
    return std::any_of(texts.begin(), texts.end(),
                       [&](const char* t) { return value.compare(QLatin1String(t), Qt::CaseInsensitive) == 0; });
}

bool isPrintable(QChar c)
{
    return c.unicode() >= 0x20 && c.unicode() < 0x7F;
}

// A name that may become a controller's: not empty, letters, digits, '_' and blank only.
bool passesNameCheck(const QString& name)
{
    return !name.trimmed().isEmpty() && std::all_of(name.begin(), name.end(), objchk::IsNameCharacter);
}

void setUnavailableStatus(DeviceRow& row)
{
    const QString u = text(devstr::UNAVAILABLE);
    for (QString* field : {&row.strNodeState, &row.strResetCause, &row.strErrorLog, &row.strTransmissionErrors,
                           &row.strTransactionTimeouts, &row.strReceiveTransactionFullErrors, &row.strLostMessages,
                           &row.strMissedMessages})
        *field = u;
}

CEchelonBusAddress addressOf(const QString& neuronID)
{
    CEchelonBusAddress address;
    address.Make_LonBus_Address(neuronID.toLatin1().constData());
    return address;
}

constexpr short kVersionNv = 5;
constexpr int kVN36DVersion = 99;
constexpr int kDeviceNameLength = 18;

} // namespace

CNetwork* COnlineDeviceStatus::Network() const
{
    CProject* project = CurrentProject();
    return project ? project->CurrentNetwork() : nullptr;
}

void COnlineDeviceStatus::LoadStatusTexts()
{
    m_nodeStates = splitTexts(IDS_NODE_STATE_TEXTS);
    m_resetCauses = splitTexts(IDS_RESET_CAUSE_TEXTS);
    m_errorLogs = splitTexts(IDS_ERROR_LOG_TEXTS);
}

void COnlineDeviceStatus::FindNodes()
{
    QStringList neuronIDs, programIDs;
    CCommunication().FindNodes(neuronIDs, programIDs);
    SetFoundNodes(neuronIDs, programIDs);
}

void COnlineDeviceStatus::SetFoundNodes(const QStringList& neuronIDs, const QStringList& programIDs)
{
    m_foundNeuronIDs = neuronIDs;
    m_foundProgramIDs = programIDs;
    while (m_foundProgramIDs.size() < m_foundNeuronIDs.size())
        m_foundProgramIDs.append(QString());
}

void COnlineDeviceStatus::ClearFoundNodes()
{
    m_foundNeuronIDs.clear();
    m_foundProgramIDs.clear();
}

bool COnlineDeviceStatus::TakeFoundNode(const QString& neuronID, QString& programID)
{
    for (qsizetype i = 0; i < m_foundNeuronIDs.size(); ++i)
        if (m_foundNeuronIDs[i].compare(neuronID, Qt::CaseInsensitive) == 0) {
            programID = m_foundProgramIDs[i];
            m_foundNeuronIDs.removeAt(i);
            m_foundProgramIDs.removeAt(i);
            return true;
        }
    return false;
}

int COnlineDeviceStatus::BuildDeviceRows()
{
    m_rows.clear();
    m_marks.clear();
    m_clashes.clear();
    m_nProjectRows = 0;
    m_unanswered = {};
    CProject* project = CurrentProject();
    CNetwork* network = Network();
    if (!project || !network || !project->ProjectDatabase())
        return 0;
    CCorvexProjectDatabase& db = *project->ProjectDatabase();
    QStringList names;
    db.GetControllersInNetworkFromProjectDatabase(network->GetNetworkID(), names);
    if (names.isEmpty() && m_foundNeuronIDs.isEmpty())
        return 0;
    NetworkData record;
    record.Network_ID = network->GetNetworkID();
    db.Get_Network(record);
    const int domainIndex = record.Domain_0_Length == 0 ? 1 : 0;
    // Discovery asks with messages nobody owes an answer to: a silent site finds nothing and so asks
    // no device. Whether it is the site the whole domain tells.
    if (m_foundNeuronIDs.isEmpty() && !names.isEmpty() && !comm::askSite())
        m_unanswered = {network->GetName(), text(devstr::NODES_UNFOUND)};

    // Finding the nodes was the first step; then one a device read (at most).
    const int steps = 1 + int(names.size() + m_foundNeuronIDs.size());
    int done = 1;
    const auto stepDone = [&](int position) {
        NotifyProgressObservers([&](IProgressObserver& o) { o.SetProgressPos(position); });
    };
    NotifyProgressObservers([&](IProgressObserver& o) { o.BeginProgress(steps); });
    stepDone(done);
    for (const QString& name : names) {
        const CController* controller = network->FindController(name);
        if (!controller)
            continue;
        DeviceRow row;
        row.strDeviceName = controller->GetName();
        GetControllerTypeName(controller->GetControllerType(), row.strType);
        GetConfigStateText(std::uint8_t(controller->GetConfigState()), row.strStatus);
        row.strNeuronID = row.strInitialNeuronID = controller->GetNeuronID();
        m_reading = row.strDeviceName;
        QString programID;
        if (TakeFoundNode(controller->GetNeuronID(), programID)) {
            QueryRow(row, domainIndex, false);
        } else {
            setUnavailableStatus(row);
            row.strDomainID = row.strSubnetNode = text(devstr::UNAVAILABLE);
        }
        m_rows.push_back(row);
        stepDone(++done);
    }
    m_nProjectRows = int(m_rows.size());
    for (qsizetype i = 0; i < m_foundNeuronIDs.size(); ++i) {
        DeviceRow row;
        row.strDeviceName = row.strType = row.strStatus = row.strDomainID = text(devstr::UNKNOWN);
        row.strNeuronID = row.strInitialNeuronID = m_foundNeuronIDs[i];
        // The project gives it no name yet.
        m_reading = row.strNeuronID;
        IdentifyDevice(row, int(m_rows.size()), m_foundProgramIDs[i]);
        QueryRow(row, domainIndex, true);
        m_rows.push_back(row);
        stepDone(++done);
    }
    stepDone(steps);
    m_marks.assign(m_rows.size(), DeviceRowMarks{});
    FindAddressClashes();
    return int(m_rows.size());
}

void COnlineDeviceStatus::QueryRow(DeviceRow& row, int domainIndex, bool otherWhenEmpty)
{
    CEchelonBusAddress address = addressOf(row.strNeuronID);
    unsigned char status[255] = {};
    const bool statusRead = CCommunication().QueryStatus(address, status, sizeof status) != 0;
    NoteRead(statusRead, devstr::STATUS_UNREAD);
    if (statusRead)
        DecodeStatus(status, row);
    else
        setUnavailableStatus(row);
    unsigned char entry[15] = {};
    bool read = CCommunication().QueryDomainTable(address, std::uint8_t(domainIndex), entry) != 0;
    NoteRead(read, devstr::DOMAIN_UNREAD);
    if (read && otherWhenEmpty && entry[8] == 0) {
        std::memset(entry, 0, sizeof entry);
        read = CCommunication().QueryDomainTable(address, std::uint8_t(1 - domainIndex), entry) != 0;
        NoteRead(read, devstr::DOMAIN_UNREAD);
    }
    if (!read) {
        row.strDomainID = row.strSubnetNode = text(devstr::UNAVAILABLE);
        return;
    }
    char hex[13] = {};
    CNVUtility::convert_byte_to_hex(hex, entry, 6);
    row.strDomainID = QString::fromLatin1(hex);
    row.strSubnetNode = QStringLiteral("%1/%2").arg(entry[6]).arg(entry[7] & 0x7F);
}

void COnlineDeviceStatus::NoteRead(bool read, const char* what)
{
    if (read || !comm::connectionState().requestUnanswered)
        m_unanswered = {};
    else if (m_unanswered.device.isEmpty())
        m_unanswered = {m_reading, text(what) + text(commstr::NOT_ANSWERING).arg(m_reading)};
}

void COnlineDeviceStatus::IdentifyDevice(DeviceRow& row, int index, const QString& programID)
{
    const QString& p = programID;
    if (p.left(8).compare(QLatin1String("SMAB001B"), Qt::CaseInsensitive) == 0 || p == QLatin1String("534D414230303142")) {
        row.strType = text(devstr::TYPE_VFD);
        row.strDeviceName = MakeDefaultDeviceName(ctype::VFD, index);
        return;
    }
    const bool standard = p.isEmpty() || p.startsWith(QLatin1String("9:00")) || p.startsWith(QLatin1String("8:00")) ||
                          p.startsWith(QLatin1String("900")) || p.startsWith(QLatin1String("800"));
    if (!standard) {
        if (equalsAnyOf(p, {"RUDE10", "RUDE", "534C544131300000"}) || p.startsWith(QLatin1String("5:34"))) {
            row.strType = text(devstr::TYPE_RUDE);
            row.strDeviceName = MakeDefaultDeviceName(ctype::RUDE, index);
        } else {
            row.strType = p;
            row.strDeviceName = MakeDefaultDeviceName(-1, index);
        }
        return;
    }
    bool isNumber = false;
    const int type = p.right(2).toInt(&isNumber, 16);
    QString catalogueName;
    if (isNumber && m_pDLLGenDbsPtr)
        catalogueName = m_pDLLGenDbsPtr->GetControllerTypeNameFromTypeID(type);
    if (catalogueName.isEmpty() || catalogueName == QLatin1String(devstr::UNKNOWN)) {
        row.strType = text(devstr::UNKNOWN);
        row.strDeviceName = MakeDefaultDeviceName(-1, index);
        return;
    }
    // The project's rows carry the models' display names: a found node of the same type must show
    // the same text, which the limits, the Neuron ID choices and the type of a new controller go by.
    GetControllerTypeName(type, row.strType);
    if (row.strType == QLatin1String(devstr::UNKNOWN))
        row.strType = catalogueName;
    CEchelonBusAddress address = addressOf(row.strNeuronID);
    if (type == ctype::VN36C) {
        CCommunication comm;
        QString version;
        const int major = FetchVersionNV(&comm, address, kVersionNv, version);
        NoteRead(!version.isEmpty(), devstr::VERSION_UNREAD);
        if (major > kVN36DVersion)
            row.strType = LoadString(IDS_VN36D_TYPE_TEXT);
    }
    if (equalsAnyOf(p, {"RUDE10", "RUDE"})) {
        row.strType = text(devstr::TYPE_RUDE);
        row.strDeviceName = MakeDefaultDeviceName(ctype::RUDE, index);
        return;
    }
    if (models::Of(type).Is(models::NoDeviceName)) {
        row.strDeviceName = MakeDefaultDeviceName(type, index);
        return;
    }
    NetworkVariableDetails details;
    details.Controller_TypeID = std::uint8_t(type);
    details.NV_Name = QStringLiteral("nciDeviceName");
    details.NV_Index = -1;
    // A model without a device name gets a default name too: "UNKNOWN" would read as an unknown type.
    if (!m_pDLLGenDbsPtr->GetNVDetailsFromGenDBS(details) || details.NV_Index < 0) {
        row.strDeviceName = MakeDefaultDeviceName(type, index);
        return;
    }
    unsigned char value[255] = {};
    NoteRead(CCommunication().FetchNV(address, short(details.NV_Index), value) != 0, devstr::DEVICE_NAME_UNREAD);
    QString name = QString::fromLatin1(reinterpret_cast<const char*>(value), kDeviceNameLength);
    const auto unprintable = std::find_if_not(name.begin(), name.end(), isPrintable);
    name.truncate(unprintable - name.begin());
    // What the wire gives becomes a name only when it is one a controller may have.
    if (!passesNameCheck(name) || NameTaken(name, index))
        row.strDeviceName = MakeDefaultDeviceName(type, index);
    else
        row.strDeviceName = name;
}

bool COnlineDeviceStatus::NameTaken(const QString& name, int index) const
{
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (int(i) != index && m_rows[i].strDeviceName == name)
            return true;
    CNetwork* network = Network();
    return network && network->FindController(name);
}

QString COnlineDeviceStatus::MakeDefaultDeviceName(int type, int index) const
{
    const QString prefix = namePrefix(type);
    for (int n = 1;; ++n) {
        const QString name = prefix + QString::number(n);
        if (!NameTaken(name, index))
            return name;
    }
}

void COnlineDeviceStatus::FindAddressClashes()
{
    m_clashes.clear();
    QStringList texts;
    for (const DeviceRow& row : m_rows)
        texts << row.strSubnetNode;
    auto add = [this](int index) {
        if (int(m_clashes.size()) < kMaxClashes)
            m_clashes.push_back(index);
    };
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (texts[i].isEmpty() || texts[i] == QLatin1String("0/0") || texts[i] == QLatin1String(devstr::UNAVAILABLE))
            continue;
        bool matched = false;
        for (qsizetype j = i + 1; j < texts.size(); ++j)
            if (texts[j] == texts[i]) {
                add(int(j));
                texts[j].clear(); // counted once
                matched = true;
            }
        if (matched)
            add(int(i));
    }
}

bool COnlineDeviceStatus::IsClash(int index) const
{
    return std::find(m_clashes.begin(), m_clashes.end(), index) != m_clashes.end();
}

bool COnlineDeviceStatus::IsBold(int index) const
{
    if (m_nMode == 0)
        return IsProjectRow(index);
    return Marks(index).addLocked && Row(index).strType != QLatin1String(devstr::UNKNOWN);
}

void COnlineDeviceStatus::DecodeStatus(const unsigned char* s, DeviceRow& row) const
{
    auto counter = [s](int at) { return QString::asprintf("%d", (s[at] << 8) | s[at + 1]); };
    row.strTransmissionErrors = counter(0);
    row.strTransactionTimeouts = counter(2);
    row.strReceiveTransactionFullErrors = counter(4);
    row.strLostMessages = counter(6);
    row.strMissedMessages = counter(8);
    row.strResetCause = GetResetCauseText(s[10]);
    row.strNodeState = GetNodeStateText(s[11]);
    row.strErrorLog = GetErrorLogText(s[13]);
}

QString COnlineDeviceStatus::GetNodeStateText(unsigned char state)
{
    switch (state) {
    case 0x02: return QStringLiteral("Application/Unconfigured ");
    case 0x03: return QStringLiteral("No Application/Unconfigured ");
    case 0x04: return QStringLiteral("Configured/On-line");
    case 0x06: return QStringLiteral(" Configured/Hard Off-line ");
    case 0x0C: return QStringLiteral("Configured/ Soft Off-line ");
    case 0x8C: return QStringLiteral(" Configured/Bypass Off-line ");
    default: return text(devstr::UNAVAILABLE);
    }
}

QString COnlineDeviceStatus::GetResetCauseText(unsigned char cause)
{
    // Each test that holds replaces the text: the last one wins.
    QString result = text(devstr::UNKNOWN);
    if (cause & 0x01)
        result = QStringLiteral("Power-up Reset ");
    if (cause & 0x02)
        result = QStringLiteral(" External Reset ");
    if ((cause & 0x0C) == 0x0C)
        result = QStringLiteral(" Watchdog Reset ");
    if ((cause & 0x14) == 0x14)
        result = QStringLiteral(" Software Reset ");
    if (cause == 0)
        result = QStringLiteral(" Cleared");
    return result;
}

QString COnlineDeviceStatus::GetErrorLogText(unsigned char error) const
{
    int entry = -1;
    if (error == 0)
        entry = 0;
    else if (error >= 129 && error <= 164)
        entry = error - 128;
    if (entry < 0 || entry >= m_errorLogs.size())
        return text(devstr::UNAVAILABLE);
    return m_errorLogs[entry];
}

void COnlineDeviceStatus::ChooseNeuronID(int index, const QString& neuronID)
{
    if (index >= 0 && index < RowCount() && !neuronID.isEmpty())
        m_rows[std::size_t(index)].strNeuronID = neuronID;
}

NeuronIDChoices COnlineDeviceStatus::Choices(int index) const
{
    NeuronIDChoices choices;
    const DeviceRow& row = Row(index);
    auto heldByARow = [this](const QString& id) {
        return std::any_of(m_rows.begin(), m_rows.end(), [&](const DeviceRow& r) { return r.strNeuronID == id; });
    };
    if (row.strNeuronID != noNeuronID())
        choices.items << row.strNeuronID;
    for (const DeviceRow& other : m_rows)
        if (other.strInitialNeuronID != noNeuronID() && !heldByARow(other.strInitialNeuronID) &&
            other.strType == row.strType && !choices.items.contains(other.strInitialNeuronID))
            choices.items << other.strInitialNeuronID;
    choices.items << noNeuronID();
    choices.selected = row.strNeuronID == noNeuronID() ? int(choices.items.size()) - 1 : 0;
    return choices;
}

QString COnlineDeviceStatus::TipText(int index) const
{
    const DeviceRow& row = Row(index);
    if (m_nMode == 1)
        return text(devstr::TIP_CREATE).arg(row.strDeviceName, row.strNeuronID, row.strSubnetNode);
    return text(devstr::TIP_NORMAL)
        .arg(row.strDeviceName, row.strNeuronID, row.strSubnetNode, row.strStatus, row.strNodeState,
             row.strResetCause, row.strErrorLog);
}

bool COnlineDeviceStatus::FillTicks()
{
    m_nVN36ACount = m_nRudeCount = m_nTidewireCount = 0;
    bool foundTicked = false;
    for (int i = 0; i < RowCount(); ++i) {
        DeviceRowMarks& marks = m_marks[std::size_t(i)];
        const DeviceRow& row = Row(i);
        if (IsProjectRow(i)) {
            marks.ticked = true;
        } else {
            marks.ticked = row.strType != QLatin1String(devstr::UNKNOWN) && !TickRefusal(row);
            foundTicked = foundTicked || marks.ticked;
        }
        if (marks.ticked)
            CountTick(row, 1);
    }
    return foundTicked;
}

void COnlineDeviceStatus::LockCells()
{
    for (int i = 0; i < RowCount(); ++i) {
        DeviceRowMarks& marks = m_marks[std::size_t(i)];
        marks.addLocked = marks.nameLocked = marks.neuronIDLocked = true;
        if (m_nMode != 1)
            continue;
        if (IsProjectRow(i)) {
            marks.neuronIDLocked = false;
        } else if (Row(i).strType != QLatin1String(devstr::UNKNOWN)) {
            marks.addLocked = marks.nameLocked = marks.neuronIDLocked = false;
        }
    }
}
