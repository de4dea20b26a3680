#pragma once
// How the building manager dials out its alarms and status reports, as the dial-out page edits it:
// the two site records of "Dial_site_config" (1 alarms, 2 status reports) with their receptors in
// "Dial_Out_Specifier", the redial settings of "Dial_initiator_Config", the two dialing schedules of
// "Dial_initiator_schedule_Config" and the three telephone numbers of "Dial_directory_Config".
#include "ProjectRecords.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace pluginkit {
class CConfigImage;
}

namespace vn36a::dial {

enum WorkstationType { Remote = 0, NoWorkstation = 1, Local = 2 };
inline constexpr std::uint8_t kNoWorkstationSelector = 254;
inline constexpr std::uint8_t kLocalSelector = 255;
inline constexpr std::uint8_t kLocalAddress = 122;
inline constexpr std::uint8_t kNoDirectoryEntry = 255;
inline constexpr std::uint8_t kNoSlotWorkstation = 10;
inline constexpr int kContacts = 3;
inline constexpr int kPeriods = 3;
inline constexpr int kPhoneLength = 19;
inline constexpr const char* kPhoneCharacters = "0123456789#,. *";

struct SiteRecord {
    std::uint8_t type = 0;
    std::array<std::uint8_t, kContacts> scheduleType{};
    std::array<std::uint8_t, kContacts> directoryIndex{kNoDirectoryEntry, kNoDirectoryEntry, kNoDirectoryEntry};
    std::array<std::uint16_t, kContacts> siteId{};
    std::uint8_t selector = 0, subnet = 0, node = 0;
};

struct Slot {
    int hour = 0, minute = 0;
    std::uint8_t workstation = kNoSlotWorkstation;
};
// A period's three slots: the first, second and third workstation to call.
using Period = std::array<Slot, kContacts>;
using Schedule = std::array<Period, kPeriods>;

struct DialConfig {
    int workstationType = Local;
    std::array<SiteRecord, 2> sites;
    std::array<QString, kContacts> directory;
    std::array<Schedule, 2> schedules;
    int statusReportDays = 0, redialInterval = 0, redials = 0, loops = 0;
    // A stored number longer than the page takes: shown cut, kept as read until edited.
    std::array<QString, kContacts> storedLongNumbers;
};

// The five images by name (the sheet's, or the controller's own).
using Images = std::function<pluginkit::CConfigImage&(const QString& name)>;

DialConfig ReadDialConfig(const Images& images);
// Remote: the fields into the project's images; otherwise the catalogue's default images of the site,
// schedule, initiator and directory file variables. The receptor node takes the domain bit.
void WriteDialConfig(const Images& images, const DialConfig& config, std::uint8_t domainBit);

// The network's controllers of a type (the interfaces the page offers), and a controller by address or
// name; nothing when there is none.
QStringList ControllersOfType(int network, int type);
std::optional<ControllerData> ControllerAt(int network, int subnet, int node);
std::optional<ControllerData> ControllerNamed(int network, const QString& name);

// The texts of the workstation edits: primary, backup 1, backup 2.
struct Contact {
    QString phone, id;
};
using Contacts = std::array<Contact, kContacts>;
// A refused check: its text and the edit to focus (the contact and whether it is its ID).
struct Refusal {
    QString text;
    int contact = 0;
    bool onId = false;
    std::array<bool, kContacts> conflicts{};
    bool HasConflicts() const { return conflicts[0] || conflicts[1] || conflicts[2]; }
};

std::optional<Refusal> CheckPhoneEntries(const Contacts& contacts);
// Characters and ranges, then contacts left empty that schedule 1 uses (in conflicts, text empty).
std::optional<Refusal> ValidateWorkstations(const Contacts& contacts, const DialConfig& config);
std::optional<Refusal> CheckWorkstationsComplete(const Contacts& contacts);
// "The Primary, Backup2 workstations are used in the dialing schedules for alarms."
QString ConflictText(const std::array<bool, kContacts>& conflicts);

// The contacts into the site records and the directory, and the receptors as the type asks.
void BuildSiteConfig(DialConfig& config, const Contacts& contacts);
// Leaving Remote: the remote settings back to their unconfigured values.
void ResetRemoteSettings(DialConfig& config);
// The conflicting contacts out of schedule 1; schedule use off when nobody is left in it.
void RemoveFromSchedule(DialConfig& config, const std::array<bool, kContacts>& conflicts);

// Dialing schedule 1 as its dialog edits it: on or off, each period's start and calling order.
struct SchedulePeriod {
    int hour = 0, minute = 0;
    std::array<std::uint8_t, kContacts> order{kNoSlotWorkstation, kNoSlotWorkstation, kNoSlotWorkstation};
};
// 0 off; 1 when period 1 does not start before period 2, 3 when the three ascend, else 2.
int ValidPeriods(bool on, const std::array<SchedulePeriod, kPeriods>& periods);
// "Primary", "Backup1", "Backup2" for 0-2, "None" for anything else; and back (10 for none).
QString WorkstationName(int index);
std::uint8_t WorkstationIndex(const QString& name);
// Into schedule 1 and the alarm site's schedule types; nothing changed and the refusal's text when
// the periods do not ascend or nobody is called.
std::optional<QString> StoreSchedule(DialConfig& config, bool on, const std::array<SchedulePeriod, kPeriods>& periods);

} // namespace vn36a::dial
