// The Custom Wiring page on an open sheet: the refused moves of a P2630C and their messages, the
// terminals a P2630A lacks, leaving with functions waiting, the Advanced Output Settings dialog and
// what OK stores of it, and the page and dialog as a user sees them.
#include "AhPages.h"
#include "AirhandlerFixture.h"
#include "CAdvancedOutputDlg.h"
#include "CCVAHUCW.h"
#include "CCVAHUOutput.h"
#include "CCVAHUPropSheet.h"
#include "CListBox.h"
#include "CTerminalPool.h"
#include "Screenshot.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using airhandler::CAdvancedOutputDlg;
using airhandler::CCVAHUCW;

const QString U = QStringLiteral("Unused Out");
// Fan, Cool1, Cool2, OccStatus, a free terminal, HeatAO, EconAO, Free1AO.
const char* const kP2630C = "0a01020cff1e1d19" "0205ffff" "0004" "0903" "01" "08";

class CustomWiringPage : public AirhandlerTest {
protected:
    void Open(int model, const char* io = nullptr)
    {
        SetModel(model);
        if (io) {
            ASSERT_TRUE(StoreNV("nciIoSelect", QLatin1String(io)));
        }
        m_sheet = std::make_unique<airhandler::CCVAHUPropSheet>(context());
        m_output = std::make_unique<airhandler::CCVAHUOutput>(*m_sheet);
        m_wiring = std::make_unique<CCVAHUCW>(*m_sheet);
        m_sheet->AddPage(m_output.get());
        m_sheet->AddPage(m_wiring.get());
        m_sheet->CreateSheet();
        ASSERT_TRUE(m_sheet->SetActivePage(1));
    }
    void TearDown() override
    {
        m_output.reset();
        m_wiring.reset();
        m_sheet.reset();
        AirhandlerTest::TearDown();
    }
    QWidget* Control(int id) { return m_sheet->findChild<QWidget*>(QString::number(id)); }
    void Click(int id)
    {
        auto* button = qobject_cast<QAbstractButton*>(Control(id));
        ASSERT_NE(button, nullptr) << id;
        button->click();
    }
    // "<" and ">" of terminal n (1..8).
    static int TakeOffId(int n) { return n == 1 ? 1364 : 1006 + n; }
    static int PutOnId(int n) { return n == 1 ? 1365 : 1021 + n; }
    QStringList Terminals()
    {
        QStringList texts;
        for (int n = 1; n <= 8; ++n)
            texts << m_wiring->Pool()->Edit(n - 1)->text();
        return texts;
    }
    QStringList Waiting() { return m_wiring->Pool()->Rule().Pool(); }
    void Select(const QString& function)
    {
        m_wiring->Pool()->List()->SetCurSel(int(Waiting().indexOf(function)));
    }

    std::unique_ptr<airhandler::CCVAHUPropSheet> m_sheet;
    std::unique_ptr<airhandler::CCVAHUOutput> m_output;
    std::unique_ptr<CCVAHUCW> m_wiring;
};

TEST_F(CustomWiringPage, AP2630CRefusesAnalogOutputsOnOneToFiveAndDigitalOnesOnSixToEight)
{
    Open(3, kP2630C);
    const QStringList shown{"Fan", "Cool1", "Cool2", "OccStatus", U, "HeatAO", "EconAO", "Free1AO"};
    EXPECT_EQ(Terminals(), shown);
    EXPECT_TRUE(Control(CCVAHUCW::IDC_ADVANCED)->isEnabled());
    Click(TakeOffId(5));
    EXPECT_TRUE(Waiting().isEmpty()) << "a free terminal has nothing to take off";
    Click(TakeOffId(6));
    Click(TakeOffId(2));
    EXPECT_EQ(Waiting(), (QStringList{"HeatAO", "Cool1"}));

    const struct {
        const char* function;
        int terminal;
        const char* message; // nullptr: it moves
    } moves[] = {
        {"HeatAO", 2, "Analog Output point can not be assigned to terminal no 1st to 5th."},
        {"Cool1", 6, "Digital Output point can not be assigned to terminal no 6th to 8th."},
        {"HeatAO", 6, nullptr},
        {"Cool1", 5, nullptr},
    };
    for (const auto& m : moves) {
        messages().clear();
        const QStringList before = Terminals();
        Select(QLatin1String(m.function));
        Click(PutOnId(m.terminal));
        if (m.message) {
            EXPECT_EQ(messages().texts(), QStringList{QLatin1String(m.message)}) << m.function;
            EXPECT_EQ(Terminals(), before);
            EXPECT_TRUE(Waiting().contains(QLatin1String(m.function)));
        } else {
            EXPECT_EQ(messages().count(), 0);
            EXPECT_EQ(Terminals()[m.terminal - 1], m.function);
            EXPECT_FALSE(Waiting().contains(QLatin1String(m.function)));
        }
    }
    EXPECT_TRUE(m_sheet->IsApplyEnabled());
    ASSERT_TRUE(m_sheet->SetActivePage(0));
    EXPECT_EQ(context().Shared.DigitalOutText[1], U);
    EXPECT_EQ(context().Shared.DigitalOutText[4], "Cool1");
}

