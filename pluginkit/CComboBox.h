#pragma once
// A combo box with the list operations the dialogs of the system rely on: search and selection by
// text from a start index (the search wraps round the list), exact search, and an insert that keeps
// a sorted list sorted. Texts compare without regard to case. Selection changes the user makes are
// told apart from the program's.
#include "UserInput.h"

#include <QComboBox>

namespace pluginkit {

class CComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit CComboBox(QWidget* parent = nullptr);

    // Index of the first item after startAfter (-1: from the top) that begins with the text; -1 for none.
    int FindString(int startAfter, const QString& text) const;
    // The same for an item equal to the whole text.
    int FindStringExact(int startAfter, const QString& text) const;
    // Selects as FindString finds; the selection stays as it was when nothing matches (-1).
    virtual int SelectString(int startAfter, const QString& text);
    // Appends, or inserts in order when the list is sorted; returns the position.
    int AddString(const QString& text);
    void SetSorted(bool sorted) { m_sorted = sorted; }
    bool IsSorted() const { return m_sorted; }
    void SetItemData(int index, qintptr data);
    qintptr GetItemData(int index) const;

    bool InUserInput() const { return m_input.Active(); }

protected:
    bool event(QEvent* event) override;

private:
    bool m_sorted = false;
    UserInputDepth m_input;
};

// Selection by text for any combo box: a CComboBox's own rule, else the prefix search above.
int SelectComboString(QComboBox* combo, int startAfter, const QString& text);
int FindComboString(const QComboBox* combo, int startAfter, const QString& text, bool exact);
// Inserts in case-insensitive order; returns the position.
int InsertSorted(QComboBox* combo, const QString& text);

} // namespace pluginkit
