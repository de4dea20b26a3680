#pragma once
// The error log of a building manager or plant controller: each point of its tab names one error bit
// of "nvoErrorLog"; the ones whose bit reads "ERROR" are the device's standing errors.
#include "CatalogueRecords.h"

#include <QStringList>

namespace monitoring {

class PointAccess;

inline constexpr const char* kErrorLogNV = "nvoErrorLog";
inline constexpr const char* kErrorState = "ERROR";

// The tab's entry the error bits are read from: "nvoErrorLog", else its last entry; null for none.
const MonitorNVInfo* ErrorLogEntry(const TabInfo& tab);
// The labels of the read-only points whose bit reads "ERROR", in the tab's point order, from the
// values fetched last.
QStringList StandingErrors(const PointAccess& access, const TabInfo& tab);

} // namespace monitoring
