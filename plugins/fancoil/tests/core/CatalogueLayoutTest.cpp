// The shipped catalogues decode the three models' NVs at the positions the diagnosis and
// configuration screens read them: a few bytes placed in an otherwise empty image of the NV's
// catalogue length, each field read back by name.
#include "ControllerModels.h"
#include "FamilyFixture.h"

#include <QList>

namespace {

struct Placed {
    int offset;
    std::uint8_t value;
};
struct Layout {
    int type;
    const char* nv;
    int size;
    std::vector<Placed> bytes;
    const char* field;
    double value; // raw: signed, unsigned or bits by the field's kind
};

const Layout kLayouts[] = {
    // nciFcuConfig: bytes 2 to 8 and 17; a list byte is signed, 0xFF is -1.
    {ctype::FCU, "nciFcuConfig", 22, {{2, 0xFF}}, "DI1_config", -1},
    {ctype::FCU, "nciFcuConfig", 22, {{3, 3}}, "fan_config", 3},
    {ctype::FCU, "nciFcuConfig", 22, {{4, 2}}, "output_mode_0", 2},
    {ctype::FCU, "nciFcuConfig", 22, {{5, 0xFF}}, "output_mode_1", -1},
    {ctype::FCU, "nciFcuConfig", 22, {{6, 4}}, "output_type_0", 4},
    {ctype::FCU, "nciFcuConfig", 22, {{7, 6}}, "output_type_1", 6},
    {ctype::FCU, "nciFcuConfig", 22, {{8, 0x20}}, "fan_interlock_0", 1},
    {ctype::FCU, "nciFcuConfig", 22, {{8, 0x20}}, "fan_interlock_1", 0},
    {ctype::FCU, "nciFcuConfig", 22, {{8, 0x10}}, "fan_interlock_1", 1},
    {ctype::FCU, "nciFcuConfig", 22, {{17, 0xFF}}, "reheat_config", -1},
    // nciWallMod byte 8: knob used bit 7, knob kind bits 5-6 (2 absolute), override type bits 3-4.
    {ctype::FCU, "nciWallMod", 9, {{8, 0x80}}, "use_wall_mod_st_pt", 1},
    {ctype::FCU, "nciWallMod", 9, {{8, 0x80}}, "set_pnt_knob", 0},
    {ctype::FCU, "nciWallMod", 9, {{8, 0x40}}, "set_pnt_knob", 2},
    {ctype::FCU, "nciWallMod", 9, {{8, 0x10}}, "override_type", 2},
    {ctype::FCU, "nciWallMod", 9, {{8, 0x08}}, "override_type", 1},
    {ctype::CHC, "nciWallMod", 9, {{8, 0xC0}}, "set_pnt_knob", 2},
    {ctype::HYD, "nciWallMod", 9, {{8, 0x18}}, "override_type", 3},
    // nvoSensor: the model byte, the knob and the space temperature, signed hundredths.
    {ctype::FCU, "nvoSensor", 12, {{1, 6}}, "ub_hard_config", 6},
    {ctype::FCU, "nvoSensor", 12, {{0, 0x80}}, "override_button", 1},
    {ctype::FCU, "nvoSensor", 12, {{0, 0x40}}, "di1_contact", 1},
    {ctype::FCU, "nvoSensor", 12, {{8, 0xFE}, {9, 0x0C}}, "setpt_knob", -500},
    {ctype::FCU, "nvoSensor", 12, {{10, 0x08}, {11, 0x34}}, "space_temp", 2100},
    {ctype::HYD, "nvoSensor", 12, {{1, 2}}, "ub_hard_config", 2},
    {ctype::HYD, "nvoSensor", 12, {{10, 0x80}, {11, 0x00}}, "space_temp", -32768},
    {ctype::CHC, "nvoSensor", 22, {{1, 4}}, "ub_hard_config", 4},
    {ctype::CHC, "nvoSensor", 22, {{0, 0x20}}, "ai2_contact", 1},
    {ctype::CHC, "nvoSensor", 22, {{14, 0x01}, {15, 0xF4}}, "setpt_knob", 500},
    {ctype::CHC, "nvoSensor", 22, {{16, 0x7F}, {17, 0xFF}}, "Sensor_space_temp", 32767},
    {ctype::CHC, "nvoSensor", 22, {{18, 0x03}, {19, 0xE8}}, "cold_water_temp", 1000},
    {ctype::CHC, "nvoSensor", 22, {{20, 0xFF}, {21, 0x9C}}, "ai3_value", -100},
    // nciChcConfig bytes 2 to 4 and 10 to 13.
    {ctype::CHC, "nciChcConfig", 26, {{2, 0xFF}}, "DI1_config", -1},
    {ctype::CHC, "nciChcConfig", 26, {{3, 1}}, "AI2_config", 1},
    {ctype::CHC, "nciChcConfig", 26, {{4, 2}}, "AI3_config", 2},
    {ctype::CHC, "nciChcConfig", 26, {{10, 2}}, "output_mode_0", 2},
    {ctype::CHC, "nciChcConfig", 26, {{11, 0xFF}}, "output_mode_1", -1},
    {ctype::CHC, "nciChcConfig", 26, {{12, 4}}, "output_type_0", 4},
    {ctype::CHC, "nciChcConfig", 26, {{13, 6}}, "output_type_1", 6},
    // nciHydConfig bytes 2 and 4 to 7.
    {ctype::HYD, "nciHydConfig", 20, {{2, 3}}, "DI1_config", 3},
    {ctype::HYD, "nciHydConfig", 20, {{4, 1}}, "output_mode_0", 1},
    {ctype::HYD, "nciHydConfig", 20, {{5, 0xFF}}, "output_mode_1", -1},
    {ctype::HYD, "nciHydConfig", 20, {{6, 5}}, "output_type_0", 5},
    {ctype::HYD, "nciHydConfig", 20, {{7, 0}}, "output_type_1", 0},
    // nroPgmVer: four characters, then three numbers.
    {ctype::FCU, "nroPgmVer", 7, {{4, 1}}, "MajorVersion", 1},
    {ctype::FCU, "nroPgmVer", 7, {{6, 12}}, "BuildNumber", 12},
};

class CatalogueLayoutTest : public fancoiltest::FamilyTest {};

TEST_F(CatalogueLayoutTest, FieldsDecodeWhereTheScreensReadThem)
{
    for (const Layout& c : kLayouts) {
        SCOPED_TRACE(QStringLiteral("%1 %2.%3").arg(c.type).arg(c.nv, c.field).toStdString());
        QByteArray bytes(c.size, '\0');
        for (const Placed& p : c.bytes)
            bytes[p.offset] = char(p.value);
        const pluginkit::CConfigImage image =
            pluginkit::CConfigImage::FromBytes(c.type, pluginkit::ImageKind::NV, QLatin1String(c.nv), bytes);
        ASSERT_TRUE(image.IsKnown()) << image.Error().toStdString();
        EXPECT_EQ(image.Size(), c.size);
        ASSERT_TRUE(image.HasField(QLatin1String(c.field)));
        EXPECT_EQ(image.Number(QLatin1String(c.field)), c.value);
    }
    const pluginkit::CConfigImage version = pluginkit::CConfigImage::FromBytes(
        ctype::FCU, pluginkit::ImageKind::NV, QStringLiteral("nroPgmVer"), QByteArray("FCU2\x01\x02\x03", 7));
    EXPECT_EQ(version.Text(QStringLiteral("ProgramName")), QStringLiteral("FCU2"));
}

} // namespace
