// The configuration sheet through the shipped module, loaded by name as the host loads it, with the
// recording stand-in answering for the operator display plug-in: the eighteen pages and the group
// buttons, the blank tab, the question before changes are thrown away, the height, Enter, help, and
// what OK and Apply store and tell the host and the displays.
#include "CHmrPropSheet.h"
#include "CommonConfiguration.h"
#include "HmrFixture.h"
#include "PluginCall.h"
#include "PluginExports.h"
#include "PropertyPage.h"
#include "PropertySheet.h"
#include "Screenshot.h"
#include "SheetPages.h"
#include "TestPlugins.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

namespace vn = models::vn36a;
using pluginkit::PropertySheet;

// Compared as a whole, so the two blanks before "with" and the one before the question mark belong
// to the text.
const QString kDiscard = "Closing the property sheet will cause all the changes to be discarded. Do you want to "
                         "proceed  with this action ?";

class SheetTest : public HmrTest {
protected:
    void SetUp() override
    {
        HmrTest::SetUp();
        // The module is found beside the program before the stand-ins take the plug-in folder.
        m_module = std::make_unique<pluginkit::PluginCall>("HMRDLL");
        ASSERT_TRUE(m_module->Load());
        m_plugins = std::make_unique<TestPlugins>(m_dir);
    }
    void TearDown() override
    {
        m_plugins.reset();
        m_module.reset();
        HmrTest::TearDown();
    }

    // The screen through the module; the steps work the sheet. *changed starts at -5.
    int Show(std::function<void(PropertySheet&)> steps, int lineFrequency = 0)
    {
        // The module's dialog is taken for a PropertySheet without a check, which holds for this
        // configuration screen only. The steps run while the sheet is up, and the sheet's result
        // is handed on as the answer of the modal run. A returned -5 means that the value for the
        // host was never written.
        return ShowConfigurationThroughModule(*m_module, plugintest::HostEntry(Hmr(), 0, lineFrequency),
                                              [steps](QDialog& shown) {
                                                  auto& sheet = static_cast<PropertySheet&>(shown);
                                                  steps(sheet);
                                                  return sheet.result();
                                              });
    }
    static void Press(PropertySheet& sheet, int id) { sheet.Button(id)->click(); }
    // A change on the active page, as any edit of it makes one.
    static void Change(PropertySheet& sheet)
    {
        // Sets the flag only and edits no data. What a test then finds stored comes from the
        // sheet's own store and not from an edit on the page.
        sheet.GetActivePage()->SetModified(true);
        ASSERT_TRUE(sheet.IsApplyEnabled());
    }
    QList<QJsonObject> KeypaneCalls() const
    {
        QList<QJsonObject> calls;
        // The recording holds the calls to every export; only the question whether a node is
        // configured in a display is kept.
        for (const QJsonObject& call : m_plugins->Calls())
            if (call["export"].toString() == QLatin1String(pluginexports::CheckIfNodeConfiguredInKP))
                calls << call;
        return calls;
    }
    // Every name record of the controller, to see what a run stored.
    QStringList NameRecords()
    {
        QStringList records;
        for (const vn::NameList& list : vn::NameLists())
            records << NameRecord(list.record);
        return records;
    }

    std::unique_ptr<pluginkit::PluginCall> m_module;
    std::unique_ptr<TestPlugins> m_plugins;
};

