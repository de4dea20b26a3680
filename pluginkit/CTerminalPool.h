#pragma once
// A wiring page's terminal pool: on the left the list of functions taken off their terminals, on
// the right one row per terminal with a "<" button (take its function off), a ">" button (put the
// list's selected function on it, when it is free), its number and a read-only edit with the
// function it holds. The rule (CTerminalPoolRule) decides what the buttons may do and where the
// waiting functions go when the pool is emptied. Every control carries the id given for it.
//
//     std::vector<pluginkit::TerminalRowIds> rows{{1364, 1365, 1163}, {1008, 1023, 1164}, ...};
//     auto* pool = new pluginkit::CTerminalPool(1366, rows, pluginkit::CTerminalPoolRule("UnusedOut"), page);
//     pool->SetTerminals(terminals);
//     ...
//     if (!pool->Rule().IsEmpty() && askedYes)
//         pool->PlaceAll();
//     terminals = pool->Terminals();
#include "TerminalPool.h"

#include <QWidget>

#include <vector>

class QLineEdit;
class QPushButton;

namespace pluginkit {

class CListBox;

struct TerminalRowIds {
    int takeOff; // "<"
    int putOn;   // ">"
    int edit;
    int label = 0; // the terminal's number; 0: no id
};

class CTerminalPool : public QWidget {
    Q_OBJECT
public:
    CTerminalPool(int listId, std::vector<TerminalRowIds> rows, CTerminalPoolRule rule, QWidget* parent = nullptr,
                  const QString& poolLabel = QStringLiteral("Selected Outputs"),
                  const QString& terminalsLabel = QStringLiteral("Configured Outputs"));

    CTerminalPoolRule& Rule() { return m_rule; }
    // Shows the terminals; the pool is emptied.
    void SetTerminals(const QStringList& terminals);
    QStringList Terminals() const { return m_rule.Terminals(); }
    CListBox* List() const { return m_list; }
    QLineEdit* Edit(int terminal) const;

    // What the buttons do, by terminal (0-based); false when the rule refuses. Taking off selects the
    // pool's first function; putting on puts the selected one and then selects the first left.
    bool TakeOff(int terminal);
    bool PutOn(int terminal);
    // Every waiting function where the rule puts it.
    void PlaceAll();

signals:
    void Changed();
    // ">" with a function the rule's admission refuses on that terminal (the page tells why).
    void Refused(int terminal, const QString& function);

private:
    void Show();

    CTerminalPoolRule m_rule;
    CListBox* m_list = nullptr;
    std::vector<QLineEdit*> m_edits;
};

} // namespace pluginkit
