// The repair of a restored project: the move of point references off the old manual-value NVs, the
// conversions into the native units, the loops' and start/stop loops' resets, and the walk over the
// project's networks that logs a controller it cannot repair and goes on.
#include "AlarmApplication.h"
#include "CImageSet.h"
#include "HmrFixture.h"
#include "LogPoints.h"
#include "PageUtilities.h"
#include "Paths.h"
#include "RemotePoints.h"
#include "Repair.h"
#include "TrendTable.h"

#include <QFile>

#include <cmath>

namespace {

using pluginkit::ImageKind;
using pointrecords::PointRecord;
using vn36a::MigrationForm;

// Checks the repair first on single point records and then on whole stored projects. The project
// tests write old-style values into the stored images, run RepairRestoredProject() through the
// fixture, and read the images back to see what moved, what was converted and what stayed. The
// last two tests cover failure: a controller that cannot be read does not stop the others, and a
// refused store leaves nothing half written. Edits have to be stored before the repair runs,
// because it works on the stored project.
TEST(PointMigration, OldManualValueIndexesMoveByTheirForm)
{
    // The rows pin both ends of each range. Indexes 248 to 253 move down by 14 (250 becomes 236),
    // and in the digital form 254 to 261 move up by 11 (257 becomes 268). For the lower range the
    // digital form turns the bit into a field: attribute 12 plus bit, byte offset 4 plus bit, so
    // bit 2 gives 14 and 6 with the bit offset back at 0. In the rows that do not move, the
    // expected columns repeat the input, so a refused record must come back untouched.
    const struct {
        int nv, bit;
        MigrationForm form;
        bool moved;
        int nvAfter, attribute, byteOffset, dataType, length, unit, bitAfter;
    } cases[] = {
        {248, 0, MigrationForm::Analog, true, 234, 11, 0, 3, 4, 98, 0},
        {250, 0, MigrationForm::Analog, true, 236, 11, 0, 3, 4, 98, 0},
        {253, 5, MigrationForm::Analog, true, 239, 11, 0, 3, 4, 98, 5}, // the analog form leaves the bit
        {250, 2, MigrationForm::Digital, true, 236, 14, 6, 9, 1, 251, 0},
        {248, 0, MigrationForm::Digital, true, 234, 12, 4, 9, 1, 251, 0},
        {254, 3, MigrationForm::Digital, true, 265, 7, 0, 9, 1, 251, 0},
        {257, 0, MigrationForm::Digital, true, 268, 7, 0, 9, 1, 251, 0},
        {261, 0, MigrationForm::Digital, true, 272, 7, 0, 9, 1, 251, 0},
        {257, 0, MigrationForm::Analog, false, 257, 40, 2, 9, 1, 77, 0}, // start/stop values have no analog form
        {247, 0, MigrationForm::Digital, false, 247, 40, 2, 9, 1, 77, 0},
        {262, 0, MigrationForm::Digital, false, 262, 40, 2, 9, 1, 77, 0},
    };
    for (const auto& c : cases) {
        PointRecord record{.subnet = 1, .node = 10, .nvIndex = std::uint16_t(c.nv), .attributeId = 40,
                           .byteOffset = 2, .bitOffset = std::uint8_t(c.bit), .length = 1, .dataType = 9, .unit = 77};
        EXPECT_EQ(vn36a::MigratePointReference(record, c.form), c.moved) << c.nv;
        EXPECT_EQ(record.nvIndex, c.nvAfter) << c.nv;
        EXPECT_EQ(record.attributeId, c.attribute) << c.nv;
        EXPECT_EQ(record.byteOffset, c.byteOffset) << c.nv;
        EXPECT_EQ(record.dataType, c.dataType) << c.nv;
        EXPECT_EQ(record.length, c.length) << c.nv;
        EXPECT_EQ(record.unit, c.unit) << c.nv;
        if (c.moved) {
            EXPECT_EQ(record.bitOffset, c.bitAfter) << c.nv;
        }
    }
    // The index is the high byte of the code, and the low byte must be 0x08: 0x3108 gives 0x31,
    // which is 49, while 0x0507 is refused with -1.
    EXPECT_EQ(vn36a::GetGeneralPollIndex(0x0508), 5);
    EXPECT_EQ(vn36a::GetGeneralPollIndex(0x3108), 49);
    EXPECT_EQ(vn36a::GetGeneralPollIndex(0x0507), -1);
}

// Stores old-style data, runs the repair and reads the result back from the stored record. The
// helpers build new table and image objects for each read, so a check does not see values left in
// memory by the set-up.
class RepairTest : public HmrTest {
protected:
    static constexpr const char* kTrace = "HMR_Repair.log";

