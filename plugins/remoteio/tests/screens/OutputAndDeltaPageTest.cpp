// The Outputs and Deltas pages in their sheet, offscreen: the settings fields a row's type shows, the
// type lists following a choice, the floating pair check that keeps the sheet open until it is
// fixed, a name of an input refused, the deltas' ranges and stored units, and how they look.
#include "CRioDelta.h"
#include "CRioInput.h"
#include "CRioOutput.h"
#include "CRioPropSheet.h"
#include "RioFixture.h"
#include "Screenshot.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

using remoteio::CRioDelta;
using remoteio::CRioOutput;

// Works the Outputs and Deltas pages in a sheet that also holds the Inputs page, because names and
// the store on OK reach across pages. Open builds the sheet for a unit system and turns to one
// page; a test then edits controls, presses OK and compares messages, stored images or a digest of
// the whole project. Refused stores are checked from both sides: the sheet must stay open and the
// project must not change.
class Pages : public RioTest {
protected:
    // The values are page indexes for SetActivePage, so they must keep the order of the AddPage
    // calls in Open.
    enum { kInputs, kOutputs, kDeltas };
    void Open(int page, int units = 0)
    {
        // Begin sets the units before the sheet and its pages are built on context().
        Begin(units);
        m_sheet = std::make_unique<remoteio::CRioPropSheet>(context());
        m_inputs = std::make_unique<remoteio::CRioInput>(*m_sheet);
        m_outputs = std::make_unique<CRioOutput>(*m_sheet);
        m_deltas = std::make_unique<CRioDelta>(*m_sheet);
        m_sheet->AddPage(m_inputs.get());
        m_sheet->AddPage(m_outputs.get());
        m_sheet->AddPage(m_deltas.get());
        m_sheet->CreateSheet();
        ASSERT_TRUE(m_sheet->SetActivePage(page));
    }
    void TearDown() override
    {
        // The pages were built on the sheet and go before it.
        m_inputs.reset();
        m_outputs.reset();
        m_deltas.reset();
        m_sheet.reset();
        RioTest::TearDown();
    }
    QComboBox* Type(int row) { return m_outputs->Control<QComboBox>(CRioOutput::kTypeLists[row]); }
    void Choose(int row, const char* text)
    {
        QComboBox* combo = Type(row);
        // The choices in other rows change what a list offers, so a missing type is reported here;
        // otherwise findText would give -1 and the list would be left with no selection.
        ASSERT_GE(combo->findText(text), 0) << text;
        combo->setCurrentIndex(combo->findText(QLatin1String(text)));
        // The page reacts to activated, which setCurrentIndex does not send.
        emit combo->activated(combo->currentIndex());
    }
    QLineEdit* Edit(pluginkit::PropertyPage& page, int id) { return page.Control<QLineEdit>(id); }
    void Press(int id) { m_sheet->Button(id)->click(); }

    // Declared first and so destroyed last, after the pages that refer to it.
    std::unique_ptr<remoteio::CRioPropSheet> m_sheet;
    std::unique_ptr<remoteio::CRioInput> m_inputs;
    std::unique_ptr<CRioOutput> m_outputs;
    std::unique_ptr<CRioDelta> m_deltas;
};

TEST_F(Pages, ARowShowsTheSettingsOfItsType)
{
    Open(kOutputs);
    // Only the opening half of a floating pair shows the speed field; only a modulating type shows
    // the three PWM fields. The row is switched from case to case, so fields shown by one type
    // must also be hidden again by the next.
    const struct {
        const char* type;
        bool speed, pwm;
    } cases[] = {{"DISCRETE2", false, false}, {"FLOAT2_OPEN", true, false}, {"FLOAT2_CLOSE", false, false},
                 {"MODULATE2", false, true}};
    for (const auto& c : cases) {
        Choose(0, c.type);
        // isHidden reads the control's own flag. isVisible would also depend on whether the sheet
        // is on the screen.
        EXPECT_EQ(!m_outputs->GetDlgItem(CRioOutput::kSpeedEdits[0])->isHidden(), c.speed) << c.type;
        for (const int* ids : {CRioOutput::kPeriodEdits, CRioOutput::kFullEdits, CRioOutput::kZeroEdits})
            EXPECT_EQ(!m_outputs->GetDlgItem(ids[0])->isHidden(), c.pwm) << c.type;
    }
    // The last case left row 0 at MODULATE2, so its period field now shows the value taken from
    // the project.
    EXPECT_EQ(Edit(*m_outputs, CRioOutput::kPeriodEdits[0])->text(), "25.6");
    // DISCRETE3 in row 1 leaves the other lists; back to unused, the four come back at their ends.
    Choose(1, "DISCRETE3");
    // DISCRETE3 in row 1 takes up number 3, so row 4 may no longer offer a type with that number,
    // here MODULATE3.
    EXPECT_EQ(Type(4)->findText("MODULATE3"), -1);
    Choose(1, "UNUSED_OUT");
    // The position counts as well: the type must return as the last item, not just somewhere in
    // the list.
    EXPECT_EQ(Type(4)->itemText(Type(4)->count() - 1), "MODULATE3");
}

