/*
 * Drives two number edits with key clicks, pastes and focus changes, and compares the text they
 * keep with the messages and tooltips they give. CNumericEdit holds typing to the form of a number
 * and leaves its range to callers that ask, while CRangeNumericEdit also lets its minimum decide
 * on a minus and checks the range when the focus leaves. Typing goes through typeInto, and the
 * tests of leaving a field use FocusDialog, since focus moves only in a shown, active window. The
 * recorded messages, the clipboard and the tooltip are shared by the whole program, so a test sets
 * or clears them before it compares.
 */
#include "CNumericEdit.h"
#include "CRangeNumericEdit.h"
#include "PropertyPage.h"
#include "PropertySheet.h"
#include "TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QToolTip>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace pluginkit;

namespace {
// Types each character as the user does; returns the text afterwards.
template <class Edit> QString typeInto(Edit& edit, const QString& keys)
{
    // One click per character makes the edit judge each key against the text the earlier keys
    // left. The keys must be Latin-1, as toLatin1() gives 0 for other characters.
    for (QChar c : keys)
        QTest::keyClick(&edit, c.toLatin1());
    return edit.text();
}

// A dialog with the edit under test, another edit and a Cancel button, shown and active.
struct FocusDialog {
    FocusDialog(short precision, float minimum, float maximum) : edit(precision, minimum, maximum, &window)
    {
        // The object name doubles as the control's number: EditDone reports 1040 for this edit.
        edit.setObjectName("1040");
        other.setParent(&window);
        cancel.setParent(&window);
        cancel.setObjectName("2");
        // The order matters: the children are parented before the window is shown, so they appear
        // with it, and the window is active before the edit asks for the focus.
        window.show();
        QApplication::setActiveWindow(&window);
        edit.setFocus();
    }
    // Declared first, so that it exists when the edit takes it as parent and is destroyed last.
    // The other members are gone by then and have left its list of children, so it does not delete
    // them.
    QWidget window;
    CRangeNumericEdit edit;
    QLineEdit other;
    QPushButton cancel{"Cancel"};
};
} // namespace

TEST(NumericEdit, TypedCharactersKeepANumber)
{
    // A minus is taken anywhere as long as the text has none, hence "12-", but a second one is
    // refused. A point alone is refused, so ".5" leaves "5". A leading zero is allowed here, as
    // "05" shows, unlike in the range edit.
    const struct {
        int precision;
        const char* start;
        const char* typed;
        const char* result;
    } cases[] = {
        {2, "3.1", "4", "3.14"}, {2, "3.14", "5", "3.14"}, {0, "", "1.", "1"},   {0, "", ".", ""},
        {2, "12", "-", "12-"},   {2, "-12", "-", "-12"},   {2, "", ".5", "5"},   {2, "", "a 1", "1"},
        {1, "0", "5", "05"},
    };
    for (const auto& c : cases) {
        CNumericEdit edit(c.precision);
        edit.setText(c.start);
        EXPECT_EQ(typeInto(edit, c.typed), c.result) << c.start << " + " << c.typed;
    }
    // A selection is replaced: the typed character alone is the candidate.
    CNumericEdit edit(2);
    edit.setText("12.5");
    edit.selectAll();
    // Were the selection ignored, the candidate would be "12.5."; with it replaced, the candidate
    // is ".", which is refused too, and the refusal must leave the selected text in place.
    EXPECT_EQ(typeInto(edit, "."), "12.5");
    edit.selectAll();
    EXPECT_EQ(typeInto(edit, "7"), "7");
    // Pasted text is not filtered.
    QApplication::clipboard()->setText("abc");
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "7abc");
    // The Control key counts as released once the paste is over; otherwise later keys could be
    // taken for shortcuts.
    EXPECT_FALSE(edit.IsControlPressed());
}