TEST_F(CustomWiringPage, AP2630ALacksTerminalsSevenAndEightAndTheCurrents)
{
    Open(0);
    for (int id : {1013, 1014, 1028, 1029, 1169, 1016, 1367, 1368})
        EXPECT_FALSE(Control(id)->isEnabled()) << id;
    for (int id : {1012, 1027, 1168})
        EXPECT_TRUE(Control(id)->isEnabled()) << id;
    EXPECT_FALSE(Control(CCVAHUCW::IDC_ADVANCED)->isEnabled());
}

TEST_F(CustomWiringPage, LeavingWithFunctionsWaitingAsksWhetherToPlaceThem)
{
    Open(2);
    const QStringList start = Terminals();
    Click(TakeOffId(4));
    Click(TakeOffId(2));
    const QStringList waiting = Waiting();
    ASSERT_EQ(waiting.size(), 2);
    messages().answer(platform::IDNO);
    EXPECT_FALSE(m_sheet->SetActivePage(0));
    EXPECT_EQ(messages().texts(), QStringList{"Output points should be assigned to configured outputs. Do you want "
                                              "selected outputs assigned automatically ?"});
    EXPECT_EQ(m_sheet->GetActiveIndex(), 1);
    EXPECT_EQ(Waiting(), waiting);
    EXPECT_FALSE(m_sheet->PageValid());

    messages().answer(platform::IDYES);
    EXPECT_TRUE(m_sheet->SetActivePage(0));
    QStringList placed = start;
    placed[1] = waiting[0];
    placed[3] = waiting[1];
    EXPECT_EQ(context().Shared.DigitalOutText, airhandler::FromList(placed));
}

TEST_F(CustomWiringPage, TheDialogChangesOnlyTheCurrentsOfUsedOutputsAndOkStoresThem)
{
    StoreRecord100("00000000000000");
    Open(3, kP2630C);
    const auto run = [&](std::function<void(QDialog&)> steps) {
        bool shown = false;
        Drive([&](QDialog& dialog) {
            shown = true;
            steps(dialog);
            return dialog.result();
        });
        Click(CCVAHUCW::IDC_ADVANCED);
        EXPECT_TRUE(shown);
    };
    const auto button = [](QDialog& dialog, int id) {
        return dialog.findChild<QAbstractButton*>(QString::number(id));
    };

    run([&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Advanced Output Settings...");
        EXPECT_TRUE(button(dialog, 1016)->isChecked());
        button(dialog, 1)->click();
    });
    EXPECT_FALSE(m_sheet->IsApplyEnabled()) << "confirmed unchanged: no change";

    // AO 2's terminal free: its buttons stay as they are.
    Click(TakeOffId(7));
    run([&](QDialog& dialog) {
        for (int id : {1020, 1021, 1024, 1025})
            EXPECT_FALSE(button(dialog, id)->isEnabled()) << id;
        for (int id : {1016, 1017, 1018, 1019, 1022, 1023, 1026, 1027})
            EXPECT_TRUE(button(dialog, id)->isEnabled()) << id;
        button(dialog, 1017)->click();
        button(dialog, 1023)->click();
        button(dialog, 1027)->click();
        button(dialog, CAdvancedOutputDlg::IDC_HELP)->click();
        button(dialog, 1)->click();
    });
    EXPECT_EQ(m_wiring->Settings().choices, (std::array<int, 6>{1, 0, 0, 0, 1, 1}));
    EXPECT_EQ(HelpCalls().last().section('|', 1), "Advance Output Settings");
    EXPECT_TRUE(m_sheet->IsApplyEnabled());
    run([&](QDialog& dialog) {
        button(dialog, 1016)->click();
        button(dialog, 2)->click();
    });
    EXPECT_EQ(m_wiring->Settings().choices, (std::array<int, 6>{1, 0, 0, 0, 1, 1})) << "Cancel keeps them";

    Select("EconAO");
    Click(PutOnId(7));
    EXPECT_EQ(Record100(), "00000000000000") << "stored on OK only";
    m_sheet->Button(pluginkit::IDOK_BUTTON)->click();
    EXPECT_EQ(Record100(), "01000000010101");
}

TEST_F(CustomWiringPage, Look)
{
    Open(3, kP2630C);
    Click(TakeOffId(2));
    Click(TakeOffId(4));
    m_sheet->adjustSize();
    testsupport::screenshot(m_sheet.get(), "airhandler-custom-wiring");
    Drive([&](QDialog& dialog) {
        dialog.adjustSize();
        testsupport::screenshot(&dialog, "airhandler-advanced-outputs");
        return int(QDialog::Rejected);
    });
    Click(CCVAHUCW::IDC_ADVANCED);
    EXPECT_EQ(Waiting(), (QStringList{"Cool1", "OccStatus"}));
}

} // namespace
