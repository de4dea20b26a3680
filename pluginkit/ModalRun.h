#pragma once
// Every modal run of a plug-in's dialogs and sheets goes through ExecModal, so that a test can take
// the dialog over instead of the event loop: the installed driver receives the dialog with its window
// built, sets controls and presses buttons, and returns the result; without a driver (or when the
// driver declines with no value) the dialog runs its own loop.
#include <functional>
#include <optional>

class QDialog;

namespace pluginkit {

using ModalDriver = std::function<std::optional<int>(QDialog& dialog)>;

// Returns the driver installed before.
ModalDriver SetModalDriver(ModalDriver driver);
int ExecModal(QDialog& dialog);

} // namespace pluginkit
