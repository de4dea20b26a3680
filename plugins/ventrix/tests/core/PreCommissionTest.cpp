// The check before commissioning against a simulated UnitVent on the virtual clock: the firmware
// version read from the device against the wall module and the humidity sensors the project uses.
#include "PreCommission.h"
#include "UvKeys.h"
#include "VentrixFixture.h"

namespace {

class PreCommissionCheck : public VentrixTest {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::InProcess; }

    // Overwrites the simulated device's value directly, so the check has to read it back. The
    // version sits in the last three of the seven bytes; the first four stay zero.
    void Version(std::uint8_t major, std::uint8_t minor, std::uint8_t bug)
    {
        Devices().device(kName)->nvByName("nroPgmVer")->value = {0, 0, 0, 0, major, minor, bug};
    }
    // Returns void because the ASSERT macros leave the function with a plain return. The three
    // names go into one image, and Store() comes last to write them together.
    void Inputs(const char* space, const char* voltage1, const char* voltage2)
    {
        pluginkit::CConfigImage io = pluginkit::CConfigImage::FV(context().m_CurrentController, "nciIoSelect");
        ASSERT_TRUE(io.SetBitsEnumName("SpaceSensor", space));
        ASSERT_TRUE(io.SetBitsEnumName("Voltage1", voltage1));
        ASSERT_TRUE(io.SetBitsEnumName("Voltage2", voltage2));
        ASSERT_TRUE(io.Store());
    }
};

// Both texts are compared whole, so the missing space after "above." belongs to the expected
// message.
const QString kLcd = "The current firmware version of UV_001 does not support LCD Wall Module.";
const QString kSensors = "The sensors RtnHumidityS4431/32 and OdHumidityS4431/32 are supported by UV firmware "
                         "version 1.0.10 and above.Please change the Analog Inputs configuration and try "
                         "commissioning again";

TEST_F(PreCommissionCheck, TheFirmwareAgainstTheSensors)
{
    // The rows sit on both sides of 1.0.10: 1.0.9 is refused with the LCD module, 1.0.10 passes.
    // 0.9.99 passes because its inputs need no newer firmware. In the last row both rules are
    // broken, yet only the LCD message is expected.
    const struct {
        std::uint8_t major, minor, bug;
        const char *space, *voltage1, *voltage2;
        int result;
        QString message;
    } cases[] = {
        {1, 0, 9, "LCD Wall Module", "UnusedVai", "UnusedVai", 0, kLcd},
        {1, 0, 10, "LCD Wall Module", "UnusedVai", "UnusedVai", 1, {}},
        {1, 1, 0, "LCD Wall Module", "RtnHumidityS4431/32", "UnusedVai", 1, {}},
        {2, 0, 0, "LCD Wall Module", "UnusedVai", "OdHumidityS4431/32", 1, {}},
        {0, 9, 99, "Wall Module", "RtnHumS4420c", "OdHumS4420b", 1, {}},
        {1, 0, 5, "Wall Module", "SpaceCo2", "OdHumidityS4431/32", 0, kSensors},
        {1, 0, 5, "NetworkOnly", "RtnHumidityS4431/32", "UnusedVai", 0, kSensors},
        {0, 9, 0, "LCD Wall Module", "RtnHumidityS4431/32", "UnusedVai", 0, kLcd},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.major) << "." << int(c.minor) << "." << int(c.bug) << " "
                                        << c.space << " " << c.voltage1 << " " << c.voltage2);
        // The rows share one message list, so without this the counts below would include earlier
        // rows.
        messages().clear();
        Version(c.major, c.minor, c.bug);
        Inputs(c.space, c.voltage1, c.voltage2);
        Begin();
        EXPECT_EQ(ventrix::PreCommission(context()), c.result);
        if (c.message.isEmpty()) {
            EXPECT_EQ(messages().count(), 0) << messages().texts().join(QLatin1Char(10)).toStdString();
        } else {
            // Fatal on a mismatch, because messages()[0] below needs an entry to exist.
            ASSERT_EQ(messages().count(), 1);
            EXPECT_EQ(messages().lastText(), c.message);
            // The mask keeps just the icon bits, so the button flags don't affect the comparison.
            EXPECT_EQ(messages().messages()[0].type & platform::MB_ICONMASK, platform::MB_ICONERROR);
        }
    }
}

TEST_F(PreCommissionCheck, ADeviceThatDoesNotAnswerStopsTheCommissioning)
{
    // Both messages are expected in this order, the failed read first and then the check's own
    // refusal.
    Devices().device(kName)->faults.noAnswer = true;
    EXPECT_EQ(ventrix::PreCommission(context()), 0);
    EXPECT_EQ(messages().texts(),
              QStringList({"Failed to read ProgramVersion from Controller", "Failed to read device version."}));
}

TEST(PreCommissionRule, OlderThan1010)
{
    // Plain int makes the failure text print numbers, where a uint8_t would stream as a character.
    // 0.9.99 and 1.1.0 show that the last part counts only when the first two are equal to 1.0.
    const struct {
        int major, minor, bug;
        bool older;
    } cases[] = {{0, 9, 99, true}, {1, 0, 9, true}, {1, 0, 10, false}, {1, 1, 0, false}, {2, 0, 0, false},
                 {1, 0, 0, true}};
    for (const auto& c : cases)
        EXPECT_EQ(ventrix::IsOlderThan1010({std::uint8_t(c.major), std::uint8_t(c.minor), std::uint8_t(c.bug)}),
                  c.older)
            << c.major << "." << c.minor << "." << c.bug;
}

} // namespace
