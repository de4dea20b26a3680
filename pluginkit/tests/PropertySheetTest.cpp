#include "DataExchange.h"
#include "MessageBox.h"
#include "PropertyPage.h"
#include "PropertySheet.h"
#include "TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace pluginkit;

namespace {

// A page with one number edit (1001, range 0 to 10) and a combo box (1002) that logs its steps.
class StepPage : public PropertyPage {
public:
    StepPage(QString name, QStringList& log) : PropertyPage(100, name), m_name(name), m_log(log) {}

    bool OnInitDialog() override
    {
        Note("init");
        auto* edit = new QLineEdit(Window());
        edit->setObjectName("1001");
        auto* combo = new QComboBox(Window());
        combo->setObjectName("1002");
        combo->addItems({"one", "two"});
        auto* button = new QPushButton("Go", Window());
        button->setObjectName("1003");
        return PropertyPage::OnInitDialog();
    }
    bool OnSetActive() override
    {
        Note("active");
        return PropertyPage::OnSetActive() && !refuseActivation;
    }
    bool OnKillActive() override
    {
        Note("kill");
        return !refuseLeave && PropertyPage::OnKillActive();
    }
    bool OnApply() override
    {
        Note("apply");
        return !refuseApply && PropertyPage::OnApply();
    }
    void OnOK() override { Note("ok"); }
    void OnCancel() override { Note("cancel"); }
    bool OnQueryCancel() override
    {
        Note("query");
        return !refuseCancel;
    }
    bool OnCommand(int id, int code) override
    {
        Note(QString("command %1 %2").arg(id).arg(code, 0, 16));
        if (code == EN_CHANGE)
            SetModified();
        return true;
    }
    void DoDataExchange(DataExchange& dx) override
    {
        dx.Text(1001, value);
        dx.MinMaxInt(value, 0, 10);
        dx.ComboIndex(1002, choice);
    }
    void Note(const QString& step) { m_log << m_name + ":" + step; }

    bool refuseLeave = false, refuseApply = false, refuseCancel = false, refuseActivation = false;
    int value = 5;
    int choice = 0;

private:
    QString m_name;
    QStringList& m_log;
};

class PropertySheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"A", "B", "C"})
            pages.push_back(std::make_unique<StepPage>(name, log));
        for (auto& page : pages)
            sheet.AddPage(page.get());
    }
    QStringList Take()
    {
        QStringList taken = log;
        log.clear();
        return taken;
    }
    QStringList TabTexts() const
    {
        QStringList texts;
        for (int i = 0; i < sheet.TabControl()->count(); ++i)
            texts << sheet.TabControl()->tabText(i);
        return texts;
    }
    QLineEdit* Edit(int page) { return pages[page]->Control<QLineEdit>(1001); }

    QStringList log;
    std::vector<std::unique_ptr<StepPage>> pages;
    PropertySheet sheet{"Sheet"};
};

} // namespace

TEST_F(PropertySheetTest, PagesGetTheirWindowsAtTheFirstActivation)
{
    EXPECT_FALSE(pages[0]->HasWindow());
    sheet.CreateSheet();
    EXPECT_EQ(TabTexts(), QStringList({"A", "B", "C"}));
    EXPECT_TRUE(pages[0]->HasWindow());
    EXPECT_FALSE(pages[1]->HasWindow());
    EXPECT_EQ(Take(), QStringList({"A:init", "A:active"}));
    EXPECT_EQ(Edit(0)->text(), "5") << "the base set-up moves the members into the controls";

    EXPECT_TRUE(sheet.SetActivePage(1));
    EXPECT_TRUE(sheet.SetActivePage(0));
    EXPECT_TRUE(sheet.SetActivePage(1));
    EXPECT_EQ(Take(), QStringList({"A:kill", "B:init", "B:active", "B:kill", "A:active", "A:kill", "B:active"}));

    // Refused leave: the page stays, also when the user clicks another tab.
    pages[1]->refuseLeave = true;
    EXPECT_FALSE(sheet.SetActivePage(2));
    sheet.TabControl()->setCurrentIndex(0);
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    EXPECT_EQ(sheet.TabControl()->currentIndex(), 1);
    EXPECT_FALSE(pages[2]->HasWindow());
    // A user's tab click goes through the same check once allowed.
    pages[1]->refuseLeave = false;
    Take();
    sheet.TabControl()->setCurrentIndex(2);
    EXPECT_EQ(Take(), QStringList({"B:kill", "C:init", "C:active"}));
}

