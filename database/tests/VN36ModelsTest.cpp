// What the VN36A and VN36C are: default name lists, object names, attribute numbering, remote I/O
// slots and schedulable objects.
#include "RemoteIOSlots.h"
#include "VN36A.h"
#include "VN36C.h"

#include <gtest/gtest.h>

namespace {

namespace a = models::vn36a;
namespace c = models::vn36c;

TEST(VN36Models, TheDefaultNameListsCountFromOne)
{
    const struct {
        short record;
        const char* first;
        const char* last;
        int count;
    } cases[] = {
        {a::record::ExceptionNames, "EXCEPTION1", "EXCEPTION20", 20}, {a::record::RuntimeNames, "RUNTIME_1", "RUNTIME_15", 15},
        {a::record::TrendNames, "TREND_1", "TREND_16", 16},           {a::record::BypassLogNames, "TODBypass_1", "TODBypass_20", 20},
        {a::record::DigitalAlarmNames, "DIGITAL_ALARM_1", "DIGITAL_ALARM_20", 20},
        {a::record::AnalogAlarmNames, "ANALOG_ALARM_1", "ANALOG_ALARM_20", 20},
    };
    for (const auto& k : cases) {
        const QStringList names = a::DefaultNames(k.record);
        ASSERT_EQ(names.size(), k.count) << k.record;
        EXPECT_EQ(names.first(), k.first);
        EXPECT_EQ(names.last(), k.last);
    }
    EXPECT_EQ(a::NameLists().size(), std::size(cases));
    EXPECT_TRUE(a::DefaultNames(a::record::AnalogInputUnits).isEmpty()) << "a unit list holds no names";
}

TEST(VN36Models, ObjectNameFieldsAndTheirRanges)
{
    const struct {
        QString field;
        const char* expected;
    } cases[] = {
        {a::ObjectNameField(a::Object::ControlLoop, 0), "FTLoopName_0"},
        {a::ObjectNameField(a::Object::ControlLoop, 5), "FTLoopName_5"},
        {a::ObjectNameField(a::Object::ControlLoop, 6), ""}, // six loops only
        {a::ObjectNameField(a::Object::StartStopLoop, 7), "SSLoopName_7"},
        {a::ObjectNameField(a::Object::Schedule, 7), "SchedName_7"},
        {a::ObjectNameField(a::Object::Schedule, -1), ""},
        {c::ObjectNameField(c::Object::ControlLoop, 10), "FlexibleControlLoopName_10"},
        {c::ObjectNameField(c::Object::ControlLoop, 0), ""}, // counted from 1
        {c::ObjectNameField(c::Object::StartStopLoop, 8), "SSControlLoopName_8"},
        {c::ObjectNameField(c::Object::LogicLoop, 32), "LogicLoopName_32"},
        {c::ObjectNameField(c::Object::LogicLoop, 33), ""},
    };
    for (const auto& k : cases)
        EXPECT_EQ(k.field, k.expected);
    EXPECT_EQ(c::ObjectNumber(c::Object::StartStopLoop, 1), 11);
    EXPECT_EQ(c::ObjectNumber(c::Object::LogicLoop, 32), c::kObjects);
    EXPECT_EQ(c::ObjectNumber(c::Object::LogicLoop, 0), 0);
}

TEST(VN36Models, RemoteIOSlotsTheirEntriesAndNVs)
{
    const struct {
        int entry;
        int expected;
    } entries[] = {
        {a::RioAnalogInputEntry(0, 0), 31},  {a::RioAnalogInputEntry(2, 5), 48}, {a::RioDigitalInputEntry(1, 2), 55},
        {a::RioDigitalOutputEntry(2, 7), 84}, {a::RioDigitalOutputEntry(3, 0), 0}, {c::RioDigitalInputEntry(2, 3), 60},
        {c::RioOutputEntry(0, 0), 131},      {c::RioOutputEntry(2, 7), 154},      {c::RioOutputEntry(1, 8), 0},
    };
    for (const auto& k : entries)
        EXPECT_EQ(k.entry, k.expected);

    namespace rio = models::rioslots;
    EXPECT_EQ(rio::SensorInput(2, 3), "nviRemoteSensor_11");
    EXPECT_EQ(rio::AnalogInput(1), "nviRioAi_1");
    EXPECT_EQ(rio::CommandOutput(1, 2), "nvoRemoteCmd_10");
    EXPECT_EQ(rio::CommandOutput(3, 0), "");
    EXPECT_EQ(rio::FirstCommandOutputs(), (QStringList{"nvoRemoteCmd_0", "nvoRemoteCmd_8", "nvoRemoteCmd_16"}));
    EXPECT_EQ(rio::SlotOf("nvoRemoteCmd_23"), 2);
    EXPECT_EQ(rio::SlotOf("nviRemoteSensor_4"), 1);
    EXPECT_EQ(rio::SlotOf("nviTodEventIn_0"), -1);
}

TEST(VN36Models, TheEighteenSchedulableObjects)
{
    EXPECT_EQ(c::ScheduleInputIndex(1), 72);
    EXPECT_EQ(c::ShedInputIndex(18), 71);
    EXPECT_EQ(c::ScheduleInputIndex(19), 0) << "a logic loop is not scheduled";
    EXPECT_EQ(c::ScheduleInputName(1), "nviTodEventIn_0");
    EXPECT_EQ(c::ShedInputName(18), "nviDlcShedIn_17");
}

} // namespace
