#include "CFilterEdit.h"

#include <QKeyEvent>

#include <algorithm>

CFilterEdit::CFilterEdit(QWidget* parent) : QLineEdit(parent) {}

int CFilterEdit::IsValidChar(QChar c) const
{
    const char16_t u = c.unicode();
    if (u == 8 || (u >= '0' && u <= '9'))
        return 1;
    if (m_nMode == Names)
        return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_' || u == ' ';
    if (m_nMode == HexDigits)
        return (u >= 'A' && u <= 'F') || (u >= 'a' && u <= 'f');
    return 0;
}

void CFilterEdit::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    // Keys without text (arrows, delete, home), the clipboard keys and those whose text is a control
    // character go to the field as they are: Enter and Escape then reach the dialog's buttons.
    const bool control = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
    if (control || event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Paste) ||
        event->matches(QKeySequence::Cut) || event->key() == Qt::Key_Backspace) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    for (QChar c : text)
        if (!AcceptsTyped(c)) {
            event->accept();
            return;
        }
    QLineEdit::keyPressEvent(event);
}