TEST_F(SheetTest, EighteenTabsAndTheGroupButtonsThatJumpToThem)
{
    QStringList tabs, tips, shown;
    QString caption;
    int opened = -1, afterBlankClick = -1;
    const int changed = Show([&](PropertySheet& sheet) {
        // The sheet must be visible before the button sizes are measured and a click is sent to a
        // place on the tab bar.
        sheet.show();
        caption = sheet.windowTitle();
        // Read before the first group button is pressed, since each of them changes the active
        // page.
        opened = sheet.GetActiveIndex();
        for (int i = 0; i < sheet.TabControl()->count(); ++i)
            tabs << sheet.TabControl()->tabText(i);
        // The buttons are found by command number as object name. Each is clicked in turn and the
        // tab it led to is noted, so tips and destinations can be compared as lists in the same
        // order.
        for (const vn36a::GroupButton& group : vn36a::GroupButtons()) {
            auto* button = sheet.findChild<QToolButton*>(QString::number(group.commandId));
            ASSERT_NE(button, nullptr) << group.commandId;
            tips << button->toolTip();
            EXPECT_EQ(button->size(), QSize(40, 39));
            button->click();
            shown << sheet.TabControl()->tabText(sheet.GetActiveIndex());
        }
        // A click on the blank tab changes nothing.
        sheet.SetActivePage(vn36a::page::Trends);
        QTabBar* bar = sheet.TabControl()->tabBar();
        // A real mouse click in the middle of the blank tab, so that it takes the way a user's
        // click does. Calling SetActivePage would not test this.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(vn36a::page::Blank).center());
        afterBlankClick = sheet.GetActiveIndex();
        EXPECT_FALSE(sheet.IsApplyEnabled()) << "showing pages is no change";
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
        EXPECT_TRUE(sheet.HasEnded());
    });
    EXPECT_EQ(caption, "Configuration Screen For VN36A_1");
    EXPECT_EQ(opened, vn36a::page::General);
    // Seventeen pages and, as the eighteenth tab, one whose caption is 155 blanks.
    EXPECT_EQ(tabs, QStringList({"General", "Analog Inputs", "Analog Outputs", "Digital Inputs", "Digital Outputs",
                                 "Schedules", "Exceptions / Holidays", "Schedule Assign", "Control Loops",
                                 "Start/ Stop Loops", "Logic Functions", "Run Times", "Trends", "Bypass Log", "Alarms",
                                 "DLC", "General Dialing Information", QString(155, ' ')}));
    EXPECT_EQ(tips, QStringList({"General", "Input and Output", "Schedule", "Control Loops", "Runtime and Bypass Log",
                                 "Alarm", "Demand Limit Control", "General Dialing "}));
    // Eight buttons for seventeen pages: a button leads to the first page of its group, so "Input
    // and Output" opens Analog Inputs and "Schedule" opens Schedules.
    EXPECT_EQ(shown, QStringList({"General", "Analog Inputs", "Schedules", "Control Loops", "Run Times", "Alarms",
                                  "DLC", "General Dialing Information"}));
    EXPECT_EQ(afterBlankClick, vn36a::page::Trends);
    EXPECT_EQ(changed, -5) << "cancelled without a store";
    EXPECT_TRUE(KeypaneCalls().isEmpty());
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
}

TEST_F(SheetTest, PendingChangesAreThrownAwayOnlyWhenTheUserSaysSo)
{
    const struct {
        const char* what;
        std::function<void(PropertySheet&)> close;
    } ways[] = {
        {"Cancel", [](PropertySheet& sheet) { Press(sheet, pluginkit::IDCANCEL_BUTTON); }},
        {"Escape", [](PropertySheet& sheet) { QTest::keyClick(&sheet, Qt::Key_Escape); }},
        {"close box", [](PropertySheet& sheet) { sheet.close(); }},
    };
    // Each way of closing gets a sheet of its own and is tried twice on it, first answered with No
    // and then with Yes. All three must behave alike.
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        messages().clear();
        const int changed = Show([&](PropertySheet& sheet) {
            sheet.show();
            sheet.SetActivePage(vn36a::page::Alarms);
            Change(sheet);
            // The answer is set before the sheet is closed, because the question comes up within
            // that call.
            messages().answer(platform::IDNO);
            way.close(sheet);
            EXPECT_FALSE(sheet.HasEnded());
            // No must leave the sheet as it was: open, still modified and on the same page. The
            // second attempt needs the change to be still pending, or it would ask nothing.
            EXPECT_TRUE(sheet.GetActivePage()->IsModified()) << "the edits stay";
            EXPECT_EQ(sheet.GetActiveIndex(), vn36a::page::Alarms);
            messages().answer(platform::IDYES);
            way.close(sheet);
            EXPECT_TRUE(sheet.HasEnded());
        });
        EXPECT_EQ(changed, -5);
        // One question for the No and one for the Yes. A way that asked twice, or not at all,
        // shows here.
        EXPECT_EQ(messages().texts(), QStringList({kDiscard, kDiscard}));
        EXPECT_EQ(NameRecords(), QStringList(6, "<none>")) << "nothing stored";
    }
    EXPECT_TRUE(KeypaneCalls().isEmpty());
}

