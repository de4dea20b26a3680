// The point combo box and the pseudo point dialog as the loop, function and block dialogs use them:
// what the box offers for its owner, what a choice tells the owner, the special items, and the
// field put back as it was.
#include "CPointComboBox.h"
#include "CPointListBox.h"
#include "CNetworkPointDlg.h"
#include "CPseudoPointDlg.h"
#include "CRoleNameTable.h"
#include "PointChoices.h"
#include "SheetPages.h"
#include "Screenshot.h"
#include "VN36CFixture.h"

#include <QPushButton>
#include <QSignalSpy>

using namespace vn36c;

namespace {

// The sheet as the boxes see it: the point pages it shows on their own, the remote outputs it marks.
struct BoxOwners : Owners {
    // Both lists belong to the fixture and grow over a whole test, so an expected list holds the
    // calls of that test so far.
    QList<std::uint16_t> pagesShown;
    QStringList marked;
    // Returns at once without showing a page, so a "**New ...**" choice runs straight on to its
    // signal.
    void EditPointsModal(std::uint16_t kind) override { pagesShown << kind; }
    // Writes table and output as one text: leaving remote output 3 of table 5004 gives "5004:3".
    void MarkRemoteOutputUnconfigured(short table, int output) override
    {
        marked << QStringLiteral("%1:%2").arg(table).arg(output);
    }
};

// Fixture that stands in for an owner dialog: a plain widget holds the boxes, and m_owners takes
// the place of the property sheet in the context.
class PointBoxes : public VN36CTest {
protected:
    void SetUp() override
    {
        VN36CTest::SetUp();
        context().m_pPropertySheet = &m_owners;
        m_dialog = std::make_unique<QWidget>();
    }
    void TearDown() override
    {
        // The boxes were built with the context, so they go before the base fixture is torn down.
        m_dialog.reset();
        VN36CTest::TearDown();
    }
    void Point(short table, short category, int offset, const QString& name, bool configured = true)
    {
        // SetPoint gets a pointer to the name. Each string has its own allocation, so its address
        // stays the same when the vector grows, and it lives as long as the fixture.
        m_names.push_back(std::make_unique<QString>(name));
        // A failure here leaves this helper but not the calling test, which runs on.
        ASSERT_EQ(Table(table).SetPoint(category, offset, m_names.back().get(), configured, nullptr, nullptr),
                  status::Success);
    }
    // A box of the dialog, bound and filled as an owner fills it, showing its field's point.
    CPointComboBox* Box(short table, std::uint16_t* field, short ownerKind, int ownerNumber = 0)
    {
        // The box is a child of m_dialog, which deletes it in TearDown; tests hold a plain pointer
        // and must not delete it.
        auto* box = new CPointComboBox(context(), m_dialog.get());
        // The object name is the control id as text. PointChosen carries it as its first argument,
        // which is how an owner tells its boxes apart.
        box->setObjectName("1040");
        EXPECT_EQ(box->Init(table, field, ownerKind), 1);
        box->Refill(ownerNumber, field);
        // A point outside the fixed categories, such as 122, is added singly so that SelectPoint
        // finds an item to show.
        if (!Table(table).IsFixedCategoryIndex(*field))
            box->AddPoint(*field);
        box->SelectPoint(*field);
        return box;
    }
    static QStringList Texts(const QComboBox* box)
    {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        return texts;
    }
    // Acts as a user would: setCurrentIndex alone does not send activated, so the signal is
    // emitted by hand after the index is in place. The text must be in the box.
    static void Choose(CPointComboBox* box, const QString& text)
    {
        const int at = box->findText(text);
        ASSERT_GE(at, 0) << text.toStdString();
        box->setCurrentIndex(at);
        emit box->activated(at);
    }

