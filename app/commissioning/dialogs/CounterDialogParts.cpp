/*
 * Creates the number fields, buttons and enable boxes of the counter dialogs and turns optional
 * device values into what they show, with a state of its own for a value that could not be read.
 */
#include "CounterDialogParts.h"

#include "CommissioningStrings.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>

namespace counterdlg {

QLineEdit* NumberField(QWidget* parent, const QString& objectName)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(objectName);
    field->setAlignment(Qt::AlignRight);
    // Room for "UNAVAILABLE" as for 65535.
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QString::fromLatin1(commstr::VALUE_UNAVAILABLE)) + 12);
    return field;
}

QPushButton* Button(QWidget* parent, const QString& objectName, const char* text)
{
    auto* button = new QPushButton(QString::fromLatin1(text), parent);
    button->setObjectName(objectName);
    // In a QDialog push buttons are auto-default, so Enter could press one of them instead of the
    // dialog's default button.
    button->setAutoDefault(false);
    return button;
}

QCheckBox* EnableBox(QWidget* parent, const QString& objectName)
{
    auto* box = new QCheckBox(QStringLiteral("Enable"), parent);
    box->setObjectName(objectName);
    return box;
}

QString ValueText(const std::optional<std::uint16_t>& value)
{
    return value ? QString::number(*value) : QString::fromLatin1(commstr::VALUE_UNAVAILABLE);
}

void ShowEnable(QCheckBox* box, const std::optional<short>& flag)
{
    if (!flag) {
        box->setTristate(true);
        box->setCheckState(Qt::PartiallyChecked);
        return;
    }
    // Back to two states, so that a click switches between on and off without passing through half
    // checked.
    box->setTristate(false);
    // A flag other than 1 shows as off.
    box->setChecked(*flag == 1);
}

bool TakeEnable(QCheckBox* box)
{
    if (box->checkState() == Qt::PartiallyChecked)
        box->setCheckState(Qt::Checked);
    // The operator has now chosen a state, so "unknown" is no longer offered.
    box->setTristate(false);
    return box->checkState() == Qt::Checked;
}

} // namespace counterdlg
