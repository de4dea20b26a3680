#pragma once
// A list box with the list operations the dialogs rely on: search and selection by text from a start
// index (wrapping, letter case ignored), exact search, an insert that keeps a sorted list sorted, item
// data, and a signal for the selection changes the user makes (not the program's).
#include "UserInput.h"

#include <QListWidget>

namespace pluginkit {

class CListBox : public UserInputView<QListWidget> {
    Q_OBJECT
public:
    explicit CListBox(QWidget* parent = nullptr);

    int FindString(int startAfter, const QString& text) const;
    int FindStringExact(int startAfter, const QString& text) const;
    // Selects the item FindString finds; the selection stays as it was when none matches (-1).
    int SelectString(int startAfter, const QString& text);
    // Appends, or inserts in case-insensitive order when sorted; returns the position.
    int AddString(const QString& text);
    void SetSorted(bool sorted) { m_sorted = sorted; }
    bool IsSorted() const { return m_sorted; }
    int GetCount() const { return count(); }
    QString GetText(int index) const;
    int GetCurSel() const { return currentRow(); }
    void SetCurSel(int index);
    void SetItemData(int index, qintptr data);
    qintptr GetItemData(int index) const;

signals:
    void UserSelectionChanged();

private:
    int Find(int startAfter, const QString& text, bool exact) const;

    bool m_sorted = false;
};

} // namespace pluginkit