// Control+A, and the click that brings the focus in, select the whole text, so that what is typed
// next replaces it: "0.00" becomes "8", never "0.80".
TEST(NumericEdit, ControlAAndTheClickThatFocusesSelectTheWholeText)
{
    QWidget window;
    CNumericEdit limit(2, &window);
    CRangeNumericEdit range(2, 0, 100, &window);
    QLineEdit other(&window);
    limit.move(0, 0);
    range.move(0, 40);
    other.move(0, 80);
    window.show();
    QApplication::setActiveWindow(&window);
    for (CNumericEditBase* edit : std::initializer_list<CNumericEditBase*>{&limit, &range}) {
        SCOPED_TRACE(edit == &limit ? "numeric edit" : "range edit");
        edit->setText("0.00");
        edit->setFocus();
        // Placing the caret drops any selection that came with the focus, so the selection checked
        // next can only come from Control+A.
        edit->setCursorPosition(1);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(edit->selectedText(), "0.00");
        EXPECT_EQ(typeInto(*edit, "8"), "8");

        edit->setText("0.00");
        // The focus has to be elsewhere first, because the click selects the text only when it
        // brings the focus in.
        other.setFocus();
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(4, edit->height() / 2));
        ASSERT_TRUE(edit->hasFocus());
        EXPECT_EQ(edit->selectedText(), "0.00");
        EXPECT_EQ(typeInto(*edit, "8"), "8");
        // A click inside the edit that has the focus places the caret.
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(2, edit->height() / 2));
        EXPECT_FALSE(edit->hasSelectedText());
    }
}

TEST(NumericEdit, RangeIsKeptForCallersOnly)
{
    CNumericEdit edit(1);
    EXPECT_EQ(edit.IsInRange("99999"), 1) << "no range set yet";
    // An inverted pair is reported and sets nothing when there was no range before. Equal bounds
    // are allowed: 10 to 10 accepts 10 and refuses 10.1.
    edit.SetRange(20, 10);
    EXPECT_EQ(testsupport::messages().lastText(), "Max = 10.000000 should not be less than Min = 20.000000");
    EXPECT_FALSE(edit.IsRangeSet());
    edit.SetRange(10, 10);
    EXPECT_EQ(edit.IsInRange("10"), 1);
    EXPECT_EQ(edit.IsInRange("10.1"), 0);
    // This second inverted pair must not disturb the range 10 to 10, which the next check shows
    // still at work.
    edit.SetRange(30, 5);
    EXPECT_EQ(edit.IsInRange("10abc"), 1) << "the old range stays; the leading number counts";
    EXPECT_EQ(typeInto(edit, "99"), "99") << "typing ignores the range";
}

TEST(NumericEdit, SetFocusNoticeStaysWithTheEdit)
{
    struct Page : PropertyPage {
        Page() : PropertyPage(1, "Page") {}
        bool OnInitDialog() override
        {
            (new CNumericEdit(2, Window()))->setObjectName("10");
            (new QLineEdit(Window()))->setObjectName("11");
            return PropertyPage::OnInitDialog();
        }
        bool OnCommand(int id, int code) override
        {
            // Only focus notices are recorded, so other commands from the page's controls cannot
            // upset the comparison.
            if (code == EN_SETFOCUS)
                focused << id;
            return true;
        }
        QList<int> focused;
    } page;
    // The sheet is declared after the page it points to, so it is destroyed first.
    PropertySheet sheet("Sheet");
    sheet.AddPage(&page);
    sheet.CreateSheet();
    sheet.show();
    QApplication::setActiveWindow(&sheet);
    // Both edits get the focus in turn. The list holding 11 alone shows that the plain edit's
    // notice reaches the page and the number edit's does not.
    page.GetDlgItem(10)->setFocus();
    page.GetDlgItem(11)->setFocus();
    EXPECT_EQ(page.focused, QList<int>({11}));
}

