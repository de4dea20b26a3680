#include "CNeuronIDEdit.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <algorithm>

CNeuronIDEdit::CNeuronIDEdit(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(kLength);
    setAcceptDrops(false);
    setDragEnabled(false);
    SetNeuronID(QString());
}

bool CNeuronIDEdit::IsDash(int position)
{
    return position == 2 || position == 5 || position == 8 || position == 11 || position == 14;
}

int CNeuronIDEdit::StepOverDash(int position, int direction)
{
    return IsDash(position) ? position + direction : position;
}

QString CNeuronIDEdit::FormatNeuronID(const QString& digits)
{
    QString padded = digits.left(12).toUpper();
    padded = padded.leftJustified(12, QLatin1Char('0'));
    QString shown;
    for (int pair = 0; pair < 6; ++pair) {
        if (pair)
            shown += QLatin1Char('-');
        shown += padded.mid(pair * 2, 2);
    }
    return shown;
}

void CNeuronIDEdit::SetNeuronID(const QString& digits)
{
    setText(FormatNeuronID(digits));
    m_nPosition = 0;
    if (hasFocus())
        SelectAtCaret();
}

QString CNeuronIDEdit::GetNeuronIDDigits() const
{
    return QString(text()).remove(QLatin1Char('-')).left(12);
}

void CNeuronIDEdit::SelectAtCaret()
{
    if (m_nPosition < kLength)
        setSelection(m_nPosition, 1);
    else
        setCursorPosition(kLength);
}

void CNeuronIDEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    m_nPosition = 0;
    deselect();
    SelectAtCaret();
}

void CNeuronIDEdit::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Right:
        m_nPosition = StepOverDash(std::min(m_nPosition + 1, kLength), +1);
        SelectAtCaret();
        return;
    case Qt::Key_Left:
        m_nPosition = StepOverDash(std::max(m_nPosition - 1, 0), -1);
        SelectAtCaret();
        return;
    case Qt::Key_Home:
    case Qt::Key_End:
        // The caret moves; the place a digit goes to does not.
        if (!(event->modifiers() & Qt::ShiftModifier))
            QLineEdit::keyPressEvent(event);
        return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // Dialog keys belong to the dialog.
        event->ignore();
        return;
    default:
        break;
    }
    const QString typed = event->text();
    if (typed.size() != 1 || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return; // Backspace, Delete, Space, Up, Down, shortcuts: ignored
    const char16_t c = typed[0].unicode();
    const bool hex = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    if (!hex || m_nPosition >= kLength)
        return;
    QString shown = text();
    shown[m_nPosition] = QChar(c).toUpper();
    setText(shown);
    m_nPosition = StepOverDash(m_nPosition + 1, +1);
    SelectAtCaret();
}

void CNeuronIDEdit::mouseMoveEvent(QMouseEvent* event)
{
    event->accept(); // no drag selection
}

void CNeuronIDEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    const int end = hasSelectedText() ? selectionStart() + int(selectedText().size()) : cursorPosition();
    m_nPosition = StepOverDash(std::min(end, kLength), +1);
    SelectAtCaret();
}

void CNeuronIDEdit::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
}

void CNeuronIDEdit::inputMethodEvent(QInputMethodEvent* event)
{
    event->ignore(); // composed text would bypass the key checks
}
