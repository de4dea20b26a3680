#pragma once
// The user's mouse and keys on a shown grid, for tests of what a host does with the grid's events: a
// click on a cell, a choice in a drop-down cell's list, typing into a cell ended by a key, a cell's
// editor opened by a double click. What the
// grid tells once an editor has closed comes from the event loop: Settle lets it come. Header only.
#include "CSpreadSheet.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

namespace plugintest {

inline void Settle()
{
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
}

inline QPoint CellCentre(pluginkit::CSpreadSheet& grid, int col, int row)
{
    QTableWidget* table = grid.Table();
    return table->visualRect(table->model()->index(row - 1, col - 1)).center();
}

inline void ClickCell(pluginkit::CSpreadSheet& grid, int col, int row)
{
    QTest::mouseClick(grid.Table()->viewport(), Qt::LeftButton, {}, CellCentre(grid, col, row));
}

// The editor the grid has open (closed ones linger hidden until they go).
template <class Editor> Editor* OpenEditor(pluginkit::CSpreadSheet& grid)
{
    for (Editor* editor : grid.Table()->viewport()->findChildren<Editor*>())
        if (editor->isVisible())
            return editor;
    return nullptr;
}

// A click on the drop-down cell opens its list, a click on the item chooses it; false when the list
// or the item is not there.
inline bool ChooseInList(pluginkit::CSpreadSheet& grid, int col, int row, const QString& item)
{
    ClickCell(grid, col, row);
    QCoreApplication::processEvents();
    auto* combo = OpenEditor<QComboBox>(grid);
    const int index = combo ? combo->findText(item) : -1;
    if (index < 0)
        return false;
    QAbstractItemView* list = combo->view();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(index, 0)).center());
    Settle();
    return true;
}

// Types into the cell, made current as the program makes it, and ends with the key (Tab, Return,
// Escape); false when no editor opened.
inline bool TypeIntoCell(pluginkit::CSpreadSheet& grid, int col, int row, const QString& text, Qt::Key end)
{
    grid.SetActiveCell(col, row);
    grid.Table()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(grid.Table(), text.front().toLatin1());
    auto* edit = OpenEditor<QLineEdit>(grid);
    if (!edit)
        return false;
    QTest::keyClicks(edit, text.mid(1));
    QTest::keyClick(edit, end);
    Settle();
    return true;
}

// Double-clicks the cell, the usual way into a cell, types over the text its editor opened with and
// ends with the key (Return, Tab, Escape; none: the editor stays open); false when no editor opened.
inline bool EditCellByDoubleClick(pluginkit::CSpreadSheet& grid, int col, int row, const QString& text,
                                  Qt::Key end = Qt::Key_Return)
{
    // As the window system gives a double click: a click, then the second press as the double click.
    ClickCell(grid, col, row);
    QTest::mouseDClick(grid.Table()->viewport(), Qt::LeftButton, {}, CellCentre(grid, col, row));
    auto* edit = OpenEditor<QLineEdit>(grid);
    if (!edit)
        return false;
    QTest::keyClicks(edit, text);
    if (end != Qt::Key_unknown)
        QTest::keyClick(edit, end);
    Settle();
    return true;
}

} // namespace plugintest
