#pragma once
// What the two Reset Counters & Runtimes dialogs share: their fields, buttons and "Enable" boxes,
// and how a value that could not be read is shown.
#include <QString>
#include <cstdint>
#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace counterdlg {

QLineEdit* NumberField(QWidget* parent, const QString& objectName);
QPushButton* Button(QWidget* parent, const QString& objectName, const char* text);
QCheckBox* EnableBox(QWidget* parent, const QString& objectName);

// The value as unsigned decimal text; "UNAVAILABLE" when it could not be read.
QString ValueText(const std::optional<std::uint16_t>& value);
// Checked for an enable flag of 1; half checked when it could not be read.
void ShowEnable(QCheckBox* box, const std::optional<short>& flag);
// What the operator's click asks for: a box that showed no known state becomes checked.
bool TakeEnable(QCheckBox* box);

} // namespace counterdlg