TEST(RangeNumericEdit, FormatsValues)
{
    // The precision is an upper limit for the decimals: trailing zeros are dropped, so 10 with
    // four decimals is "10". A value that rounds to zero loses its sign, as -0.00001 does.
    const struct {
        short precision;
        float value;
        const char* text;
    } cases[] = {{4, 0.05f, "0.05"}, {4, 10, "10"}, {4, 0, "0"}, {4, -0.00001f, "0"}, {1, 6553.5f, "6553.5"},
                 {0, 100, "100"},    {2, -1.5f, "-1.5"}};
    for (const auto& c : cases)
        EXPECT_EQ(CRangeNumericEdit(c.precision, 0, -1).FormatValue(c.value), c.text) << c.value;
}

TEST(RangeNumericEdit, TypedCharactersKeepANumber)
{
    // A digit after a leading zero is refused, so "05" stays "0", while "0.05" goes through. The
    // minus depends on the minimum: refused from 0 up, taken from -10. The pair 0 and -1 is
    // inverted and leaves no range, so there the minus is taken despite the 0.
    const struct {
        short precision;
        float minimum, maximum;
        const char* typed;
        const char* result;
    } cases[] = {
        {1, 0, 1000, "1.25", "1.2"},  {1, 0, 1000, "05", "0"},   {1, 0, 1000, "-5", "5"},
        {1, -10, 10, "-5", "-5"},     {0, -10, 10, "-0", "-"},   {0, 0, 100, "1.5", "15"},
        {2, 0, 1000, "0.05", "0.05"}, {2, 0, -1, "-", "-"},      {2, 0, 1000, "x1", "1"},
    };
    for (const auto& c : cases) {
        CRangeNumericEdit edit(c.precision, c.minimum, c.maximum);
        EXPECT_EQ(typeInto(edit, c.typed), c.result) << c.typed << " in " << c.minimum << ".." << c.maximum;
        // QLineEdit clears this flag on setText() and sets it on user edits; each case keeps at
        // least one typed character, so it must be set even when other keys were refused.
        EXPECT_TRUE(edit.IsModified());
    }
    // A character goes in at the caret, and is tested there, whatever the minimum.
    const struct {
        // The candidate is the text with the key put in at the caret: 0 before "12" gives "012"
        // and is refused, while 0 inside "25" gives "205". "-25" is taken although it lies below
        // -10, since the bounds wait until the field is left.
        float minimum;
        const char* text;
        int caret;
        const char* typed;
        const char* result;
    } atCaret[] = {
        {-10, "25", 0, "-", "-25"}, {0, "12", 0, "0", "12"}, {0, "12", 1, "5", "152"},
        {0, "12", 1, ".", "1.2"},   {-10, "25", 1, "0", "205"}, {0, "1.2", 0, "0", "1.2"},
    };
    for (const auto& c : atCaret) {
        CRangeNumericEdit caretEdit(1, c.minimum, 1000);
        caretEdit.setText(c.text);
        caretEdit.setCursorPosition(c.caret);
        EXPECT_EQ(typeInto(caretEdit, c.typed), c.result) << c.typed << " at " << c.caret << " of " << c.text;
    }
    // A paste that gives no number is undone.
    CRangeNumericEdit edit(1, 0, 100);
    edit.setText("4");
    edit.setCursorPosition(1);
    QApplication::clipboard()->setText("x");
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    // The paste would have made "4x"; the edit goes back to "4" with the caret still behind it, so
    // the next paste gives "42".
    EXPECT_EQ(edit.text(), "4");
    QApplication::clipboard()->setText("2");
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "42");
}

