// Qt's date, time and number pickers under the kit's rule: a key, a paste or an input method's text
// that the picker leaves out is told in a tip that says what it takes; what it takes goes in without
// a word; Enter on a half-typed entry is told and keeps it; a calendar's year box tells as well.
#include "CMsacal70.h"
#include "PickerRules.h"
#include "ShownTip.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QDateEdit>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace pluginkit;

namespace {

// A picker on view with the focus brought in by Tab: a date's first part selected, a number's text.
class Shown {
public:
    explicit Shown(QAbstractSpinBox* picker) : m_window(std::make_unique<QWidget>()), m_picker(picker)
    {
        picker->setParent(m_window.get());
        (new QVBoxLayout(m_window.get()))->addWidget(picker);
        m_window->show();
        m_window->activateWindow();
        QCoreApplication::processEvents();
        picker->clearFocus();
        picker->setFocus(Qt::TabFocusReason);
        plugintest::HideTip();
    }
    ~Shown() { plugintest::HideTip(); }
    QString Text() const { return m_picker->findChild<QLineEdit*>()->displayText(); }

private:
    std::unique_ptr<QWidget> m_window;
    QAbstractSpinBox* m_picker;
};

QDateEdit* DatePicker(bool ranged)
{
    auto* picker = new QDateEdit(QDate(2026, 1, 5));
    picker->setDisplayFormat("MM/dd/yyyy");
    if (ranged)
        picker->setDateRange(QDate(1900, 1, 1), QDate(2100, 12, 31));
    return picker;
}

QTimeEdit* TimePicker()
{
    auto* picker = new QTimeEdit(QTime(9, 0, 24));
    picker->setDisplayFormat("HH:mm:ss");
    return picker;
}

QSpinBox* NumberPicker()
{
    auto* picker = new QSpinBox;
    picker->setRange(1, 9999);
    picker->setValue(12);
    return picker;
}

const QString kRangedDate = "a date as MM/dd/yyyy between 01/01/1900 and 12/31/2100";

TEST(PickerRule, AKeyThePickerLeavesOutIsToldWithWhatItTakes)
{
    const struct {
        const char* what;
        std::function<QAbstractSpinBox*()> make;
        QString keys, text, tip;
    } cases[] = {
        {"a letter in a ranged date", [] { return DatePicker(true); }, "z", "01/05/2026",
         "This field takes " + kRangedDate + " only; \"z\" was left out."},
        {"a blank in a date of Qt's whole range", [] { return DatePicker(false); }, " ", "01/05/2026",
         "This field takes a date as MM/dd/yyyy only; \" \" was left out."},
        {"digits go in", [] { return DatePicker(true); }, "03", "03/05/2026", {}},
        {"a separator moves on to the day", [] { return DatePicker(true); }, "/", "01/05/2026", {}},
        {"a sign in a time", [] { return TimePicker(); }, "-", "09:00:24",
         "This field takes a time as HH:mm:ss only; \"-\" was left out."},
        {"a letter in a number", [] { return NumberPicker(); }, "x", "12",
         "This field takes a number between 1 and 9999 only; \"x\" was left out."},
        {"a number that goes in", [] { return NumberPicker(); }, "7", "7", {}},
    };
    for (const auto& c : cases) {
        QAbstractSpinBox* picker = c.make();
        TellRefusedKeys(picker);
        const Shown shown(picker);
        QTest::keyClicks(picker, c.keys);
        EXPECT_EQ(shown.Text(), c.text) << c.what;
        EXPECT_EQ(plugintest::ShownTip(), c.tip) << c.what;
    }
}

TEST(PickerRule, APasteOrAnInputMethodsTextThePickerLeavesOutIsTold)
{
    QDateEdit* picker = DatePicker(true);
    TellRefusedKeys(picker);
    const Shown shown(picker);
    QApplication::clipboard()->setText("soon");
    QTest::keySequence(picker, QKeySequence::Paste);
    EXPECT_EQ(shown.Text(), "01/05/2026");
    EXPECT_EQ(plugintest::ShownTip(), "This field takes " + kRangedDate + " only; \"soon\" was left out.");

    plugintest::HideTip();
    QInputMethodEvent input;
    input.setCommitString("é");
    QCoreApplication::sendEvent(picker, &input);
    EXPECT_EQ(shown.Text(), "01/05/2026");
    EXPECT_EQ(plugintest::ShownTip(), "This field takes " + kRangedDate + " only; \"é\" was left out.");
}

TEST(PickerRule, EnterOnAHalfTypedEntryIsToldAndKeepsIt)
{
    QDateEdit* picker = DatePicker(true);
    TellRefusedKeys(picker);
    const Shown shown(picker);
    QTest::keyClicks(picker, "1");
    const QString typed = shown.Text();
    ASSERT_FALSE(picker->hasAcceptableInput()) << typed.toStdString();
    QTest::keyClick(picker, Qt::Key_Return);
    EXPECT_EQ(shown.Text(), typed);
    EXPECT_EQ(plugintest::ShownTip(), "\"" + typed + "\" is not " + kRangedDate + "; it was not taken.");
    EXPECT_EQ(picker->date(), QDate(2026, 1, 5));
}

TEST(PickerRule, ACalendarsYearBoxTellsWhatItLeavesOut)
{
    // The kit's calendar, and the calendar a date picker pops up.
    CMsacal70 calendar;
    const std::unique_ptr<QDateEdit> popped(DatePicker(true));
    popped->setCalendarPopup(true);
    TellRefusedKeys(popped.get());
    for (QCalendarWidget* shown : {calendar.Calendar(), popped->calendarWidget()}) {
        auto* year = shown->findChild<QSpinBox*>();
        ASSERT_NE(year, nullptr);
        year->setValue(2026);
        plugintest::HideTip();
        QTest::keyClick(year, 'z');
        EXPECT_EQ(year->value(), 2026);
        EXPECT_EQ(plugintest::ShownTip(),
                  QString("This field takes a number between %1 and %2 only; \"z\" was left out.")
                      .arg(year->minimum())
                      .arg(year->maximum()));
    }
    plugintest::HideTip();
}

} // namespace