    void SetUp() override
    {
        HmrTest::SetUp();
        // The trace of an earlier test would otherwise still be on disk, and the checks on which
        // controllers are named would read it.
        QFile::remove(platform::traceFilePath(kTrace));
    }
    // A point on the repaired controller itself. Attribute 40, byte offset 1 and unit 95 differ
    // from the values a move writes, so a record that was skipped can be told from one that moved.
    PointRecord Own(int nv, int bit = 0)
    {
        return {.subnet = 1, .node = kNode, .nvIndex = std::uint16_t(nv), .objectId = 3, .attributeId = 40,
                .byteOffset = 1, .bitOffset = std::uint8_t(bit), .length = 1, .dataType = 9, .unit = 95};
    }
    // Trends configured through the trend table: periodic trends on those points, with deltas.
    void StoreTrends(const std::vector<std::pair<PointRecord, float>>& points)
    {
        vn36a::CTrendTable trends(context());
        // The stored configuration is read into the image first, then the same image takes the
        // changed entries and is stored. Entries beyond the given points keep what was read.
        pluginkit::CConfigImage image = context().FV(vn36a::kTrendConfigFV);
        trends.ReadTrendConfig(image);
        for (std::size_t i = 0; i < points.size(); ++i) {
            trends[int(i)].type = vn36a::trendtype::Periodic;
            trends[int(i)].point = points[i].first;
            trends[int(i)].delta = points[i].second;
            trends[int(i)].headerSubnet = 1;
            trends[int(i)].headerNode = kNode;
            trends[int(i)].sampleRate = 6;
        }
        // A failed ASSERT in a helper leaves just the helper, not the test that called it, so the
        // test would go on to its own checks.
        ASSERT_TRUE(trends.WriteTrendConfig(image));
        ASSERT_TRUE(image.Store()) << image.Error().toStdString();
    }
    vn36a::TrendEntries StoredTrends()
    {
        Begin();
        vn36a::CTrendTable trends(context());
        trends.ReadTrendConfig(context().FV(vn36a::kTrendConfigFV));
        return trends.Entries();
    }
    // Type and ModStage together decide how a trend on the loop's old output index moves: with
    // type 1, ModStage 0 leads to the analog form and 1 to the digital form. Loop 3 has old index
    // 250 and loop 4 has 251.
    void SetLoop(int n, int type, int modStage)
    {
        EditStored(Hmr(), ImageKind::FV, QStringLiteral("Flex_ThermSt_Config%1").arg(n), [&](pluginkit::CConfigImage& c) {
            c.SetBits("Type", short(type));
            c.SetBits("ModStage", short(modStage));
        });
    }
    // Gives 1 when the whole walk succeeded and 0 when a controller failed, even if others were
    // repaired.
    int Repair()
    {
        Begin();
        return vn36a::RepairRestoredProject(context(), kTrace);
    }
    // A field of a stored file variable, read by its kind.
    static float StoredFloat(const ControllerData& record, const char* image, const QString& field)
    {
        return pluginkit::CConfigImage::FV(record, QLatin1String(image)).Float(field);
    }
    static int StoredBits(const ControllerData& record, const char* image, const QString& field)
    {
        return pluginkit::CConfigImage::FV(record, QLatin1String(image)).Bits(field);
    }
    // An unreadable trace comes back as an empty string. A check that a name is absent therefore
    // proves something only beside one that finds expected text.
    QString Trace()
    {
        QFile file(platform::traceFilePath(kTrace));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};

TEST_F(RepairTest, OwnTrendsMoveOffTheOldManualValuesAndOthersStay)
{
    SetLoop(3, 1, 0); // loop 3 modulates
    SetLoop(4, 1, 1); // loop 4 stages
    ASSERT_NE(Add(QStringLiteral("VAV_1"), ctype::VAVII, 20), nullptr);
    Begin();
    PointRecord other;
    ASSERT_TRUE(vn36a::ResolvePointNVFieldDetails(context(), "VAV_1:Damper Position", &other, "TREND"));
    // Entries 0 and 1 share loop 3's index and differ in the bit: bit 0 follows the modulating
    // loop into the analog form, bit 2 takes the digital form all the same. Entry 4 belongs to
    // another controller, and index 100 lies outside the old range; both must stay.
    StoreTrends({{Own(250), 0}, {Own(250, 2), 0}, {Own(251), 0}, {Own(257, 1), 0}, {other, 0}, {Own(100), 0}});
    ASSERT_EQ(Repair(), 1) << Trace().toStdString();
    const vn36a::TrendEntries trends = StoredTrends();
    const auto expect = [&](int i, int nv, int attribute, int byteOffset, int unit) {
        const PointRecord& p = trends[std::size_t(i)].point;
        EXPECT_EQ(p.nvIndex, nv) << i;
        EXPECT_EQ(p.attributeId, attribute) << i;
        EXPECT_EQ(p.byteOffset, byteOffset) << i;
        EXPECT_EQ(p.unit, unit) << i;
        // The bit is 0 after each of these moves, also for entries 1 and 3, which started with
        // bits 2 and 1.
        EXPECT_EQ(p.bitOffset, 0) << i;
    };
    expect(0, 236, 11, 0, 98);
    EXPECT_EQ(trends[0].point.dataType, 3);
    EXPECT_EQ(trends[0].point.length, 4);
    // Bit 2 of index 250 becomes attribute 12 + 2 = 14 at byte 4 + 2 = 6 of index 236.
    expect(1, 236, 14, 6, 251);
    expect(2, 237, 12, 4, 251); // loop 4's output is staged: the digital form
    expect(3, 268, 7, 0, 251);
    EXPECT_EQ(trends[4].point, other);
    EXPECT_EQ(trends[5].point, Own(100));
}

TEST_F(RepairTest, AlarmsMoveAndTheirLimitsGoIntoTheNativeUnit)
{
    {
        // The inner block ends the life of these images and alarms before the repair, so the
        // checks below have to load the stored values again.
        pluginkit::CProjectImages images(Hmr());
        vn36a::CAlarmApplication alarms(context());
        alarms.ReadAlarmFields(images);
        alarms.m_digital[0].point = Own(257);
        alarms.m_digital[1].point = Own(250, 3);
        // An analog alarm keeps the analog form and its bit even when the bit is not 0, unlike a
        // trend, where a set bit selects the digital form.
        alarms.m_analog[0].point = Own(249, 1);
        // The limits are converted from this unit. An analog move writes unit 98 into the record,
        // so the old unit has to be used before it is overwritten.
        alarms.m_analog[0].point.unit = 64; // Deg F
        alarms.m_analog[0].high = 212;
        alarms.m_analog[0].low = 32;
        alarms.m_analog[1].point = Own(120);
        alarms.m_analog[1].point.unit = 62; // Deg C, the native unit
        alarms.m_analog[1].high = 21.5f;
        alarms.m_bAnalogOpened = alarms.m_bDigitalOpened = true;
        alarms.WriteAlarmFields(images);
        ASSERT_TRUE(images.Store());
    }
    ASSERT_EQ(Repair(), 1) << Trace().toStdString();
    Begin();
    pluginkit::CProjectImages images(Hmr());
    vn36a::CAlarmApplication alarms(context());
    alarms.ReadAlarmFields(images);
    const PointRecord& digital = alarms.m_digital[0].point;
    EXPECT_EQ(digital.nvIndex, 268);
    EXPECT_EQ(digital.attributeId, 7);
    EXPECT_EQ(digital.byteOffset, 0);
    EXPECT_EQ(digital.unit, 251);
    EXPECT_EQ(digital.bitOffset, 0);
    EXPECT_EQ(alarms.m_digital[1].point.nvIndex, 236);
    // Bit 3 gives attribute 12 + 3 = 15 and byte offset 4 + 3 = 7.
    EXPECT_EQ(alarms.m_digital[1].point.attributeId, 15);
    EXPECT_EQ(alarms.m_digital[1].point.byteOffset, 7);
    const vn36a::PointAlarm& analog = alarms.m_analog[0];
    EXPECT_EQ(analog.point.nvIndex, 235);
    EXPECT_EQ(analog.point.attributeId, 11);
    EXPECT_EQ(analog.point.bitOffset, 1);
    // (212 - 32) * 5 / 9 = 100, and 32 becomes 0. The tolerance allows for float rounding.
    EXPECT_NEAR(analog.high, 100, 1e-4);
    EXPECT_NEAR(analog.low, 0, 1e-4);
    // Compared exactly, because a limit already in the native unit must not pass through a
    // conversion at all.
    EXPECT_EQ(alarms.m_analog[1].high, 21.5f);
    EXPECT_EQ(alarms.m_analog[1].point.nvIndex, 120);
}

TEST_F(RepairTest, LoopsAndStartStopLoopsGetTheirResets)
{
    SetLoop(1, 5, 0); // a thermostat: only the bump and the disable input change
    SetLoop(2, 3, 0);
    // All six loops get the same values, though just two had their type set, to show that the bump
    // and disable resets do not depend on the loop type.
    EditStored(Hmr(), ImageKind::FV, "Flex_ThermSt_Runtime", [](pluginkit::CConfigImage& runtime) {
        for (int n = 1; n <= 6; ++n) {
            runtime.SetFloat(QStringLiteral("DlcBump_%1").arg(n), 150);
            runtime.SetBits(QStringLiteral("DirRevDisableDi_%1").arg(n), 1);
            runtime.SetFloat(QStringLiteral("FlexThrng_%1").arg(n), 4);
        }
    });
    EditStored(Hmr(), ImageKind::FV, "Start_Stop_Runtime", [](pluginkit::CConfigImage& runtime) {
        for (int n = 1; n <= 8; ++n) {
            runtime.SetBits(QStringLiteral("Direct_Reverse_%1").arg(n), 1);
            runtime.SetBits(QStringLiteral("Override_Priority_%1").arg(n), 1);
        }
    });
    ASSERT_EQ(Repair(), 1) << Trace().toStdString();
    for (int n = 1; n <= 6; ++n) {
        const QString loop = QString::number(n);
        // The bump is divided by 100, so 150 becomes 1.5. The throttling value next to it must
        // stay at 4, since no unit changed.
        EXPECT_NEAR(StoredFloat(Hmr(), "Flex_ThermSt_Runtime", "DlcBump_" + loop), 1.5, 1e-5) << n;
        EXPECT_EQ(StoredBits(Hmr(), "Flex_ThermSt_Runtime", "DirRevDisableDi_" + loop), 0) << n;
        EXPECT_EQ(StoredFloat(Hmr(), "Flex_ThermSt_Runtime", "FlexThrng_" + loop), 4) << n;
    }
    for (int n = 1; n <= 8; ++n) {
        const QString loop = QString::number(n);
        EXPECT_EQ(StoredBits(Hmr(), "Start_Stop_Runtime", "Direct_Reverse_" + loop), 0) << n;
        // Override_Priority was set alongside Direct_Reverse in the same image and must survive,
        // which shows that the reset clears one field and not the whole runtime.
        EXPECT_EQ(StoredBits(Hmr(), "Start_Stop_Runtime", "Override_Priority_" + loop), 1) << n;
    }
}

TEST_F(RepairTest, ALoadsOverrideLimitsTakeTheNativeUnitOfItsPolledPoint)
{
    ASSERT_NE(Add(QStringLiteral("FCU_1"), ctype::FCU, 20), nullptr);
    Begin();
    std::uint16_t code = 0;
    // Assigning through the general poll gives the load a remote point under its own key and
    // yields the code that both loads store below.
    ASSERT_EQ(vn36a::CHmrRemotePoints().AssignByGeneralPoll("FCU_1:nvoSensor:space_temp", "DLC_OVERRIDE_1", code,
                                                              "Space Temp"),
              1);
    // The poll index counts from 0 and the field names from 1: a code of 0x0508 gives index 5 and
    // the field EUIndex_6. The check for -1 must come first, or the edit would address EUIndex_0.
    const int g = vn36a::GetGeneralPollIndex(code);
    ASSERT_GE(g, 0);
    // The first release kept the entry's unit as the point's own, here degrees F.
    EditStored(Hmr(), ImageKind::FV, "General_Poll_Config",
               [&](pluginkit::CConfigImage& poll) { poll.SetByte(QStringLiteral("EUIndex_%1").arg(g + 1), 64); });
    EditStored(Hmr(), ImageKind::FV, "Demand_Limit_Control_Config", [&](pluginkit::CConfigImage& loads) {
        for (int n = 1; n <= 2; ++n) {
            // Load 2 has the code but no remote point of its own.
            loads.SetWord(QStringLiteral("IoType_In_Fetched_%1").arg(n), code);
            loads.SetFloat(QStringLiteral("Hi_Disable_%1").arg(n), 212);
            loads.SetFloat(QStringLiteral("Lo_Disable_%1").arg(n), 32);
        }
    });
    ASSERT_EQ(Repair(), 1) << Trace().toStdString();
    EXPECT_NEAR(StoredFloat(Hmr(), "Demand_Limit_Control_Config", "Hi_Disable_1"), 100, 1e-4);
    EXPECT_NEAR(StoredFloat(Hmr(), "Demand_Limit_Control_Config", "Lo_Disable_1"), 0, 1e-4);
    // The code alone is not enough for a conversion. Load 2 has no point under its own key, so its
    // limits stay at 212 and 32.
    EXPECT_EQ(StoredFloat(Hmr(), "Demand_Limit_Control_Config", "Hi_Disable_2"), 212);
    EXPECT_EQ(StoredFloat(Hmr(), "Demand_Limit_Control_Config", "Lo_Disable_2"), 32);
}

TEST_F(RepairTest, ALoopOnARemoteSensorTakesItsUnitAndItsValuesFollow)
{
    ASSERT_NE(Add(QStringLiteral("FCU_1"), ctype::FCU, 20), nullptr);
    Begin();
    std::uint16_t code = 0;
    ASSERT_EQ(vn36a::CHmrRemotePoints().AssignRemotePoint("FCU_1:Space Temperature", "FTLOOP_MAINSENSOR1", code, 1,
                                                          vn36a::keyword::FtloopMain),
              1);
    std::uint8_t remoteUnit = 0;
    // Confirms that the sensor's unit really differs from the 64 stored below; with equal units
    // there would be nothing to convert and the test would prove nothing.
    ASSERT_EQ(vn36a::GetPointEngineeringUnit(context(), "FCU_1:Space Temperature", 3, "FTLOOP_MAIN", remoteUnit), 1);
    ASSERT_EQ(remoteUnit, 62); // Deg C
    // The first release kept the loop's control unit as degrees F.
    EditStored(Hmr(), ImageKind::FV, "Flex_ThermSt_Config1", [&](pluginkit::CConfigImage& loop) {
        loop.SetBits("Type", 1);
        loop.SetWord("ControlSensor", code);
        loop.SetByte("EU_index_control_ai", 64);
    });
    // The setpoint images count from 0 and the loop configurations from 1, so nciFlexSetPt_0 goes
    // with Flex_ThermSt_Config1.
    EditStored(Hmr(), ImageKind::NV, "nciFlexSetPt_0", [](pluginkit::CConfigImage& setpoints) {
        setpoints.SetFloat("FlexSetPtOcc", 212);
        setpoints.SetFloat("FlexSetPtUnOcc", 32);
    });
    EditStored(Hmr(), ImageKind::FV, "Flex_ThermSt_Runtime", [](pluginkit::CConfigImage& runtime) {
        runtime.SetFloat("FlexThrng_1", 9);     // a difference
        runtime.SetFloat("FlexDGain_1", 9);     // loop type 1 keeps it
        runtime.SetFloat("FlexRecMaxSensor_1", 50); // the recovery unit did not change
    });
    ASSERT_EQ(Repair(), 1) << Trace().toStdString();
    EXPECT_EQ(pluginkit::CConfigImage::FV(Hmr(), "Flex_ThermSt_Config1").Byte("EU_index_control_ai"), 62);
    const pluginkit::CConfigImage setpoints = pluginkit::CConfigImage::NV(Hmr(), "nciFlexSetPt_0");
    EXPECT_NEAR(setpoints.Float("FlexSetPtOcc"), 100, 1e-4);
    EXPECT_NEAR(setpoints.Float("FlexSetPtUnOcc"), 0, 1e-4);
    // A difference is scaled without the offset of 32: 9 * 5 / 9 = 5. Converted like a temperature
    // it would become about -12.8.
    EXPECT_NEAR(StoredFloat(Hmr(), "Flex_ThermSt_Runtime", "FlexThrng_1"), 5, 1e-5);
    EXPECT_EQ(StoredFloat(Hmr(), "Flex_ThermSt_Runtime", "FlexDGain_1"), 9);
    EXPECT_EQ(StoredFloat(Hmr(), "Flex_ThermSt_Runtime", "FlexRecMaxSensor_1"), 50);
}

TEST_F(RepairTest, AControllerThatCannotBeRepairedIsLoggedAndTheOthersAreRepaired)
{
    // A second network with its own building manager; the first network's lacks its general poll.
    CNetwork* second = AddCurrentNetwork("South", 0x654321, 3);
    ASSERT_NE(second, nullptr);
    CSubnet* subnet = plugintest::AddSubnet(*second, 1, "FLOOR 1");
    ASSERT_NE(subnet, nullptr);
    ASSERT_NE(plugintest::AddController(*subnet, "VN36A_2", ctype::VN36A), nullptr);
    ControllerData south;
    ASSERT_EQ(Db().GetControllerDetailsFromName(second->GetNetworkID(), "VN36A_2", south), 1);
    const ControllerData north = Hmr();
    // Both controllers get the same value to reset, so the one left at 1 and the one cleared to 0
    // show which was repaired.
    for (const ControllerData& record : {north, south}) {
        EditStored(record, ImageKind::FV, "Start_Stop_Runtime",
                   [](pluginkit::CConfigImage& runtime) { runtime.SetBits("Direct_Reverse_1", 1); });
    }
    // The delete is narrowed by network and controller, so the southern controller keeps its
    // general poll and can still be repaired.
    Db().ExecuteSQL("DELETE FROM \"Controller_File_Variable_Data\" WHERE \"FileVarName\" = 'General_Poll_Config' AND "
                    "\"Network_ID\" = ? AND \"Controller_ID\" = ?",
                    {int(north.Network_ID), int(north.Controller_ID)});
    ASSERT_TRUE(StoredFV(north, "General_Poll_Config").isEmpty());

    // One failure makes the result 0, although the walk went on and repaired the other network.
    EXPECT_EQ(Repair(), 0);
    EXPECT_EQ(StoredBits(north, "Start_Stop_Runtime", "Direct_Reverse_1"), 1);
    EXPECT_EQ(StoredBits(south, "Start_Stop_Runtime", "Direct_Reverse_1"), 0);
    const QString trace = Trace();
    EXPECT_TRUE(trace.contains("VN36A 'VN36A_1' of network 'North' was not repaired: General_Poll_Config cannot be read"))
        << trace.toStdString();
    EXPECT_FALSE(trace.contains("VN36A_2"));
}

TEST_F(RepairTest, AStoreRefusedMidWayLeavesTheControllerAsItWas)
{
    SetLoop(3, 1, 0);
    StoreTrends({{Own(250), 0}});
    // This edit has to come before the triggers, which would refuse it too. It also gives the
    // repair a change to store in the refused image.
    EditStored(Hmr(), ImageKind::FV, "Start_Stop_Runtime",
               [](pluginkit::CConfigImage& runtime) { runtime.SetBits("Direct_Reverse_1", 1); });
    const QStringList before = StoredImages();
    // The start/stop loops' runtime, the last image the repair stores, is refused.
    for (const char* change : {"INSERT", "UPDATE"})
        Db().ExecuteSQL(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %1 ON \"Controller_File_Variable_Data\" WHEN "
                                       "NEW.\"FileVarName\" = 'Start_Stop_Runtime' BEGIN SELECT RAISE(ABORT, 'refused'); END")
                            .arg(QLatin1String(change)));
    // Cleared so that the count below covers the repair alone: its failure has to go to the trace
    // and raise no message.
    messages().clear();
    EXPECT_EQ(Repair(), 0);
    EXPECT_EQ(StoredImages(), before);
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
    EXPECT_TRUE(Trace().contains("VN36A 'VN36A_1' of network 'North' was not repaired: Start_Stop_Runtime was not stored"))
        << Trace().toStdString();
    Db().ExecuteSQL("DROP TRIGGER refuse_INSERT");
    Db().ExecuteSQL("DROP TRIGGER refuse_UPDATE");
    // With the triggers gone the same repair succeeds, so the refused run left nothing behind that
    // blocks another attempt, and the trend moves from 250 to 236.
    EXPECT_EQ(Repair(), 1);
    EXPECT_EQ(StoredTrends()[0].point.nvIndex, 236);
}

} // namespace
