#pragma once
// The twenty bypass logs of the building manager that the user ties to another controller (entries 15
// to 34 of its bypass history; the loops' own entries 1 to 14 are always logged): each watches a VN31
// controller, or a loop object of a VN36C, through an entry of the general-poll table.
// "TOD_Bypass_History_Log_Setup" holds per entry the poll index (high byte) and the configured mark 8
// (low byte). Read and written here, with or without the page's window (report).
//
//     const QStringList objects = vn36a::BypassObjects(context);
//     vn36a::BypassEntries entries = vn36a::ReadBypassSetup(context, image, objects);
//     entries[0].object = "AHU_1:Loop 2";                  // or a VN31's name, or "UNCONFIGURED"
//     vn36a::WriteBypassSetup(context, image, entries);
#include "VN36A.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace pluginkit {
class CConfigImage;
}
namespace platform {
class CReportWriter;
}

namespace vn36a {

class CHmrContext;

inline constexpr const char* kBypassSetupFV = "TOD_Bypass_History_Log_Setup";
inline constexpr const char* kBypassKeyword = "BYPASSHISTORYLOG";
inline constexpr const char* kBypassUnconfigured = "UNCONFIGURED";
inline constexpr std::uint8_t kBypassConfigured = 8;
// The set-up's number of the first entry the user ties.
inline constexpr int kFirstUserBypass = 15;
inline constexpr const char* kBypassNotWritten = "Bypass Log configuration of \"%1\" not written to database";

struct BypassEntry {
    std::uint8_t mark = 0;      // kBypassConfigured, 0, or whatever else the image held
    std::uint8_t pollIndex = 0; // the general-poll entry, from 0
    // The poll entry's controller and NV as read (empty when the entry did not resolve).
    QString controller;
    QString nv;
    // The object the entry watches as the object list names it; "UNCONFIGURED" when it watches none,
    // empty when the stored association names nothing the list still holds.
    QString object;
};
using BypassEntries = std::array<BypassEntry, models::vn36a::kBypassLogs>;

// The object list: "UNCONFIGURED", the network's VN31 controllers but remote I/O modules and VN36Cs
// (the project's order), then every object of the network as "controller:object".
QStringList BypassObjects(const CHmrContext& context);

// The entries of the image. A configured entry resolves its poll entry to the watched object; one
// whose controller is gone or is this building manager reads "UNCONFIGURED", one whose object the
// list no longer holds reads empty. A mark other than 8 reads "UNCONFIGURED".
BypassEntries ReadBypassSetup(const CHmrContext& context, const pluginkit::CConfigImage& image,
                              const QStringList& objects);

// The point a bypass log watches on the object: "NV:field"; nothing for an object that names none.
std::optional<QString> BypassPointOf(const CHmrContext& context, const QString& object);

// The entries into the image, inside the store that runs: a released entry gives back its poll use,
// a newly chosen object takes one (the poll entry written from the point). A point the poll table
// has no room for is stored unconfigured and, once the store is kept, told with kBypassNotWritten;
// the others are still written. An entry with an empty object is left as it was. False when the
// image refused a field, or the poll table could not give or take an entry: a building manager
// without the table refuses the store, saying so; the entries then go back as they were.
bool WriteBypassSetup(CHmrContext& context, pluginkit::CConfigImage& image, BypassEntries& entries);

// Entries left unconfigured (mark 0) get their default name TODBypass_n back unless another object
// has it; true when a name changed.
bool ResetUnconfiguredBypassNames(CHmrContext& context, const BypassEntries& entries);

// The report section: a row per entry that watches an object.
void PrintBypassLogConfiguration(CHmrContext& context, platform::CReportWriter& writer);

} // namespace vn36a
