// A K2410 commissioned by the program with the shipped module against the simulated device: the
// module's model check stops a thermostat that reports another model, and a matching one ends with
// the device's files holding the project's images byte for byte.
#include "K2410Fixture.h"

namespace {

class CommissionEndToEnd : public K2410Test {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::InProcess; }
    QByteArray SiteText() const override
    {
        return "device RTU-1 type=46 neuron=04A5C1000746\n" + Data1Line(m_deviceModel) +
               "  file 0 64\n  file 1 30\n  file 2 9\n  file 3 27\n  file 4 4\n";
    }
    int Commission()
    {
        SetModel(3);
        messages().clear();
        return m_thermostat->Commission(1, 0);
    }
    int m_deviceModel = 3;
};

class MismatchedModel : public CommissionEndToEnd {
protected:
    void SetUp() override
    {
        m_deviceModel = 4;
        CommissionEndToEnd::SetUp();
    }
};

TEST_F(CommissionEndToEnd, TheDeviceHoldsTheProjectsConfiguration)
{
    EditConfig([](pluginkit::CConfigImage& c) { c.SetBits("maxCoolStgs", 2); });
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
    ExpectDeviceHoldsTheProject(Record(kName));
    for (int file = 0; file < 5; ++file)
        ExpectDeviceFileHoldsTheProject(Record(kName), file);
}

TEST_F(MismatchedModel, TheModelCheckStopsTheRun)
{
    const lonproto::Bytes before = Devices().device(kName)->files[2];
    EXPECT_EQ(Commission(), 0);
    EXPECT_EQ(messages().texts(), QStringList{"Mismatch in Model Type.Please select model type as K2410H1017 and "
                                              "try commissioning again"});
    EXPECT_EQ(Devices().device(kName)->files[2], before);
}

} // namespace
