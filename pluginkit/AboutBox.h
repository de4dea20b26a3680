#pragma once
// The About box of a hosted control: one line of name and version and an OK button (id 1), run
// modal over the control.
#include <QString>

class QWidget;

namespace pluginkit {

void RunAboutBox(QWidget* parent, int dialogId, const QString& title, const QString& text);

} // namespace pluginkit
