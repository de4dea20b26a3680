// The rules of the Economizer, Equipment Control, H/C Stages, Miscellaneous, Zone Options and PID
// pages without their windows, on the project's images: what each shows of a stored value in both
// units and stores back, the range check of opening, the enables and the cross-page rules.
#include "AirhandlerFixture.h"
#include "EconomizerRules.h"
#include "EquipmentRules.h"
#include "MiscRules.h"
#include "PidRules.h"
#include "SharedConfigStore.h"
#include "StagesRules.h"
#include "ZoneRules.h"

#include <functional>
#include <type_traits>
#include <vector>

namespace {

using namespace airhandler;

class PageRules : public AirhandlerTest {
protected:
    // One field of a stored image changed (a byte, or a word for wide).
    void Store(const char* nv, const char* field, int value, bool wide = false)
    {
        pluginkit::CConfigImage image = pluginkit::CConfigImage::NV(Ahu(), QLatin1String(nv));
        ASSERT_TRUE(wide ? image.SetWord(QLatin1String(field), std::uint16_t(value))
                         : image.SetByte(QLatin1String(field), std::uint8_t(value)))
            << field;
        ASSERT_TRUE(image.Store());
    }
    int Stored(const char* nv, const char* field, bool wide = false)
    {
        const pluginkit::CConfigImage image = pluginkit::CConfigImage::NV(Ahu(), QLatin1String(nv));
        return wide ? image.Word(QLatin1String(field)) : image.Byte(QLatin1String(field));
    }
    // Values loaded as the page loads them, then stored as its OK stores them.
    template <typename Values, typename Steps>
    void LoadAndStore(int units, Steps steps)
    {
        Begin(units);
        pluginkit::CProjectImages images(Ahu());
        InitSharedDefaults(context());
        ReadSharedConfig(context(), images);
        Values v(units == 1);
        steps(v, images);
        ASSERT_TRUE(images.Store());
    }
    // A value typed on a page as it loaded, stored by its OK, then as the page shows it again.
    template <typename Values>
    float TypedAndReadBack(int units, const std::function<float&(Values&)>& value, float typed, const char* type)
    {
        const auto load = [&](Values& v, pluginkit::CProjectImages& images) {
            if constexpr (std::is_same_v<Values, EconomizerValues>)
                v.type = QLatin1String(type);
            if constexpr (requires { v.Load(images); })
                v.Load(images);
            else
                v.Load(context(), images);
        };
        LoadAndStore<Values>(units, [&](Values& v, pluginkit::CProjectImages& images) {
            load(v, images);
            value(v) = typed;
            if constexpr (requires { v.Save(images); })
                v.Save(images);
            else
                v.Save(context(), images);
        });
        float shown = 0;
        LoadAndStore<Values>(units, [&](Values& v, pluginkit::CProjectImages& images) {
            load(v, images);
            shown = value(v);
        });
        return shown;
    }
};

TEST_F(PageRules, EconomizerSetPointsInBothUnitsAndBack)
{
    const struct {
        const char* type;
        const char* field;
        int stored;
        int units;
        float shown;
        int back;
    } cases[] = {
        {"DiffTemp", "DiffEconEnableTemp", 4, 0, 4.00f, 4},
        {"DiffTemp", "DiffEconEnableTemp", 4, 1, 2.0f, 4}, // 2 K is 3.6 DDF: the nearest step is 4 again
        {"SingleEnthalpy", "OdEnthalpyEnable", 100, 0, 25.00f, 100},
        {"SingleEnthalpy", "OdEnthalpyEnable", 100, 1, 10.8f, 100},
        {"OutdoorTemp", "OdEconEnableTemp", 65, 1, 18.3f, 65},
        {"SingleEnthalpy", "OdEconEnableTemp", 60, 0, 60.00f, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.field + " units " + std::to_string(c.units));
        Store("nciAux1SetPt", c.field, c.stored);
        LoadAndStore<EconomizerValues>(c.units, [&](EconomizerValues& v, pluginkit::CProjectImages& images) {
            v.type = QLatin1String(c.type);
            v.Load(context(), images);
            const QString field = QLatin1String(c.field);
            const float shown = field == "DiffEconEnableTemp" ? v.diffEnable
                                : field == "OdEnthalpyEnable" ? v.enthalpyEnable
                                : v.type == "OutdoorTemp"     ? v.outdoorEnable
                                                              : v.highLimit;
            EXPECT_FLOAT_EQ(shown, c.shown);
            EXPECT_EQ(ShowSetpointFields(v.type, v.metric).enableUnit,
                      v.type == "DiffTemp" ? (c.units ? "DDC" : "DDF") : (c.units ? "Deg C" : "Deg F"));
            v.Save(context(), images);
        });
        EXPECT_EQ(Stored("nciAux1SetPt", c.field), c.back);
    }
}

// Typical values typed on every page that converts, in both unit systems, read back as typed: each is
// stored to its nearest step and shown again at the figures that step tells apart.
TEST_F(PageRules, TypicalValuesTypedReadBackAsTyped)
{
    using Typed = std::function<float(int units, float typed)>;
    const auto on = [this]<typename Values>(float& (*value)(Values&), const char* type = nullptr) {
        return Typed([this, value, type](int units, float typed) {
            return TypedAndReadBack<Values>(units, value, typed, type);
        });
    };
    const struct {
        const char* what;
        Typed page;
        std::vector<float> inchPound, metric;
    } cases[] = {
        {"outdoor enable", on(+[](EconomizerValues& v) -> float& { return v.outdoorEnable; }, "OutdoorTemp"),
         {65, 70, 55}, {18, 21, 15}},
        {"high limit", on(+[](EconomizerValues& v) -> float& { return v.highLimit; }, "SingleEnthalpy"), {75}, {24}},
        {"differential", on(+[](EconomizerValues& v) -> float& { return v.diffEnable; }, "DiffTemp"), {4, 10}, {2, 5}},
        {"enthalpy", on(+[](EconomizerValues& v) -> float& { return v.enthalpyEnable; }, "SingleEnthalpy"),
         {25, 28.5f}, {11, 12.5f}},
        {"filter", on(+[](EquipmentValues& v) -> float& { return v.filter; }), {0.5f, 1.0f, 1.3f}, {0.1f, 0.2f, 0.3f}},
        {"heating lockout", on(+[](StagesValues& v) -> float& { return v.columns[0].lockout; }), {70, 55}, {21, 10}},
        {"cooling ramp", on(+[](StagesValues& v) -> float& { return v.columns[1].minRamp; }), {3, 5}, {1, 2}},
        {"bump", on(+[](MiscValues& v) -> float& { return v.bump; }), {2, 3.5f}, {1, 1.5f}},
        {"maximum discharge", on(+[](MiscValues& v) -> float& { return v.maxDa; }), {100, 110}, {38, 40}},
        {"minimum discharge", on(+[](MiscValues& v) -> float& { return v.minDa; }), {45, 50}, {7, 10}},
        {"cooling band", on(+[](PidValues& v) -> float& { return v.coolBand; }), {15, 25}, {8, 14}},
        {"cooling occupied", on(+[](ZoneValues& v) -> float& { return v.values[OccCool]; }), {74, 75.5f, 73},
         {23, 24.5f, 22.2f}},
        {"heating unoccupied", on(+[](ZoneValues& v) -> float& { return v.values[UnOccHeat]; }), {60, 62.5f},
         {16, 15.5f}},
    };
    for (const auto& c : cases)
        for (const int units : {0, 1})
            for (const float typed : units ? c.metric : c.inchPound)
                EXPECT_FLOAT_EQ(c.page(units, typed), typed) << c.what << (units ? " metric " : " ") << typed;
}

TEST_F(PageRules, EconomizerStoresTheEnableTempOfItsTypeOnlyAndHoldsTheEnthalpyToItsByte)
{
    Store("nciAux1SetPt", "OdEconEnableTemp", 65);
    LoadAndStore<EconomizerValues>(0, [&](EconomizerValues& v, pluginkit::CProjectImages& images) {
        v.type = "OutdoorTemp";
        v.Load(context(), images);
        v.type = "Digital";
        v.enthalpyEnable = 65;
        v.Save(context(), images);
    });
    EXPECT_EQ(Stored("nciAux1SetPt", "OdEconEnableTemp"), 0);
    EXPECT_EQ(Stored("nciAux1SetPt", "OdEnthalpyEnable"), 255) << "65 Btu/lb held to 255 quarters, not wrapped to 4";
    // Out of range on opening: Yes gives the defaults.
    Store("nciAux1SetPt", "EconAirQualPosition", 120);
    LoadAndStore<EconomizerValues>(1, [&](EconomizerValues& v, pluginkit::CProjectImages& images) {
        v.type = "OutdoorTemp";
        v.Load(context(), images);
        v.outdoorEnable = 40;
        ASSERT_TRUE(v.OutOfRange());
        v.ResetOutOfRange();
        EXPECT_EQ(v.iaqPosition, 80);
        EXPECT_FLOAT_EQ(v.outdoorEnable, 21.0f) << "70 F as the page shows it";
        EXPECT_FALSE(v.OutOfRange());
    });
}

TEST_F(PageRules, EconomizerTypesFieldsAndWarnings)
{
    EXPECT_EQ(EconomizerTypesFor("P2630A"), QStringList({"Digital", "OutdoorTemp", "NoLocalEconSensor"}));
    EXPECT_EQ(EconomizerTypesFor("P2630C").size(), 10);
    EXPECT_EQ(EconomizerTypeFor("P2630A", "DiffTemp"), "NoLocalEconSensor");
    EXPECT_EQ(EconomizerTypeFor("P2630A", "OutdoorTemp"), "OutdoorTemp");
    EXPECT_EQ(EconomizerTypeFor("P2630C", "DiffTemp"), "DiffTemp");

    const SetpointFields enthalpy = ShowSetpointFields("SingleEnthalpy", true);
    EXPECT_TRUE(enthalpy.enthalpy && enthalpy.highLimit && enthalpy.enableLabel && !enthalpy.outdoor && !enthalpy.diff);
    EXPECT_EQ(enthalpy.enthalpyUnit, "KJ/Kg");
    const SetpointFields none = ShowSetpointFields("Digital", false);
    EXPECT_FALSE(none.enableLabel || none.outdoor || none.diff || none.enthalpy || none.highLimit);

    SharedConfig s;
    s.DigitalOutText.fill("Unused Out");
    s.DigitalInText.fill("Unused DI");
    s.ResistiveInText.fill("Unused RAI");
    s.VoltageInText.fill("Unused VAI");
    EXPECT_EQ(EconomizerLeaveWarnings(s, "NoLocalEconSensor"), QString()) << "never warns, even without an output";
    EXPECT_EQ(EconomizerLeaveWarnings(s, "Digital"),
              "Warning: Missing economizer digital output\nWarning: None of the digital input is configured as "
              "EconEnable.");
    s.DigitalOutText[3] = "EconAORev";
    EXPECT_EQ(EconomizerLeaveWarnings(s, "DiffEnthalpy"),
              "\nWarning:None of the Voltage analog input is configured as outdoor enthalpy."
              "\nWarning:None of the Voltage analog input is configured as Return Enthalpy");
    s.ResistiveInText[1] = "DschgTemp20KNTC";
    EXPECT_EQ(EconomizerLeaveWarnings(s, "DiffTemp"),
              "\nWarning:None of the resistive analog input is configured as Return air temperature.");
    EXPECT_EQ(EconomizerLeaveWarnings(s, "OutdoorTemp"), QString());
}

TEST_F(PageRules, EquipmentFilterSetPointKeepsItsStepAndOpeningResetsOutOfRange)
{
    const struct {
        int units;
        int stored;
        float shown;
        const char* typed; // nullptr: applied unchanged
        int back;
    } cases[] = {
        {0, 16, 0.5f, nullptr, 16},
        {1, 16, 0.1f, nullptr, 16}, // 0.12455 kPa shown as 0.1
        {1, 16, 0.1f, "0.2", 26},   // 25.69 steps of 1/32 in. wc: the nearest
        {0, 16, 0.5f, "1.3", 42},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.units) + " " + (c.typed ? c.typed : "unchanged"));
        Store("nciAux2SetPt", "FilterPressStPt", c.stored);
        LoadAndStore<EquipmentValues>(c.units, [&](EquipmentValues& v, pluginkit::CProjectImages& images) {
            v.Load(context(), images);
            ASSERT_FALSE(v.OutOfRange());
            v.RoundValues();
            EXPECT_FLOAT_EQ(v.filter, c.shown);
            if (c.typed)
                v.filter = QString(c.typed).toFloat();
            v.Save(context(), images);
        });
        EXPECT_EQ(Stored("nciAux2SetPt", "FilterPressStPt"), c.back);
    }
    Store("nciConfig", "FanFailTime", 200);
    LoadAndStore<EquipmentValues>(0, [&](EquipmentValues& v, pluginkit::CProjectImages& images) {
        v.Load(context(), images);
        ASSERT_TRUE(v.OutOfRange());
        v.ResetOutOfRange();
        EXPECT_EQ(v.fanFailTime, 10);
        EXPECT_EQ(v.corMode, "CorOnCool");
        EXPECT_EQ(v.fanHeating, "On");
    });
}

