#pragma once
// The repair of a restored project: every building manager's stored configuration brought to the form
// the pages expect. The shared tables are rebuilt; point references on the controller's own manual
// values move from the older numbering of those NVs to the current one; stored analog values go into
// the native unit of their point's group; the loops' sensor units are derived again; a few fields
// reset. It works on the project only and talks to no device.
//
//     const int result = vn36a::RepairRestoredProject(context, traceFile);   // 1 all repaired, else 0
//
// A controller whose repair fails is left as it was (its steps run in one transaction), named in the
// trace file, and the others are still repaired. The conversions are one way: the restore runs the
// repair only for backups of the first release.
#include "PointRecords.h"
#include "VN36A.h"

#include <QString>

#include <array>
#include <cstdint>

namespace vn36a {

class CHmrContext;

inline constexpr int kGeneralPollEntries = models::vn36a::kGeneralPollPoints;
using GeneralPollUnits = std::array<std::uint8_t, kGeneralPollEntries>;

// How an own point reference on an old manual-value NV is moved.
enum class MigrationForm { Analog, Digital };
// The old ranges: the flexible loops' manual values 248-253 (to 234-239) and the start/stop loops'
// 254-261 (to 265-272). Analog form: attribute 11, byte offset 0, data type 3, length 4, unit 98 (248-253
// only; the bit offset stays). Digital form: attribute old bit offset + 12 and byte offset old bit offset
// + 4 (248-253) or attribute 7 and byte offset 0 (254-261), unit 251, bit offset 0. False when the
// index lies in neither range (or the analog form is asked of 254-261): the record is left.
bool MigratePointReference(pointrecords::PointRecord& record, MigrationForm form);
inline bool InFlexManualRange(int nvIndex)
{
    return nvIndex >= 248 && nvIndex <= 253;
}
inline bool InStartStopManualRange(int nvIndex)
{
    return nvIndex >= 254 && nvIndex <= 261;
}

// The general-poll entry of a point code: its high byte when its kind (low byte) is 8, else -1.
int GetGeneralPollIndex(std::uint16_t code);

// A value stored in unit u in the native unit of u's group (as it is when u is that unit, no unit, or
// the catalogue has no conversion); a difference leaves the units' offset out.
double ToNativeUnit(double value, int unit, bool asDifference);
// From one unit to another (as it is where they are equal or either has no conversion).
double ConvertUnits(double value, int from, int to, bool asDifference);

// The steps of one controller, on the context's controller, in this order; only the first fails
// (a missing or unreadable "General_Poll_Config").
bool ReadGeneralPollUnits(CHmrContext& context, GeneralPollUnits& units);
bool RebuildSharedTables(CHmrContext& context);
bool RepairTrends(CHmrContext& context);
bool RepairAlarms(CHmrContext& context);
bool RepairDlcOverrides(CHmrContext& context, const GeneralPollUnits& units);
bool RepairRuntimes(CHmrContext& context);
bool RepairLoops(CHmrContext& context);
bool ResetStartStopDirection(CHmrContext& context);

// The context's controller, its steps in one transaction: false, and nothing of it kept, when a step
// fails or a store is refused; *failure then says which.
bool RepairVN36AController(CHmrContext& context, QString* failure = nullptr);

// Every building manager of every network of the open project. Each failure is appended to the trace
// file (when named) and the walk goes on; 1 when all were repaired, else 0.
int RepairRestoredProject(CHmrContext& context, const QString& traceFile);

} // namespace vn36a
