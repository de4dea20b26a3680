// The Control Parameters values without the page: the stored encodings of the set points, knob limits,
// flows, offset and duct area in the three unit systems, the metric flow unit converting once per
// change, the clean-up's Flow Tracking exceptions, values nobody changed written back as read, the
// knob's unit record and the report section.
#include "ConfigSummary.h"
#include "ControlParaValues.h"
#include "FlowboxFixture.h"
#include "VavStrings.h"

namespace {

using namespace flowbox;

class ControlPara : public FlowboxTest {
protected:
    void Units(int units)
    {
        Begin(units);
        SetDefaultConfigTexts(context());
    }
    void SetUp() override
    {
        FlowboxTest::SetUp();
        SetDefaultConfigTexts(context());
    }
    // The page's load from the stored images.
    std::unique_ptr<CControlParaValues> Shown()
    {
        auto values = std::make_unique<CControlParaValues>(context());
        values->ReadFromDatabase(*m_imagesHeld);
        values->ToDisplay();
        return values;
    }
    void Save(CControlParaValues& values)
    {
        ASSERT_TRUE(values.WriteToDatabase(*m_imagesHeld));
        ASSERT_TRUE(m_imagesHeld->Store());
    }
    pluginkit::CConfigImage Stored(const char* name, bool nv = false)
    {
        return nv ? pluginkit::CConfigImage::NV(Vav(), QLatin1String(name))
                  : pluginkit::CConfigImage::FV(Vav(), QLatin1String(name));
    }
    // The images as a new page reads them.
    void Fresh() { m_imagesHeld = std::make_unique<pluginkit::CProjectImages>(Vav()); }
    std::unique_ptr<pluginkit::CProjectImages> m_imagesHeld;
};

TEST_F(ControlPara, EnglishValuesAreStoredInDegreesCAndTheKnobInDegreesF)
{
    Units(0);
    Fresh();
    auto values = Shown();
    values->m_setPoints[CControlParaValues::UnOccCool] = 95;
    values->m_setPoints[CControlParaValues::OccCool] = 95;
    values->m_setPoints[CControlParaValues::UnOccHeat] = 50;
    values->m_fKnobLow = 55;
    Save(*values);
    const pluginkit::CConfigImage setPoints = Stored(cp::Setpoints, true);
    EXPECT_EQ(setPoints.SignedWord("OccCoolStPt"), 3500);
    EXPECT_EQ(setPoints.SignedWord("UnOccHeatStPt"), 1000);
    EXPECT_EQ(Stored(cp::Aux1).SignedWord("StPtKnobLowLimit"), 7040);

    // The same knob in metric, absolute: 12.78 Deg C; a relative one of -5 K is -9 DDF.
    Units(1);
    Fresh();
    values = Shown();
    EXPECT_FLOAT_EQ(values->m_fKnobLow, 12.78f);
    EXPECT_EQ(values->KnobUnit(), "Deg C");
    context().Summary.ResistiveInputText[0] = LoadString(IDS_RELATIVE);
    values = Shown();
    values->m_fKnobLow = -5;
    Save(*values);
    EXPECT_EQ(Stored(cp::Aux1).SignedWord("StPtKnobLowLimit"), -1152);
    EXPECT_EQ(values->KnobUnit(), "DDC");
}

TEST_F(ControlPara, CubicMetresPerHourShowTheFlowsAndTheFlagConvertsThemOnce)
{
    Edit(cp::Aux1, [](pluginkit::CConfigImage& aux) { aux.SetSignedWord("TrackModeOffset", 7); });
    Units(1);
    Fresh();
    auto values = Shown();
    EXPECT_FLOAT_EQ(values->m_flows[CControlParaValues::Maximum], 1700) << "472 l/s at the figures m3/h tells apart";
    EXPECT_EQ(values->m_nFlowOffset, 25);
    EXPECT_EQ(values->FlowUnit(), "m³/h");
    values->SetAsiaUnit(1);
    EXPECT_NEAR(values->m_flows[CControlParaValues::Maximum], 472, 0.001);
    EXPECT_EQ(values->m_nFlowOffset, 7) << "25 m3/h truncated would give 6";
    values->SetAsiaUnit(1);
    EXPECT_NEAR(values->m_flows[CControlParaValues::Maximum], 472, 0.001) << "no change, no conversion";
    values->SetAsiaUnit(0);
    Save(*values);
    EXPECT_EQ(Stored(cp::MaxFlow).Word("MaxFlow"), 472);
    EXPECT_EQ(Stored(cp::Aux1).SignedWord("TrackModeOffset"), 7);

    Edit(cp::Aux1, [](pluginkit::CConfigImage& aux) { aux.SetSignedWord("TrackModeOffset", 100); });
    Fresh();
    EXPECT_EQ(Shown()->m_nFlowOffset, 360);
}

TEST_F(ControlPara, UntouchedValuesAreWrittenAsReadAndTypedOnesToTheNearestStep)
{
    Edit(cp::DuctArea, [](pluginkit::CConfigImage& area) { area.SetWord("DuctArea", 253); });
    {
        pluginkit::CConfigImage setPoints = Stored(cp::Setpoints, true);
        setPoints.SetSignedWord("OccHeatStPt", 2221);
        ASSERT_TRUE(setPoints.Store());
    }
    // The metric flow unit changed on the page (the flows converted) changes none of the others.
    struct Case {
        int units;
        bool typed, otherFlowUnit;
        int area, heat;
    } cases[] = {{1, false, false, 253, 2221}, {0, false, false, 253, 2221}, {1, false, true, 253, 2221},
                 {1, true, false, 253, 2222}};
    for (const Case& c : cases) {
        Units(c.units);
        Fresh();
        auto values = Shown();
        if (c.typed) {
            values->m_fDuctArea = 0.0506f;
            values->m_setPoints[CControlParaValues::OccHeat] = 22.22f;
        }
        if (c.otherFlowUnit)
            values->SetAsiaUnit(1);
        Save(*values);
        EXPECT_EQ(Stored(cp::DuctArea).Word("DuctArea"), c.area) << c.units << c.typed << c.otherFlowUnit;
        EXPECT_EQ(Stored(cp::Setpoints, true).SignedWord("OccHeatStPt"), c.heat) << c.units << c.typed << c.otherFlowUnit;
        // 55 and 85 F, shown as 12.78 and 29.44 C.
        EXPECT_EQ(Stored(cp::Aux1).SignedWord("StPtKnobLowLimit"), 7040) << c.units << c.typed << c.otherFlowUnit;
        EXPECT_EQ(Stored(cp::Aux1).SignedWord("StPtKnobHighLimit"), 10880) << c.units << c.typed << c.otherFlowUnit;
        EXPECT_EQ(Stored(cp::MaxFlow).Word("MaxFlow"), 472) << c.units << c.typed << c.otherFlowUnit;
    }
}

TEST_F(ControlPara, ADuctAreaInSquareFeetGoesToTheNearestStepAndBack)
{
    Units(0);
    Fresh();
    // What a page stores for an area typed on it, after showing the stored steps 'before'.
    const auto typed = [&](float squareFeet, int before) {
        m_imagesHeld->Image(cp::DuctArea).SetWord("DuctArea", std::uint16_t(before));
        CControlParaValues values(context());
        values.ReadFromDatabase(*m_imagesHeld);
        values.ToDisplay();
        values.m_fDuctArea = squareFeet;
        EXPECT_TRUE(values.WriteToDatabase(*m_imagesHeld));
        return int(m_imagesHeld->Image(cp::DuctArea).Word("DuctArea"));
    };
    // ft2 x 0.0929 x 5000, to the nearest step.
    const struct {
        float squareFeet;
        int steps;
    } cases[] = {{3.8762f, 1800}, {0.5446f, 253}, {4.0f, 1858}, {0.0022f, 1}, {0.0f, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(typed(c.squareFeet, 100), c.steps) << c.squareFeet;
    // An area as the page shows it (four decimals) goes back to the steps it was shown from: a sample
    // of the range, and every step of its top, where a factor that is not the inverse drifts most.
    for (int steps = 0; steps <= 1858; steps += steps < 1750 ? 7 : 1) {
        m_imagesHeld->Image(cp::DuctArea).SetWord("DuctArea", std::uint16_t(steps));
        CControlParaValues shown(context());
        shown.ReadFromDatabase(*m_imagesHeld);
        shown.ToDisplay();
        const float text = QString::number(double(shown.m_fDuctArea), 'f', 4).toFloat();
        ASSERT_EQ(typed(text, steps == 0 ? 1 : 0), steps) << "shown as " << text;
    }
}

TEST_F(ControlPara, TheCleanUpKeepsAFlowTrackingMinimumAboveTheReheatFlow)
{
    struct Case {
        int box;
        float minimum, reheat;
    } cases[] = {{IDS_FLOW_TRACKING, 300, 200}, {IDS_SINGLE_DUCT, 94, 200}};
    for (const Case& c : cases) {
        Units(1);
        context().Summary.AsiaUnit = 1;
        context().Summary.BoxTypeText = LoadString(c.box);
        CControlParaValues values(context());
        values.UpdateFlowLimits();
        values.m_flows = {472, 300, 200, 47};
        values.ApplyLimits();
        EXPECT_FLOAT_EQ(values.m_flows[CControlParaValues::Minimum], c.minimum) << c.box;
        EXPECT_FLOAT_EQ(values.m_flows[CControlParaValues::MaxReheat], c.reheat) << c.box;
    }
    // Set points out of range take the unit system's defaults, then the orderings hold.
    Units(0);
    CControlParaValues values(context());
    values.m_setPoints = {100, 77, 82.4f, 80, 66.2f, 90};
    values.ApplyLimits();
    EXPECT_FLOAT_EQ(values.m_setPoints[CControlParaValues::OccCool], 73.4f);
    EXPECT_FLOAT_EQ(values.m_setPoints[CControlParaValues::OccHeat], 73.4f) << "not above occupied cooling";
    EXPECT_FLOAT_EQ(values.m_setPoints[CControlParaValues::UnOccHeat], 80) << "lowered to occupied heating";
}

TEST_F(ControlPara, TheKnobRecordFollowsTheKnobKind)
{
    QString text;
    const ControllerData r = Vav();
    CControlParaValues values(context());
    EXPECT_EQ(values.WriteKnobUnitRecord(), 1);
    Db().GetExtensionRecord(r.Network_ID, r.Subnet_ID, r.Controller_ID, 212, text, 0, 0);
    EXPECT_EQ(text, "TempName~Temperature~-1~-1~64~55~90:");
    context().Summary.ResistiveInputText[0] = LoadString(IDS_RELATIVE);
    EXPECT_EQ(values.WriteKnobUnitRecord(), 1);
    Db().GetExtensionRecord(r.Network_ID, r.Subnet_ID, r.Controller_ID, 212, text, 0, 0);
    EXPECT_EQ(text, "TempName~Temperature - Delta~-1~-1~144~-9~9:");
}

} // namespace
