/*
 * Filters keys before they reach the line edit, then checks the finished number against a range
 * when the focus leaves or the owner calls Validate. Both checks share m_toldText, which keeps one
 * refused text from being told twice in a row. Two flags steer the focus path: m_messageSuppressed
 * keeps a focus loss quiet, and m_takingFocusBack shows other range edits that a refusal here took
 * their focus. The functions at the end work on a plain QLineEdit.
 */
#include "CRangeNumericEdit.h"

#include "FieldRules.h"
#include "MessageBox.h"
#include "PluginKitStrings.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <cstdlib>
#include <utility>

namespace pluginkit {

CRangeNumericEdit::CRangeNumericEdit(short precision, float minimum, float maximum, QWidget* parent)
    : CNumericEditBase(precision, parent), m_minimum(minimum), m_maximum(maximum), m_rangeOn(!(maximum < minimum))
{
    setProperty("pluginkit.ownsKillFocus", true);
}

void CRangeNumericEdit::SetPrecision(short precision)
{
    if (precision >= 0)
        m_precision = precision;
}

void CRangeNumericEdit::SetRange(float minimum, float maximum)
{
    if (maximum < minimum) {
        platform::MessageBox(LoadString(IDS_RANGE_INVERTED)
                                 .arg(QString::asprintf("%f", double(maximum)), QString::asprintf("%f", double(minimum))),
                             platform::MB_OK);
        // The former bounds stay stored, but with the range off IsInRange accepts every value.
        m_rangeOn = false;
        return;
    }
    m_minimum = minimum;
    m_maximum = maximum;
    m_rangeOn = true;
}

QString CRangeNumericEdit::FormatValue(float value) const
{
    QString text = QString::asprintf("%.*f", m_precision, double(value));
    // Without this test a whole number would lose its own zeros: 100 at precision 0 would become
    // 1. With it, 1.50 becomes 1.5 and 2.00 becomes 2.
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    // A small negative can round to minus zero: -0.001 at precision 2 prints as -0.00, is cut to
    // -0 and ends as 0.
    if (text.isEmpty() || text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

void CRangeNumericEdit::SetValue(float value)
{
    setText(FormatValue(value));
}

bool CRangeNumericEdit::IsInRange(float value) const
{
    return !m_rangeOn || (value >= m_minimum && value <= m_maximum);
}

bool CRangeNumericEdit::HasValidValue() const
{
    const QString current = text();
    if (current.isEmpty() || current == QLatin1String("."))
        return false;
    bool ok = false;
    const float value = float(LeadingNumber(current, &ok));
    return ok && IsInRange(value);
}

bool CRangeNumericEdit::IsValidNumber(const QString& text) const
{
    // Without decimals -0 leads nowhere, since neither a digit nor a point could follow it.
    if (m_precision == 0 && text == QLatin1String("-0"))
        return false;
    if (text == QLatin1String("-"))
        return !(m_rangeOn && m_minimum >= 0);
    if (text.isEmpty())
        return true;
    // No leading zeros: "0" and "0.5" are numbers, "05" and "-05" are not.
    if (text.size() > 1 && text[0] == QLatin1Char('0') && text[1] != QLatin1Char('.'))
        return false;
    if (text.size() > 2 && text[0] == QLatin1Char('-') && text[1] == QLatin1Char('0') && text[2] != QLatin1Char('.'))
        return false;
    const QString body = text.startsWith(QLatin1Char('-')) ? text.mid(1) : text;
    int points = 0;
    int decimals = 0;
    for (QChar c : body) {
        if (c.isDigit() && c.unicode() < 128) {
            // points is 0 before the point and 1 after it, so this counts the digits after it:
            // 12.34 gives 2.
            decimals += points;
        } else if (c == QLatin1Char('.')) {
            if (++points > 1 || m_precision <= 0)
                return false;
        } else {
            return false;
        }
    }
    return decimals <= m_precision;
}

QString CRangeNumericEdit::LowestText() const
{
    return m_rangeOn && m_minimum >= 0 ? QString::number(double(m_minimum), 'g', 9) : QString();
}

QString CRangeNumericEdit::BoundText(float bound) const
{
    // The text is cut, not rounded: %f gives six decimals, so 99.999 at precision 2 reads 99.99,
    // and six is also the most that can be kept.
    const QString full = QString::asprintf("%f", double(bound));
    const qsizetype point = full.indexOf(QLatin1Char('.'));
    if (point < 0)
        return full;
    return m_precision <= 0 ? full.left(point) : full.left(point + 1 + std::min(m_precision, 6));
}

void CRangeNumericEdit::ShowRangeMessage()
{
    platform::MessageBox(ForField(this, LoadString(IDS_ENTER_NUMBER_BETWEEN) + BoundText(m_minimum) +
                                               QStringLiteral(" and ") + BoundText(m_maximum)),
                         platform::MB_OK);
}

bool CRangeNumericEdit::Validate()
{
    if (HasValidValue() || !isEnabled())
        return true;
    if (!TakeToldText()) {
        // The box takes the focus from this edit, and focusOutEvent would otherwise open a second
        // box for the same value.
        m_messageSuppressed = true;
        TellOutOfRange();
        m_messageSuppressed = false;
    }
    return false;
}

void CRangeNumericEdit::TellOutOfRange()
{
    ShowRangeMessage();
    m_toldText = text();
}

bool CRangeNumericEdit::TakeToldText()
{
    // The memory is emptied whatever the result, so it silences one check: 500 is told, the next
    // check of 500 is quiet and the one after tells again.
    const std::optional<QString> told = std::exchange(m_toldText, std::nullopt);
    return told && *told == text();
}

void CRangeNumericEdit::TakeFocusBack()
{
    // setFocus can deliver the other widget's focus-out event before it returns, so the flag has
    // to be up around the call for takenBack to see it there.
    m_takingFocusBack = true;
    setFocus(Qt::OtherFocusReason);
    selectAll();
    m_takingFocusBack = false;
}

void CRangeNumericEdit::SuppressRangeMessage()
{
    // The flag stays up until Validate has shown its own box; until then, leaving the field with a
    // bad value neither opens a box nor takes the focus back.
    if (isEnabled() && !HasValidValue())
        m_messageSuppressed = true;
}

void CRangeNumericEdit::keyPressEvent(QKeyEvent* event)
{
    m_keyPressed = true;
    const ClipboardKey key = ClipboardKeyOf(event);
    if (IsBackspace(event) || key == ClipboardKey::Copy || key == ClipboardKey::Cut || key == ClipboardKey::Undo)
        return CNumericEditBase::keyPressEvent(event);
    if (key == ClipboardKey::Paste) {
        PasteAsTyped();
        return event->accept();
    }
    if (IsPassThroughKey(event))
        return CNumericEditBase::keyPressEvent(event);
    const QChar c = event->text().front();
    if (hasSelectedText() && IsValidNumber(QString(c)))
        return CNumericEditBase::keyPressEvent(event);
    // The key goes in at the caret, so that is the text to test: "0" before "12" would give "012".
    TypeOrTell(event, InsertedAt(SelectionStartOrCaret(), c));
}

void CRangeNumericEdit::focusOutEvent(QFocusEvent* event)
{
    CNumericEditBase::focusOutEvent(event);
    // The focus taken back by another range edit after its box is not the user leaving this one.
    const auto* to = qobject_cast<const CRangeNumericEdit*>(QApplication::focusWidget());
    const bool takenBack = to && to != this && to->m_takingFocusBack;
    if (FocusWentToCancel())
        return;
    if (HasValidValue()) {
        // Zero is spelled out to the full precision: 0 becomes 0.000 at precision 3.
        if (m_precision > 0 && LeadingNumber(text()) == 0.0)
            setText(QStringLiteral("0.") + QString(m_precision, QLatin1Char('0')));
    } else if (!m_messageSuppressed && !takenBack) {
        // One box for one refusal: the focus coming back to the field and leaving again at once (the
        // window system handing it to where the click went once the box is answered) tells nothing more.
        if (!TakeToldText())
            TellOutOfRange();
        // The message box may hand the focus back to where it was going; take it again afterwards.
        TakeFocusBack();
        // This runs from the event loop, after the current event is done; with this edit as
        // context it is dropped if the edit is destroyed first.
        QTimer::singleShot(0, this, [this] { TakeFocusBack(); });
    }
    if (text() == QLatin1String("."))
        clear();
    // Also sent after a refusal, so a receiver has to ask HasValidValue before it uses the number.
    emit EditDone(ControlId());
}

float GetEditFloat(QLineEdit* edit)
{
    if (!edit)
        return 0;
    if (edit->text().isEmpty()) {
        platform::MessageBox(ForField(edit, LoadString(IDS_EDIT_BOX_EMPTY)), platform::MB_OK);
        return 0;
    }
    return float(LeadingNumber(edit->text()));
}

void SetEditInt(QLineEdit* edit, int value)
{
    if (edit)
        edit->setText(QString::number(value));
}

int GetEditInt(QLineEdit* edit)
{
    if (!edit)
        return 0;
    if (edit->text() == QLatin1String("."))
        edit->clear();
    if (edit->text().isEmpty()) {
        platform::MessageBox(ForField(edit, LoadString(IDS_INVALID_DATA)), platform::MB_OK);
        return 0;
    }
    const QByteArray bytes = edit->text().toLatin1();
    // strtol stops at the first character that does not belong to a whole number: 12.7 reads 12.
    return int(std::strtol(bytes.constData(), nullptr, 10));
}

} // namespace pluginkit