TEST_F(PageRules, EquipmentControlsFollowTheInputsAndOutputs)
{
    const struct {
        const char* what;
        int digitalCount;
        int requiredAnalog;
        std::array<const char*, 8> terminals;
        const char* ai1;
        bool cascade;
    } cases[] = {
        {"discharge sensor and HeatPwm", 8, 0, {"Fan", "HeatPwm", "Cool1"}, "DschgTemp20KNTC", true},
        {"no discharge sensor", 8, 0, {"Fan", "HeatPwm", "Cool1"}, "RtnTemp20KNTC", false},
        {"CoolAO on 6 while analog outputs are needed", 5, 1, {"Fan", "Cool1", "", "", "", "CoolAO"},
         "DschgTempPT3000", true},
        {"CoolAO on 6 while none are", 5, 0, {"Fan", "Cool1", "", "", "", "CoolAO"}, "DschgTempPT3000", false},
        {"HeatPwm beyond the model's terminals", 6, 0, {"Fan", "", "", "", "", "", "HeatPwm"}, "DschgTempPT3000",
         false},
    };
    for (const auto& c : cases) {
        SharedConfig s;
        for (size_t i = 0; i < 8; ++i)
            s.DigitalOutText[i] = c.terminals[i] ? QLatin1String(c.terminals[i]) : QString();
        s.DigitalOutCount = c.digitalCount;
        s.RequiredAnalogOuts = c.requiredAnalog;
        s.ResistiveInText = {QLatin1String(c.ai1), "Unused RAI"};
        EquipmentValues v(false);
        v.cascade = "Yes";
        const EquipmentEnables e = UpdateControlStates(s, v);
        EXPECT_EQ(e.cascade, c.cascade) << c.what;
        EXPECT_EQ(v.cascade, c.cascade ? "Yes" : "No") << c.what;
        EXPECT_EQ(e.mainSensor, QString(c.ai1).startsWith("Rtn")) << c.what;
    }
    SharedConfig s;
    s.DigitalOutCount = 6;
    s.DigitalOutText[5] = "ChangeOvrRly";
    s.DigitalInText[2] = "ProofAirFlow";
    s.VoltageInText[1] = "FilterPress";
    EquipmentValues v(false);
    const EquipmentEnables e = UpdateControlStates(s, v);
    EXPECT_TRUE(e.corMode && e.fanFail && e.filter);
    EXPECT_EQ(EquipmentLists()[5], QStringList({"FanOffDmperClose", "FanOnDmperClose", "FanOnDmperOpen"}));
}

