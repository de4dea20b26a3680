#pragma once
// Installs the widget-based message box and help handlers; the programs and plug-ins call this at start.
namespace platform {

void installGuiMessageHandler();
void installGuiHelpHandler();
// Every label of the application, tool tips' included, shows its text as it stands, never as markup
// (with links or pictures): the programs call this once their application object exists.
void installPlainTextLabels();

} // namespace platform
