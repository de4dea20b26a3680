// The VN36C's control loop pages that Loops adds after the start/stop pages, against its simulated
// device: which loops get one, the status in the loop's display unit, what the configuration leaves
// out marked after each refresh, the manual occupancy written back while the poll goes on, and a
// device that falls silent.
#include "CPCCLLoops.h"
#include "CPCLLoopsMonPg.h"
#include "CSSLoopPCMonPg.h"
#include "DeviceProofs.h"
#include "ExtensionLists.h"
#include "PlantLoopFixture.h"
#include "Screenshot.h"
#include "VN36C.h"

#include <QGroupBox>
#include <QTabWidget>

#include <limits>

namespace {

using monitoring::CMonitorPropSheet;
using monitoring::CPCCLLoops;

// Tests set up the loops with ConfigureLoop before Monitor opens the sheet, then let AddLoopPages
// add the pages and find them again by their class. The helpers that take a page count need the
// one read before AddLoopPages, since they treat each page from that index on as added.
class PlantControlLoopPage : public PlantLoopPages {
protected:
    // Loop m (0-9): its type and which outputs it has (AO_Index1-4, DO_Index1-16, AuxIndex).
    struct Outputs {
        int type = 0;
        // The numbers are the 1-based suffixes of the field names, so analog {1} means AO_Index1
        // and stages {16} means DO_Index16.
        std::vector<int> analog, stages;
        bool aux = false;
    };
    // m counts from 0 but the configuration's name counts from 1: m = 2 writes
    // Flexible_Loop_Config3. Outputs left out of the lists are not written as zero here, so they
    // keep what the image already holds; AuxIndex is written either way.
    void ConfigureLoop(int m, const Outputs& o, int sensorUnit = 62)
    {
        SetDeviceFV(QStringLiteral("Flexible_Loop_Config%1").arg(m + 1), [&](pluginkit::CConfigImage& fv) {
            fv.SetBits(QStringLiteral("Type"), short(o.type));
            // The page tests depend on an index being nonzero, not on which one it is: AO_Index1
            // gets 2, DO_Index1 gets 1, and an aux output gets 7 where 0 stands for none.
            for (int j : o.analog)
                fv.SetByte(QStringLiteral("AO_Index%1").arg(j), std::uint8_t(j + 1));
            for (int s : o.stages)
                fv.SetByte(QStringLiteral("DO_Index%1").arg(s), std::uint8_t(s));
            fv.SetByte(QStringLiteral("AuxIndex"), o.aux ? 7 : 0);
            fv.SetByte(QStringLiteral("EUIndexControlAI"), std::uint8_t(sensorUnit));
        });
    }
    // The loops of the control loop pages Loops added, in tab order.
    static std::vector<int> ControlLoopPages(CMonitorPropSheet& sheet, int before)
    {
        // A page of another class fails the cast and is skipped, so the result holds loop numbers,
        // not tab positions.
        std::vector<int> loops;
        for (int i = before; i < sheet.GetPageCount(); ++i)
            if (auto* page = dynamic_cast<CPCCLLoops*>(sheet.GetPage(i)))
                loops.push_back(page->Loop());
        return loops;
    }
    // The kinds of the pages Loops added: S start/stop, L logic, C control loop.
    static QString AddedKinds(CMonitorPropSheet& sheet, int before)
    {
        QString kinds;
        for (int i = before; i < sheet.GetPageCount(); ++i) {
            monitoring::CMonitorPage* page = dynamic_cast<monitoring::CMonitorPage*>(sheet.GetPage(i));
            // A page of none of the three kinds, or one that failed the first cast, becomes '?',
            // which makes the comparison with the expected string fail instead of passing
            // unnoticed.
            kinds += dynamic_cast<monitoring::CSSLoopPCMonPg*>(page)   ? 'S'
                     : dynamic_cast<monitoring::CPCLLoopsMonPg*>(page) ? 'L'
                     : dynamic_cast<CPCCLLoops*>(page)                 ? 'C'
                                                                       : '?';
        }
        return kinds;
    }
    // Searches the whole sheet by loop number and gives null when that loop has no page. Callers
    // leave the sheet's callback early then, because EXPECT_NE alone would let them go on to use
    // the null pointer.
    static CPCCLLoops* PageOf(CMonitorPropSheet& sheet, int loop)
    {
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            if (auto* page = dynamic_cast<CPCCLLoops*>(sheet.GetPage(i)); page && page->Loop() == loop)
                return page;
        return nullptr;
    }
};

TEST_F(PlantControlLoopPage, LoopsAddsAPageForEachLoopOfTypeOneOrTwoWithAnOutput)
{
    // The row's position is the loop number m. The fourth row shows that analog outputs 2 to 4 and
    // an aux output do not earn a page by themselves, while a single stage, even the sixteenth,
    // does.
    const struct {
        Outputs outputs;
        bool paged;
    } loops[] = {
        {{3, {1}, {1, 2}, true}, false}, // type 3
        {{1, {}, {16}}, true},           // only its last stage
        {{2, {1}, {}}, true},            // only its first analog output
        {{1, {2, 3, 4}, {}, true}, false}, // analog outputs, but not the first
        {{0, {1}, {1}}, false},          // no type
        {{2, {}, {}}, false},            // nothing to drive
    };
    // The logic loop stays configured for both runs below, and both expected strings hold one L,
    // which shows that control loop pages come after the logic page.
    ConfigureLogicLoop(12, 3, 0);
    std::vector<int> expected;
    for (int m = 0; m < int(std::size(loops)); ++m) {
        ConfigureLoop(m, loops[m].outputs);
        // Loops are pushed in ascending order, so the table gives {1, 2}, and the later comparison
        // checks the tab order as well as the choice of loops.
        if (loops[m].paged)
            expected.push_back(m);
    }
    Monitor(kPlant, [&](CMonitorPropSheet& sheet) {
        // Must be read before AddLoopPages; afterwards the count would include the added pages and
        // the helpers would find none.
        const int before = sheet.GetPageCount();
        AddLoopPages(sheet, messages());
        EXPECT_EQ(AddedKinds(sheet, before), QStringLiteral("SSLCC"));
        EXPECT_EQ(ControlLoopPages(sheet, before), expected);
        return 2;
    });

    // All ten of type 3: the start/stop pages alone.
    for (int m = 0; m < 10; ++m)
        ConfigureLoop(m, {3, {1, 2}, {1, 5}, true});
    // Each loop now has its first analog output and its first stage, so only the type can keep the
    // pages away.
    Monitor(kPlant, [&](CMonitorPropSheet& sheet) {
        const int before = sheet.GetPageCount();
        AddLoopPages(sheet, messages());
        EXPECT_EQ(AddedKinds(sheet, before), QStringLiteral("SSL"));
        return 2;
    });
}

// Loop m = 2 goes by two numberings: its variables end in _2, while its name field and the field
// inside nviManOcc_2 end in 3. Mixing them up would set or read another loop.
TEST_F(PlantControlLoopPage, TheThirdLoopShowsItsStatusMarksWhatItLeavesOutAndWritesItsManualOccupancy)
{
    using R = monitoring::FlexibleLoopRow;
    // Loop 3 (m = 2): the primary output modulates, sequence 1 drives stages 1 and 2 (its command is
    // then no value of its own), sequence 2 has no output, sequence 3 an analog one; no aux output.
    ConfigureLoop(2, {1, {1, 2, 4}, {5, 6}});
    SetDeviceFV(QStringLiteral("Object_Name_Table"), [](pluginkit::CConfigImage& fv) {
        fv.SetText(QStringLiteral("FlexibleControlLoopName_3"), QStringLiteral("Boiler loop"));
    });
    // Kept as a lambda because the status is set twice, before the sheet opens and again before
    // the poll. Only the primary command and the set point differ between the two.
    const auto status = [this](int primary, float setpoint) {
        SetNV(QStringLiteral("nvoFTStatus_2"), [&](pluginkit::CConfigImage& s) {
            // Temperatures convert with the offset: 20.0 x 1.8 + 32 = 68.0 for the set point and
            // 21.5 x 1.8 + 32 = 70.7 for the sensor. The reset amount is a difference, so it is
            // only scaled: 5.0 x 1.8 = 9.0.
            s.SetFloat(QStringLiteral("FlexStatEffSetPt_2"), setpoint);
            s.SetFloat(QStringLiteral("FlexStatCntrlSensor_2"), 21.5f);
            s.SetFloat(QStringLiteral("FlexStatResetAmnt_2"), 5.0f);
            s.SetWord(QStringLiteral("FlexStatBPRem_2"), 15);
            s.SetBits(QStringLiteral("FlexStatManualMode_2"), 2);
            s.SetByte(QStringLiteral("FlexStatEffOcc_2"), 2);
            s.SetByte(QStringLiteral("FlexStatSchedOcc_2"), 1);
            s.SetByte(QStringLiteral("FlexStatSensorOcc_2"), 255);
            s.SetByte(QStringLiteral("FlexStatSysMode_2"), 2);
            s.SetByte(QStringLiteral("FlexStatDLCStat_2"), 1);
            s.SetByte(QStringLiteral("FlexStatCmdPri_2"), std::uint8_t(primary));
            // Sequences 1 and 2 report 40 and 30 although the page must show both as
            // "Unconfigured": the loop's configuration decides what is shown, not whether the
            // device sends a number. The aux status bit below is set for the same reason.
            s.SetByte(QStringLiteral("FlexStatCmdSeq1_2"), 40);
            s.SetByte(QStringLiteral("FlexStatCmdSeq2_2"), 30);
            s.SetByte(QStringLiteral("FlexStatCmdSeq3_2"), 50);
            s.SetBits(QStringLiteral("FlexStatSeq1StgOn1_2"), 1);
            s.SetBits(QStringLiteral("FlexStatAOStgOn1_2"), 1);
            s.SetBits(QStringLiteral("FlexStatAuxStatus_2"), 1);
        });
    };
    status(255, 20.0f);
    SetNV(QStringLiteral("nviManOcc_2"), [](pluginkit::CConfigImage& s) { s.SetByte(QStringLiteral("nviManOcc3"), 3); });
    Monitor(kPlant, [&](CMonitorPropSheet& sheet) {
        const int before = sheet.GetPageCount();
        AddLoopPages(sheet, messages());
        EXPECT_EQ(ControlLoopPages(sheet, before), std::vector<int>{2});
        CPCCLLoops* page = PageOf(sheet, 2);
        EXPECT_NE(page, nullptr);
        if (!page)
            return 2;
        // Marks the end of the device's log, so that the two fetch counts below include only reads
        // made from the page's activation on, not those made while the sheet and its pages were
        // built.
        const size_t from = Plant().log.size();
        EXPECT_TRUE(sheet.SetActivePage(page));
        // The last tab is this loop's because control loop pages come last and only one was added.
        // Its text is the name stored in the Object_Name_Table.
        EXPECT_EQ(sheet.TabControl()->tabText(sheet.GetPageCount() - 1), QStringLiteral("Boiler loop"));
        EXPECT_GE(Fetches(QStringLiteral("nvoFTStatus_2"), from), 1);
        EXPECT_GE(Fetches(QStringLiteral("nviManOcc_2"), from), 1);
        // Degrees C from the device, shown in the British project's degrees F.
        const std::vector<std::pair<R, QString>> shown = {
            {R::FLEffectiveSetpoint, "68.0"}, {R::FLControlSensor, "70.7"}, {R::FLResetAmount, "9.0"},
            {R::FLBypassRemaining, "15.00"}, {R::FLLoopControl, "Manual"}, {R::FLEffectiveOccupancy, "Bypass"},
            {R::FLScheduledOccupancy, "Unoccupied"}, {R::FLSensorOccupancy, "Null"},
            {R::FLSystemMode, "Morning Warmup"}, {R::FLDlcStatus, "Shed"}, {R::FLPrimaryCommand, "Invalid"},
            {R::FLSeq1Command, "Unconfigured"}, {R::FLSeq2Command, "Unconfigured"}, {R::FLSeq3Command, "50.000"},
            {R::FLAuxStatus, "Unconfigured"}};
        for (const auto& [row, text] : shown)
            EXPECT_EQ(page->Value(row)->text(), text) << row;
        for (R row : {R::FLSeq1Command, R::FLSeq2Command, R::FLAuxStatus})
            EXPECT_FALSE(page->Value(row)->isEnabled()) << row;
        // A command of 255 shows as "Invalid", but the output is configured, so the row stays
        // enabled. Only what the configuration leaves out is disabled.
        EXPECT_TRUE(page->Value(R::FLPrimaryCommand)->isEnabled());
        EXPECT_TRUE(page->Value(R::FLSeq3Command)->isEnabled());
        // Sequence 1's stages 1 and 2 are configured; every other stage is not.
        for (int s = 0; s < monitoring::kFlexibleLoopStages; ++s) {
            // Stage(s) counts from 0 and DO_Index from 1, so the configured DO_Index5 and
            // DO_Index6 are stages 4 and 5. Stage 4 is "On" by the Seq1StgOn1 bit; no bit was set
            // for stage 5, which therefore reads "Off".
            const QString expected = s == 4 ? "On" : s == 5 ? "Off" : "Unconfigured";
            EXPECT_EQ(page->Stage(s)->text(), expected) << s;
            EXPECT_EQ(page->Stage(s)->isEnabled(), s == 4 || s == 5) << s;
        }
        EXPECT_EQ(page->Unit(0)->text(), QStringLiteral("Deg F"));
        EXPECT_EQ(page->Unit(1)->text(), QStringLiteral("Deg F"));
        // The reset amount has a unit of its own for temperature differences, matching its
        // conversion without the offset of 32.
        EXPECT_EQ(page->Unit(2)->text(), QStringLiteral("DDF"));
        EXPECT_EQ(page->Unit(3)->text(), QStringLiteral("Min"));
        EXPECT_EQ(page->Occupancy()->currentText(), QStringLiteral("Standby"));
        QStringList items;
        for (int i = 0; i < page->Occupancy()->count(); ++i)
            items << page->Occupancy()->itemText(i);
        // The list is in alphabetical order, so an item's position is not the device's value:
        // "Unoccupied" is item 4 but is sent as 1, and "Bypass" is item 0 but stands for 2.
        EXPECT_EQ(items, (QStringList{"Bypass", "Null", "Occupied", "Standby", "Unoccupied"}));
        EXPECT_TRUE(page->Notice()->isHidden());
        sheet.adjustSize();
        testsupport::screenshot(&sheet, QStringLiteral("monitor-vn36c-control-loop"));

        // "Unoccupied" applied reaches the device; the poll goes on and shows the next values.
        Choose(page->Occupancy(), QStringLiteral("Unoccupied"));
        sheet.Button(12321)->click(); // Apply
        EXPECT_EQ(Plant().nvByName("nviManOcc_2")->value.at(0), 1);
        // Not a number is how this status gives a set point without a value; it must show as
        // "Invalid" and not as a converted figure.
        status(100, std::numeric_limits<float>::quiet_NaN());
        // The poll period is 30 s, so 31 s on the virtual clock brings one due without a real
        // wait.
        m_clock.advance(31000);
        EXPECT_EQ(page->Value(R::FLPrimaryCommand)->text(), QStringLiteral("100.000"));
        EXPECT_EQ(page->Value(R::FLEffectiveSetpoint)->text(), QStringLiteral("Invalid"));
        // The second status again carries 40 for sequence 1, so the refresh has to mark the row
        // anew after filling in the values.
        EXPECT_EQ(page->Value(R::FLSeq1Command)->text(), QStringLiteral("Unconfigured"));
        EXPECT_EQ(page->Stage(0)->text(), QStringLiteral("Unconfigured"));
        return 2;
    });
}

TEST_F(PlantControlLoopPage, ADeviceSilentMidRefreshKeepsWhatWasShown)
{
    using R = monitoring::FlexibleLoopRow;
    // Unit 95 is the one this test uses for a sensor without a unit, so the first three unit
    // labels must stay empty.
    ConfigureLoop(0, {2, {1}, {}}, 95);
    SetNV(QStringLiteral("nvoFTStatus_0"), [](pluginkit::CConfigImage& s) { s.SetWord(QStringLiteral("FlexStatBPRem_0"), 30); });
    SetNV(QStringLiteral("nviManOcc_0"), [](pluginkit::CConfigImage& s) { s.SetByte(QStringLiteral("nviManOcc1"), 1); });
    Monitor(kPlant, [&](CMonitorPropSheet& sheet) {
        AddLoopPages(sheet, messages());
        CPCCLLoops* page = PageOf(sheet, 0);
        EXPECT_NE(page, nullptr);
        if (!page)
            return 2;
        EXPECT_TRUE(sheet.SetActivePage(page));
        EXPECT_EQ(page->Value(R::FLBypassRemaining)->text(), QStringLiteral("30.00"));
        EXPECT_EQ(page->Occupancy()->currentText(), QStringLiteral("Unoccupied"));
        // A sensor without a unit: no unit shown.
        for (int k = 0; k < 3; ++k)
            EXPECT_TRUE(page->Unit(k)->text().isEmpty()) << k;

        // The status answers, the manual occupancy does not: the new status shows, the choice stays.
        SetNV(QStringLiteral("nvoFTStatus_0"), [](pluginkit::CConfigImage& s) { s.SetWord(QStringLiteral("FlexStatBPRem_0"), 45); });
        // The device now holds 0 where the page shows 1. If the failed read were taken for an
        // answer, the choice would move away from "Unoccupied".
        SetNV(QStringLiteral("nviManOcc_0"), [](pluginkit::CConfigImage& s) { s.SetByte(QStringLiteral("nviManOcc1"), 0); });
        // Requests are counted over the whole log. With 40 logged, request 41 is still answered
        // and 42 is not, so this depends on Refresh asking for the status first and the manual
        // occupancy second.
        Plant().faults.silentFrom = int(Plant().log.size()) + 2;
        // The result is 1 once the status has arrived, even though the occupancy read failed, and
        // 0 below when the status itself gets no answer.
        EXPECT_EQ(page->Refresh(), 1);
        EXPECT_EQ(page->Value(R::FLBypassRemaining)->text(), QStringLiteral("45.00"));
        EXPECT_EQ(page->Occupancy()->currentText(), QStringLiteral("Unoccupied"));
        EXPECT_EQ(page->Stage(0)->text(), QStringLiteral("Unconfigured"));

        // Silent from the status on: nothing changes, the notice is gone.
        SetNV(QStringLiteral("nvoFTStatus_0"), [](pluginkit::CConfigImage& s) { s.SetWord(QStringLiteral("FlexStatBPRem_0"), 50); });
        // The fault set above is still in force, so the status request fails too and the 50 on the
        // device must not reach the page.
        EXPECT_EQ(page->Refresh(), 0);
        EXPECT_EQ(page->Value(R::FLBypassRemaining)->text(), QStringLiteral("45.00"));
        EXPECT_TRUE(page->Notice()->isHidden());
        return 2;
    });
}

// Over UDP, commissioned with the project's copy current: the loops come from the project, the loop's
// unit from its record (kept in Deg C in a British project), and Apply's choice is on the device.
class PlantControlLoopPageOverUdp : public PlantControlLoopPage {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::Udp; }
    QByteArray SiteText() const override
    {
        // The status starts as 27 zero bytes, the length also given in its site line, so a field
        // not set below reads as zero.
        pluginkit::CConfigImage status =
            pluginkit::CConfigImage::FromBytes(ctype::VN36C, pluginkit::ImageKind::NV, QStringLiteral("nvoFTStatus_1"),
                                               QByteArray(27, '\0'));
        status.SetFloat(QStringLiteral("FlexStatEffSetPt_1"), 20.0f);
        status.SetFloat(QStringLiteral("FlexStatResetAmnt_1"), 1.5f);
        status.SetByte(QStringLiteral("FlexStatCmdPri_1"), 64);
        // The indented lines belong to the device that the base text ends with, so they have to be
        // appended. The manual occupancy starts as 02, which the page shows as "Bypass".
        return PlantLoopPages::SiteText() + "  nv 237 nvoFTStatus_1 27 " + status.Bytes().toHex() +
               "\n  nv 461 nviManOcc_1 1 02\n";
    }
};