TEST_F(PageRules, StagesShowAndStoreTheirTemperaturesAndRamps)
{
    const struct {
        const char* field;
        int column;
        int stored;
        int units;
        float shown;
    } cases[] = {
        {"OdHeatLockOutTemp", 0, 70, 0, 70.00f},
        {"OdHeatLockOutTemp", 0, 70, 1, 21.0f}, // 69.8 F: whole degrees F tell it from 70 no better
        {"MinCoolRamp", 1, 5, 1, 3.0f},
        {"OdTempMaxCoolRamp", 1, 33, 1, 0.6f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " units " + std::to_string(c.units));
        Store("nciAux1SetPt", c.field, c.stored);
        LoadAndStore<StagesValues>(c.units, [&](StagesValues& v, pluginkit::CProjectImages& images) {
            v.Load(context(), images);
            const StageColumn& col = v.columns[size_t(c.column)];
            const QString f = QLatin1String(c.field);
            const float shown = f.contains("LockOut") ? col.lockout
                                : f == "MinCoolRamp"  ? col.minRamp
                                                      : col.odTempMaxRamp;
            EXPECT_FLOAT_EQ(shown, c.shown);
            v.Save(context(), images);
        });
        EXPECT_EQ(Stored("nciAux1SetPt", c.field), c.stored);
    }
    Store("nciConfig", "HeatCyclesPerHour", 1);
    LoadAndStore<StagesValues>(0, [&](StagesValues& v, pluginkit::CProjectImages& images) {
        v.Load(context(), images);
        EXPECT_EQ(v.columns[1].minOnOff, "MinCoolOn") << "a cleared bit";
        ASSERT_TRUE(v.OutOfRange());
        v.ResetOutOfRange();
        EXPECT_EQ(v.columns[0].cycles, 6);
        EXPECT_FALSE(v.OutOfRange());
    });
    EXPECT_EQ(MinOnOffTexts(0), QStringList({"MinHeatOff", "MinHeatOn"}));
}

