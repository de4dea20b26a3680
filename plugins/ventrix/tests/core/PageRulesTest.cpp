// The rules of the Economizer, Equipment Control, H/C Stages, PID, Zone Options and Miscellaneous
// pages without their widgets: stored values as the pages show them in both unit systems (the figures
// each field holds), a value left as shown stored as it was, a changed one stored to its nearest step,
// typical values read back as typed, the loaded-range checks and the
// enabling rules, and the knob limits the sheet holds in the unit shown.
#include "EconomizerRules.h"
#include "EquipmentRules.h"
#include "MiscRules.h"
#include "PidRules.h"
#include "SharedSettings.h"
#include "StagesRules.h"
#include "CatalogueFields.h"
#include "UvKeys.h"
#include "VentrixFixture.h"
#include "ZoneRules.h"

#include <functional>
#include <vector>

using namespace ventrix;

namespace {

class PageRules : public VentrixTest {
protected:
    // The field's raw value as the project holds it.
    std::int64_t Stored(const char* image, const char* field)
    {
        pluginkit::CProjectImages images(context().m_CurrentController);
        pluginkit::CConfigImage& held = images.Image(QLatin1String(image));
        std::uint16_t word = 0;
        std::uint8_t byte = 0;
        if (QByteArray(field).startsWith("ub")) {
            EXPECT_TRUE(held.Read(QLatin1String(field), byte)) << field;
            return byte;
        }
        EXPECT_TRUE(held.Read(QLatin1String(field), word)) << field;
        return word;
    }
    void Store(const char* image, const char* field, std::int64_t raw)
    {
        pluginkit::CProjectImages images(context().m_CurrentController);
        pluginkit::CConfigImage& held = images.Image(QLatin1String(image));
        const bool ok = QByteArray(field).startsWith("ub") ? held.SetByte(QLatin1String(field), std::uint8_t(raw))
                                                           : held.SetWord(QLatin1String(field), std::uint16_t(raw));
        ASSERT_TRUE(ok) << field;
        ASSERT_TRUE(images.Store());
    }
};

// One stored field shown by a page in one unit system, and what the page stores when the shown value
// is left alone or changed.
struct ShownCase {
    const char* what;
    const char* image;
    const char* field;
    std::int64_t raw;
    bool metric;
    float shown;
    float typed;          // a new value the user types
    std::int64_t newRaw;  // what it stores
};

// The page's value of the case, read and written through its rules.
struct PageValue {
    std::function<float(pluginkit::CImageSet&, bool)> load;
    std::function<void(pluginkit::CImageSet&, bool, float)> change; // load, set the value, save
};

PageValue EconomizerValue(float CEconomizerValues::*member)
{
    return {[member](pluginkit::CImageSet& images, bool metric) {
                CEconomizerValues v(metric);
                v.Load(images);
                return v.*member;
            },
            [member](pluginkit::CImageSet& images, bool metric, float value) {
                CEconomizerValues v(metric);
                v.Load(images);
                v.*member = value;
                v.Save(images);
            }};
}

template <class Values, class Member>
PageValue Field(Member Values::*member)
{
    return {[member](pluginkit::CImageSet& images, bool metric) {
                Values v(metric);
                v.Load(images);
                return float(v.*member);
            },
            [member](pluginkit::CImageSet& images, bool metric, float value) {
                Values v(metric);
                v.Load(images);
                v.*member = Member(value);
                v.Save(images);
            }};
}

PageValue ZoneValue(int setPoint)
{
    return {[setPoint](pluginkit::CImageSet& images, bool metric) {
                CZoneValues v(metric);
                v.Load(images);
                v.RoundValues();
                return v.setPoints[size_t(setPoint)];
            },
            [setPoint](pluginkit::CImageSet& images, bool metric, float value) {
                CZoneValues v(metric);
                v.Load(images);
                v.RoundValues();
                v.setPoints[size_t(setPoint)] = value;
                v.Save(images);
            }};
}

TEST_F(PageRules, StoredValuesShowInTheUnitInForceAndGoBackAsTheyWereUnlessChanged)
{
    struct Case {
        ShownCase c;
        PageValue value;
    };
    const Case cases[] = {
        {{"mixed air", "nciAux1SetPt", "ubMixedAirSetPtS1", 121, false, 60.5f, 61.25f, 123},
         EconomizerValue(&CEconomizerValues::mixedAir)},
        {{"mixed air metric", "nciAux1SetPt", "ubMixedAirSetPtS1", 121, true, 15.8f, 16.0f, 122},
         EconomizerValue(&CEconomizerValues::mixedAir)},
        {{"outdoor enable temperature metric", "nciAux1SetPt", "ubOdEconEnableTempS0", 60, true, 15.6f, 20.0f, 68},
         EconomizerValue(&CEconomizerValues::outdoorTemperature)},
        {{"differential metric", "nciAux1SetPt", "ubDiffEconEnableTempS0", 7, true, 4.0f, 5.0f, 9},
         EconomizerValue(&CEconomizerValues::differential)},
        {{"enthalpy", "nciAux1SetPt", "ubOdEnthalpyEnableS2", 100, false, 25.0f, 30.1f, 120},
         EconomizerValue(&CEconomizerValues::enthalpy)},
        {{"enthalpy metric", "nciAux1SetPt", "ubOdEnthalpyEnableS2", 100, true, 10.8f, 10.0f, 93},
         EconomizerValue(&CEconomizerValues::enthalpy)},
        {{"damper minimum position", "nciOAMinPos", "OaDmprMinPos", 10099, false, 50.0f, 25.0f, 5000},
         Field(&CEconomizerValues::minPosition)},
        {{"filter", "nciAux1SetPt", "ubFilterPressStPtS5", 16, false, 0.5f, 0.4f, 13},
         Field(&CEquipmentValues::filter)},
        {{"filter metric", "nciAux1SetPt", "ubFilterPressStPtS5", 16, true, 125.0f, 100.0f, 13},
         Field(&CEquipmentValues::filter)},
        {{"heating ramp", "nciAux1SetPt", "ubHtRampS0", 8, false, 8.0f, 9.5f, 10},
         Field(&CStagesValues::heatRamp)},
        {{"heating ramp metric", "nciAux1SetPt", "ubHtRampS0", 8, true, 4.4f, 11.11f, 20},
         Field(&CStagesValues::heatRamp)},
        {{"heating lockout metric", "nciAux1SetPt", "ubOdHtLockOutTempS0", 70, true, 21.0f, 21.5f, 71},
         Field(&CStagesValues::heatLockout)},
        {{"heating lockout typed", "nciAux1SetPt", "ubOdHtLockOutTempS0", 70, false, 70.0f, 70.75f, 71},
         Field(&CStagesValues::heatLockout)},
        {{"cooling throttling range", "nciAux2SetPt", "ubKpCoolS2", 22, false, 6.0f, 7.0f, 28},
         Field(&CPidValues::coolKp)},
        {{"cooling throttling range metric", "nciAux2SetPt", "ubKpCoolS2", 22, true, 3.0f, 4.0f, 29},
         Field(&CPidValues::coolKp)},
        {{"cooling occupied", "nciSetpoints", "occupied_cool", 2300, false, 73.4f, 75.0f, 2389},
         ZoneValue(CZoneValues::CoolOccupied)},
        {{"cooling occupied metric", "nciSetpoints", "occupied_cool", 2300, true, 23.0f, 24.5f, 2450},
         ZoneValue(CZoneValues::CoolOccupied)},
        {{"heating standby to hundredths", "nciSetpoints", "standby_heat", 2223, false, 72.01f, 72.5f, 2250},
         ZoneValue(CZoneValues::HeatStandby)},
        {{"bump metric", "nciAux1SetPt", "ubDlcBumpTempS1", 6, true, 1.7f, 2.0f, 7},
         Field(&CMiscValues::bump)},
        {{"maximum discharge", "nciAux1SetPt", "siMaxDisAirTempHeatS7", 12800, false, 100.0f, 110.5f, 14144},
         Field(&CMiscValues::maximumDischarge)},
        {{"maximum discharge metric", "nciAux1SetPt", "siMaxDisAirTempHeatS7", 12800, true, 37.78f, 40.0f, 13312},
         Field(&CMiscValues::maximumDischarge)},
    };
    for (const Case& test : cases) {
        const ShownCase& c = test.c;
        SCOPED_TRACE(c.what);
        Store(c.image, c.field, c.raw);
        {
            pluginkit::CProjectImages images(context().m_CurrentController);
            EXPECT_NEAR(test.value.load(images, c.metric), c.shown, 1e-4);
            test.value.change(images, c.metric, c.shown);
            ASSERT_TRUE(images.Store());
        }
        EXPECT_EQ(Stored(c.image, c.field), c.raw) << "left as shown";
        {
            pluginkit::CProjectImages images(context().m_CurrentController);
            test.value.change(images, c.metric, c.typed);
            ASSERT_TRUE(images.Store());
        }
        EXPECT_EQ(Stored(c.image, c.field), c.newRaw) << "typed " << c.typed;
    }
}

// Typical values typed on each page that converts, in both unit systems, stored and shown again: as
// typed, at the figures each field can tell apart (whole degrees C over steps of half a degree F).
TEST_F(PageRules, TypicalValuesTypedOnAPageReadBackAsTyped)
{
    const struct {
        const char* what;
        PageValue value;
        std::vector<float> british, metric;
    } cases[] = {
        {"cooling occupied", ZoneValue(CZoneValues::CoolOccupied), {74, 73.4f, 75.5f, 80}, {23.5f, 24, 22.22f}},
        {"heating unoccupied", ZoneValue(CZoneValues::HeatUnoccupied), {60, 62.5f, 55}, {16, 15.5f, 13.33f}},
        {"mixed air", EconomizerValue(&CEconomizerValues::mixedAir), {55, 60.5f, 65}, {13, 15, 18}},
        {"outdoor enable temperature", EconomizerValue(&CEconomizerValues::outdoorTemperature), {65, 70}, {18, 21}},
        {"differential", EconomizerValue(&CEconomizerValues::differential), {5, 10}, {3, 5}},
        {"enthalpy", EconomizerValue(&CEconomizerValues::enthalpy), {28, 25.5f}, {11, 12.5f}},
        {"filter", Field(&CEquipmentValues::filter), {0.5f, 1.0f}, {125, 250}},
        {"heating ramp", Field(&CStagesValues::heatRamp), {8, 9}, {4, 5}},
        {"heating lockout", Field(&CStagesValues::heatLockout), {70, 65}, {21, 18}},
        {"cooling throttling range", Field(&CPidValues::coolKp), {6, 7}, {3, 4}},
        {"bump", Field(&CMiscValues::bump), {3, 2.5f}, {1, 2}},
        {"maximum discharge", Field(&CMiscValues::maximumDischarge), {100, 110.5f}, {38, 40}},
    };
    for (const auto& c : cases)
        for (const bool metric : {false, true})
            for (const float typed : metric ? c.metric : c.british) {
                SCOPED_TRACE(testing::Message() << c.what << (metric ? " metric " : " ") << typed);
                {
                    pluginkit::CProjectImages images(context().m_CurrentController);
                    c.value.change(images, metric, typed);
                    ASSERT_TRUE(images.Store());
                }
                pluginkit::CProjectImages images(context().m_CurrentController);
                EXPECT_NEAR(c.value.load(images, metric), typed, 1e-4);
            }
}

TEST_F(PageRules, TheCatalogueHoldsEveryFieldThePagesReadAndEveryKeyTheirListsOffer)
{
    const std::pair<const char*, QStringList> fields[] = {
        {"nciConfig",
         {"IaqUseHeat", "CascadeControl", "FanMode", "FanOnHeat", "SmokeControl", "ubFanFailTimeS0",
          "DisableHeatMinTime", "DisableCoolMinTime", "ubHeatCph", "ubCoolCph", "ubFanRunonHeatS0", "ubFanRunonCoolS0",
          "OverridePriority"}},
        {"nciAux1SetPt",
         {"siOaQualityLimitS0", "ubMixedAirSetPtS1", "ubEconIaqPosS0", "ubOdEconEnableTempS0",
          "ubDiffEconEnableTempS0", "ubOdEnthalpyEnableS2", "ubFilterPressStPtS5", "ubOdHtLockOutTempS0",
          "ubOdClLockOutTempS0", "ubHtRampS0", "ubClRampS0", "ubDlcBumpTempS1", "siMaxDisAirTempHeatS7",
          "siLowLimitDischAirTempS7"}},
        {"nciAux2SetPt", {"ubKpCoolS2", "siKiCoolS0", "siKdCoolS0", "ubKpHeatS2", "siKiHeatS0", "siKdHeatS0"}},
        {"nciSpaceCO2Lim", {"IAQSetpt"}},
        {"nciOAMinPos", {"OaDmprMinPos"}},
        {"nciBypassTime", {"BypTime"}},
        {"nciSetpoints",
         {"occupied_cool", "standby_cool", "unoccupied_cool", "occupied_heat", "standby_heat", "unoccupied_heat"}},
        {"nciApplVer", {"ApplicationType"}},
    };
    const int type = context().m_CurrentController.Controller_Type;
    for (const auto& [image, names] : fields)
        for (const QString& field : names)
            EXPECT_TRUE(pluginkit::CatalogueField(type, QLatin1String(image), field)) << image << "." << field.toStdString();
    // The keys the pages' lists offer, by field.
    const std::pair<const char*, QStringList> keys[] = {
        {"EconEnable", {"OdTemp", "DiffTemp", "SingleEnth", "DigitalEn", "OdEnthDType", "EconNul", "OdEnthBType",
                        "OdEnthAType", "OdEnthCType", "DiffEnth"}},
        {"IaqUseHeat", {"Yes", "No"}},
        {"CascadeControl", {"Yes", "No"}},
        {"FanMode", {"ContinuousFan", "AutoFan"}},
        {"FanOnHeat", {"On", "Off"}},
        {"SmokeControl", {"FanOnDamperClosed", "FanOnDamperOpen", "FanOffDamperClosed"}},
        {"UVCycleSelect", {"Cycle1", "Cycle2", "Cycle3"}},
        {"DisableHeatMinTime", {"MinHeatOff", "MinHeatOn"}},
        {"DisableCoolMinTime", {"MinCoolOff", "MinCoolOn"}},
        {"OverrideType", {"None", "Normal", "BypassOnly"}},
        {"OverridePriority", {"Last", "Net"}},
        {"UseWallModStPt", {"NoUse", "YesUse"}},
    };
    for (const auto& [field, listed] : keys) {
        const std::optional<NVFieldDetails> layout = pluginkit::CatalogueField(type, "nciConfig", QLatin1String(field));
        ASSERT_TRUE(layout) << field;
        for (const QString& key : listed)
            EXPECT_TRUE(pluginkit::StateValue(*layout, key)) << field << " " << key.toStdString();
    }
    const std::optional<NVFieldDetails> knob = pluginkit::CatalogueField(type, "nciIoSelect", "SetPntKnob");
    ASSERT_TRUE(knob);
    EXPECT_TRUE(pluginkit::StateValue(*knob, "Relative"));
    EXPECT_TRUE(pluginkit::StateValue(*knob, "AbsoluteMiddle"));
}

TEST_F(PageRules, TheEconomizerStoresTheHighLimitAsEnableTemperatureOnlyForTheEnthalpyType)
{
    for (const auto& [type, stored] : {std::pair{"SingleEnth", 68}, {"OdTemp", 60}, {"DigitalEn", 60}}) {
        pluginkit::CProjectImages images(context().m_CurrentController);
        CEconomizerValues v(false);
        v.Load(images);
        v.enableType = type;
        v.highLimit = 68;
        v.outdoorTemperature = 60;
        v.Save(images);
        ASSERT_TRUE(images.Store());
        EXPECT_EQ(Stored("nciAux1SetPt", "ubOdEconEnableTempS0"), stored) << type;
    }
}

TEST_F(PageRules, EachEnableTypeShowsItsOwnSetPointCaptionAndUnit)
{
    struct Case {
        const char* type;
        bool metric;
        bool withSetPoint;
        const char* caption;
        const char* unit;
        float edit;
        float maximum;
        bool highLimit;
    };
    const Case cases[] = {
        {"OdTemp", false, true, "OaEconEnTemp", "Deg F", 72, 90, false},
        {"DiffTemp", true, true, "DiffEconEnTemp", "DDC", 5, 50, false},
        {"SingleEnth", false, true, "OaEnthEn", "Btu/lb", 25, 63, true},
        {"SingleEnth", true, true, "OaEnthEn", "KJ/Kg", 25, 27.1f, true},
        {"DigitalEn", false, false, "", "", 99, 90, false},
        {"EconNul", false, false, "", "", 99, 90, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        CEconomizerValues v(c.metric);
        v.outdoorTemperature = 72;
        v.differential = 5;
        v.enthalpy = 25;
        v.edit1001 = 99;
        v.enableType = c.type;
        const CEnableTypeView view = v.ApplyEnableType(QStringLiteral("DigitalEn"), "UnusedVai", "SpaceCo2");
        EXPECT_EQ(view.withSetPoint, c.withSetPoint);
        EXPECT_EQ(view.caption, c.caption);
        EXPECT_EQ(view.unit, c.unit);
        EXPECT_FLOAT_EQ(v.edit1001, c.edit);
        EXPECT_FLOAT_EQ(v.edit1001Range.maximum, c.withSetPoint ? c.maximum : 90.0f) << "the differential range stays";
        EXPECT_EQ(view.highLimitEnabled, c.highLimit);
        EXPECT_EQ(view.co2Enabled, c.withSetPoint);
    }
    // Neither voltage input measures space CO2.
    CEconomizerValues v(false);
    EXPECT_FALSE(v.ApplyEnableType("OdTemp", "UnusedVai", "FilterStaticPressDiff").co2Enabled);
    // A type without a set point keeps nothing from edit 1001.
    v.enthalpy = 12;
    v.edit1001 = 40;
    v.KeepEdit("DigitalEn");
    EXPECT_FLOAT_EQ(v.enthalpy, 12);
}

TEST_F(PageRules, LoadedEconomizerValuesOutOfRangeGoToTheirDefaults)
{
    Store("nciAux1SetPt", "ubEconIaqPosS0", 150);
    Store("nciAux1SetPt", "ubMixedAirSetPtS1", 200);    // 100 F
    Store("nciAux1SetPt", "ubDiffEconEnableTempS0", 95);
    Store("nciAux1SetPt", "siOaQualityLimitS0", 2500);
    Store("nciSpaceCO2Lim", "IAQSetpt", 2001);
    for (bool metric : {false, true}) {
        pluginkit::CProjectImages images(context().m_CurrentController);
        CEconomizerValues v(metric);
        v.Load(images);
        EXPECT_FALSE(v.InRange());
        v.SetDefaults();
        EXPECT_TRUE(v.InRange());
        EXPECT_EQ(v.iaqPosition, 80);
        EXPECT_EQ(v.iaqCo2, 800);
        EXPECT_EQ(v.oaq, 0);
        EXPECT_FLOAT_EQ(v.mixedAir, metric ? 4.4f : 40.0f) << "40 F as the page shows it";
        EXPECT_FLOAT_EQ(v.differential, 0);
    }
    CEconomizerValues fresh(false);
    Store("nciAux1SetPt", "ubEconIaqPosS0", 100);
    Store("nciAux1SetPt", "ubMixedAirSetPtS1", 160);
    Store("nciAux1SetPt", "ubDiffEconEnableTempS0", 90);
    Store("nciAux1SetPt", "siOaQualityLimitS0", 2000);
    Store("nciSpaceCO2Lim", "IAQSetpt", 0);
    pluginkit::CProjectImages bounds(context().m_CurrentController);
    fresh.Load(bounds);
    EXPECT_TRUE(fresh.InRange()) << "the bounds themselves are in range";
}

TEST_F(PageRules, ControlsFollowTheSensorsAndOutputsOfTheOtherPages)
{
    struct Case {
        int discharge, modulating, proof, filter;
        bool cascade, fanFail, filterEnabled, dischargeEdits;
    };
    const Case cases[] = {
        {1, 1, 1, 1, true, true, true, true},     // a new sheet: every flag set
        {1, 0, 1, 1, false, true, true, true},    // staged outputs
        {0, 1, 0, 0, false, false, false, false}, // no sensors
    };
    for (const Case& c : cases) {
        context().g_DischargeTempSensor = c.discharge;
        context().g_ModulatingHeatCool = c.modulating;
        context().g_ProofAirFlowInput = c.proof;
        context().g_FilterPressureSensor = c.filter;
        const CEquipmentStates states = EnableEquipmentControls(context());
        EXPECT_EQ(states.cascade, c.cascade);
        EXPECT_EQ(states.fanFailTime, c.fanFail);
        EXPECT_EQ(states.filter, c.filterEnabled);
        EXPECT_EQ(EnableMiscControls(context(), "Normal").discharge, c.dischargeEdits);
    }
    for (const auto& [type, priority] : {std::pair{"None", false}, {"Normal", true}, {"BypassOnly", true}})
        EXPECT_EQ(EnableMiscControls(context(), type).priority, priority) << type;
}

TEST_F(PageRules, NoHeatingValueMayLieBelowItsCoolingCounterpart)
{
    struct Case {
        float coolKp, heatKp;
        int coolKi, heatKi, coolKd, heatKd;
        bool passes;
    };
    const Case cases[] = {
        {5, 5, 2050, 2050, 0, 0, true},   // the defaults, equal
        {5, 5, 3000, 2050, 0, 0, false},  // integral
        {6, 5, 2050, 2050, 0, 0, false},  // throttling range
        {5, 5, 2050, 2050, 10, 9, false}, // derivative
        {4, 8, 100, 200, 1, 2, true},
    };
    for (const Case& c : cases) {
        CPidValues v(false);
        v.coolKp = c.coolKp;
        v.heatKp = c.heatKp;
        v.coolKi = c.coolKi;
        v.heatKi = c.heatKi;
        v.coolKd = c.coolKd;
        v.heatKd = c.heatKd;
        EXPECT_EQ(v.HeatingAboveCooling(), c.passes) << c.coolKp << " " << c.coolKi << " " << c.coolKd;
    }
}

TEST_F(PageRules, TheZoneDefaultRuleMendsBoundsAndOrderSilently)
{
    using Z = CZoneValues;
    // British start values are the British defaults; metric ones the metric defaults.
    EXPECT_FLOAT_EQ(Z(false).setPoints[Z::CoolOccupied], 73.4f);
    EXPECT_FLOAT_EQ(Z(true).setPoints[Z::HeatUnoccupied], 16.0f);

    struct Case {
        const char* what;
        std::array<float, Z::kCount> before;
        std::array<float, Z::kCount> after;
    };
    const Case cases[] = {
        {"heating occupied above cooling occupied", {23, 25, 28, 25, 19, 16}, {23, 25, 28, 23, 19, 16}},
        {"out of bounds", {9, 25, 36, 21, 19, 16}, {23, 25, 28, 21, 19, 16}},
        {"heating unoccupied above heating occupied", {23, 25, 28, 21, 19, 22}, {23, 25, 28, 21, 19, 21}},
        {"cooling occupied above unoccupied", {27, 25, 26, 21, 19, 16}, {26, 25, 26, 21, 19, 16}},
        {"heating standby above cooling standby", {23, 20, 28, 21, 22, 16}, {23, 20, 28, 21, 20, 16}},
    };
    for (const Case& c : cases) {
        Z v(true);
        v.setPoints = c.before;
        v.ApplyDefaults();
        EXPECT_EQ(v.setPoints, c.after) << c.what;
    }

    // A limit from the sheet outside the knob's bounds goes to the bound.
    for (const auto& [knob, metric, high, low] :
         {std::tuple{"Relative", false, 9.0f, -9.0f}, {"Relative", true, 5.0f, -5.0f},
          {"AbsoluteMiddle", true, 29.45f, 12.77f}, {"AbsoluteMiddle", false, 85.0f, 55.0f}}) {
        context().g_SetPntKnob = knob;
        context().g_HighSetPtLimit = 155;
        context().g_LowSetPtLimit = -55;
        Z v(metric);
        v.Activate(context());
        EXPECT_FLOAT_EQ(v.maximumLimit, high) << knob << metric;
        EXPECT_FLOAT_EQ(v.minimumLimit, low) << knob << metric;
        EXPECT_EQ(LimitUnit(knob, metric),
                  QString(knob == QString("Relative") ? (metric ? "DDC" : "DDF") : (metric ? "Deg C" : "Deg F")));
    }
}

TEST_F(PageRules, TheZoneChecksTellTheFirstRuleBroken)
{
    using Z = CZoneValues;
    struct Case {
        const char* what;
        std::array<float, Z::kCount> setPoints;
        float minimum, maximum;
        int firstFailing; // index into the checks; -1 none
    };
    const Case cases[] = {
        {"British defaults", {73.4f, 77, 82.4f, 69.8f, 66.2f, 60.8f}, 55, 85, -1},
        {"heating occupied typed above cooling occupied", {73.4f, 77, 82.4f, 75, 66.2f, 60.8f}, 55, 85, 8},
        {"cooling standby out of bounds", {73.4f, 96, 82.4f, 69.8f, 66.2f, 60.8f}, 55, 85, 1},
        {"heating unoccupied above heating occupied", {73.4f, 77, 82.4f, 69.8f, 66.2f, 70}, 55, 85, 5},
        {"heating standby above cooling standby", {73.4f, 70, 82.4f, 69.8f, 71, 60.8f}, 55, 85, 11},
        {"maximum below minimum", {73.4f, 77, 82.4f, 69.8f, 66.2f, 60.8f}, 70, 60, 14},
        {"minimum out of bounds", {73.4f, 77, 82.4f, 69.8f, 66.2f, 60.8f}, 50, 85, 13},
    };
    for (const Case& c : cases) {
        Z v(false);
        v.SetLimitBounds("AbsoluteMiddle");
        v.setPoints = c.setPoints;
        v.minimumLimit = c.minimum;
        v.maximumLimit = c.maximum;
        const std::vector<Z::Check> checks = v.Checks();
        int failing = -1;
        for (size_t i = 0; i < checks.size() && failing < 0; ++i)
            if (!checks[i].range.Holds(checks[i].value))
                failing = int(i);
        EXPECT_EQ(failing, c.firstFailing) << c.what;
    }
}

TEST_F(PageRules, ANewKnobKindSetsTheLimitsAndAnUnchangedOneKeepsThem)
{
    struct Case {
        const char* from;
        const char* to;
        bool metric;
        float high, low;
    };
    const Case cases[] = {
        {"AbsoluteMiddle", "Relative", false, 9, -9},   {"Relative", "AbsoluteMiddle", false, 85, 55},
        {"AbsoluteMiddle", "Relative", true, 5, -5},    {"Relative", "AbsoluteMiddle", true, 29.45f, 12.77f},
        {"AbsoluteMiddle", "AbsoluteMiddle", false, 80, 60},
    };
    for (const Case& c : cases) {
        context().g_SetPntKnob = c.from;
        context().g_HighSetPtLimit = 80;
        context().g_LowSetPtLimit = 60;
        CMiscValues v(c.metric);
        v.TakeShared(context());
        v.knob = c.to;
        v.overrideType = "BypassOnly";
        v.useWallModule = "NoUse";
        v.GiveShared(context());
        EXPECT_FLOAT_EQ(context().g_HighSetPtLimit, c.high) << c.from << " to " << c.to;
        EXPECT_FLOAT_EQ(context().g_LowSetPtLimit, c.low) << c.from << " to " << c.to;
        EXPECT_EQ(context().g_SetPntKnob, c.to);
        EXPECT_EQ(context().g_OverrideType, "BypassOnly");
        EXPECT_EQ(context().g_UseWallModStPt, "NoUse");
    }
}

TEST_F(PageRules, AMetricSheetHoldsTheKnobLimitsInTheUnitShown)
{
    // Stored 55 F and 85 F (absolute knob), then -9 and 9 DDF (relative knob).
    struct Case {
        const char* knob;
        std::int16_t low, high;
        float shownLow, shownHigh;
    };
    const Case cases[] = {{"AbsoluteMiddle", 7040, 10880, 12.78f, 29.44f}, {"Relative", -1152, 1152, -5.0f, 5.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.knob);
        Begin(1);
        pluginkit::CProjectImages images(context().m_CurrentController);
        SetListedKey(images.Image("nciIoSelect"), "SetPntKnob", c.knob, true);
        images.Image("nciAux2SetPt").SetSignedWord("siLowStPtS7", c.low);
        images.Image("nciAux2SetPt").SetSignedWord("siHighStPtS7", c.high);
        ASSERT_TRUE(images.Store());
        Begin(1);
        pluginkit::CProjectImages loaded(context().m_CurrentController);
        LoadSharedSettings(context(), loaded);
        EXPECT_NEAR(context().g_LowSetPtLimit, c.shownLow, 0.005);
        EXPECT_NEAR(context().g_HighSetPtLimit, c.shownHigh, 0.005);
        // As the Zone Options page rounds them, and back unchanged.
        context().g_LowSetPtLimit = Rounded(context().g_LowSetPtLimit, 2);
        context().g_HighSetPtLimit = Rounded(context().g_HighSetPtLimit, 2);
        SaveSharedSettings(context(), loaded);
        std::int16_t low = 0, high = 0;
        loaded.Image("nciAux2SetPt").Read("siLowStPtS7", low);
        loaded.Image("nciAux2SetPt").Read("siHighStPtS7", high);
        EXPECT_EQ(low, c.low);
        EXPECT_EQ(high, c.high);
    }
    // A changed metric limit goes back as degrees Fahrenheit x 128.
    context().g_SetPntKnob = "AbsoluteMiddle";
    context().g_HighSetPtLimit = 29.0f;
    pluginkit::CProjectImages images(context().m_CurrentController);
    SaveSharedSettings(context(), images);
    std::int16_t high = 0;
    images.Image("nciAux2SetPt").Read("siHighStPtS7", high);
    EXPECT_EQ(high, 10778) << "29 C is 84.2 F, the nearest 1/128";
}

} // namespace
