/*
 * Provides two editors, for a number and for an enumeration, each bound to one point of the
 * monitored controller. ShowValue loads the value from a fetched entry, a user's change marks the
 * page as modified, and WriteValue sends a value out through PointAccess. The control's own
 * m_bModified is set when a changed number is left or another enumeration entry is chosen. Without
 * a monitored controller nothing is shown or written.
 */
#include "MonitorControls.h"

#include "CMonitorPropSheet.h"
#include "MessageBox.h"
#include "MonitorLibrary.h"
#include "MonitorStrings.h"
#include "PropertyPage.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace monitoring {

namespace {
CMonitorPropSheet* sheetOf(pluginkit::PropertyPage& page)
{
    return qobject_cast<CMonitorPropSheet*>(page.Sheet());
}
} // namespace

CMonitorNumericEdit::CMonitorNumericEdit(pluginkit::PropertyPage& page, const MonitorPointInfo& point,
                                         QWidget* parent)
    : QLineEdit(parent), m_page(page), m_point(point)
{
    setObjectName(QString::number(Library().nextEditId++));
    setFrame(true);
    // Accepts needs the number of decimals for typing that comes before the first ShowValue.
    if (g_pMonitoredController)
        if (std::optional<FieldView> view = PointAccess(*g_pMonitoredController).View(point.NVName, point.NVField))
            m_shown.precision = view->precision;
    // Qt emits textEdited for the user's edits but not for setText, so ShowValue does not mark the
    // page.
    connect(this, &QLineEdit::textEdited, this, [this] { m_page.SetModified(true); });
}

void CMonitorNumericEdit::ShowValue(const MonitorNVInfo& entry)
{
    if (!g_pMonitoredController)
        return;
    std::optional<PointAccess::Numeric> shown = PointAccess(*g_pMonitoredController).ShowNumeric(m_point, entry);
    if (!shown)
        return;
    m_shown = *shown;
    setText(m_shown.integerFlag == 0 ? QLatin1String(kInvalid) : m_shown.text);
}

// An empty failure text means success. The user is told of a failure here, but false for want of a
// controller comes without a message.
bool CMonitorNumericEdit::WriteValue(float value, MonitorNVInfo& entry)
{
    if (!g_pMonitoredController)
        return false;
    const QString failure = PointAccess(*g_pMonitoredController).WriteNumber(m_point, entry, value);
    if (failure.isEmpty())
        return true;
    platform::MessageBox(failure);
    return false;
}

// Builds the text the key would give and counts the digits after its point. With precision 1,
// "21." takes a 5, but "21.5" refuses another 5 because "21.55" has two decimals. Text without a
// point passes at once.
bool CMonitorNumericEdit::Accepts(QChar c) const
{
    if (c != QLatin1Char('-') && c != QLatin1Char('.') && !c.isDigit())
        return false;
    QString next = text();
    if (hasSelectedText())
        next.replace(selectionStart(), selectedText().size(), c);
    else if (c == QLatin1Char('-'))
        next.prepend(c);
    else
        next.append(c);
    const qsizetype point = next.indexOf(QLatin1Char('.'));
    if (point < 0)
        return true;
    int digits = 0;
    for (qsizetype i = point + 1; i < next.size(); ++i)
        digits += next[i].isDigit();
    return digits <= m_shown.precision;
}

void CMonitorNumericEdit::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    if (typed.size() == 1 && typed[0].isPrint()) {
        if (!Accepts(typed[0]))
            return;
        // A minus goes to the front wherever the cursor stands. As setText emits no textEdited,
        // the page is marked here.
        if (typed[0] == QLatin1Char('-') && !hasSelectedText()) {
            setText(QLatin1Char('-') + text());
            m_page.SetModified(true);
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void CMonitorNumericEdit::focusInEvent(QFocusEvent* event)
{
    // Keeps the number as it was on entry; Leave compares with it to see whether the user changed
    // it.
    if (!text().isEmpty())
        m_lastShown = text().toFloat();
    QLineEdit::focusInEvent(event);
}

void CMonitorNumericEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    Leave(QApplication::focusWidget());
}

bool CMonitorNumericEdit::Leave(QWidget* towards)
{
    // The range message itself takes the focus and can bring another call of Leave. The shared
    // flag lets that call pass, so no second message opens on top of the first.
    if (Library().rangeMessageOpen)
        return true;
    CMonitorPropSheet* sheet = sheetOf(m_page);
    bool ok = false;
    const float value = text().toFloat(&ok);
    if (sheet && towards && towards == sheet->ExitButton()) {
        if (ok && value != m_lastShown)
            m_bModified = true;
        return true;
    }
    if (text() == QLatin1String(kInvalid) || !ok)
        return true;
    const QString range = PointAccess::RangeMessage(m_shown, value);
    if (!range.isEmpty()) {
        // The focus may have left through a change of tab. The page is brought back first so that
        // setFocus reaches an edit that is on view.
        if (sheet && sheet->GetActivePage() != &m_page)
            sheet->SetActivePage(&m_page);
        Library().rangeMessageOpen = true;
        platform::MessageBox(range);
        Library().rangeMessageOpen = false;
        setFocus();
        selectAll();
        return false;
    }
    if (value != m_lastShown)
        m_bModified = true;
    return true;
}

CMonitorEnumCombo::CMonitorEnumCombo(pluginkit::PropertyPage& page, const MonitorPointInfo& point, QWidget* parent)
    : QComboBox(parent), m_page(page), m_point(point)
{
    setObjectName(QString::number(Library().nextComboId++));
    if (g_pMonitoredController)
        addItems(PointAccess(*g_pMonitoredController).EnumNames(point));
    // Qt emits activated for a user's choice only, so setCurrentIndex in ShowValue does not count
    // as a change.
    connect(this, &QComboBox::activated, this, [this] { OnSelectionChange(); });
}

void CMonitorEnumCombo::ShowValue(const MonitorNVInfo& entry)
{
    if (!g_pMonitoredController)
        return;
    m_strLastShown = PointAccess(*g_pMonitoredController).EnumValue(m_point, entry).value_or(QString());
    // A name that is not in the list gives index -1, which leaves the combo without a choice.
    setCurrentIndex(findText(m_strLastShown));
}

void CMonitorEnumCombo::OnSelectionChange()
{
    if (currentText() == m_strLastShown)
        return;
    m_strLastShown = currentText();
    m_bModified = true;
    m_page.SetModified(true);
}

bool CMonitorEnumCombo::WriteValue(const QString& text, MonitorNVInfo& entry)
{
    if (!g_pMonitoredController)
        return false;
    const QString failure = PointAccess(*g_pMonitoredController).WriteEnum(m_point, entry, text);
    if (failure.isEmpty())
        return true;
    platform::MessageBox(failure);
    return false;
}

} // namespace monitoring