TEST_F(PageRules, MiscellaneousValuesTheKnobResetAndTheEnables)
{
    Store("nciAux1SetPt", "DischAirMaxHeat", 7680, true); // 60 °F
    LoadAndStore<MiscValues>(0, [&](MiscValues& v, pluginkit::CProjectImages& images) {
        v.Load(context(), images);
        ASSERT_TRUE(v.OutOfRange());
        v.ResetOutOfRange();
        EXPECT_FLOAT_EQ(v.maxDa, 65.0f);
        v.Save(context(), images);
    });
    EXPECT_EQ(Stored("nciAux1SetPt", "DischAirMaxHeat", true), 65 * 128);
    LoadAndStore<MiscValues>(1, [&](MiscValues& v, pluginkit::CProjectImages& images) {
        v.Load(context(), images);
        EXPECT_FLOAT_EQ(v.minDa, 7.2f) << "45 °F";
        v.bump = 2.7f;
        v.Save(context(), images);
    });
    EXPECT_EQ(Stored("nciAux1SetPt", "DlcBumpTemp", true), 622);
    EXPECT_EQ(Stored("nciAux1SetPt", "DischAirLowLimit", true), 45 * 128) << "7.2 °C untouched keeps its step";

    SharedConfig s;
    s.SetPtKnobText = "Absolute Middle";
    s.OverrideTypeText = "None";
    s.StPtKnobLowLimit = 55;
    s.StPtKnobHighLimit = 85;
    MiscValues v(false);
    v.Enter(s);
    v.Leave(s);
    EXPECT_EQ(std::pair(s.StPtKnobLowLimit, s.StPtKnobHighLimit), std::pair(55.0f, 85.0f)) << "no change, no reset";
    v.setpointDefault = "Relative";
    v.useWallModule = "Yes";
    v.Leave(s);
    EXPECT_EQ(std::pair(s.StPtKnobLowLimit, s.StPtKnobHighLimit), std::pair(-9.0f, 9.0f));
    EXPECT_EQ(s.UseWallModeStPt, 1);
    v.setpointDefault = "Absolute Middle";
    v.Leave(s);
    EXPECT_EQ(std::pair(s.StPtKnobLowLimit, s.StPtKnobHighLimit), std::pair(50.0f, 90.0f));

    s.ResistiveInText = {"Unused RAI", "DschgTempPT3000"};
    s.VoltageInText = {"Unused VAI", "Unused VAI"};
    v.overrideType = "None";
    MiscEnables e = MiscControlStates(s, v);
    EXPECT_TRUE(!e.priority && !e.bypass && e.discharge && !e.co2 && e.setpointDefault);
    v.overrideType = "Normal";
    s.VoltageInText[0] = "SpaceCo2";
    e = MiscControlStates(s, v);
    EXPECT_TRUE(e.priority && e.bypass && e.co2);
}

