/*
 * Shows a pool of functions in a list beside a column of numbered terminals, and moves entries
 * between them with two buttons per terminal. The assignment is kept in m_rule; the list and the
 * read-only edits merely mirror it. A move changes the rule first, then Show rewrites the widgets
 * from it, and Changed comes last, so that receivers find both up to date. SetTerminals refreshes
 * the widgets too but does not emit Changed.
 */
#include "CTerminalPool.h"

#include "CListBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pluginkit {

CTerminalPool::CTerminalPool(int listId, std::vector<TerminalRowIds> rows, CTerminalPoolRule rule, QWidget* parent,
                             const QString& poolLabel, const QString& terminalsLabel)
    : QWidget(parent), m_rule(std::move(rule))
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(poolLabel, this), 0, 0);
    m_list = new CListBox(this);
    m_list->setObjectName(QString::number(listId));
    layout->addWidget(m_list, 1, 0);

    auto* terminals = new QGridLayout;
    terminals->addWidget(new QLabel(terminalsLabel, this), 0, 0, 1, 4);
    for (size_t i = 0; i < rows.size(); ++i) {
        const int row = int(i) + 1;
        auto* takeOff = new QPushButton(QStringLiteral("<"), this);
        takeOff->setObjectName(QString::number(rows[i].takeOff));
        auto* putOn = new QPushButton(QStringLiteral(">"), this);
        putOn->setObjectName(QString::number(rows[i].putOn));
        for (QPushButton* button : {takeOff, putOn}) {
            // In a dialog, Enter could otherwise press one of these buttons.
            button->setAutoDefault(false);
            button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("<<<")) + 12);
        }
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::number(rows[i].edit));
        edit->setReadOnly(true);
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("HeatingStage1XX")));
        terminals->addWidget(takeOff, row, 0);
        terminals->addWidget(putOn, row, 1);
        auto* number = new QLabel(QString::number(row), this);
        // An id of 0 leaves the number label without an object name.
        if (rows[i].label)
            number->setObjectName(QString::number(rows[i].label));
        terminals->addWidget(number, row, 2);
        terminals->addWidget(edit, row, 3);
        m_edits.push_back(edit);
        // The index is captured by value because the click comes long after the loop; it counts
        // from 0, the label beside it from 1.
        connect(takeOff, &QPushButton::clicked, this, [this, i] { TakeOff(int(i)); });
        connect(putOn, &QPushButton::clicked, this, [this, i] { PutOn(int(i)); });
    }
    terminals->setRowStretch(int(rows.size()) + 1, 1);
    layout->addLayout(terminals, 0, 1, 2, 1);
    layout->setColumnStretch(0, 1);
}

void CTerminalPool::SetTerminals(const QStringList& terminals)
{
    m_rule.SetTerminals(terminals);
    Show();
}

QLineEdit* CTerminalPool::Edit(int terminal) const
{
    return terminal >= 0 && terminal < int(m_edits.size()) ? m_edits[size_t(terminal)] : nullptr;
}

bool CTerminalPool::TakeOff(int terminal)
{
    if (!m_rule.TakeOff(terminal))
        return false;
    Show();
    m_list->SetCurSel(0);
    emit Changed();
    return true;
}

bool CTerminalPool::PutOn(int terminal)
{
    const int item = m_list->GetCurSel();
    // Refused is emitted only when an entry is selected, the terminal is free and the rule does
    // not admit the pair. The range test must come first, as the entry is read from the pool by
    // that index. Other cases are left to the rule's PutOn, whose failure returns false silently.
    if (item >= 0 && item < m_rule.Pool().size() && m_rule.IsFree(terminal) &&
        !m_rule.Admits(terminal, m_rule.Pool()[item])) {
        emit Refused(terminal, m_rule.Pool()[item]);
        return false;
    }
    if (!m_rule.PutOn(item, terminal))
        return false;
    Show();
    // Refilling the list drops the selection; choosing the first entry again lets the next click
    // place another one.
    if (m_list->GetCount() > 0)
        m_list->SetCurSel(0);
    emit Changed();
    return true;
}

void CTerminalPool::PlaceAll()
{
    m_rule.PlaceAll();
    Show();
    emit Changed();
}

void CTerminalPool::Show()
{
    m_list->clear();
    for (const QString& function : m_rule.Pool())
        m_list->AddString(function);
    const QStringList& terminals = m_rule.Terminals();
    // Edits beyond the end of the rule's list are blanked.
    for (size_t i = 0; i < m_edits.size(); ++i)
        m_edits[i]->setText(int(i) < terminals.size() ? terminals[qsizetype(i)] : QString());
}

} // namespace pluginkit