TEST_F(PlantControlLoopPageOverUdp, TheProjectsLoopReadsTheDeviceAndApplyWritesIt)
{
    const ControllerData plant = Record(QLatin1String(kPlant));
    // With state 2 the configuration is taken from the project, so the loop is edited in the
    // stored copy only and the device's own is left alone. This has to happen before Monitor opens
    // the sheet.
    Db().ExecuteSQL("UPDATE \"Controllers\" SET \"Config_State\" = 2 WHERE \"Controller_Name\" = 'VN36C_1'");
    EditStored(plant, pluginkit::ImageKind::FV, QStringLiteral("Flexible_Loop_Config2"), [](pluginkit::CConfigImage& fv) {
        fv.SetBits(QStringLiteral("Type"), 2);
        fv.SetByte(QStringLiteral("AO_Index1"), 1);
        fv.SetByte(QStringLiteral("EUIndexControlAI"), 62);
    });
    QStringList items;
    for (int n = 1; n <= 10; ++n)
        items << QStringLiteral("Loop %1~Temperature~-1~-1~95").arg(n);
    // Item 1 belongs to loop m = 1. The configuration's unit 62 is the one shown as Deg F in the
    // earlier test, so Deg C on the page shows that this record was used.
    items[1] = QStringLiteral("Supply air~Temperature~62~62~95");
    ASSERT_EQ(extlists::StoreItems(Db(), plant, models::vn36c::record::MainSensorUnits, items), 1);
    Monitor(kPlant, [&](CMonitorPropSheet& sheet) {
        const int before = sheet.GetPageCount();
        AddLoopPages(sheet, messages());
        EXPECT_EQ(ControlLoopPages(sheet, before), std::vector<int>{1});
        CPCCLLoops* page = PageOf(sheet, 1);
        EXPECT_NE(page, nullptr);
        if (!page)
            return 2;
        EXPECT_TRUE(sheet.SetActivePage(page));
        // The value is shown as the device sends it, unconverted, and with two decimals where the
        // Deg F display has one.
        EXPECT_EQ(page->Value(monitoring::FLEffectiveSetpoint)->text(), QStringLiteral("20.00"));
        EXPECT_EQ(page->Value(monitoring::FLResetAmount)->text(), QStringLiteral("1.50"));
        EXPECT_EQ(page->Value(monitoring::FLPrimaryCommand)->text(), QStringLiteral("64.000"));
        EXPECT_EQ(page->Unit(0)->text(), QStringLiteral("Deg C"));
        EXPECT_EQ(page->Unit(2)->text(), QStringLiteral("DDK"));
        EXPECT_EQ(page->Occupancy()->currentText(), QStringLiteral("Bypass"));
        Choose(page->Occupancy(), QStringLiteral("Standby"));
        sheet.Button(12321)->click(); // Apply
        return 2;
    });
    const std::string dump = LonsimDump().toStdString();
    // The device is rebuilt from the simulator's dump and looked up by its neuron ID. The
    // unique_ptr owns it, and the variable checked below points into it, so it must live until the
    // last check.
    const std::unique_ptr<lonsim::Device> device = plugintest::DeviceFromDump(dump, plugintest::DeviceNameInDump(dump, QLatin1String(kNeuron)));
    ASSERT_NE(device, nullptr);
    const lonproto::NvEntry* nv = device->nvByName("nviManOcc_1");
    ASSERT_NE(nv, nullptr);
    // "Standby" is 3 on the device; comparing the whole value also checks that it is still one
    // byte long.
    EXPECT_EQ(nv->value, lonproto::Bytes{3});
    // The list was not cleared, so it holds the question asked when the pages were added and shows
    // that Apply raised no message.
    EXPECT_EQ(messages().texts(), QStringList({"Do you want to add loop monitoring pages ?"}));
}