TEST_F(PageRules, PidBandsInBothUnitsAndTheirDefaults)
{
    const struct {
        int stored, units;
        float shown;
        bool out;
    } cases[] = {{20, 0, 20.0f, false}, {20, 1, 11.0f, false}, {3, 0, 20.0f, true}, {3, 1, 11.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " units " + std::to_string(c.units));
        Store("nciAux2SetPt", "DschCoolCntrlBand", c.stored);
        LoadAndStore<PidValues>(c.units, [&](PidValues& v, pluginkit::CProjectImages& images) {
            v.Load(images);
            EXPECT_EQ(v.OutOfRange(), c.out);
            v.ResetOutOfRange();
            EXPECT_FLOAT_EQ(v.coolBand, c.shown);
            v.Save(images);
        });
        EXPECT_EQ(Stored("nciAux2SetPt", "DschCoolCntrlBand"), 20);
    }
    PidValues v(false);
    EXPECT_FALSE(v.integralRange.Holds(6000));
    Begin(1);
    pluginkit::CProjectImages images(Ahu());
    InitSharedDefaults(context());
    ReadSharedConfig(context(), images);
    v = PidValues(true);
    v.Enter(context().Shared);
    EXPECT_FLOAT_EQ(v.coolKp, 2.8f) << "a stored 20 quarters of a degree F";
}

