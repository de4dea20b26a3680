// The K2410's summary labels and set point rules without a window, and what the thermostat pages
// read and write of a simulated K2410 in the process: its configuration files by file transfer with
// the in-use claim, the set points and overrides of its tab, and the write-back.
#include "CConfigImage.h"
#include "CEnumStringTable.h"
#include "ControllerModels.h"
#include "K2410Access.h"
#include "K2410Labels.h"
#include "K2410Setpoints.h"
#include "MonitorLibrary.h"
#include "MonitorStrings.h"
#include "PluginFixture.h"
#include "PointValues.h"
#include "WireLog.h"

#include <memory>

namespace {

using monitoring::K2410Equipment;
using monitoring::K2410SetpointModel;

// The row starts at 1, so a row of 255 found later was set by the labelling code.
MonitorPointInfo Point(const char* nv, const char* field, const char* label)
{
    MonitorPointInfo p;
    p.NVName = QLatin1String(nv);
    p.NVField = QLatin1String(field);
    p.Label = QLatin1String(label);
    p.RowNo = 1;
    return p;
}

// The summary's points as the catalogue gives them.
QList<MonitorPointInfo> SummaryPoints()
{
    // The order matters: the expected label lists are compared position by position, and the tests
    // on the device look at entry 0, relayHeat3, to see whether the labels were applied.
    return {Point("nvoData2", "relayHeat3", "W3"),         Point("nvoData2", "relayHeat2", "W2"),
            Point("nvoData2", "relayHeat1", "W1"),         Point("nvoData2", "relayCool3", "Y3"),
            Point("nvoData2", "relayCool2", "Y2"),         Point("nvoData2", "relayCool1", "Y1"),
            Point("nvoData2", "relayAux", "Aux Relay"),    Point("nvoData1", "percentCmdHeat", "Heat Cmd"),
            Point("nvoData1", "dischTemp", "Discharge"),   Point("nvoData1", "spaceHumidity", "Humidity"),
            Point("nvoData1", "oDTemp", "Outdoor"),        Point("nvoData2", "dehumidActive", "Dehumid"),
            Point("nvoData2", "occSensor", "Occupancy"),   Point("nvoData1", "spaceTemp", "Space")};
}

// Each point's label, "#" after it when its row became 255.
QStringList Shown(const QList<MonitorPointInfo>& points)
{
    // Label and row are folded into one text, so a single list comparison checks both, and a
    // mismatch prints which point was hidden.
    QStringList out;
    for (const MonitorPointInfo& p : points)
        out << p.Label + (p.RowNo == 255 ? "#" : "");
    return out;
}

// The sub-base decides which relays exist. On type 3 the heat command is hidden; on types 2 and 4
// the relays W3, W2, Y3 and Y2 are hidden and the second stage, if there is one, moves to the aux
// relay. A stage or sensor that is not configured gets "(uncfgd)" and is hidden as well.
TEST(K2410Labels, EachRelayIsNamedByTheSubBaseTheSystemAndItsStages)
{
    // One flag sets the four sensors together; a case that needs just one of them missing changes
    // the result afterwards.
    const auto equipment = [](int subBase, const char* kind, int heat, int cool, int aux, bool sensors = true) {
        K2410Equipment e;
        e.subBaseType = subBase;
        e.systemKind = QLatin1String(kind);
        e.heatStages = heat;
        e.coolStages = cool;
        e.auxMode = aux;
        e.dischargeSensor = e.humiditySensor = e.outdoorSensor = e.occupancySensor = sensors;
        return e;
    };
    // Some rows show what is easy to break. W3 becomes the fourth cool stage when there are 4 of
    // them, even with 3 heat stages. On a heat pump W1 is the O/B valve, the heat stages start at
    // W2 and the compressors at Y1. The kind is compared exactly: "STANDARD" matches neither text,
    // so the relays keep their catalogue labels.
    const struct {
        const char* what;
        K2410Equipment equipment;
        QStringList labels;
    } cases[] = {
        {"sub-base 3, standard, 3 heat and 4 cool stages", equipment(3, "Standard", 3, 4, 0),
         {"W3/Y4 - Cool Stage4", "W2-Heat Stage2", "W1-Heat Stage1", "Y3-Cool Stage3", "Y2-Cool Stage2",
          "Y1-Cool Stage1", "Aux-Time of Day", "Heat Cmd(uncfgd)#", "Discharge", "Humidity", "Outdoor", "Dehumid",
          "Occupancy", "Space"}},
        {"sub-base 3, standard, 2 heat and 3 cool stages", equipment(3, "Standard", 2, 3, 1),
         {"W3", "W2-Heat Stage2", "W1-Heat Stage1", "Y3-Cool Stage3", "Y2-Cool Stage2", "Y1-Cool Stage1", "Aux-Econ",
          "Heat Cmd(uncfgd)#", "Discharge", "Humidity", "Outdoor", "Dehumid", "Occupancy", "Space"}},
        {"sub-base 3, heat pump, no aux heat, one compressor, no humidity sensor", [&] {
             K2410Equipment e = equipment(3, "HeatPump", 0, 1, 2);
             // A missing humidity sensor affects two points, since dehumidification is marked as
             // not configured along with the humidity itself.
             e.humiditySensor = false;
             return e;
         }(),
         {"W3", "W2(uncfgd)#", "W1-O/B Valve", "Y3", "Y2(uncfgd)#", "Y1-Compressor Stage1", "Aux-Dehumid",
          "Heat Cmd(uncfgd)#", "Discharge", "Humidity(uncfgd)#", "Outdoor", "Dehumid(uncfgd)#", "Occupancy", "Space"}},
        {"sub-base 3, heat pump, 2 aux heat stages and 2 compressors", equipment(3, "HeatPump", 2, 2, 3),
         {"W3-Aux. Heat Stage2", "W2-Aux. Heat Stage1", "W1-O/B Valve", "Y3", "Y2-Compressor Stage2",
          "Y1-Compressor Stage1", "Aux-Dehumid", "Heat Cmd(uncfgd)#", "Discharge", "Humidity", "Outdoor", "Dehumid",
          "Occupancy", "Space"}},
        {"sub-base 3, a system kind of neither text", equipment(3, "STANDARD", 3, 3, 7),
         {"W3", "W2", "W1", "Y3", "Y2", "Y1", "Aux Relay", "Heat Cmd(uncfgd)#", "Discharge", "Humidity", "Outdoor",
          "Dehumid", "Occupancy", "Space"}},
        {"sub-base 4 with 2 cool stages: the aux relay whatever its mode", equipment(4, "Standard", 2, 2, 1),
         {"W3#", "W2#", "W1-Heat Stage1", "Y3#", "Y2#", "Y1-Cool Stage1", "Aux/Y2-Cool Stage2", "Heat Cmd", "Discharge",
          "Humidity", "Outdoor", "Dehumid", "Occupancy", "Space"}},
        {"sub-base 4 with 2 heat stages", equipment(4, "Standard", 2, 1, 0),
         {"W3#", "W2#", "W1-Heat Stage1", "Y3#", "Y2#", "Y1-Cool Stage1", "Aux/W2-Heat Stage2", "Heat Cmd", "Discharge",
          "Humidity", "Outdoor", "Dehumid", "Occupancy", "Space"}},
        {"sub-base 2 (no answer), no stages, no sensors", equipment(2, "Standard", 0, 0, 0, false),
         {"W3#", "W2#", "W1(uncfgd)#", "Y3#", "Y2#", "Y1(uncfgd)#", "Aux-Time of Day", "Heat Cmd",
          "Discharge(uncfgd)#", "Humidity(uncfgd)#", "Outdoor(uncfgd)#", "Dehumid(uncfgd)#", "Occupancy(uncfgd)#",
          "Space"}},
    };
    for (const auto& c : cases) {
        // The labels are changed in place, so each case starts from a new list.
        QList<MonitorPointInfo> points = SummaryPoints();
        monitoring::ApplyK2410Labels(c.equipment, points);
        EXPECT_EQ(Shown(points), c.labels) << c.what;
    }
}

// A rule corrects the set point just typed, and for CU and HU it also moves the standby one: with
// CO at 75, a CU of 74 becomes 75 and pulls CS from 78 to 75. Occupied and standby pairs keep 2
// degrees between heat and cool, so a CO of 71 over an HO of 70 becomes 72. The standby rules do
// not hold CS to CO or HS to HO: a CS of 66 becomes 67, HS + 2, although CO is 75.
TEST(K2410Setpoints, EachRuleCorrectsItsSetPointAgainstTheOthersAndTellsWhatLimitedIt)
{
    using namespace monitoring;
    // Set points by number: CU, CS, CO, HU, HS, HO.
    const struct {
        const char* what;
        bool metric;
        std::array<int, kSetpointCount> before;
        int setpoint, typed;
        std::array<int, kSetpointCount> after;
        // An edit can be corrected more than once. An HO of 45 is first raised to HU, 50, and then
        // to the range stop, 55, and each step leaves its own warning, in that order. A limit of
        // the set point's own range, such as 37 for the metric CU, corrects the value without a
        // warning.
        QList<std::array<int, 3>> warnings; // text, static, cause
        // True in the cases where no other set point was the limit: a range stop alone or the set
        // point's own maximum or minimum. As soon as another set point limited the edit it is
        // false, even if a range stop follows.
        bool cleared;
    } cases[] = {
        {"CO below HO + 2", false, {80, 78, 75, 60, 65, 70}, kCO, 71, {80, 78, 72, 60, 65, 70},
         {{IDS_LIMITED_HEAT_OCC_2, 2063, 2051}}, false},
        {"CO above CU", false, {80, 78, 75, 60, 65, 70}, kCO, 82, {80, 78, 80, 60, 65, 70},
         {{IDS_LIMITED_COOL_UNOCC, 2063, 2045}}, false},
        {"CO above the max cool range stop (85) while HO + 2 and CU allow it", false, {95, 78, 75, 60, 65, 70}, kCO,
         90, {95, 78, 85, 60, 65, 70}, {{IDS_LIMITED_MAX_COOL_OCC, 2063, 2075}}, true},
        {"CU below CO, CS follows it down", false, {80, 78, 75, 60, 65, 70}, kCU, 74, {75, 75, 75, 60, 65, 70},
         {{IDS_LIMITED_COOL_OCC, 2057, 2049}}, false},
        {"CS above CU", false, {80, 78, 75, 60, 65, 70}, kCS, 83, {80, 80, 75, 60, 65, 70},
         {{IDS_LIMITED_COOL_UNOCC, 2060, 2045}}, false},
        {"CS below HS + 2", false, {80, 78, 75, 60, 65, 70}, kCS, 66, {80, 67, 75, 60, 65, 70},
         {{IDS_LIMITED_HEAT_STBY_2, 2060, 2053}}, false},
        {"HU above HO, HS follows it up", false, {80, 78, 75, 60, 65, 70}, kHU, 72, {80, 78, 75, 70, 70, 70},
         {{IDS_LIMITED_HEAT_OCC, 2067, 2051}}, false},
        {"HS above CS - 2", false, {80, 78, 75, 60, 65, 70}, kHS, 77, {80, 78, 75, 60, 76, 70},
         {{IDS_LIMITED_COOL_STBY_2, 2065, 2047}}, false},
        {"HS below HU", false, {80, 78, 75, 60, 65, 70}, kHS, 58, {80, 78, 75, 60, 60, 70},
         {{IDS_LIMITED_HEAT_UNOCC, 2065, 2061}}, false},
        {"HO above CO - 2", false, {80, 78, 75, 60, 65, 70}, kHO, 74, {80, 78, 75, 60, 65, 73},
         {{IDS_LIMITED_COOL_OCC_2, 2064, 2049}}, false},
        {"HO below the min heat range stop (55)", false, {80, 78, 75, 50, 52, 70}, kHO, 53, {80, 78, 75, 50, 52, 55},
         {{IDS_LIMITED_MIN_HEAT_OCC, 2064, 2071}}, true},
        {"HO below HU, then below the range stop", false, {80, 78, 75, 50, 52, 70}, kHO, 45, {80, 78, 75, 50, 52, 55},
         {{IDS_LIMITED_HEAT_UNOCC, 2064, 2061}, {IDS_LIMITED_MIN_HEAT_OCC, 2064, 2071}}, false},
        {"metric CU at its maximum", true, {37, 26, 24, 15, 18, 21}, kCU, 38, {37, 26, 24, 15, 18, 21}, {}, true},
        {"metric HU below its minimum", true, {37, 26, 24, 15, 18, 21}, kHU, 2, {37, 26, 24, 4, 18, 21}, {}, true},
    };
    for (const auto& c : cases) {
        // No range stops are read here, so the model works with its initial ones, 55 and 85 in
        // British units.
        K2410SetpointModel model(c.metric);
        model.value = c.before;
        // The typed value goes into the model before the rule runs, because ApplyRule is told just
        // the number of the set point and finds the value there.
        model.value[std::size_t(c.setpoint)] = c.typed;
        const K2410SetpointModel::Outcome outcome = model.ApplyRule(c.setpoint);
        EXPECT_EQ(model.value, c.after) << c.what;
        QList<std::array<int, 3>> warnings;
        for (const SetpointWarning& w : outcome.warnings) {
            // Each warning names the set point that was edited; the one that limited it is told by
            // the cause.
            EXPECT_EQ(w.setpoint, c.setpoint) << c.what;
            warnings << std::array<int, 3>{w.textId, w.staticId, w.cause};
        }
        EXPECT_EQ(warnings, c.warnings) << c.what;
        EXPECT_EQ(outcome.cleared, c.cleared) << c.what;
    }
}

TEST(K2410Setpoints, TheHighlightFollowsTheCausingEditWhileAFlagPointsAtIt)
{
    using namespace monitoring;
    // The braces start the flags as false, so CO is the single set point under a warning. The
    // items 2051 and 2045 are the edits of HO and CU, which can both limit CO. HS, item 2053,
    // limits CS, whose flag is not set.
    std::array<bool, kSetpointCount> flags{};
    flags[kCO] = true;
    EXPECT_TRUE(IsHighlighted(2051, 2051, flags));
    EXPECT_TRUE(IsHighlighted(2045, 2045, flags));
    EXPECT_FALSE(IsHighlighted(2049, 2051, flags)); // not the causing item
    EXPECT_FALSE(IsHighlighted(2053, 2053, flags)); // no flag of a set point it limits
    EXPECT_FALSE(IsHighlighted(2075, 2075, flags)); // a range stop is no set-point edit
}

// Raw values are hundredths of a degree C. Reading is not rounding to the nearest degree: 2296
// shows as 23 but 2294 as 22, while 2222 is 71.996 degrees F and shows as 72. Writing cuts toward
// zero, so 72 degrees F, 22.222 degrees C, becomes 2222. The pair must fit together: 72 and 70
// come back unchanged after a write and a read.
TEST(K2410Setpoints, DegreesTheFanSwitchAndTheRangeStopsAsThePageShowsAndWritesThem)
{
    using namespace monitoring;
    const struct {
        int raw;
        bool metric;
        int shown;
    } shown[] = {{2222, false, 72}, {1796, true, 18}, {2296, true, 23}, {2294, true, 22}, {2111, false, 70}};
    for (const auto& c : shown)
        EXPECT_EQ(SetpointFromRaw(std::uint16_t(c.raw), c.metric), c.shown) << c.raw;
    const struct {
        int value;
        bool metric;
        int raw;
    } written[] = {{24, true, 2400}, {75, false, 2388}, {72, false, 2222}, {70, false, 2111}};
    for (const auto& c : written)
        EXPECT_EQ(SetpointToRaw(c.value, c.metric), c.raw) << c.value;
    // The last argument marks a difference between temperatures, which is scaled by 1.8 without
    // the offset of 32: 9 degrees F apart are 5 degrees C apart.
    EXPECT_FLOAT_EQ(ConvertDegrees(9, true, true), 5.0000004f);
    EXPECT_FLOAT_EQ(ConvertDegrees(5, false, true), 9);

    const struct {
        int state, value, fan;
    } fans[] = {{1, 200, 1}, {1, 202, 0}, {0, 100, 0}, {1, 1, 0}, {1, 2, 1}};
    // With state 1 the values 2 and 200 count as on and their neighbours 1 and 202 do not. With
    // state 0 the value is of no account in the case shown: 100 gives 0.
    for (const auto& c : fans)
        EXPECT_EQ(FanSwitchValue(c.state, c.value), c.fan) << c.state << "/" << c.value;

    // In British units the stop for heat is not taken below 40, so 35 becomes 40, while the stop
    // for cool passes unchanged. In metric the device's degrees F are converted and rounded: 85 is
    // 29.4, shown as 29.
    EXPECT_EQ(RangeStopFromDevice(35, false, true), 40);
    EXPECT_EQ(RangeStopFromDevice(35, false, false), 35);
    EXPECT_EQ(RangeStopFromDevice(85, true, false), 29);
    EXPECT_EQ(RangeStopFromDevice(56, true, true), 13); // 13.3
}

// A K2410 in the process with its configuration files.
class Thermostat : public plugintest::PluginTest {
protected:
    // The plant text in SetUp spells this name out again. The two must agree, since the device and
    // the project's record are both found by it.
    static constexpr const char* kName = "K2410_1";
    void SetUp() override
    {
        PluginTest::SetUp();
        // The sizes of files 2 and 3 match what the set-up writes into them below: 9 bytes of
        // nciConfig and 27 bytes that hold the range stops. The FCU is there as a controller of
        // another model, which the thermostat code must leave alone.
        ASSERT_TRUE(MakePlant(plugintest::Site::InProcess,
                              "device K2410_1 type=46 neuron=04A5C1000406 state=4 domain=123456 subnet=1 node=6\n"
                              "  file 0 64\n  file 1 30\n  file 2 9\n  file 3 27\n  file 4 4\n"
                              "device FCU_1 type=10 neuron=04A5C1000404 state=4 domain=123456 subnet=1 node=4\n"));
        ASSERT_NE(Add(kName, ctype::K2410, 6, 2, 1, "04A5C1000406"), nullptr);
        ASSERT_NE(Add("FCU_1", ctype::FCU, 4, 2, 1, "04A5C1000404"), nullptr);
        // The unit system is set before the library is reset and before Controller() builds
        // anything, so nothing has been made on other units.
        Db().ExecuteSQL("UPDATE \"Projects\" SET \"Engg_Units\" = 0");
        monitoring::ResetLibrary();
        // Three heat and four cool stages on sub-base 3 give relayHeat3 the label "W3/Y4 - Cool
        // Stage4". That differs from the catalogue's "W3", so the tests can tell from one label
        // whether the configuration was used.
        SetConfig(3, false, 3, 4);
        // Range stops 35 (min heat) and 85 (max cool), degrees F.
        lonproto::Bytes points(27, 0);
        // The two stops are single bytes next to each other; the rest of the file stays zero.
        points[14] = 35;
        points[15] = 85;
        Device().files[3] = points;
        Device().nvByName("nvoData1")->value[1] = 3; // sub-base type
    }
    void TearDown() override
    {
        // Released before the base fixture goes. A test that never asked for the controller has an
        // empty pointer here, for which reset does nothing.
        m_controller.reset();
        PluginTest::TearDown();
    }
    lonsim::Device& Device() { return *Devices().device(kName); }
    // The device's nciConfig: system kind, heat and cool stages, a humidity sensor.
    void SetConfig(int subBase, bool heatPump, int heat, int cool)
    {
        // The image starts from 9 zero bytes, the length of file 2, and the fields are set by
        // name, so the helper does not depend on where each bit lies. What is not set here stays
        // zero.
        pluginkit::CConfigImage config = pluginkit::CConfigImage::FromBytes(
            ctype::K2410, pluginkit::ImageKind::FV, QStringLiteral("nciConfig"), QByteArray(9, '\0'));
        config.SetBits("subBaseType", short(subBase));
        config.SetBits("heatPump", heatPump ? 1 : 0);
        config.SetBits("maxHeatStgs", short(heat));
        config.SetBits("maxCoolStgs", short(cool));
        config.SetBits("humiditySensor", 1);
        const QByteArray bytes = config.Bytes();
        Device().files[2] = lonproto::Bytes(bytes.begin(), bytes.end());
    }
    // Built at the first call and kept for the rest of the test, so a test can still change the
    // device or the project before it asks for the controller.
    monitoring::CControllerDBListAndUpdate& Controller()
    {
        if (!m_controller) {
            const ControllerData r = Record(kName);
            m_controller = std::make_unique<monitoring::CControllerDBListAndUpdate>(r.Network_ID, r.Subnet_ID,
                                                                                     r.Controller_ID);
        }
        return *m_controller;
    }
    // Another tool's claim stands in the in-use NV and stays whatever is written.
    static void Busy(lonsim::Device& d)
    {
        // Two settings are needed: the fault keeps the claim standing against later writes, and
        // the value below is what a fetch returns now. They are the same number, 0xFA81, high byte
        // first.
        d.faults.busyInUse = 0xFA81;
        d.nvByName("nviInUse")->value = {0xFA, 0x81};
    }
    // Counts whole entries of the device's wire log since it was last cleared.
    int Count(const QString& word) { return int(plugintest::WireWords(Device()).count(word)); }

