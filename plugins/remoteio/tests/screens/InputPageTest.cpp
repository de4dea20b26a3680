// The Inputs page in its sheet, offscreen: the lists as loaded, the digital inputs' second lists,
// the name checks when a name is left, what OK and Apply store and show, the questions of Cancel and
// the close box, help, and how it looks.
#include "CRioInput.h"
#include "CRioPropSheet.h"
#include "RioFixture.h"
#include "Screenshot.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using remoteio::CRioInput;

// Works the Inputs page in a real sheet on top of a project that SetUp has filled with known
// selections and names. Each test calls Open, changes lists and edits through the helpers, presses
// the sheet's buttons and then compares three places: the controls, the recorded messages and the
// stored images. The helpers send the notifications that a user's hand would cause, because
// setting a control from code does not send them.
const QString kDiscard = QStringLiteral(
    "Closing the property sheet will cause all the changes to be discarded. Do you want to proceed  with this action ?");

// The tests share one starting state: inputs Ai2, Ai5 and Di1 are in use, Di2 is not, and three
// inputs and one output have names of their own. Changing a value in SetUp changes what several
// tests expect.
class InputPage : public RioTest {
protected:
    void SetUp() override
    {
        RioTest::SetUp();
        pluginkit::CConfigImage select = NV("nciIoSelect"), names = FV("InputNameInfo");
        ASSERT_TRUE(select.SetEnumName("Ai2ResistiveInput", "RETURN_TEMP_20KNTC"));
        ASSERT_TRUE(select.SetEnumName("Ai5VoltageInput", "SPACE_CO2_AI"));
        ASSERT_TRUE(select.SetEnumName("DigitalIn1Sel1", "ACTIVE_SHORT"));
        ASSERT_TRUE(select.SetEnumName("DigitalIn1Sel2", "MAINTAINED"));
        ASSERT_TRUE(select.SetEnumName("DigitalIn2Sel1", "UNUSED_DI"));
        ASSERT_TRUE(names.SetText("Ai1Name", "Supply"));
        ASSERT_TRUE(names.SetText("Ai2Name", "Return"));
        ASSERT_TRUE(names.SetText("Di1Name", "Fan"));
        // An output's name, so that the tests can see it clash with an input's name and survive a
        // store made from this page.
        ASSERT_TRUE(names.SetText("Do1Name", "Heat"));
        // Both images must be stored before Open, since the page shows what the project holds.
        ASSERT_TRUE(pluginkit::StoreImages({&select, &names}));
    }
    void Open()
    {
        // The page takes the sheet by reference, so the sheet is made first. AddPage gets a plain
        // pointer; the fixture goes on owning the page.
        m_sheet = std::make_unique<remoteio::CRioPropSheet>(context());
        m_page = std::make_unique<CRioInput>(*m_sheet);
        m_sheet->AddPage(m_page.get());
        m_sheet->CreateSheet();
    }
    void TearDown() override
    {
        // The page goes before the sheet it refers to, and both go before the base class takes its
        // own state down.
        m_page.reset();
        m_sheet.reset();
        RioTest::TearDown();
    }
    QComboBox* List(int id) { return m_page->Control<QComboBox>(id); }
    // The index counts from 0 through the name edits: 0 is Ai1, 2 is Ai3 and 6 is Di1.
    QLineEdit* Name(int index) { return m_page->Control<QLineEdit>(CRioInput::kNameEdits[index]); }
    void Choose(int id, const char* text)
    {
        QComboBox* combo = List(id);
        ASSERT_NE(combo, nullptr) << id;
        combo->setCurrentIndex(combo->findText(QLatin1String(text)));
        // setCurrentIndex alone does not emit activated, and enabling the second list and Apply
        // hangs on that notification.
        emit combo->activated(combo->currentIndex());
    }
    // Types a name and leaves its edit.
    void Type(int index, const QString& name)
    {
        Name(index)->setText(name);
        // The name check runs when the edit loses the focus. The notification is passed to the
        // page directly, so no window has to hold the real focus.
        m_page->OnCommand(CRioInput::kNameEdits[index], pluginkit::EN_KILLFOCUS);
    }
    void Press(int id) { m_sheet->Button(id)->click(); }