TEST_F(PropertySheetTest, OkAppliesOnlyPagesWithAWindowInPageOrder)
{
    sheet.SetStartPage(2);
    sheet.CreateSheet();
    sheet.SetActivePage(0);
    Take();
    EXPECT_TRUE(sheet.PressButton(SheetButton::OK));
    EXPECT_EQ(Take(), QStringList({"A:kill", "A:apply", "A:ok", "C:apply", "C:ok"}));
    EXPECT_TRUE(sheet.HasEnded());
    EXPECT_EQ(sheet.result(), 1);
}

TEST_F(PropertySheetTest, RefusedApplyShowsItsPageAndKeepsTheSheet)
{
    sheet.CreateSheet();
    sheet.SetActivePage(2);
    pages[0]->refuseApply = true;
    Take();
    EXPECT_FALSE(sheet.PressButton(SheetButton::OK));
    EXPECT_EQ(Take(), QStringList({"C:kill", "A:apply", "A:active"}));
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_FALSE(sheet.HasEnded());
}

TEST_F(PropertySheetTest, ApplyClearsTheChangesAndActivatesThePageAgain)
{
    sheet.CreateSheet();
    EXPECT_FALSE(sheet.IsApplyEnabled());
    Edit(0)->setText("7"); // a program's change of an edit's text counts too
    EXPECT_TRUE(pages[0]->IsModified());
    EXPECT_TRUE(sheet.IsApplyEnabled());
    Take();
    EXPECT_TRUE(sheet.PressButton(SheetButton::Apply));
    EXPECT_EQ(Take(), QStringList({"A:kill", "A:apply", "A:ok", "A:active"}));
    EXPECT_EQ(pages[0]->value, 7);
    EXPECT_FALSE(pages[0]->IsModified());
    EXPECT_FALSE(sheet.IsApplyEnabled());
    EXPECT_FALSE(sheet.HasEnded());
}

TEST_F(PropertySheetTest, APageThatRefusesToBecomeActiveLeavesTheSheetWhereItWas)
{
    sheet.CreateSheet();
    pages[1]->refuseActivation = true;
    Take();
    EXPECT_FALSE(sheet.SetActivePage(1));
    EXPECT_EQ(Take(), QStringList({"A:kill", "B:init", "B:active"}));
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_EQ(sheet.TabControl()->currentIndex(), 0);
    // The user's click on the tab is refused the same way; the page made its window all the same.
    sheet.TabControl()->setCurrentIndex(1);
    EXPECT_EQ(Take(), QStringList({"A:kill", "B:active"}));
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_EQ(sheet.TabControl()->currentIndex(), 0);
    EXPECT_TRUE(pages[1]->HasWindow());
    pages[1]->refuseActivation = false;
    EXPECT_TRUE(sheet.SetActivePage(1));
    EXPECT_EQ(sheet.TabControl()->currentIndex(), 1);
}

TEST_F(PropertySheetTest, ApplyPressedWhileDisabledDoesNothing)
{
    sheet.CreateSheet();
    ASSERT_FALSE(sheet.IsApplyEnabled());
    Take();
    EXPECT_FALSE(sheet.PressButton(SheetButton::Apply));
    EXPECT_TRUE(Take().isEmpty());
    Edit(0)->setText("3");
    Take();
    EXPECT_TRUE(sheet.PressButton(SheetButton::Apply));
    EXPECT_EQ(pages[0]->value, 3);
    Take();
    // Applied: the button is disabled again, and a second press from code runs no page step.
    EXPECT_FALSE(sheet.PressButton(SheetButton::Apply));
    EXPECT_TRUE(Take().isEmpty());
}

TEST_F(PropertySheetTest, CancelAsksTheActivePageThenCancelsCreatedPages)
{
    sheet.CreateSheet();
    sheet.SetActivePage(1);
    pages[1]->refuseCancel = true;
    Take();
    EXPECT_FALSE(sheet.PressButton(SheetButton::Cancel));
    EXPECT_FALSE(sheet.HasEnded());
    pages[1]->refuseCancel = false;
    Take();
    // Escape reaches the same handler as the Cancel button.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&sheet, &escape);
    EXPECT_EQ(Take(), QStringList({"B:query", "A:cancel", "B:cancel"}));
    EXPECT_EQ(sheet.result(), 2);
}

