// A K2410 uploaded by the program from the simulated device with the shipped module (in process and
// over UDP through lonsim): the module corrects an uploaded configuration that breaks the stage rules
// and says so once, and stores a valid one as it came, without a word.
#include "K2410Fixture.h"

namespace {

const QString kCorrected = "Some invalid configuration has been detected and hence been corrected. You need to "
                           "commission the device for the changes to take effect.";

// An H1009 "Standard" with 3 heat and 4 cool stages; the rest as shipped.
constexpr const char* kBrokenStages = "832301000100100200";
constexpr const char* kValid = "831b01000100100200";

class UploadEndToEnd : public K2410Test {
protected:
    QByteArray SiteText() const override
    {
        return "device RTU-1 type=46 neuron=04A5C1000746 state=4 domain=123456 subnet=1 node=20\n" + Data1Line(3) +
               "  file 0 64\n  file 1 30\n  file 2 9 " + m_config +
               "\n  file 3 27 07070672067200000000466e232d28633c00005a00462803060508\n  file 4 4 04210a44\n";
    }
    int Upload()
    {
        messages().clear();
        return m_thermostat->Upload();
    }
    QByteArray m_config = kValid;
};

using InProcess = plugintest::AtSite<UploadEndToEnd, plugintest::Site::InProcess>;

class BrokenInProcess : public InProcess {
protected:
    void SetUp() override
    {
        m_config = kBrokenStages;
        InProcess::SetUp();
    }
};

class BrokenOverUdp : public UploadEndToEnd {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::Udp; }
    void SetUp() override
    {
        m_config = kBrokenStages;
        UploadEndToEnd::SetUp();
    }
};

TEST_F(BrokenInProcess, TheStagesAreCorrectedAndTheUserToldOnce)
{
    ASSERT_EQ(Upload(), 1) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(messages().texts(), QStringList{kCorrected});
    const pluginkit::CConfigImage config = pluginkit::CConfigImage::FV(Thermostat(), "nciConfig");
    EXPECT_EQ(config.Bits("maxHeatStgs"), 3);
    EXPECT_EQ(config.Bits("maxCoolStgs"), 3);
    EXPECT_EQ(FV("nciConfig"), QString::fromLatin1(kValid));
    EXPECT_EQ(FV("nciConfigPts"), "07070672067200000000466e232d28633c00005a00462803060508");
}

TEST_F(InProcess, AValidConfigurationIsStoredAsItCame)
{
    ASSERT_EQ(Upload(), 1) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(FV("nciConfig"), QString::fromLatin1(kValid));
}

TEST_F(BrokenOverUdp, TheStagesAreCorrectedAndTheUserToldOnce)
{
    ASSERT_EQ(Upload(), 1) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(messages().texts(), QStringList{kCorrected});
    EXPECT_EQ(FV("nciConfig"), QString::fromLatin1(kValid));
}

} // namespace
