// The set points in the project: values in native units shown back in the display unit, record 202
// with the measure's defaults as -1, projects without the record or with a short one, a stored value
// that is no number, the attribute entries 91-130, the report section, and the number rule of a
// value text.
#include "CConfigImage.h"
#include "CImageSet.h"
#include "CReportWriter.h"
#include "ExtensionLists.h"
#include "NameTables.h"
#include "Setpoints.h"
#include "TestSupport.h"
#include "UnitNames.h"
#include "VN36C.h"
#include "VN36CFixture.h"

#include <limits>
#include <memory>

using namespace vn36c;

namespace {

const QString kConfig = QStringLiteral("SetPoint_Config");
// Unit codes as the project stores them; ShownUnitName turns them into texts such as "Deg C".
constexpr std::uint8_t kDegC = 62;
constexpr std::uint8_t kDegF = 64;
constexpr std::uint8_t kPercent = 98;

class SetpointsData : public VN36CTest {
protected:
    // Gives a new object filled from the project, so a test that saves and reads again compares
    // stored data and not what was left in memory.
    std::unique_ptr<Setpoints> Read()
    {
        auto points = std::make_unique<Setpoints>(context());
        pluginkit::CProjectImages images(VN36C());
        EXPECT_EQ(points->ReadFromDatabase(images), 1);
        return points;
    }
    // A save has two parts, the images and the attribute entries, and each needs its own Store.
    // The counter runs from 91 to 131 whether set points are configured or not, since an
    // unconfigured one still takes its entry and has it cleared.
    void Save(Setpoints& points)
    {
        pluginkit::CProjectImages images(VN36C());
        EXPECT_EQ(points.WriteToDatabase(images), 1);
        EXPECT_TRUE(images.Store());
        nametables::UserAttributeTable table(Db(), VN36C());
        int next = kFirstSetpointEntry;
        points.WriteUserAttributeNames(next, table);
        EXPECT_EQ(next, 131);
        ASSERT_TRUE(table.Store());
    }
    // Entry 90 + n as a save left it: a name and a native unit.
    void StoreEntry(int n, const QString& name, std::uint8_t unit)
    {
        nametables::UserAttributeTable table(Db(), VN36C());
        AttributeEntry entry;
        entry.name = name;
        entry.nvIndex = kSetpointNvIndex;
        entry.unit = unit;
        // Set points count from 1 here, so n = 1 is entry 91; in the m_points and m_units arrays
        // the same set point is index 0.
        ASSERT_TRUE(table.SetEntry(kFirstSetpointEntry + n - 1, entry, 0));
        ASSERT_TRUE(table.Store());
    }
    QString Report(const Setpoints& points)
    {
        // The report goes to a C file, whose bytes are then read back in the local 8-bit encoding.
        return QString::fromLocal8Bit(testsupport::written([&](std::FILE* file) {
            platform::CReportWriter writer(file, 8, 80, platform::ReportVariant::Plugin);
            points.WriteReport(writer);
        }));
    }
};

TEST_F(SetpointsData, ATypedValueIsStoredInItsNativeUnitAndShownBackInTheDisplayUnit)
{
    auto points = Read();
    EXPECT_EQ(points->m_points[0].name, "Setpoint_1");
    EXPECT_EQ(points->m_units[0].native, NotAssigned());
    EXPECT_FALSE(points->IsConfigured(0));
    points->m_points[0].name = "Supply SP";
    points->m_points[0].value = "68";
    // Choosing the measure sets both the metric and the British unit to its defaults, which the
    // record later writes as -1.
    points->SetDefaultUnitsOfMeasure(0, "Temperature");
    points->m_points[0].nativeUnit = kDegC;
    points->m_points[0].displayUnit = kDegF;
    points->m_points[2].name = "Mixed";
    points->m_points[2].value = "40";
    points->SetDefaultUnitsOfMeasure(2, "Temperature");
    // With Deg C as the British unit too, the shown unit equals the native one, so 40 has to be
    // stored as 40.
    points->m_units[2].british = ShownUnitName(kDegC);
    points->m_points[2].nativeUnit = kDegC;
    Save(*points);

    const pluginkit::CConfigImage config = pluginkit::CConfigImage::FV(VN36C(), kConfig);
    // 68 in Deg F is (68 - 32) * 5 / 9 = 20 in Deg C, the native unit that the project holds.
    EXPECT_NEAR(config.Float("Setpoint1"), 20.0f, 1e-4);
    EXPECT_NEAR(config.Float("Setpoint3"), 40.0f, 1e-4) << "shown in its native unit already";
    const QStringList record = ExtensionRecord(VN36C(), models::vn36c::record::SetpointUnits).split(':');
    // The fields are name, measure, British unit, metric unit and native unit. -1 stands for the
    // measure's default, and 95 in the next line is the code for no unit.
    EXPECT_EQ(record.value(0), "Supply SP~Temperature~-1~-1~62") << "both units are the defaults";
    EXPECT_EQ(record.value(1), "Setpoint_2~Unassigned~-1~-1~95");
    EXPECT_EQ(record.value(2), "Mixed~Temperature~62~-1~62") << "a British unit other than the default";

    nametables::UserAttributeTable table(Db(), VN36C());
    const AttributeEntry first = *table.Entry(91);
    EXPECT_EQ(first.name, "Supply SP");
    EXPECT_EQ(first.nvIndex, 0x804C);
    EXPECT_EQ(first.byteOffset, 0);
    EXPECT_EQ(first.length, 4);
    EXPECT_EQ(first.dataType, 3);
    EXPECT_EQ(first.attributeId, 532);
    EXPECT_EQ(first.unit, kDegC);
    // The offset is four bytes for each set point and the attribute ID goes up by one: the third
    // has 2 * 4 = 8 and 532 + 2 = 534.
    EXPECT_EQ(table.Entry(93)->byteOffset, 8);
    EXPECT_EQ(table.Entry(93)->attributeId, 534);
    EXPECT_EQ(table.Entry(92)->nvIndex, 0) << "an unconfigured set point's entry is cleared";
    EXPECT_TRUE(table.Entry(92)->name.isEmpty());

    auto again = Read();
    EXPECT_EQ(again->m_points[0].name, "Supply SP");
    // The stored 20 comes back as 68 in Deg F, so the value survives the round trip through the
    // native unit.
    EXPECT_EQ(again->m_points[0].value, "68.0") << "at the decimals of Deg F";
    EXPECT_EQ(again->m_points[0].displayUnit, kDegF);
    EXPECT_EQ(again->m_units[0].group, "Temperature");
    EXPECT_EQ(again->m_units[0].metric, "Deg C");
    EXPECT_EQ(again->m_points[2].value, "40.00") << "at the decimals of Deg C";
    EXPECT_EQ(again->m_units[2].british, "Deg C");
    EXPECT_EQ(again->m_points[1].name, "Setpoint_2") << "a cleared name reads as the default";
}

// A value shows at its display unit's decimals ("37.4", not "37.400002"); one still shown so is
// stored back as the project held it, a typed one converted, and one whose units changed too.
TEST_F(SetpointsData, AValueShowsAtItsUnitsDecimalsAndGoesBackAsItWasWhenUntouched)
{
    StoreEntry(1, "Frost Limit", kDegC);
    StoreEntry(2, "Boiler Min", kDegC);
    StoreEntry(3, "Typed", kDegC);
    StoreEntry(4, "Regrouped", kDegC);
    EditStored(VN36C(), pluginkit::ImageKind::FV, kConfig, [](pluginkit::CConfigImage& image) {
        // 3 in Deg C is 37.4 in Deg F exactly, while 3.03 is 37.454 and shows as 37.5. Converting
        // that text back would give about 3.06, so an untouched value would drift with a save.
        image.SetFloat("Setpoint1", 3.0f);
        image.SetFloat("Setpoint2", 3.03f);
        image.SetFloat("Setpoint3", 3.03f);
        image.SetFloat("Setpoint4", 3.03f);
        image.SetFloat("Setpoint5", 0.25f);
    });
    auto points = Read();
    EXPECT_EQ(points->m_points[0].value, "37.4") << "Deg F, one decimal";
    EXPECT_EQ(points->m_points[1].value, "37.5");
    EXPECT_EQ(points->m_points[4].value, "0.2500") << "no unit: its four decimals";
    points->m_points[2].value = "37.6";
    // The text "37.5" is the one shown before, but the unit beside it is now Deg C. An unchanged
    // text alone is therefore not enough to put the held value back; the units have to be
    // unchanged too.
    points->SetDefaultUnitsOfMeasure(3, "Temperature");
    points->m_units[3].british = ShownUnitName(kDegC);
    points->m_points[3].value = "37.5";
    Save(*points);

    const pluginkit::CConfigImage config = pluginkit::CConfigImage::FV(VN36C(), kConfig);
    // Compared exactly, since a held value must come back unaltered, while the converted ones are
    // allowed a small tolerance.
    EXPECT_EQ(config.Float("Setpoint1"), 3.0f) << "as held, not 37.4 F in Deg C";
    EXPECT_EQ(config.Float("Setpoint2"), 3.03f) << "as held, not 37.5 F in Deg C";
    // 37.6 in Deg F is 3.1111 in Deg C. The tolerance of 0.0001 tells that apart from 3.11, so the
    // rounding to two decimals is checked as well.
    EXPECT_NEAR(config.Float("Setpoint3"), 3.11f, 1e-4) << "typed: 37.6 F, in Deg C at its decimals";
    EXPECT_NEAR(config.Float("Setpoint4"), 37.5f, 1e-4) << "shown in Deg C now: 37.5 C";
    EXPECT_EQ(config.Float("Setpoint5"), 0.25f);
}

TEST_F(SetpointsData, WithoutRecord202OrBeyondAShortOneTheUnitsFollowTheStoredUnit)
{
    StoreEntry(1, "Hot Water", kDegF);
    StoreEntry(2, "Chilled", kDegC);
    StoreEntry(3, "Damper", kPercent);
    {
        auto points = Read();
        EXPECT_EQ(points->m_units[0].british, "Deg F") << "a British unit is the British one";
        EXPECT_EQ(points->m_units[0].metric, "Deg C") << "the other system takes the measure's default";
        // The native unit is the metric one even though the stored entry is in Deg F.
        EXPECT_EQ(points->m_units[0].native, "Deg C");
        EXPECT_EQ(points->m_units[0].group, "Temperature");
        EXPECT_EQ(points->m_points[0].displayUnit, kDegF);
        EXPECT_EQ(points->m_units[1].metric, "Deg C");
        EXPECT_EQ(points->m_units[1].british, "Deg F");
        // Set point 4 has no stored entry and so no unit to derive anything from.
        EXPECT_EQ(points->m_units[3].native, NotAssigned());
        EXPECT_EQ(points->m_points[3].displayUnit, NoUnitCode());
    }
    // One line only: set point 1 from it, the rest derived.
    ASSERT_EQ(extlists::StoreItems(Db(), VN36C(), models::vn36c::record::SetpointUnits,
                                   {"Hot Water~Temperature~62~-1~62"}),
              1);
    auto points = Read();
    // The record wins over the derived units: its third field is 62, so the British unit is Deg C
    // here and not the Deg F of the block above.
    EXPECT_EQ(points->m_units[0].british, "Deg C") << "the record's choice";
    // Set points 2 and 3 lie beyond the record's single line, so they get the same derived units
    // as without a record.
    EXPECT_EQ(points->m_units[1].british, "Deg F");
    EXPECT_EQ(points->m_units[2].british, "%");
}

TEST_F(SetpointsData, AStoredValueThatIsNoNumberReadsZeroAndIsMarked)
{
    EditStored(VN36C(), pluginkit::ImageKind::FV, kConfig, [](pluginkit::CConfigImage& image) {
        image.SetFloat("Setpoint3", std::numeric_limits<float>::quiet_NaN());
        image.SetFloat("Setpoint4", std::numeric_limits<float>::infinity());
        image.SetFloat("Setpoint5", 12.5f);
    });
    auto points = Read();
    // Neither NaN nor infinity can be shown as a set point, so both read as zero; the mark is what
    // tells them from a real zero.
    EXPECT_EQ(points->m_points[2].value, "0.0000");
    EXPECT_TRUE(points->m_points[2].unreadableValue);
    EXPECT_EQ(points->m_points[3].value, "0.0000");
    EXPECT_TRUE(points->m_points[3].unreadableValue);
    EXPECT_EQ(points->m_points[4].value, "12.5000") << "at the decimals of no unit";
    EXPECT_FALSE(points->m_points[4].unreadableValue);
    EXPECT_TRUE(points->IsConfigured(4)) << "a value of its own configures it";
}

TEST_F(SetpointsData, ReportSection)
{
    auto points = Read();
    // All set points are still at their defaults, and then not even the title is written.
    EXPECT_EQ(Report(*points), "") << "no set point to report: no section";
    points->m_points[1].name = "Damper Min";
    points->m_points[1].value = "12.50";
    points->m_points[1].displayUnit = kPercent;
    // Only a value is set here, which is enough to bring the set point into the report under its
    // default name "Setpoint_7", index 6 counted from 1.
    points->m_points[6].value = "-3";
    const QString report = Report(*points);
    EXPECT_TRUE(report.contains("VN36C Setpoints")) << report.toStdString();
    EXPECT_TRUE(report.contains("End VN36C Setpoints"));
    EXPECT_TRUE(report.contains("Setpoint Name"));
    EXPECT_TRUE(report.contains("Engg Unit"));
    EXPECT_TRUE(report.contains("Damper Min"));
    EXPECT_TRUE(report.contains("12.5"));
    EXPECT_TRUE(report.contains("Setpoint_7"));
    EXPECT_TRUE(report.contains("-3"));
    // The space after the name keeps this from matching longer names such as "Setpoint_10".
    EXPECT_FALSE(report.contains("Setpoint_1 ")) << "an unconfigured set point is left out";
    EXPECT_TRUE(report.contains("%")) << "the unit of the percentage";
    EXPECT_FALSE(report.contains("%%")) << "written as one sign";
}

// Leading blanks are skipped and reading stops at the first character that no longer fits, so
// "7abc" gives 7 and "+2." gives 2. An exponent counts, so "1e3" is 1000. Text without digits at
// its start, a lone sign or an empty text gives 0 instead of an error.
TEST(SetpointNumber, TheLongestDecimalPrefixOrZero)
{
    const struct {
        const char* text;
        double number;
    } cases[] = {{"12.5", 12.5}, {"  -3", -3}, {"7abc", 7}, {".5", 0.5}, {"1e3", 1000},
                 {"abc", 0},     {"", 0},      {"-", 0},    {"+2.", 2}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(SetpointNumber(QLatin1String(c.text)), c.number) << c.text;
}

} // namespace