TEST_F(PropertySheetTest, RangeCheckStopsAtTheFirstFailureWithOneText)
{
    sheet.CreateSheet();
    Edit(0)->setText("12");
    EXPECT_FALSE(sheet.SetActivePage(1));
    EXPECT_EQ(testsupport::messages().texts(), QStringList({"Please enter an integer between 0 and 10."}));
    Edit(0)->setText("x");
    EXPECT_FALSE(sheet.PressButton(SheetButton::OK));
    EXPECT_EQ(testsupport::messages().lastText(), "Please enter an integer.");
    EXPECT_EQ(testsupport::messages().count(), 2);
    EXPECT_EQ(pages[0]->value, 12) << "the number was read before its range failed";
}

TEST_F(PropertySheetTest, RemovedAndAddedPagesGoToTheEnd)
{
    std::vector<std::unique_ptr<StepPage>> more;
    for (const char* name : {"D", "E", "F", "G", "H", "I"}) {
        more.push_back(std::make_unique<StepPage>(name, log));
        sheet.AddPage(more.back().get());
    }
    sheet.CreateSheet();
    // The plant controller's order after a point page was edited on its own: the five point pages
    // leave and come back behind the program pages.
    StepPage* points[] = {pages[0].get(), pages[1].get(), pages[2].get(), more[0].get(), more[1].get()};
    for (StepPage* page : points)
        sheet.RemovePage(page);
    for (StepPage* page : points)
        sheet.AddPage(page);
    EXPECT_EQ(TabTexts(), QStringList({"F", "G", "H", "I", "A", "B", "C", "D", "E"}));
    EXPECT_EQ(sheet.GetPageIndex(pages[0].get()), 4);
    EXPECT_FALSE(pages[0]->HasWindow()) << "leaving the sheet took the window";
    EXPECT_GE(sheet.GetActiveIndex(), 0);
}

TEST_F(PropertySheetTest, PageRunAloneReturnsItsButtonAndThenShowsInASheet)
{
    sheet.RemovePage(pages[0].get());
    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QLineEdit*>("1001")->setText("9");
        dialog->findChild<QPushButton*>("1")->click();
    });
    EXPECT_EQ(pages[0]->DoModal(nullptr), 1);
    EXPECT_EQ(pages[0]->value, 9);
    EXPECT_FALSE(pages[0]->HasWindow());
    EXPECT_EQ(Take(), QStringList({"A:init", "A:active", "A:command 1001 300", "A:kill", "A:ok"}));

    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->findChild<QPushButton*>("2")->click(); });
    EXPECT_EQ(pages[0]->DoModal(nullptr), 2);
    Take();
    sheet.AddPage(pages[0].get());
    sheet.CreateSheet();
    sheet.SetActivePage(pages[0].get());
    EXPECT_TRUE(pages[0]->HasWindow());
    EXPECT_EQ(Edit(0)->text(), "9");
    EXPECT_TRUE(Take().contains("A:init"));
}

TEST_F(PropertySheetTest, ModalRunEndsWithTheButtonPressed)
{
    sheet.SetActivePage(1);
    QTimer::singleShot(0, [this] {
        EXPECT_EQ(QApplication::activeModalWidget(), &sheet);
        Edit(1)->setText("3");
        sheet.Button(IDOK_BUTTON)->click();
    });
    EXPECT_EQ(sheet.DoModal(), 1);
    EXPECT_EQ(pages[1]->value, 3);
    EXPECT_FALSE(pages[1]->HasWindow()) << "windows go with the run";
    // Pages may also come while the sheet runs.
    StepPage late("L", log);
    QTimer::singleShot(0, [&] {
        sheet.AddPage(&late);
        EXPECT_TRUE(sheet.SetActivePage(&late));
        sheet.Button(IDCANCEL_BUTTON)->click();
    });
    EXPECT_EQ(sheet.DoModal(), 2);
    EXPECT_TRUE(log.contains("L:init"));
}

