/*
 * Drives the operating window against a simulated drive and checks traffic both ways: monitoring
 * values that end up in labels, bars and the motor picture, and clicks, keys and typed numbers
 * that leave as telegrams. The fixture uploads an application and then empties the telegram
 * record, so a test compares what it caused itself. Display tests usually place values in the
 * shared program state with hold and call the timer handlers directly. Command tests compare lists
 * of service, item and value. Steps inside a test build on the state left by earlier ones, so
 * their order matters.
 */
#include "FRM_Operating.h"
#include "MainWindowFixture.h"
#include "SUSERIAL.h"
#include "TestSupport.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace rotavel {
namespace {

using SUGLOBAL::Text;
using test::Command;

// The authored standard application: reference 0 is the speed reference (area-1 item 8, two
// decimals, Hz, 0..10000, keys 60 and 61, actual value 0x2015), reference 1 the torque reference
// (item 9, one decimal, %, 0..1000, keys 62 and 63, actual value 0x200D); virtual keys 70 and 71.
class OperatingWindow : public test::MainWindowTest {
protected:
    void SetUp() override
    {
        // The answer must be queued before the upload, which asks its question while it runs. The
        // window is opened only after the upload, because its references and virtual keys come
        // from the uploaded application. Clearing the payloads last keeps the upload's telegrams
        // out of each test's comparison.
        test::MainWindowTest::SetUp();
        setDriveApplications();
        testsupport::messages().answer(platform::IDYES);
        window->MNU_DriveUpload_Click();
        ASSERT_EQ(state().App.AppIdentity, "STANDRD1");
        window->MNU_WindowOperating_Click();
        ASSERT_TRUE(window->forms().operatingLoaded());
        operating = &window->forms().operating();
        drive.clearPayloads();
    }
    // Monitoring values put straight into the program (data telegrams paused): one display step then
    // shows exactly them.
    void hold(std::initializer_list<std::pair<int, int>> values)
    {
        drive.setDataTelegramsPaused(true);
        auto& s = state();
        for (const auto& [item, value] : values) {
            // A position of 30 or more counts as not monitored and ends hold before the write
            // below. ASSERT returns from hold only, so the test itself runs on with the remaining
            // values not set.
            const int position = SUSERIAL::FindMonitorItemIndex(std::int16_t(item));
            ASSERT_LT(position, 30) << std::hex << item;
            s.MonitorValues[size_t(position)] = std::int16_t(value);
        }
        // With the telegrams paused nothing else renews this tick. A stale one would make the next
        // display step treat the link as lost.
        s.LastDataTick = now();
    }
    void key(QWidget* target, QEvent::Type type, Qt::Key k, bool repeat = false)
    {
        // The text matters as well as the key code: an edit field inserts the event's text, so a
        // comma without it would type nothing.
        const QString text = k == Qt::Key_Space ? " " : k == Qt::Key_Comma ? "," : "";
        QKeyEvent event(type, k, Qt::NoModifier, text, repeat);
        QApplication::sendEvent(target, &event);
    }
    void mouse(QWidget* target, QEvent::Type type)
    {
        // The last button argument is the set still held after the event. It is therefore empty on
        // release, although the left button is what caused the event.
        QMouseEvent event(type, QPointF(2, 2), target->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    // Borrowed from the window's forms and not deleted here. It must not be used once the form is
    // unloaded.
    FRM_Operating* operating = nullptr;
};

TEST_F(OperatingWindow, TheDisplayFollowsTheDrivesMonitoringValues)
{
    // These go through the simulated drive and its telegrams rather than through hold, so the
    // whole monitoring path is covered. Raw 2500 with two decimals reads 25.00 Hz and fills a
    // quarter of the range 0..10000.
    for (auto [item, value] : {std::pair{0x1008, 2500}, {0x2015, 5000}, {0x1009, -100}, {0x200D, 250}, {0x2010, 1},
                               {0x200A, 1234}, {0x2001, 1}, {0x2016, 0}})
        drive.setMonitoredValue(std::int16_t(item), std::int16_t(value));
    pump(1500);
    EXPECT_EQ(operating->FR3_Reference[0]->title(), "Speed ref");
    EXPECT_EQ(operating->LBL_RefSetValue[0]->text(), "25.00 Hz");
    EXPECT_EQ(operating->BTN_SetRef[0]->text(), "25.00 Hz");
    EXPECT_EQ(operating->PN3_RefSet[0]->value(), 25);
    EXPECT_EQ(operating->LBL_RefActualValue[0]->text(), "50.00 Hz");
    EXPECT_EQ(operating->PN3_RefActual[0]->value(), 50);
    EXPECT_EQ(operating->LBL_RefSetValue[1]->text(), "-10.0 %");
    // The label shows the negative torque, but -100 lies below the reference's minimum of 0, so
    // the bar stays empty.
    EXPECT_EQ(operating->PN3_RefSet[1]->value(), 0);
    EXPECT_EQ(operating->LBL_RefActualValue[1]->text(), "25.0 %");
    // The scale is ten to the power of the decimals: 100 for two, 10 for one.
    EXPECT_EQ(operating->RefScale[0], 100);
    EXPECT_EQ(operating->RefMaximum[0], 10000);
    EXPECT_EQ(operating->RefScale[1], 10);
    EXPECT_EQ(state().App.Area1Values[8], 2500) << "the live reference goes into the value table";
    EXPECT_EQ(operating->LBL_Status[0]->text(), "Run");
    EXPECT_EQ(operating->LBL_Status[1]->text(), "12.34 Hz");
    EXPECT_EQ(operating->LBL_Status[2]->text(), "50.00 Hz");
    EXPECT_EQ(operating->LBL_VirtualButton[0]->text(), "Start/Stop");
    EXPECT_EQ(operating->dotCell[0], 0) << "run status 1 lights the first key's dot";
    EXPECT_EQ(operating->dotCell[1], 1);
    EXPECT_EQ(operating->connectionCell(), 0);
}

TEST_F(OperatingWindow, StatusLinesShowListTextsOrTheNumber)
{
    struct Case {
        int value;
        QString shown;
    };
    // The list has texts for 0, 1 and 2. Other values, negative ones included, fall back to the
    // plain number.
    for (const Case& c : std::vector<Case>{{0, "Ready"}, {2, "Fault"}, {3, "3"}, {7, "7"}, {-1, "-1"}}) {
        hold({{0x2010, c.value}});
        operating->TIM_Operating_Timer();
        EXPECT_EQ(operating->LBL_Status[0]->text(), c.shown) << c.value;
    }
}

TEST_F(OperatingWindow, BarsRoundHalvesToEvenWithinTheirLimits)
{
    struct Case {
        int value;
        int percent;
    };
    // Reference 0 has the limits 0 and 10000: half a per cent is 50 units.
    for (const Case& c : std::vector<Case>{{5000, 50}, {10000, 100}, {-100, 0}, {12000, 100}, {50, 0}, {150, 2}}) {
        // 50 units are 0.5 per cent and go to 0, 150 are 1.5 and go to 2: each half goes to the
        // even neighbour. 12000 would be 120 per cent and stops at 100.
        hold({{0x1008, c.value}});
        operating->TIM_Operating_Timer();
        EXPECT_EQ(operating->PN3_RefSet[0]->value(), c.percent) << c.value;
    }
}

TEST_F(OperatingWindow, TheMotorTurnsWithTheSpeedAndRestsWhenStopped)
{
    struct Case {
        int speed;
        int period;
    };
    // The cases sit on both sides of two steps, 49 against 50 and 9999 against 10000. A negative
    // speed gets the shortest period, the same as the highest speed.
    for (const Case& c : std::vector<Case>{{49, 3000}, {50, 1000}, {9999, 20}, {10000, 10}, {-1, 10}, {1500, 100}}) {
        hold({{0x2005, c.speed}, {0x2001, 1}});
        operating->TIM_MotorAnimation_Timer();
        EXPECT_EQ(operating->TIM_MotorAnimation.interval(), c.period) << c.speed;
    }
    // The handler advances the frame before it shows it, so a start at 0 gives 1 first. Six frames
    // make a turn: 5 is followed by 0, and the seventh call is back at 1.
    operating->MotorFrame = 0;
    hold({{0x2005, 1500}, {0x2001, 1}, {0x2007, 1}, {0x2000, 1}, {0x2006, 1}});
    std::vector<int> cells;
    for (int i = 0; i < 7; ++i) {
        operating->TIM_MotorAnimation_Timer();
        cells.push_back(operating->motorCell);
    }
    EXPECT_EQ(cells, (std::vector<int>{1, 2, 3, 4, 5, 0, 1}));
    EXPECT_TRUE(operating->motorCounterClockwise);
    EXPECT_EQ(operating->runRequestCell, 0);
    EXPECT_EQ(operating->directionRequestCell, 1);

    // hold overwrites just the items it is given. The frame and the 100 ms period from the turning
    // motor are still in place, which is what the next checks rely on.
    hold({{0x2005, 0}, {0x2001, 1}, {0x2007, 0}});
    operating->TIM_MotorAnimation_Timer();
    EXPECT_EQ(operating->motorCell, 1) << "speed 0 freezes the picture";
    EXPECT_FALSE(operating->motorCounterClockwise);
    EXPECT_EQ(operating->TIM_MotorAnimation.interval(), 100) << "and keeps the period";
    hold({{0x2001, 0}, {0x2007, 0}});
    operating->TIM_MotorAnimation_Timer();
    // Cell 6 lies outside the turning cycle of 0 to 5 and is the picture at rest. Item 0x2007 is 0
    // here, which gave false while running and gives true now.
    EXPECT_EQ(operating->motorCell, 6);
    EXPECT_TRUE(operating->motorCounterClockwise) << "at rest whatever the direction";
}

TEST_F(OperatingWindow, LostDataOpensTheLinkAndStopsBothTimers)
{
    auto& s = state();
    // An empty list still pauses the telegrams, so no incoming data can replace the ticks set by
    // hand below.
    hold({});
    s.LastDataTick = now() - 5000;
    operating->TIM_Operating_Timer();
    EXPECT_EQ(operating->connectionCell(), 0) << "five seconds is still up";
    s.LastDataTick = now() - 5500;
    operating->TIM_Operating_Timer();
    EXPECT_EQ(operating->connectionCell(), 1);
    EXPECT_EQ(operating->motorCell, 6);
    // The display step switches off its own timer. The window therefore stays in the lost state
    // until someone connects again, even if data returns.
    EXPECT_FALSE(operating->TIM_Operating.isEnabled());
    EXPECT_FALSE(operating->TIM_MotorAnimation.isEnabled());
    EXPECT_FALSE(operating->FR3_Buttons->isEnabled());
    EXPECT_FALSE(operating->FR3_Reference[0]->isEnabled());

    // Connecting again brings the display back.
    drive.setDataTelegramsPaused(false);
    operating->BTN_Connection_Click();
    EXPECT_EQ(operating->connectionCell(), 0);
    EXPECT_TRUE(operating->TIM_Operating.isEnabled());
    EXPECT_TRUE(operating->FR3_Buttons->isEnabled());

    // The data tick is fresh, so the age of the data cannot be the reason: the write status alone
    // opens the link.
    s.WriteRecord.Status = kStatusNoAnswer;
    s.LastDataTick = now();
    operating->TIM_Operating_Timer();
    EXPECT_EQ(operating->connectionCell(), 1) << "a write the drive never acknowledged";
}

TEST_F(OperatingWindow, StartStopResetAndDirectionSendTheCommandTable)
{
    struct Case {
        bool panel;
        std::function<void()> act;
        std::vector<Command> sent;
    };
    // At the panel each button is a key stroke on service 12, 1 for down and 0 for up. Over the
    // serial link service 13 sets a state instead: start and stop are 1 and 0 of item 52,
    // direction is item 54. Reset stays a pulse there too, 1 then 0 on item 53.
    const std::vector<Case> cases = {
        {true, [&] { operating->BTN_Start->click(); }, {{12, 1, 1}, {12, 1, 0}}},
        {true, [&] { operating->BTN_Stop->click(); }, {{12, 2, 1}, {12, 2, 0}}},
        {true, [&] { operating->BTN_Reset->click(); }, {{12, 0, 1}, {12, 0, 0}}},
        {false, [&] { operating->BTN_Start->click(); }, {{13, 52, 1}}},
        {false, [&] { operating->BTN_Stop->click(); }, {{13, 52, 0}}},
        {false, [&] { operating->BTN_Reset->click(); }, {{13, 53, 1}, {13, 53, 0}}},
        {false, [&] { operating->OPT_Backward->click(); }, {{13, 54, 1}}},
        {false, [&] { operating->OPT_Forward->click(); }, {{13, 54, 0}}},
    };
    for (const Case& c : cases) {
        // Changing the place of control sends telegrams of its own. It is done just when the case
        // needs the other place, and the record is cleared afterwards.
        if (c.panel != operating->OPT_Panel->isChecked())
            (c.panel ? operating->OPT_Panel : operating->OPT_RS232)->click();
        drive.clearPayloads();
        c.act();
        EXPECT_EQ(commandsSent(), c.sent);
    }
    drive.clearPayloads();
    operating->OPT_Panel->click();
    operating->BTN_Start->click();
    const auto keys = drive.payloadsOfService(12);
    // The two ticks indexed below exist only if both halves of the key stroke arrived, hence the
    // hard stop here.
    ASSERT_EQ(keys.size(), 2u);
    const auto payloads = drive.payloads();
    std::vector<std::uint64_t> ticks;
    for (const auto& p : payloads)
        if (std::uint8_t(p.payload[1]) == 12)
            ticks.push_back(p.tick);
    EXPECT_GE(ticks[1] - ticks[0], 100u) << "a tenth of a second between the halves";
    EXPECT_EQ(drive.area(2, 1), 0);
}

TEST_F(OperatingWindow, TheSwitchToTheSerialLinkWritesDirectionRunRequestReferencesThenThePlace)
{
    hold({{0x2006, 1}, {0x2001, 1}, {0x1008, 1250}, {0x1009, 333}});
    operating->TIM_Operating_Timer();
    drive.clearPayloads();
    operating->OPT_RS232->click();
    // Run state, direction and both references are taken from the monitored values and written
    // first. Item 51 comes last, so the serial link takes over with the values the drive already
    // runs on and the motor does not jump.
    EXPECT_EQ(commandsSent(), (std::vector<Command>{{13, 54, 1}, {13, 52, 1}, {13, 55, 1250}, {13, 56, 333}, {13, 51, 1}}));
    EXPECT_TRUE(operating->OPT_Backward->isChecked());
    EXPECT_EQ(operating->FR3_Buttons->title(), Text(138));
    EXPECT_TRUE(operating->BT3_RefPlus[0]->isHidden());
    EXPECT_FALSE(operating->BTN_SetRef[0]->isHidden());
    EXPECT_TRUE(operating->BT3_VirtualButton[0]->isHidden());

    drive.clearPayloads();
    // The way back needs the one write to item 51, since the panel brings its own settings.
    operating->OPT_Panel->click();
    EXPECT_EQ(commandsSent(), (std::vector<Command>{{13, 51, 0}}));
    EXPECT_EQ(operating->FR3_Buttons->title(), Text(139));
    EXPECT_FALSE(operating->BT3_VirtualButton[1]->isHidden());
    EXPECT_TRUE(operating->BT3_VirtualButton[2]->isHidden()) << "two keys in the application";

    drive.setFaults(drivesim::Faults{.ignoreWrites = true});
    drive.clearPayloads();
    operating->OPT_RS232->click();
    drive.setFaults({});
    // Repeated attempts at item 54 are accepted. A telegram for any later item would mean the
    // switch went on after a refused write.
    for (const Command& c : commandsSent())
        EXPECT_EQ(c.item, 54) << "the first write the drive does not take ends the switch";
    EXPECT_TRUE(operating->OPT_Panel->isChecked());
}

TEST_F(OperatingWindow, TypedReferencesAreClampedAndRoundedInDriveUnits)
{
    hold({{0x1009, 0}});
    operating->TIM_Operating_Timer();
    operating->OPT_RS232->click();
    struct Case {
        QString typed;
        int sent;
    };
    // Reference 1: one decimal, 0..1000.
    for (const Case& c : std::vector<Case>{{"12,5", 125}, {"900", 1000}, {"-5", 0}, {"abc", 0}, {"50%", 500},
                                           {"0.05", 0}, {"0.15", 2}}) {
        // Typed text is scaled by 10 and then limited: 900 becomes 9000 and is cut to 1000, -5
        // becomes -50 and is raised to 0. A comma counts as the decimal point, a per cent sign is
        // ignored and text without a number gives 0. 0.15 is 1.5 units and rounds to 2, 0.05 is
        // 0.5 and rounds to 0.
        operating->BTN_SetRef_Click(1);
        EXPECT_FALSE(operating->TXT_Set[1]->isHidden());
        operating->TXT_Set[1]->setText(c.typed);
        drive.clearPayloads();
        key(operating->TXT_Set[1], QEvent::KeyPress, Qt::Key_Return);
        EXPECT_EQ(commandsSent(), (std::vector<Command>{{13, 56, c.sent}})) << c.typed.toStdString();
        EXPECT_TRUE(operating->TXT_Set[1]->isHidden());
    }
    operating->BTN_SetRef_Click(1);
    operating->TXT_Set[1]->setText("12");
    key(operating->TXT_Set[1], QEvent::KeyPress, Qt::Key_Comma);
    EXPECT_EQ(operating->TXT_Set[1]->text(), "12.") << "a typed comma becomes a point";
}

TEST_F(OperatingWindow, HeldKeysGoDownOnceAndUpOnce)
{
    QToolButton* minus = operating->BT3_RefMinus[0];
    QToolButton* plus = operating->BT3_RefPlus[0];
    ASSERT_FALSE(state().KeyPressArmed);
    // An unarmed press is swallowed, yet its release still sends the up half and arms the keys.
    // From then on a press sends its down half.
    key(minus, QEvent::KeyPress, Qt::Key_Space);
    EXPECT_TRUE(commandsSent().empty()) << "not armed right after the start";
    key(minus, QEvent::KeyRelease, Qt::Key_Space);
    EXPECT_EQ(commandsSent(), (std::vector<Command>{{12, 61, 0}}));
    EXPECT_TRUE(state().KeyPressArmed);

    drive.clearPayloads();
    key(minus, QEvent::KeyPress, Qt::Key_Space);
    // The flag marks these as auto-repeat events, which Qt delivers as release and press pairs
    // while a key is held. Passing them on would make the drive see many short strokes.
    key(minus, QEvent::KeyPress, Qt::Key_Space, true);
    key(minus, QEvent::KeyRelease, Qt::Key_Space, true);
    key(minus, QEvent::KeyPress, Qt::Key_Space, true);
    key(minus, QEvent::KeyRelease, Qt::Key_Space);
    EXPECT_EQ(commandsSent(), (std::vector<Command>{{12, 61, 1}, {12, 61, 0}})) << "the repetitions send nothing";

    drive.clearPayloads();
    mouse(plus, QEvent::MouseButtonPress);
    pump(600);
    mouse(plus, QEvent::MouseButtonRelease);
    EXPECT_EQ(commandsSent(), (std::vector<Command>{{12, 60, 1}, {12, 60, 0}}));

    drive.clearPayloads();
    mouse(plus, QEvent::MouseButtonPress);
    QFocusEvent out(QEvent::FocusOut);
    // The mouse button is still down when the focus goes, so the key is let up here. The real
    // release that follows must not send a second up.
    QApplication::sendEvent(plus, &out);
    mouse(plus, QEvent::MouseButtonRelease);
    EXPECT_EQ(commandsSent(), (std::vector<Command>{{12, 60, 1}, {12, 60, 0}})) << "focus loss lets the key up once";

    QToolButton* virtualKey = operating->BT3_VirtualButton[1];
    drive.clearPayloads();
    // The release rules differ: a virtual key ignores Tab, while Ref+ lets go on whatever key is
    // released.
    key(virtualKey, QEvent::KeyRelease, Qt::Key_Tab);
    EXPECT_TRUE(commandsSent().empty()) << "a virtual key answers the space bar only";
    key(virtualKey, QEvent::KeyPress, Qt::Key_Space);
    key(virtualKey, QEvent::KeyRelease, Qt::Key_Space);
    key(plus, QEvent::KeyRelease, Qt::Key_Tab);
    EXPECT_EQ(commandsSent(), (std::vector<Command>{{12, 71, 1}, {12, 71, 0}, {12, 60, 0}}))
        << "any key released on Ref+ lets it up";

    drive.clearPayloads();
    // The key is still down when the form goes away. Without an up half from the unload the drive
    // would keep seeing it pressed.
    mouse(minus, QEvent::MouseButtonPress);
    window->forms().unload(operating);
    EXPECT_EQ(commandsSent(), (std::vector<Command>{{12, 61, 1}, {12, 61, 0}})) << "closing lets it up";
}

TEST_F(OperatingWindow, TheReferenceChoiceShowsOneFrame)
{
    ASSERT_EQ(operating->CMB_OperatingReference->count(), 2);
    EXPECT_FALSE(operating->FR3_Reference[0]->isHidden());
    // Choosing a reference is a matter of display alone, so no telegram may leave.
    operating->CMB_OperatingReference->setCurrentIndex(1);
    EXPECT_TRUE(operating->FR3_Reference[0]->isHidden());
    EXPECT_FALSE(operating->FR3_Reference[1]->isHidden());
    EXPECT_TRUE(commandsSent().empty());
}

TEST_F(OperatingWindow, ASecondConnectWhileOneRunsDoesNothing)
{
    // Set by hand to stand for a connect already under way, and therefore cleared by hand before
    // the second part.
    operating->ConnectBusy = true;
    operating->BTN_Connection_Click();
    EXPECT_TRUE(drive.payloads().empty());
    operating->ConnectBusy = false;
    drive.setFaults(drivesim::Faults{.silent = true});
    operating->BTN_Connection_Click();
    // The flag must be released on the failing path too, or every later connect would return at
    // once.
    EXPECT_FALSE(operating->ConnectBusy) << "a silent drive ends the sequence";
}

} // namespace
} // namespace rotavel
