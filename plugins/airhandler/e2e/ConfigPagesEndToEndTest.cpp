// Every page of a DEZAD (a P2630A and a P2630C, inch-pound and metric) set through the core's page
// values as the pages' OK stores them, then commissioned by the program with the shipped module
// against the simulated device, in process and over UDP through lonsim: each configuration NV on the
// device equals the project's image byte for byte.
#include "AirhandlerFixture.h"
#include "CDeviceAccess.h"
#include "EconomizerRules.h"
#include "EquipmentRules.h"
#include "InputRules.h"
#include "MiscRules.h"
#include "OutputRules.h"
#include "PidRules.h"
#include "SharedConfigStore.h"
#include "StagesRules.h"
#include "ZoneRules.h"

namespace {

using namespace airhandler;

constexpr const char* kNVs[] = {"nciIoSelect", "nciConfig", "nciAux1SetPt", "nciAux2SetPt", "nciTempSetPts"};

class PagesEndToEnd : public AirhandlerTest {
protected:
    // A device commissioned before, at firmware 2.1.103; its I/O status names the model.
    QByteArray SiteText() const override
    {
        return Site(m_model == 3 ? 1 : 0, m_model == 3 ? 3 : 0, true) + "  nv 5 nroPgmVer 6 000000020167\n";
    }
    // The pages left in the sheet's order and the OK that stores them all.
    void Configure(int units)
    {
        SetModel(m_model);
        Begin(units);
        pluginkit::CProjectImages images(Ahu());
        CAhContext& c = context();
        InitSharedDefaults(c);
        ReadSharedConfig(c, images);

        COutputChoices outputs;
        StartOutputs(c, images, outputs);
        if (m_model == 3) {
            outputs.heating = "HeatAO";
            outputs.cooling = "Cool2";
            outputs.economizer = "EconAO";
        }
        ASSERT_EQ(LeaveOutputsPage(c, outputs), QString());
        InputTexts inputs = InputsOf(c.Shared);
        inputs[DI1] = "ProofAirFlow";
        inputs[AI1] = "DschgTemp20KNTC";
        if (m_model == 3)
            inputs[AI3] = "SpaceCo2";
        SetInputs(c.Shared, inputs);
        LeaveInputsPage(c);

        StagesValues stages(c.Metric());
        stages.Load(c, images);
        stages.columns[0].cycles = 4;
        stages.columns[1].lockout = c.Metric() ? 12.5f : 55;
        stages.columns[0].minOnOff = "MinHeatOff";

        EconomizerValues economizer(c.Metric());
        economizer.type = EconomizerTypeFor(c.Shared.ModelTypeText, "OutdoorTemp");
        economizer.Load(c, images);
        economizer.outdoorEnable = c.Metric() ? 18.5f : 65;
        economizer.minPosition = 15;
        c.Shared.EconEnableText = economizer.type;

        EquipmentValues equipment(c.Metric());
        equipment.Load(c, images);
        equipment.RoundValues();
        UpdateControlStates(c.Shared, equipment);
        equipment.fanControl = "ContinuousFan";
        equipment.filter = c.Metric() ? 0.3f : 1.5f;

        ZoneValues zone(c.Metric());
        zone.Load(images);
        zone.Enter(c.Shared);
        zone.values[OccCool] = c.Metric() ? 24.5f : 75;
        zone.Leave(c.Shared);

        MiscValues misc(c.Metric());
        misc.Load(c, images);
        misc.Enter(c.Shared);
        misc.useWallModule = "Yes";
        misc.setpointDefault = "Absolute Middle";
        misc.bump = c.Metric() ? 1.5f : 3;
        misc.bypass = 120;
        misc.Leave(c.Shared);

        PidValues pid(c.Metric());
        pid.Load(images);
        pid.Enter(c.Shared);
        pid.coolKi = 2500;
        pid.econBand = c.Metric() ? 8.3f : 15;
        pid.Leave(c.Shared);

        // The sheet's OK: the Outputs page's images with the shared configuration, then each page's own.
        SaveOutputs(images, outputs);
        WriteSharedConfig(c, images);
        stages.Save(c, images);
        economizer.Save(c, images);
        equipment.Save(c, images);
        zone.Save(images);
        misc.Save(c, images);
        pid.Save(images);
        ASSERT_TRUE(images.Store());
    }
    void CommissionAndCompare(int model, int units)
    {
        SCOPED_TRACE(QStringLiteral("model %1 units %2").arg(model).arg(units).toStdString());
        Configure(units);
        messages().clear();
        ASSERT_EQ(m_ahu->Commission(1, 0), 1) << messages().texts().join('\n').toStdString();
        ExpectDeviceHoldsTheProject(Ahu());
    }

    int m_model = 0;
};

using PagesInProcess = plugintest::AtSite<PagesEndToEnd, plugintest::Site::InProcess>;
using PagesOverUdp = plugintest::AtSite<PagesEndToEnd, plugintest::Site::Udp>;

class PagesP2630CInProcess : public PagesInProcess {
protected:
    void SetUp() override
    {
        m_model = 3;
        PagesInProcess::SetUp();
    }
};

class PagesP2630COverUdp : public PagesOverUdp {
protected:
    void SetUp() override
    {
        m_model = 3;
        PagesOverUdp::SetUp();
    }
};

TEST_F(PagesInProcess, AP2630AInchPound)
{
    CommissionAndCompare(0, 0);
    EXPECT_EQ(pluginkit::CConfigImage::NV(Ahu(), "nciAux1SetPt").Byte("OdEconEnableTemp"), 65);
    EXPECT_EQ(pluginkit::CConfigImage::NV(Ahu(), "nciAux2SetPt").Byte("FilterPressStPt"), 48);
}

TEST_F(PagesInProcess, AP2630AMetric)
{
    CommissionAndCompare(0, 1);
}

TEST_F(PagesP2630CInProcess, Metric)
{
    CommissionAndCompare(3, 1);
    EXPECT_EQ(pluginkit::CConfigImage::NV(Ahu(), "nciTempSetPts").Word("OccCoolStPt"), 2450);
}

TEST_F(PagesP2630COverUdp, InchPound)
{
    CommissionAndCompare(3, 0);
}

} // namespace
