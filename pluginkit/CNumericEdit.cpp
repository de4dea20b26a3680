#include "CNumericEdit.h"

#include "MessageBox.h"
#include "PluginKitStrings.h"

#include <QKeyEvent>

namespace pluginkit {

CNumericEdit::CNumericEdit(int precision, QWidget* parent) : CNumericEditBase(precision, parent)
{
    setProperty("pluginkit.ownsSetFocus", true);
}

void CNumericEdit::SetRange(float minimum, float maximum)
{
    if (maximum < minimum) {
        platform::MessageBox(LoadString(IDS_RANGE_INVERTED)
                                 .arg(QString::asprintf("%f", double(maximum)), QString::asprintf("%f", double(minimum))),
                             platform::MB_OK);
        return;
    }
    m_minimum = minimum;
    m_maximum = maximum;
    m_rangeSet = 1;
}

int CNumericEdit::IsInRange(const QString& text) const
{
    if (!m_rangeSet)
        return 1;
    const double value = LeadingNumber(text);
    return value >= m_minimum && value <= m_maximum ? 1 : 0;
}

int CNumericEdit::IsValidNumber(const QString& text) const
{
    if (text.isEmpty() || text == QLatin1String("-"))
        return 1;
    const QString body = text.startsWith(QLatin1Char('-')) ? text.mid(1) : text;
    return IsUnsignedDecimal(body, m_precision) ? 1 : 0;
}

void CNumericEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Control) {
        m_controlPressed = 1;
        return CNumericEditBase::keyPressEvent(event);
    }
    if (IsBackspace(event))
        return CNumericEditBase::keyPressEvent(event);
    switch (ClipboardKeyOf(event)) {
    case ClipboardKey::Copy: copy(); break;
    case ClipboardKey::Paste: paste(); break;
    case ClipboardKey::Undo: undo(); break;
    default:
        if (IsPassThroughKey(event))
            return CNumericEditBase::keyPressEvent(event);
        {
            const QChar c = event->text().front();
            QString candidate;
            if (hasSelectedText())
                candidate = ReplacingSelection(c);
            else if (c == QLatin1Char('-'))
                candidate = QLatin1Char('-') + text();
            else
                candidate = text() + c;
            return TypeOrTell(event, candidate);
        }
    }
    m_controlPressed = 0;
    event->accept();
}

void CNumericEdit::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Control)
        m_controlPressed = 0;
    CNumericEditBase::keyReleaseEvent(event);
}

} // namespace pluginkit