TEST_F(PropertySheetTest, ControlsFeedOnCommandAsTheUserUsesThem)
{
    sheet.CreateSheet();
    Take();
    auto* combo = pages[0]->Control<QComboBox>(1002);
    combo->setCurrentIndex(1); // the program's selection: no notice
    emit combo->activated(0);  // the user's
    pages[0]->Control<QPushButton>(1003)->click();
    EXPECT_EQ(Take(), QStringList({"A:command 1002 1", "A:command 1003 0"}));
}

TEST(PropertySheetClose, APageHearsNothingFromItsControlsWhileTheyAreDestroyed)
{
    // A focused edit loses its focus while the sheet deletes it; the page's filters would see the
    // edit and its parents half destroyed.
    QStringList log;
    StepPage page("A", log);
    auto sheet = std::make_unique<PropertySheet>("Sheet");
    sheet->AddPage(&page);
    sheet->CreateSheet();
    sheet->show();
    sheet->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
    QLineEdit* edit = page.Control<QLineEdit>(1001);
    edit->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), edit);
    log.clear();
    sheet.reset();
    EXPECT_FALSE(log.contains(QString("A:command 1001 %1").arg(EN_KILLFOCUS, 0, 16))) << log.join(", ").toStdString();
}

TEST_F(PropertySheetTest, HelpButtonFollowsThePagesAndSendsTheirHelpCommand)
{
    sheet.CreateSheet();
    EXPECT_TRUE(sheet.Button(IDHELP_BUTTON)->isHidden());
    pages[1]->SetHasHelp(true);
    sheet.SetActivePage(1);
    EXPECT_FALSE(sheet.Button(IDHELP_BUTTON)->isHidden());
    EXPECT_TRUE(sheet.Button(IDHELP_BUTTON)->isEnabled());
    Take();
    sheet.Button(IDHELP_BUTTON)->click();
    EXPECT_EQ(Take(), QStringList({QString("B:command %1 0").arg(ID_HELP)}));
    sheet.SetActivePage(0);
    EXPECT_FALSE(sheet.Button(IDHELP_BUTTON)->isEnabled());
    // The button row belongs to the caller too.
    sheet.SetNoApply(true);
    EXPECT_TRUE(sheet.Button(ID_APPLY_NOW)->isHidden());
    sheet.Button(IDCANCEL_BUTTON)->setText("Close");
    delete sheet.Button(IDOK_BUTTON);
    EXPECT_EQ(sheet.Button(IDOK_BUTTON), nullptr);
}

namespace {
// A sheet that turns Enter into Tab in edits, Enter on Cancel into Escape, and drops ':' and '~'.
class KeySheet : public PropertySheet {
public:
    using PropertySheet::PropertySheet;
    int closeBox = 0;

protected:
    bool PreTranslateKey(QWidget* target, QKeyEvent* event) override
    {
        return EnterAsTab(target, event) || EnterOnCancelAsEscape(target, event) ||
               DropCharacters(target, event, ":~");
    }
    void OnCloseBox() override { ++closeBox; }
};
} // namespace

TEST(PropertySheetKeys, PreTranslationTurnsAndDropsKeys)
{
    QStringList log;
    StepPage page("A", log);
    KeySheet sheet("Keys");
    sheet.AddPage(&page);
    sheet.CreateSheet();
    sheet.show();
    QApplication::setActiveWindow(&sheet);
    auto* edit = page.Control<QLineEdit>(1001);
    edit->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), edit);

    for (const char* typed : {"4", ":", "~", "2"}) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, typed);
        QApplication::sendEvent(edit, &key);
    }
    EXPECT_EQ(edit->text(), "542");
    QApplication::clipboard()->setText("1:~0");
    edit->clear();
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(edit, &paste);
    EXPECT_EQ(edit->text(), "10");

    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(edit, &enter);
    EXPECT_NE(QApplication::focusWidget(), edit) << "Enter moved on like Tab";
    EXPECT_FALSE(sheet.HasEnded()) << "and did not press OK";

    // The close box reaches its own handler; the sheet stays.
    sheet.close();
    EXPECT_EQ(sheet.closeBox, 1);
    EXPECT_TRUE(sheet.isVisible());

    sheet.Button(IDCANCEL_BUTTON)->setFocus();
    QKeyEvent enterOnCancel(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(sheet.Button(IDCANCEL_BUTTON), &enterOnCancel);
    EXPECT_TRUE(sheet.HasEnded());
    EXPECT_EQ(sheet.result(), 2);
}

