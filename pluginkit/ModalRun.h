#pragma once
// Every modal run of a plug-in's dialogs and sheets goes through ExecModal, so that a test can take
// the dialog over instead of the event loop (ModalDriver.h); without a driver (or when the driver
// declines with no value) the dialog runs its own loop.
#include "ModalDriver.h"

namespace pluginkit {

int ExecModal(QDialog& dialog);

} // namespace pluginkit
