#include "ComboUtilities.h"

#include "StringTable.h"

#include <QComboBox>
#include <QWidget>

namespace pluginkit {

namespace {
QComboBox* findCombo(QWidget* dialog, int comboId)
{
    return dialog ? dialog->findChild<QComboBox*>(QString::number(comboId)) : nullptr;
}

int findWhole(const QComboBox* combo, const QString& text, Qt::CaseSensitivity cs)
{
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i).compare(text, cs) == 0)
            return i;
    return -1;
}

template <class F> void forEachId(std::initializer_list<int> ids, F f)
{
    for (int id : ids) {
        if (id == 0)
            return;
        f(id);
    }
}

int addIds(const platform::StringTable& strings, QComboBox* combo, std::initializer_list<int> ids,
           Qt::CaseSensitivity cs)
{
    forEachId(ids, [&](int id) {
        const QString text = strings.text(id);
        if (findWhole(combo, text, cs) < 0)
            combo->addItem(text);
    });
    return 1;
}
} // namespace

int FillComboFromStringIds(const platform::StringTable& strings, QWidget* dialog, int comboId,
                           std::initializer_list<int> ids, Qt::CaseSensitivity cs)
{
    QComboBox* combo = findCombo(dialog, comboId);
    if (!combo)
        return 0;
    combo->clear();
    return addIds(strings, combo, ids, cs);
}

int AddStringIdsToCombo(const platform::StringTable& strings, QWidget* dialog, int comboId,
                        std::initializer_list<int> ids, Qt::CaseSensitivity cs)
{
    QComboBox* combo = findCombo(dialog, comboId);
    return combo ? addIds(strings, combo, ids, cs) : 0;
}

int RemoveStringIdsFromCombo(const platform::StringTable& strings, QWidget* dialog, int comboId,
                             std::initializer_list<int> ids, Qt::CaseSensitivity cs)
{
    QComboBox* combo = findCombo(dialog, comboId);
    if (!combo)
        return 0;
    forEachId(ids, [&](int id) {
        const int index = findWhole(combo, strings.text(id), cs);
        if (index >= 0)
            combo->removeItem(index);
    });
    return 1;
}

int ClearCombo(QWidget* dialog, int comboId)
{
    QComboBox* combo = findCombo(dialog, comboId);
    if (!combo)
        return 0;
    combo->clear();
    return 1;
}

} // namespace pluginkit
