#include "PageControls.h"

#include "CNumericEdit.h"
#include "DataExchange.h"
#include "FieldRules.h"
#include "ScreenHelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace ventrix::controls {

using pluginkit::Named;

QComboBox* List(QWidget* parent, int id, const QStringList& items)
{
    auto* combo = Named(new QComboBox(parent), id);
    combo->addItems(items);
    return combo;
}

QLineEdit* Digits(QWidget* parent, int id, int count)
{
    auto* edit = Named(new QLineEdit(parent), id);
    pluginkit::ApplyTextRule(edit, pluginkit::WholeNumberRule(count));
    edit->setMaximumWidth(90);
    return edit;
}

QLineEdit* Number(QWidget* parent, int id, int decimals)
{
    auto* edit = Named(new pluginkit::CNumericEdit(decimals, parent), id);
    edit->setMaximumWidth(90);
    return edit;
}

QLabel* Text(QWidget* parent, const QString& text, int id)
{
    auto* label = new QLabel(text, parent);
    return id ? Named(label, id) : label;
}

QLabel* Row(QGridLayout* grid, int row, QLabel* caption, QWidget* control, const QString& unit, int unitId)
{
    // The caption names the field in the messages about its value.
    caption->setBuddy(control);
    grid->addWidget(caption, row, 0);
    grid->addWidget(control, row, 1);
    if (unit.isEmpty())
        return nullptr;
    QLabel* label = Text(control->parentWidget(), unit, unitId);
    grid->addWidget(label, row, 2);
    return label;
}

void Exchange(pluginkit::DataExchange& dx, int id, int& value, int minimum, int maximum)
{
    int number = value;
    dx.Text(id, number);
    dx.MinMaxInt(number, minimum, maximum);
    if (!dx.SaveAndValidate() || !dx.Failed())
        value = number;
}

void Exchange(pluginkit::DataExchange& dx, int id, std::uint8_t& value, int minimum, int maximum)
{
    int number = value;
    Exchange(dx, id, number, minimum, maximum);
    value = std::uint8_t(number);
}

void Exchange(pluginkit::DataExchange& dx, int id, unsigned& value, int minimum, int maximum)
{
    int number = int(value);
    Exchange(dx, id, number, minimum, maximum);
    value = unsigned(number);
}

void Exchange(pluginkit::DataExchange& dx, int id, float& value, float minimum, float maximum)
{
    float number = value;
    dx.Text(id, number);
    dx.MinMaxFloat(number, minimum, maximum);
    if (!dx.SaveAndValidate() || !dx.Failed())
        value = number;
}

} // namespace ventrix::controls
