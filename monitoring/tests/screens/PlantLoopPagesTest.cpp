// The VN36C's loop pages that Loops adds, against its simulated device: the start/stop pages of the
// pairs with a configured loop, an unconfigured loop greyed and never asked for, the manual occupancy
// read and written back.
#include "CEngineeringUnit.h"
#include "CPCLLoopsMonPg.h"
#include "CSSLoopPCMonPg.h"
#include "ExtensionLists.h"
#include "PlantLoopFixture.h"
#include "VN36C.h"
#include "Screenshot.h"

#include <QGroupBox>
#include <QTabWidget>

#include <limits>

namespace {

using monitoring::CMonitorPropSheet;
using monitoring::CPCLLoopsMonPg;
using monitoring::CSSLoopPCMonPg;

// Walks one start/stop page through its whole cycle: pages added, page activated, values read, a
// choice applied, the next poll. SetUp gave loops 1 and 6 a digital output in the device, so loop
// 6 is the live half of its page and loop 5 the greyed one; positions 0 and 1 on the page stand
// for loops 5 and 6.
TEST_F(PlantLoopPages, AStartStopPageShowsItsConfiguredLoopAndWritesItsManualOccupancy)
{
    // The variable's suffix counts loops from 0 while the field names inside it count from 1, so
    // loop 6 is nvoStStpStatus_5 with fields ending in 6. Mixing the two would fill another loop's
    // status.
    SetNV(QStringLiteral("nvoStStpStatus_5"), [](pluginkit::CConfigImage& s) {
        s.SetWord(QStringLiteral("SSStatBypassRem6"), 20);
        s.SetBits(QStringLiteral("SSStatManualMode6"), 2);
        s.SetByte(QStringLiteral("SSStatSysMode6"), 3);
        s.SetByte(QStringLiteral("SSStatEffOcc6"), 2);
        s.SetByte(QStringLiteral("SSStatOutStatus6"), 1);
    });
    // The manual occupancies lie ten further on: loop 6 is nviManOcc_15, loop 5 nviManOcc_14. The
    // value 3 is what the combo box must show as Standby.
    SetNV(QStringLiteral("nviManOcc_15"), [](pluginkit::CConfigImage& s) { s.SetByte(QStringLiteral("nviManOcc16"), 3); });
    Monitor(kPlant, [&](CMonitorPropSheet& sheet) {
        // Counted before the button is pressed, so that the list below holds the added tabs alone,
        // whatever pages the sheet had.
        const int before = sheet.GetPageCount();
        AddLoopPages(sheet, messages());
        QStringList added;
        for (int i = before; i < sheet.GetPageCount(); ++i)
            added << sheet.TabControl()->tabText(i);
        // One configured loop is enough for its pair to get a page: loop 1 brings 1-2 and loop 6
        // brings 5-6, while the pair 3-4 has none and is left out.
        EXPECT_EQ(added, QStringList({"SSLoops 1-2", "SSLoops 5-6"}));
        CSSLoopPCMonPg* page = PageCaptioned<CSSLoopPCMonPg>(sheet, QStringLiteral("SSLoops 5-6"));
        EXPECT_NE(page, nullptr);
        // An ASSERT cannot stand in this lambda, because it returns without a value and the lambda
        // returns an int. The expectation records the failure and this test keeps the null page
        // from being used.
        if (!page)
            return 2;
        // Taken before the page is activated, so the fetch counts below cover the page's first
        // reading and nothing the sheet asked for earlier.
        const size_t from = Plant().log.size();
        EXPECT_TRUE(sheet.SetActivePage(page));
        // Loop 5 is not configured: greyed, no minutes, never fetched.
        EXPECT_EQ(page->Group(0)->title(), QStringLiteral("Spare fan  Unconfigured"));
        EXPECT_FALSE(page->Group(0)->isEnabled());
        // isHidden is true for a widget hidden itself, whether or not its parents are on screen,
        // so it tells that the page hid the minutes.
        EXPECT_TRUE(page->Minutes(0)->isHidden());
        EXPECT_FALSE(page->Occupancy(0)->isEnabled());
        EXPECT_EQ(Fetches(QStringLiteral("nvoStStpStatus_4"), from), 0);
        EXPECT_EQ(Fetches(QStringLiteral("nviManOcc_14"), from), 0);
        // Loop 6 from nvoStStpStatus_5 and nviManOcc_15.
        EXPECT_EQ(page->Group(1)->title(), QStringLiteral("Exhaust fan"));
        // The fields set above come back as texts: 20 as 20.00, manual mode 2 as Manual, system
        // mode 3 as Cool, effective occupancy 2 as Bypass, output status 1 as On.
        EXPECT_EQ(page->Value(1, monitoring::SSBypassRemaining)->text(), QStringLiteral("20.00"));
        EXPECT_EQ(page->Value(1, monitoring::SSLoopControl)->text(), QStringLiteral("Manual"));
        EXPECT_EQ(page->Value(1, monitoring::SSSystemMode)->text(), QStringLiteral("Cool"));
        EXPECT_EQ(page->Value(1, monitoring::SSEffectiveOccupancy)->text(), QStringLiteral("Bypass"));
        EXPECT_EQ(page->Value(1, monitoring::SSOutput)->text(), QStringLiteral("On"));
        EXPECT_EQ(page->Occupancy(1)->currentText(), QStringLiteral("Standby"));
        sheet.adjustSize();
        testsupport::screenshot(&sheet, QStringLiteral("monitor-vn36c-startstop-loops"));

        // Bypass 65535 is no time; "Unoccupied" applied reaches the device, the poll goes on.
        SetNV(QStringLiteral("nvoStStpStatus_5"), [](pluginkit::CConfigImage& s) { s.SetWord(QStringLiteral("SSStatBypassRem6"), 65535); });
        // Setting the index alone would not count as the user's choice; Choose also emits
        // activated, which is what makes the page send the value.
        Choose(page->Occupancy(1), QStringLiteral("Unoccupied"));
        sheet.Button(12321)->click(); // Apply
        // Read straight after the click and before the clock moves, so the write belongs to Apply
        // and does not wait for a poll. Unoccupied is 1 in the variable's first byte, where
        // Standby was 3.
        EXPECT_EQ(Plant().nvByName("nviManOcc_15")->value.at(0), 1);
        // Moves the test's clock past the next poll, which is when the page picks up the new
        // bypass value.
        m_clock.advance(31000);
        // SetNV builds its image from zeros, so writing 65535 also cleared the mode and output set
        // at the start; only the bypass text still has a known expectation here.
        EXPECT_EQ(page->Value(1, monitoring::SSBypassRemaining)->text(), QStringLiteral("Invalid"));
        return 2;
    });
    // Only the question before the pages are added.
    EXPECT_EQ(messages().texts(), QStringList({"Do you want to add loop monitoring pages ?"}));
}

// Logic loops 1, 3 and 8 and 11 drive outputs: a page for loops 1-8 and one for 9-16, after the
// start/stop pages; the loops that drive nothing are greyed and never asked for.
TEST_F(PlantLoopPages, ALogicPageShowsItsConfiguredLoopsAndAsksForNoOther)
{
    // The four loops cover the ways to be configured: loop 1 drives a digital output alone, loops
    // 3 and 11 an analog one alone, loop 8 both. All of it must be in the device before the sheet
    // opens and reads it.
    ConfigureLogicLoop(1, 3, 0);
    ConfigureLogicLoop(3, 0, 2);
    ConfigureLogicLoop(8, 1, 1);
    ConfigureLogicLoop(11, 0, 4);
    // Names are numbered from 1, and the unconfigured loops 2 and 10 get one too, to show that a
    // greyed group keeps its name. SetDeviceFV changes the bytes already in the file, so the
    // start/stop names from SetUp stay.
    SetDeviceFV(QStringLiteral("Object_Name_Table"), [](pluginkit::CConfigImage& fv) {
        fv.SetText(QStringLiteral("LogicLoopName_1"), QStringLiteral("Fan interlock"));
        fv.SetText(QStringLiteral("LogicLoopName_2"), QStringLiteral("Spare"));
        fv.SetText(QStringLiteral("LogicLoopName_10"), QStringLiteral("Pump lead"));
        fv.SetText(QStringLiteral("LogicLoopName_11"), QStringLiteral("Boiler lockout"));
    });
    // The first argument counts from 0, so these are loops 1, 3, 8 and 11. The modes 2, 0 and 1
    // must read Manual, Auto and Disable, and the NaN must read Invalid.
    SetLogicStatus(0, 2, 1, std::numeric_limits<float>::quiet_NaN());
    SetLogicStatus(2, 0, 0, 12.25f);
    SetLogicStatus(7, 1, 0, 0.0f);
    SetLogicStatus(10, 0, 1, 42.5f);
    // Read from the device, the loops have no units: a number without one, with two decimals.
    const QString shown425 = QStringLiteral("42.50");
    Monitor(kPlant, [&](CMonitorPropSheet& sheet) {
        const int before = sheet.GetPageCount();
        AddLoopPages(sheet, messages());
        EXPECT_EQ(AddedTabs(sheet, before),
                  QStringList({"SSLoops 1-2", "SSLoops 5-6", "Logic Loops 1-8", "Logic Loops 9-16"}));
        CPCLLoopsMonPg* first = PageCaptioned<CPCLLoopsMonPg>(sheet, QStringLiteral("Logic Loops 1-8"));
        CPCLLoopsMonPg* second = PageCaptioned<CPCLLoopsMonPg>(sheet, QStringLiteral("Logic Loops 9-16"));
        EXPECT_TRUE(first && second);
        if (!first || !second)
            return 2;

        // Block 1, position 2 is loop 11: nvoLLStatus_10 under the name LogicLoopName_11.
        size_t from = Plant().log.size();
        // The second page is opened first, with its own starting point in the log, so that what it
        // asks for can be told from the first page's requests.
        EXPECT_TRUE(sheet.SetActivePage(second));
        // LoopAt gives the loop counted from 0: the page begins at 8, so position 2 is 10, which
        // is loop 11.
        EXPECT_EQ(second->LoopAt(2), 10);
        EXPECT_EQ(second->Group(2)->title(), QStringLiteral("Boiler lockout"));
        EXPECT_TRUE(second->Group(2)->isEnabled());
        EXPECT_EQ(second->Value(2, CPCLLoopsMonPg::AnalogOutput)->text(), shown425);
        EXPECT_EQ(second->Value(2, CPCLLoopsMonPg::LoopControl)->text(), QStringLiteral("Auto"));
        EXPECT_EQ(second->Value(2, CPCLLoopsMonPg::DigitalOutput)->text(), QStringLiteral("On"));
        EXPECT_TRUE(second->Unit(2)->text().isEmpty());
        EXPECT_EQ(second->Group(1)->title(), QStringLiteral("Pump lead  Unconfigured"));
        // Compares two truths, whether the status was fetched at all and whether this is loop 11,
        // so the number of fetches is left free.
        for (int i = 8; i < 16; ++i)
            EXPECT_EQ(Fetches(QStringLiteral("nvoLLStatus_%1").arg(i), from) > 0, i == 10) << i;

        // Loops 1, 3 and 8: three NVs; the five others greyed, labels and values too.
        from = Plant().log.size();
        // The starting point was moved on just before, otherwise the requests of the other page
        // would still be in the range counted.
        EXPECT_TRUE(sheet.SetActivePage(first));
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(Fetches(QStringLiteral("nvoLLStatus_%1").arg(i), from) > 0, i == 0 || i == 2 || i == 7) << i;
        // Positions 1, 3, 4, 5 and 6 are loops 2, 4, 5, 6 and 7, the ones given no output above.
        for (int k : {1, 3, 4, 5, 6}) {
            EXPECT_FALSE(first->Group(k)->isEnabled()) << k;
            EXPECT_TRUE(first->Group(k)->title().endsWith(QStringLiteral("  Unconfigured"))) << k;
            for (auto row : {CPCLLoopsMonPg::LoopControl, CPCLLoopsMonPg::DigitalOutput, CPCLLoopsMonPg::AnalogOutput}) {
                EXPECT_FALSE(first->Label(k, row)->isEnabled()) << k;
                EXPECT_FALSE(first->Value(k, row)->isEnabled()) << k;
                // Empty, and not Invalid: that text is for a value the device gave that is no
                // number, as loop 1's below.
                EXPECT_TRUE(first->Value(k, row)->text().isEmpty()) << k;
            }
        }
        EXPECT_EQ(first->Group(1)->title(), QStringLiteral("Spare  Unconfigured"));
        EXPECT_EQ(first->Group(0)->title(), QStringLiteral("Fan interlock"));
        EXPECT_EQ(first->Value(0, CPCLLoopsMonPg::LoopControl)->text(), QStringLiteral("Manual"));
        EXPECT_EQ(first->Value(0, CPCLLoopsMonPg::DigitalOutput)->text(), QStringLiteral("On"));
        EXPECT_EQ(first->Value(0, CPCLLoopsMonPg::AnalogOutput)->text(), QStringLiteral("Invalid"));
        EXPECT_EQ(first->Value(7, CPCLLoopsMonPg::LoopControl)->text(), QStringLiteral("Disable"));
        EXPECT_EQ(first->Value(7, CPCLLoopsMonPg::DigitalOutput)->text(), QStringLiteral("Off"));
        EXPECT_TRUE(first->Notice()->isHidden());
        sheet.adjustSize();
        testsupport::screenshot(&sheet, QStringLiteral("monitor-vn36c-logic-loops"));

        // The device falls silent after loop 1's answer: loop 3 keeps its text, loop 8 is not asked.
        SetLogicStatus(0, 0, 0, 5.0f);
        SetLogicStatus(2, 2, 1, 99.0f);
        // The text is taken from the page after the device already holds 99.0, so it is the old
        // 12.25 reading that must survive the broken refresh.
        const QString loop3 = first->Value(2, CPCLLoopsMonPg::AnalogOutput)->text();
        from = Plant().log.size();
        Plant().faults.silentFrom = int(from) + 2;
        // The refresh asks for loops 1, 3 and 8 in that order, one request each. With silence from
        // the second request on, loop 1 is updated, loop 3 gets no answer and the refresh ends
        // with 0.
        EXPECT_EQ(first->Refresh(), 0);
        EXPECT_EQ(first->Value(0, CPCLLoopsMonPg::LoopControl)->text(), QStringLiteral("Auto"));
        EXPECT_EQ(first->Value(2, CPCLLoopsMonPg::AnalogOutput)->text(), loop3);
        // The device now has mode 2 for loop 3, which would read Manual; Auto shows that the mode
        // is kept together with the number.
        EXPECT_EQ(first->Value(2, CPCLLoopsMonPg::LoopControl)->text(), QStringLiteral("Auto"));
        // The refresh stops at the first request left unanswered, so a silent device costs one
        // wait and not one for each loop.
        EXPECT_EQ(Fetches(QStringLiteral("nvoLLStatus_7"), from), 0);
        EXPECT_TRUE(first->Notice()->isHidden());
        return 2;
    });
    EXPECT_EQ(messages().texts(), QStringList({"Do you want to add loop monitoring pages ?"}));
}

// With the project's copy current, the loops' units come from the project: each analog output is
// converted from the unit the device gives it in to the loop's display unit.
TEST_F(PlantLoopPages, ALogicLoopsAnalogOutputIsShownInItsProjectUnit)
{
    const ControllerData plant = Record(QLatin1String(kPlant));
    // State 2 replaces the 1 that SetUp wrote: the sheet now takes the configuration from the
    // project, so the loops are set up with EditStored and not in the device's files.
    Db().ExecuteSQL("UPDATE \"Controllers\" SET \"Config_State\" = 2 WHERE \"Controller_Name\" = 'VN36C_1'");
    for (int loop : {1, 2, 3})
        EditStored(plant, pluginkit::ImageKind::FV, QStringLiteral("Logic_Configuration%1").arg(loop),
                   [](pluginkit::CConfigImage& fv) { fv.SetByte(QStringLiteral("DCAO_AO"), 1); });
    // One item is stored for each logic loop, in loop order, and items[0] belongs to loop 1. The
    // first three are then replaced by the cases under test: -1 in the third and fourth fields
    // leaves the display unit to the project, a unit there overrides it.
    QStringList items;
    for (int n = 1; n <= models::vn36c::kLogicLoops; ++n)
        items << QStringLiteral("Loop %1~Temperature~-1~-1~95").arg(n);
    items[0] = QStringLiteral("Mixed air~Temperature~-1~-1~62"); // shown in the project's Deg F
    items[1] = QStringLiteral("Return air~Temperature~62~62~62"); // kept in Deg C
    items[2] = QStringLiteral("Outdoor air~Temperature~-1~-1~62");
    ASSERT_EQ(extlists::StoreItems(Db(), plant, models::vn36c::record::LogicLoopUnits, items), 1);
    // The status still comes from the device even though the configuration does not, and these
    // numbers are in the device's unit, Deg C.
    SetLogicStatus(0, 0, 0, 20.0f);
    SetLogicStatus(1, 0, 0, 21.5f);
    SetLogicStatus(2, 0, 0, 7.0f);
    // Taken before the sheet opens, so that the check at the end covers the opening and the adding
    // of pages as well.
    const size_t start = Plant().log.size();
    Monitor(kPlant, [&](CMonitorPropSheet& sheet) {
        AddLoopPages(sheet, messages());
        CPCLLoopsMonPg* page = PageCaptioned<CPCLLoopsMonPg>(sheet, QStringLiteral("Logic Loops 1-8"));
        EXPECT_NE(page, nullptr);
        if (!page)
            return 2;
        EXPECT_TRUE(sheet.SetActivePage(page));
        // Loop 1 is converted, 20.0 * 1.8 + 32 = 68.0, and loop 3 likewise, 7.0 * 1.8 + 32 = 44.6.
        // Loop 2 keeps Deg C and so its 21.5, shown with two decimals where Deg F has one.
        const struct {
            int position;
            const char* unit;
            const char* value;
        } cases[] = {{0, "Deg F", "68.0"}, {1, "Deg C", "21.50"}, {2, "Deg F", "44.6"}};
        for (const auto& c : cases) {
            EXPECT_EQ(page->Unit(c.position)->text(), QLatin1String(c.unit)) << c.position;
            EXPECT_EQ(page->Value(c.position, CPCLLoopsMonPg::AnalogOutput)->text(), QLatin1String(c.value)) << c.position;
        }
        // A loop that drives nothing keeps an empty unit.
        EXPECT_TRUE(page->Unit(3)->text().isEmpty());
        return 2;
    });
    // No file variable was read from the device (each such read starts with its program version).
    EXPECT_EQ(Fetches(QStringLiteral("nroPgmVer"), start), 0);
}

// Over UDP against lonsim, the configuration from the project (its copy current): logic loop 11
// alone drives an output, its status read from the device.
class PlantLogicLoopsOverUdp : public MonitorTest {
protected:
    static constexpr const char* kPlant = "VN36C_1";
    plugintest::Site SiteKind() const override { return plugintest::Site::Udp; }
    QByteArray SiteText() const override
    {
        // No file lines follow the device here, unlike in PlantLoopPages: the configuration is
        // taken from the project, and only the status is needed from the device.
        return Site() + "device VN36C_1 type=30 neuron=04A5C1000518 state=4 domain=123456 subnet=1 node=24\n";
    }
    void SetUp() override
    {
        MonitorTest::SetUp();
        // A failed ASSERT in SetUp keeps the test body from running, so the test can rely on the
        // controller being there.
        ASSERT_NE(Add(QLatin1String(kPlant), ctype::VN36C, 24, 2, 1, QStringLiteral("04A5C1000518")), nullptr);
        Db().ExecuteSQL("UPDATE \"Controllers\" SET \"Config_State\" = 2 WHERE \"Controller_Name\" = 'VN36C_1'");
        const ControllerData plant = Record(QLatin1String(kPlant));
        // This single edit makes loop 11 the one configured loop, which is why exactly one page is
        // expected later.
        EditStored(plant, pluginkit::ImageKind::FV, QStringLiteral("Logic_Configuration11"),
                   [](pluginkit::CConfigImage& fv) { fv.SetByte(QStringLiteral("OR_DO"), 2); });
        EditStored(plant, pluginkit::ImageKind::FV, QStringLiteral("Object_Name_Table"), [](pluginkit::CConfigImage& fv) {
            fv.SetText(QStringLiteral("LogicLoopName_11"), QStringLiteral("Boiler lockout"));
        });
        QStringList items;
        for (int n = 1; n <= models::vn36c::kLogicLoops; ++n)
            items << QStringLiteral("Loop %1~Temperature~-1~-1~62").arg(n);
        ASSERT_EQ(extlists::StoreItems(Db(), plant, models::vn36c::record::LogicLoopUnits, items), 1);
    }
};

// The status is given as the raw bytes of the variable: 02 is the mode, 01 the digital output, and
// 41a00000 the float 20.0 with its highest byte first.
TEST_F(PlantLogicLoopsOverUdp, TheLoopsStatusIsReadFromTheDevice)
{
    // Manual, on, 20.0 (Deg C in the device).
    ASSERT_TRUE(LonsimSetOutput(QLatin1String(kPlant), QStringLiteral("nvoLLStatus_10"), QStringLiteral("020141a00000")));
    Monitor(kPlant, [&](CMonitorPropSheet& sheet) {
        const int before = sheet.GetPageCount();
        // The answer is set before the click because the question comes up while the click is
        // being handled.
        messages().answer(platform::IDYES);
        sheet.findChild<QPushButton*>(QStringLiteral("101"))->click();
        EXPECT_EQ(sheet.GetPageCount(), before + 1);
        // New pages go to the end of the sheet, so the last one is the page added; the cast gives
        // null if it is of another kind.
        auto* page = dynamic_cast<CPCLLoopsMonPg*>(sheet.GetPage(sheet.GetPageCount() - 1));
        EXPECT_NE(page, nullptr);
        if (!page)
            return 2;
        EXPECT_EQ(page->Caption(), QStringLiteral("Logic Loops 9-16"));
        EXPECT_TRUE(sheet.SetActivePage(page));
        EXPECT_EQ(page->Group(2)->title(), QStringLiteral("Boiler lockout"));
        EXPECT_EQ(page->Value(2, CPCLLoopsMonPg::LoopControl)->text(), QStringLiteral("Manual"));
        EXPECT_EQ(page->Value(2, CPCLLoopsMonPg::DigitalOutput)->text(), QStringLiteral("On"));
        // 20.0 from the device through the loop's stored unit: 20.0 * 1.8 + 32 = 68.0. The page
        // starts at loop 9, so position 2 is loop 11.
        EXPECT_EQ(page->Value(2, CPCLLoopsMonPg::AnalogOutput)->text(), QStringLiteral("68.0"));
        EXPECT_EQ(page->Unit(2)->text(), QStringLiteral("Deg F"));
        return 2;
    });
    EXPECT_EQ(messages().texts(), QStringList({"Do you want to add loop monitoring pages ?"}));
}

} // namespace
