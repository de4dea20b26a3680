#pragma once
// The controls the DEZAD's later pages are made of, each named by its resource id, and the exchanges
// of their numbers with a range check: a decimal number is shown with the page's decimals.
#include "AhUnits.h"

#include <QString>
#include <QStringList>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace pluginkit {
class DataExchange;
}

namespace airhandler::controls {

QComboBox* List(QWidget* parent, int id, const QStringList& items = {});
// An edit for digits only, up to the count.
QLineEdit* Digits(QWidget* parent, int id, int count);
// The kit's numeric edit with its decimals.
QLineEdit* Number(QWidget* parent, int id, int decimals);
// A static text; id 0 for one the page never changes.
QLabel* Text(QWidget* parent, const QString& text, int id = 0);
// caption | control | unit on one row of the grid from the column; the unit's label (none for no unit).
QLabel* Row(QGridLayout* grid, int row, const QString& caption, QWidget* control, const QString& unit = QString(),
            int unitId = 0, int column = 0);
void Refill(QComboBox* combo, const QStringList& items);

void Exchange(pluginkit::DataExchange& dx, int id, int& value, const Range& range);
void Exchange(pluginkit::DataExchange& dx, int id, float& value, int decimals, const Range& range);

} // namespace airhandler::controls