    BoxOwners m_owners;
    std::unique_ptr<QWidget> m_dialog;
    std::vector<std::unique_ptr<QString>> m_names;
};

TEST_F(PointBoxes, AChoiceIsToldWithItsCodeAndTheBoxKeepsItsCodesBesideItsTexts)
{
    Point(table::AnalogPoints, category::AnalogInputs, 0, "zone temp");
    // Set after "zone temp" but expected before it in the box: the texts are sorted, so a position
    // in the list says nothing about the point's code.
    Point(table::AnalogPoints, category::AnalogInputs, 1, "Boiler Temp");
    Point(table::AnalogPoints, category::MathOutputs, 3, "Average");
    std::uint16_t field = 122; // math function 3's output
    CPointComboBox* box = Box(table::AnalogPoints, &field, owner::ControlLoop);
    EXPECT_EQ(Texts(box), QStringList({"**Analog Pseudo Point**", "**New Analog Input**", "**Remote**",
                                       "**Set Points**", "Average_Output", "Boiler Temp", "UNCONFIGURED",
                                       "zone temp"}));
    EXPECT_EQ(box->currentText(), "Average_Output");
    EXPECT_EQ(box->GetItemCode(box->findText("zone temp")), 1);
    // One past the last position is the nearest invalid one; it gives kNoItemCode instead of
    // reading beyond the codes.
    EXPECT_EQ(box->GetItemCode(box->count()), kNoItemCode);
    // Attached after the box is filled, so that signals sent while filling would not count.
    QSignalSpy chosen(box, &CPointComboBox::PointChosen);
    Choose(box, "Boiler Temp");
    Choose(box, "UNCONFIGURED");
    Choose(box, "Average_Output");
    // Three choices but two signals: "Average_Output" is the point the box was filled with, and
    // going back to it is not a change for the owner.
    ASSERT_EQ(chosen.size(), 2) << "the committed point again tells nothing";
    EXPECT_EQ(chosen[0][0].toInt(), 1040) << "the box's control id";
    // "Boiler Temp" sits at offset 1 and has code 2, as "zone temp" at offset 0 has code 1. Code 0
    // is "UNCONFIGURED".
    EXPECT_EQ(chosen[0][1].toInt(), 2);
    EXPECT_EQ(chosen[1][1].toInt(), 0);
    // A text the list lacks leaves no selection and tells nothing.
    box->SelectString("Boiler temp");
    // The lower-case "t" is the difference: "Boiler Temp" is in the box, so the match is
    // case-sensitive.
    EXPECT_EQ(box->currentIndex(), -1);
    EXPECT_EQ(chosen.size(), 2);
    box->SelectString("zone temp");
    // SelectString reports a change to the owner, unlike SelectPoint, which moves the box
    // silently.
    EXPECT_EQ(chosen.size(), 3);
    // A full box takes no more.
    for (int i = 0; i < 10; ++i)
        box->AddItem(std::uint16_t(150 + i), QStringLiteral("extra %1").arg(i));
    // The box starts this loop with eight items, so the ten calls reach the limit as long as the
    // capacity is at most 18.
    EXPECT_EQ(box->count(), ComboCapacityOf(table::AnalogPoints).Total());
}

TEST_F(PointBoxes, AnOwnOutputBoxOffersTheOwnersPointInsteadOfUnconfigured)
{
    Point(table::AnalogOutputs, category::AnalogOutputs, 0, "AO_1");
    Point(table::AnalogPoints, category::LogicAnalogOutputs, 4, "Mixer");
    std::uint16_t output = 255;
    // Built by hand and not through Box(), because the mode has to be set between Init and the
    // fill.
    auto* box = new CPointComboBox(context(), m_dialog.get());
    box->Init(table::AnalogOutputs, &output, owner::LogicLoop);
    box->SetOwnOutputMode(true);
    // The last three arguments say where the owner's own point is: offset 4 of the logic outputs
    // is "Mixer", which the box shows as "Mixer_AO".
    box->FillAndSelect(&output, 4, category::LogicAnalogOutputs, table::AnalogPoints);
    box->SelectPoint(output);
    EXPECT_EQ(Texts(box), QStringList({"**New Analog Output**", "**Remote**", "AO_1", "Mixer_AO"}));
    EXPECT_EQ(box->currentText(), "Mixer_AO");
    // Without the mode, a control loop's box: "UNCONFIGURED" and no own output.
    auto* plain = new CPointComboBox(context(), m_dialog.get());
    plain->Init(table::AnalogOutputs, &output, owner::ControlLoop);
    plain->SetStagedMode(true);
    // The same arguments as for the first box, so the different list comes from the mode and the
    // owner kind.
    plain->FillAndSelect(&output, 4, category::LogicAnalogOutputs, table::AnalogPoints);
    EXPECT_EQ(Texts(plain), QStringList({"**New Analog Output**", "**Remote**", "**Staged**", "AO_1", "UNCONFIGURED"}));
    QSignalSpy staged(plain, &CPointComboBox::StagedChosen), chosen(plain, &CPointComboBox::PointChosen);
    Choose(plain, "**Staged**");
    EXPECT_EQ(staged.size(), 1);
    // "**Staged**" sends both signals, so an owner that listens to both hears of one choice twice.
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0][1].toInt(), pointkind::Staged);
    // A field with no index of the table binds nothing.
    std::uint16_t wrong = 300;
    EXPECT_EQ(plain->Init(table::AnalogOutputs, &wrong, owner::ControlLoop), 0);
}