// Over UDP, a device that takes no update of the loop's manual occupancy: Apply says which point of
// which controller was not written, and the device keeps its value.
class PlantControlLoopRefusedOverUdp : public PlantControlLoopPageOverUdp {
protected:
    // 461 is the index that the base class's text gives nviManOcc_1; the two must stay equal or
    // the refusal would miss this variable.
    QByteArray SiteText() const override { return PlantControlLoopPageOverUdp::SiteText() + "  fault refuse 128 1 461\n"; }
};

TEST_F(PlantControlLoopRefusedOverUdp, ARefusedManualOccupancyIsToldByPointAndController)
{
    EditStored(Record(QLatin1String(kPlant)), pluginkit::ImageKind::FV, QStringLiteral("Flexible_Loop_Config2"),
               [](pluginkit::CConfigImage& fv) {
                   fv.SetBits(QStringLiteral("Type"), 2);
                   fv.SetByte(QStringLiteral("AO_Index1"), 1);
               });
    Db().ExecuteSQL("UPDATE \"Controllers\" SET \"Config_State\" = 2 WHERE \"Controller_Name\" = 'VN36C_1'");
    Monitor(kPlant, [&](CMonitorPropSheet& sheet) {
        AddLoopPages(sheet, messages());
        CPCCLLoops* page = PageOf(sheet, 1);
        EXPECT_NE(page, nullptr);
        if (!page)
            return 2;
        EXPECT_TRUE(sheet.SetActivePage(page));
        // Reading still works under this fault: the page shows the device's value 2, and only the
        // update is refused.
        EXPECT_EQ(page->Occupancy()->currentText(), QStringLiteral("Bypass"));
        // Drops the question that AddLoopPages raised, so that the exact comparison below sees
        // only what Apply reports.
        messages().clear();
        Choose(page->Occupancy(), QStringLiteral("Standby"));
        sheet.Button(12321)->click(); // Apply
        return 2;
    });
    // The message counts loops from 1, so loop m = 1 is "Manual Occupancy 2". The exact list also
    // shows that the refusal is told once.
    EXPECT_EQ(messages().texts(),
              QStringList{"Manual Occupancy 2 of VN36C_1 was not written: the device did not take the update."});
    const std::string dump = LonsimDump().toStdString();
    const std::unique_ptr<lonsim::Device> device =
        plugintest::DeviceFromDump(dump, plugintest::DeviceNameInDump(dump, QLatin1String(kNeuron)));
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->nvByName("nviManOcc_1")->value, lonproto::Bytes{2});
}

} // namespace
