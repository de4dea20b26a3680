// The range-held numeric edit: keystrokes against the decimals and the range, the caret ignored,
// the rounding of shown values and a refused range.
#include "CLimitNumericEdit.h"
#include "TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

using pluginkit::CLimitNumericEdit;

TEST(LimitNumericEdit, KeystrokesAreHeldToDecimalsAndRange)
{
    // The start text is set by program and the keys then go in one at a time, so a refused key
    // does not stop the later ones: with no decimals "1.5" loses its point and ends as "15". In
    // the range 0 to 100, "100" and another 0 would make 1000, so the 0 is left out, and a minus
    // is refused because no negative number fits.
    const struct {
        int decimals;
        bool ranged; // 0 to 100
        const char* start;
        const char* typed;
        const char* result;
    } cases[] = {
        {2, false, "", "12.345", "12.34"}, {2, false, "", "-", "-"},       {2, false, "1.2", ".", "1.2"},
        {2, false, "", ".", ""},           {0, false, "", "1.5", "15"},    {2, true, "", "100", "100"},
        {2, true, "100", "0", "100"},      {2, true, "", "-5", "5"},        {2, true, "99.9", "9", "99.99"},
    };
    for (const auto& c : cases) {
        CLimitNumericEdit edit(c.decimals);
        if (c.ranged)
            edit.SetRange(0, 100);
        edit.setText(c.start);
        for (QChar k : QString(c.typed))
            QTest::keyClick(&edit, k.toLatin1());
        EXPECT_EQ(edit.text(), c.result) << c.start << " + " << c.typed;
    }
    CLimitNumericEdit edit(0);
    // The limit of 200 tells the two readings apart: 123, with the key added at the end, is within
    // it, while the 312 that results is not.
    edit.SetRange(0, 200);
    edit.setText("12");
    edit.setCursorPosition(0);
    QTest::keyClick(&edit, '3');
    EXPECT_EQ(edit.text(), "312") << "tested as 123, inserted at the caret";
    // This takes out the 3 just typed and leaves the caret before "12", which is why the paste
    // lands in front.
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QApplication::clipboard()->setText("x-");
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "x-12") << "a paste is not tested";
}

// A key the edit leaves out is told beside it, with the reason: what it takes, or its range.
TEST(LimitNumericEdit, ALeftOutKeyIsToldWithItsReason)
{
    // Every case allows one decimal. The kind of character is judged before the range: 'z' is told
    // as no number even when a range is set, while a second 9 after "9" would make 99 and is told
    // with the range 50 to 95.
    const struct {
        bool ranged; // 50 to 95
        const char* start;
        char typed;
        const char* tip;
    } cases[] = {
        {false, "7", 'x', "This field takes a number only; \"x\" was left out."},
        {false, "1.2", '5', "This field takes a number with at most 1 decimal only; \"5\" was left out."},
        {true, "", '-', "This field takes a number of at least 50 only; \"-\" was left out."},
        {true, "9", '9', "This field takes a number between 50 and 95 only; \"9\" was left out."},
        {true, "", 'z', "This field takes a number only; \"z\" was left out."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start + std::string(1, c.typed));
        CLimitNumericEdit edit(1);
        if (c.ranged)
            edit.SetRange(50, 95);
        edit.setText(c.start);
        QToolTip::hideText();
        QTest::keyClick(&edit, c.typed);
        EXPECT_EQ(edit.text(), c.start);
        EXPECT_EQ(QToolTip::text(), c.tip);
    }
}

TEST(LimitNumericEdit, ValuesRoundAndARangeMayBeRefused)
{
    const struct {
        float value;
        const char* shown;
    } cases[] = {{1.237f, "1.24"}, {1.236f, "1.24"}, {1.234f, "1.23"}, {-1.237f, "-1.24"}, {-1.234f, "-1.23"},
                 {1.235f, "1.24"}};
    CLimitNumericEdit edit(1);
    for (const auto& c : cases) {
        // SetValue writes the rounded number back into its argument, so it gets a copy of the
        // constant case. Two decimals come out although the edit was built with one.
        float value = c.value;
        edit.SetValue(value);
        EXPECT_EQ(edit.text(), c.shown) << c.value;
        EXPECT_EQ(QString::asprintf("%0.2f", double(value)), c.shown) << "the caller's value is rounded";
    }
    edit.SetPrecision(0);
    edit.SetRange(0, 50);
    // The inverted pair is reported and dropped. 49.5 then passes and 51 fails, so both the range
    // 0 to 50 and the single decimal are still in force despite SetPrecision(0).
    edit.SetRange(10, 5);
    EXPECT_EQ(testsupport::messages().lastText(), "Max = 5.000000 should not be less than Min = 10.000000");
    EXPECT_EQ(edit.IsValidText("49.5"), 1) << "one decimal and the first range stay";
    EXPECT_EQ(edit.IsValidText("51"), 0);
}
