// The configuration sheet through the shipped module: its caption and pages, OK with its heartbeats
// and changed flag, the operator displays told of a changed assignment, Cancel's question, Enter, the
// help keywords and the export without a screen.
#include "M5100SheetFixture.h"

#include <QApplication>
#include <QTabWidget>
#include <QTest>

namespace {

// Adds nothing of its own: it gives these tests their suite name, while helpers such as Show, FV
// and KeypaneCalls come with the fixture's header.
class Sheet : public M5100Sheet {};

TEST_F(Sheet, OkWithoutChangesWritesTheHeartbeatsAndTellsNoDisplay)
{
    // Zeroed first, so that the values read back at the end must have been written while the sheet
    // was shown.
    for (const char* beat : {"nciNodeSendT", "nciSndHrtBt", "nciRcvHrtBt"})
        ASSERT_TRUE(StoreFV(beat, "0000"));
    // Kept for comparison: the heartbeats may be written, but the configuration image has to come
    // out as it was.
    const QString config = FV("nciConfig");
    QStringList tabs;
    QString caption;
    const int changed = Show([&](pluginkit::PropertySheet& sheet) {
        caption = sheet.windowTitle();
        for (int i = 0; i < sheet.TabControl()->count(); ++i)
            tabs << sheet.TabControl()->tabText(i);
        // The assignment page is left alone: opening it with a free slot marks it modified.
        for (int i = 0; i < 4; ++i)
            sheet.SetActivePage(i);
        // Visiting pages must not count as an edit by itself.
        EXPECT_FALSE(sheet.IsApplyEnabled());
        Press(sheet, pluginkit::IDOK_BUTTON);
        EXPECT_TRUE(sheet.HasEnded());
        return sheet.result();
    });
    // The flag is 1 although Apply was never enabled, so it does not tell an OK with edits from
    // one without.
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(caption, "Configuration Screen For M5100_1");
    EXPECT_EQ(tabs, QStringList({"Keyboard and Display", "Set points", "System Configuration", "Schedules",
                                 "Schedule Assign"}));
    // The images are hex words, high byte first: 0226 is 2 * 256 + 38 = 550, and 0bb8 is 11 * 256
    // + 184 = 3000.
    EXPECT_EQ(FV("nciNodeSendT"), "0226"); // 550
    EXPECT_EQ(FV("nciSndHrtBt"), "0226");
    EXPECT_EQ(FV("nciRcvHrtBt"), "0bb8"); // 3000
    EXPECT_EQ(FV("nciConfig"), config);
    EXPECT_TRUE(KeypaneCalls().isEmpty());
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
}

TEST_F(Sheet, AChangedAssignmentReachesTheOperatorDisplaysOnce)
{
    // Each stored image is four groups of six bytes, and only the first byte of the first group
    // varies between the cases.
    const struct {
        const char* stored;
        int calls;
    } cases[] = {
        {"0A0500000000" "000000000000" "000000000000" "000000000000", 0}, // only the letter case differs
        {"010500000000" "000000000000" "000000000000" "000000000000", 1},
    };
    // Stored once, ahead of both cases: the second starts from what the first left, which is the
    // same bytes in other letter case.
    ASSERT_TRUE(StoreFV("AssignFile", "0a0500000000" "000000000000" "000000000000" "000000000000"));
    for (const auto& c : cases) {
        // Taken as a difference, so that calls recorded before this case do not count.
        const qsizetype before = KeypaneCalls().size();
        const int changed = Show([&](pluginkit::PropertySheet& sheet) {
            // The image changes while the sheet is open, without any page being edited. The sheet
            // is then cancelled, so telling the displays does not depend on OK.
            EXPECT_TRUE(StoreFV("AssignFile", c.stored));
            Press(sheet, pluginkit::IDCANCEL_BUTTON);
            return sheet.result();
        });
        EXPECT_EQ(changed, -5);
        const QList<QJsonObject> calls = KeypaneCalls();
        // An ASSERT, because back() below needs a list that is not empty.
        ASSERT_EQ(calls.size() - before, c.calls) << c.stored;
        if (c.calls) {
            EXPECT_EQ(calls.back()["record"].toObject()["Controller_Name"].toString(), kName);
            EXPECT_EQ(calls.back()["warn"].toInt(), 1);
            EXPECT_EQ(calls.back()["units"].toInt(), 0);
        }
    }
}

TEST_F(Sheet, CancelAsksWhileApplyIsEnabledAndEnterMovesOn)
{
    const int changed = Show([&](pluginkit::PropertySheet& sheet) {
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
        EXPECT_TRUE(sheet.HasEnded()); // nothing to throw away: no question
        return sheet.result();
    });
    EXPECT_EQ(changed, -5);
    EXPECT_EQ(messages().count(), 0);

    const QString config = FV("nciConfig");
    Show([&](pluginkit::PropertySheet& sheet) {
        // A widget gets the keyboard focus only in an active window, so without these two calls
        // the focus check after Enter would prove nothing.
        sheet.show();
        sheet.activateWindow();
        auto* edit = On<QLineEdit>(sheet, 1, 1006);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        // Enter in an edit field must neither press OK nor close the sheet; it only moves the
        // focus away.
        EXPECT_FALSE(sheet.HasEnded());
        EXPECT_NE(QApplication::focusWidget(), edit);
        On<QAbstractButton>(sheet, 0, 1043)->click();
        EXPECT_TRUE(sheet.IsApplyEnabled());
        // The answer is set before the press, because the question is asked and answered within
        // it.
        messages().answer(platform::IDNO);
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
        EXPECT_FALSE(sheet.HasEnded());
        messages().answer(platform::IDYES);
        sheet.close(); // the close box asks the same
        EXPECT_TRUE(sheet.HasEnded());
        return sheet.result();
    });
    // Exactly two texts: one for the No and one for the Yes. The Cancel without changes and the
    // Enter key added none.
    EXPECT_EQ(messages().texts(),
              QStringList(2, "Closing the property sheet will cause all the changes to be discarded. Do you want "
                             "to proceed  with this action ?"));
    EXPECT_EQ(FV("nciConfig"), config);
}

TEST_F(Sheet, AnAppliedChangeSetsTheFlagAlsoWhenTheSheetIsThenCancelled)
{
    const int changed = Show([&](pluginkit::PropertySheet& sheet) {
        On<QAbstractButton>(sheet, 0, 1043)->click();
        Press(sheet, pluginkit::ID_APPLY_NOW);
        // Apply clears the modified state, which is why the Cancel that follows needs no prepared
        // answer.
        EXPECT_FALSE(sheet.IsApplyEnabled());
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
        return sheet.result();
    });
    // The applied change decides the flag: it is 1 here, where a Cancel with nothing applied gives
    // -5.
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(Field("nciConfig", "LockOutInstaller"), 1);
}

TEST_F(Sheet, EachPageOpensItsHelpKeyword)
{
    Show([&](pluginkit::PropertySheet& sheet) {
        for (int i = 0; i < sheet.GetPageCount(); ++i) {
            // Help acts on the active page, so a page that refused activation would repeat the
            // keyword of the one before.
            EXPECT_TRUE(sheet.SetActivePage(i)) << i;
            Press(sheet, pluginkit::IDHELP_BUTTON);
        }
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
        return sheet.result();
    });
    // A recorded call starts with the help file's path, up to the first '|'.
    for (const QString& call : HelpCalls())
        EXPECT_TRUE(call.section('|', 0, 0).endsWith("/Lumetra.hlp")) << call.toStdString();
    EXPECT_EQ(HelpKeywords(), QStringList({"Configuring M5100 Keyboard and Display", "Configuring M5100 Setpoints",
                                           "Configuring M5100 System configuration", "Configuring M5100 Schedules",
                                           "Configuring M5100 Schedule Assign"}));
}

TEST_F(Sheet, TheTestScreenIsNotAvailable)
{
    // Resolved by name from the loaded module, so the call takes the same way as the host's.
    auto test = m_module->Resolve<ShowTestScreenFn>(pluginexports::ShowTestScreen);
    ASSERT_NE(test, nullptr);
    test(Record(kName), 0);
    EXPECT_EQ(messages().texts(), QStringList{"Test screen is not available for M5100"});
}

} // namespace
