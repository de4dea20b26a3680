// The configured setpoints dialog: the setpoints page's configured points listed with the first
// selected, OK and Cancel with and without a selection, a setpoint made through "&New Setpoint", and
// a point box's "**Set Points**" taking the choice.
#include "CConfiguredSetpointsDlg.h"
#include "CPointComboBox.h"
#include "CPointListBox.h"
#include "SheetPages.h"
#include "VN36CFixture.h"

#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

using namespace vn36c;

namespace {

// The sheet shows the setpoints page on its own: the user configures setpoint 10 there.
struct SetpointOwners : Owners {
    std::function<void()> onSetpointsPage;
    QList<std::uint16_t> pagesShown;
    void EditPointsModal(std::uint16_t kind) override
    {
        pagesShown << kind;
        if (onSetpointsPage)
            onSetpointsPage();
    }
};

// Puts m_owners where the context expects its property sheet, so the dialog's request for the
// setpoints page ends in SetpointOwners::EditPointsModal and no real sheet is opened.
class ConfiguredSetpoints : public VN36CTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, since the lines below already use context() and Table().
        VN36CTest::SetUp();
        context().m_pPropertySheet = &m_owners;
        for (int i = 0; i < 40; ++i) {
            m_names[std::size_t(i)] = QStringLiteral("Setpoint_%1").arg(i + 1);
            // The table gets the address of each name, and Configure later writes through the same
            // array element. The names therefore live in a fixed std::array of the fixture, whose
            // elements keep their addresses for the whole test.
            Table(table::AnalogPoints).SetPoint(category::Setpoints, i, &m_names[std::size_t(i)], 0, nullptr, nullptr);
        }
    }
    // The offset counts from 0: Configure(9, ...) renames the point set up as Setpoint_10. Until
    // this is called a setpoint has a name but is not configured, so the dialog leaves it out.
    void Configure(int offset, const QString& name)
    {
        m_names[std::size_t(offset)] = name;
        Table(table::AnalogPoints).SetConfigured(category::Setpoints, offset, 1, 0);
    }
    static QStringList Listed(CConfiguredSetpointsDlg& dialog)
    {
        QStringList listed;
        for (int i = 0; i < dialog.List()->count(); ++i)
            listed << dialog.List()->item(i)->text();
        return listed;
    }
    static void Press(CConfiguredSetpointsDlg& dialog, int id)
    {
        // The buttons carry their decimal id as object name. The id must belong to a button of the
        // dialog, as the result of findChild is used at once.
        dialog.findChild<QPushButton*>(QString::number(id))->click();
    }

    SetpointOwners m_owners;
    std::array<QString, 40> m_names;
};

TEST_F(ConfiguredSetpoints, WithoutSetpointsOkEndsTheDialogAndChoosesNothing)
{
    CConfiguredSetpointsDlg dialog(context());
    // The steps run inside DoModal below, while the dialog is shown. The dialog is the test's own
    // local, so the one passed in is ignored.
    Drive([&](QDialog&) {
        EXPECT_EQ(dialog.windowTitle(), "Configured Setpoints");
        EXPECT_TRUE(Listed(dialog).isEmpty());
        Press(dialog, CConfiguredSetpointsDlg::IDC_OK);
        return dialog.result();
    });
    EXPECT_EQ(dialog.DoModal(), CConfiguredSetpointsDlg::IDC_OK);
    // The driver holds references to the test's locals, so it is emptied before they go out of
    // scope.
    pluginkit::SetModalDriver({});
    // Values that no selection would give: finding 7 and "kept" again shows that GetSelection
    // leaves both outputs alone when it returns 0.
    std::uint16_t index = 7;
    QString text = "kept";
    EXPECT_EQ(dialog.GetSelection(&index, text), 0);
    EXPECT_EQ(index, 7);
    EXPECT_EQ(text, "kept");
}

TEST_F(ConfiguredSetpoints, ANewSetpointIsListedAndCancelChoosesNothing)
{
    Configure(4, "Supply SP");
    // Runs in the middle of the press on New Setpoint, through EditPointsModal. The dialog has to
    // read the points again after that call for "Boiler SP" to appear in the second list.
    m_owners.onSetpointsPage = [this] { Configure(9, "Boiler SP"); };
    CConfiguredSetpointsDlg dialog(context());
    QStringList before, after;
    Drive([&](QDialog&) {
        before = Listed(dialog);
        EXPECT_EQ(dialog.List()->currentRow(), 0);
        dialog.List()->setCurrentRow(0);
        Press(dialog, CConfiguredSetpointsDlg::IDC_NEW_SETPOINT);
        after = Listed(dialog);
        EXPECT_EQ(dialog.List()->currentRow(), 0) << "the first item selected again";
        // Help must leave the dialog open, otherwise the Cancel after it could not decide the
        // result.
        Press(dialog, CConfiguredSetpointsDlg::IDC_HELP);
        Press(dialog, CConfiguredSetpointsDlg::IDC_CANCEL);
        return dialog.result();
    });
    EXPECT_EQ(dialog.DoModal(), CConfiguredSetpointsDlg::IDC_CANCEL);
    pluginkit::SetModalDriver({});
    EXPECT_EQ(before, QStringList("Supply SP"));
    // The new point has offset 9 and the old one offset 4, yet the new one comes first: the list
    // goes by name and not by offset.
    EXPECT_EQ(after, QStringList({"Boiler SP", "Supply SP"}));
    EXPECT_EQ(m_owners.pagesShown, QList<std::uint16_t>{pointkind::Setpoint});
    EXPECT_EQ(HelpKeywords(), QStringList("Selecting Configured Set Point"));
    QString text;
    // After Cancel the answer is 0 although a row was selected, and a null index pointer is
    // accepted.
    EXPECT_EQ(dialog.GetSelection(nullptr, text), 0);
}

TEST_F(ConfiguredSetpoints, APointBoxTakesTheChosenSetpoint)
{
    Configure(4, "Supply SP");
    QWidget owner;
    std::uint16_t field = 0;
    auto* box = new CPointComboBox(context(), &owner);
    box->setObjectName("1040");
    ASSERT_EQ(box->Init(table::AnalogPoints, &field, owner::ControlLoop), 1);
    box->Refill(0, &field);
    box->SelectPoint(field);
    QSignalSpy chosen(box, &CPointComboBox::PointChosen);
    Drive([&](QDialog& shown) {
        // This dialog is made by the box, so the test reaches it through the driver's argument.
        // The cast to a reference throws if some other dialog comes up.
        auto& dialog = dynamic_cast<CConfiguredSetpointsDlg&>(shown);
        // No row is chosen here: the dialog opens with its first row selected, and "Supply SP" is
        // the one configured setpoint.
        Press(dialog, CConfiguredSetpointsDlg::IDC_OK);
        return dialog.result();
    });
    const int at = box->findText("**Set Points**");
    ASSERT_GE(at, 0);
    box->setCurrentIndex(at);
    // Qt does not send activated() for an index set in code, so the test sends it as a user's
    // choice would.
    emit box->activated(at);
    pluginkit::SetModalDriver({});
    EXPECT_GE(box->findText("Supply SP"), 0) << "the chosen setpoint joined the box";
    ASSERT_EQ(chosen.size(), 1);
    // The signal's second argument is the point's index in the whole table, not its offset 4 among
    // the setpoints.
    EXPECT_EQ(chosen[0][1].toInt(), Table(table::AnalogPoints).GetPointIndex(category::Setpoints, 4));
}

} // namespace
