#include "CM5100NumericEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace m5100 {

CM5100NumericEdit::CM5100NumericEdit(int precision, QWidget* parent) : CNumericEdit(precision, parent) {}

void CM5100NumericEdit::SetPrecision(int precision)
{
    if (precision != 0)
        CNumericEdit::SetPrecision(precision);
}

void CM5100NumericEdit::keyPressEvent(QKeyEvent* event)
{
    const bool typed = !event->text().isEmpty() && !IsBackspace(event) && !IsPassThroughKey(event) &&
                       ClipboardKeyOf(event) == ClipboardKey::None && event->key() != Qt::Key_Control;
    if (typed && !hasSelectedText()) {
        const QString candidate = text() + event->text().front();
        if (IsValidNumber(candidate))
            return QLineEdit::keyPressEvent(event);
        TellLeftOut(event->text().left(1), candidate);
        return event->accept();
    }
    CNumericEdit::keyPressEvent(event);
}

void CM5100NumericEdit::focusOutEvent(QFocusEvent* event)
{
    setText(QString::asprintf("%.*f", Precision(), pluginkit::LeadingNumber(text())));
    selectAll();
    CNumericEdit::focusOutEvent(event);
}

} // namespace m5100
