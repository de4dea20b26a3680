// The dial-out settings of a restored project brought in line with what this release expects: the
// networks' telephone numbers, the VN36A's receiver, workstations, directory, status reports and
// schedules, the wireless receivers' alarm refresh rate and the length of the directory numbers.
#include "CProject.h"

#include "CConfigImage.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "ControllerFileVariable.h"
#include "ControllerModels.h"
#include "Paths.h"
#include "PointRecords.h"
#include "ProjectRecords.h"
#include "RepairSupport.h"
#include "SharedFunctions.h"

#include <QFile>
#include <array>

namespace {

constexpr std::uint8_t kNone = 0xFF;
constexpr std::uint8_t kUnconfiguredSelector = 0xFE;
constexpr int kDirectoryEntries = 10;
constexpr int kWorkstations = 3;
const pointrecords::Layout& kSpecifierLayout = pointrecords::kVN36ADialOut;
constexpr int kCategories = pointrecords::kVN36ADialOut.last;
constexpr qsizetype kDirectoryNumberLength = 20;

const QString kReceiver = QStringLiteral("Dial_reciever_Config");
const QString kSpecifier = QLatin1String(pointrecords::kVN36ADialOut.fileVariable);
const QString kInitiator = QStringLiteral("Dial_initiator_Config");
const QString kDirectory = QStringLiteral("Dial_directory_Config");
const QString kSites = QStringLiteral("Dial_site_config");
const QString kSchedules = QStringLiteral("Dial_initiator_schedule_Config");
// The receiver's file variable (its field is "NciAlarmRefreshRate"): stored names compare with case.
const QString kAlarmRefreshRate = QStringLiteral("nciAlarmRefreshRate");
const QString kEmptyEntry = QStringLiteral("!");

const QString kLengthNotice = QStringLiteral(
    "\nLumetra supports a maximum of 19 digits only for the telephone number in the HMR dialing configuration.\n"
    "Please manually check the dialing configuration of the following Vireon 36 Building Manager \n"
    "controllers.The phone numbers in the workstation settings have been truncated to 19 digits.\n");

// The primary and the two backup workstations of a category: their field prefixes.
constexpr std::array<const char*, kWorkstations> kWorkstationPrefixes{"", "Backup1_", "Backup2_"};

QString SiteField(int workstation, int category)
{
    const char* prefix = workstation == 0 ? "Primary_" : kWorkstationPrefixes[workstation];
    return QStringLiteral("%1Site_id_C%2").arg(QLatin1String(prefix)).arg(category);
}
QString DirectoryIndexField(int workstation, int category)
{
    return QStringLiteral("%1Tel_dir_index_C%2").arg(QLatin1String(kWorkstationPrefixes[workstation])).arg(category);
}
QString ScheduleTypeField(int workstation)
{
    return QStringLiteral("%1Schedule_Type_C1").arg(QLatin1String(kWorkstationPrefixes[workstation]));
}
QString EntryField(int entry)
{
    return QStringLiteral("Teldir%1_Tel_Number").arg(entry);
}
QString SelectorField(int category)
{
    return QStringLiteral("GRSelector_%1").arg(category);
}
QString SubnetField(int category)
{
    return pointrecords::Field(kSpecifierLayout.fields.subnet, category);
}
QString NodeField(int category)
{
    return pointrecords::Field(kSpecifierLayout.fields.node, category);
}

std::uint8_t Byte(ControllerFileVariable& fv, const QString& field, std::uint8_t fallback = 0)
{
    std::uint8_t value = fallback;
    fv.GetByte(field, value);
    return value;
}

// Whether the restore log already holds the text: a batch writes one log for all its projects.
bool LogHolds(const QString& logFileName, const QString& text)
{
    if (!platform::isPlainFileName(logFileName))
        return false;
    QFile log(platform::logFilePath(logFileName));
    if (!log.open(QIODevice::ReadOnly))
        return false;
    return QString::fromUtf8(log.readAll()).contains(text);
}

} // namespace