TEST_F(PointBoxes, SpecialItemsOpenTheirDialogOrPage)
{
    Point(table::AnalogPoints, category::LoopAnalogOutputs, 0, "Boiler");
    Point(table::AnalogPoints, category::MathOutputs, 2, "Average");
    std::uint16_t field = 0;
    // The owner is math function 2, the one whose output is "Average"; that is why the pseudo
    // point list below lacks it.
    CPointComboBox* box = Box(table::AnalogPoints, &field, owner::MathFunction, 2);
    QSignalSpy chosen(box, &CPointComboBox::PointChosen);

    // A new point: the page that makes it, shown on its own, then the code.
    Choose(box, "**New Analog Input**");
    EXPECT_EQ(m_owners.pagesShown, QList<std::uint16_t>{pointkind::AnalogInput});
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0][1].toInt(), pointkind::AnalogInput);
    // The owner's part after a new point: show the field again. The count of signals stays at 1,
    // so this tells nothing.
    box->SelectPoint(field);

    // The remote point dialog cancelled: the box returns to where it was.
    QString shownTitle;
    Drive([&](QDialog& shown) {
        shownTitle = shown.windowTitle();
        // The returned value is what the dialog is taken to have ended with.
        return CNetworkPointDlg::IDC_CANCEL;
    });
    Choose(box, "**Remote**");
    // The driver refers to locals of this test, so it is removed as soon as the dialog has been
    // shown.
    pluginkit::SetModalDriver({});
    EXPECT_EQ(shownTitle, "Remote");
    EXPECT_EQ(box->currentText(), "UNCONFIGURED");
    EXPECT_EQ(chosen.size(), 1);

    // A pseudo point: its dialog lists the loops' and functions' outputs but the owner's own.
    QStringList listed;
    bool pick = false;
    Drive([&](QDialog& shown) {
        // A dialog of another type makes the reference cast throw, which fails the test.
        auto& pseudo = dynamic_cast<CPseudoPointDlg&>(shown);
        EXPECT_EQ(pseudo.windowTitle(), "Pseudo Analog Input Points");
        listed.clear();
        for (int i = 0; i < pseudo.List()->count(); ++i)
            listed << pseudo.List()->item(i)->text();
        // The first run empties the selection before OK. The second keeps the one the dialog
        // opened with, so OK takes "Boiler_EPID".
        if (!pick)
            pseudo.List()->clearSelection();
        // A real click runs the dialog's own OK handling, and result() then reports what it
        // decided.
        pseudo.findChild<QPushButton*>(QString::number(CPseudoPointDlg::IDC_OK))->click();
        return pseudo.result();
    });
    Choose(box, "**Analog Pseudo Point**");
    EXPECT_EQ(listed, QStringList({"Boiler_EPID"}));
    EXPECT_EQ(box->currentText(), "UNCONFIGURED") << "OK without a choice keeps the box as it was";
    EXPECT_EQ(chosen.size(), 1);
    pick = true;
    Choose(box, "**Analog Pseudo Point**");
    pluginkit::SetModalDriver({});
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_EQ(chosen[1][1].toInt(), 47);
    EXPECT_GE(box->findText("Boiler_EPID"), 0) << "the chosen point joined the box";
}

