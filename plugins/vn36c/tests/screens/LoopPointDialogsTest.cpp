// The loop dialogs of point lists opened from the control-loops page: input selection (the main
// sensor's question, the outputs' check, the sensors' units) and setpoint overrides; a choice moves
// the field's reference at once and Cancel puts every field and reference back.
#include "CPointComboBox.h"
#include "CVN36CLoopInputsDlg.h"
#include "CVN36CSetpointOverrideDlg.h"
#include "LoopDialogFixture.h"
#include "MessageBox.h"
#include "PointChoices.h"
#include "ScreenHelpers.h"
#include "Screenshot.h"

#include <QLabel>

using namespace vn36c;

namespace {

using loopdialogs::Page;
using Inputs = CVN36CLoopInputsDlg;
using Overrides = CVN36CSetpointOverrideDlg;

// Drives the loop dialogs by lambdas given to Open: the first prepares the page before the dialog
// appears, the second works the dialog and returns its result, and the third, where a test has
// one, checks the page's data afterwards. The helpers register points straight in the index
// tables, so a test can follow a choice both in the field and in the table's list of references.
class LoopPointDialogs : public loopdialogs::LoopDialogs {
protected:
    // A point of a table as another page would have registered it.
    void Point(short tableId, short category, int offset, const QString& name, std::uint8_t unit = 95)
    {
        // The table is given addresses, not values. Each string and byte therefore gets its own
        // heap object, which stays where it is when the vectors grow with the next point.
        m_names.push_back(std::make_unique<QString>(name));
        m_units.push_back(std::make_unique<std::uint8_t>(unit));
        m_units.push_back(std::make_unique<std::uint8_t>(unit));
        // Two unit bytes were just added, and both addresses go in: the second point of a test
        // uses m_units[2] and m_units[3]. A failed assertion here leaves this helper but not the
        // calling test.
        ASSERT_EQ(Table(tableId).SetPoint(category, offset, m_names.back().get(), 1, m_units[m_units.size() - 2].get(),
                                          m_units.back().get()),
                  status::Success);
    }
    // Loop 1's main sensor (index 1) registered again, with the loop's reference that registering drops.
    void MainSensor(Page& page, const QString& name)
    {
        // Offset 0 of the analog inputs is the point with index 1, which is why the tests look for
        // 1 in SensorIndex. The reference must be added after the registering, never before it.
        Point(table::AnalogPoints, category::AnalogInputs, 0, name);
        Table(table::AnalogPoints).AddReference(&page.Data().m_configs[0].SensorIndex, 0, looprole::Sensor);
    }
    static CPointComboBox* Box(CVN36CLoopDialog& dialog, int id) { return On<CPointComboBox>(dialog, id); }
    // The user's choice of the item with that text.
    static void Choose(CPointComboBox* box, const QString& text)
    {
        // findText compares the whole text and its case. setCurrentIndex alone does not emit
        // activated, which Qt keeps for a user's choice, so the signal is sent by hand to make the
        // dialog react.
        const int at = box->findText(text);
        ASSERT_GE(at, 0) << text.toStdString();
        box->setCurrentIndex(at);
        emit box->activated(at);
    }
    // The field's point: the index shown and the references it has.
    std::pair<int, int> Shown(CVN36CLoopDialog& dialog, int id, short tableId)
    {
        // Returns the index and the count together so that one comparison covers both: (1, 1)
        // means the list shows point 1 and the table knows exactly one reference to it.
        std::uint16_t code = 0;
        Box(dialog, id)->GetSelectedPoint(&code);
        return {code, Table(tableId).CountReferences(code)};
    }

    // The role of the field's reference; 0 without one.
    int RoleOf(short tableId, std::uint16_t* field)
    {
        // References are matched by the address of the field, not by its value, so two fields that
        // hold the same point index are still told apart. The caller must pass the live field of
        // the page's data, as a copy has another address.
        if (const IndexPoint* point = Table(tableId).GetPointEntryByIndex(*field))
            for (const IndexReference& reference : point->references)
                if (reference.field == field)
                    return reference.role;
        // Reached both when the index has no entry in the table and when the entry has no
        // reference from this field.
        return 0;
    }

