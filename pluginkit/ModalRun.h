#pragma once
// Every modal run of a plug-in's dialogs and sheets goes through ExecModal, so that a test can take
// the dialog over instead of the event loop (ModalDriver.h); without a driver (or when the driver
// declines with no value) the dialog runs its own loop.
#include "ModalDriver.h"

namespace pluginkit {

// Before the run the dialog is made at least as wide as its title needs (TitleBarWidth), so that the
// window manager shows the whole title.
int ExecModal(QDialog& dialog);

// The width a window's title bar needs for the whole title: the text in the bold application font,
// and room for the window manager's icon and buttons.
int TitleBarWidth(const QWidget& window);

} // namespace pluginkit