TEST_F(PointBoxes, LeavingARemoteOutputMarksItAndCommitPutsTheFieldBack)
{
    Point(table::DigitalOutputs, category::DigitalOutputs, 0, "DO_1");
    Point(table::DigitalOutputs, category::RemoteDigitalOutputs, 3, "RIO_1:Fan");
    std::uint16_t field = 45;
    CIndexData outputs = Table(table::DigitalOutputs);
    // References are kept by the address of the field, with the owner's number and the role, so
    // field must stay in place until the end.
    outputs.AddReference(&field, 1, role::Stage(0, 0));
    CPointComboBox* box = Box(table::DigitalOutputs, &field, owner::ControlLoop, 1);
    EXPECT_EQ(box->currentText(), "RIO_1:Fan");
    Choose(box, "DO_1");
    // The output is named by its offset, 3, and not by its index in the table, 45.
    EXPECT_EQ(m_owners.marked, QStringList{"5004:3"});
    // The owner moved the reference to the chosen output; Cancel puts the field back.
    outputs.RemoveReference(&field);
    field = 1;
    outputs.AddReference(&field, 1, role::Stage(0, 0));
    EXPECT_EQ(box->CommitSelection(&field, 1, role::Stage(0, 0)), status::Success);
    EXPECT_EQ(field, 45);
    EXPECT_EQ(outputs.CountReferences(45), 1);
    // The reference has moved back with the field; one left on DO_1 would keep that output counted
    // as in use.
    EXPECT_EQ(outputs.CountReferences(1), 0);
    // With nothing to put back, the result is the point's index and not status::Success, so a
    // caller must not read another value as a failure.
    EXPECT_EQ(box->CommitSelection(&field, 1, role::Stage(0, 0)), 45) << "the field holds the point already";
}

TEST_F(PointBoxes, TheDigitalPseudoPointDialog)
{
    Point(table::DigitalPoints, category::StartStopOutputs, 0, "Pump");
    Point(table::DigitalPoints, category::StartStopOutputs, 1, "fan");
    CPseudoPointDlg pseudo(context());
    // The owner is start/stop loop 0, "Pump", which leaves "fan" as the one row.
    EXPECT_EQ(pseudo.Init(table::DigitalPoints, pointkind::DigitalPseudoPoint, 0, owner::StartStopLoop, 0), 1);
    Drive([&](QDialog& shown) {
        EXPECT_EQ(shown.windowTitle(), "Digital Input Pseudo Points");
        EXPECT_EQ(pseudo.List()->count(), 1) << "the loop's own output is left out";
        testsupport::screenshot(&shown, "vn36c-pseudo-points");
        // Help comes before OK because OK ends the dialog; the keyword it asked for is checked at
        // the end.
        shown.findChild<QPushButton*>(QString::number(CPseudoPointDlg::IDC_HELP))->click();
        shown.findChild<QPushButton*>(QString::number(CPseudoPointDlg::IDC_OK))->click();
        return shown.result();
    });
    EXPECT_EQ(pseudo.DoModal(), CPseudoPointDlg::IDC_OK);
    pluginkit::SetModalDriver({});
    std::int16_t index = 0;
    QString name;
    EXPECT_EQ(pseudo.GetSelection(&index, name), 1);
    // "fan" is start/stop output 1, and no row was chosen by hand: the dialog opens with one
    // selected.
    EXPECT_EQ(index, 252);
    EXPECT_EQ(name, "fan_Output");
    EXPECT_EQ(HelpKeywords(), QStringList{"Selecting Digital Pseudo Point"});
}

} // namespace