TEST_F(Pages, AnUnpairedFloatKeepsTheSheetOpenUntilItIsPaired)
{
    Open(kOutputs);
    Choose(0, "FLOAT5_OPEN");
    Press(pluginkit::IDOK_BUTTON);
    EXPECT_FALSE(m_sheet->HasEnded());
    EXPECT_EQ(messages().texts(), QStringList{"A Float_Open Must Have a complementary Float_Close or viceversa"});
    EXPECT_EQ(NV("nciIoSelect").EnumName("DigitalOut1Select"), "UNUSED_OUT") << "the Outputs page saved nothing";
    // Row 0 keeps FLOAT5_OPEN after the refused OK, so choosing the other half in row 1 is enough
    // to complete the pair.
    Choose(1, "FLOAT5_CLOSE");
    Press(pluginkit::IDOK_BUTTON);
    EXPECT_TRUE(m_sheet->HasEnded());
    EXPECT_EQ(NV("nciIoSelect").EnumName("DigitalOut2Select"), "FLOAT5_CLOSE");
}

TEST_F(Pages, AStoreRefusedHalfWayKeepsNeitherPageAndTheNextOKStoresBoth)
{
    Open(kInputs);
    // Entry 2 is the third analog input, whose name is stored as Ai3Name.
    QComboBox* third = m_inputs->Control<QComboBox>(remoteio::CRioInput::kAnalogLists[2]);
    third->setCurrentIndex(third->findText("OUTDOOR_TEMP_PT3000"));
    emit third->activated(third->currentIndex());
    Edit(*m_inputs, remoteio::CRioInput::kNameEdits[2])->setText("Outdoor");
    ASSERT_TRUE(m_sheet->SetActivePage(kOutputs));
    Choose(0, "MODULATE2");
    Edit(*m_outputs, CRioOutput::kPeriodEdits[0])->setText("30.0");
    // The Outputs page's PWM times are refused, after the Inputs page's images went in.
    RefuseWrites("Config_NV", "NEW.\"NVName\" = 'nciPWMConfig1'");
    messages().clear();
    // Taken after the refusal is set up, so that the setup itself cannot show as a difference.
    const QByteArray before = ProjectDigest();
    Press(pluginkit::IDOK_BUTTON);
    EXPECT_FALSE(m_sheet->HasEnded());
    EXPECT_EQ(messages().count(), 1) << "the reason told";
    // Both pages are stored as one unit: a failure on the second must also undo what the first had
    // written.
    EXPECT_EQ(ProjectDigest(), before) << "neither page's images kept";
    AllowWrites();
    // Nothing is typed again. Both pages must still hold their edits and still count as changed
    // after the failed store, or this OK would lose them.
    Press(pluginkit::IDOK_BUTTON);
    EXPECT_TRUE(m_sheet->HasEnded());
    EXPECT_EQ(FV("InputNameInfo").Text("Ai3Name"), "Outdoor");
    EXPECT_EQ(NV("nciIoSelect").EnumName("DigitalOut1Select"), "MODULATE2");
}

// A building manager without its user attribute table cannot take the module's point names: the OK
// of either point page is refused, saying so, the sheet stays open and nothing is stored.
TEST_F(Pages, PointNamesTheMastersTableCannotTakeRefuseTheStoreAndSayWhy)
{
    // Removes the table from the master's data only; the module's own data stays as it was.
    Db().ExecuteSQL("DELETE FROM \"Controller_File_Variable_Data\" WHERE \"FileVarName\" = 'User_Attribute_Name_Table' "
                    "AND \"Controller_ID\" = ?",
                    {kMasterNode});
    // Both rounds use the same project. This works because a refused OK stores nothing, which the
    // digest confirms in each round.
    for (const int page : {kInputs, kOutputs}) {
        SCOPED_TRACE(page);
        Open(page);
        if (page == kInputs)
            Edit(*m_inputs, remoteio::CRioInput::kNameEdits[0])->setText("Supply");
        else
            Choose(0, "DISCRETE2");
        messages().clear();
        const QByteArray before = ProjectDigest();
        Press(pluginkit::IDOK_BUTTON);
        EXPECT_FALSE(m_sheet->HasEnded());
        EXPECT_EQ(messages().texts(), QStringList{"RIO_1: the point names of RIO_1 at VN36A_1 could not be stored "
                                                  "(VN36A_1 holds no user attribute name table). Nothing of this OK "
                                                  "was stored."});
        EXPECT_EQ(ProjectDigest(), before);
        // Cancel asks about the edit that was not stored; the Yes set here lets the sheet end.
        messages().answer(platform::IDYES);
        Press(pluginkit::IDCANCEL_BUTTON);
    }
}