TEST(RangeNumericEdit, LeavingTheFieldChecksTheRange)
{
    {
        // The edit is still empty, which counts as out of range. The bounds in the message are
        // written with the edit's four decimals.
        FocusDialog dialog(4, 0, 1000);
        int done = 0;
        // EditDone is sent even though the value is refused and the focus returns.
        QObject::connect(&dialog.edit, &CRangeNumericEdit::EditDone, [&](int id) { done = id; });
        dialog.other.setFocus();
        EXPECT_EQ(testsupport::messages().texts(), QStringList({"Please enter a number between 0.0000 and 1000.0000"}));
        EXPECT_EQ(QApplication::focusWidget(), &dialog.edit) << "the focus comes back";
        EXPECT_EQ(done, 1040);
        // To the Cancel button: nothing.
        testsupport::messages().clear();
        // The edit is as empty as before, so the silence comes from where the focus goes, not from
        // the value.
        dialog.cancel.setFocus();
        EXPECT_EQ(testsupport::messages().count(), 0);
    }
    {
        FocusDialog dialog(2, 0, 1000);
        dialog.edit.setText("0");
        dialog.other.setFocus();
        // Leaving with a valid number fills it out to the precision, so "0" becomes "0.00".
        EXPECT_EQ(dialog.edit.text(), "0.00");
        dialog.edit.setFocus();
        // Set by program, the lone point gets past the typing rule. Leaving then empties the
        // field, and the suppression asked for beforehand keeps the box away.
        dialog.edit.setText(".");
        dialog.edit.SuppressRangeMessage();
        dialog.other.setFocus();
        EXPECT_EQ(dialog.edit.text(), "");
        EXPECT_EQ(testsupport::messages().count(), 0) << "suppressed on cancel";
    }
}

// One box for one refusal: the focus that comes back and leaves again at once tells nothing more, a
// check right after the box stays quiet and the next one tells again; two edits out of range do not
// hand the focus to each other without end.
TEST(RangeNumericEdit, ARefusalIsToldOnce)
{
    FocusDialog dialog(0, 0, 100);
    dialog.edit.setText("500");
    testsupport::messages().clear();
    dialog.other.setFocus();
    // The first box has already brought the focus back to the edit. This second departure carries
    // the reason Qt gives when a window is activated, and it must return the focus without another
    // box.
    dialog.other.setFocus(Qt::ActiveWindowFocusReason);
    EXPECT_EQ(testsupport::messages().count(), 1);
    EXPECT_EQ(QApplication::focusWidget(), &dialog.edit);
    dialog.other.setFocus();
    EXPECT_EQ(testsupport::messages().count(), 2) << "leaving it again tells it again";
    // Only the box is skipped here: the answer is still false, so a caller may rely on the result
    // even when nothing is shown.
    EXPECT_FALSE(dialog.edit.Validate());
    EXPECT_EQ(testsupport::messages().count(), 2) << "the check right after the box";
    EXPECT_FALSE(dialog.edit.Validate());
    EXPECT_EQ(testsupport::messages().count(), 3);

    FocusDialog two(0, 0, 100);
    two.edit.setText("500");
    CRangeNumericEdit second(0, 0, 100, &two.window);
    // A child added to a window already shown stays hidden until it is shown itself, and a hidden
    // edit cannot take the focus.
    second.show();
    second.setText("200");
    testsupport::messages().clear();
    // The first edit refuses 500 and takes the focus back, which makes the second one lose it
    // while holding 200. If that were refused as well, the two would pull the focus back and
    // forth.
    second.setFocus();
    EXPECT_EQ(testsupport::messages().texts(), QStringList{"Please enter a number between 0 and 100"});
    EXPECT_EQ(QApplication::focusWidget(), &two.edit);
}

