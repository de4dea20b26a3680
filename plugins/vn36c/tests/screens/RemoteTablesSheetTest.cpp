// The sheet's remote I/O and remote output tables: read when the sheet opens, an output its last user
// lets go released for good, the bindings renewed and the module's entries written on OK, a binding
// that cannot be made refusing the save, and the discard question after an association.
#include "CIndexData.h"
#include "CNVBindHelper.h"
#include "CVN36CPropertySheet.h"
#include "NameTables.h"
#include "PropertySheet.h"
#include "QueryRows.h"
#include "RemoteAssociation.h"
#include "VN36CFixture.h"

#include <QPushButton>

using namespace vn36c;

namespace {

const QString kDiscard = "Closing the dialog will cause all the changes to be discarded. Do you want to proceed ?";

// Each test starts with RIO1 as controller 20 and FCU1 as 30 beside the controller under test. Run
// opens the real sheet and passes it to the test's steps, which work its tables and buttons while
// it is up. The checks after Run read the database, so they see what was stored and not what the
// sheet held in memory.
class RemoteTablesSheet : public VN36CTest {
protected:
    void SetUp() override
    {
        VN36CTest::SetUp();
        ASSERT_NE(Add("RIO1", ctype::RIO, 20), nullptr);
        ASSERT_NE(Add("FCU1", ctype::FCU, 30), nullptr);
        // Whatever adding the controllers reported is dropped here, because the tests count
        // messages from zero.
        messages().clear();
    }
    int Run(std::function<int(CVN36CPropertySheet&)> steps)
    {
        // The driver goes in before the screen opens, since the steps can only run while the sheet
        // is up. A dialog of another type keeps its present result and the steps are not run on
        // it. Run takes the driver out again afterwards, because the steps hold references to the
        // test's locals.
        Drive([steps](QDialog& shown) {
            auto* sheet = dynamic_cast<CVN36CPropertySheet*>(&shown);
            return sheet ? steps(*sheet) : shown.result();
        });
        const int result = RunConfigurationScreen(context());
        pluginkit::SetModalDriver({});
        return result;
    }
    int Associate(CVN36CPropertySheet& sheet)
    {
        // The association works on the open sheet's own analog output table, not on a second one
        // read from the project.
        CRemoteAssociation association(context(), VN36C(), Record("RIO1"), sheet.RemoteAnalogOutputs());
        return association.Associate();
    }
    QStringList FanCoilBindings()
    {
        // The 30 is FCU1's ID from SetUp; the two must change together, or the checks for no
        // bindings would pass without testing anything.
        return testsupport::queryRows(Db(),
                                      "SELECT \"Output_NV_Index\", \"Input_NV_Index\", \"Explicit_Binding\" FROM "
                                      "\"Controller_Binding\" WHERE \"Input_Controller_ID\" = 30 ORDER BY \"ID\"");
    }
    QString EntryName(int entry)
    {
        QString name;
        nametables::UserAttributeTable(Db(), VN36C()).Name(entry, name);
        return name;
    }
    // Without a change marked on a page, Cancel closes the sheet and asks nothing.
    static void Change(CVN36CPropertySheet& sheet) { sheet.GetActivePage()->SetModified(); }
};

TEST_F(RemoteTablesSheet, TheTablesOpenFromTheProjectAndOKRenewsWhatChanged)
{
    {
        // A module in slot 0 and digital output 0 driving the fan coil, from an earlier sheet.
        CRemoteOutputTable analog(context(), 1);
        analog.ReadFromBindings();
        ASSERT_EQ(CRemoteAssociation(context(), VN36C(), Record("RIO1"), analog).Associate(), 1);
        ASSERT_NO_FATAL_FAILURE(NameModuleFirstInput("RIO1"));
        const ControllerData self = VN36C(), fanCoil = Record("FCU1");
        // This binding is where the sheet later gets the name "FCU1:DLC Shed" for digital output
        // 0.
        ASSERT_EQ(pluginkit::CNVBindHelper(short(self.Network_ID))
                      .BindNVs(self, fanCoil, "nvoDigCmdFree_0", "nviDlcShed", 0, 2, -301),
                  1);
        // Empties the context's tables after the direct changes above, so that the sheet opens
        // from the project.
        context().Tables().Clear();
    }
    const int shown = Run([&](CVN36CPropertySheet& sheet) {
        EXPECT_EQ(sheet.RemoteInputs().Slot(0).controller, "RIO1");
        EXPECT_TRUE(sheet.RemoteAnalogOutputs().IsRioCommand(0));
        EXPECT_EQ(sheet.RemoteDigitalOutputs().DisplayName(0), "FCU1:DLC Shed");
        // A loop's reference to the output, then its last one gone: the output is free for good.
        CIndexData outputs(context(), table::DigitalOutputs);
        std::uint16_t field = kFirstRemoteDigitalOutput;
        EXPECT_EQ(outputs.AddReference(&field, 0, 1), status::Success);
        EXPECT_EQ(outputs.RemoveReference(&field), status::Success);
        // The 0 counts within the remote digital outputs, while the field above holds the same
        // output's index among all digital outputs, which begins at kFirstRemoteDigitalOutput.
        sheet.UpdateRemoteDigitalOutputs(0);
        EXPECT_EQ(sheet.RemoteDigitalOutputs().DisplayName(0), "UNCONFIGURED");
        EXPECT_FALSE(sheet.RemoteDigitalOutputs().IsConfigured(0));
        Change(sheet);
        sheet.Button(pluginkit::IDOK_BUTTON)->click();
        EXPECT_TRUE(sheet.HasEnded());
        return sheet.result();
    });
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
    // OK removed the binding made before the sheet opened, because its output had been released.
    EXPECT_TRUE(FanCoilBindings().isEmpty());
    // A save clears the remote I/O entries of free slots, so a name still at entry 31 shows that
    // slot 0 counted as taken.
    EXPECT_EQ(EntryName(31), "OA TEMP");
    EXPECT_EQ(testsupport::queryRows(Db(), "SELECT COUNT(*) FROM \"Associate\"").join(','), "13");
}

TEST_F(RemoteTablesSheet, ABindingThatCannotBeMadeKeepsTheSheetOpenAndNothingSaved)
{
    // A save that got through would write the send times again, and the images compared at the end
    // would differ.
    ClearSendTimes();
    const QStringList saved = SavedImages();
    Run([&](CVN36CPropertySheet& sheet) {
        // The controller exists and only the input's name is wrong, so the refusal comes from
        // making the binding.
        sheet.RemoteDigitalOutputs().SetEntry({1, "FCU1", "No Such Input", 95});
        sheet.RemoteDigitalOutputs().SetConfigured(1, 1);
        Change(sheet);
        sheet.Button(pluginkit::IDOK_BUTTON)->click();
        EXPECT_FALSE(sheet.HasEnded());
        // One box, naming the binding that could not be made.
        EXPECT_EQ(messages().count(), 1) << messages().texts().join('\n').toStdString();
        EXPECT_TRUE(messages().lastText().contains("The bindings of these remote outputs could not be changed, so "
                                                   "nothing was saved:\nnvoDigCmdFree_1 -> FCU1:No Such Input"))
            << messages().lastText().toStdString();
        // The refused OK left the change waiting, so Cancel asks before it closes; Yes lets the
        // sheet end.
        messages().answer(platform::IDYES);
        sheet.Button(pluginkit::IDCANCEL_BUTTON)->click();
        return sheet.result();
    });
    EXPECT_EQ(SavedImages(), saved);
    EXPECT_TRUE(FanCoilBindings().isEmpty());
}

TEST_F(RemoteTablesSheet, TheDiscardQuestionSaysAnAssociationMadeMeanwhileStays)
{
    Run([&](CVN36CPropertySheet& sheet) {
        // The association is stored in the project at once, without waiting for the sheet's OK.
        EXPECT_EQ(Associate(sheet), 1);
        Change(sheet);
        messages().answer(platform::IDYES);
        sheet.Button(pluginkit::IDCANCEL_BUTTON)->click();
        EXPECT_TRUE(sheet.HasEnded());
        return sheet.result();
    });
    // Comparing the whole list also proves that the question came once and that nothing else was
    // told.
    EXPECT_EQ(messages().texts(),
              QStringList{kDiscard + "\n\nThe remote I/O modules associated while this screen was open stay associated."});
    // The same count as after an OK in the first test: discarding the sheet's changes takes no
    // association back.
    EXPECT_EQ(testsupport::queryRows(Db(), "SELECT COUNT(*) FROM \"Associate\"").join(','), "13");
}

} // namespace