    // Owners of what the tables point to. A test that opens dialogs in a loop empties them after
    // Open has returned, and the next round registers its points anew.
    std::vector<std::unique_ptr<QString>> m_names;
    std::vector<std::unique_ptr<std::uint8_t>> m_units;
};

// Presses OK twice on an emptied main sensor, first answering No and then Yes. No must undo the
// choice inside the open dialog, while Yes must end the dialog and reset the whole loop, not just
// its sensor.
TEST_F(LoopPointDialogs, AnUnconfiguredMainSensorAsksFirstAndNoPutsTheSensorBack)
{
    Open(looptype::FlexPid, Page::IDC_INPUTS,
         [&](Page& page) { MainSensor(page, "Supply Temp"); },
         [&](CVN36CLoopDialog& dialog) {
             EXPECT_EQ(dialog.windowTitle(), "Control Loop Input Selection");
             CPointComboBox* sensor = Box(dialog, Inputs::IDC_MAIN_SENSOR);
             EXPECT_EQ(sensor->currentText(), "Supply Temp");
             EXPECT_EQ(Table(table::AnalogPoints).CountReferences(1), 1);
             testsupport::screenshot(&dialog, QStringLiteral("vn36c-loop-inputs"));
             Choose(sensor, "UNCONFIGURED");
             EXPECT_EQ(Table(table::AnalogPoints).CountReferences(1), 0) << "a choice moves the reference at once";
             // The answer is set before the click because the question is asked and answered while
             // Press is still running.
             messages().answer(platform::IDNO);
             Press(dialog, Inputs::IDC_OK);
             EXPECT_EQ(messages().lastText(), "Main Sensor is unconfigured.This will unconfigure the Control Loop "
                                              "and restore all default settings.Do you wish to proceed?");
             EXPECT_EQ(messages().messages().back().caption, "Main Sensor Unconfigured");
             // A QDialog's result is 0 until it is ended with another code, so 0 after pressing OK
             // shows that the press did not go through.
             EXPECT_EQ(dialog.result(), 0) << "No keeps the dialog open";
             EXPECT_EQ(sensor->currentText(), "Supply Temp");
             // Text, index and reference are checked separately: the list could show the old name
             // again while the table still had no reference for the field.
             EXPECT_EQ(Shown(dialog, Inputs::IDC_MAIN_SENSOR, table::AnalogPoints), std::make_pair(1, 1));
             EXPECT_EQ(dialog.focusWidget(), sensor);
             // Yes: the loop is unconfigured and takes its defaults.
             Choose(sensor, "UNCONFIGURED");
             // The earlier No put the sensor back, so it had to be emptied again; OK with "Supply
             // Temp" selected would not raise the question.
             messages().answer(platform::IDYES);
             Press(dialog, Inputs::IDC_OK);
             return dialog.result();
         },
         [&](Page& page) {
             // Type, bypass time and output index are checked besides the sensor, because Yes
             // resets the loop's parameters and gives up its EPID output as well.
             EXPECT_EQ(page.Data().m_configs[0].SensorIndex, 0);
             EXPECT_EQ(page.Data().m_configs[0].Type, looptype::Unconfigured);
             EXPECT_EQ(page.Data().m_params[0].BypassTime, 180);
             EXPECT_EQ(page.Data().m_configs[0].AO_Index[0], 0) << "its own EPID output went";
         });
}

TEST_F(LoopPointDialogs, DecliningWhatTheLoopsOutputsTakeWithThemCancelsTheDialog)
{
    // Loop 2 reads loop 1's EPID output: unconfiguring loop 1 asks about it, and the user declines.
    const std::uint16_t epid = Table(table::AnalogPoints).GetPointIndex(category::LoopAnalogOutputs, 0);
    // Two questions can arise here: the one about the main sensor, answered Yes below, and the one
    // about loop 2 losing its input. A refusal of the second must undo the first as well.
    Open(looptype::FlexPid, Page::IDC_INPUTS,
         [&](Page& page) {
             MainSensor(page, "Supply Temp");
             // The field and its reference are set together. The table learns from the reference
             // that loop 2 uses the point; the index in the field alone would not tell it.
             page.Data().m_configs[1].SensorIndex = epid;
             Table(table::AnalogPoints).AddReference(&page.Data().m_configs[1].SensorIndex, 1, looprole::Sensor);
         },
         [&](CVN36CLoopDialog& dialog) {
             Choose(Box(dialog, Inputs::IDC_MAIN_SENSOR), "UNCONFIGURED");
             messages().answer(platform::IDYES);
             Press(dialog, Inputs::IDC_OK);
             return dialog.result();
         },
         [&](Page& page) {
             // The sensor had already let go of point 1 when it was emptied in the dialog, so both
             // the index and the count of 1 show that the cancelled dialog restored it.
             EXPECT_EQ(page.Data().m_configs[0].SensorIndex, 1);
             EXPECT_EQ(Table(table::AnalogPoints).CountReferences(1), 1);
             EXPECT_EQ(page.Data().m_configs[0].AO_Index[0], kOwnOutputIndex) << "the outputs are kept";
             EXPECT_EQ(page.Data().m_configs[0].Type, looptype::FlexPid);
         });
}

TEST_F(LoopPointDialogs, AMainSensorsUnitIsItsOwnOrForARemotePointItsMeasuresDefaultInTheHostsSystem)
{
    // A remote point in m3/hr: a loop shows flow in L/s (metric) or the British default, never in m3/hr.
    const struct {
        // Goes into m_nUnitsIndex: 1 for metric, 0 for British. The same remote point stored in
        // unit 135 thus gives 87 in the first case and 84 in the second, while the local point of
        // the third case keeps 135 although the host is metric.
        int metric;
        bool remote;
        int unit;
    } cases[] = {{1, true, 87}, {0, true, 84}, {1, false, 135}};
    for (const auto& c : cases) {
        // Set before Open, so that the dialog already works in this system when the sensor is
        // chosen.
        context().m_nUnitsIndex = c.metric;
        Open(looptype::FlexPid, Page::IDC_INPUTS,
             [&](Page&) {
                 Point(table::AnalogPoints, category::RemoteAnalogInputs, 0, "RIO_1:Flow", 135);
                 Point(table::AnalogPoints, category::AnalogInputs, 1, "Local Flow", 135);
             },
             [&](CVN36CLoopDialog& dialog) {
                 CPointComboBox* sensor = Box(dialog, Inputs::IDC_MAIN_SENSOR);
                 // Indexes run through the table's categories: the remote input at offset 0 is
                 // point 9, and the analog input at offset 1 is point 2.
                 const std::uint16_t point = c.remote ? 9 : 2;
                 // As the remote point dialog or the list tells the dialog of the choice.
                 emit sensor->PointChosen(Inputs::IDC_MAIN_SENSOR, point);
                 EXPECT_EQ(sensor->currentText(), c.remote ? "RIO_1:Flow" : "Local Flow") << "listed and shown";
                 // PointChosen must do what a choice in the list does: besides showing the point
                 // it moves the field's reference, with no OK needed yet.
                 EXPECT_EQ(Table(table::AnalogPoints).CountReferences(point), 1);
                 Press(dialog, Inputs::IDC_OK);
                 return dialog.result();
             },
             [&](Page& page) {
                 EXPECT_EQ(page.Data().m_configs[0].SensorIndex, c.remote ? 9 : 2);
                 EXPECT_EQ(page.Data().m_configs[0].EUIndexControlAI, c.unit) << c.metric << c.remote;
             });
        m_names.clear();
        m_units.clear();
    }
}

// Runs the same steps on both dialogs: choose a digital and an analog point, change the digital
// choice once more, then cancel. Since choices act at once, Cancel has real changes to undo, both
// in the loop's fields and in the tables.
TEST_F(LoopPointDialogs, CancelPutsEveryFieldAndItsReferenceBack)
{
    const struct {
        int element;
        int digital;  // a list of table 5003
        int analog;   // a list of table 5001
        std::uint16_t FlexLoopConfig::*digitalField;
    } cases[] = {
        {Page::IDC_INPUTS, Inputs::IDC_BYPASS, Inputs::IDC_RESET, &FlexLoopConfig::BypassIndex},
        {Page::IDC_SETPOINT_OVERRIDES, Overrides::IDC_INPUT_1, Overrides::IDC_SETPOINT_1, nullptr},
    };
    for (const auto& c : cases) {
        // Lives outside the lambdas because the preparing step fills it and the final check reads
        // it; each round starts with a fresh one.
        FlexLoopConfig before;
        Open(looptype::FlexPid, c.element,
             [&](Page& page) {
                 MainSensor(page, "Supply Temp");
                 Point(table::AnalogPoints, category::AnalogInputs, 1, "Outdoor Temp");
                 Point(table::DigitalPoints, category::DigitalInputs, 0, "Fan Status");
                 Point(table::DigitalPoints, category::DigitalInputs, 1, "Occupied");
                 // Copied by value after the points are registered, so it holds the state the
                 // dialog starts from, main sensor included.
                 before = page.Data().m_configs[0];
             },
             [&](CVN36CLoopDialog& dialog) {
                 Choose(Box(dialog, c.digital), "Occupied");
                 Choose(Box(dialog, c.analog), "Outdoor Temp");
                 EXPECT_EQ(Shown(dialog, c.digital, table::DigitalPoints), std::make_pair(2, 1));
                 EXPECT_EQ(Shown(dialog, c.analog, table::AnalogPoints), std::make_pair(2, 1));
                 // A second choice in the same list gives the field a history: point 2 must lose
                 // its reference now, and Cancel must return to the state at opening, not to the
                 // choice before.
                 Choose(Box(dialog, c.digital), "Fan Status");
                 EXPECT_EQ(Table(table::DigitalPoints).CountReferences(2), 0) << "the earlier choice let go";
                 Press(dialog, CVN36CLoopDialog::IDC_CANCEL);
                 return dialog.result();
             },
             [&](Page& page) {
                 const FlexLoopConfig& after = page.Data().m_configs[0];
                 // All four fields are compared for both dialogs, which also shows that neither of
                 // them touches the fields the other one edits.
                 EXPECT_EQ(after.BypassIndex, before.BypassIndex) << c.element;
                 EXPECT_EQ(after.ResetIndex, before.ResetIndex) << c.element;
                 EXPECT_EQ(after.DISetPtOvrRdIndex, before.DISetPtOvrRdIndex) << c.element;
                 EXPECT_EQ(after.SetPtOvrRdIndex, before.SetPtOvrRdIndex) << c.element;
                 for (std::uint16_t point : {1, 2}) {
                     EXPECT_EQ(Table(table::DigitalPoints).CountReferences(point), 0) << c.element << point;
                     // Analog point 1 keeps the main sensor's reference throughout, hence 1;
                     // analog point 2 and both digital points were used only by the cancelled
                     // choices, hence 0.
                     EXPECT_EQ(Table(table::AnalogPoints).CountReferences(point), point == 1 ? 1 : 0) << c.element;
                 }
             });
        m_names.clear();
        m_units.clear();
    }
}

TEST_F(LoopPointDialogs, OverridesKeepTheirChoicesWithTheRowsRoles)
{
    Open(looptype::FlexPid, Page::IDC_SETPOINT_OVERRIDES,
         [&](Page& page) {
             MainSensor(page, "Supply Temp");
             Point(table::AnalogPoints, category::AnalogInputs, 1, "Night Setpoint");
             Point(table::DigitalPoints, category::DigitalInputs, 0, "Night Switch");
         },
         [&](CVN36CLoopDialog& dialog) {
             EXPECT_EQ(dialog.windowTitle(), "Setpoint Override Configuration");
             // The note is looked for among all labels of the dialog by its exact text, so a
             // single changed character or space makes this fail.
             bool note = false;
             for (QLabel* label : dialog.findChildren<QLabel*>())
                 note |= label->text() == "Setpoint overirdes are in effect when a digital  input is configured as TRUE";
             EXPECT_TRUE(note);
             Choose(Box(dialog, Overrides::IDC_INPUT_3), "Night Switch");
             Choose(Box(dialog, Overrides::IDC_SETPOINT_3), "Night Setpoint");
             testsupport::screenshot(&dialog, QStringLiteral("vn36c-setpoint-override"));
             Press(dialog, CVN36CLoopDialog::IDC_OK);
             return dialog.result();
         },
         [&](Page& page) {
             const FlexLoopConfig& c = page.Data().m_configs[0];
             // The third row is element 2 of both arrays. "Night Switch" is digital point 1 and
             // "Night Setpoint" analog point 2, each counted in its own table; the other rows stay
             // 0.
             EXPECT_EQ(c.DISetPtOvrRdIndex, (std::array<std::uint16_t, 4>{0, 0, 1, 0}));
             EXPECT_EQ(c.SetPtOvrRdIndex, (std::array<std::uint16_t, 4>{0, 0, 2, 0}));
             FlexLoopConfig& loop = page.Data().m_configs[0];
             // The role holds the row: it is the base value plus the element's number, here plus
             // 2. This is what tells the references of the four rows apart in the table.
             EXPECT_EQ(RoleOf(table::DigitalPoints, &loop.DISetPtOvrRdIndex[2]), looprole::DIOverride + 2);
             EXPECT_EQ(RoleOf(table::AnalogPoints, &loop.SetPtOvrRdIndex[2]), looprole::AIOverride + 2);
         });
}

TEST_F(LoopPointDialogs, AListWhoseTextIsWiderThanItsDropDownShowsItAsTheTip)
{
    // 7 characters and 93 x make 100, more than the 80 the tip can hold; the tip expected below is
    // therefore "Remote " and 73 x.
    const QString longName = QStringLiteral("Remote ") + QString(93, QChar('x'));
    Open(looptype::FlexPid, Page::IDC_INPUTS,
         [&](Page& page) {
             MainSensor(page, "Supply Temp");
             Point(table::AnalogPoints, category::RemoteAnalogInputs, 0, longName);
         },
         [&](CVN36CLoopDialog& dialog) {
             CPointComboBox* sensor = Box(dialog, Inputs::IDC_MAIN_SENSOR);
             EXPECT_EQ(pluginkit::WideTextTip(*sensor), "") << "the text fits";
             emit sensor->PointChosen(Inputs::IDC_MAIN_SENSOR, 9);
             EXPECT_EQ(pluginkit::WideTextTip(*sensor), longName.left(80));
             // The dialog ends with the cancel code without a button being pressed, and no check
             // of the page follows; the tip is the whole subject here.
             return CVN36CLoopDialog::IDC_CANCEL;
         });
}

} // namespace
