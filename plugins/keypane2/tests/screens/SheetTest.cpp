// The configuration sheet through the shipped module: its caption and pages, the changed flag however
// it closed, the question before changes are thrown away, and each page's help.
#include "core/KeypaneFixture.h"

#include "PropertyPage.h"
#include "PropertySheet.h"
#include "Screenshot.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// Each test hands Show a callback that works the open sheet, closes it and returns its result;
// Show then gives back the changed flag the module reports to the host. Buttons are pressed
// through their click, so what a press did can be checked on the next line. Questions are raised
// and answered inside the click, which is why an answer is given before the close that needs it.
// What is left over for checking is the recorded messages, the help keywords and a digest of the
// project.
const QString kDiscard = QStringLiteral("Closing the property sheet will cause all the changes to be discarded. Do "
                                        "you want to proceed  with this action ?");

class Sheet : public KeypaneTest {
protected:
    // The cast is unchecked: the steps may open no dialog but the sheet, or that dialog too would
    // be taken for a sheet.
    int Show(const std::function<int(pluginkit::PropertySheet&)>& steps)
    {
        return ShowConfigurationThroughModule(QStringLiteral("Keypane2"), plugintest::HostEntry(Keypane()),
                                              [&](QDialog& shown) {
                                                  return steps(static_cast<pluginkit::PropertySheet&>(shown));
                                              });
    }
    static void Press(pluginkit::PropertySheet& sheet, int id) { sheet.Button(id)->click(); }
};

TEST_F(Sheet, CancelAtOnceClosesWithoutAQuestionAndStillTellsOfAChange)
{
    QString caption;
    QStringList tabs;
    const int changed = Show([&](pluginkit::PropertySheet& sheet) {
        caption = sheet.windowTitle();
        for (int i = 0; i < sheet.TabControl()->count(); ++i)
            tabs << sheet.TabControl()->tabText(i);
        for (int i = 0; i < sheet.GetPageCount(); ++i) {
            EXPECT_TRUE(sheet.SetActivePage(i));
            // Every page is built: none says it is not.
            EXPECT_EQ(sheet.GetPage(i)->Window()->findChild<QLabel*>("1000"), nullptr) << i;
        }
        // Checked after every page was shown: filling a page's controls on its first showing must
        // not count as an edit.
        EXPECT_FALSE(sheet.IsApplyEnabled());
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
        EXPECT_TRUE(sheet.HasEnded());
        return sheet.result();
    });
    // The flag is 1 though nothing was edited and Cancel was pressed, so it does not tell the host
    // whether anything was stored.
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(caption, "Configuration Screen For KP2_1");
    // Other tests address the pages by their place in this order: 2 is the Splash Screen, 3 the
    // Password Settings.
    EXPECT_EQ(tabs, QStringList({"Groups", "Assign Points", "Splash Screen", "Password Settings"}));
    EXPECT_EQ(messages().count(), 0);
}

TEST_F(Sheet, AfterAChangeEachWayOfClosingAsksAndNoKeepsTheEdits)
{
    const struct {
        const char* way;
        std::function<void(pluginkit::PropertySheet&)> close;
    } ways[] = {
        {"Cancel", [](pluginkit::PropertySheet& sheet) { Press(sheet, pluginkit::IDCANCEL_BUTTON); }},
        {"close box", [](pluginkit::PropertySheet& sheet) { sheet.close(); }},
        {"Escape", [](pluginkit::PropertySheet& sheet) { QTest::keyClick(&sheet, Qt::Key_Escape); }},
    };
    for (const auto& way : ways) {
        // Messages add up over the ways; without this the second way would find four questions
        // instead of its own two.
        messages().clear();
        const int changed = Show([&](pluginkit::PropertySheet& sheet) {
            sheet.show();
            EXPECT_TRUE(sheet.SetActivePage(2));
            // The mark alone is set and no control is touched, so the question depends on the
            // page's flag and not on a real difference in its data.
            sheet.GetPage(2)->SetModified(true);
            EXPECT_TRUE(sheet.IsApplyEnabled());
            // Answered No first and Yes after, in the same sheet: the second close shows that a
            // refused one leaves the sheet able to close.
            messages().answer(platform::IDNO);
            way.close(sheet);
            EXPECT_FALSE(sheet.HasEnded()) << way.way;
            EXPECT_TRUE(sheet.GetPage(2)->IsModified()) << way.way;
            EXPECT_TRUE(sheet.IsApplyEnabled()) << way.way;
            messages().answer(platform::IDYES);
            way.close(sheet);
            EXPECT_TRUE(sheet.HasEnded()) << way.way;
            return sheet.result();
        });
        EXPECT_EQ(changed, 1) << way.way;
        EXPECT_EQ(messages().texts(), QStringList(2, kDiscard)) << way.way;
        // The mask keeps the button set of the message type, so an icon added to the question does
        // not fail this.
        EXPECT_EQ(messages().messages().front().type & platform::MB_TYPEMASK, unsigned(platform::MB_YESNO));
    }
}

// Once a sheet's OK has stored the Keypane, an OK that changed nothing, every page shown, writes
// nothing: the project file is byte-identical after it (the splash record, the marks for the next
// commissioning and the building manager's alarm binding as they were).
TEST_F(Sheet, AnOkOfAnUnchangedSheetWritesNothing)
{
    ASSERT_NE(Add("VN36A_1", ctype::VN36A, 5), nullptr);
    ASSERT_NE(Add("M5100_1", ctype::M5100, 7), nullptr);
    Object(Device("VN36A_1"), keypane2::kind::HmrNode, "VN36A_1");
    Object(Device("M5100_1"), keypane2::kind::M5100Object, "M5100_1");
    ASSERT_EQ(kp().SaveKeypaneConfiguration(), 1);
    const auto showEveryPageAndOk = [&] {
        Show([&](pluginkit::PropertySheet& sheet) {
            for (int i = 0; i < sheet.GetPageCount(); ++i)
                EXPECT_TRUE(sheet.SetActivePage(i)) << i;
            Press(sheet, pluginkit::IDOK_BUTTON);
            EXPECT_TRUE(sheet.HasEnded());
            return sheet.result();
        });
    };
    // This first OK may still write, so the digest is taken after it and not after the save above.
    showEveryPageAndOk();
    const QByteArray stored = ProjectDigest();
    showEveryPageAndOk();
    EXPECT_EQ(ProjectDigest(), stored);
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
}

TEST_F(Sheet, EachPageOpensItsHelpKeyword)
{
    Show([&](pluginkit::PropertySheet& sheet) {
        for (int i = 0; i < sheet.GetPageCount(); ++i) {
            EXPECT_TRUE(sheet.SetActivePage(i)) << i;
            Press(sheet, pluginkit::IDHELP_BUTTON);
        }
        // Asking for help marks no page as changed, so Cancel needs no answer here.
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
        return sheet.result();
    });
    // In page order, one keyword a press. The wording is not that of the tabs, so renaming a tab
    // must leave these as they are.
    EXPECT_EQ(HelpKeywords(), QStringList({"Configure Keypane II Assign Group", "Configure Keypane II Assign Points",
                                           "Configure Keypane II Flash Screen",
                                           "Configuring Keypane II Password Settings"}));
}

TEST_F(Sheet, Looks)
{
    Show([&](pluginkit::PropertySheet& sheet) {
        sheet.show();
        testsupport::screenshot(&sheet, QStringLiteral("keypane-sheet"));
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
        return sheet.result();
    });
}

} // namespace
