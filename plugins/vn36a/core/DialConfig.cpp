#include "DialConfig.h"

#include "BindingEffects.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CConfigImage.h"
#include "ControllerModels.h"
#include "PointRecords.h"

#include <QStringList>

namespace vn36a::dial {

namespace {

const QString kSites = QStringLiteral("Dial_site_config");
const QString kSpecifier = QStringLiteral("Dial_Out_Specifier");
const QString kInitiator = QStringLiteral("Dial_initiator_Config");
const QString kSchedules = QStringLiteral("Dial_initiator_schedule_Config");
const QString kDirectory = QStringLiteral("Dial_directory_Config");
const QString kTerminator = QStringLiteral("!");
constexpr std::array<const char*, kContacts> kPrefix{"", "Backup1_", "Backup2_"};
constexpr std::array<const char*, kContacts> kSiteIdPrefix{"Primary_", "Backup1_", "Backup2_"};
constexpr std::array<const char*, kContacts> kSlotNames{"p", "b1", "b2"};
constexpr std::array<const char*, kContacts> kContactNames{"Primary", "Backup1", "Backup2"};

QString SiteField(const char* prefix, const char* base, int record)
{
    return QStringLiteral("%1%2_C%3").arg(QLatin1String(prefix), QLatin1String(base)).arg(record);
}
QString SlotField(int schedule, int period, int slot, const char* what)
{
    return QStringLiteral("TelSchedule%1_period%2_%3%4")
        .arg(schedule)
        .arg(period)
        .arg(QLatin1String(kSlotNames[std::size_t(slot)]), QLatin1String(what));
}
QString DirectoryField(int entry)
{
    return QStringLiteral("Teldir%1_Tel_Number").arg(entry);
}
QString SpecifierField(const char* base, int n)
{
    return pointrecords::Field(base, n);
}
const pointrecords::Fields& DialOutFields()
{
    return pointrecords::kVN36ADialOut.fields;
}

std::uint8_t Byte(const pluginkit::CConfigImage& image, const QString& field, std::uint8_t otherwise = 0)
{
    std::uint8_t value = otherwise;
    image.Read(field, value);
    return value;
}

void ToCatalogueDefault(pluginkit::CConfigImage& image, const QString& name)
{
    QString fv = name, hex;
    if (m_pDLLGenDbsPtr && m_pDLLGenDbsPtr->GetFVDataFromGenDbs(std::uint8_t(ctype::VN36A), fv, hex))
        image.SetHex(hex);
}

bool OnlyOf(const QString& text, const QString& allowed)
{
    for (const QChar c : text)
        if (!allowed.contains(c))
            return false;
    return true;
}

} // namespace

DialConfig ReadDialConfig(const Images& images)
{
    DialConfig config;
    const pluginkit::CConfigImage& sites = images(kSites);
    const pluginkit::CConfigImage& specifier = images(kSpecifier);
    for (int n = 1; n <= 2; ++n) {
        SiteRecord& site = config.sites[std::size_t(n - 1)];
        site.type = Byte(sites, QStringLiteral("Type_C%1").arg(n));
        for (int k = 0; k < kContacts; ++k) {
            site.scheduleType[std::size_t(k)] = Byte(sites, SiteField(kPrefix[std::size_t(k)], "Schedule_Type", n));
            site.directoryIndex[std::size_t(k)] =
                Byte(sites, SiteField(kPrefix[std::size_t(k)], "Tel_dir_index", n), kNoDirectoryEntry);
            sites.Read(SiteField(kSiteIdPrefix[std::size_t(k)], "Site_id", n), site.siteId[std::size_t(k)]);
        }
        site.selector = Byte(specifier, QStringLiteral("GRSelector_%1").arg(n));
        if (site.selector != kLocalSelector) {
            site.subnet = Byte(specifier, SpecifierField(DialOutFields().subnet, n));
            site.node = Byte(specifier, SpecifierField(DialOutFields().node, n)) % 128;
        }
    }
    const pluginkit::CConfigImage& initiator = images(kInitiator);
    config.redialInterval = Byte(initiator, QStringLiteral("Dialout_time"));
    config.redials = Byte(initiator, QStringLiteral("Num_redials"));
    config.loops = Byte(initiator, QStringLiteral("Num_loops"));
    config.statusReportDays = Byte(initiator, QStringLiteral("Status_report_time"));

    const pluginkit::CConfigImage& directory = images(kDirectory);
    for (int k = 0; k < kContacts; ++k) {
        QString number;
        directory.Read(DirectoryField(k), number);
        // The terminator goes; a number stored without one is taken whole.
        if (number.endsWith(kTerminator))
            number.chop(1);
        if (number.size() > kPhoneLength) {
            directory.Read(DirectoryField(k), config.storedLongNumbers[std::size_t(k)]);
            number.truncate(kPhoneLength);
        }
        config.directory[std::size_t(k)] = number;
    }
    const pluginkit::CConfigImage& schedules = images(kSchedules);
    for (int s = 1; s <= 2; ++s)
        for (int p = 1; p <= kPeriods; ++p)
            for (int k = 0; k < kContacts; ++k) {
                Slot& slot = config.schedules[std::size_t(s - 1)][std::size_t(p - 1)][std::size_t(k)];
                slot.hour = Byte(schedules, SlotField(s, p, k, "hour"));
                slot.minute = Byte(schedules, SlotField(s, p, k, "minute"));
                slot.workstation = Byte(schedules, SlotField(s, p, k, "index"), kNoSlotWorkstation);
            }
    const std::uint8_t selector = config.sites[0].selector;
    config.workstationType = selector == kNoWorkstationSelector ? NoWorkstation
                             : selector == kLocalSelector      ? Local
                                                               : Remote;
    return config;
}

void WriteDialConfig(const Images& images, const DialConfig& config, std::uint8_t domainBit)
{
    const bool remote = config.workstationType == Remote;
    pluginkit::CConfigImage& sites = images(kSites);
    if (remote) {
        for (int n = 1; n <= 2; ++n) {
            const SiteRecord& site = config.sites[std::size_t(n - 1)];
            sites.SetByte(QStringLiteral("Type_C%1").arg(n), site.type);
            for (int k = 0; k < kContacts; ++k) {
                sites.SetByte(SiteField(kPrefix[std::size_t(k)], "Schedule_Type", n), site.scheduleType[std::size_t(k)]);
                sites.SetByte(SiteField(kPrefix[std::size_t(k)], "Tel_dir_index", n),
                              site.directoryIndex[std::size_t(k)]);
                sites.SetWord(SiteField(kSiteIdPrefix[std::size_t(k)], "Site_id", n), site.siteId[std::size_t(k)]);
            }
        }
    } else {
        ToCatalogueDefault(sites, kSites);
    }

    pluginkit::CConfigImage& specifier = images(kSpecifier);
    for (int n = 1; n <= 2; ++n) {
        const SiteRecord& site = config.sites[std::size_t(n - 1)];
        const bool local = site.selector == kLocalSelector;
        specifier.SetByte(QStringLiteral("GRSelector_%1").arg(n), site.selector);
        specifier.SetByte(SpecifierField(DialOutFields().subnet, n), local ? kLocalAddress : site.subnet);
        specifier.SetByte(SpecifierField(DialOutFields().node, n),
                          std::uint8_t((local ? kLocalAddress : site.node) | domainBit));
    }

    pluginkit::CConfigImage& schedules = images(kSchedules);
    pluginkit::CConfigImage& initiator = images(kInitiator);
    pluginkit::CConfigImage& directory = images(kDirectory);
    if (!remote) {
        ToCatalogueDefault(schedules, kSchedules);
        ToCatalogueDefault(initiator, kInitiator);
        ToCatalogueDefault(directory, kDirectory);
        return;
    }
    for (int s = 1; s <= 2; ++s)
        for (int p = 1; p <= kPeriods; ++p)
            for (int k = 0; k < kContacts; ++k) {
                const Slot& slot = config.schedules[std::size_t(s - 1)][std::size_t(p - 1)][std::size_t(k)];
                schedules.SetByte(SlotField(s, p, k, "hour"), std::uint8_t(slot.hour));
                schedules.SetByte(SlotField(s, p, k, "minute"), std::uint8_t(slot.minute));
                schedules.SetByte(SlotField(s, p, k, "index"), slot.workstation);
            }
    initiator.SetByte(QStringLiteral("Dialout_time"), std::uint8_t(config.redialInterval));
    initiator.SetByte(QStringLiteral("Num_redials"), std::uint8_t(config.redials));
    initiator.SetByte(QStringLiteral("Num_loops"), std::uint8_t(config.loops));
    initiator.SetByte(QStringLiteral("Status_report_time"), std::uint8_t(config.statusReportDays));
    initiator.SetByte(QStringLiteral("Num_stat_rpt_site"), config.statusReportDays > 0 ? 1 : 0);
    for (int k = 0; k < kContacts; ++k) {
        // A long number nobody edited goes back as it was read.
        QString number = config.storedLongNumbers[std::size_t(k)];
        if (number.isEmpty()) {
            number = config.directory[std::size_t(k)];
            if (!number.endsWith(kTerminator))
                number += kTerminator;
        }
        directory.SetText(DirectoryField(k), number);
    }
}

QStringList ControllersOfType(int network, int type)
{
    QStringList names;
    if (m_pDLLProjDbsPtr)
        m_pDLLProjDbsPtr->GetListOfControllersOfType(network, type, names);
    return names;
}

std::optional<ControllerData> ControllerAt(int network, int subnet, int node)
{
    ControllerData record;
    if (m_pDLLProjDbsPtr && pluginkit::ControllerByNode(*m_pDLLProjDbsPtr, network, subnet, node, record))
        return record;
    return std::nullopt;
}

std::optional<ControllerData> ControllerNamed(int network, const QString& name)
{
    ControllerData record;
    if (m_pDLLProjDbsPtr && m_pDLLProjDbsPtr->GetControllerDetailsFromName(network, name, record))
        return record;
    return std::nullopt;
}

std::optional<Refusal> CheckPhoneEntries(const Contacts& contacts)
{
    bool configured = false;
    for (int k = 0; k < kContacts; ++k) {
        const Contact& contact = contacts[std::size_t(k)];
        if (!contact.phone.isEmpty() && contact.phone.trimmed().isEmpty())
            return Refusal{QStringLiteral("Site Phone number cannot contain spaces only."), k, false, {}};
        configured = configured || (!contact.phone.trimmed().isEmpty() && !contact.id.trimmed().isEmpty());
    }
    if (!configured)
        return Refusal{QStringLiteral("There should be atleast one valid Workstation configured."), 0, false, {}};
    return std::nullopt;
}

std::optional<Refusal> ValidateWorkstations(const Contacts& contacts, const DialConfig& config)
{
    for (int k = 0; k < kContacts; ++k) {
        const Contact& contact = contacts[std::size_t(k)];
        if (!OnlyOf(contact.phone, QLatin1String(kPhoneCharacters)))
            return Refusal{QStringLiteral(
                               "Invalid phone number. Only digits 0-9, #, *, spaces,fullstops and commas are valid."),
                           k, false, {}};
        if (contact.id.isEmpty())
            continue;
        if (!OnlyOf(contact.id, QStringLiteral("0123456789")))
            return Refusal{QStringLiteral("Workstation ID is invalid"), k, true, {}};
        const long long id = contact.id.toLongLong();
        if (id < 1 || id > 65535)
            return Refusal{QStringLiteral("Valid range for workstation ID is  1-65535.Please enter a valid value"), k,
                           true, {}};
    }
    Refusal conflicts;
    if (config.sites[0].scheduleType[0] != 0)
        for (int k = 0; k < kContacts; ++k) {
            const Contact& contact = contacts[std::size_t(k)];
            if (!contact.phone.trimmed().isEmpty() && !contact.id.trimmed().isEmpty())
                continue;
            for (const Period& period : config.schedules[0])
                for (const Slot& slot : period)
                    if (slot.workstation == k)
                        conflicts.conflicts[std::size_t(k)] = true;
        }
    if (conflicts.HasConflicts())
        return conflicts;
    return std::nullopt;
}

std::optional<Refusal> CheckWorkstationsComplete(const Contacts& contacts)
{
    for (int k = 0; k < kContacts; ++k) {
        const bool phone = !contacts[std::size_t(k)].phone.trimmed().isEmpty();
        const bool id = !contacts[std::size_t(k)].id.trimmed().isEmpty();
        if (phone != id)
            return Refusal{QStringLiteral("The %1 workstation configuration is incomplete.")
                               .arg(QLatin1String(k == 0 ? "primary" : kContactNames[std::size_t(k)])),
                           k, phone, {}};
    }
    return std::nullopt;
}

QString ConflictText(const std::array<bool, kContacts>& conflicts)
{
    QStringList names;
    for (int k = 0; k < kContacts; ++k)
        if (conflicts[std::size_t(k)])
            names << QLatin1String(kContactNames[std::size_t(k)]);
    if (names.isEmpty())
        return {};
    return (names.size() == 1 ? QStringLiteral("The %1 workstation is used in the dialing schedules for alarms.")
                              : QStringLiteral("The %1 workstations are used in the dialing schedules for alarms."))
        .arg(names.join(QStringLiteral(", ")));
}

void BuildSiteConfig(DialConfig& config, const Contacts& contacts)
{
    if (config.workstationType == Remote) {
        const int records = config.statusReportDays > 0 ? 2 : 1;
        for (int k = 0; k < kContacts; ++k) {
            const Contact& contact = contacts[std::size_t(k)];
            const bool filled = !contact.phone.trimmed().isEmpty() && !contact.id.trimmed().isEmpty();
            const QString number = filled ? contact.phone.trimmed() : QString();
            if (number != config.directory[std::size_t(k)])
                config.storedLongNumbers[std::size_t(k)].clear();
            config.directory[std::size_t(k)] = number;
            for (int r = 0; r < records; ++r) {
                SiteRecord& site = config.sites[std::size_t(r)];
                site.directoryIndex[std::size_t(k)] = filled ? std::uint8_t(k) : kNoDirectoryEntry;
                site.siteId[std::size_t(k)] = filled ? std::uint16_t(contact.id.trimmed().toUInt()) : 0;
            }
        }
    }
    SiteRecord& alarms = config.sites[0];
    SiteRecord& reports = config.sites[1];
    if (config.workstationType == NoWorkstation) {
        alarms.selector = kNoWorkstationSelector;
        alarms.subnet = alarms.node = 0;
    }
    if (config.workstationType == Remote && config.statusReportDays > 0) {
        reports.selector = alarms.selector;
        reports.subnet = alarms.subnet;
        reports.node = alarms.node;
    } else {
        reports.selector = kNoWorkstationSelector;
        reports.subnet = reports.node = 0;
        reports.directoryIndex.fill(kNoDirectoryEntry);
        reports.siteId.fill(0);
        config.statusReportDays = 0;
    }
}

void ResetRemoteSettings(DialConfig& config)
{
    config.directory.fill(QString());
    config.storedLongNumbers.fill(QString());
    config.statusReportDays = 0;
    config.redialInterval = 3;
    config.redials = 4;
    config.loops = 0;
    config.sites[0].scheduleType.fill(0);
    for (Period& period : config.schedules[0])
        period.fill(Slot{});
}

void RemoveFromSchedule(DialConfig& config, const std::array<bool, kContacts>& conflicts)
{
    bool anyone = false;
    for (Period& period : config.schedules[0])
        for (Slot& slot : period) {
            if (slot.workstation < kContacts && conflicts[slot.workstation])
                slot.workstation = kNoSlotWorkstation;
            anyone = anyone || slot.workstation != kNoSlotWorkstation;
        }
    if (!anyone)
        config.sites[0].scheduleType.fill(0);
}

int ValidPeriods(bool on, const std::array<SchedulePeriod, kPeriods>& periods)
{
    if (!on)
        return 0;
    const auto start = [&](int k) { return periods[std::size_t(k)].hour * 60 + periods[std::size_t(k)].minute; };
    if (start(0) >= start(1))
        return 1;
    return start(1) < start(2) ? 3 : 2;
}

QString WorkstationName(int index)
{
    return index >= 0 && index < kContacts ? QLatin1String(kContactNames[std::size_t(index)]) : QStringLiteral("None");
}

std::uint8_t WorkstationIndex(const QString& name)
{
    for (int k = 0; k < kContacts; ++k)
        if (name == QLatin1String(kContactNames[std::size_t(k)]))
            return std::uint8_t(k);
    return kNoSlotWorkstation;
}

std::optional<QString> StoreSchedule(DialConfig& config, bool on, const std::array<SchedulePeriod, kPeriods>& periods)
{
    if (on && ValidPeriods(on, periods) < 3)
        return QStringLiteral("All the three time periods must be configured for using dialing schedules.\n"
                              "The start times should be in ascending order.");
    Schedule schedule;
    bool anyone = false;
    for (int p = 0; p < kPeriods; ++p)
        for (int k = 0; k < kContacts; ++k) {
            Slot& slot = schedule[std::size_t(p)][std::size_t(k)];
            if (!on)
                continue;
            slot = Slot{periods[std::size_t(p)].hour, periods[std::size_t(p)].minute,
                        periods[std::size_t(p)].order[std::size_t(k)]};
            anyone = anyone || slot.workstation != kNoSlotWorkstation;
        }
    if (on && !anyone)
        return QStringLiteral("Atleast one workstation must be selected in one of the timeperiods.");
    config.schedules[0] = schedule;
    config.sites[0].scheduleType.fill(on ? 1 : 0);
    return std::nullopt;
}

} // namespace vn36a::dial