    std::unique_ptr<monitoring::CControllerDBListAndUpdate> m_controller;
};

// A read claims the thermostat in nviInUse, reads the file and writes the NV back to zero, which
// makes two updates. When the file cannot be read, four updates are seen: the claim and release of
// two attempts. A thermostat held by another tool or a silent one gets no update, and its labels
// stay as the catalogue gave them.
TEST_F(Thermostat, TheSummaryLabelsComeFromTheConfigurationReadWithTheClaimGivenBack)
{
    using monitoring::LoadString;
    const QString relabelled = "W3/Y4 - Cool Stage4";
    // In the refused release, the 2 in the fault picks the second update. The claim before it is
    // taken and the file is read, so the labels are applied although a message is shown.
    const struct {
        const char* what;
        std::function<void(lonsim::Device&)> fault;
        QStringList messages;
        QString relayHeat3;
        int claims;   // in-use updates taken: the read's claim and the release
        bool released;
    } cases[] = {
        {"answered", [](lonsim::Device&) {}, {}, relabelled, 2, true},
        {"another tool holds the thermostat", [](lonsim::Device& d) { Busy(d); },
         {LoadString(monitoring::IDS_LOGGED_ON_ELSEWHERE)}, "W3", 0, false},
        {"the release is refused: the labels still come from what was read",
         [](lonsim::Device& d) { d.faults.refusals.push_back({lonsim::kNvUpdateCode, 2, 4}); },
         {LoadString(monitoring::IDS_UPLOAD_FAILED)}, relabelled, 1, false}, // a refused update leaves no entry
        {"the file cannot be read", [](lonsim::Device& d) { d.files.erase(2); },
         {LoadString(monitoring::IDS_CONTROLLER_READ_FAILED)}, "W3", 4, true},
        {"a silent thermostat", [](lonsim::Device& d) { d.faults.noAnswer = true; },
         {LoadString(monitoring::IDS_UPLOAD_FAILED)}, "W3", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one device, so its faults and files are saved here and put back at the
        // end of each pass. Without that, an erased file or a silent device would decide the cases
        // that follow.
        const lonsim::Faults faults = Device().faults;
        const auto files = Device().files;
        c.fault(Device());
        // Wire log and messages are cleared after the fault is set and before the call, so both
        // hold what this case produced.
        Device().log.clear();
        messages().clear();
        TabInfo tab;
        tab.Points = SummaryPoints();
        monitoring::UpdateK2410SummaryLabels(Record(kName), &tab);
        EXPECT_EQ(messages().texts(), c.messages);
        EXPECT_EQ(tab.Points[0].Label, c.relayHeat3);
        EXPECT_EQ(Count("update nviInUse"), c.claims);
        // Where no claim was made there is nothing to give back, and the NV may hold the other
        // tool's value, so the check is left out.
        if (c.claims) {
            EXPECT_EQ(Device().nvByName("nviInUse")->value == lonproto::Bytes({0, 0}), c.released);
        }
        Device().faults = faults;
        Device().files = files;
        // The refused release leaves our claim in the NV, and Busy leaves the other tool's. Either
        // would make the next case find the thermostat in use.
        Device().nvByName("nviInUse")->value = {0, 0};
    }
    // Held by another tool: one look at the claim, no second read and no release.
    Busy(Device());
    Device().log.clear();
    TabInfo tab;
    monitoring::UpdateK2410SummaryLabels(Record(kName), &tab);
    // The whole log is compared, so an extra fetch, a file request or an update would fail the
    // test. The claim is looked at before any of the file is asked for.
    EXPECT_EQ(plugintest::WireWords(Device()), (QStringList{"selector nviFileReq", "selector nviFilePos",
                                                            "selector nviInUse", "fetch nviInUse"}));
    // Another model is not read.
    Devices().device("FCU_1")->log.clear();
    // The points are filled in now, because the check is that none of their labels or rows
    // changes.
    tab.Points = SummaryPoints();
    monitoring::UpdateK2410SummaryLabels(Record("FCU_1"), &tab);
    EXPECT_TRUE(Devices().device("FCU_1")->log.empty());
    EXPECT_EQ(Shown(tab.Points), Shown(SummaryPoints()));
}

// ReadRangeStops returns the ids of its messages and does not show them. A failed release still
// lets the stops through, as they were already read; a failed claim or read leaves the model's
// initial 55 and 85. The device's own cool stop is 85 too, so it is the heat stop that tells the
// outcomes apart: 40 when read, 55 when not.
TEST_F(Thermostat, TheRangeStopsAreReadFromTheDeviceAndKeptWhenTheClaimCannotBeGivenBack)
{
    const struct {
        const char* what;
        // The floor of 40 is not applied in metric: the device's 35 degrees F is 1.67 degrees C
        // and becomes 2, which lies below the 4.4 that 40 would give.
        bool metric;
        std::function<void(lonsim::Device&)> fault;
        QList<int> messages;
        int minHeat, maxCool;
    } cases[] = {
        {"British", false, [](lonsim::Device&) {}, {}, 40, 85},
        {"metric", true, [](lonsim::Device&) {}, {}, 2, 29},
        {"release refused", false,
         [](lonsim::Device& d) { d.faults.refusals.push_back({lonsim::kNvUpdateCode, 2, 4}); },
         {monitoring::IDS_UPLOAD_FAILED}, 40, 85},
        {"held by another tool", false, [](lonsim::Device& d) { Busy(d); },
         {monitoring::IDS_LOGGED_ON_ELSEWHERE}, 55, 85},
        {"not read", false, [](lonsim::Device& d) { d.files.erase(3); }, {monitoring::IDS_UPLOAD_FAILED}, 55, 85},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const lonsim::Faults faults = Device().faults;
        const auto files = Device().files;
        c.fault(Device());
        // A new model for each case, so that stops read by an earlier one cannot pass for kept
        // initial values.
        K2410SetpointModel model(c.metric);
        EXPECT_EQ(monitoring::ReadRangeStops(Record(kName), model), c.messages);
        EXPECT_EQ(model.minHeatOccupied, c.minHeat);
        EXPECT_EQ(model.maxCoolOccupied, c.maxCool);
        Device().faults = faults;
        Device().files = files;
        Device().nvByName("nviInUse")->value = {0, 0};
    }
}

// The tab's entries as the catalogue lists them and the device answers them.
class ThermostatTab : public Thermostat {
protected:
    // Names passed in skip are left out of the tab. The tests use this to show that reading and
    // writing back need the complete set of entries.
    QList<MonitorNVInfo> Entries(std::initializer_list<const char*> skip = {})
    {
        QList<MonitorNVInfo> entries;
        for (const char* name :
             {"nciSetpoints", "nviOccManCmd", "nviApplicMode", "nviFanAuto", "nvoStatus", "nviRequest"}) {
            // Comparing through QLatin1String compares the characters; two const char pointers
            // would compare addresses.
            if (std::find_if(skip.begin(), skip.end(), [&](const char* s) { return QLatin1String(s) == name; }) !=
                skip.end())
                continue;
            MonitorNVInfo e;
            e.NVName = QLatin1String(name);
            // The index is taken from the simulated device, so the entries stay right if its NV
            // table is renumbered.
            e.NVIndex = Device().nvByName(name)->index;
            entries << e;
        }
        monitoring::PointAccess access(Controller());
        // This expectation records a failure but does not stop the caller, which still gets the
        // entries, possibly without the device's values.
        EXPECT_TRUE(access.FetchTabValues(entries, 0));
        return entries;
    }
    QString ProjectSetpoints()
    {
        // The text is put in lower case so it can be compared with the lower-case hex in the
        // tests.
        const ControllerData r = Record(kName);
        QString text;
        Db().GetNVDataFromProjDbs(r.Network_ID, r.Subnet_ID, r.Controller_ID, "nciSetpoints", text);
        return text.toLower();
    }
};

// The NV and the model order the set points differently. The NV holds CO, CS, CU, HO, HS, HU, two
// bytes each with the high byte first: 08ae is 2222, the CO of 22.22 degrees C. The fractions are
// cut: CU is 26.00 degrees C, 78.8 degrees F, and shows as 78.
TEST_F(ThermostatTab, TheSetPointsAndOverridesReadAsThePageShowsThem)
{
    monitoring::EnumStrings();
    // The override lists have to be defined before the read, because the texts for occupancy,
    // system and fan are looked up in them.
    monitoring::DefineOverrideLists(monitoring::EnumStrings());
    // occupied_cool 22.22 C, heat 21.11 C; manual occupancy 7, system mode 3 (cool); fan state 1 at 100;
    // the delays off.
    Device().nvByName("nciSetpoints")->value = {0x08, 0xae, 0x09, 0x60, 0x0a, 0x28, 0x08, 0x3f, 0x07, 0xd0, 0x07, 0x08};
    Device().nvByName("nviOccManCmd")->value = {7};
    Device().nvByName("nviApplicMode")->value = {3};
    Device().nvByName("nviFanAuto")->value = {100, 1};
    Device().nvByName("nvoStatus")->value = {0x04, 0, 0, 0, 0, 0};
    K2410SetpointModel model(false);
    monitoring::OverrideTexts texts;
    // The test stops if the read fails, since the model and the texts would then hold nothing to
    // compare.
    ASSERT_TRUE(monitoring::ReadSetpointValues(Entries(), ctype::K2410, monitoring::EnumStrings(), model, texts));
    // CU, CS, CO, HU, HS, HO: 26.00, 24.00, 22.22, 18.00, 20.00 and 21.11 C.
    EXPECT_EQ(model.value, (std::array<int, 6>{78, 75, 72, 64, 68, 70}));
    EXPECT_EQ(texts.manualOcc, "None");
    EXPECT_EQ(texts.systemSwitch, "COOL");
    EXPECT_EQ(texts.fanSwitch, "AUTO");
    EXPECT_EQ(texts.disableDelays, "Delay OFF");
    // A tab without one of them reads nothing more.
    EXPECT_FALSE(monitoring::ReadSetpointValues(Entries({"nvoStatus"}), ctype::K2410, monitoring::EnumStrings(), model,
                                                texts));
}

// The set points the thermostat took go into the project in one store: refused, the write-back says so
// among its failures, naming the thermostat, and the project keeps what it held.
TEST_F(ThermostatTab, ARefusedStoreOfTheSentSetPointsIsAFailure)
{
    monitoring::DefineOverrideLists(monitoring::EnumStrings());
    // The tab is fetched before the project starts to refuse, so the refusal can affect nothing
    // but the write-back.
    QList<MonitorNVInfo> entries = Entries();
    const QString before = ProjectSetpoints();
    monitoring::PointAccess access(Controller());
    RefuseWrites("Config_NV", "1");
    const monitoring::WriteBackResult result = monitoring::WriteSetpointValues(
        access, entries, Record(kName), monitoring::EnumStrings(), K2410SetpointModel(false), {"OFF", "COOL", "ON", "Delay ON"});
    AllowWrites();
    // The result keeps two things apart. It is "made" because the images could be built and sent;
    // the store that failed afterwards is reported in failures.
    EXPECT_TRUE(result.made);
    ASSERT_EQ(result.failures.size(), 1) << result.failures.join('\n').toStdString();
    EXPECT_TRUE(result.failures.front().startsWith(QLatin1String(kName) + ": ")) << result.failures.front().toStdString();
    EXPECT_TRUE(result.failures.front().contains("Nothing of this OK was stored"));
    EXPECT_EQ(ProjectSetpoints(), before);
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().lastText().toStdString();
}

// Each image is built from the entry fetched earlier, the page's values and the override lists. If
// an entry is missing the result is not "made" and the device sees no update. Otherwise the NVs go
// out in a fixed order, with nviRequest last, and the set points are also stored in the project.
TEST_F(ThermostatTab, TheWriteBackMakesEveryImageBeforeItSendsAny)
{
    monitoring::DefineOverrideLists(monitoring::EnumStrings());
    K2410SetpointModel model(false);
    model.value = {84, 76, 75, 65, 68, 70};
    monitoring::OverrideTexts texts{"BYPASS", "HEAT", "AUTO", "Delay OFF"};
    monitoring::PointAccess access(Controller());

    // A tab without nviRequest: nothing is sent, nothing stored.
    QList<MonitorNVInfo> partial = Entries({"nviRequest"});
    // Entries() has just fetched the tab, so the log is cleared after it and not before.
    Device().log.clear();
    const QString before = ProjectSetpoints();
    // The missing entry belongs to the NV that is sent last. A write-back that built and sent one
    // NV at a time would have updated the other four before it noticed.
    EXPECT_FALSE(monitoring::WriteSetpointValues(access, partial, Record(kName), monitoring::EnumStrings(), model, texts).made);
    EXPECT_TRUE(plugintest::WireWords(Device()).filter("update").isEmpty());
    EXPECT_EQ(ProjectSetpoints(), before);

    QList<MonitorNVInfo> entries = Entries();
    Device().log.clear();
    const monitoring::WriteBackResult result =
        monitoring::WriteSetpointValues(access, entries, Record(kName), monitoring::EnumStrings(), model, texts);
    EXPECT_TRUE(result.made);
    EXPECT_TRUE(result.failures.isEmpty());
    // The filter drops selectors and fetches and leaves the updates in the order the device took
    // them.
    EXPECT_EQ(plugintest::WireWords(Device()).filter("update"),
              (QStringList{"update nciSetpoints", "update nviOccManCmd", "update nviApplicMode", "update nviFanAuto",
                           "update nviRequest"}));
    // 75 F is 23.888 C: 2388 cut toward zero.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(Device().nvByName("nciSetpoints")->value.data()), 2).toHex(),
              "0954");
    // The texts are turned back into numbers through the override lists: BYPASS is 2 and HEAT is
    // 1. The last byte of nviRequest carries the delays, 6 for off and 8 for on.
    EXPECT_EQ(Device().nvByName("nviOccManCmd")->value, lonproto::Bytes({2}));
    EXPECT_EQ(Device().nvByName("nviApplicMode")->value, lonproto::Bytes({1}));
    EXPECT_EQ(Device().nvByName("nviFanAuto")->value, lonproto::Bytes({100, 1}));
    EXPECT_EQ(Device().nvByName("nviRequest")->value, lonproto::Bytes({0, 0, 6}));
    // The project gets the same bytes the device took, beginning with the occupied cool set point.
    EXPECT_TRUE(ProjectSetpoints().startsWith("0954")) << ProjectSetpoints().toStdString();

    // The fan switch ON, a manual occupancy of no pair (255), the delays alone.
    texts = {"nothing", "OFF", "ON", "Delay ON"};
    Device().log.clear();
    monitoring::WriteSetpointValues(access, entries, Record(kName), monitoring::EnumStrings(), model, texts);
    EXPECT_EQ(Device().nvByName("nviOccManCmd")->value, lonproto::Bytes({255}));
    // AUTO and ON are two pairs of value and state: AUTO was written as 100 with state 1, ON is 0
    // with state 0.
    EXPECT_EQ(Device().nvByName("nviFanAuto")->value, lonproto::Bytes({0, 0}));
    Device().log.clear();
    monitoring::WriteSetpointValues(access, entries, Record(kName), monitoring::EnumStrings(), model, texts,
                                    monitoring::WriteBackScope::DelayRequestOnly);
    // The complete log shows one selector and one update. The image comes from the entry in hand,
    // so no fetch precedes it, and the set points and overrides in texts are not sent.
    EXPECT_EQ(plugintest::WireWords(Device()), (QStringList{"selector nviRequest", "update nviRequest"}));
    EXPECT_EQ(Device().nvByName("nviRequest")->value, lonproto::Bytes({0, 0, 8}));

    // A send that fails is told, the project keeps what the device holds, and the rest still go.
    model.value[monitoring::kCO] = 80;
    // The refusal carries the index of nciSetpoints, so it hits that NV alone and the other
    // updates are taken.
    Device().faults.refusals.push_back({lonsim::kNvUpdateCode, 1, std::uint16_t(Device().nvByName("nciSetpoints")->index)});
    Device().log.clear();
    const monitoring::WriteBackResult refused =
        monitoring::WriteSetpointValues(access, entries, Record(kName), monitoring::EnumStrings(), model, texts);
    EXPECT_EQ(refused.failures, QStringList{monitoring::kFailedUpdateNV});
    // A refused update leaves no entry in the log, so the list starts with the second NV. The
    // remaining four show that one failed send does not end the write-back.
    EXPECT_EQ(plugintest::WireWords(Device()).filter("update"),
              (QStringList{"update nviOccManCmd", "update nviApplicMode", "update nviFanAuto", "update nviRequest"}));
    EXPECT_TRUE(ProjectSetpoints().startsWith("0954")) << ProjectSetpoints().toStdString();
}

} // namespace
