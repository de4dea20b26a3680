#pragma once
// Combo-box helpers over the main program's string-table ids: the control is the dialog's child whose
// object name is the control id; a 0 ends the list of ids.
#include <initializer_list>

class QWidget;

int FillComboFromStringIds(QWidget* dialog, int comboId, std::initializer_list<int> ids);
int AddStringIdsToCombo(QWidget* dialog, int comboId, std::initializer_list<int> ids);
int RemoveStringIdsFromCombo(QWidget* dialog, int comboId, std::initializer_list<int> ids);
int ClearCombo(QWidget* dialog, int comboId);
