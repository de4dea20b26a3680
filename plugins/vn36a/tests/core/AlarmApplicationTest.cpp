// The alarm application without the page: the limit rules, what a save writes and leaves, the source
// points' places and remote names, the default names of unused slots, and the report section.
#include "AlarmApplication.h"
#include "AlarmReport.h"
#include "CImageSet.h"
#include "CReportWriter.h"
#include "HmrFixture.h"

#include <cmath>
#include <cstdio>

namespace {

using vn36a::CAlarmApplication;

TEST(AlarmLimits, TheFirstBrokenRuleIsTold)
{
    struct Case {
        double high, highWarning, lowWarning, low;
        const char* error;
    };
    for (const Case& c : {
             Case{10, 20, 0, -10, "Error, Analog alarm high limit value is less than the high warning value"},
             Case{30, 20, 0, 5, "Error, Analog alarm low limit value is more than the low warning value"},
             Case{30, 40, 50, 60, "Error, Analog alarm high limit value is less than the high warning value"},
             Case{5, 5, 10, 10, "Error, Analog alarm high limit value is less than the low limit value"},
             Case{30, 10, 20, 0, "Error, Analog alarm high warning value is less than the low warning value"},
             Case{7, 7, 7, 7, nullptr},
             Case{0, 0, 0, 0, nullptr},
             Case{30, 20, 10, 0, nullptr},
             Case{20, 20, 10, 10, nullptr},
         }) {
        const char* error = vn36a::AnalogLimitError(c.high, c.highWarning, c.lowWarning, c.low);
        EXPECT_STREQ(error, c.error) << c.high << " " << c.highWarning << " " << c.lowWarning << " " << c.low;
    }
}

TEST(AlarmRouting, StoredValuesOutsideTheListShowAsDoNothing)
{
    struct Case {
        int stored;
        const char* list;
        const char* report;
    };
    for (const Case& c : {Case{1, "DIALOUT, LOG & LOCAL ALARM", "DIALOUT,LOG & LOCAL ALARM"},
                          Case{3, "LOCAL ALARM & LOG", "LOCAL ALARM & LOG"}, Case{5, "DO NOTHING", "DO NOTHING"},
                          Case{0, "DO NOTHING", "DO NOTHING"}, Case{6, "DO NOTHING", "DO NOTHING"}}) {
        EXPECT_EQ(vn36a::RoutingText(c.stored), c.list) << c.stored;
        EXPECT_EQ(vn36a::RoutingReportText(c.stored), c.report) << c.stored;
    }
}

class AlarmApplicationTest : public HmrTest {
protected:
    void SetUp() override
    {
        HmrTest::SetUp();
        ASSERT_NE(Add(QStringLiteral("VAV_1"), ctype::VAVII, 20), nullptr);
    }
    // The room temperature of VAV_1 as a remote analog source.
    vn36a::LogPointRecord RoomTemperature()
    {
        vn36a::LogPointRecord record;
        EXPECT_TRUE(vn36a::ResolvePointNVFieldDetails(context(), "VAV_1:Room Temperature", &record, "ALARM_ANALOG"));
        return record;
    }
    QString Report()
    {
        FILE* file = std::tmpfile();
        {
            platform::CReportWriter writer(file, 8, 80, platform::ReportVariant::Program);
            pluginkit::CProjectImages images(Hmr());
            vn36a::PrintAlarms(context(), images, writer);
        }
        std::rewind(file);
        QByteArray text;
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
            text.append(buffer, qsizetype(n));
        std::fclose(file);
        return QString::fromLatin1(text);
    }
};

TEST_F(AlarmApplicationTest, ASaveWritesTheApplicationOnlyOnceAKindWasOpened)
{
    const QString application = FV("Alarm_Application");
    {
        pluginkit::CProjectImages images(Hmr());
        CAlarmApplication alarms(context());
        alarms.ReadAlarmFields(images);
        alarms.m_ddc[1] = {12, 34, 1.5f};
        alarms.m_analog[0].high = 99;
        alarms.WriteAlarmFields(images);
        ASSERT_TRUE(images.Store());
    }
    EXPECT_EQ(FV("Alarm_Application"), application);
    pluginkit::CConfigImage loops = context().FV("Flex_ThermSt_Runtime");
    EXPECT_EQ(loops.Word("SetPtPreDelay_2"), 12);
    EXPECT_EQ(loops.Word("SetPtPostDelay_2"), 34);
    EXPECT_EQ(loops.Float("SetPtDelta_2"), 1.5f);

    pluginkit::CProjectImages images(Hmr());
    CAlarmApplication alarms(context());
    alarms.ReadAlarmFields(images);
    alarms.m_bDigitalOpened = true;
    alarms.m_digital[3].trigger = 1;
    alarms.m_digital[3].routing = 2;
    alarms.WriteAlarmFields(images);
    ASSERT_TRUE(images.Store());
    const pluginkit::CConfigImage stored = context().FV("Alarm_Application");
    const QList<int> header{stored.Byte("NumberOfAlarmSections"), stored.Byte("System_Alarm_Section"),
                            stored.Word("Num_Of_System_Alarms"),  stored.Byte("Analog_Alarm_Section"),
                            stored.Word("No_Of_Analog_Alarm"),    stored.Byte("Digital_Alarm_Section"),
                            stored.Word("No_Digital_Alarm")};
    EXPECT_EQ(header, (QList<int>{3, 1, 21, 3, 20, 2, 20}));
    EXPECT_EQ(stored.Bits("Alarm_State_D4"), 1);
    EXPECT_EQ(stored.Bits("Routing_Priority_D4"), 2);
}

TEST_F(AlarmApplicationTest, SourcePointsKeepTheirPlaceAndRemoteOnesTheirNames)
{
    context().m_byDomainBit = 0x80;
    pluginkit::CProjectImages images(Hmr());
    CAlarmApplication alarms(context());
    alarms.ReadAlarmFields(images);
    alarms.m_bAnalogOpened = true;
    // An SNVT point stores no data type and length; a plain one keeps them.
    alarms.m_analog[0].point = {.subnet = 1, .node = kNode, .nvIndex = 21, .snvtType = 105, .length = 2, .dataType = 4};
    alarms.m_analog[1].point = {.subnet = 1, .node = kNode, .nvIndex = 21, .snvtType = 0, .length = 2, .dataType = 4};
    alarms.m_analog[2].remote = true;
    alarms.m_analog[2].remoteText = "VAV_1:Room Temperature";
    alarms.WriteAlarmFields(images);
    ASSERT_TRUE(images.Store());
    pluginkit::CConfigImage stored = context().FV("Alarm_Application");
    EXPECT_EQ(stored.Byte("Alarm_DataType_A1"), 0);
    EXPECT_EQ(stored.Byte("Alarm_Length_A1"), 0);
    EXPECT_EQ(stored.Byte("Alarm_DataType_A2"), 4);
    EXPECT_EQ(stored.Byte("Alarm_Length_A2"), 2);
    EXPECT_EQ(stored.Byte("Alarm_Node_A1"), kNode | 0x80);
    EXPECT_EQ(stored.Word("Alarm_NVIndex_A3"), RoomTemperature().nvIndex);
    EXPECT_EQ(stored.Byte("Alarm_Node_A3"), 20 | 0x80);

    // Node 0x85 of the own subnet is node 5: another controller than this one at node 10.
    stored.SetByte("Alarm_Subnet_A4", 1);
    stored.SetByte("Alarm_Node_A4", 0x85);
    stored.SetWord("Alarm_NVIndex_A4", 41);
    ASSERT_TRUE(stored.Store());
    pluginkit::CProjectImages again(Hmr());
    CAlarmApplication read(context());
    read.ReadAlarmFields(again);
    EXPECT_FALSE(read.m_analog[0].remote);
    EXPECT_EQ(read.m_analog[0].point.node, kNode);
    EXPECT_TRUE(read.m_analog[2].remote);
    EXPECT_EQ(read.m_analog[2].remoteText, "VAV_1:Room Temperature");
    // Nobody at node 5: the alarm is shown without a source and named once.
    EXPECT_EQ(read.m_analog[3].point, vn36a::LogPointRecord{});
    EXPECT_FALSE(read.m_analog[3].remote);
    EXPECT_EQ(read.Unresolved(), QStringList{"ANALOG_ALARM_4"});
    EXPECT_TRUE(read.UnresolvedMessage().contains("ANALOG_ALARM_4"));
}

TEST_F(AlarmApplicationTest, UnusedSlotsTakeTheirDefaultNamesWhereTheNameIsFree)
{
    auto& analog = context().m_names.m_strAnalogAlarmName;
    auto& digital = context().m_names.m_strDigitalAlarmName;
    analog[0] = "Boiler";         // unused: back to its default
    analog[1] = "analog_alarm_2"; // only letter case differs: kept
    analog[2] = "Chiller";        // in use
    digital[4] = "Door";          // unused, but the default is another object's name
    context().m_names.m_strFlexLoopName[0] = "DIGITAL_ALARM_5";
    CAlarmApplication alarms(context());
    alarms.m_analog[2].point = {.subnet = 1, .node = kNode, .nvIndex = 21};
    QString lastAnalog = "BOILER", lastDigital = "Door";
    EXPECT_TRUE(alarms.ResetUnusedAlarmNames(lastAnalog, lastDigital));
    EXPECT_EQ(analog[0], "ANALOG_ALARM_1");
    EXPECT_EQ(analog[1], "analog_alarm_2");
    EXPECT_EQ(analog[2], "Chiller");
    EXPECT_EQ(digital[4], "Door");
    EXPECT_EQ(lastAnalog, "ANALOG_ALARM_1");
    EXPECT_EQ(lastDigital, "Door");
    EXPECT_FALSE(alarms.ResetUnusedAlarmNames(lastAnalog, lastDigital));
}

TEST_F(AlarmApplicationTest, TheReportListsConfiguredAlarmsWithTheirUnitOnce)
{
    EXPECT_FALSE(Report().contains("Analog Alarms"));
    EXPECT_FALSE(Report().contains("Digital Alarms"));
    {
        pluginkit::CProjectImages images(Hmr());
        CAlarmApplication alarms(context());
        alarms.ReadAlarmFields(images);
        alarms.m_bAnalogOpened = true;
        vn36a::LogPointRecord humidity;
        vn36a::FillLogPointRecord(context(), "Network OD Humidity", 1, kNode, humidity);
        ASSERT_NE(humidity.nvIndex, 0);
        for (const int i : {6, 2}) {
            alarms.m_analog[std::size_t(i)].point = humidity;
            alarms.m_analog[std::size_t(i)] .high = 80;
            alarms.m_analog[std::size_t(i)].routing = 1;
            alarms.m_analog[std::size_t(i)].preDelay = 30;
        }
        alarms.WriteAlarmFields(images);
        ASSERT_TRUE(images.Store());
    }
    const QString report = Report();
    const qsizetype third = report.indexOf("ANALOG_3"), seventh = report.indexOf("ANALOG_7");
    ASSERT_GE(third, 0) << report.toStdString();
    EXPECT_LT(third, seventh);
    EXPECT_FALSE(report.contains("ANALOG_1 "));
    EXPECT_TRUE(report.contains("80.000 %")) << report.toStdString();
    EXPECT_FALSE(report.contains("%%"));
    EXPECT_TRUE(report.contains("30 sec"));
    EXPECT_TRUE(report.contains("DIALOUT,LOG & LOCAL ALARM"));
    EXPECT_TRUE(report.contains("Low  Warning"));
    EXPECT_TRUE(report.contains("End Analog Alarms"));
    for (int n = 1; n <= 6; ++n)
        EXPECT_TRUE(report.contains(QStringLiteral("LOOP_%1").arg(n)));
    // The DDC table ends as a title between "=" rules, the analog table with a banner of "*".
    const QStringList lines = report.split('\n');
    const qsizetype ddcEnd = lines.indexOf(QRegularExpression(" *End DDC Program Alarms *"));
    ASSERT_GT(ddcEnd, 0);
    EXPECT_TRUE(lines[ddcEnd - 1].startsWith("====="));
    const qsizetype analogEnd = lines.indexOf(QRegularExpression(" *End Analog Alarms *"));
    ASSERT_GT(analogEnd, 0);
    EXPECT_TRUE(lines[analogEnd - 1].startsWith("*****"));
    EXPECT_TRUE(report.contains("VN36A Controller - General Alarms Configuration"));
    EXPECT_TRUE(report.contains("End General Alarms"));
}

} // namespace
