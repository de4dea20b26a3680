// The monitor sheet through InitMonitor of the shipped module against the simulated devices: the
// FCU's sheet and its pages, the silent node, the 30 s poll on the virtual clock with a device that
// falls silent and answers again, writing values back, the K2410's clock line and the id counters of
// a second run.
#include "MonitorFixture.h"
#include "MonitorStrings.h"
#include "Screenshot.h"

#include <QApplication>
#include <QTest>

namespace {

using monitoring::CMonitorPropSheet;

// The FCU's first page as its device reports the catalogue's defaults, in degrees F: the space
// temperature, the set points in force and configured, the unit's modes and states.
const QStringList kFcuGeneral{"69.8",     "69.8",     "73.4",     "77.0",   "82.4",    "69.8",
                              "66.2",     "60.8",     "MODE_AUTO", "Ctl Cool", "Occupied", "Occupied",
                              "Normal",   "Fan Off",  "Open",     "Automatic"};

class MonitorSheet : public MonitorTest {
protected:
    lonsim::Device& Fcu() { return *Devices().device(kFcu); }
    int FcuFetches()
    {
        int n = 0;
        for (const lonsim::LogEntry& e : Fcu().log)
            n += !e.apdu.empty() && e.apdu[0] == 0x73; // network-variable fetch
        return n;
    }
};

TEST_F(MonitorSheet, TheShippedLibraryShowsTheFcusTabsWithUpdateAndExitAndHelpByItsCaption)
{
    const int result = MonitorShipped(kFcu, [&](QDialog& sheet) {
        EXPECT_EQ(sheet.windowTitle(), "Monitoring   FCU_1");
        auto* tabs = sheet.findChild<QTabWidget*>("12320");
        EXPECT_TRUE(tabs && tabs->count() == 2 && tabs->tabText(0) == "General" && tabs->tabText(1) == "Outputs");
        EXPECT_TRUE(sheet.findChild<QPushButton*>("1")->isHidden());
        EXPECT_EQ(sheet.findChild<QPushButton*>("2")->text(), "Exit");
        auto* update = sheet.findChild<QPushButton*>("102");
        EXPECT_TRUE(update && update->text() == "Update" && !update->isHidden());
        // The first page shows the device's values under the catalogue's labels.
        QStringList labels, fails;
        for (QLabel* label : sheet.findChildren<QLabel*>()) {
            labels << label->text();
            if (label->text() == monitoring::kFail)
                fails << label->objectName();
        }
        EXPECT_TRUE(labels.contains("Space temperature"));
        EXPECT_TRUE(labels.contains("Deg F")) << labels.join('|').toStdString();
        EXPECT_TRUE(fails.isEmpty());
        sheet.findChild<QPushButton*>("9")->click();
        sheet.findChild<QPushButton*>("2")->click();
        return sheet.result();
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(m_shown, 1);
    ASSERT_EQ(HelpCalls().size(), 1);
    EXPECT_TRUE(HelpCalls()[0].endsWith("|FCU2 Monitoring")) << HelpCalls()[0].toStdString();
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();

    // Its in-process server entries: no class, nothing that keeps it loaded, nothing to register.
    pluginkit::PluginCall call(QStringLiteral("CORVEXMONITORING"));
    ASSERT_TRUE(call.Load());
    void* object = &call;
    EXPECT_EQ(call.Resolve<DllGetClassObjectFn>(pluginexports::DllGetClassObject)(nullptr, nullptr, &object),
              kClassNotAvailable);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(call.Resolve<DllCanUnloadNowFn>(pluginexports::DllCanUnloadNow)(), 0);
    EXPECT_EQ(call.Resolve<DllRegisterServerFn>(pluginexports::DllRegisterServer)(), 0);
}

TEST_F(MonitorSheet, TheFirstPageShowsTheDevicesValuesInTheProjectsUnits)
{
    Monitor(kFcu, [&](CMonitorPropSheet& sheet) {
        EXPECT_EQ(sheet.GetPageCount(), 2);
        // 21.00 degrees C is 69.8 F (the sensor and the effective set point), 23.00 occupied cooling;
        // the states by their names.
        EXPECT_EQ(Values(*Page(sheet, 0)), kFcuGeneral);
        EXPECT_TRUE(sheet.PollTimerRunning());
        return 2;
    });
}

TEST_F(MonitorSheet, ASilentNodeIsToldAndNothingIsShown)
{
    EXPECT_EQ(MonitorShipped("FCU_2", [](QDialog&) { return 2; }), 0);
    EXPECT_EQ(m_shown, 0);
    ASSERT_EQ(messages().texts(), QStringList{QLatin1String("FCU_2: ") + monitoring::kDeviceNotAnswering});
    EXPECT_EQ(messages().messages()[0].type & platform::MB_ICONMASK, unsigned(platform::MB_ICONERROR));
}

TEST_F(MonitorSheet, ThePollShowsFailWhileTheDeviceIsSilentAndTheValuesWhenItAnswers)
{
    Monitor(kFcu, [&](CMonitorPropSheet& sheet) {
        // The outputs page holds an edit and a list.
        EXPECT_TRUE(sheet.SetActivePage(1));
        monitoring::CMonitorTemplatePage* page = Page(sheet, 1);
        const QStringList answered = Values(*page);
        const qsizetype points = page->Controls().size();
        // A poll is due 30 s after the last one ended, not before.
        int fetches = FcuFetches();
        m_clock.advance(29000);
        EXPECT_EQ(FcuFetches(), fetches);
        m_clock.advance(2000);
        EXPECT_GT(FcuFetches(), fetches);

        Fcu().faults.noAnswer = true;
        m_clock.advance(31000);
        EXPECT_EQ(Values(*page), QStringList(points, monitoring::kFail));
        const auto& combo = page->Controls()[7].combo; // fan occupancy
        EXPECT_FALSE(combo->isEnabled());
        EXPECT_EQ(combo->findText(monitoring::kFail), combo->currentIndex());
        EXPECT_FALSE(page->Controls()[5].edit->isEnabled()); // cooling first stage
        m_clock.advance(31000); // the "**FAIL**" item is added once
        EXPECT_EQ(combo->count() - combo->findText(monitoring::kFail), 1);

        Fcu().faults.noAnswer = false;
        fetches = FcuFetches();
        m_clock.advance(31000);
        EXPECT_GT(FcuFetches(), fetches);
        EXPECT_EQ(Values(*page), answered);
        EXPECT_EQ(combo->findText(monitoring::kFail), -1);
        EXPECT_TRUE(combo->isEnabled());
        sheet.Button(2)->click();
        EXPECT_FALSE(sheet.PollTimerRunning());
        return sheet.result();
    });
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
}

TEST_F(MonitorSheet, AnEditedSettingGoesToTheDeviceAndTheProjectOnApplyAndAValueOutOfRangeNowhere)
{
    const QString before = ProjectNV(kFcu, "nciCntrlSettings");
    Monitor(kFcu, [&](CMonitorPropSheet& sheet) {
        EXPECT_TRUE(sheet.SetActivePage(1));
        monitoring::CMonitorTemplatePage* page = Page(sheet, 1);
        auto* edit = page->Controls()[5].edit; // cooling first stage
        EXPECT_EQ(edit->text(), "5.000"); // the catalogue's default 1000 x 0.005 %

        // Out of range: the range message, and nothing sent or stored, even on Apply.
        edit->setText("150");
        EXPECT_FALSE(edit->Leave(nullptr));
        EXPECT_EQ(messages().texts(), QStringList{"Please Enter a Value between 0.000000 and 100.000000"});
        edit->SetModified(true);
        page->SetModified(true);
        Fcu().log.clear();
        messages().clear();
        sheet.Button(12321)->click();
        EXPECT_EQ(messages().texts(), QStringList{"Please Enter a Value between 0.000000 and 100.000000"});
        EXPECT_EQ(ProjectNV(kFcu, "nciCntrlSettings"), before);

        messages().clear();
        edit->setText("22.5");
        EXPECT_TRUE(edit->Leave(nullptr));
        EXPECT_TRUE(edit->IsModified());
        page->SetModified(true);
        EXPECT_TRUE(sheet.IsApplyEnabled());
        sheet.Button(12321)->click();
        EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
        EXPECT_EQ(edit->text(), "22.500");
        sheet.Button(2)->click();
        return sheet.result();
    });
    // 22.5 % is 4500 steps of 0.005 %.
    EXPECT_EQ(ProjectNV(kFcu, "nciCntrlSettings").left(4), "1194");
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(Fcu().nvByName("nciCntrlSettings")->value.data()), 2).toHex(),
              "1194");
}

TEST_F(MonitorSheet, ExitWithUnsavedChangesAsksFirst)
{
    Monitor(kFcu, [&](CMonitorPropSheet& sheet) {
        Page(sheet, 0)->SetModified(true);
        messages().answer(platform::IDNO);
        sheet.Button(2)->click();
        EXPECT_FALSE(sheet.HasEnded());
        EXPECT_EQ(messages().texts(), QStringList{"Do you want to lose the changes made?"});
        messages().answer(platform::IDYES);
        sheet.Button(2)->click();
        EXPECT_TRUE(sheet.HasEnded());
        return sheet.result();
    });
}

TEST_F(MonitorSheet, TheK2410ShowsItsClockAndASecondRunStartsItsIdsAfresh)
{
    // A clock never set, and a bypass time of three hours: no date, and whole minutes.
    Devices().device(kK2410)->nvByName("nciBypassTime")->value = {0x00, 0xb4};
    Monitor(kK2410, [&](CMonitorPropSheet& sheet) {
        auto* time = sheet.findChild<QLabel*>("159");
        EXPECT_TRUE(time && time->text() == "Invalid") << (time ? time->text().toStdString() : "");
        const auto& bypass = Page(sheet, 0)->Controls()[0];
        // Shown in its own unit, minutes, which serves either unit system: whole.
        EXPECT_EQ(bypass.edit ? bypass.edit->text() : QString(), "180");
        EXPECT_EQ(bypass.unit ? bypass.unit->text() : QString(), "min");
        return 2;
    });
    // 2004-03-09 07:05:00
    Devices().device(kK2410)->nvByName("nvoTime")->value = {0x07, 0xd4, 3, 9, 7, 5, 0};
    QStringList firstIds, secondIds;
    auto ids = [](CMonitorPropSheet& sheet) {
        QStringList names;
        for (const auto& c : Page(sheet, 0)->Controls())
            names << c.label->objectName() << (c.edit ? c.edit->objectName() : QString());
        return names;
    };
    Monitor(kK2410, [&](CMonitorPropSheet& sheet) {
        auto* label = sheet.findChild<QLabel*>("158");
        auto* time = sheet.findChild<QLabel*>("159");
        EXPECT_TRUE(label && label->text() == "K2410_1 Time:");
        EXPECT_TRUE(time && time->text() == "07:05 on March 9,2004") << (time ? time->text().toStdString() : "");
        EXPECT_EQ(sheet.m_strTypeCaption, "K2410 Monitoring");
        firstIds = ids(sheet);
        return 2;
    });
    Monitor(kK2410, [&](CMonitorPropSheet& sheet) {
        secondIds = ids(sheet);
        return 2;
    });
    // The general tab's first point is its bypass time, the one it lets the user change.
    ASSERT_GE(firstIds.size(), 2);
    EXPECT_EQ(firstIds.mid(0, 2), (QStringList{"1000", "2000"}));
    EXPECT_EQ(secondIds, firstIds);
}

TEST_F(MonitorSheet, TheUnitVentsMemoryFileValuesComeThroughItsDirectory)
{
    Monitor(kUv, [&](CMonitorPropSheet& sheet) {
        const QStringList values = Values(*Page(sheet, 0));
        EXPECT_EQ(values.size(), 8);
        EXPECT_FALSE(values.contains(monitoring::kFail)) << values.join('|').toStdString();
        return 2;
    });
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
}

TEST_F(MonitorSheet, TheNumericEntryTakesOnlyWhatItsPrecisionAllows)
{
    Monitor(kFcu, [&](CMonitorPropSheet& sheet) {
        auto* edit = Page(sheet, 0)->Controls()[2].edit; // occupied cooling, 73.4 F to one decimal
        EXPECT_EQ(edit->text(), "73.4");
        edit->setCursorPosition(edit->text().size());
        EXPECT_FALSE(edit->Accepts('5'));
        EXPECT_FALSE(edit->Accepts('x'));
        QTest::keyClick(edit, Qt::Key_5);
        EXPECT_EQ(edit->text(), "73.4");
        QTest::keyClick(edit, Qt::Key_Minus);
        EXPECT_EQ(edit->text(), "-73.4");
        // Leaving towards Exit checks no range.
        edit->setText("500");
        EXPECT_TRUE(edit->Leave(sheet.ExitButton()));
        EXPECT_TRUE(messages().texts().isEmpty());
        return 2;
    });
}

// Over UDP against lonsim: the FCU's sheet shows its values, and when the device falls silent (from
// its seventh request on: the status query and the first page's five NVs are answered) the next poll
// shows "**FAIL**".
class MonitorOverUdp : public MonitorSheet {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::Udp; }
    QByteArray SiteText() const override { return Site() + "device FCU_3 type=10 neuron=04A5C1000408 state=4\n  fault silent-from 7\n"; }
};

TEST_F(MonitorOverUdp, TheSheetPollsTheDeviceUntilItFallsSilent)
{
    ASSERT_NE(Add("FCU_3", ctype::FCU, 8, 2, 1, "04A5C1000408"), nullptr);
    Monitor("FCU_3", [&](CMonitorPropSheet& sheet) {
        EXPECT_EQ(Values(*Page(sheet, 0)), kFcuGeneral);
        m_clock.advance(31000);
        EXPECT_EQ(Values(*Page(sheet, 0)), QStringList(kFcuGeneral.size(), monitoring::kFail));
        return 2;
    });
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
}

TEST_F(MonitorSheet, Looks)
{
    Monitor(kFcu, [&](CMonitorPropSheet& sheet) {
        sheet.adjustSize();
        testsupport::screenshot(&sheet, "monitor-template");
        return 2;
    });
}

} // namespace