    // Members are destroyed in reverse order, so with the sheet declared first the page is gone
    // before it even without TearDown.
    std::unique_ptr<remoteio::CRioPropSheet> m_sheet;
    std::unique_ptr<CRioInput> m_page;
};

TEST_F(InputPage, TheListsShowTheStoredSelection)
{
    Open();
    EXPECT_EQ(m_sheet->windowTitle(), "Configuration Screen For RIO_1");
    EXPECT_EQ(List(1003)->currentText(), "UNUSED_RAI");
    // The list ids do not follow the order of the inputs: 1005 belongs to Ai2, while 1004 belongs
    // to Ai3.
    EXPECT_EQ(List(1005)->currentText(), "RETURN_TEMP_20KNTC");
    EXPECT_EQ(List(1017)->currentText(), "SPACE_CO2_AI");
    EXPECT_EQ(List(1017)->count(), 10);
    EXPECT_EQ(List(1003)->count(), 7);
    EXPECT_EQ(List(1010)->currentText(), "MAINTAINED");
    EXPECT_EQ(Name(0)->text(), "Supply");
    EXPECT_EQ(Name(6)->text(), "Fan");
    EXPECT_EQ(Name(0)->maxLength(), 18);
    EXPECT_TRUE(List(1010)->isEnabled());
    EXPECT_FALSE(List(1019)->isEnabled()) << "DI2 is unused";
    // Filling the controls from the project must not count as a change.
    EXPECT_FALSE(m_sheet->IsApplyEnabled());

    // The second list follows the first at once, in both directions, without a store in between.
    Choose(1015, "ACTIVE_OPEN");
    EXPECT_TRUE(List(1019)->isEnabled());
    EXPECT_TRUE(m_sheet->IsApplyEnabled());
    Choose(1015, "UNUSED_DI");
    EXPECT_FALSE(List(1019)->isEnabled());
}

TEST_F(InputPage, ANameOfTheControllerAnotherInputOrAnOutputIsPutBack)
{
    Open();
    // The cases run in order on one open sheet. The first two rely on edit 1 still holding
    // "Return", which holds because each refusal puts it back; the fourth changes it to "RETURN".
    // For "FAN" the page finds Di1's "Fan", so the comparison ignores case.
    const struct {
        int index;
        const char* typed;
        const char* kept; // what the edit shows after leaving it
        const char* message;
    } cases[] = {
        {1, "rio_1", "Return", "New name is same as Controller name. Setting back to oldname !"},
        {1, "FAN", "Return", "Duplicate name. Setting back the previous name."},
        {7, "heat", "", "Duplicate name. Setting back the previous name."},
        {1, "RETURN", "RETURN", nullptr}, // its own name in another case
        {7, "Pump", "Pump", nullptr},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so that a null message can be checked as an empty list.
        messages().clear();
        Type(c.index, c.typed);
        EXPECT_EQ(Name(c.index)->text(), c.kept) << c.typed;
        EXPECT_EQ(messages().texts(), c.message ? QStringList{c.message} : QStringList()) << c.typed;
    }
}

TEST_F(InputPage, ApplyStoresDefaultNamesAndShowsThem)
{
    Open();
    Name(0)->clear();
    Choose(1004, "OUTDOOR_TEMP_PT3000");
    // Set without leaving the edit: Apply must pick up a name whose focus notification never came.
    Name(2)->setText("Outdoor");
    // Ai2 had the name "Return"; once it is unused, Apply replaces that with the default.
    Choose(1005, "UNUSED_RAI");
    Press(pluginkit::ID_APPLY_NOW);
    EXPECT_FALSE(m_sheet->IsApplyEnabled());
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
    // The default carries the input's number counted from 1, so edit 0 gets RemoteAnalog1. The
    // edit must show it too, not just the project.
    EXPECT_EQ(Name(0)->text(), "RemoteAnalog1");
    EXPECT_EQ(Name(1)->text(), "RemoteAnalog2") << "an unused input keeps no name of its own";
    const pluginkit::CConfigImage names = FV("InputNameInfo");
    EXPECT_EQ(names.Text("Ai1Name"), "RemoteAnalog1");
    EXPECT_EQ(names.Text("Ai3Name"), "Outdoor");
    EXPECT_EQ(names.Text("Do1Name"), "Heat") << "the outputs' names stay";
    EXPECT_EQ(NV("nciIoSelect").EnumName("Ai3ResistiveInput"), "OUTDOOR_TEMP_PT3000");
    EXPECT_TRUE(context().ConfigChanged());
    QString name;
    // The name of Ai3 also has to reach entry 39 of the fixture's table, outside the module's own
    // InputNameInfo.
    ASSERT_TRUE(Table()->Name(39, name));
    EXPECT_EQ(name, "Outdoor");
}

