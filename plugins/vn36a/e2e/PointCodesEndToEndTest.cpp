// Point codes picked in the local point lists offscreen and stored in the loops' file variables,
// commissioned by the program onto the simulated device: file 1 holds them where the catalogue puts
// them, and an upload over UDP brings back codes that show the same texts.
#include "CHmrLocalPointCombo.h"
#include "CommonConfiguration.h"
#include "HmrFixture.h"

#include "CController.h"
#include "PollingClock.h"

#include <QWidget>

namespace {

using pluginkit::CConfigImage;
using pluginkit::ImageKind;
using vn36a::CHmrLocalPointCombo;
namespace list = vn36a::list;

class PointCodesEndToEnd : public HmrTest {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::InProcess; }
    QByteArray SiteText() const override { return DeviceSiteText(); }

    // The outputs' kinds as their pages store them, the tables read as the sheet reads them, and the
    // two points picked as the user picks them.
    void PickAndStore()
    {
        const ControllerData r = Hmr();
        EditStored(r, ImageKind::FV, "Analog_Output_Config",
                   [](CConfigImage& i) { ASSERT_TRUE(i.SetBitsEnumName("Kind1", "Modulated")); });
        EditStored(r, ImageKind::FV, "Digital_Output_Config",
                   [](CConfigImage& i) { ASSERT_TRUE(i.SetBitsEnumName("Kind2", "Digital")); });
        vn36a::AlarmNameSnapshot snapshot;
        vn36a::ReadCommonConfiguration(context(), snapshot);
        context().m_points.m_strAOName[0] = "Heating Valve";
        context().m_points.m_strDOName[1] = "Exhaust Fan";

        QWidget page;
        auto* output = new CHmrLocalPointCombo(&page);
        output->Initialize(list::OnOffOutputs, 0, 0, vn36a::LocalPointOwner::StartStopLoop, -1);
        output->SelectEntry("Exhaust Fan");
        auto* stage = new CHmrLocalPointCombo(&page);
        stage->Initialize(list::ModulatingOutputs, 0, 0, vn36a::LocalPointOwner::ControlLoop, -1);
        stage->SelectEntry("Heating Valve");
        m_codes = {output->GetSelectedPoint(), stage->GetSelectedPoint()};
        ASSERT_EQ(m_codes, (std::pair<int, int>{0x0115, 0x0014}));

        CConfigImage startStop = CConfigImage::FV(r, "Start_Stop_Config1");
        ASSERT_TRUE(startStop.SetWord("DigitalOutSS", std::uint16_t(m_codes.first)));
        CConfigImage loop = CConfigImage::FV(r, "Flex_ThermSt_Config1");
        ASSERT_TRUE(loop.SetWord("ModStage1", std::uint16_t(m_codes.second)));
        ASSERT_TRUE(pluginkit::StoreImages({&startStop, &loop}, {}));
    }
    // The stored codes as the lists show them again.
    QStringList StoredTexts()
    {
        const ControllerData r = Hmr();
        return {vn36a::LocalPointText(context(), CConfigImage::FV(r, "Start_Stop_Config1").Word("DigitalOutSS")),
                vn36a::LocalPointText(context(), CConfigImage::FV(r, "Flex_ThermSt_Config1").Word("ModStage1"))};
    }
    int Commission()
    {
        messages().clear();
        return m_hmr->Commission(1, 1);
    }
    std::pair<int, int> m_codes;
};

TEST_F(PointCodesEndToEnd, TheDevicesFileOneHoldsThePickedCodes)
{
    PickAndStore();
    ASSERT_EQ(StoredTexts(), QStringList({"Exhaust Fan", "Heating Valve"}));
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    ExpectDeviceFileHoldsTheProject(Record(kName), 1);
}

// lonsim answers the windows of a file transfer from its own process: the program's polls for them
// take real time.
class PointCodesOverUdp : public plugintest::AtSite<PointCodesEndToEnd, plugintest::Site::Udp> {
protected:
    testsupport::PollingClock m_pollingClock{[this] { return LonsimAnswerAwaited(); }};
};

TEST_F(PointCodesOverUdp, AnUploadAfterTheCommissionShowsTheSameTexts)
{
    PickAndStore();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    plugintest::ExpectUploadBringsBack(Db(), *m_hmr, {"Start_Stop_Config1", "Flex_ThermSt_Config1"});
    EXPECT_EQ(StoredTexts(), QStringList({"Exhaust Fan", "Heating Valve"}));
}

} // namespace
