/*
 * Tests a typed character or a paste on the text it would give, then hands it to QLineEdit or
 * leaves it out with a tip. TypeOrTell and PasteAsTyped take the same two steps in the same order:
 * the derived AcceptsText first, the length second. When AcceptsText refuses, TakesFor works out
 * the tip's wording from the refused text. Besides m_precision, the state kept here is
 * m_selectOnRelease, which carries the reason for the focus from focusInEvent to the next mouse
 * release.
 */
#include "CNumericEditBase.h"

#include "PluginKitStrings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <cstdlib>

namespace pluginkit {

CNumericEditBase::CNumericEditBase(int precision, QWidget* parent) : QLineEdit(parent), m_precision(precision) {}

bool CNumericEditBase::event(QEvent* event)
{
    // Before the edits' own key handling, which takes Control+A for a character it refuses.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::SelectAll)) {
        selectAll();
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void CNumericEditBase::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // The selection waits for the release, because the mouse press that comes with the focus sets
    // the caret and would drop a selection made here.
    m_selectOnRelease = event->reason() == Qt::MouseFocusReason;
}

void CNumericEditBase::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    // A click that brought the focus selects the whole text; a drag keeps the part it selected.
    if (m_selectOnRelease && !hasSelectedText())
        selectAll();
    // Cleared on each release, so that a later click in an edit that already has the focus just
    // places the caret.
    m_selectOnRelease = false;
}

CNumericEditBase::ClipboardKey CNumericEditBase::ClipboardKeyOf(const QKeyEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier))
        return ClipboardKey::None;
    switch (event->key()) {
    case Qt::Key_C: return ClipboardKey::Copy;
    case Qt::Key_X: return ClipboardKey::Cut;
    case Qt::Key_V: return ClipboardKey::Paste;
    case Qt::Key_Z: return ClipboardKey::Undo;
    default: return ClipboardKey::None;
    }
}

bool CNumericEditBase::IsPassThroughKey(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return true;
    default:
        return event->text().isEmpty();
    }
}

// Needs a selection: without one selectionStart() is -1 and the text comes back without c. With
// "12.5" and its "2." selected, a typed 7 gives "175".
QString CNumericEditBase::ReplacingSelection(QChar c) const
{
    QString candidate = text();
    const int start = selectionStart();
    if (start >= 0)
        candidate.replace(start, selectedText().size(), c);
    return candidate;
}

QString CNumericEditBase::InsertedAt(int position, QChar c) const
{
    QString candidate = text();
    // QString::insert pads with blanks when the position lies past the end, hence the clamp.
    candidate.insert(std::clamp(position, 0, int(candidate.size())), c);
    return candidate;
}

int CNumericEditBase::SelectionStartOrCaret() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

bool CNumericEditBase::FocusWentToCancel() const
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && focus != this && qobject_cast<const QAbstractButton*>(focus) &&
           focus->objectName() == QLatin1String("2") && focus->window() == window();
}

// Walks candidate up to the first character that breaks a rule and names that rule. With two
// decimals "1.234" stops at the 4, where after becomes 3; with a lowest of "0" a minus in front
// gives the "at least" wording. A minus further on, a second point or a letter gets the general
// wording.
QString CNumericEditBase::TakesFor(const QString& candidate) const
{
    const QString any = m_precision <= 0 ? LoadString(IDS_TAKES_WHOLE_NUMBER) : LoadString(IDS_TAKES_NUMBER);
    const QString lowest = LowestText();
    int before = 0;
    int after = 0;
    bool point = false;
    bool zeroFirst = false;
    for (qsizetype i = 0; i < candidate.size(); ++i) {
        const QChar c = candidate[i];
        if (c == QLatin1Char('-')) {
            if (i == 0 && lowest.isEmpty())
                continue;
            return i == 0 ? LoadString(IDS_TAKES_AT_LEAST).arg(lowest) : any;
        }
        if (c.isDigit() && c.unicode() < 128) {
            if (point) {
                if (++after > m_precision)
                    return DecimalsTakes(m_precision);
            } else {
                if (zeroFirst && !TakesLeadingZeros())
                    return LoadString(IDS_TAKES_NO_LEADING_ZERO);
                // True just after a first digit 0. Where leading zeros are not taken, "05" is told
                // at the 5, while "0.5" and "10" get past this check.
                zeroFirst = before == 0 && c == QLatin1Char('0');
                ++before;
            }
            continue;
        }
        if (c == QLatin1Char('.') && m_precision <= 0)
            return any;
        if (c == QLatin1Char('.') && !point) {
            point = true;
            continue;
        }
        return any;
    }
    return any;
}