TEST_F(InputPage, CancelWithApplyDisabledEndsAtOnce)
{
    Open();
    Press(pluginkit::IDCANCEL_BUTTON);
    EXPECT_TRUE(m_sheet->HasEnded());
    EXPECT_EQ(messages().count(), 0);
}

TEST_F(InputPage, CancelAndTheCloseBoxAskWhileApplyIsEnabled)
{
    // No: the sheet and the edited values stay; Yes: it ends as Cancel.
    Open();
    Choose(1003, "SPACE_TEMP_K2450");
    // The answer is set before the press, because the question is asked and answered inside the
    // click.
    messages().answer(platform::IDNO);
    Press(pluginkit::IDCANCEL_BUTTON);
    EXPECT_FALSE(m_sheet->HasEnded());
    EXPECT_EQ(messages().texts(), QStringList{kDiscard});
    EXPECT_EQ(List(1003)->currentText(), "SPACE_TEMP_K2450");
    messages().answer(platform::IDNO);
    // The close box takes the same path as Cancel: the same question, and on Yes the same result
    // code.
    m_sheet->close();
    EXPECT_FALSE(m_sheet->HasEnded());
    messages().answer(platform::IDYES);
    m_sheet->close();
    EXPECT_TRUE(m_sheet->HasEnded());
    EXPECT_EQ(m_sheet->result(), pluginkit::IDCANCEL_BUTTON);
    // One question for each of the three attempts.
    EXPECT_EQ(messages().count(), 3);
    EXPECT_EQ(NV("nciIoSelect").EnumName("Ai1ResistiveInput"), "UNUSED_RAI") << "nothing stored";
}

TEST_F(InputPage, OkStoresAndEnds)
{
    Open();
    // List 1006 belongs to Ai4, as the stored field below shows.
    Choose(1006, "RETURN_TEMP_PT3000");
    Press(pluginkit::IDOK_BUTTON);
    EXPECT_TRUE(m_sheet->HasEnded());
    EXPECT_EQ(m_sheet->result(), pluginkit::IDOK_BUTTON);
    EXPECT_EQ(NV("nciIoSelect").EnumName("Ai4ResistiveInput"), "RETURN_TEMP_PT3000");
    EXPECT_TRUE(context().ConfigChanged());
}

TEST_F(InputPage, HelpOpensThePagesKeyword)
{
    Open();
    Press(pluginkit::IDHELP_BUTTON);
    // The size is asserted first, because the next line reads entry 0.
    ASSERT_EQ(HelpCalls().size(), 1);
    // Only the keyword after the bar is compared; what stands before it is left open.
    EXPECT_TRUE(HelpCalls()[0].endsWith("|Configuring RIO Inputs")) << HelpCalls()[0].toStdString();
}

TEST_F(InputPage, Looks)
{
    Open();
    // The cast gives null both for a missing control and for one of another kind, so one check
    // covers both.
    for (int id : {1003, 1005, 1004, 1006, 1017, 1007, 1009, 1010, 1015, 1019, 1016, 1020, 1018, 1021})
        EXPECT_NE(qobject_cast<QComboBox*>(m_page->GetDlgItem(id)), nullptr) << id;
    for (int id : CRioInput::kNameEdits)
        EXPECT_NE(qobject_cast<QLineEdit*>(m_page->GetDlgItem(id)), nullptr) << id;
    // Gives the sheet the size its layout asks for before the picture is taken. The picture is not
    // compared here.
    m_sheet->adjustSize();
    testsupport::screenshot(m_sheet.get(), "remoteio-inputs");
}

} // namespace
