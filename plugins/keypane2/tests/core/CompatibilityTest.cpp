// The firmware check before a Keypane is commissioned: the rules as a table, and the version read
// from the simulated Keypane in process and over UDP, with a silent display and a short reply.
#include "CKeypaneContext.h"
#include "Compatibility.h"
#include "ControllerModels.h"
#include "PluginCall.h"
#include "PluginExports.h"
#include "PluginFixture.h"

#include <QString>

namespace {

using keypane2::FirmwareVersion;

// One row of the rule table: the display's version, the controller types it shows, and the id of
// the message expected, where 0 means that no rule refuses.
struct RuleCase {
    FirmwareVersion version;
    std::vector<std::uint8_t> types;
    int message;
};

TEST(FirmwareRules, TheFirstRefusingRuleGivesItsMessage)
{
    // The rows sit on both sides of each limit. A K2410 gets 27 at 2.2.3 but 32 at 4.9.9, and
    // passes at 5.0.0; a TKVFD is refused at 4.7.0 and passes at 4.7.1. In the last row both TKVFD
    // and K2410 are too new for 4.7.0, and the earlier rule gives the answer, 31.
    const RuleCase cases[] = {
        {{2, 2, 3, {}}, {ctype::K2410}, 27}, // the oldest rule comes first
        {{2, 2, 3, {}}, {5, 30, 1, 19, 23, 3, 6}, 0},
        {{2, 2, 4, {}}, {ctype::CHC}, 28},
        {{1, 9, 9, {}}, {ctype::VN36A, ctype::CHC}, 27},
        {{3, 9, 9, {}}, {11}, 28},
        {{3, 9, 9, {}}, {10}, 28},
        {{4, 0, 0, {}}, {ctype::CHC, 11, 10}, 0},
        {{4, 7, 0, {}}, {ctype::TKVFD}, 31},
        {{4, 6, 9, {}}, {ctype::TKVFD}, 31},
        {{4, 7, 1, {}}, {ctype::TKVFD}, 0},
        {{4, 8, 0, {}}, {ctype::TKVFD}, 0},
        {{4, 9, 9, {}}, {ctype::K2410}, 32},
        {{5, 0, 0, {}}, {ctype::K2410}, 0},
        {{2, 2, 3, {}}, {}, 0},
        {{4, 7, 0, {}}, {ctype::VN36A, ctype::TKVFD, ctype::K2410}, 31},
    };
    for (const RuleCase& c : cases)
        EXPECT_EQ(keypane2::RefusingRule(c.version, c.types), c.message)
            << c.version.major << '.' << c.version.minor << '.' << c.version.bug;
    EXPECT_TRUE(keypane2::CompatibilityMessage(27).startsWith(
        "This version of KP2 supports only the following devices:\nVN36A, VN36C, VN31 DEZAD, VN31 VAV2, VN31 RIO , "));
    EXPECT_TRUE(keypane2::CompatibilityMessage(31).contains("4.7.1 and above.. Devices of the this type"));
}

// A Keypane at the site, its "nroPgmVer" the version of each case; the devices it shows are added
// as controllers and stored in its list.
class Compatibility : public plugintest::PluginTest {
protected:
    static constexpr const char* kKeypane = "KP2_1";
    // At asks this when it makes the site, so a derived fixture can run the same helpers over
    // another transport.
    virtual plugintest::Site SiteKind() const { return plugintest::Site::InProcess; }