TEST_F(Pages, AnOutputNamedAsAnInputIsPutBack)
{
    pluginkit::CConfigImage names = FV("InputNameInfo");
    ASSERT_TRUE(names.SetText("Ai1Name", "Supply"));
    // Stored before Open, so the Outputs page must find the clash with a name that comes from the
    // project and was not typed in this sheet.
    ASSERT_TRUE(names.Store());
    Open(kOutputs);
    QLineEdit* name = Edit(*m_outputs, CRioOutput::kNameEdits[3]);
    for (const char* typed : {"supply", "rio_1"}) {
        name->setText(typed);
        m_outputs->OnCommand(CRioOutput::kNameEdits[3], pluginkit::EN_KILLFOCUS);
        // Row 3 gets its default name back, DigitalOutput4. Both typed names differ from the taken
        // ones in case only.
        EXPECT_EQ(name->text(), "DigitalOutput4") << typed;
    }
    EXPECT_EQ(messages().texts(), QStringList({"Duplicate name. Setting back the previous name.",
                                               "New name is same as Controller name. Setting back to oldname !"}));
}

TEST_F(Pages, DeltasAreHeldToTheirRangesAndStoredInTheModulesUnits)
{
    // The limits are tried from both sides: 100 is taken and 101 refused, 5000 is taken and 5001
    // refused. A temperature delta of 100 is stored as 12800, 128 for each unit, while the CO2
    // value is stored as typed. With units 1 the temperature limit is lower: 55.7 is already
    // refused.
    const struct {
        int units;
        int edit;
        const char* typed;
        bool refused;
        const char* field;
        int stored;
    } cases[] = {
        {0, 1350, "101", true, "deltatemp[0]", 0},
        {0, 1350, "100", false, "deltatemp[0]", 12800},
        {0, CRioDelta::IDC_CO2, "5001", true, "deltaCO2", 0},
        {0, CRioDelta::IDC_CO2, "5000", false, "deltaCO2", 5000},
        {1, CRioDelta::IDC_PRESSURE, "0.5", false, "deltapres", 2055},
        {1, 1351, "55.7", true, "deltatemp[1]", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Read anew for each case, because an earlier case may have stored to the same field. A
        // refused case is compared with this value, and its stored column is not used.
        const int before = NV("nciDelta").Word(c.field);
        Open(kDeltas, c.units);
        // Cleared after Open, so that only messages from the OK are counted.
        messages().clear();
        Edit(*m_deltas, c.edit)->setText(c.typed);
        Press(pluginkit::IDOK_BUTTON);
        EXPECT_EQ(m_sheet->HasEnded(), !c.refused);
        EXPECT_EQ(messages().count(), c.refused ? 1 : 0) << messages().texts().join('\n').toStdString();
        EXPECT_EQ(NV("nciDelta").Word(c.field), c.refused ? before : c.stored);
        // The next case may use other units, so it gets a new sheet and new pages.
        m_inputs.reset();
        m_outputs.reset();
        m_deltas.reset();
        m_sheet.reset();
    }
}

TEST_F(Pages, TheLabelsFollowTheUnits)
{
    Open(kDeltas, 1);
    EXPECT_EQ(m_deltas->Control<QLabel>(1340)->text(), "DDC");
    EXPECT_EQ(m_deltas->Control<QLabel>(CRioDelta::IDC_PRESSURE_UNIT)->text(), "kPa");
}

TEST_F(Pages, Look)
{
    pluginkit::CConfigImage select = NV("nciIoSelect");
    // The four rows form a valid set: each number is used once, and FLOAT3 has both its halves.
    const char* types[] = {"DISCRETE1", "MODULATE2", "FLOAT3_OPEN", "FLOAT3_CLOSE"};
    for (int k = 0; k < 4; ++k)
        ASSERT_TRUE(select.SetEnumName(QStringLiteral("DigitalOut%1Select").arg(k + 1), types[k]));
    // The page fills its lists from the project, so the types are stored before Open.
    ASSERT_TRUE(select.Store());
    Open(kOutputs);
    m_sheet->adjustSize();
    testsupport::screenshot(m_sheet.get(), "remoteio-outputs");
    ASSERT_TRUE(m_sheet->SetActivePage(kDeltas));
    testsupport::screenshot(m_sheet.get(), "remoteio-deltas");
}

} // namespace
