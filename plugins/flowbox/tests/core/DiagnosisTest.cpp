// The diagnosis screen without its window: the commands the device's output assignment enables, the
// manual values to and from the device, the readings in both unit systems within the catalogue's
// limits, and the manual mode, against the simulated box in process.
#include "Diagnosis.h"
#include "FlowboxDevice.h"
#include "VavFVs.h"

namespace {

using namespace flowbox;

TEST(DiagnosisEnables, TheLastOutputOfTheReheatDecidesItsPosition)
{
    const auto outputs = [](std::initializer_list<const char*> texts) {
        std::array<QString, 8> out;
        out.fill(QStringLiteral("Unused DO"));
        int i = 0;
        for (const char* text : texts)
            out[size_t(i++)] = QLatin1String(text);
        return out;
    };
    const struct {
        std::array<QString, 8> outputs;
        std::array<bool, kPositions> positions;
        std::array<bool, kCommands> commands;
    } cases[] = {
        {outputs({"Reheat Open", "Reheat Stage One"}), {false, false, false, false},
         {true, false, false, false, false, false, false}},
        {outputs({"Reheat Stage One", "Reheat Open"}), {false, true, false, false},
         {true, false, false, false, false, false, false}},
        {outputs({"Damper Open", "Damper Close", "Periph Reheat PWM", "Series Fan", "Free pulse Off", "Auxillary"}),
         {true, true, true, true}, {false, false, false, false, true, true, true}},
        {outputs({"Reheat Binary One", "Periph Reheat Stage one", "Reheat Stage Two", "Reheat Stage Three"}),
         {false, false, false, false}, {false, true, true, true, false, false, false}},
    };
    for (const auto& c : cases) {
        const DiagnosisEnables e = EnablesOf(c.outputs);
        EXPECT_EQ(e.positions, c.positions) << c.outputs[0].toStdString();
        EXPECT_EQ(e.commands, c.commands) << c.outputs[0].toStdString();
    }
}

class Diagnosis : public FlowboxDeviceTest {};

TEST_F(Diagnosis, ManualValuesAndReadingsToAndFromTheDevice)
{
    // Damper at 201 half percent, reheat stage 2 on; a room at 70 F, a set point of 140 F (beyond the
    // catalogue's 122), 200 l/s, 1000 ft/min.
    ASSERT_TRUE(pluginkit::CDeviceAccess(Vav()).UpdateNV("nviManValue", QByteArray::fromHex("c90000000200")));
    Box().setWord("nvoCtlDataG", "gSpaceTemp", 70 * 128);
    Box().setWord("nvoCtlDataG", "gTempControlPt", 140 * 128);
    Box().setWord("nvoCtlDataG", "gBoxFlow", 200);
    Box().setByte("nvoCtlDataG", "gSenOcc", 1);
    Box().setWord("nvoIO", "FlowSensor", 8000);
    for (int units : {0, 1}) {
        Begin(units);
        CVav2Diagnosis d(context());
        d.Open();
        EXPECT_EQ(d.positions[PosDamper], 100);
        EXPECT_EQ(d.commands[CmdHeat2], "On");
        EXPECT_EQ(d.commands[CmdHeat1], "Off");
        EXPECT_EQ(d.inputs[InOccupancy], "True");
        EXPECT_EQ(d.inputs[InWindow], "False");
        EXPECT_EQ(d.outputs[0], "Damper Open") << "the device's own assignment";
        EXPECT_EQ(d.ReadingText(ReadRoom), units ? "21.11" : "70.00");
        EXPECT_EQ(d.UnitText(ReadRoom), units ? "Deg C" : "Deg F");
        EXPECT_EQ(d.ReadingText(ReadSetPoint), "Invalid");
        EXPECT_EQ(d.UnitText(ReadSetPoint), " ");
        EXPECT_EQ(d.ReadingText(ReadFlow), units ? "720.00" : "423.80");
        EXPECT_EQ(d.UnitText(ReadFlow), units ? "m\u00b3/h" : "CFM");
        EXPECT_EQ(d.ReadingText(ReadVelocity), units ? "5.08" : "1000.00");
        EXPECT_EQ(d.UnitText(ReadVelocity), units ? "m/s" : "fpm");
        EXPECT_FALSE(d.manualMode);
    }

    CVav2Diagnosis d(context());
    d.Open();
    d.positions = {50, 0, 0, 100};
    d.commands[CmdFan] = "On";
    d.commands[CmdHeat2] = "Off";
    ASSERT_TRUE(d.WriteManualValues());
    EXPECT_EQ(Box().nvByName("nviManValue")->value, (lonproto::Bytes{100, 0, 0, 200, 0x10, 0}));
    ASSERT_TRUE(d.SendManualMode(true));
    EXPECT_EQ(Box().nvByName("nviManualMode")->value, lonproto::Bytes{2});
    CVav2Diagnosis reopened(context());
    reopened.Open();
    EXPECT_TRUE(reopened.manualMode) << "a device in manual mode is seen as such";

    Box().faults.noAnswer = true;
    EXPECT_FALSE(d.WriteManualValues());
    EXPECT_EQ(messages().count(), 0) << "nothing fetched, nothing told";
    Box().faults.noAnswer = false;
    Box().faults.refusals.push_back({lonsim::kNvUpdateCode, 1, std::nullopt});
    EXPECT_FALSE(d.WriteManualValues());
    EXPECT_EQ(messages().texts(), QStringList{"Failed in Update NV"});
}

} // namespace
