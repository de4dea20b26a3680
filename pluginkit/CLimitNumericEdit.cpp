#include "CLimitNumericEdit.h"

#include "MessageBox.h"
#include "PluginKitStrings.h"

#include <QKeyEvent>

#include <cmath>

namespace pluginkit {

CLimitNumericEdit::CLimitNumericEdit(int decimals, QWidget* parent) : CNumericEditBase(decimals, parent)
{
    setProperty("pluginkit.ownsSetFocus", true);
}

void CLimitNumericEdit::SetPrecision(int decimals)
{
    if (decimals != 0)
        m_precision = decimals;
}

void CLimitNumericEdit::SetRange(float minimum, float maximum)
{
    if (maximum < minimum) {
        platform::MessageBox(LoadString(IDS_RANGE_INVERTED)
                                 .arg(QString::asprintf("%f", double(maximum)), QString::asprintf("%f", double(minimum))),
                             platform::MB_OK);
        return;
    }
    m_minimum = minimum;
    m_maximum = maximum;
    m_rangeSet = true;
}

int CLimitNumericEdit::IsInRange(const QString& text) const
{
    const double value = LeadingNumber(text);
    return value >= m_minimum && value <= m_maximum ? 1 : 0;
}

int CLimitNumericEdit::IsValidText(const QString& text) const
{
    if (text.isEmpty())
        return 1;
    if (m_rangeSet)
        return IsUnsignedDecimal(text, m_precision) && IsInRange(text) ? 1 : 0;
    if (text == QLatin1String("-"))
        return 1;
    return IsUnsignedDecimal(text.startsWith(QLatin1Char('-')) ? text.mid(1) : text, m_precision) ? 1 : 0;
}

void CLimitNumericEdit::RoundToHundredths(float& value)
{
    value = float(std::round(double(value) * 100.0) / 100.0);
}

void CLimitNumericEdit::SetValue(float& value)
{
    RoundToHundredths(value);
    setText(QString::asprintf("%0.2f", double(value)));
}

void CLimitNumericEdit::keyPressEvent(QKeyEvent* event)
{
    if (IsBackspace(event))
        return CNumericEditBase::keyPressEvent(event);
    switch (ClipboardKeyOf(event)) {
    case ClipboardKey::Copy: copy(); return event->accept();
    case ClipboardKey::Paste: paste(); return event->accept();
    case ClipboardKey::Undo: undo(); return event->accept();
    default: break;
    }
    if (IsPassThroughKey(event))
        return CNumericEditBase::keyPressEvent(event);
    const QChar c = event->text().front();
    const QString candidate = hasSelectedText() ? ReplacingSelection(c) : text() + c;
    if (IsValidText(candidate) && Fits(candidate))
        return CNumericEditBase::keyPressEvent(event);
    if (!IsValidText(candidate))
        TellLeftOutOf(c, candidate);
    else
        TellCut(QString(c));
    event->accept();
}

void CLimitNumericEdit::TellLeftOutOf(QChar c, const QString& candidate)
{
    // A number of the right form that lies outside the range is told by its range.
    if (m_rangeSet && IsUnsignedDecimal(candidate, m_precision))
        ShowLeftOutTip(this, LeftOutTip(LoadString(IDS_TAKES_BETWEEN)
                                            .arg(QString::number(double(m_minimum), 'g', 9),
                                                 QString::number(double(m_maximum), 'g', 9)),
                                        QString(c)));
    else
        TellLeftOut(QString(c), candidate);
}

} // namespace pluginkit
