// The pages under the user's hand: the Output page's rules on its lists, the Inputs page's knob, the
// numeric edits' keystroke filter, and a range the sheet cannot be left with.
#include "ScreensFixture.h"

#include "CLimitNumericEdit.h"

#include <QLabel>
#include <QtTest/QTest>

using namespace fancoil;
using namespace fancoiltest;

namespace {

QString Text(QWidget& page, int id)
{
    if (auto* combo = page.findChild<QComboBox*>(QString::number(id)))
        return combo->currentText();
    if (auto* edit = page.findChild<QLineEdit*>(QString::number(id)))
        return edit->text();
    if (auto* label = page.findChild<QLabel*>(QString::number(id)))
        return label->text();
    return QStringLiteral("<none>");
}
bool Enabled(QWidget& page, int id)
{
    QWidget* w = page.findChild<QWidget*>(QString::number(id));
    return w && w->isEnabled();
}
QStringList Entries(QWidget& page, int id)
{
    QStringList entries;
    if (auto* combo = page.findChild<QComboBox*>(QString::number(id)))
        for (int i = 0; i < combo->count(); ++i)
            entries << combo->itemText(i);
    return entries;
}

TEST_F(SheetTest, TheOutputListsFollowThePipeSystem)
{
    for (Model model : kModels) {
        SCOPED_TRACE(NameOf(model));
        Open(model);
        QWidget& output = Show(PageKind::Output);
        Choose(output, 1300, "Two Pipe");
        EXPECT_EQ(Text(output, 1010), "Changeover Mode");
        EXPECT_EQ(Text(output, 1012), "Not Used");
        EXPECT_FALSE(Enabled(output, 1012));
        EXPECT_FALSE(Enabled(output, 1013));
        EXPECT_FALSE(Entries(output, 1011).contains("Floating Mid"));
        Choose(output, 1300, "Four Pipe");
        EXPECT_EQ(Text(output, 1010), "Heat Mode");
        EXPECT_EQ(Text(output, 1012), "Cool Mode");
        EXPECT_TRUE(Enabled(output, 1012));
        EXPECT_TRUE(Enabled(output, 1013));
        Choose(output, 1012, "Heat Mode");
        EXPECT_EQ(Text(output, 1010), "Not Used");
        EXPECT_FALSE(Enabled(output, 1011));
        EXPECT_EQ(Entries(output, 1010), QStringList({"Cool Mode", "Not Used"}));
        EXPECT_TRUE(sheet->IsApplyEnabled());
    }
}

TEST_F(SheetTest, TheKnobSetsTheLimitsAndTheirUnit)
{
    Open(Model::Fcu, 1);
    QWidget& inputs = Show(PageKind::Inputs);
    ASSERT_EQ(Text(inputs, 1006), "Relative");
    EXPECT_EQ(Text(inputs, 1352), "DDC");
    Choose(inputs, 1006, "Absolute Middle");
    EXPECT_EQ(Text(inputs, 1285), "12");
    EXPECT_EQ(Text(inputs, 1286), "30");
    EXPECT_EQ(Text(inputs, 1351), "°C");
    Choose(inputs, 1006, "No Knob");
    EXPECT_FALSE(Enabled(inputs, 1285));
    EXPECT_FALSE(Enabled(inputs, 1286));
    EXPECT_EQ(Text(inputs, 1352), "");
    EXPECT_EQ(Text(inputs, 1285), "0");
    Choose(inputs, 1006, "Relative");
    EXPECT_EQ(Text(inputs, 1285), "-5");
    EXPECT_EQ(Text(inputs, 1286), "5");
}

TEST_F(SheetTest, ALimitOutOfRangeKeepsThePageAndOkStoresNothing)
{
    Open(Model::Hyd, 1);
    const QString before = Stored("nciWallMod");
    QWidget& inputs = Show(PageKind::Inputs);
    Type(inputs, 1286, "6");
    Press(*sheet, 1);
    EXPECT_FALSE(sheet->HasEnded());
    EXPECT_EQ(sheet->GetActiveIndex(), 1);
    EXPECT_EQ(messages().count(), 1);
    EXPECT_FALSE(sheet->PageValid());
    EXPECT_EQ(Stored("nciWallMod"), before);
}

// The family's numeric edits hold each keystroke to their decimals and range (the Inputs page's
// limits take two decimals, the CHC's PWM positions none).
TEST_F(SheetTest, TheNumericEditsFilterKeystrokes)
{
    Open(Model::Fcu);
    QWidget& inputs = Show(PageKind::Inputs);
    auto* edit = inputs.findChild<pluginkit::CLimitNumericEdit*>("1285");
    ASSERT_NE(edit, nullptr);
    const auto typed = [&](const QString& start, const char* keys) {
        edit->setText(start);
        edit->setCursorPosition(int(start.size()));
        QTest::keyClicks(edit, QLatin1String(keys));
        return edit->text();
    };
    EXPECT_EQ(typed("", "12.345"), "12.34");
    EXPECT_EQ(typed("", "-"), "-");
    EXPECT_EQ(typed("", "1.2.3"), "1.23");
    EXPECT_EQ(typed("", ".5"), "5");
    edit->setText("12");
    edit->setCursorPosition(0);
    QTest::keyClicks(edit, "3");
    EXPECT_EQ(edit->text(), "312") << "tested as 123, inserted at the caret";

    edit->SetRange(0, 100);
    EXPECT_EQ(typed("", "1000"), "100");
    EXPECT_EQ(typed("", "-1"), "1");
    edit->SetRange(10, 5);
    EXPECT_EQ(messages().lastText(), "Max = 5.000000 should not be less than Min = 10.000000");
    EXPECT_EQ(typed("", "100"), "100") << "the range before stays";
    edit->SetPrecision(0);
    EXPECT_EQ(typed("", "1.5"), "1.5") << "0 decimals is ignored";
    float value = 1.236f;
    edit->SetValue(value);
    EXPECT_EQ(edit->text(), "1.24");

    Open(Model::Chc);
    QWidget& equipment = Show(PageKind::EqCtrl);
    auto* pwm = equipment.findChild<pluginkit::CLimitNumericEdit*>("1308");
    ASSERT_NE(pwm, nullptr);
    // The CHC's outputs are not PWM by default: the edit is disabled until they are.
    pwm->setEnabled(true);
    pwm->setText("");
    QTest::keyClicks(pwm, "50.5");
    EXPECT_EQ(pwm->text(), "505") << "no point without decimals";
}

} // namespace