TEST_F(SheetTest, ApplyThenCancelKeepsTheStoreAndTellsHostAndDisplays)
{
    // Names the project held before stay as they were, those changed are stored without the
    // characters that would split them; the records it lacked get their defaults.
    const QStringList trends = [] {
        QStringList names = vn::DefaultNames(vn::record::TrendNames);
        names[0] = "Supply air";
        return names;
    }();
    // Stored before the sheet opens, so that the sheet finds this record while the others are
    // absent.
    StoreNameRecord(vn::record::TrendNames, Joined(trends));
    bool askedNothing = false;
    const int changed = Show([&](PropertySheet& sheet) {
        // A name as a page puts it in the shared table, with a ':' pasted in.
        static_cast<vn36a::CHmrPropSheet&>(sheet).Context().m_names.m_strTrendName[1] = "Return:air";
        // The name was written straight into the shared table, which marks no page as changed.
        // Without this, Apply would stay disabled and its click would do nothing.
        Change(sheet);
        Press(sheet, pluginkit::ID_APPLY_NOW);
        EXPECT_FALSE(sheet.IsApplyEnabled());
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
        // Apply has left nothing pending, so Cancel must close without the question.
        askedNothing = messages().count() == 0;
        EXPECT_TRUE(sheet.HasEnded());
    });
    EXPECT_TRUE(askedNothing);
    // The host is told of a change although the sheet ended with Cancel, because Apply had stored
    // before.
    EXPECT_EQ(changed, 1);
    const ControllerData r = Hmr();
    QStringList items;
    ASSERT_TRUE(Db().GetExtensionRecord(r.Network_ID, r.Subnet_ID, r.Controller_ID, vn::record::TrendNames, items, 0, 0));
    QStringList stored = trends;
    // The ':' is taken out and nothing put in its place: "Return:air" becomes "Returnair". "Supply
    // air" in the first place stays as the project held it.
    stored[1] = "Returnair";
    EXPECT_EQ(items.mid(0, 16), stored);
    EXPECT_EQ(NameRecord(vn::record::ExceptionNames), Joined(vn::DefaultNames(vn::record::ExceptionNames)));
    EXPECT_EQ(NameRecord(vn::record::AnalogAlarmNames), Joined(vn::DefaultNames(vn::record::AnalogAlarmNames)));
    // The alarm names the project lacked count as changed: the displays are asked once, warning.
    const QList<QJsonObject> calls = KeypaneCalls();
    // The digital and the analog alarm names were both missing, yet there is one call and not one
    // for each list.
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0]["record"].toObject()["Controller_Name"].toString(), kName);
    EXPECT_EQ(calls[0]["warn"].toInt(), 1);
}

// An OK the project refused stored nothing, the General page's part of it neither: a Cancel after it
// ends as a sheet that never stored, the host and the displays not told.
TEST_F(SheetTest, CancelAfterARefusedOkEndsAsNothingStored)
{
    const int changed = Show([&](PropertySheet& sheet) {
        Change(sheet);
        // Refuses from the first row on, so no part of the store gets through.
        ProjectRows().RefuseFrom(1);
        Press(sheet, pluginkit::IDOK_BUTTON);
        EXPECT_FALSE(sheet.HasEnded());
        // Writing is allowed again before Cancel. If Cancel stored anything, it would now succeed
        // and show in the name records below.
        AllowWrites();
        // The refused OK left the change pending, so Cancel asks; Yes lets the sheet close.
        messages().answer(platform::IDYES);
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
        EXPECT_TRUE(sheet.HasEnded());
    });
    // The value for the host must still be the starting one: an OK that was tried and refused does
    // not count as a store.
    EXPECT_EQ(changed, -5);
    EXPECT_TRUE(KeypaneCalls().isEmpty());
    EXPECT_EQ(NameRecords(), QStringList(6, "<none>")) << "nothing stored";
}

