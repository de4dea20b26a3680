// The unit texts of the analog inputs, logic functions and control loops: from the unit records the
// pages store, else from the points' unit codes and the project's default units.
#include "ControlLoops.h"
#include "HmrFixture.h"
#include "PointTables.h"
#include "PointUnits.h"

namespace {

namespace vn = models::vn36a;
using vn36a::PointUnitTexts;

const PointUnitTexts kNone;

class PointUnitsTest : public HmrTest {
protected:
    vn36a::PointTables& points() { return context().m_points; }
    vn36a::PointUnitTables& units() { return context().m_units; }
    static PointUnitTexts Texts(const char* measure, const char* british, const char* metric, const char* native)
    {
        return {QLatin1String(measure), QLatin1String(british), QLatin1String(metric), QLatin1String(native)};
    }
};

TEST_F(PointUnitsTest, WithoutARecordTheCodesAndTheProjectsDefaults)
{
    points().m_strAIKind.fill("Voltage");
    points().m_strAIKind[2] = "unconfigured";
    points().m_byAIUnit.fill(95);
    points().m_byAIUnit[1] = 62;
    points().m_byAIUnit[2] = 62;
    vn36a::FillAnalogInputUnits(context());
    const vn36a::CPointUnitArray& ai = units().m_AIUnits;
    ASSERT_EQ(ai.GetSize(), 8);
    EXPECT_EQ(ai.ElementAt(0), kNone) << "no unit";
    EXPECT_EQ(ai.ElementAt(1), Texts("Temperature", "Deg F", "Deg C", "Deg C"));
    EXPECT_EQ(ai.ElementAt(2), kNone) << "unconfigured";

    points().m_byAttrUnit[std::size_t(vn36a::LogicFunctionEntry(1))] = 0;
    points().m_byAttrUnit[std::size_t(vn36a::LogicFunctionEntry(2))] = 62;
    vn36a::FillLogicFunctionUnits(context());
    EXPECT_EQ(units().m_LogicUnits.ElementAt(0), kNone) << "0 is no unit for a logic function";
    EXPECT_EQ(units().m_LogicUnits.ElementAt(1), Texts("Temperature", "Deg F", "Deg C", "Deg C"));
    vn36a::FillLogicFunctionUnits(context());
    EXPECT_EQ(units().m_LogicUnits.GetSize(), 16) << "each fill appends";
}

// Items split from their end, so a name may hold "~"; -1 is the project's default; a record of three
// items leaves the other entries as the fill made them.
TEST_F(PointUnitsTest, TheRecordsItemsGiveTheTexts)
{
    points().m_strAIKind.fill("Voltage");
    points().m_byAIUnit.fill(62);
    StoreNameRecord(vn::record::AnalogInputUnits,
                    "Supply~Air~Temperature~64~62~62:Return~Temperature~-1~-1~62:Spare~Not Assigned~95~95~95:");
    vn36a::FillAnalogInputUnits(context());
    const vn36a::CPointUnitArray& ai = units().m_AIUnits;
    EXPECT_EQ(ai.ElementAt(0), Texts("Temperature", "Deg F", "Deg C", "Deg C"));
    EXPECT_EQ(ai.ElementAt(1), Texts("Temperature", "Deg F", "Deg C", "Deg C"));
    EXPECT_EQ(ai.ElementAt(2).measure, "Not Assigned");
    EXPECT_EQ(ai.ElementAt(3), Texts("Not Assigned", "Not Assigned", "Not Assigned", "Deg C"));
}

TEST_F(PointUnitsTest, ControlLoopsTakeARecordOfSixItemsOnly)
{
    points().m_byLoopControlUnit[0] = 62;
    EXPECT_EQ(vn36a::FillControlLoopUnits(context()), 1);
    EXPECT_EQ(units().m_LoopUnits.ElementAt(0), Texts("Temperature", "Deg F", "Deg C", "Deg C"));
    EXPECT_EQ(units().m_LoopUnits.ElementAt(1), kNone);

    StoreNameRecord(vn::record::ControlLoopUnits, "A~Temperature~64~62~62:B:C:D:E:");
    EXPECT_EQ(vn36a::FillControlLoopUnits(context()), 0);
    ASSERT_EQ(units().m_LoopUnits.GetSize(), 6);
    EXPECT_EQ(units().m_LoopUnits.ElementAt(0), kNone);

    // An item cut short keeps the codes of the item before.
    StoreNameRecord(vn::record::ControlLoopUnits, "A~Temperature~64~62~62:B~Temperature:C:D:E:F:");
    EXPECT_EQ(vn36a::FillControlLoopUnits(context()), 1);
    EXPECT_EQ(units().m_LoopUnits.ElementAt(0), Texts("Temperature", "Deg F", "Deg C", "Deg C"));
    EXPECT_EQ(units().m_LoopUnits.ElementAt(1), Texts("Temperature", "Deg F", "Deg C", "Deg C"));
}

} // namespace

// A loop whose control sensor was taken away shows no unit, not the unit its sensor had.
TEST_F(PointUnitsTest, ALoopWithoutAControlSensorHasNoUnit)
{
    points().m_byAIUnit.fill(62);
    points().m_strAIKind.fill("Voltage");
    vn36a::FillAnalogInputUnits(context());
    vn36a::LoopIOPoints io;
    io.editedCode[vn36a::MainSensor] = vn36a::PointCode(vn36a::kind::AnalogInput, 1);
    vn36a::PublishControlSensorUnit(context(), 2, io);
    EXPECT_EQ(units().m_LoopUnits.ElementAt(2), Texts("Temperature", "Deg F", "Deg C", "Deg C"));
    io.editedCode[vn36a::MainSensor] = vn36a::kNoPoint;
    vn36a::PublishControlSensorUnit(context(), 2, io);
    EXPECT_EQ(units().m_LoopUnits.ElementAt(2), kNone);
}
