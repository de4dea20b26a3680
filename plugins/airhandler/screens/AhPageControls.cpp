#include "AhPageControls.h"

#include "CNumericEdit.h"
#include "DataExchange.h"
#include "FieldRules.h"
#include "ScreenHelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace airhandler::controls {

using pluginkit::Named;

QComboBox* List(QWidget* parent, int id, const QStringList& items)
{
    auto* combo = Named(new QComboBox(parent), id);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    combo->addItems(items);
    return combo;
}

QLineEdit* Digits(QWidget* parent, int id, int count)
{
    auto* edit = Named(new QLineEdit(parent), id);
    pluginkit::ApplyTextRule(edit, pluginkit::WholeNumberRule(count));
    edit->setMaximumWidth(80);
    return edit;
}

QLineEdit* Number(QWidget* parent, int id, int decimals)
{
    auto* edit = Named(new pluginkit::CNumericEdit(decimals, parent), id);
    edit->setMaximumWidth(80);
    return edit;
}

QLabel* Text(QWidget* parent, const QString& text, int id)
{
    auto* label = new QLabel(text, parent);
    return id ? Named(label, id) : label;
}

QLabel* Row(QGridLayout* grid, int row, const QString& caption, QWidget* control, const QString& unit, int unitId,
            int column)
{
    QLabel* name = Text(control->parentWidget(), caption);
    // The caption names the field in the messages about its value.
    name->setBuddy(control);
    grid->addWidget(name, row, column);
    grid->addWidget(control, row, column + 1);
    if (unit.isEmpty() && !unitId)
        return nullptr;
    QLabel* label = Text(control->parentWidget(), unit, unitId);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("Deg C/Hr ")));
    grid->addWidget(label, row, column + 2);
    return label;
}

void Refill(QComboBox* combo, const QStringList& items)
{
    if (!combo)
        return;
    const QSignalBlocker block(combo);
    combo->clear();
    combo->addItems(items);
}

void Exchange(pluginkit::DataExchange& dx, int id, int& value, const Range& range)
{
    int number = value;
    dx.Text(id, number);
    dx.MinMaxInt(number, int(range.minimum), int(range.maximum));
    if (!dx.SaveAndValidate() || !dx.Failed())
        value = number;
}

void Exchange(pluginkit::DataExchange& dx, int id, float& value, int decimals, const Range& range)
{
    if (!dx.SaveAndValidate()) {
        if (auto* edit = qobject_cast<QLineEdit*>(dx.Control(id)))
            edit->setText(Fixed(value, decimals));
        return;
    }
    float number = value;
    dx.Text(id, number);
    dx.MinMaxFloat(number, range.minimum, range.maximum);
    if (!dx.Failed())
        value = number;
}

} // namespace airhandler::controls
