#pragma once
// The General page's section of the thermostat's documentation.
#include "CReportWriter.h"

namespace k2410 {

class CK2410Context;

void WriteGeneralSummary(CK2410Context& context, platform::CReportWriter& writer);

} // namespace k2410
