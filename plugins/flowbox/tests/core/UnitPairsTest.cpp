// Every value the VAV II pages show converted from its stored steps, in every unit system they offer:
// the figure shown, typed again as it stands, goes back to the step it was shown from; and a typical
// value typed (at the figures the field tells apart) reads back as typed.
#include "ConfigSummary.h"
#include "ControlParaValues.h"
#include "FlowPickup.h"
#include "FlowboxFixture.h"
#include "MiscRules.h"

#include <functional>

namespace {

using namespace flowbox;

class UnitPairs : public FlowboxTest {
protected:
    enum Kind { Word, SignedWord, Byte };
    struct Pair {
        const char* what;
        const char* image;
        const char* field;
        Kind kind;
        int decimals; // as the page shows the value
        // The page's value after it loaded the images, and the page storing a typed value.
        std::function<float(pluginkit::CImageSet&)> shown;
        std::function<void(pluginkit::CImageSet&, float)> typed;
    };
    int Raw(const Pair& p, pluginkit::CImageSet& images)
    {
        const pluginkit::CConfigImage& image = images.Image(p.image);
        const QString field = QLatin1String(p.field);
        if (p.kind == SignedWord)
            return image.SignedWord(field);
        return p.kind == Byte ? image.Byte(field) : image.Word(field);
    }
    void SetRaw(const Pair& p, pluginkit::CImageSet& images, int raw)
    {
        pluginkit::CConfigImage& image = images.Image(p.image);
        const QString field = QLatin1String(p.field);
        if (p.kind == SignedWord)
            image.SetSignedWord(field, std::int16_t(raw));
        else if (p.kind == Byte)
            image.SetByte(field, std::uint8_t(raw));
        else
            image.SetWord(field, std::uint16_t(raw));
    }
    // Each raw step shown, the figure typed back over another step, and stored.
    void Expect(const Pair& p, const std::vector<int>& steps)
    {
        pluginkit::CProjectImages images(Vav());
        for (int raw : steps) {
            SetRaw(p, images, raw);
            const float shown = p.shown(images);
            const float text = QString::number(double(shown), 'f', p.decimals).toFloat();
            SetRaw(p, images, raw + 1);
            p.typed(images, text);
            EXPECT_EQ(Raw(p, images), raw) << p.what << ": shown as " << text;
        }
    }
};

std::vector<int> Range(int from, int to, int step)
{
    std::vector<int> steps;
    for (int raw = from; raw <= to; raw += step)
        steps.push_back(raw);
    return steps;
}

TEST_F(UnitPairs, WhatIsShownGoesBackToItsStep)
{
    // Function pointers, not std::function: copying those into the closures draws a false
    // maybe-uninitialized warning.
    const auto controlPara = [&](float (*get)(CControlParaValues&), void (*set)(CControlParaValues&, float)) {
        return std::pair{[=, this](pluginkit::CImageSet& images) {
                             CControlParaValues values(context());
                             values.ReadFromDatabase(images);
                             values.ToDisplay();
                             return get(values);
                         },
                         [=, this](pluginkit::CImageSet& images, float typed) {
                             CControlParaValues values(context());
                             values.ReadFromDatabase(images);
                             values.ToDisplay();
                             set(values, typed);
                             values.WriteToDatabase(images);
                         }};
    };
    const auto misc = [&](float (*get)(CMiscValues&), void (*set)(CMiscValues&, float)) {
        return std::pair{[=, this](pluginkit::CImageSet& images) {
                             CMiscValues values(context());
                             values.ReadFromDatabase(images);
                             values.ToDisplay();
                             values.OnSetActive();
                             return get(values);
                         },
                         [=, this](pluginkit::CImageSet& images, float typed) {
                             CMiscValues values(context());
                             values.ReadFromDatabase(images);
                             values.ToDisplay();
                             values.OnSetActive();
                             set(values, typed);
                             values.WriteToDatabase(images);
                         }};
    };
    const auto pickup = [&] {
        return std::pair{[this](pluginkit::CImageSet& images) {
                             CFlowPickupValues values(context());
                             values.ReadFromDatabase(images);
                             values.ConvertUnits(true);
                             values.LimitDecimals();
                             return values.m_velocity[3];
                         },
                         [this](pluginkit::CImageSet& images, float typed) {
                             CFlowPickupValues values(context());
                             values.ReadFromDatabase(images);
                             values.ConvertUnits(true);
                             values.LimitDecimals();
                             values.m_velocity[3] = typed;
                             values.ConvertUnits(false);
                             values.WriteToDatabase(images);
                         }};
    };
    const auto maxFlow = controlPara([](CControlParaValues& v) { return v.m_flows[CControlParaValues::Maximum]; },
                                     [](CControlParaValues& v, float f) { v.m_flows[CControlParaValues::Maximum] = f; });
    const auto offset = controlPara([](CControlParaValues& v) { return float(v.m_nFlowOffset); },
                                    [](CControlParaValues& v, float f) { v.m_nFlowOffset = int(f); });
    const auto fan = misc([](CMiscValues& v) { return float(v.m_nFanFlow); },
                          [](CMiscValues& v, float f) { v.m_nFanFlow = int(f); });
    const auto dlc = misc([](CMiscValues& v) { return v.m_fDlcOffset; }, [](CMiscValues& v, float f) { v.m_fDlcOffset = f; });
    const auto ramp = misc([](CMiscValues& v) { return v.m_fRampRate; }, [](CMiscValues& v, float f) { v.m_fRampRate = f; });
    const auto velocity = pickup();
    const struct {
        int units, asia;
        std::vector<Pair> pairs;
        std::vector<int> steps; // in the stored unit
    } systems[] = {
        {0, 0,
         {{"CFM", cp::MaxFlow, "MaxFlow", Word, 0, maxFlow.first, maxFlow.second},
          {"CFM offset", cp::Aux1, "TrackModeOffset", SignedWord, 0, offset.first, offset.second},
          {"fan CFM", kAux1SetPt, "FanEnableFlow", Word, 0, fan.first, fan.second},
          {"ft/min", pickup::Velocity, "Velocity4", Word, 4, velocity.first, velocity.second}},
         Range(150, 1500, 29)},
        {1, 0,
         {{"m3/h", cp::MaxFlow, "MaxFlow", Word, 0, maxFlow.first, maxFlow.second},
          {"m3/h offset", cp::Aux1, "TrackModeOffset", SignedWord, 0, offset.first, offset.second},
          {"fan m3/h", kAux1SetPt, "FanEnableFlow", Word, 0, fan.first, fan.second},
          {"m/s", pickup::Velocity, "Velocity4", Word, 4, velocity.first, velocity.second}},
         Range(150, 1500, 29)},
        {1, 1,
         {{"l/s", cp::MaxFlow, "MaxFlow", Word, 0, maxFlow.first, maxFlow.second},
          {"fan l/s", kAux1SetPt, "FanEnableFlow", Word, 0, fan.first, fan.second}},
         Range(150, 600, 29)},
        // Half degrees F of the demand-limit offset and whole degrees F of the ramp rate, in K.
        {1, 0, {{"DLC offset K", kAux1SetPt, "DlcBumpTemp", Byte, 2, dlc.first, dlc.second}}, Range(0, 19, 1)},
        {1, 0, {{"ramp K", kAux1SetPt, "TempRampRate", Byte, 2, ramp.first, ramp.second}}, Range(0, 35, 1)},
    };
    for (const auto& system : systems) {
        Begin(system.units);
        SetDefaultConfigTexts(context());
        context().Summary.AsiaUnit = system.asia;
        for (const Pair& pair : system.pairs)
            Expect(pair, system.steps);
    }
}

TEST_F(UnitPairs, TypicalValuesTypedReadBackAsTyped)
{
    // The page after a load: the value read is shown; the page typed into and stored.
    const auto controlPara = [&](float& (*value)(CControlParaValues&)) {
        return std::pair{[=, this](pluginkit::CImageSet& images) {
                             CControlParaValues values(context());
                             values.ReadFromDatabase(images);
                             values.ToDisplay();
                             return value(values);
                         },
                         [=, this](pluginkit::CImageSet& images, float typed) {
                             CControlParaValues values(context());
                             values.ReadFromDatabase(images);
                             values.ToDisplay();
                             value(values) = typed;
                             values.WriteToDatabase(images);
                         }};
    };
    const auto misc = [&](void (*set)(CMiscValues&, float), float (*get)(CMiscValues&)) {
        const auto loaded = [this](pluginkit::CImageSet& images, CMiscValues& values) {
            values.ReadFromDatabase(images);
            values.ToDisplay();
            values.OnSetActive();
        };
        return std::pair{[=, this](pluginkit::CImageSet& images) {
                             CMiscValues values(context());
                             loaded(images, values);
                             return get(values);
                         },
                         [=, this](pluginkit::CImageSet& images, float typed) {
                             CMiscValues values(context());
                             loaded(images, values);
                             set(values, typed);
                             values.WriteToDatabase(images);
                         }};
    };
    using V = CControlParaValues;
    const auto setPoint = controlPara([](V& v) -> float& { return v.m_setPoints[V::UnOccCool]; });
    const auto knobLow = controlPara([](V& v) -> float& { return v.m_fKnobLow; });
    const auto knobHigh = controlPara([](V& v) -> float& { return v.m_fKnobHigh; });
    const auto maxFlow = controlPara([](V& v) -> float& { return v.m_flows[V::Maximum]; });
    const auto minFlow = controlPara([](V& v) -> float& { return v.m_flows[V::Minimum]; });
    const auto fan = misc([](CMiscValues& v, float f) { v.m_nFanFlow = int(f); },
                          [](CMiscValues& v) { return float(v.m_nFanFlow); });
    const auto dlc = misc([](CMiscValues& v, float f) { v.m_fDlcOffset = f; }, [](CMiscValues& v) { return v.m_fDlcOffset; });
    const struct {
        int units, asia;
        const char* what;
        std::pair<std::function<float(pluginkit::CImageSet&)>, std::function<void(pluginkit::CImageSet&, float)>> page;
        std::vector<float> typed;
    } cases[] = {
        {0, 0, "Deg F", setPoint, {74, 82.4f, 78.5f, 90}},
        {1, 0, "Deg C", setPoint, {23, 28, 26.5f, 27.25f}},
        {0, 0, "knob Deg F", knobHigh, {85, 80, 72.5f}},
        {0, 0, "knob Deg F", knobLow, {55, 60, 62.5f}},
        {1, 0, "knob Deg C", knobHigh, {29, 28.5f, 25}},
        {1, 0, "knob Deg C", knobLow, {13, 15.5f}},
        {0, 0, "CFM", maxFlow, {1200, 1000, 2500, 800}},
        {0, 0, "CFM", minFlow, {200, 100, 250}},
        {1, 0, "m3/h", maxFlow, {1700, 2000, 3600}},
        {1, 0, "m3/h", minFlow, {340, 500}},
        {1, 1, "l/s", maxFlow, {566, 600}},
        {0, 0, "fan CFM", fan, {1200, 300}},
        {1, 0, "fan m3/h", fan, {1700, 500}},
        {0, 0, "DLC DDF", dlc, {2, 1.5f}},
        {1, 0, "DLC K", dlc, {1, 2.5f}},
    };
    for (const auto& c : cases) {
        Begin(c.units);
        SetDefaultConfigTexts(context());
        context().Summary.AsiaUnit = c.asia;
        for (float typed : c.typed) {
            pluginkit::CProjectImages images(Vav());
            c.page.second(images, typed);
            EXPECT_EQ(c.page.first(images), typed) << typed << " " << c.what;
        }
    }
}

TEST_F(UnitPairs, TheFlowDefaultsShowAsRoundFigures)
{
    const struct {
        int units, asia;
        std::array<float, CControlParaValues::kFlows> shown;
    } cases[] = {{0, 0, {1000, 200, 300, 100}}, {1, 0, {1700, 340, 510, 170}}, {1, 1, {472, 94, 142, 47}}};
    for (const auto& c : cases) {
        Begin(c.units);
        SetDefaultConfigTexts(context());
        context().Summary.AsiaUnit = c.asia;
        CControlParaValues values(context());
        values.ToDisplay();
        EXPECT_EQ(values.m_flowDefaults, c.shown) << c.units << c.asia;
        EXPECT_EQ(values.m_flows, c.shown) << "nothing stored yet";
    }
}

} // namespace