TEST_F(SheetTest, OkEndsAsChangedAndALetterCaseChangeAloneAsksNoDisplay)
{
    // The alarm names as the project holds them, the loop names' image in capital hex digits: the
    // store writes it back in small ones, the same bytes.
    for (short record : {vn::record::DigitalAlarmNames, vn::record::AnalogAlarmNames})
        StoreNameRecord(record, Joined(vn::DefaultNames(record)));
    // The attribute records as a save builds them from these points: the sheet's save rebuilds them alike.
    vn36a::AlarmNameSnapshot snapshot;
    vn36a::ReadCommonConfiguration(context(), snapshot);
    // The save must succeed here, or the sheet's own save would have new records to write and the
    // comparison would no longer be about letter case alone.
    ASSERT_EQ(vn36a::SaveCommonConfiguration(context()), 1);
    const ControllerData r = Hmr();
    // Changes how the hex text is written but not the bytes it stands for. A comparison of texts
    // would take the image for changed, one of bytes does not.
    Db().ExecuteSQL("UPDATE \"Controller_File_Variable_Data\" SET \"FileVarData\" = upper(\"FileVarData\") || '' WHERE "
                    "\"Network_ID\" = ? AND \"Controller_ID\" = ? AND \"FileVarName\" = 'Object_Name_Table'",
                    {r.Network_ID, r.Controller_ID});
    const int changed = Show([&](PropertySheet& sheet) {
        Change(sheet);
        Press(sheet, pluginkit::IDOK_BUTTON);
        EXPECT_TRUE(sheet.HasEnded());
        EXPECT_EQ(sheet.result(), pluginkit::IDOK_BUTTON);
    });
    EXPECT_EQ(changed, 1);
    // The host is told 1 and still no display is asked: the two answers are separate, and only
    // changed alarm names lead to a call.
    EXPECT_TRUE(KeypaneCalls().isEmpty());
    EXPECT_TRUE(TestPlugins::LoadedPlugins().filter(TestPlugins::StandInFor(ctype::Keypane2)).isEmpty());

    // OK with nothing to apply ends as changed too.
    EXPECT_EQ(Show([](PropertySheet& sheet) { Press(sheet, pluginkit::IDOK_BUTTON); }), 1);
    EXPECT_TRUE(KeypaneCalls().isEmpty());
}

TEST_F(SheetTest, OkWithoutEditsStoresTheNewControllersDefaultNames)
{
    ASSERT_EQ(NameRecords(), QStringList(6, "<none>"));
    Show([](PropertySheet& sheet) {
        // Apply is disabled, so no page counts as changed. The names stored below come from the OK
        // alone.
        ASSERT_FALSE(sheet.IsApplyEnabled());
        Press(sheet, pluginkit::IDOK_BUTTON);
        EXPECT_TRUE(sheet.HasEnded());
    });
    for (short record : {vn::record::DigitalAlarmNames, vn::record::AnalogAlarmNames})
        EXPECT_EQ(NameRecord(record), Joined(vn::DefaultNames(record))) << record;
}

// Once the new controller's defaults are stored, an OK that changed nothing, every page shown,
// writes nothing: the project file is byte-identical after it.
TEST_F(SheetTest, AnOkOfAnUnchangedSheetWritesNothing)
{
    const auto showEveryPageAndOk = [&] {
        Show([&](PropertySheet& sheet) {
            // Every page is shown because a page may fill or read back its controls when it is
            // opened or left, and none of that may end up as a change. The blank tab has no page
            // and is left out.
            for (int page = vn36a::page::General; page < vn36a::page::Blank; ++page)
                EXPECT_TRUE(sheet.SetActivePage(page)) << page;
            Press(sheet, pluginkit::IDOK_BUTTON);
            EXPECT_TRUE(sheet.HasEnded());
        });
    };
    // This first run stores the defaults of the new controller and does write. The digest is
    // therefore taken after it, and only the second run has to leave the file alone.
    showEveryPageAndOk();
    const QByteArray stored = ProjectDigest();
    showEveryPageAndOk();
    EXPECT_EQ(ProjectDigest(), stored);
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
}

TEST_F(SheetTest, TheHeightFollowsTheDesktopFont)
{
    // The font belongs to the whole application and is put back at the end, so that later tests do
    // not measure with the last size tried here.
    const QFont desktop = QApplication::font();
    const struct {
        int pixels;
        int height;
    } cases[] = {{13, 460}, {16, 460}, {17, 575}, {22, 575}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pixels);
        QFont font = desktop;
        font.setPixelSize(c.pixels);
        QApplication::setFont(font);
        // The height is chosen by the measured line height of the font, which need not equal its
        // pixel size. It is therefore worked out from the same metrics the sheet is shown with.
        const int expected = vn36a::CHmrPropSheet::HeightForFont(QFontMetrics(font).height());
        int height = 0;
        Show([&](PropertySheet& sheet) {
            height = sheet.height();
            Press(sheet, pluginkit::IDCANCEL_BUTTON);
        });
        EXPECT_EQ(height, expected);
        // The limit in both directions: 575 when the line height is above 16, and not 575 when it
        // is 16 or less.
        EXPECT_EQ(expected == 575, QFontMetrics(font).height() > 16);
    }
    QApplication::setFont(desktop);
}