int CProject::ClearInvalidNetworkPhoneNumbers(QString& logFileName)
{
    if (!m_pProjectDatabase)
        return 0;
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    QStringList networks;
    db.GetNetworksInProjectFromProjectDatabase(networks);
    for (const QString& name : networks) {
        NetworkData network;
        if (!db.GetNetworkInfoFromName(name, network)) {
            WriteRestoreLog(QStringLiteral("Unable to read network details for %1").arg(name), logFileName);
            return 0;
        }
        QString number = network.Telephone_No;
        // The database keeps an empty number as one blank.
        if (number.isEmpty() || number == QLatin1String(" ") || IsValidPhoneNumber(number))
            continue;
        network.Telephone_No.clear();
        const QString quoted = QLatin1Char('"') + name + QLatin1Char('"');
        const QString found = QStringLiteral("\nInvalid characters found in telephone number (%1) for network: ").arg(number) + quoted;
        if (!db.Update_nw_to_database(network)) {
            WriteRestoreLog(found, logFileName);
            WriteRestoreLog(QStringLiteral("Unconfiguring telephone number for network ") + quoted + QStringLiteral(" failed"),
                            logFileName);
            return 0;
        }
        WriteRestoreLog(found, logFileName);
        WriteRestoreLog(QStringLiteral("Reconfigure the telephone number for network: ") + quoted, logFileName);
    }
    return 1;
}

int CProject::UpdateVN36ADialParameters(QString logFileName, int mode)
{
    if (!m_pProjectDatabase)
        return 1;
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    repair::ForEachControllerOfType(db, ctype::VN36A, [&](const QString&, int networkId, const QString& name) {
        ControllerData controller;
        if (!db.GetControllerDetailsFromName(networkId, name, controller) || controller.Controller_Type != ctype::VN36A)
            return true;
        std::uint8_t domainBit = 0;
        GetDomainIndexBit(networkId, domainBit);
        WriteRestoreLog(QString(), logFileName);
        WriteRestoreLog(QStringLiteral("Updating the General Dialing Information for : %1").arg(name), logFileName);
        const int done = mode == 0 ? RepairVN36ADialConfig(controller, domainBit, logFileName)
                                   : TruncateVN36ADirectoryNumbers(logFileName, controller);
        WriteRestoreLog(done == 1 ? QStringLiteral("Completed updating the General Dialing Information for : %1").arg(name)
                                  : QStringLiteral("Updating dial parameters for %1 failed").arg(name),
                        logFileName);
        return true;
    });
    WriteRestoreLog(QString(), logFileName);
    return 1;
}

