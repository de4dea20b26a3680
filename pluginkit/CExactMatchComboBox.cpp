#include "CExactMatchComboBox.h"

#include <QKeyEvent>

namespace pluginkit {

CExactMatchComboBox::CExactMatchComboBox(NoMatch rule, QWidget* parent) : CComboBox(parent), m_rule(rule) {}

int CExactMatchComboBox::SelectString(int startAfter, const QString& text)
{
    const int exact = FindStringExact(-1, text);
    if (exact >= 0)
        return CComboBox::SelectString(exact - 1, text);
    if (m_rule == NoMatch::KeepSelection)
        return -1;
    return CComboBox::SelectString(startAfter, text);
}

bool CExactMatchComboBox::RefusesKey(const QKeyEvent* event) const
{
    return m_rule == NoMatch::PrefixFallback && event->key() == Qt::Key_Space && currentText().isEmpty();
}

// An editable combo box hands its keys on to its line edit, so the key is seen here either way.
void CExactMatchComboBox::keyPressEvent(QKeyEvent* event)
{
    if (RefusesKey(event))
        return event->accept();
    CComboBox::keyPressEvent(event);
}

} // namespace pluginkit