TEST(DataExchange, MovesEveryKindOfControl)
{
    QWidget window;
    auto* text = new QLineEdit(&window);
    text->setObjectName("1");
    auto* number = new QLineEdit(&window);
    number->setObjectName("2");
    QRadioButton* radios[3];
    for (int i = 0; i < 3; ++i) {
        radios[i] = new QRadioButton(&window);
        radios[i]->setObjectName(QString::number(10 + i));
    }
    auto* combo = new QComboBox(&window);
    combo->setObjectName("20");
    combo->addItems({"Occupied", "Occ", "Unoccupied"});
    auto* box = new QCheckBox(&window);
    box->setObjectName("30");
    box->setTristate(true);

    QString name = "Boiler room";
    double level = 2.5;
    int radio = 2;
    QString choice = "occ";
    bool flag = true;
    {
        DataExchange load(&window, false);
        load.Text(1, name, 6);
        load.Text(2, level);
        load.Radio({10, 11, 12}, radio);
        load.ComboText(20, choice);
        load.Check(30, flag);
    }
    EXPECT_EQ(box->checkState(), Qt::Checked);
    box->setCheckState(Qt::PartiallyChecked);
    {
        DataExchange read(&window, true);
        read.Check(30, flag);
    }
    EXPECT_TRUE(flag) << "the third state counts as set";
    box->setCheckState(Qt::Unchecked);
    {
        DataExchange read(&window, true);
        read.Check(30, flag);
    }
    EXPECT_FALSE(flag);
    EXPECT_EQ(text->text(), "Boiler");
    EXPECT_EQ(text->maxLength(), 6);
    EXPECT_EQ(number->text(), "2.5");
    EXPECT_TRUE(radios[2]->isChecked());
    EXPECT_EQ(combo->currentIndex(), 0) << "a plain combo selects the first item that begins with the text";

    text->setText("Pump");
    number->setText("7.25");
    radios[0]->setChecked(true);
    combo->setCurrentIndex(2);
    DataExchange save(&window, true);
    save.Text(1, name, 6);
    save.Text(2, level);
    save.MinMaxDouble(level, 0, 5);
    save.Radio({10, 11, 12}, radio);
    EXPECT_TRUE(save.Failed());
    EXPECT_EQ(name, "Pump");
    EXPECT_EQ(level, 7.25) << "the value is read, then found out of range";
    EXPECT_EQ(radio, 2) << "nothing after the failure";
    EXPECT_EQ(testsupport::messages().lastText(), "Please enter a number between 0 and 5.");
}

namespace {
// Cancel as the plant controller's sheet has it: a question only while Apply is enabled.
class AskingSheet : public PropertySheet {
public:
    explicit AskingSheet(QString caption) : PropertySheet(std::move(caption))
    {
        SetDiscardQuestion("Discard the changes?");
    }
};
} // namespace

TEST(PropertySheetCancel, AsksOnlyWhileApplyIsEnabled)
{
    QStringList log;
    StepPage page("A", log);
    {
        AskingSheet sheet("Sheet");
        sheet.AddPage(&page);
        sheet.CreateSheet();
        sheet.Button(IDCANCEL_BUTTON)->click();
        EXPECT_TRUE(sheet.HasEnded()) << "Apply disabled: ends at once";
        EXPECT_EQ(testsupport::messages().count(), 0);
    }
    AskingSheet sheet("Sheet");
    sheet.AddPage(&page);
    sheet.CreateSheet();
    page.Control<QLineEdit>(1001)->setText("8");
    testsupport::messages().answer(platform::IDNO);
    sheet.Button(IDCANCEL_BUTTON)->click();
    EXPECT_FALSE(sheet.HasEnded());
    EXPECT_EQ(page.Control<QLineEdit>(1001)->text(), "8") << "No keeps every change";
    sheet.close(); // the close box asks the same way by default
    EXPECT_EQ(testsupport::messages().count(), 2);
    EXPECT_TRUE(sheet.HasEnded());
}
