#pragma once
// The Custom Wiring page's rules: the toolkit's terminal pool over the eight output
// terminals, a waiting function placed on the first free terminal, and the page's report section.
#include "CUvContext.h"
#include "TerminalPool.h"

namespace platform {
class CReportWriter;
}

namespace pluginkit {
class CImageSet;
}

namespace ventrix {

pluginkit::CTerminalPoolRule MakeWiringPool();
QStringList ToList(const Terminals& terminals);
Terminals FromList(const QStringList& terminals);

// The report section (strings 76, 158, 157) of the terminals as the shared settings loaded them.
void DocumentCustomWiringPage(platform::CReportWriter& report, CUvContext& context,
                              pluginkit::CImageSet& images);

} // namespace ventrix
