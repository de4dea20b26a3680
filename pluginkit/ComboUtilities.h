#pragma once
// Combo boxes filled from a module's string table. The combo box is the dialog's child whose object
// name is its id; id lists end at the first 0. Each returns 1, or 0 (changing nothing) when the dialog
// or the combo box is missing.
//
// An item is not added twice, and removal finds its item, by the whole text; the plug-ins compare
// without regard to case (the combo box's own exact search), the main program with it.
#include <QString>
#include <initializer_list>

class QWidget;

namespace platform {
class StringTable;
}

namespace pluginkit {

int FillComboFromStringIds(const platform::StringTable& strings, QWidget* dialog, int comboId,
                           std::initializer_list<int> ids, Qt::CaseSensitivity cs = Qt::CaseInsensitive);
int AddStringIdsToCombo(const platform::StringTable& strings, QWidget* dialog, int comboId,
                        std::initializer_list<int> ids, Qt::CaseSensitivity cs = Qt::CaseInsensitive);
int RemoveStringIdsFromCombo(const platform::StringTable& strings, QWidget* dialog, int comboId,
                             std::initializer_list<int> ids, Qt::CaseSensitivity cs = Qt::CaseInsensitive);
int ClearCombo(QWidget* dialog, int comboId);

} // namespace pluginkit
