#include "DataExchange.h"

#include "CComboBox.h"
#include "CSpreadSheet.h"
#include "FieldRules.h"
#include "MessageBox.h"
#include "PluginKitStrings.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

namespace pluginkit {

namespace {
QString controlText(QWidget* control)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        return plain->toPlainText();
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->currentText();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    return control ? control->property("text").toString() : QString();
}

void setControlText(QWidget* control, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        plain->setPlainText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->isEditable())
        combo->setEditText(text);
    else if (control)
        control->setProperty("text", text);
}

QString floatText(double value, int digits)
{
    return QString::number(value, 'g', digits);
}
} // namespace

DataExchange::DataExchange(QWidget* window, bool saveAndValidate) : m_window(window), m_save(saveAndValidate)
{
    // What the window's grids hold is what they took: an entry one refused is told before anything
    // is read back, and the pass fails.
    if (m_save && m_window && !CSpreadSheet::TellRefusedEntries(m_window))
        m_failed = true;
}

QWidget* DataExchange::Control(int id) const
{
    return m_window ? m_window->findChild<QWidget*>(QString::number(id)) : nullptr;
}

QWidget* DataExchange::Prepare(int id)
{
    if (m_failed)
        return nullptr;
    m_last = Control(id);
    return m_last;
}

void DataExchange::Fail()
{
    m_failed = true;
    if (!m_last)
        return;
    m_last->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(m_last))
        edit->selectAll();
}

void DataExchange::FailWith(const QString& text)
{
    platform::MessageBox(ForField(m_last, text), platform::MB_OK | platform::MB_ICONWARNING);
    Fail();
}

void DataExchange::ExchangeNumber(int id, const QString& shown, const std::function<bool(const QString&)>& read,
                                  int failId)
{
    QWidget* control = Prepare(id);
    if (!control)
        return;
    if (!m_save)
        setControlText(control, shown);
    else if (!read(controlText(control).trimmed()))
        FailWith(LoadString(failId));
}

void DataExchange::Text(int id, int& value)
{
    ExchangeNumber(id, QString::number(value), [&](const QString& text) {
        bool ok = false;
        const int read = text.toInt(&ok);
        if (ok)
            value = read;
        return ok;
    }, IDS_ENTER_INTEGER);
}

void DataExchange::Text(int id, double& value)
{
    ExchangeNumber(id, floatText(value, 15), [&](const QString& text) {
        bool ok = false;
        const double read = text.toDouble(&ok);
        if (ok)
            value = read;
        return ok;
    }, IDS_ENTER_NUMBER);
}

void DataExchange::Text(int id, float& value)
{
    ExchangeNumber(id, floatText(value, 6), [&](const QString& text) {
        bool ok = false;
        const float read = text.toFloat(&ok);
        if (ok)
            value = read;
        return ok;
    }, IDS_ENTER_NUMBER);
}

void DataExchange::Text(int id, QString& value, int maxLength)
{
    QWidget* control = Prepare(id);
    if (!control)
        return;
    auto* edit = qobject_cast<QLineEdit*>(control);
    if (!m_save) {
        if (edit && maxLength > 0 && !HasTextRule(edit))
            ApplyTextRule(edit, LengthRule(maxLength));
        setControlText(control, value);
        return;
    }
    value = controlText(control);
    if (maxLength > 0)
        value.truncate(maxLength);
}

void DataExchange::Check(int id, bool& value)
{
    int state = value ? 1 : 0;
    Check(id, state);
    value = state != 0;
}

void DataExchange::Check(int id, int& value)
{
    auto* button = qobject_cast<QAbstractButton*>(Prepare(id));
    if (!button)
        return;
    auto* box = qobject_cast<QCheckBox*>(button);
    if (!m_save) {
        if (box)
            box->setCheckState(value == 2 ? Qt::PartiallyChecked : value ? Qt::Checked : Qt::Unchecked);
        else
            button->setChecked(value != 0);
        return;
    }
    value = box ? (box->checkState() == Qt::PartiallyChecked ? 2 : box->isChecked() ? 1 : 0) : button->isChecked();
}

void DataExchange::Radio(std::initializer_list<int> ids, int& index)
{
    if (m_failed || ids.size() == 0)
        return;
    m_last = Control(*ids.begin());
    int i = 0;
    int found = -1;
    for (int id : ids) {
        if (auto* button = qobject_cast<QAbstractButton*>(Control(id))) {
            if (m_save && button->isChecked() && found < 0)
                found = i;
            if (!m_save) {
                const bool exclusive = button->autoExclusive();
                button->setAutoExclusive(false);
                button->setChecked(i == index);
                button->setAutoExclusive(exclusive);
            }
        }
        ++i;
    }
    if (m_save)
        index = found;
}

void DataExchange::ComboText(int id, QString& value)
{
    auto* combo = qobject_cast<QComboBox*>(Prepare(id));
    if (!combo)
        return;
    if (m_save) {
        value = combo->currentText();
        return;
    }
    const int selected = SelectComboString(combo, -1, value);
    if (selected < 0 && combo->isEditable())
        combo->setEditText(value);
}

void DataExchange::ComboIndex(int id, int& index)
{
    auto* combo = qobject_cast<QComboBox*>(Prepare(id));
    if (!combo)
        return;
    if (m_save)
        index = combo->currentIndex();
    else
        combo->setCurrentIndex(index);
}

void DataExchange::MinMaxInt(int value, int minimum, int maximum)
{
    if (!m_save || m_failed || (value >= minimum && value <= maximum))
        return;
    FailWith(LoadString(IDS_ENTER_INTEGER_RANGE).arg(minimum).arg(maximum));
}

void DataExchange::MinMaxFloat(float value, float minimum, float maximum)
{
    if (!m_save || m_failed || (value >= minimum && value <= maximum))
        return;
    FailWith(LoadString(IDS_ENTER_NUMBER_RANGE).arg(floatText(minimum, 6), floatText(maximum, 6)));
}

void DataExchange::MinMaxDouble(double value, double minimum, double maximum)
{
    if (!m_save || m_failed || (value >= minimum && value <= maximum))
        return;
    FailWith(LoadString(IDS_ENTER_NUMBER_RANGE).arg(floatText(minimum, 15), floatText(maximum, 15)));
}

} // namespace pluginkit
