// The mapping of VN31 alarms onto the building manager without its dialog: the limit of twenty, the
// number, fields and bindings a new controller gets, the wireless receiver's binding that lives as
// long as one of its controllers is mapped, and stored numbers the tables cannot hold.
#include "AlarmMapping.h"
#include "CImageSet.h"
#include "CNVBindHelper.h"
#include "CReportWriter.h"
#include "CatalogueFields.h"
#include "HmrFixture.h"
#include "QueryRows.h"

#include <cstdio>

namespace {

using vn36a::CAlarmMapping;

class AlarmMappingTest : public HmrTest {
protected:
    void SetUp() override
    {
        HmrTest::SetUp();
        messages().clear();
    }
    // The bindings into the building manager: output node, output NV, input NV, group, service, mark.
    QStringList BindingsIn()
    {
        return testsupport::queryRows(Db(),
                                      "SELECT \"Output_Controller_ID\", \"Output_NV_Index\", \"Input_NV_Index\", "
                                      "\"SN_or_Group\", \"Service_Type\", \"Explicit_Binding\" FROM \"Controller_Binding\" "
                                      "WHERE \"Input_Controller_ID\" = ? ORDER BY \"ID\"",
                                      {kNode});
    }
    bool Apply(CAlarmMapping& mapping, QStringList* messages = nullptr)
    {
        pluginkit::CProjectImages images(Hmr());
        QStringList told;
        const bool done = mapping.Apply(images.Image("Alarm_Application"), told) && images.Store();
        if (messages)
            *messages = told;
        return done;
    }
    void Load(CAlarmMapping& mapping)
    {
        pluginkit::CProjectImages images(Hmr());
        mapping.Load(images.Image("Alarm_Application"));
    }
    static int Index(int type, const char* nv)
    {
        return pluginkit::CatalogueNV(type, QLatin1String(nv))->NV_Index;
    }
};

TEST_F(AlarmMappingTest, TwentyControllersAtMost)
{
    for (int k = 0; k < 21; ++k)
        ASSERT_NE(Add(QStringLiteral("VAV_%1").arg(k + 1), ctype::VAVII, 20 + k), nullptr);
    CAlarmMapping mapping(context());
    Load(mapping);
    ASSERT_EQ(mapping.Unallocated().size(), 21);
    for (int k = 0; k < 20; ++k)
        ASSERT_TRUE(mapping.Add(QStringLiteral("VAV_%1").arg(k + 1), 5, 0, 0));
    EXPECT_FALSE(mapping.Add("VAV_21", 5, 0, 0));
    EXPECT_EQ(mapping.Unallocated(), QStringList{"VAV_21"});
    EXPECT_EQ(mapping.Allocated().size(), 20);
}

TEST_F(AlarmMappingTest, ANewControllerIsNumberedWrittenAndBound)
{
    for (int k = 0; k < 6; ++k)
        ASSERT_NE(Add(QStringLiteral("VAV_%1").arg(k + 1), ctype::VAVII, 20 + k), nullptr);
    ASSERT_NE(Add("T1", ctype::K2410, 40), nullptr);
    QString hmr = kName;
    for (int k = 0; k < 5; ++k)
        ASSERT_EQ(Db().Add_a_controller_to_HMR_Alarms(hmr, 1, 1, std::uint8_t(20 + k), QStringLiteral("VAV_%1").arg(k + 1)), 1);
    context().m_byDomainBit = 0x80;
    CAlarmMapping mapping(context());
    Load(mapping);
    EXPECT_EQ(mapping.Allocated().size(), 5);
    ASSERT_TRUE(mapping.Add("VAV_6", 2, 9, 1));
    ASSERT_TRUE(mapping.Add("T1", 3, 4, 0));
    const QStringList before = BindingsIn();
    ASSERT_TRUE(Apply(mapping));
    const pluginkit::CConfigImage image = context().FV("Alarm_Application");
    EXPECT_EQ(image.Bits("Routing_Priority_C7"), 2);
    EXPECT_EQ(image.Bits("Alarm_Priority_C7"), 9);
    EXPECT_EQ(image.Bits("Suppress_C7"), 1);
    EXPECT_EQ(image.Byte("Subnet_C7"), 1);
    EXPECT_EQ(image.Byte("Node_C7"), 25 | 0x80);
    EXPECT_EQ(image.Byte("System_Alarm_Section"), 1);
    EXPECT_EQ(image.Byte("Node_C8"), 40 | 0x80);
    const QString alarm = QString::number(Index(ctype::VN36A, "nviAlarm"));
    const QStringList added = BindingsIn().mid(before.size());
    EXPECT_EQ(added, (QStringList{
                         "25|" + QString::number(Index(ctype::VAVII, "nvoAlarm")) + "|" + alarm + "|0|0|-106",
                         "25|60|" + QString::number(Index(ctype::VN36A, "nviStatus6")) + "|16|2|-104",
                         "40|" + QString::number(Index(ctype::K2410, "nvoAlarmH")) + "|" + alarm + "|0|0|-106",
                         "40|20|" + QString::number(Index(ctype::VN36A, "nviStatus7")) + "|16|2|-104",
                     }));

    // Removed again: unbound, and its number free.
    CAlarmMapping again(context());
    Load(again);
    ASSERT_TRUE(again.Remove("VAV_6"));
    ASSERT_TRUE(Apply(again));
    EXPECT_EQ(BindingsIn().size(), before.size() + 2);
    EXPECT_EQ(context().FV("Alarm_Application").Byte("Node_C7"), 0);
    unsigned char number = 0;
    Db().Get_Alarm_Number(1, kName, "VAV_6", &number);
    EXPECT_EQ(number, 0);
}

TEST_F(AlarmMappingTest, AReceiverStaysBoundWhileOneOfItsControllersIsMapped)
{
    ASSERT_NE(Add("RCV_1", ctype::M5170, 50), nullptr);
    ASSERT_NE(Add("VAV_1", ctype::VAVII, 20), nullptr);
    ASSERT_NE(Add("VAV_2", ctype::VAVII, 21), nullptr);
    pluginkit::CNVBindHelper helper(1);
    const ControllerData receiver = Record("RCV_1");
    for (const char* name : {"VAV_1", "VAV_2"}) {
        const ControllerData vav = Record(name);
        ASSERT_EQ(helper.BindNVsMarkingControllers(&receiver, &vav, "nvoSpaceTemp1", "nviSpaceTemp", 0, 2, 0), 1);
    }
    const auto receiverBound = [&] {
        return testsupport::queryRows(Db(), "SELECT COUNT(*) FROM \"Controller_Binding\" WHERE \"Output_Controller_ID\" = 50 "
                                            "AND \"Input_Controller_ID\" = ?",
                                      {kNode})
            .front();
    };
    CAlarmMapping mapping(context());
    Load(mapping);
    EXPECT_EQ(mapping.SpaceTempReceiver("VAV_1"), "RCV_1");
    ASSERT_TRUE(mapping.Add("VAV_1", 5, 0, 0));
    ASSERT_TRUE(mapping.Add("VAV_2", 5, 0, 0));
    ASSERT_TRUE(Apply(mapping));
    EXPECT_EQ(receiverBound(), "1");

    CAlarmMapping one(context());
    Load(one);
    ASSERT_TRUE(one.Remove("VAV_1"));
    ASSERT_TRUE(Apply(one));
    EXPECT_EQ(receiverBound(), "1");
    CAlarmMapping both(context());
    Load(both);
    ASSERT_TRUE(both.Remove("VAV_2"));
    ASSERT_TRUE(Apply(both));
    EXPECT_EQ(receiverBound(), "0");
}

TEST_F(AlarmMappingTest, AReceiverOfAnotherManagerIsToldAndLeftAlone)
{
    ASSERT_NE(Add("HMR_2", ctype::VN36A, 11), nullptr);
    ASSERT_NE(Add("RCV_1", ctype::M5170, 50), nullptr);
    ASSERT_NE(Add("VAV_1", ctype::VAVII, 20), nullptr);
    pluginkit::CNVBindHelper helper(1);
    const ControllerData receiver = Record("RCV_1");
    const ControllerData vav = Record("VAV_1"), other = Record("HMR_2");
    ASSERT_EQ(helper.BindNVsMarkingControllers(&receiver, &vav, "nvoSpaceTemp1", "nviSpaceTemp", 0, 2, 0), 1);
    ASSERT_EQ(helper.BindNVsMarkingControllers(&receiver, &other, "nvoAlarm", "nviAlarm", 0, 2, 0), 1);
    CAlarmMapping mapping(context());
    Load(mapping);
    ASSERT_TRUE(mapping.Add("VAV_1", 5, 0, 0));
    QStringList told;
    ASSERT_TRUE(Apply(mapping, &told));
    EXPECT_EQ(told, QStringList{vn36a::kReceiverElsewhere.arg("HMR_2")});
}

TEST_F(AlarmMappingTest, NumbersTheTablesCannotHoldAreLeftOutAndNamed)
{
    ASSERT_NE(Add("VAV_1", ctype::VAVII, 20), nullptr);
    ASSERT_NE(Add("VAV_2", ctype::VAVII, 21), nullptr);
    QString hmr = kName;
    ASSERT_EQ(Db().Add_a_controller_to_HMR_Alarms(hmr, 1, 1, 20, "VAV_1"), 1);
    ASSERT_EQ(Db().Add_a_controller_to_HMR_Alarms(hmr, 1, 1, 21, "VAV_2"), 1);
    Db().ExecuteSQL("UPDATE \"HMRAlarms\" SET \"AlramNo\" = 40 WHERE \"ContControllerID\" = 21");
    CAlarmMapping mapping(context());
    Load(mapping);
    EXPECT_EQ(mapping.Allocated(), QStringList{"VAV_1"});
    ASSERT_EQ(mapping.Notices().size(), 1);
    EXPECT_TRUE(mapping.Notices().front().contains("VAV_2"));
}

TEST_F(AlarmMappingTest, TheReportHasAColumnPerMappedController)
{
    const auto report = [&] {
        FILE* file = std::tmpfile();
        {
            platform::CReportWriter writer(file, 8, 80, platform::ReportVariant::Program);
            vn36a::PrintAlarmMapping(context(), context().FV("Alarm_Application"), writer);
        }
        std::rewind(file);
        char buffer[8192] = {};
        const std::size_t n = std::fread(buffer, 1, sizeof buffer - 1, file);
        std::fclose(file);
        return QString::fromLatin1(buffer, qsizetype(n));
    };
    EXPECT_TRUE(report().isEmpty());
    ASSERT_NE(Add("VAV_1", ctype::VAVII, 20), nullptr);
    CAlarmMapping mapping(context());
    Load(mapping);
    ASSERT_TRUE(mapping.Add("VAV_1", 1, 7, 1));
    ASSERT_TRUE(Apply(mapping));
    const QString text = report();
    for (const char* part : {"Alarm Mapping", "VAV_1", "Routing", "DIALOUT,LOG & LOCAL ALARM", "Priority", "7",
                             "Supress", "TRUE", "End Alarm Mapping"})
        EXPECT_TRUE(text.contains(part)) << part << "\n" << text.toStdString();
}

} // namespace
