#pragma once
// A list view in report mode: columns with headings and widths, rows of texts with item data, and a
// notice before the current row changes that the owner may refuse (for the user's and the program's
// changes alike). Selection changes the user makes are told apart from the program's.
#include "UserInput.h"

#include <QTreeWidget>
#include <functional>

namespace pluginkit {

class ListSelectionGuard;

class CListCtrl : public UserInputView<QTreeWidget> {
    Q_OBJECT
public:
    explicit CListCtrl(QWidget* parent = nullptr);

    int InsertColumn(int column, const QString& heading, int width = 100, Qt::Alignment alignment = Qt::AlignLeft);
    void SetFullRowSelect(bool on);
    // Widens every column that is narrower than its heading or one of its texts, and the list's
    // least width with them, so that nothing is cut off; no column gets narrower.
    void FitColumnsToContents();
    int InsertItem(int row, const QString& text);
    bool SetItemText(int row, int column, const QString& text);
    QString GetItemText(int row, int column) const;
    int GetItemCount() const { return topLevelItemCount(); }
    bool DeleteItem(int row);
    void DeleteAllItems();
    void SetItemData(int row, qintptr data);
    qintptr GetItemData(int row) const;
    // Makes the row current and selected (through the changing notice); -1 for none.
    bool SetCurrentRow(int row);
    int GetCurrentRow() const;
    int GetNextSelectedItem(int after) const;

    // Asked before the current row moves from one row to another (-1 for none); false refuses.
    std::function<bool(int oldRow, int newRow)> OnItemChanging;

signals:
    // The current row changed; byUser tells the user's changes from the program's.
    void ItemChanged(int row, bool byUser);

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    friend class ListSelectionGuard;
    bool MayChange(const QModelIndex& to) const;

    ListSelectionGuard* m_guard = nullptr;
};

} // namespace pluginkit