int CProject::RepairVN36ADialConfig(ControllerData controller, std::uint8_t domainBit, QString& logFileName)
{
    if (!m_pProjectDatabase)
        return 0;
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    const int networkId = controller.Network_ID;
    const auto subnetId = static_cast<unsigned char>(controller.Subnet_ID);
    const auto controllerId = static_cast<unsigned char>(controller.Controller_ID);
    auto log = [&](const QString& text) { WriteRestoreLog(text, logFileName); };

    // 1. The receiver answers as a dial-in receiver (5, 0); its third byte stays.
    pluginkit::CConfigImage receiver(db, controller, pluginkit::ImageKind::FV, kReceiver);
    if (receiver.StoredSize() >= 3) {
        QString hex = receiver.Hex();
        hex.replace(0, 6, (QStringLiteral("0500") + hex.mid(4, 2)).toLower());
        receiver.SetHex(hex);
        receiver.Store();
    }

    // 2. The receiver nodes carry the domain of the network as it is now. An image shorter than
    // its layout keeps what lies past its end: no field outside it is read or written.
    {
        ControllerFileVariable specifier(db, controller, kSpecifier);
        if (!specifier.Loaded()) {
            log(QStringLiteral("Failed to read the FV-Dial_Out_Specifier."));
            return 0;
        }
        for (int n = 1; n <= kCategories; ++n)
            specifier.SetDomainBit(NodeField(n), domainBit);
        specifier.Store();
    }

    // 3. The initiator: no connect-time limit, one site dial-out, one status-report site when
    // reports are on.
    ControllerFileVariable initiator(db, controller, kInitiator);
    if (!initiator.Loaded()) {
        log(QStringLiteral("Failed to read the FV-Dial_initiator_Config."));
        return 0;
    }
    const std::uint8_t reportTime = Byte(initiator, QStringLiteral("Status_report_time"));
    initiator.SetByte(QStringLiteral("Max_connect_time"), 0);
    initiator.SetByte(QStringLiteral("Site_dialout_time"), 1);
    initiator.SetByte(QStringLiteral("Num_stat_rpt_site"), reportTime != 0 ? 1 : 0);

    // 4. What the rest decides on.
    ControllerFileVariable specifier(db, controller, kSpecifier);
    ControllerFileVariable directory(db, controller, kDirectory);
    ControllerFileVariable sites(db, controller, kSites);
    const std::uint8_t alarmSelector = Byte(specifier, SelectorField(1), kUnconfiguredSelector);
    const std::uint8_t reportSelector = Byte(specifier, SelectorField(2), kUnconfiguredSelector);
    const std::uint8_t receiverSubnet = Byte(specifier, SubnetField(1));
    const std::uint8_t receiverNode = Byte(specifier, NodeField(1)) & 0x7F;
    const bool alarmsConfigured = alarmSelector == 0;

    // 5. Each alarm workstation keeps its number when it is valid, moved to the entry of its slot.
    std::array<std::uint8_t, kWorkstations> entries{kNone, kNone, kNone};
    std::array<QString, kWorkstations> numbers;
    bool none = true;
    bool adapter = false;
    if (alarmsConfigured) {
        for (int k = 0; k < kWorkstations; ++k) {
            std::uint8_t& entry = entries[k];
            entry = Byte(sites, DirectoryIndexField(k, 1), kNone);
            if (entry == kNone)
                continue;
            QString number;
            directory.GetText(EntryField(entry), number);
            numbers[k] = number;
            QString digits = number == kEmptyEntry ? QString() : number.left(number.size() - 1);
            if (digits.isEmpty()) {
                entry = kNone;
                continue;
            }
            if (IsValidPhoneNumber(digits)) {
                entry = std::uint8_t(k);
                continue;
            }
            log(digits.isEmpty()
                    ? QStringLiteral("Telephone number in directory entry %1 is empty.Telephone numbers cannot be empty spaces")
                          .arg(entry)
                    : QStringLiteral("Telephone number in directory entry %1 (%2) contains invalid characters")
                          .arg(QString::number(entry), digits));
            log(QStringLiteral("This number, which is used for alarm dialout, is being removed"));
            entry = kNone;
        }
        none = entries[0] == kNone && entries[1] == kNone && entries[2] == kNone;
        adapter = IsSerialAdapterNode(receiverSubnet, receiverNode, networkId) == 1;
    }

    bool unconfigured = false;
    if (alarmsConfigured && receiverSubnet != 0 && receiverNode != 0 && adapter && !none) {
        // 6. The alarm dial-out stays: slot k uses directory entry k.
        for (int k = 0; k < kWorkstations; ++k) {
            sites.SetByte(DirectoryIndexField(k, 1), entries[k]);
            if (entries[k] == kNone) {
                directory.SetText(EntryField(k), kEmptyEntry);
                sites.SetWord(SiteField(k, 1), 0);
            } else {
                directory.SetText(EntryField(k), numbers[k]);
            }
        }
        for (int entry = kWorkstations; entry < kDirectoryEntries; ++entry)
            directory.SetText(EntryField(entry), kEmptyEntry);
    } else if (alarmsConfigured) {
        // 7. The alarm dial-out cannot stay configured.
        if (none && adapter)
            log(QStringLiteral("No valid telephone numbers were specified for Primary, Backup1, Backup2 Workstations."));
        else if (none)
            log(QStringLiteral("Invalid RUDE and invalid phone numbers for alarm dialout."));
        else if (!adapter)
            log(QStringLiteral("Valid RUDE was not selected for alarm dialout."));
        log(QStringLiteral("So Alarm dial out is being unconfigured. Reconfigure Dial out parameters."));
        for (int k = 0; k < kWorkstations; ++k) {
            sites.SetByte(DirectoryIndexField(k, 1), kNone);
            sites.SetWord(SiteField(k, 1), 0);
        }
        specifier.SetByte(SelectorField(1), kUnconfiguredSelector);
        specifier.SetByte(SubnetField(1), 0);
        specifier.SetByte(NodeField(1), 0);
        unconfigured = true;
    }

    // 8. Without an alarm dial-out the directory is empty.
    if (!alarmsConfigured || unconfigured)
        for (int entry = 0; entry < kDirectoryEntries; ++entry)
            directory.SetText(EntryField(entry), kEmptyEntry);

    // 9. Status reports go to the alarm workstations, or are switched off.
    int firstCleared = 0;
    if (reportSelector == 0 && reportTime != 0 && !unconfigured && alarmsConfigured) {
        log(QStringLiteral("With Lumetra 3x SP2 and above both alarm and status reporting are configured\n to use the same "
                           "Primary, Backup1 and Backup2 workstations."));
        for (int k = 0; k < kWorkstations; ++k) {
            sites.SetByte(DirectoryIndexField(k, 2), entries[k]);
            unsigned short site = 0;
            sites.GetWord(SiteField(k, 1), site);
            sites.SetWord(SiteField(k, 2), site);
        }
        specifier.SetByte(SubnetField(2), Byte(specifier, SubnetField(1)));
        specifier.SetByte(NodeField(2), Byte(specifier, NodeField(1)));
        firstCleared = 3;
    } else {
        initiator.SetByte(QStringLiteral("Status_report_time"), 0);
        initiator.SetByte(QStringLiteral("Num_stat_rpt_site"), 0);
        firstCleared = alarmsConfigured ? 2 : 1;
    }

    // 10. Alarm schedules are not carried over.
    if (Byte(sites, ScheduleTypeField(0)) > 0) {
        log(QStringLiteral("Dialout schedules are unconfigured for Alarms."));
        log(QStringLiteral("Reconfigure the dialout schedules to be used for Alarms"));
    }
    for (int k = 0; k < kWorkstations; ++k)
        sites.SetByte(ScheduleTypeField(k), 0);
    if (!m_pGenericDatabase)
        return 0;
    QString scheduleName = kSchedules;
    QString schedules;
    if (m_pGenericDatabase->GetFVDataFromGenDbs(std::uint8_t(controller.Controller_Type), scheduleName, schedules))
        db.SetFVDataInProjDbs(networkId, subnetId, controllerId, kSchedules, schedules);

    // 11. The categories no longer in use.
    for (int category = firstCleared; category <= kCategories; ++category) {
        for (int k = 0; k < kWorkstations; ++k) {
            sites.SetWord(SiteField(k, category), 0);
            sites.SetByte(DirectoryIndexField(k, category), kNone);
        }
        if (category >= 2) {
            specifier.SetByte(SelectorField(category), kUnconfiguredSelector);
            specifier.SetByte(SubnetField(category), 0);
            specifier.SetByte(NodeField(category), 0);
        }
    }

    // 12.
    sites.Store();
    specifier.Store();
    initiator.Store();
    directory.Store();
    return 1;
}

