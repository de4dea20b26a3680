// Dialog 203 "Remote" inside the configuration sheet: the sources of a table, a general-poll point
// taken from a fan coil, a remote output taken, refused when it is already assigned or all 24 are in
// use, the unit question of an enumerated network input, and the remote I/O modules: one associated
// with another plant controller offers only polled fields, one of ours lists its slot's points.
#include "CConfigImage.h"
#include "CIndexData.h"
#include "CNetworkPointDlg.h"
#include "CPointListBox.h"
#include "CSelectEnggUnitDlg.h"
#include "CVN36CPropertySheet.h"
#include "PropertySheet.h"
#include "RemoteAssociation.h"
#include "RemotePointChoice.h"
#include "Screenshot.h"
#include "VN36CFixture.h"

#include <QListWidget>
#include <QPushButton>

using namespace vn36c;

namespace {

// Fixture with one controller of each kind the dialog treats differently. Tests work dialog 203
// inside a running sheet: InSheet opens the sheet and installs the driver, and Pick opens the
// dialog from within the steps.
class RemotePointDialog : public VN36CTest {
protected:
    void SetUp() override
    {
        VN36CTest::SetUp();
        ASSERT_NE(Add("RIO1", ctype::RIO, 20), nullptr);
        // No source list expected in these tests names the keypane; it is here to be left out.
        ASSERT_NE(Add("KP1", ctype::Keypane, 21), nullptr);
        ASSERT_NE(Add("FCU1", ctype::FCU, 30), nullptr);
        ASSERT_NE(Add("VAV1", ctype::VAVII, 40), nullptr);
        // Comes after the controllers are added. A test that adds more of them calls it again.
        Begin();
        // Tests compare the whole list of messages, so it starts empty.
        messages().clear();
    }
    void TearDown() override
    {
        // Also covers a run that an exception ended before InSheet could remove its driver, which
        // refers to that call's steps.
        pluginkit::SetModalDriver({});
        VN36CTest::TearDown();
    }
    // The sheet shown, the steps run inside it and the sheet cancelled; dialog 203 and the unit dialog
    // are worked by the steps given for them.
    void InSheet(const std::function<void(CVN36CPropertySheet&)>& steps)
    {
        // One driver serves nested dialogs. The sheet's call runs the steps, a step opens dialog
        // 203, and the driver is entered again for it, and once more for the unit dialog. The type
        // of the dialog decides which branch works it.
        Drive([&](QDialog& shown) {
            // m_remoteSteps must be set before the dialog opens, since calling an empty function
            // throws. The unit steps below may be left unset.
            if (auto* remote = dynamic_cast<CNetworkPointDlg*>(&shown))
                return m_remoteSteps(*remote);
            if (auto* unit = dynamic_cast<CSelectEnggUnitDlg*>(&shown))
                return m_unitSteps ? m_unitSteps(*unit) : 2;
            auto* sheet = dynamic_cast<CVN36CPropertySheet*>(&shown);
            if (!sheet)
                return shown.result();
            steps(*sheet);
            // The answer is queued before the click, because a question of Cancel would be asked
            // while the click is still running.
            messages().answer(platform::IDYES);
            sheet->Button(pluginkit::IDCANCEL_BUTTON)->click();
            return sheet->result();
        });
        RunConfigurationScreen(context());
        pluginkit::SetModalDriver({});
    }
    // How the dialog ended and whether a point was assigned are kept apart, because OK can end the
    // dialog with nothing assigned.
    struct Picked {
        int shown = 0;     // what the dialog ended with
        int assigned = 0;  // GetSelectedPoint
        short index = 0;
        QString text;
    };
    // Dialog 203 for the table run with the steps inside the sheet.
    Picked Pick(CVN36CPropertySheet& sheet, short tableId, std::function<int(CNetworkPointDlg&)> steps,
                short current = 0)
    {
        // Stored before DoModal, which enters the driver that calls them. They stay in place until
        // the next Pick or a direct assignment.
        m_remoteSteps = std::move(steps);
        CNetworkPointDlg dialog(context(), tableId, current, &sheet);
        Picked picked;
        picked.shown = dialog.DoModal();
        // Asked after the dialog has ended, whatever it ended with; after a cancelled dialog the
        // tests expect 0.
        picked.assigned = dialog.GetSelectedPoint(&picked.index, picked.text);
        return picked;
    }
    static QStringList Texts(const QListWidget* list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
    // Making a source current lets the dialog fill its points. A row that is current already sends
    // no change, so choosing the same source twice does the work once. False means the text is not
    // listed.
    static bool Choose(QListWidget* list, const QString& text)
    {
        const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
        if (found.isEmpty())
            return false;
        list->setCurrentItem(found.front());
        return true;
    }
    // The source, then the point, then OK; what the dialog ended with (0 while it stays open).
    static int ChooseAndOK(CNetworkPointDlg& dialog, const QString& source, const QString& point)
    {
        // The source has to come first, because the point list is filled from it.
        EXPECT_TRUE(Choose(dialog.Sources(), source)) << source.toStdString();
        EXPECT_TRUE(Choose(dialog.Points(), point)) << point.toStdString();
        Press(dialog, CNetworkPointDlg::IDC_OK);
        return dialog.result();
    }
    // Buttons carry their control id as object name; the id must belong to a button of this
    // dialog.
    static void Press(QDialog& dialog, int id) { dialog.findChild<QPushButton*>(QString::number(id))->click(); }

    std::function<int(CNetworkPointDlg&)> m_remoteSteps;
    std::function<int(CSelectEnggUnitDlg&)> m_unitSteps;
};

TEST_F(RemotePointDialog, TheAnalogOutputsOfferOnlyWhatARemoteOutputMayCommand)
{
    const struct {
        // The sources follow the table: VAV1 is offered for analog points but not for analog
        // outputs, and the keypane for neither.
        short table;
        QStringList sources;
    } cases[] = {
        {table::AnalogPoints, {"RIO1", "FCU1", "VAV1", "**Network**"}},
        {table::AnalogOutputs, {"RIO1", "FCU1", "**Network**"}},
    };
    InSheet([&](CVN36CPropertySheet& sheet) {
        for (const auto& c : cases)
            Pick(sheet, c.table, [&](CNetworkPointDlg& dialog) {
                EXPECT_EQ(dialog.windowTitle(), "Remote");
                EXPECT_EQ(Texts(dialog.Sources()), c.sources) << c.table;
                // Cancelled, so that the second table starts from a sheet in which nothing was
                // taken.
                return CNetworkPointDlg::IDC_CANCEL;
            });
    });
}

TEST_F(RemotePointDialog, AFanCoilsFieldBecomesAGeneralPollPointWithTheMeasuresUnit)
{
    InSheet([&](CVN36CPropertySheet& sheet) {
        const Picked picked = Pick(sheet, table::AnalogPoints, [&](CNetworkPointDlg& dialog) {
            EXPECT_TRUE(Choose(dialog.Sources(), "FCU1"));
            EXPECT_EQ(dialog.Mode(), remotemode::GeneralPoll);
            EXPECT_EQ(Texts(dialog.Points()),
                      QStringList({"Effective Setpoint", "Output 1", "Output 2", "Space Temperature"}));
            testsupport::screenshot(&dialog, QStringLiteral("vn36c-remote-point"));
            // FCU1 is current already, so choosing it again here changes nothing and the point
            // list stays as checked.
            return ChooseAndOK(dialog, "FCU1", "Space Temperature");
        });
        EXPECT_EQ(picked.shown, CNetworkPointDlg::IDC_OK);
        ASSERT_EQ(picked.assigned, 1);
        EXPECT_EQ(picked.text, "FCU1:Space Temperature");
        // With no poll point taken yet, the new one goes into slot 0, and the index returned is
        // that slot's index in the analog table.
        EXPECT_EQ(picked.index, Table(table::AnalogPoints).GetPointIndex(category::PolledAnalogPoints, 0));
        // A reference to the sheet's own table, so it also shows what the second Pick below adds.
        const CGeneralPollTable& poll = sheet.GeneralPollPoints();
        EXPECT_EQ(poll.DisplayName(0), "FCU1:Space Temperature");
        EXPECT_EQ(poll.Point(0).kind, 1);
        EXPECT_EQ(poll.Point(0).storedUnit, 62) << "the catalogue's unit, without a question";
        EXPECT_TRUE(poll.IsPointUsed(0));
        // Neither a question nor a refusal was shown on the way to the assigned point.
        EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
        // A digital one takes the state unit of both.
        const Picked digital = Pick(sheet, table::DigitalPoints, [&](CNetworkPointDlg& dialog) {
            return ChooseAndOK(dialog, "VAV1", "Window Switch");
        });
        ASSERT_EQ(digital.assigned, 1);
        // The slot is looked up by "controller:field". FindPoint gives -1 for an unknown name, so
        // the result is checked before it is used as a slot number.
        const short slot = poll.FindPoint("VAV1:Window Switch");
        ASSERT_GE(slot, 0);
        EXPECT_EQ(digital.index, Table(table::DigitalPoints).GetPointIndex(category::PolledDigitalPoints, slot));
        EXPECT_EQ(poll.Point(slot).storedUnit, CGeneralPollTable::kDigitalUnit);
        EXPECT_EQ(poll.Point(slot).displayUnit, CGeneralPollTable::kDigitalUnit);
    });
}

TEST_F(RemotePointDialog, WithEverySlotReferencedThePollPointIsRefusedAndTheDialogCloses)
{
    InSheet([&](CVN36CPropertySheet& sheet) {
        CGeneralPollTable& poll = sheet.GeneralPollPoints();
        CIndexData analog = Table(table::AnalogPoints);
        // AddReference keeps to the address of each field, so the array must not move or go out of
        // scope before the references are removed below.
        std::array<std::uint16_t, CGeneralPollTable::kSlots> fields{};
        for (int s = 0; s < CGeneralPollTable::kSlots; ++s) {
            // All slots hold the same controller and field; what makes them taken is the used mark
            // and the reference to each slot's index.
            poll.SetEntry({short(s), "VAV1", "Occupied Cooling", 1, 62, 62});
            poll.SetPointUsed(s, 1);
            fields[std::size_t(s)] = analog.GetPointIndex(category::PolledAnalogPoints, s);
            // 0 is success. A failure ends the steps here, and InSheet still cancels the sheet.
            ASSERT_EQ(analog.AddReference(&fields[std::size_t(s)], 0, 0), 0);
        }
        const Picked picked = Pick(sheet, table::AnalogPoints, [&](CNetworkPointDlg& dialog) {
            return ChooseAndOK(dialog, "FCU1", "Output 1");
        });
        // The dialog ends with OK although no slot was free, so a caller has to ask
        // GetSelectedPoint and not rely on the result of DoModal.
        EXPECT_EQ(picked.shown, CNetworkPointDlg::IDC_OK);
        EXPECT_EQ(picked.assigned, 0);
        EXPECT_EQ(messages().texts(), QStringList{"Already 20 Generic Poll Points Assigned"});
        // Done while the array still exists and before InSheet cancels the sheet, so that no
        // reference to a dead local is left behind.
        for (std::uint16_t& field : fields)
            analog.RemoveReference(&field);
    });
}

TEST_F(RemotePointDialog, ARemoteOutputIsTakenOnceAndRefusedWhenAssignedOrAllAreInUse)
{
    InSheet([&](CVN36CPropertySheet& sheet) {
        // The sheet's live table: the dialog assigns into it, and the steps below change it while
        // the dialog is open.
        CRemoteOutputTable& digital = sheet.RemoteDigitalOutputs();
        const Picked picked = Pick(sheet, table::DigitalOutputs, [&](CNetworkPointDlg& dialog) {
            EXPECT_TRUE(Choose(dialog.Sources(), "FCU1"));
            EXPECT_EQ(dialog.Mode(), remotemode::DigitalOutput);
            return ChooseAndOK(dialog, "FCU1", "DLC Shed");
        });
        ASSERT_EQ(picked.assigned, 1);
        EXPECT_EQ(picked.text, "FCU1:DLC Shed");
        // The first remote output taken gets entry 0, so the entries filled below start from a
        // known state.
        EXPECT_EQ(picked.index, Table(table::DigitalOutputs).GetPointIndex(category::RemoteDigitalOutputs, 0));
        EXPECT_EQ(digital.DisplayName(0), "FCU1:DLC Shed");
        EXPECT_TRUE(digital.IsConfigured(0));

        // Listed before another choice took it: refused, and the dialog stays open.
        Pick(sheet, table::DigitalOutputs, [&](CNetworkPointDlg& dialog) {
            EXPECT_TRUE(Choose(dialog.Sources(), "FCU1"));
            EXPECT_TRUE(Choose(dialog.Points(), "Remote Occupancy Command"));
            // Entry 1 takes the very point that is selected in the open dialog. The list was
            // filled earlier and still shows it, so the check made on OK has to catch it.
            digital.SetEntry({1, "FCU1", "Remote Occupancy Command", 95});
            digital.SetConfigured(1, 1);
            messages().clear();
            Press(dialog, CNetworkPointDlg::IDC_OK);
            EXPECT_EQ(messages().texts(), QStringList{"The selected point is already assigned"});
            // 0 means the dialog has not ended: the user can choose another point. The steps then
            // cancel it themselves.
            EXPECT_EQ(dialog.result(), 0);
            return CNetworkPointDlg::IDC_CANCEL;
        });

        // In use: a loop's field refers to each.
        CIndexData outputs = Table(table::DigitalOutputs);
        std::array<std::uint16_t, CRemoteOutputTable::kOutputs> fields{};
        for (int k = 0; k < CRemoteOutputTable::kOutputs; ++k) {
            // Entries 0 and 1 are already taken by "DLC Shed" and "Remote Occupancy Command". The
            // loop makes up entries 2 to 23 and then refers to all 24, the first two included.
            if (k >= 2) {
                digital.SetEntry({short(k), "VAV1", QStringLiteral("Input %1").arg(k), 95});
                digital.SetConfigured(k, 1);
            }
            fields[std::size_t(k)] = outputs.GetPointIndex(category::RemoteDigitalOutputs, k);
            ASSERT_EQ(outputs.AddReference(&fields[std::size_t(k)], 0, 1), 0);
        }
        messages().clear();
        const Picked full = Pick(sheet, table::DigitalOutputs, [&](CNetworkPointDlg& dialog) {
            // Unlike the full poll table, which closes the dialog with OK, the full output table
            // keeps it open, so the result is 0 and the steps must cancel.
            EXPECT_EQ(ChooseAndOK(dialog, "FCU1", "Occupancy Schedule"), 0);
            return CNetworkPointDlg::IDC_CANCEL;
        });
        EXPECT_EQ(full.assigned, 0);
        EXPECT_EQ(messages().texts(),
                  QStringList{"All the 24 outputs are already being used. Cannot assign this output"});
        // The fields are locals of these steps, so their references go before the steps end.
        for (std::uint16_t& field : fields)
            outputs.RemoveReference(&field);
    });
}

TEST_F(RemotePointDialog, AnEnumeratedNetworkInputAsksForItsUnit)
{
    InSheet([&](CVN36CPropertySheet& sheet) {
        // No comes first, so that 95 is seen before any unit has been chosen. The Yes round takes
        // the same input again, which is allowed: both rounds expect an assigned point.
        for (const int answer : {platform::IDNO, platform::IDYES}) {
            // Set in both rounds. If the unit dialog opened in spite of No, the input would end
            // with 98 and the check at the end of the round would fail.
            m_unitSteps = [&](CSelectEnggUnitDlg& unit) {
                unit.m_nUnitCode = 98;
                unit.accept();
                return int(QDialog::Accepted);
            };
            messages().clear();
            // Queued before the dialog opens, because the question comes while OK is being
            // handled.
            messages().answer(answer);
            const Picked picked = Pick(sheet, table::AnalogPoints, [&](CNetworkPointDlg& dialog) {
                EXPECT_TRUE(Choose(dialog.Sources(), "**Network**"));
                EXPECT_EQ(dialog.Mode(), remotemode::Network);
                EXPECT_TRUE(Texts(dialog.Points()).contains("nvoOdTemp"));
                return ChooseAndOK(dialog, "**Network**", "nviOccupancy");
            });
            ASSERT_EQ(picked.assigned, 1);
            EXPECT_EQ(picked.text, "nviOccupancy");
            EXPECT_EQ(messages().texts(), QStringList{"Do you wish to select an Engineering Unit for this point?"});
            // Yes gives 98, the code set in the unit dialog; No leaves the input at 95.
            EXPECT_EQ(sheet.NetworkPoints().GetUnit("nviOccupancy"), answer == platform::IDYES ? 98 : 95);
        }
    });
}

TEST_F(RemotePointDialog, TheMathFormChoosesAControllerAndAnNVOnly)
{
    InSheet([&](CVN36CPropertySheet& sheet) {
        // Set directly, because Pick builds the form for a point table and this test needs the
        // other constructor.
        m_remoteSteps = [&](CNetworkPointDlg& dialog) {
            // VAV1 is missing because its name was passed to AddControllerNames, and this form has
            // no "**Network**" entry either.
            EXPECT_EQ(Texts(dialog.Sources()), QStringList({"RIO1", "FCU1"}));
            // A module is listed by its catalogue, never associated from here.
            EXPECT_TRUE(Choose(dialog.Sources(), "RIO1"));
            EXPECT_EQ(Texts(dialog.Points()), QStringList{"AI1 Value"});
            // The mode stays the same for a module, so OK gives back names and does not make a
            // point.
            EXPECT_EQ(dialog.Mode(), remotemode::NetworkMath);
            return ChooseAndOK(dialog, "FCU1", "Output 2");
        };
        CNetworkPointDlg dialog(context(), "AI", &sheet);
        const QStringList used{"VAV1"};
        // The names handed over are those the source list leaves out; this has to be done before
        // DoModal.
        dialog.AddControllerNames(&used);
        EXPECT_EQ(dialog.DoModal(), CNetworkPointDlg::IDC_OK);
        QString controller, nv;
        // This form returns the controller and the NV as two texts, where the table form gives an
        // index and one joined name.
        ASSERT_EQ(dialog.GetSelection(controller, nv), 1);
        EXPECT_EQ(controller, "FCU1");
        EXPECT_EQ(nv, "Output 2");
        EXPECT_EQ(sheet.GeneralPollPoints().FindPoint("FCU1:Output 2"), -1) << "nothing assigned";
    });
    // Checked after the sheet has closed, so it shows that choosing RIO1 asked no association
    // question and that Cancel had nothing to ask about.
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
}

TEST_F(RemotePointDialog, IncompleteChoiceKeepsTheDialogOpen)
{
    InSheet([&](CVN36CPropertySheet& sheet) {
        Pick(sheet, table::AnalogPoints, [&](CNetworkPointDlg& dialog) {
            // Nothing has been chosen yet, so both the source and the point are missing.
            Press(dialog, CNetworkPointDlg::IDC_OK);
            EXPECT_EQ(dialog.result(), 0);
            Press(dialog, CNetworkPointDlg::IDC_HELP);
            return CNetworkPointDlg::IDC_CANCEL;
        });
    });
    // value(0) gives an empty text when there was no message, so the comparison fails cleanly
    // instead of reading past the list.
    EXPECT_EQ(messages().texts().value(0), "Insufficient information for creating a remote point, Please select the "
                                           "Source Controller and Source NV Name");
    EXPECT_TRUE(HelpKeywords().contains("Selecting Remote Point"));
}

// A module associated from the dialog is one store of the plant controller: refused at any row, none
// of its bindings, association rows or names is kept, the controller is named once and the host hears
// nothing.
TEST_F(RemotePointDialog, AnAssociationIsOneStore)
{
    // Names an input of the module, so that the association has a name to store besides its own
    // rows. The macro stops the test if the helper fails, which an assertion inside the helper
    // could not do.
    ASSERT_NO_FATAL_FAILURE(NameModuleFirstInput("RIO1"));
    // Reads the database and not the sheet's tables, so it tells whether the association was
    // really stored.
    const auto associated = [&] {
        return Value("SELECT COUNT(*) FROM \"Associate\"").toInt() > 0;
    };
    // The callback receives a turn to call with two things: the action to repeat and the test that
    // says whether it went through. The result is the number of rows reached.
    const int rows = RefuseEachRowInTurn("VN36C_1", [&](const StoreTurn& turn) {
        Begin();
        // Set for every run so that a notice sent for a refused association would be seen.
        context().m_pfnControllerChanged = &StoreHost::Notify;
        InSheet([&](CVN36CPropertySheet& sheet) {
            Pick(sheet, table::AnalogPoints, [&](CNetworkPointDlg& dialog) {
                // Chosen afresh each time, as after another source.
                turn(
                    [&] {
                        // With RIO1 still current from the turn before, choosing it again would
                        // send no change and the association would not be tried; clearing the row
                        // first makes it a new choice.
                        dialog.Sources()->setCurrentRow(-1);
                        // The Yes is for the association question, which is the first box; a box
                        // after it, such as one about the refusal, is not answered by it.
                        testsupport::answeringFirstBox(platform::IDYES, [&] { Choose(dialog.Sources(), "RIO1"); });
                    },
                    associated);
                return CNetworkPointDlg::IDC_CANCEL;
            });
        });
    });
    // Guards against an empty run: with no more than two rows refused, bindings, association rows
    // and names could not all have been covered.
    EXPECT_GT(rows, 2);
}

TEST_F(RemotePointDialog, RemoteIOModules)
{
    ASSERT_NE(Add("VN36C_2", ctype::VN36C, 14), nullptr);
    ASSERT_NE(Add("RIO2", ctype::RIO, 22), nullptr);
    ASSERT_NE(Add("RIO3", ctype::RIO, 23), nullptr);
    {
        // RIO2 belongs to the other plant controller; RIO1 and RIO3 are free, RIO1 with its first input
        // in use.
        CRemoteOutputTable analog(context(), 1);
        // Done before the sheet opens, so that the dialog finds RIO2 already taken; 1 is success.
        ASSERT_EQ(CRemoteAssociation(context(), Record("VN36C_2"), Record("RIO2"), analog).Associate(), 1);
        ASSERT_NO_FATAL_FAILURE(NameModuleFirstInput("RIO1"));
        // Drops what the preparation left in the tables, before Begin() starts again with the
        // three added controllers.
        context().Tables().Clear();
    }
    Begin();
    // The first check below compares the whole list, so messages from the preparation must not be
    // in it.
    messages().clear();
    InSheet([&](CVN36CPropertySheet& sheet) {
        const Picked picked = Pick(sheet, table::AnalogPoints, [&](CNetworkPointDlg& dialog) {
            EXPECT_TRUE(Choose(dialog.Sources(), "RIO2"));
            EXPECT_EQ(messages().texts(),
                      QStringList{"Selected controller is already associated with another controller. Only fetched "
                                  "general points will be available for selection."});
            // The module can still be chosen after the notice, but for polled fields; no
            // association is offered.
            EXPECT_EQ(dialog.Mode(), remotemode::GeneralPoll);
            EXPECT_EQ(Texts(dialog.Points()), QStringList{"AI1 Value"});
            // Associated on the spot: its slot's configured points, by the part of their names after the
            // module's.
            messages().clear();
            // The question is asked while the row is being changed, so the answer has to be
            // waiting before Choose.
            messages().answer(platform::IDYES);
            EXPECT_TRUE(Choose(dialog.Sources(), "RIO1"));
            EXPECT_EQ(messages().texts(), QStringList{"The Remote IO controller has to be Associated, Associate ? "});
            EXPECT_EQ(dialog.Mode(), remotemode::RioPoint);
            // One input is configured and its full name is "RIO1:OA TEMP"; the list drops the
            // module's name and the colon.
            EXPECT_EQ(Texts(dialog.Points()), QStringList{"OA TEMP"});
            // RIO1 is the current row, so choosing it again asks no second question; just one
            // answer was queued.
            return ChooseAndOK(dialog, "RIO1", "OA TEMP");
        });
        EXPECT_EQ(picked.assigned, 1);
        EXPECT_EQ(picked.text, "RIO1:OA TEMP");
        // The index comes back as a short, while the tables take unsigned values, hence the cast.
        EXPECT_EQ(Table(table::AnalogPoints).GetCategoryOfIndex(std::uint16_t(picked.index)),
                  category::RemoteAnalogInputs);
        EXPECT_EQ(Table(table::AnalogPoints).GetPointName(std::uint16_t(picked.index)), "RIO1:OA TEMP");

        // None of its digital inputs in use.
        messages().clear();
        Pick(sheet, table::DigitalPoints, [&](CNetworkPointDlg& dialog) {
            EXPECT_TRUE(Choose(dialog.Sources(), "RIO1"));
            // The association made by the first dialog is already in the sheet, so its question
            // does not come again and this notice stands alone.
            EXPECT_EQ(messages().texts(), QStringList{"No remote points available for use on this controller"});
            return CNetworkPointDlg::IDC_CANCEL;
        });

        // The first module associated took slot 0, and it stays there after the dialogs that used
        // it have closed.
        EXPECT_EQ(sheet.RemoteInputs().Slot(0).controller, "RIO1");

        // A free module declined: its polled fields.
        messages().clear();
        messages().answer(platform::IDNO);
        Pick(sheet, table::AnalogPoints, [&](CNetworkPointDlg& dialog) {
            EXPECT_TRUE(Choose(dialog.Sources(), "RIO3"));
            // Declining leaves the module usable in the same way as RIO2, which belongs to another
            // controller: its polled fields are listed.
            EXPECT_EQ(dialog.Mode(), remotemode::GeneralPoll);
            EXPECT_EQ(Texts(dialog.Points()), QStringList{"AI1 Value"});
            return CNetworkPointDlg::IDC_CANCEL;
        });
        // The association question is the one message: declining brings no further notice.
        EXPECT_EQ(messages().count(), 1);
    });
}

} // namespace