void CNumericEditBase::TellLeftOut(const QString& leftOut, const QString& candidate)
{
    ShowLeftOutTip(this, LeftOutTip(TakesFor(candidate), leftOut));
}

void CNumericEditBase::TellCut(const QString& leftOut)
{
    // The left-out text goes in last, so that a "%1" inside it is not filled in by a later arg().
    ShowLeftOutTip(this, LoadString(IDS_FIELD_HOLDS_AT_MOST).arg(maxLength()).arg(QLatin1Char('"') + leftOut + QLatin1Char('"')));
}

// Needs an event that carries text, since front() must not be called on an empty string;
// IsPassThroughKey answers true for keys without text.
void CNumericEditBase::TypeOrTell(QKeyEvent* event, const QString& candidate)
{
    const QChar c = event->text().front();
    if (!AcceptsText(candidate)) {
        if (c.isPrint())
            TellLeftOut(QString(c), candidate);
    } else if (!Fits(candidate)) {
        TellCut(QString(c));
    } else {
        // Calls QLineEdit's handler by name, so that the derived key handler is not entered again.
        return QLineEdit::keyPressEvent(event);
    }
    event->accept();
}

void CNumericEditBase::PasteAsTyped()
{
    // Read-only holds back the user's own editing but not a call of insert(), so it is tested
    // here.
    if (isReadOnly())
        return;
    const QString pasted = QApplication::clipboard()->text();
    QString candidate = text();
    candidate.replace(SelectionStartOrCaret(), selectedText().size(), pasted);
    if (!AcceptsText(candidate))
        TellLeftOut(pasted, candidate);
    else if (!Fits(candidate))
        TellCut(pasted);
    else
        insert(pasted);
}

void ShowLeftOutTip(QWidget* field, const QString& tip)
{
    QApplication::beep();
    QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), tip, field, QRect(), 5000);
}

QString LeftOutTip(const QString& takes, const QString& leftOut)
{
    return LoadString(IDS_FIELD_TAKES_ONLY).arg(takes, QLatin1Char('"') + leftOut + QLatin1Char('"'));
}

QString DecimalsTakes(int decimals)
{
    return decimals == 1 ? LoadString(IDS_TAKES_ONE_DECIMAL) : LoadString(IDS_TAKES_DECIMAL_NUMBER).arg(decimals);
}

int CNumericEditBase::ControlId() const
{
    return objectName().toInt();
}

// Unfinished input passes, so that a number can be typed one character at a time: "" and "5." are
// taken, ".5" is not. With decimals 2, "1.25" passes and "1.255" fails when after reaches 3.
bool CNumericEditBase::IsUnsignedDecimal(const QString& text, int decimals)
{
    int before = 0;
    int after = 0;
    bool point = false;
    for (QChar c : text) {
        // isDigit() also holds for the digits of other scripts; the test for codes below 128
        // leaves 0 to 9.
        if (c.isDigit() && c.unicode() < 128) {
            if (point && ++after > decimals)
                return false;
            if (!point)
                ++before;
        } else if (c == QLatin1Char('.')) {
            if (point || before == 0 || decimals == 0)
                return false;
            point = true;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace pluginkit