TEST(RangeNumericEdit, RangeAndValidation)
{
    CRangeNumericEdit edit(2, 0, 100);
    // Unlike CNumericEdit, which keeps its old range, this edit is left with no range at all after
    // an inverted pair, so even 500 validates.
    edit.SetRange(5, 2);
    EXPECT_EQ(testsupport::messages().lastText(), "Max = 2.000000 should not be less than Min = 5.000000");
    EXPECT_FALSE(edit.IsRangeOn());
    edit.setText("500");
    EXPECT_TRUE(edit.Validate()) << "no range after an inverted one";
    edit.SetRange(0, 10);
    EXPECT_FALSE(edit.Validate());
    EXPECT_EQ(testsupport::messages().lastText(), "Please enter a number between 0.00 and 10.00");
    // The text is still 500 and the range 0 to 10, so it is the disabled state alone that makes
    // the check pass.
    edit.setEnabled(false);
    EXPECT_TRUE(edit.Validate());
    edit.setEnabled(true);
    for (const char* text : {"", ".", "-"}) {
        edit.setText(text);
        EXPECT_FALSE(edit.HasValidValue()) << text;
    }
    // A negative precision is ignored and the two decimals stay.
    edit.SetPrecision(-1);
    EXPECT_EQ(edit.Precision(), 2);
    edit.SetPrecision(0);
    edit.SetRange(0, 10);
    edit.ShowRangeMessage();
    EXPECT_EQ(testsupport::messages().lastText(), "Please enter a number between 0 and 10");
}

TEST(RangeNumericEdit, NumbersInAnyEdit)
{
    QLineEdit edit;
    EXPECT_EQ(GetEditFloat(&edit), 0.0f);
    EXPECT_EQ(testsupport::messages().lastText(), "Edit box is empty");
    // Reading a lone point as a whole number gives 0, reports it and empties the field.
    edit.setText(".");
    EXPECT_EQ(GetEditInt(&edit), 0);
    EXPECT_EQ(edit.text(), "");
    EXPECT_EQ(testsupport::messages().lastText(), "Invalid data");
    SetEditInt(&edit, -42);
    EXPECT_EQ(edit.text(), "-42");
    EXPECT_EQ(GetEditInt(&edit), -42);
    edit.setText("2.75");
    EXPECT_FLOAT_EQ(GetEditFloat(&edit), 2.75f);
    // The decimals are cut off, not rounded: 2.75 reads as 2.
    EXPECT_EQ(GetEditInt(&edit), 2);
    edit.setText("-");
    EXPECT_EQ(GetEditFloat(&edit), 0.0f) << "no number reads 0";
    // The two messages are those of the empty field and the point. A lone minus reads as 0 without
    // a word.
    EXPECT_EQ(testsupport::messages().count(), 2);
}

