#pragma once
// The driver a test installs in place of the event loop of every modal run of a plug-in's dialogs
// and sheets (pluginkit's ExecModal): it receives the dialog with its window built, sets controls and
// presses buttons, and returns the result; with no value the dialog runs its own loop. Headless, so
// that a fixture without widgets can install one for the screens a test opens.
#include <functional>
#include <optional>

class QDialog;

namespace pluginkit {

using ModalDriver = std::function<std::optional<int>(QDialog& dialog)>;

// Returns the driver installed before.
ModalDriver SetModalDriver(ModalDriver driver);
// A copy of the driver installed now (empty for none): the driver may install another one for the
// dialogs it opens.
ModalDriver InstalledModalDriver();

} // namespace pluginkit
