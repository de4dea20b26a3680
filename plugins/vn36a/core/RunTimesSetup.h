#pragma once
// The fifteen runtimes of the building manager as "Runtime_History_Log_Setup" holds them: each counts
// the running hours of one own point or of a point of another controller ("controller:point"). The
// entries are read and written here, with or without the page's window (report, repair).
//
//     vn36a::RuntimeEntries entries = vn36a::ReadRuntimeSetup(context, image);
//     entries[2].remote = true; entries[2].remoteText = "FCU_7:In Use";
//     vn36a::WriteRuntimeSetup(context, image, entries);
#include "LogPoints.h"
#include "VN36A.h"

#include <QString>

#include <array>

namespace pluginkit {
class CConfigImage;
}
namespace platform {
class CReportWriter;
}

namespace vn36a {

class CHmrContext;

inline constexpr const char* kRuntimeSetupFV = "Runtime_History_Log_Setup";
inline constexpr const char* kRuntimeKeyword = "RUNTIME";

struct RuntimeEntry {
    LogPointRecord point;
    bool remote = false;
    QString remoteText; // "controller:point" of a remote entry, resolved or chosen
};
using RuntimeEntries = std::array<RuntimeEntry, models::vn36a::kRuntimes>;

// The entries of the image, their subnet and node from the context's runtime tables; an entry on
// another controller is remote, its text resolved from the project (unresolved: an own, empty entry).
RuntimeEntries ReadRuntimeSetup(CHmrContext& context, const pluginkit::CConfigImage& image);
// The entries into the image, the count 15; a remote entry whose point no longer resolves is
// written empty.
bool WriteRuntimeSetup(CHmrContext& context, pluginkit::CConfigImage& image, const RuntimeEntries& entries);
// Unconfigured entries get their default name RUNTIME_n back unless another object has it; true when
// a name changed.
bool ResetUnconfiguredRuntimeNames(CHmrContext& context, const RuntimeEntries& entries);
// The text of the entry's point as the page shows it: a remote entry's text, an own point's entry text.
QString RuntimePointText(CHmrContext& context, const RuntimeEntry& entry);
// The report section: a row per runtime with its number, name and point.
void PrintRunTimesConfiguration(CHmrContext& context, platform::CReportWriter& writer);

} // namespace vn36a