// What a number edit leaves out is said beside it as it is refused, never dropped without a word; an
// emptied edit read as a number names its field.
TEST(RangeNumericEdit, WhatIsLeftOutIsToldAndAnEmptyFieldIsNamed)
{
    const struct {
        short precision;
        const char* typed;
        const char* kept;
        const char* tip; // none: nothing left out
        // Rows that leave out the last two values get a minimum that permits a minus and
        // QLineEdit's usual length limit, so neither comes into play. The "-4" row sets the
        // minimum to 0 and the "12345" row the length to 4.
        float minimum = -1000;
        int length = 32767;
    } cases[] = {
        {0, "4a", "4", "This field takes a whole number only; \"a\" was left out."},
        {2, "1.257", "1.25", "This field takes a number with at most 2 decimals only; \"7\" was left out."},
        {2, "12", "12", nullptr},
        // The reason the key was left out, not what else the field holds to.
        {1, "2x", "2", "This field takes a number only; \"x\" was left out."},
        {1, "2.55", "2.5", "This field takes a number with at most 1 decimal only; \"5\" was left out."},
        {0, "3.", "3", "This field takes a whole number only; \".\" was left out."},
        {1, "-4", "4", "This field takes a number of at least 0 only; \"-\" was left out.", 0},
        {1, "05", "0", "This field takes a number without leading zeros only; \"5\" was left out."},
        {1, "1.2.", "1.2", "This field takes a number only; \".\" was left out."},
        {0, "12345", "1234", "This field holds at most 4 characters; \"5\" was left out.", -1000, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        FocusDialog dialog(c.precision, c.minimum, 1000);
        dialog.edit.setMaxLength(c.length);
        QToolTip::hideText();
        // A tip must outlast the keys accepted after it: in "-4" the minus is refused first, and
        // its tip is still expected once the 4 has gone in.
        EXPECT_EQ(typeInto(dialog.edit, c.typed), c.kept);
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), c.tip ? QString(c.tip) : QString());
    }
    // The building manager's edit: what it leaves out typed is told the same way, and a paste held to
    // the typed rule goes in whole or not at all.
    const struct {
        int precision;
        const char* typed;
        const char* kept;
        const char* tip;
    } plain[] = {
        {2, "1x", "1", "This field takes a number only; \"x\" was left out."},
        {1, "0.25", "0.2", "This field takes a number with at most 1 decimal only; \"5\" was left out."},
        {0, "-7.", "-7", "This field takes a whole number only; \".\" was left out."},
        {2, "--3", "-3", "This field takes a number only; \"-\" was left out."},
    };
    for (const auto& c : plain) {
        SCOPED_TRACE(c.typed);
        QWidget window;
        CNumericEdit edit(c.precision, &window);
        window.show();
        QToolTip::hideText();
        EXPECT_EQ(typeInto(edit, c.typed), c.kept);
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), QString(c.tip));
    }
    {
        QWidget window;
        CNumericEdit edit(1, &window);
        edit.setMaxLength(4);
        window.show();
        edit.setText("12");
        edit.end(false);
        QToolTip::hideText();
        // The 3 and the 4 fill the four places left by "12", so only the 5 is refused, for length
        // and not for its form.
        EXPECT_EQ(typeInto(edit, "345"), "1234");
        EXPECT_EQ(QToolTip::text(), "This field holds at most 4 characters; \"5\" was left out.");
        edit.setText("1");
        edit.end(false);
        // Each paste is judged as joined to the "1": ".25" would make two decimals and "2345" five
        // characters. The text is not reset between pastes, so the one that is accepted has to
        // come last.
        for (const auto& [pasted, kept, tip] :
             {std::tuple{"2x", "1", "This field takes a number only; \"2x\" was left out."},
              std::tuple{"2,5", "1", "This field takes a number only; \"2,5\" was left out."},
              std::tuple{".25", "1", "This field takes a number with at most 1 decimal only; \".25\" was left out."},
              std::tuple{"2345", "1", "This field holds at most 4 characters; \"2345\" was left out."},
              std::tuple{".5", "1.5", ""}}) {
            QToolTip::hideText();
            QApplication::clipboard()->setText(pasted);
            // Control+V puts any text into this edit, as "7abc" shows above; PasteAsTyped applies
            // the typing rule to the whole pasted text.
            edit.PasteAsTyped();
            EXPECT_EQ(edit.text(), kept) << pasted;
            const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
            // For an accepted paste the check is looser, as a tip from an earlier paste may still
            // be up; it must just not speak of this text.
            if (*tip)
                EXPECT_EQ(shown, tip) << pasted;
            else
                EXPECT_FALSE(shown.contains(QLatin1String(pasted))) << "taken untold";
        }
    }

    FocusDialog dialog(0, 0, 100);
    QLabel label("Bypass Time:", &dialog.window);
    // The buddy link is what gives the edit its name in messages.
    label.setBuddy(&dialog.edit);
    testsupport::messages().clear();
    dialog.edit.clear();
    // The two readers word an empty field differently, and the list expects their messages in the
    // order of these calls.
    EXPECT_EQ(GetEditInt(&dialog.edit), 0);
    EXPECT_EQ(GetEditFloat(&dialog.edit), 0);
    EXPECT_EQ(testsupport::messages().texts(),
              QStringList({"Bypass Time: Invalid data", "Bypass Time: Edit box is empty"}));
    // With no label and no parent there is nothing to name the field, so the message stands
    // without a prefix.
    QLineEdit unnamed;
    testsupport::messages().clear();
    EXPECT_EQ(GetEditInt(&unnamed), 0);
    EXPECT_EQ(testsupport::messages().texts(), QStringList({"Invalid data"}));
}