TEST_F(PageRules, ZoneSetPointsLimitsAndOrder)
{
    LoadAndStore<ZoneValues>(0, [&](ZoneValues& z, pluginkit::CProjectImages& images) {
        z.Load(images);
        z.Enter(context().Shared);
        EXPECT_FLOAT_EQ(z.values[OccCool], 73.4f);
        EXPECT_TRUE(z.relative);
        EXPECT_FLOAT_EQ(z.values[MinLimit], -9.0f);
        EXPECT_FLOAT_EQ(z.values[MaxLimit], 9.0f);
        EXPECT_TRUE(z.Passes());
        z.Save(images);
    });
    EXPECT_EQ(NV("nciTempSetPts"), "08fc09c40af00834076c0640") << "applied unchanged";
    LoadAndStore<ZoneValues>(1, [&](ZoneValues& z, pluginkit::CProjectImages& images) {
        z.Load(images);
        z.Enter(context().Shared);
        EXPECT_FLOAT_EQ(z.values[OccCool], 23.0f);
        EXPECT_FLOAT_EQ(z.values[MinLimit], -5.0f);
        z.values[UnOccHeat] = 15.55f;
        z.Save(images);
        SharedConfig s = context().Shared;
        z.values[MaxLimit] = 4.5f;
        z.Leave(s);
        EXPECT_FLOAT_EQ(s.StPtKnobHighLimit, 8.1f);
    });
    EXPECT_EQ(Stored("nciTempSetPts", "OccCoolStPt", true), 2300);
    EXPECT_EQ(Stored("nciTempSetPts", "UnOccHeatStPt", true), 1555) << "the nearest hundredth";

    const struct {
        const char* what;
        int slot;
        float value;
        int refused;
    } refusals[] = {
        {"as stored", -1, 0, -1},
        {"heating standby above heating occupied", StbyHeat, 70.5f, StbyHeat},
        {"cooling unoccupied below cooling standby: the standby edit refuses first", UnOccCool, 76, StbyCool},
        {"a set point above the range", OccHeat, 96, OccHeat},
        {"a relative limit beyond 9", MaxLimit, 10, MaxLimit},
    };
    for (const auto& r : refusals) {
        ZoneValues z(false);
        z.relative = true;
        z.values[MinLimit] = -9;
        z.values[MaxLimit] = 9;
        if (r.slot >= 0)
            z.values[size_t(r.slot)] = r.value;
        EXPECT_EQ(FirstRefusedSlot(z), r.refused) << r.what;
    }

    ZoneValues z(false);
    z.values[StbyHeat] = 78; // above cooling standby 77
    z.values[MinLimit] = 40; // below the absolute knob's 50
    ASSERT_FALSE(z.Passes());
    z.Fix();
    EXPECT_FLOAT_EQ(z.values[StbyHeat], 77.0f);
    EXPECT_FLOAT_EQ(z.values[MinLimit], 50.0f);
    EXPECT_TRUE(z.Passes());
}

} // namespace
