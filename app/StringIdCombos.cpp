/*
 * Binds the combo-box helpers of pluginkit to the main program's own string table, so that callers
 * pass only the dialog, the control id and the string ids.
 */
#include "StringIdCombos.h"

#include "ComboUtilities.h"
#include "strings.h"

// The main program's combo boxes compare their texts with letter case.
int FillComboFromStringIds(QWidget* dialog, int comboId, std::initializer_list<int> ids)
{
    return pluginkit::FillComboFromStringIds(appStrings(), dialog, comboId, ids, Qt::CaseSensitive);
}

int AddStringIdsToCombo(QWidget* dialog, int comboId, std::initializer_list<int> ids)
{
    return pluginkit::AddStringIdsToCombo(appStrings(), dialog, comboId, ids, Qt::CaseSensitive);
}

int RemoveStringIdsFromCombo(QWidget* dialog, int comboId, std::initializer_list<int> ids)
{
    return pluginkit::RemoveStringIdsFromCombo(appStrings(), dialog, comboId, ids, Qt::CaseSensitive);
}

int ClearCombo(QWidget* dialog, int comboId)
{
    // Clearing looks up no text, so neither the string table nor the case rule is passed on.
    return pluginkit::ClearCombo(dialog, comboId);
}