int CProject::TruncateVN36ADirectoryNumbers(QString& logFileName, ControllerData controller)
{
    if (!m_pProjectDatabase)
        return 1;
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    ControllerFileVariable directory(db, controller, kDirectory);
    bool changed = false;
    for (int k = 0; k < kWorkstations; ++k) {
        QString number;
        if (!directory.GetText(EntryField(k), number) || number.size() != kDirectoryNumberLength
            || number.contains(QLatin1Char('!')))
            continue;
        number[kDirectoryNumberLength - 1] = QLatin1Char('!');
        directory.SetText(EntryField(k), number);
        // Once a log: every project of a batch writes into the same one.
        if (!changed && !LogHolds(logFileName, kLengthNotice))
            WriteRestoreLog(kLengthNotice, logFileName);
        changed = true;
    }
    if (!changed)
        return 1;
    NetworkData network;
    network.Network_ID = controller.Network_ID;
    db.Get_Network(network);
    WriteRestoreLog(QStringLiteral("%1: %2\n").arg(network.Network_Name, controller.Controller_Name), logFileName);
    directory.Store();
    return 1;
}

int CProject::CorrectAlarmRefreshRate(QString& logFileName)
{
    if (!m_pProjectDatabase)
        return 0;
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    const bool done = repair::ForEachControllerOfType(db, ctype::M5170, [&](const QString&, int networkId, const QString& name) {
        ControllerData controller;
        if (!db.GetControllerDetailsFromName(networkId, name, controller) || controller.Controller_Type != ctype::M5170)
            return true;
        const auto subnetId = static_cast<unsigned char>(controller.Subnet_ID);
        const auto controllerId = static_cast<unsigned char>(controller.Controller_ID);
        QString rate;
        if (!db.GetFVDataFromProjDbs(networkId, subnetId, controllerId, kAlarmRefreshRate, rate)) {
            WriteRestoreLog(QStringLiteral("Unable to read Alarm Refresh Rate"), logFileName);
            return false;
        }
        // Two bytes once held the rate; the low-order one is the rate now.
        if (rate.size() == 4 && !db.SetFVDataInProjDbs(networkId, subnetId, controllerId, kAlarmRefreshRate, rate.right(2))) {
            WriteRestoreLog(QStringLiteral("Unable to write Alarm Refresh Rate"), logFileName);
            return false;
        }
        return true;
    });
    return done ? 1 : 0;
}

void CProject::GetDomainIndexBit(int networkId, std::uint8_t& bit)
{
    bit = 0;
    NetworkData network;
    network.Network_ID = networkId;
    if (m_pProjectDatabase && m_pProjectDatabase->Get_Network(network) && network.Domain_0_Length == 0)
        bit = 0x80;
}

int CProject::IsSerialAdapterNode(std::uint8_t subnetId, std::uint8_t controllerId, int networkId)
{
    if (!m_pProjectDatabase)
        return 0;
    ControllerData controller;
    controller.Network_ID = networkId;
    controller.Subnet_ID = subnetId;
    controller.Controller_ID = controllerId;
    return m_pProjectDatabase->Get_controller(controller) && controller.Controller_Type == ctype::RUDE ? 1 : 0;
}
