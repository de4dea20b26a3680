// The control loops without the page: what is read of the loops, what the write-back puts into the
// images (a building manager at node 5 on a network whose domain bit is set), and the outputs a
// cleared loop gives back.
#include "CImageSet.h"
#include "ControlLoops.h"
#include "HmrFixture.h"
#include "PointCodes.h"
#include "QueryRows.h"
#include "RemotePoints.h"

namespace {

using pluginkit::CConfigImage;
using pluginkit::ImageKind;
using vn36a::ControlLoops;

// The loops are tested on a second manager, HMR_5, so that an address taken from another record
// would show in the expected node ids.
class ControlLoopsTest : public HmrTest {
protected:
    void SetUp() override
    {
        HmrTest::SetUp();
        ASSERT_NE(Add("HMR_5", ctype::VN36A, 5), nullptr);
        m_context.End();
        m_context.Begin(plugintest::HostEntry(Record("HMR_5")));
        // Set after Begin, on the context the tests use. The bit is added to the node number in
        // what is written: 5 and 0x80 give the 0x85 the tests look for.
        context().m_byDomainBit = 0x80;
    }
    ControllerData Five() { return Record("HMR_5"); }
};

// Loops count from 0 in memory and in FTLoop_, while the images Flex_ThermSt_Config count from 1:
// FTLoop_1 and Flex_ThermSt_Config2 both belong to loops[1].
TEST_F(ControlLoopsTest, StoredSchedulesAndTypesReadAsTheLoopsShowThem)
{
    // A stored schedule is 15 plus its index, with eight schedules: 15 reads as 0 and 22 as 7.
    // Values on either side of that range, such as 3 and 30, count as no schedule.
    const struct {
        int stored, schedule;
    } cases[] = {{0, vn36a::kNoSchedule}, {15, 0}, {22, 7}, {30, vn36a::kNoSchedule}, {3, vn36a::kNoSchedule}};
    for (const auto& c : cases) {
        EditStored(Five(), ImageKind::FV, QStringLiteral("Schedule_Assignment_Table"),
                   [&](CConfigImage& i) { ASSERT_TRUE(i.SetWord(QStringLiteral("FTLoop_1"), std::uint16_t(c.stored))); });
        EditStored(Five(), ImageKind::FV, QStringLiteral("Flex_ThermSt_Config2"), [](CConfigImage& i) {
            ASSERT_TRUE(i.SetBits(QStringLiteral("Type"), 9));
            ASSERT_TRUE(i.SetBits(QStringLiteral("ModStage"), 1));
        });
        // Images and loops are made anew in each pass, after the edit, so nothing read for the
        // case before can answer for this one.
        pluginkit::CProjectImages images(Five());
        ControlLoops loops;
        vn36a::ReadLoopAssignments(context(), images, loops);
        EXPECT_EQ(loops[1].schedule, c.schedule) << c.stored;
        EXPECT_EQ(loops[1].type, 9) << "a type the page does not know is kept";
        EXPECT_EQ(loops[1].modStage, 1);
        EXPECT_EQ(loops[0].schedule, vn36a::kNoSchedule);
    }
}

// Loops 0, 1 and 2 are marked as changed, each in another way: no schedule, a PID loop with a
// schedule, and a thermostat. Loop 3 is altered in memory without the mark.
TEST_F(ControlLoopsTest, TheWriteBackChangesOnlyTheChangedLoopsFieldsAndTheirOwnEntries)
{
    // Every byte of the load table and the runtime set to a mark, so that what is not written shows.
    const QString marked = QString(QStringLiteral("5a")).repeated(170);
    EditStored(Five(), ImageKind::FV, QStringLiteral("Load_Assignment_File"), [&](CConfigImage& i) { i.SetHex(marked); });
    EditStored(Five(), ImageKind::FV, QStringLiteral("Flex_ThermSt_Runtime"),
               [](CConfigImage& i) { i.SetHex(QString(QStringLiteral("5a")).repeated(558)); });
    // The stored type of loop 3, which must survive the write-back although the loop in memory
    // says Unconfigured.
    EditStored(Five(), ImageKind::FV, QStringLiteral("Flex_ThermSt_Config4"),
               [](CConfigImage& i) { ASSERT_TRUE(i.SetBits(QStringLiteral("Type"), 3)); });

    pluginkit::CProjectImages images(Five());
    ControlLoops loops;
    vn36a::ReadLoopAssignments(context(), images, loops);
    loops[0].schedule = vn36a::kNoSchedule;
    loops[0].changed = true;
    loops[1].schedule = 0;
    loops[1].type = vn36a::looptype::PidFast;
    loops[1].changed = true;
    // The type is new while the loop's records were never filled for it, so
    // ApplyThermostatDefaults has to supply cycles, set points and load data. It must run before
    // the write, which puts those records into the images.
    loops[2].type = vn36a::looptype::Thermostat;
    loops[2].modStage = 0; // the standard thermostat is written staged whatever the radio showed
    loops[2].changed = true;
    loops[3].type = vn36a::looptype::Unconfigured; // never selected: not written
    vn36a::ApplyThermostatDefaults(loops);
    EXPECT_EQ(vn36a::WriteLoopConfiguration(context(), images, loops), 1);
    EXPECT_EQ(messages().count(), 0) << messages().texts().join("; ").toStdString();

    const CConfigImage& schedules = images.Image("Schedule_Assignment_Table");
    // No schedule is written as 0, and schedule 0 as 15, the reverse of what reading does.
    EXPECT_EQ(schedules.Word("FTLoop_0"), 0);
    EXPECT_EQ(schedules.Word("FTLoop_1"), 15);
    // The entries of the table count from 1, and the object id is the loop's number counted the
    // same way: loops[0] owns entry 1 and loops[2] entry 3. The node id carries the domain bit.
    EXPECT_EQ(schedules.Word("ObjectID_1"), 1);
    EXPECT_EQ(schedules.Byte("SubnetID_1"), 1);
    EXPECT_EQ(schedules.Byte("NodeID_1"), 0x85);
    EXPECT_EQ(schedules.Byte("NodeID_2"), 0x85);
    EXPECT_EQ(schedules.Word("ObjectID_3"), 3);

    const CConfigImage& thermostat = images.Image("Flex_ThermSt_Config3");
    // Loop 2 is written to Config3. ModStage is 1 here although the loop held 0, and the cycles
    // are the defaults of the standard thermostat.
    const struct {
        const char* field;
        int value;
    } fields[] = {{"Type", 5}, {"ModStage", 1}, {"CyclesHeat", 6}, {"CyclesCool", 3}, {"FanOnOff", 0}};
    for (const auto& f : fields)
        EXPECT_EQ(thermostat.Bits(QLatin1String(f.field)), f.value) << f.field;
    EXPECT_EQ(images.Image("Flex_ThermSt_Config2").Bits("Type"), 1);
    EXPECT_EQ(images.Image("Flex_ThermSt_Config4").Bits("Type"), 3) << "a loop never selected keeps its image";

    // This name counts from 0, so _2 is loops[2] as well. The values are hundredths of a degree:
    // 2100 is 21.00. Away from occupied, the heating set points go down and the cooling ones go
    // up.
    const CConfigImage& setpoints = images.Image("nciTempSetPts_2");
    const struct {
        const char* field;
        int hundredths;
    } temperatures[] = {{"OccHeatStPt", 2100}, {"StbyHeatStPt", 1900}, {"UnOccHeatStPt", 1600},
                        {"OccCoolStPt", 2300}, {"StbyCoolStPt", 2500}, {"UnOccCoolStPt", 2800}};
    for (const auto& t : temperatures)
        EXPECT_EQ(setpoints.SignedWord(QLatin1String(t.field)), t.hundredths) << t.field;

    // The fields of the runtime count from 1 again, so _3 is the thermostat. Its defaults have
    // replaced the mark 5a, except in the reset values checked last, which still hold it in their
    // four bytes.
    const CConfigImage& runtime = images.Image("Flex_ThermSt_Runtime");
    EXPECT_FLOAT_EQ(runtime.Float("DlcBump_3"), 1.67f);
    EXPECT_EQ(runtime.Byte("MinOnTime_3"), 5);
    EXPECT_FLOAT_EQ(runtime.Float("ThermHeatMinSensor_3"), -17.78f);
    EXPECT_EQ(runtime.Quad("ThermHeatMaxResetSensor_3"), 0x5a5a5a5au)
        << "the reset values of a set-point record never read are not written";

    // The load table: loop 3's load and entry 3 changed, every other byte as it was.
    QByteArray expected = QByteArray::fromHex(marked.toLatin1());
    // The table starts with one load byte for each loop, counted from 0. Loops 0 and 1 were
    // changed too, yet their bytes keep the mark, as their load data was not.
    expected[2] = 0;                    // FTLoop_2
    // The entries begin at byte 30 and take four bytes each: subnet, node and a two-byte object
    // id. Entry 3 therefore starts at 30 + 4 * 3 = 42.
    expected[30 + 4 * 3] = 1;           // SubnetID_3
    expected[31 + 4 * 3] = char(0x85);  // NodeID_3
    expected[32 + 4 * 3] = 0;           // ObjectID_3, high byte first
    expected[33 + 4 * 3] = 3;
    EXPECT_EQ(images.Image("Load_Assignment_File").Bytes().toHex(), expected.toHex());
}

// Each snapshot remembers the loop type its record was filled for. Where it equals the current
// type the record is kept, otherwise the defaults of the type replace it.
TEST_F(ControlLoopsTest, AThermostatWhoseDialogsWereOpenedKeepsItsValues)
{
    ControlLoops loops;
    vn36a::ControlLoop& loop = loops[4];
    loop.type = vn36a::looptype::HeatPump;
    loop.snapshots.fill(vn36a::looptype::HeatPump); // the dialogs filled the records for this type
    loop.dlc = {.bump = 2.5f, .load = 7, .loaded = true, .changed = true};
    loop.thermostatParameters.minOnTime = 9;
    vn36a::ControlLoop& fresh = loops[5];
    fresh.type = vn36a::looptype::HeatPump;
    // Filled for another type, as after a change from PidSlow to HeatPump, so these records have
    // to be replaced.
    fresh.snapshots.fill(vn36a::looptype::PidSlow);
    vn36a::ApplyThermostatDefaults(loops);
    EXPECT_FLOAT_EQ(loop.dlc.bump, 2.5f);
    EXPECT_EQ(loop.dlc.load, 7);
    EXPECT_EQ(loop.thermostatParameters.minOnTime, 9);
    EXPECT_FLOAT_EQ(fresh.dlc.bump, vn36a::kThermostatDlcBump);
    // The defaults depend on the type: a heat pump gets 4 heating cycles, the standard thermostat
    // in the test above 6.
    EXPECT_EQ(fresh.thermostatParameters.heatCycles, 4);
    EXPECT_FLOAT_EQ(fresh.thermostatSetpoints.standbyCool, 25.0f);
    EXPECT_EQ(fresh.thermostatSetpoints.bypassTime, 180);
    // The defaults must be marked as changed, and the snapshot must move to the new type, so that
    // a later call finds a match and leaves the values alone.
    EXPECT_TRUE(fresh.thermostatRecovery.changed);
    EXPECT_EQ(fresh.snapshots[vn36a::DlcDefaults], vn36a::looptype::HeatPump);
}

TEST_F(ControlLoopsTest, AClearedOutputGivesBackWhatHeldIt)
{
    vn36a::CHmrContext& c = context();
    // The flags start as 1, so that a released one stands out as 0. The count below makes sure
    // that no flag besides the two expected ones was cleared.
    c.m_LocalInputFlags.fill(1);
    // Both kinds of output share one array of flags with the inputs' name: digital output 3 has
    // index 17 and analog output 1 index 9.
    vn36a::ReleaseLoopPoint(c, vn36a::PointCode(vn36a::kind::DigitalOutput, 3), {});
    vn36a::ReleaseLoopPoint(c, vn36a::PointCode(vn36a::kind::AnalogOutput, 1), {});
    EXPECT_EQ(c.m_LocalInputFlags[17], 0);
    EXPECT_EQ(c.m_LocalInputFlags[9], 0);
    EXPECT_EQ(std::count(c.m_LocalInputFlags.begin(), c.m_LocalInputFlags.end(), 0), 2);

    ASSERT_NE(Add("FCU_1", ctype::FCU, 20), nullptr);
    ASSERT_NE(Add("RIO_1", ctype::RIO, 21), nullptr); // associated with no slot
    // The two point names of FCU_1 begin alike on purpose. Releasing "DLC Shed" has to match the
    // whole name and leave "DLC Shed Output" in the list.
    c.m_points.m_AssignedRemoteOutputs = {{"FCU_1", {"DLC Shed", "DLC Shed Output"}},
                                          {"RIO_1", {"nviRemoteCmd[0]", "DO1"}}};
    vn36a::ReleaseLoopPoint(c, vn36a::PointCode(vn36a::kind::RioDigitalOutput, 4), "FCU_1:DLC Shed");
    vn36a::ReleaseRemoteOutput(c, "RIO_1:DO1");
    // A name without a controller part matches no list and must change nothing.
    vn36a::ReleaseRemoteOutput(c, "nobody");
    EXPECT_EQ(c.m_points.m_AssignedRemoteOutputs[0].points, QStringList{"DLC Shed Output"});
    EXPECT_EQ(c.m_points.m_AssignedRemoteOutputs[1].points, QStringList({"nviRemoteCmd[0]", "DO1"}))
        << "a module in no slot gives back nothing";
}

// The loop keeps an edited and a stored copy of each point. The test changes the edited one three
// times, to a remote point, to another remote point and to a local one, and writes after each
// step.
TEST_F(ControlLoopsTest, ARemoteInputIsAssignedReplacedAndGivenBackAsTheLoopChanges)
{
    ASSERT_NE(Add("FCU_1", ctype::FCU, 30), nullptr);
    // Fetches the row of the main sensor as one text with | between the columns. The point name
    // ends in 2 because it counts loops from 1, while the test works on loops[1].
    const auto row = [this] {
        return testsupport::queryRows(Db(),
                                      "SELECT \"Remote_Controller_Name\", \"Remote_NV_name\", \"Remote_Field_name\" "
                                      "FROM \"HMRRemotePoints\" WHERE \"Controller_ID\" = 5 AND "
                                      "\"Remote_Point_name\" = 'FTLOOP_MAINSENSOR2'");
    };
    pluginkit::CProjectImages images(Five());
    ControlLoops loops;
    vn36a::ReadLoopAssignments(context(), images, loops);
    vn36a::ControlLoop& loop = loops[1];
    loop.type = vn36a::looptype::PidFast;
    loop.changed = true;
    loop.io = vn36a::ReadLoopIO(context(), images, 1, true);
    vn36a::LoopIOPoints& io = loop.io;
    // Returns the sensor code from the image in memory; nothing is stored in the project until
    // images.Store() at the end.
    const auto write = [&] {
        EXPECT_EQ(vn36a::WriteLoopConfiguration(context(), images, loops), 1);
        return images.Image("Flex_ThermSt_Config2").Word("ControlSensor");
    };

    io.editedRemote[vn36a::MainSensor] = 1;
    io.editedName[vn36a::MainSensor] = "FCU_1:Space Temperature";
    const std::uint16_t polled = write();
    // A remote point has no local code, so the loop gets one of the general poll kind, and the
    // table row says which controller, variable and field it stands for.
    EXPECT_EQ(vn36a::PointKind(polled), vn36a::kind::GeneralPoll);
    EXPECT_EQ(row(), QStringList{"FCU_1|Space Temperature|space_temp"});
    // After a write the stored copy follows the edited one. The next write needs that to know
    // which point to release.
    EXPECT_EQ(io.storedName[vn36a::MainSensor], "FCU_1:Space Temperature");

    io.editedName[vn36a::MainSensor] = "FCU_1:Setpoint Knob";
    write();
    EXPECT_EQ(row(), QStringList{"FCU_1|Setpoint Knob|setpt_knob"}) << "the old point released, the new one assigned";

    // Back to a local input: the remote mark and the name are cleared together with the new code.
    // Number 2 goes into the high byte and the kind into the low one, giving 0x0201.
    io.editedRemote[vn36a::MainSensor] = 0;
    io.editedName[vn36a::MainSensor].clear();
    io.editedCode[vn36a::MainSensor] = vn36a::PointCode(vn36a::kind::AnalogInput, 2);
    EXPECT_EQ(write(), 0x0201);
    // The row stays in the table with its three columns emptied; it is not deleted.
    EXPECT_EQ(row(), QStringList{"||"});
    EXPECT_EQ(io.storedRemote[vn36a::MainSensor], 0);
    EXPECT_EQ(messages().count(), 0) << messages().texts().join("; ").toStdString();

    // Read again, the loop's points come back as written.
    pluginkit::CProjectImages again(Five());
    // The second set of images is created before this store but read after it, so the expected
    // code depends on an image being fetched when it is asked for and not when the set is made.
    ASSERT_TRUE(images.Store());
    EXPECT_EQ(vn36a::ReadLoopIO(context(), again, 1, true).storedCode[vn36a::MainSensor], 0x0201);
}

} // namespace
