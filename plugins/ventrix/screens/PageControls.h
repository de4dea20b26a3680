#pragma once
// The controls the unit-ventilator pages are made of, each named by its resource id, and the
// exchanges of their whole numbers with a range check.
#include <QString>
#include <QStringList>

#include <cstdint>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace pluginkit {
class DataExchange;
}

namespace ventrix::controls {

QComboBox* List(QWidget* parent, int id, const QStringList& items);
// An edit for digits only, up to the count.
QLineEdit* Digits(QWidget* parent, int id, int count);
// The kit's numeric edit with its decimals.
QLineEdit* Number(QWidget* parent, int id, int decimals);
// A static text; id 0 for one the page never changes.
QLabel* Text(QWidget* parent, const QString& text, int id = 0);
// caption | control | unit on one row of the grid; returns the unit's label (none for an empty one).
QLabel* Row(QGridLayout* grid, int row, QLabel* caption, QWidget* control, const QString& unit = QString(),
            int unitId = 0);

void Exchange(pluginkit::DataExchange& dx, int id, int& value, int minimum, int maximum);
void Exchange(pluginkit::DataExchange& dx, int id, std::uint8_t& value, int minimum, int maximum);
void Exchange(pluginkit::DataExchange& dx, int id, unsigned& value, int minimum, int maximum);
void Exchange(pluginkit::DataExchange& dx, int id, float& value, float minimum, float maximum);

} // namespace ventrix::controls