    ::testing::AssertionResult At(const QByteArray& versionHex, int size = 6)
    {
        // The size is given apart from the hex text, so a case can declare an NV shorter than the
        // six bytes of a full version.
        const QByteArray site = "device KP2_1 type=35 neuron=04A5C1000935 domain=123456 subnet=1 node=40\n"
                                "  nv 5 nroPgmVer " +
                                QByteArray::number(size) + " " + versionHex + "\n";
        ::testing::AssertionResult made = MakePlant(SiteKind(), site);
        // Handing the failed result on lets the ASSERT_TRUE around At print why the site could not
        // be made.
        if (!made)
            return made;
        // Type, neuron id, subnet and node repeat those of the site text, so that the project's
        // controller and the simulated device are the same Keypane.
        if (!Add(QLatin1String(kKeypane), ctype::Keypane2, 40, 0, 1, QStringLiteral("04A5C1000935")))
            return ::testing::AssertionFailure() << "no Keypane";
        return ::testing::AssertionSuccess();
    }
    // A device without objects is not stored: each gets one of its kind.
    void Shows(const QString& name, int type, int node, int objectKind)
    {
        ASSERT_NE(Add(name, type, node), nullptr);
        m_context.Begin(plugintest::HostEntry(Record(QLatin1String(kKeypane))));
        // The stored list is loaded before the device is added; saving from an empty configuration
        // would drop what an earlier call stored.
        ASSERT_EQ(m_context->LoadKeypaneConfiguration(), 1);
        const ControllerData record = Record(name);
        auto device = std::make_unique<keypane2::PhysicalDevice>();
        // The address is taken from the project's record, so the stored device points to the
        // controller just added.
        device->bySubnet = record.Subnet_ID;
        device->byNodeAddress = record.Controller_ID;
        device->byModelTypeIndex = std::uint8_t(record.Controller_Type);
        device->name = record.Controller_Name;
        auto object = std::make_unique<keypane2::LogicalObject>();
        object->SetKind(name, std::uint8_t(objectKind), 0);
        // The object goes into its device and the device into the list before the save, which
        // leaves out a device that has no objects.
        device->objects.push_back(std::move(object));
        m_context->Devices().push_back(std::move(device));
        ASSERT_EQ(m_context->SaveKeypaneConfiguration(), 1);
        m_context.End();
    }
    keypane2::CompatibilityCheck Check()
    {
        // Each check runs in a context of its own, so it depends on what Shows saved and not on a
        // configuration still held in memory.
        m_context.Begin(plugintest::HostEntry(Record(QLatin1String(kKeypane))));
        const keypane2::CompatibilityCheck check = keypane2::CheckCompatibleDeviceTypes(*m_context);
        m_context.End();
        return check;
    }
    void TearDown() override
    {
        // A failed ASSERT can leave Shows before its own End. The context is therefore ended here
        // too, before the base fixture is taken down, and End has to bear being called twice.
        m_context.End();
        PluginTest::TearDown();
    }
    plugintest::ExportCall<keypane2::CKeypaneContext> m_context;
};

TEST_F(Compatibility, OldFirmwareRefusesTheFirstDeviceItCannotShow)
{
    ASSERT_TRUE(At("4b5032040700")); // "KP2" 4.7.0
    Shows("TKVFD_1", ctype::TKVFD, 12, 82);
    const keypane2::CompatibilityCheck check = Check();
    // A refusal by a rule gives 0 with the stop icon; the failed fetches below give the same 0
    // without it, so callers need the message and the icon to tell them apart.
    EXPECT_EQ(check.compatible, 0);
    EXPECT_EQ(check.message, keypane2::CompatibilityMessage(31));
    EXPECT_TRUE(check.stopIcon);
    const std::optional<FirmwareVersion> version = keypane2::FetchProgramVersion(Record(QLatin1String(kKeypane)));
    ASSERT_TRUE(version);
    EXPECT_EQ(version->nodeType, "KP2");
}

TEST_F(Compatibility, NewEnoughFirmwarePassesAndAnEmptyListAlways)
{
    ASSERT_TRUE(At("000000050000"));
    // With no devices there is nothing for a rule to refuse, but the version is still fetched, as
    // the silent display shows.
    EXPECT_EQ(Check().compatible, 1) << "no devices";
    Shows("K2410_1", ctype::K2410, 12, keypane2::kind::K2410Object);
    const keypane2::CompatibilityCheck check = Check();
    EXPECT_EQ(check.compatible, 1);
    EXPECT_TRUE(check.message.isEmpty());
}

TEST_F(Compatibility, ASilentKeypaneIsAFailedFetch)
{
    ASSERT_TRUE(At("000000050000"));
    // The fault can be set once At has made the device. Nothing is shown here and the check fails
    // all the same, so the version is read before the device list can decide anything.
    Devices().device(kKeypane)->faults.noAnswer = true;
    keypane2::CompatibilityCheck check = Check();
    EXPECT_EQ(check.compatible, 0);
    EXPECT_EQ(check.message, "Failed in Fetch NV Selector");
    EXPECT_FALSE(check.stopIcon);
}

TEST_F(Compatibility, AReplyShorterThanTheVersionIsAFailedFetch)
{
    // The NV answers, but with four bytes instead of six. The result must be the same message as
    // for no answer, not a version made from part of the data.
    ASSERT_TRUE(At("00000005", 4));
    const keypane2::CompatibilityCheck check = Check();
    EXPECT_EQ(check.compatible, 0);
    EXPECT_EQ(check.message, "Failed in Fetch NV Selector");
}

// The shipped module as commissioning calls it: one message with the stop icon, 0.
TEST_F(Compatibility, TheModuleShowsTheRefusalWithTheStopIcon)
{
    ASSERT_TRUE(At("000000020203"));
    Shows("K2410_1", ctype::K2410, 12, keypane2::kind::K2410Object);
    // From here the check goes through the exported functions, looked up by name, instead of being
    // called directly as in the tests above.
    pluginkit::PluginCall call{QStringLiteral("Keypane2")};
    ASSERT_TRUE(call.Load());
    auto check = call.Resolve<CheckForCompatibleDeviceTypesFn>("CheckForCompatibleDeviceTypes");
    ASSERT_NE(check, nullptr);
    // Cleared so that the count covers what the exported check shows and nothing from the setup.
    messages().clear();
    EXPECT_EQ(check(Record(QLatin1String(kKeypane))), 0);
    ASSERT_EQ(messages().count(), 1);
    EXPECT_EQ(messages().messages().front().text, keypane2::CompatibilityMessage(27));
    // The mask separates the icon from the button bits that share the same value.
    EXPECT_EQ(messages().messages().front().type & platform::MB_ICONMASK, unsigned(platform::MB_ICONERROR));

    // A failed fetch also returns 0 to commissioning; the text is what tells the user that the
    // display did not answer.
    Devices().device(kKeypane)->faults.noAnswer = true;
    messages().clear();
    EXPECT_EQ(check(Record(QLatin1String(kKeypane))), 0);
    EXPECT_EQ(messages().texts(), QStringList{"Failed in Fetch NV Selector"});
}

TEST_F(Compatibility, CalibrationDoesNothingAndTestOnlyTells)
{
    ASSERT_TRUE(At("000000050000"));
    pluginkit::PluginCall call{QStringLiteral("Keypane2")};
    ASSERT_TRUE(call.Load());
    auto test = call.Resolve<ShowTestScreenFn>("ShowTestScreen");
    auto calibration = call.Resolve<ShowCalibrationScreenFn>("ShowCalibrationScreen");
    ASSERT_TRUE(test && calibration);
    messages().clear();
    // Emptied after the setup, so that an empty log at the end proves that neither call sent the
    // display a request.
    Devices().device(kKeypane)->log.clear();
    calibration(Record(QLatin1String(kKeypane)), 0);
    EXPECT_EQ(messages().count(), 0);
    test(Record(QLatin1String(kKeypane)), 0);
    EXPECT_EQ(messages().texts(), QStringList{"Test screen not supported for Keypane 2.0"});
    // Compared whole, without the icon mask: the message has an OK button and no icon.
    EXPECT_EQ(messages().messages().front().type, unsigned(platform::MB_OK));
    EXPECT_TRUE(Devices().device(kKeypane)->log.empty()) << "the display is not asked anything";
}

// Changes the site kind and nothing else; the site text, the stored device list and the check are
// those of the base fixture.
class CompatibilityOverUdp : public Compatibility {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::Udp; }
};

TEST_F(CompatibilityOverUdp, OldFirmwareRefusesAK2410)
{
    ASSERT_TRUE(At("000000040909"));
    Shows("K2410_1", ctype::K2410, 12, keypane2::kind::K2410Object);
    const keypane2::CompatibilityCheck check = Check();
    // The outcome matches the table's row for a K2410 at 4.9.9, this time with the version read
    // over a socket.
    EXPECT_EQ(check.compatible, 0);
    EXPECT_EQ(check.message, keypane2::CompatibilityMessage(32));
}

} // namespace
