#pragma once
// What the thermostat's pages build and rule alike: an edit with its spin (and unit) in one row, and
// controls enabled or shown together by their ids.
#include <QString>

#include <initializer_list>

class QLineEdit;
class QWidget;

namespace pluginkit {
class PropertyPage;
}

namespace k2410 {

// The edit (reparented into the row) with the spin that steps it, and the unit label when it has an id.
QWidget* EditWithSpin(QWidget* parent, QLineEdit* edit, int spinId, int unitId = 0, const QString& unit = {});
void EnableControls(const pluginkit::PropertyPage& page, std::initializer_list<int> ids, bool on);
void ShowControls(const pluginkit::PropertyPage& page, std::initializer_list<int> ids, bool on);

} // namespace k2410
