#include "DriveWindows.h"
#include "FRM_Actual.h"
#include "FRM_Fault.h"
#include "FRM_Operating.h"
#include "MainWindowFixture.h"
#include "SUSERIAL.h"
#include "TestSupport.h"
#include "Twips.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace rotavel {
namespace {

using SUGLOBAL::Text;
using test::Command;

class MonitoringWindows : public test::MainWindowTest {
protected:
    void SetUp() override
    {
        test::MainWindowTest::SetUp();
        setDriveApplications();
        drive.setFaultText(5, "Overcurrent");
        drive.setFaultText(3, "Undervoltage");
        testsupport::messages().answer(platform::IDYES);
        window->MNU_DriveUpload_Click();
        ASSERT_EQ(state().App.AppIdentity, "STANDRD1");
    }
    bool monitored(int item) const
    {
        const auto items = drive.monitoring().items;
        return std::find(items.begin(), items.end(), std::int16_t(item)) != items.end();
    }
    // A fault comes and goes: the fault window opens with it.
    FRM_Fault& faultWindow()
    {
        drive.setActiveFaults({{{5, 0}, {0, 0}, {0, 0}}});
        drive.setFaultHistory({3});
        drive.setArea(2, 41, 1);
        pump(4000);
        drive.setArea(2, 41, 0);
        pump(400);
        drive.clearPayloads();
        return window->forms().fault();
    }
    void key(QWidget* target, QEvent::Type type)
    {
        QKeyEvent event(type, Qt::Key_Space, Qt::NoModifier, " ");
        QApplication::sendEvent(target, &event);
    }
    void press(QWidget* target)
    {
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(2, 2), target->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
};

TEST_F(MonitoringWindows, TheActualValueWindowShowsFiveOfTheOfferedValues)
{
    window->MNU_WindowActual_Click();
    ASSERT_TRUE(window->forms().actualLoaded());
    FRM_Actual& actual = window->forms().actual();
    for (int i = 0; i < FRM_Actual::kRows; ++i)
        EXPECT_EQ(actual.CMB_Actual[size_t(i)]->isHidden(), i >= 5) << i;
    ASSERT_EQ(actual.CMB_Actual[4]->count(), 7);
    EXPECT_EQ(actual.CMB_Actual[4]->itemText(0), "1 Output freq");
    EXPECT_EQ(actual.CMB_Actual[4]->itemText(6), "7 Ref actual");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(actual.CMB_Actual[size_t(i)]->currentIndex(), i);
    for (int item : {0x200A, 0x200B, 0x200C, 0x200D, 0x2011, 0x2012})
        EXPECT_TRUE(monitored(item)) << std::hex << item;

    struct Case {
        std::vector<std::pair<int, int>> values;
        int row;
        QString shown;
    };
    const std::vector<Case> cases = {
        {{{0x200A, 1234}}, 0, "12.34 Hz"},     {{{0x200B, 1500}}, 1, "1500 rpm"},
        {{{0x200C, 123}}, 2, "12.3 A"},        {{{0x200D, -50}}, 3, "-5.0 %"},
        {{{0x2011, 1234}, {0x2012, 2}}, 4, "12.34 kW"}, {{{0x2012, 1}}, 4, "123.4 kW"},
        {{{0x2012, -3}}, 4, "1234 kW"},        {{{0x2011, -1}, {0x2012, 162}}, 4, "655.35 kW"},
    };
    for (const Case& c : cases) {
        for (const auto& [item, value] : c.values)
            drive.setMonitoredValue(std::int16_t(item), std::int16_t(value));
        pump(900);
        EXPECT_EQ(actual.LBL_Actual[size_t(c.row)]->text(), c.shown);
    }

    drive.setMonitoredValue(0x2015, 4200);
    actual.CMB_Actual[0]->setCurrentIndex(6);
    EXPECT_EQ(state().ActualValueSlots[0].ItemCode, 0x2015);
    EXPECT_TRUE(monitored(0x2015)) << "the choice rebuilds the monitoring list";
    pump(900);
    EXPECT_EQ(actual.LBL_Actual[0]->text(), "42.00 Hz");
}

TEST_F(MonitoringWindows, TheFaultWindowLoadsCentredWithItsTexts)
{
    FRM_Fault& fault = faultWindow();
    QMdiSubWindow* frame = window->forms().frameOf(&fault);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->width(), twipsToPixelsX(5190, &fault));
    EXPECT_EQ(frame->height(), twipsToPixelsY(3810, &fault));
    EXPECT_EQ(frame->y(), twipsToPixelsY(400, &fault));
    EXPECT_EQ(fault.BTN_ResetActiveFault->text(), Text(127));
    EXPECT_EQ(fault.BTN_ResetFaultHistory->text(), Text(128));
    EXPECT_EQ(drive.payloadsOfService(64).size(), 0u) << "loaded inside the read-out, which it does not repeat";
}

TEST_F(MonitoringWindows, ANewProgramLanguageRecaptionsEveryOpenDriveWindow)
{
    window->MNU_WindowOperating_Click();
    window->MNU_WindowActual_Click();
    FRM_Fault& fault = faultWindow();
    ASSERT_TRUE(window->forms().operatingLoaded() && window->forms().actualLoaded());
    auto& texts = state().LanguageTexts;
    for (int number : {12, 13, 14, 15, 107, 123, 124, 125, 127, 128, 138, 139, 150})
        texts[size_t(number)] = "L" + QString::number(number);
    windows().applyLanguageTexts();

    FRM_Operating& operating = window->forms().operating();
    EXPECT_EQ(operating.windowTitle(), "L12");
    EXPECT_EQ(operating.FR3_Status->title(), "L13");
    EXPECT_EQ(operating.LBL_Ref1Set[0]->text(), "L14");
    EXPECT_EQ(operating.LBL_Ref1Actual[0]->text(), "L15");
    EXPECT_EQ(operating.OPT_Panel->text(), "L139");
    EXPECT_EQ(operating.OPT_RS232->text(), "L150");
    EXPECT_EQ(operating.FR3_Buttons->title(), operating.OPT_Panel->isChecked() ? "L139" : "L138");
    EXPECT_EQ(window->forms().actual().windowTitle(), "L107");
    EXPECT_EQ(fault.windowTitle(), "L123");
    EXPECT_EQ(fault.FR3_FaultActive->title(), "L124");
    EXPECT_EQ(fault.FR3_FaultHistory->title(), "L125");
    EXPECT_EQ(fault.BTN_ResetActiveFault->text(), "L127");
    EXPECT_EQ(fault.BTN_ResetFaultHistory->text(), "L128");
}

TEST_F(MonitoringWindows, AKeyboardResetRestartsMonitoringForTheOperatingWindow)
{
    window->MNU_WindowOperating_Click();
    FRM_Operating& operating = window->forms().operating();
    FRM_Fault& fault = faultWindow();
    ASSERT_TRUE(state().OperatingWindowActive);
    ASSERT_EQ(fault.LST_ActiveFaults->count(), 1);
    operating.TIM_Operating.setEnabled(false);
    QPushButton* reset = fault.BTN_ResetActiveFault;
    state().FaultsShown = true;
    key(reset, QEvent::KeyPress);
    EXPECT_TRUE(commandsSent().empty()) << "not armed yet";
    EXPECT_FALSE(state().FaultsShown) << "yet every press clears the flag";
    key(reset, QEvent::KeyRelease);
    EXPECT_TRUE(commandsSent().empty()) << "a release without a taken press resets nothing";

    key(reset, QEvent::KeyPress);
    EXPECT_EQ(fault.LST_ActiveFaults->count(), 0);
    key(reset, QEvent::KeyPress);
    key(reset, QEvent::KeyRelease);
    EXPECT_EQ(commandsSent(), (std::vector<Command>{{12, 0, 1}, {12, 0, 0}, {13, 52, 0}}));
    EXPECT_FALSE(reset->isEnabled());
    EXPECT_FALSE(fault.BTN_ResetFaultHistory->isEnabled());
    EXPECT_EQ(drive.payloadsOfService(22).size(), 1u) << "monitoring restarted";
    EXPECT_TRUE(operating.TIM_Operating.isEnabled());
    EXPECT_EQ(state().ActiveFaultCodes[0], 0);
}

TEST_F(MonitoringWindows, MouseResetsAreASecondApartAndNeedNoMonitoringWindow)
{
    FRM_Fault& fault = faultWindow();
    window->forms().parameter().BTN_Change_Click(); // off line: no window needs the monitoring
    drive.clearPayloads();
    press(fault.BTN_ResetActiveFault);
    pump(500);
    press(fault.BTN_ResetActiveFault);
    EXPECT_EQ(commandsSent(), (std::vector<Command>{{12, 0, 1}, {12, 0, 0}, {13, 52, 0}}));
    EXPECT_TRUE(fault.BTN_ResetActiveFault->isEnabled()) << "a mouse reset leaves the buttons";
    EXPECT_TRUE(drive.payloadsOfService(22).empty());
    pump(700);
    drive.clearPayloads();
    press(fault.BTN_ResetActiveFault);
    EXPECT_EQ(commandsSent().size(), 3u);
}

TEST_F(MonitoringWindows, ClearingTheHistoryAsksFirst)
{
    FRM_Fault& fault = faultWindow();
    ASSERT_EQ(fault.LST_FaultHistory->count(), 1);
    testsupport::messages().answer(platform::IDNO);
    fault.BTN_ResetFaultHistory->click();
    EXPECT_EQ(testsupport::messages().lastText(), Text(122));
    EXPECT_TRUE(commandsSent().empty());
    EXPECT_EQ(fault.LST_FaultHistory->count(), 1);
    testsupport::messages().answer(platform::IDYES);
    fault.BTN_ResetFaultHistory->click();
    EXPECT_EQ(commandsSent(), (std::vector<Command>{{2, 44, 1}}));
    EXPECT_EQ(fault.LST_FaultHistory->count(), 0);
    EXPECT_EQ(drive.faultHistory()[0], 0);
    EXPECT_TRUE(fault.BTN_ResetActiveFault->isEnabled());
}

} // namespace
} // namespace rotavel
