// The start/stop loops without the page: schedule and load values, the loops' own address entries in
// both assignment tables, the points and the shared output table.
#include "CImageSet.h"
#include "HmrFixture.h"
#include "StartStopLoops.h"

namespace {

namespace ss = vn36a::ssloop;

TEST(StartStopSchedules, StoredValuesMapToScheduleIndexesAndBack)
{
    // Values 15 to 22 are the schedules 0 to 7. The neighbours 14 and 23, like the stored 0, mean
    // no schedule.
    const struct {
        std::uint16_t value;
        int schedule;
    } cases[] = {{0, ss::kNoSchedule}, {15, 0}, {22, 7}, {14, ss::kNoSchedule}, {23, ss::kNoSchedule}};
    for (const auto& c : cases)
        EXPECT_EQ(ss::ScheduleOfValue(c.value), c.schedule) << c.value;
    EXPECT_EQ(ss::ValueOfSchedule(ss::kNoSchedule), 0);
    EXPECT_EQ(ss::ValueOfSchedule(0), 15);
    EXPECT_EQ(ss::ValueOfSchedule(7), 22);
}

class StartStopLoopsTest : public HmrTest {};

TEST_F(StartStopLoopsTest, EachLoopIsWrittenToItsFieldsAndItsOwnEntriesAndOtherWritersKeepTheirs)
{
    context().m_byDomainBit = 0x80;
    // These three values belong to other writers of the same file. They are stored before the
    // images are taken and must survive the loops' write.
    EditStored(Hmr(), pluginkit::ImageKind::FV, "Load_Assignment_File", [](pluginkit::CConfigImage& image) {
        image.SetByte("FTLoop_2", 9);
        image.SetByte("LoadNumber_4", 7);
        image.SetByte("SubnetID_20", 1);
    });
    pluginkit::CProjectImages images(Hmr());
    ss::StartStopLoops loops;
    ss::ReadStartStopLoops(context(), images, loops);
    EXPECT_EQ(loops[0].schedule, ss::kNoSchedule);
    // Index 2 is SSLoop_2 in the assignment tables, which count from 0, but loop 3 in
    // Start_Stop_Config3 and in the runtime fields.
    ss::StartStopLoop& loop = loops[2];
    loop.bypassTime = 1080;
    loop.minOnTime = 254;
    loop.minOffTime = 3;
    loop.overridePriority = 1;
    loop.notDisable = 1;
    // Schedule 0 is a real schedule and is stored as 15. It must not be confused with kNoSchedule,
    // which is stored as 0.
    loop.schedule = 0;
    // 34 is the highest load that reads back; a stored 40 gives 0 further down.
    loop.load = 34;
    loop.bypass.code = 0x0206;
    loop.disable.code = 0x0106;
    loop.output.code = 0x0415;
    ss::WriteStartStopLoops(context(), images, loops);
    ASSERT_TRUE(images.Store());

    pluginkit::CConfigImage schedules = context().FV("Schedule_Assignment_Table");
    EXPECT_EQ(schedules.Word("SSLoop_2"), 15);
    EXPECT_EQ(schedules.Word("SSLoop_0"), 0);
    pluginkit::CConfigImage loads = context().FV("Load_Assignment_File");
    EXPECT_EQ(loads.Byte("SSLoop_2"), 34);
    EXPECT_EQ(loads.Byte("FTLoop_2"), 9);
    EXPECT_EQ(loads.Byte("LoadNumber_4"), 7);
    EXPECT_EQ(loads.Byte("SubnetID_20"), 1);
    // The address entries 7 to 14 are written for the eight loops even though one of them is
    // configured. Each carries the VN36A's own address with the domain bit, and its object number
    // equals its entry number.
    for (int n = 7; n <= 14; ++n) {
        EXPECT_EQ(loads.Byte(QString("SubnetID_%1").arg(n)), 1) << n;
        EXPECT_EQ(loads.Byte(QString("NodeID_%1").arg(n)), 0x80 | kNode) << n;
        EXPECT_EQ(loads.Word(QString("ObjectID_%1").arg(n)), n) << n;
        EXPECT_EQ(schedules.Word(QString("ObjectID_%1").arg(n)), n) << n;
    }
    EXPECT_EQ(loads.Byte("SubnetID_6"), 0); // the control loops' entries are theirs
    // Four codes of four digits: bypass 0206, one left at 0000, disable 0106 and output 0415.
    EXPECT_EQ(FV("Start_Stop_Config3"), "0206000001060415");
    pluginkit::CConfigImage runtime = context().FV("Start_Stop_Runtime");
    EXPECT_EQ(runtime.Word("BypassTime_3"), 1080);
    // Direct_Reverse_3 holds the loop's notDisable flag.
    EXPECT_EQ(runtime.Bits("Direct_Reverse_3"), 1);
    EXPECT_EQ(runtime.Bits("Override_Priority_3"), 1);
    EXPECT_EQ(context().m_points.m_wSSLoopOutput[2], 0x0415);

    // Read back: the output from the shared table, a load beyond 34 as none.
    EditStored(Hmr(), pluginkit::ImageKind::FV, "Load_Assignment_File",
               [](pluginkit::CConfigImage& image) { image.SetByte("SSLoop_5", 40); });
    // New images are taken after the edit, since the earlier set was filled before the 40 was
    // stored.
    pluginkit::CProjectImages again(Hmr());
    ss::StartStopLoops read;
    ss::ReadStartStopLoops(context(), again, read);
    EXPECT_EQ(read[2].schedule, 0);
    EXPECT_EQ(read[2].load, 34);
    // What was read arrives in loadedCode, apart from the code field that the test set for
    // writing.
    EXPECT_EQ(read[2].output.loadedCode, 0x0415);
    EXPECT_EQ(read[2].disable.loadedCode, 0x0106);
    EXPECT_EQ(read[5].load, 0);
}

} // namespace
