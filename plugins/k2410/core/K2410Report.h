#pragma once
// The thermostat's section of the project documentation: the title, then the sections of the six
// pages in the sheet's order, each written from the project and the shared configuration as the
// sheet would show them.
#include "CReportWriter.h"

#include <cstdio>
#include <functional>
#include <vector>

namespace k2410 {

class CK2410Context;

// One page's section, written with the section's writer.
using ReportSection = std::function<void(CK2410Context&, platform::CReportWriter&)>;

// The page sections in the order the report writes them: General, KeyPd/Display, Setpoints, Equip
// Control, Scheduling, Holidays (those built so far).
std::vector<ReportSection> ReportSections();

// Title "CONFIGURATION SUMMARY FOR <name>" between two rules of 70 "=", then the sections.
void DocumentController(CK2410Context& context, FILE* report);

} // namespace k2410