TEST_F(SheetTest, EnterInAnEditMovesToTheNextControl)
{
    Show([&](PropertySheet& sheet) {
        sheet.show();
        QWidget* page = sheet.GetActivePage()->Window();
        // Two edits of the test's own, so it does not depend on which controls the page has. The
        // page is their parent and deletes them. They are created one after the other, which makes
        // the second the next in tab order.
        auto* first = new QLineEdit(page);
        auto* second = new QLineEdit(page);
        page->layout()->addWidget(first);
        page->layout()->addWidget(second);
        first->show();
        second->show();
        // A widget gets the keyboard focus only in the active window; without this the check of
        // the first focus could fail before Enter is tried.
        QApplication::setActiveWindow(&sheet);
        first->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), first);
        QTest::keyClick(first, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), second);
        // Enter must not reach the sheet's default button, which would close the sheet in the
        // middle of an entry.
        EXPECT_FALSE(sheet.HasEnded());
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
    });
}

TEST_F(SheetTest, EachPageOpensItsHelp)
{
    Show([&](PropertySheet& sheet) {
        for (int i = 0; i < vn36a::page::Blank; ++i) {
            ASSERT_TRUE(sheet.SetActivePage(i));
            Press(sheet, pluginkit::IDHELP_BUTTON);
        }
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
    });
    // One keyword for each page in tab order, compared letter for letter. A page that opened no
    // help, or opened it twice, would shift the rest of the list.
    EXPECT_EQ(HelpKeywords(),
              QStringList({"Configuring Vireon 36A Building Manager General Functions",
                           "Configuring Vireon 36A Analog Inputs", "Analog Outputs",
                           "Configuring Vireon 36A Building Manager Digital Inputs",
                           "Configuring Vireon 36A Digital Outpus", "Configuring Vireon 36A Schedules",
                           "Configuring Vireon 36A Building Manager Exceptions and Holidays",
                           "Configuring Vireon 36A Building Manager Schedule Assign",
                           "Configuring Vireon 36A Building Manager Control Loops",
                           "Configuring Vireon 36A Start/Stop Loops", "Configuring Vireon 36A Logic Functions",
                           "Configuring Vireon 36A Building Manager Run Times",
                           "Configuring Vireon 36A Building Manager Trends",
                           "Configuring Vireon 36A Building Manager Bypass Log",
                           "Configuring Vireon 36A Building Manager Alarms", "Configuring Vireon 36A DLC",
                           "Configuring Vireon 36A Building Manager General Dialing Information"}));
    // The part of the recorded call before the first bar is the help file; all pages must open the
    // same one.
    for (const QString& call : HelpCalls())
        EXPECT_TRUE(call.section('|', 0, 0).endsWith("/Lumetra.hlp")) << call.toStdString();
}

// The texts the pages show are spelt right (names and keys that files rely on aside).
TEST_F(SheetTest, NoPageShowsAMisspelledText)
{
    // Collected over all pages and checked once at the end, so one run names every wrong text
    // together with its page.
    QStringList found;
    Show([&](PropertySheet& sheet) {
        for (int i = 0; i < vn36a::page::Blank; ++i) {
            // A page is looked at only after it has been made active, so that its controls hold
            // the texts they show.
            ASSERT_TRUE(sheet.SetActivePage(i));
            QWidget* page = sheet.GetActivePage()->Window();
            QStringList texts;
            for (const QLabel* label : page->findChildren<QLabel*>())
                texts << label->text();
            for (const QAbstractButton* button : page->findChildren<QAbstractButton*>())
                texts << button->text();
            for (const QLineEdit* edit : page->findChildren<QLineEdit*>())
                texts << edit->text();
            for (const QTextEdit* edit : page->findChildren<QTextEdit*>())
                texts << edit->toPlainText();
            // QPlainTextEdit is not derived from QTextEdit, so the search above does not find it.
            for (const QPlainTextEdit* edit : page->findChildren<QPlainTextEdit*>())
                texts << edit->toPlainText();
            // Looks for the wrong spelling anywhere in the text and in any case. "OVERIDE time" is
            // found, while "Override" with its two r's is not. Lists and combo boxes are not among
            // the texts gathered.
            for (const QString& text : texts)
                for (const char* wrong : {"assoication", "configurefrom", "Overide", "Recieve"})
                    if (text.contains(QLatin1String(wrong), Qt::CaseInsensitive))
                        found << sheet.GetActivePage()->Caption() + ": " + text;
        }
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
    });
    EXPECT_TRUE(found.isEmpty()) << found.join('\n').toStdString();
}

TEST_F(SheetTest, Looks)
{
    Show([&](PropertySheet& sheet) {
        // No page is selected first, so the picture shows the sheet as it opens, on the General
        // page.
        testsupport::screenshot(&sheet, QStringLiteral("hmrdll-sheet"));
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
    });
}

} // namespace
