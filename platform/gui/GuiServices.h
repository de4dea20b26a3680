#pragma once
// Installs the widget-based message box and help handlers; the programs and plug-ins call this at start.
namespace platform {

void installGuiMessageHandler();
void installGuiHelpHandler();

} // namespace platform
