// The Outputs page's rules: the output list of the choices and its placing on the model's terminals,
// the pin check, the choices read back from the terminals, the optional-point checks, the loop gains
// of new stages, fitting the choices to a smaller model, the times' ranges, and leaving the page.
#include "AirhandlerFixture.h"
#include "OutputRules.h"

namespace {

using airhandler::COutputChoices;

using Terminals = std::array<QString, 8>;
const QString U = QStringLiteral("Unused Out");
const Terminals kDefaultTerminals{"Free1", "Fan", "Cool2", "Cool1", "Heat2", "Heat1", U, U};

COutputChoices Choices(const char* model, const char* equipment, const char* heating, const char* cooling,
                       const char* economizer, const char* changeover, std::array<QString, 3> optional = {U, U, U})
{
    COutputChoices c;
    c.model = model;
    c.equipment = equipment;
    c.heating = heating;
    c.cooling = cooling;
    c.economizer = economizer;
    c.changeover = changeover;
    c.optional = optional;
    return c;
}

QStringList List(const Terminals& terminals)
{
    return QStringList(terminals.begin(), terminals.end());
}

class OutputRules : public AirhandlerTest {
protected:
    airhandler::SharedConfig& Shared() { return context().Shared; }
};

TEST_F(OutputRules, TheChoicesBecomeAListPlacedOnTheModelsTerminals)
{
    const struct {
        const char* what;
        COutputChoices choices;
        Terminals before;
        QStringList list;
        int digital, analog;
        Terminals after;
    } cases[] = {
        {"no relay: heat stages, then cool stages",
         Choices("P2630A", "Conventional", "Heat2", "Cool2", "EconNone", "No"), kDefaultTerminals,
         {"Fan", "Heat1", "Heat2", "Cool1", "Cool2"}, 5, 0, {U, "Fan", "Cool2", "Cool1", "Heat2", "Heat1", U, U}},
        {"the relay shares the common stages",
         Choices("P2630A", "Conventional", "Heat2", "Cool2", "EconNone", "Yes"), kDefaultTerminals,
         {"Fan", "ChangeOvrRly", "HeatCool1", "HeatCool2"}, 4, 0,
         {"ChangeOvrRly", "Fan", "HeatCool1", "HeatCool2", U, U, U, U}},
        {"an analog entry goes to 6 although 1 to 5 have room",
         Choices("P2630C", "Conventional", "Heat2", "CoolAO", "EconNone", "No"), kDefaultTerminals,
         {"Fan", "Heat1", "Heat2", "CoolAO"}, 3, 1, {"Heat1", "Fan", U, U, "Heat2", "CoolAO", U, U}},
        {"a heat pump fills the analog terminals",
         Choices("P2630C", "HeatPump", "HeatCool2", "Heat1", "EconAO", "Yes", {"Free1AO", "Free2AO", U}),
         kDefaultTerminals,
         {"Fan", "ChangeOvrRly", "HeatCool1", "HeatCool2", "Heat1", "EconAO", "Free1AO", "Free2AO"}, 5, 3,
         {"ChangeOvrRly", "Fan", "HeatCool1", "HeatCool2", "Heat1", "EconAO", "Free1AO", "Free2AO"}},
        {"a fourth analog entry is trimmed",
         Choices("P2630C", "Conventional", "Heat1", "CoolAO", "EconAO", "No", {"Free1AO", "Free2AO", U}),
         kDefaultTerminals, {"Fan", "Heat1", "CoolAO", "EconAO", "Free1AO", "Free2AO"}, 2, 3,
         {"Heat1", "Fan", U, U, U, "CoolAO", "EconAO", "Free1AO"}},
        {"digital entries past the terminals are trimmed from the eighth back",
         Choices("P2630B", "Conventional", "HeatingFloating", "Cool4", "EconFloating", "No", {"Free1", "Free2", U}),
         kDefaultTerminals,
         {"Fan", "Cool1", "Cool2", "Cool3", "Cool4", "HeatOpen", "HeatClose", "EconOpen", "EconClose", "Free1",
          "Free2"},
         8, 0, {"Cool3", "Fan", "Cool2", "Cool1", "Cool4", U, U, U}},
        {"duplicates, an analog name on 2 and a digital name on 7 give way",
         Choices("P2630C", "Conventional", "Heat2", "CoolAO", "EconNone", "No"),
         {"Fan", "CoolAO", "Heat1", "Heat1", U, U, "Heat2", U}, {"Fan", "Heat1", "Heat2", "CoolAO"}, 3, 1,
         {"Fan", "Heat2", "Heat1", U, U, "CoolAO", U, U}},
        {"a P2630A has no terminals 7 and 8",
         Choices("P2630A", "Conventional", "Heat2", "Unused Out", "EconNone", "No"),
         {"Fan", U, U, U, U, U, "Heat1", "Heat2"}, {"Fan", "Heat1", "Heat2"}, 3, 0,
         {"Fan", "Heat1", "Heat2", U, U, U, U, U}},
        {"a packaged economizer takes the terminal of Cool1",
         Choices("P2630B Enhanced", "Conventional", "Heat1", "Cool1", "EconPackaged", "No"), kDefaultTerminals,
         {"Fan", "Heat1", "Cool1"}, 3, 0, {U, "Fan", U, "EconPackaged", U, "Heat1", U, U}},
    };
    for (const auto& c : cases) {
        Shared().SetModel(c.choices.model);
        Shared().DigitalOutText = c.before;
        const airhandler::OutputList list = airhandler::AssignOutputs(context(), c.choices, true);
        EXPECT_EQ(list.entries, c.list) << c.what;
        EXPECT_EQ(list.digital, c.digital) << c.what;
        EXPECT_EQ(list.analog, c.analog) << c.what;
        EXPECT_EQ(Shared().RequiredDigitalOuts, c.digital) << c.what;
        EXPECT_EQ(Shared().RequiredAnalogOuts, c.analog) << c.what;
        EXPECT_EQ(List(Shared().DigitalOutText), List(c.after)) << c.what;
    }
}

TEST_F(OutputRules, WithoutPlacingTheTerminalsStayAndThePinsAreChecked)
{
    const struct {
        const char* model;
        COutputChoices choices;
        int message;
    } cases[] = {
        {"P2630A", Choices("P2630A", "Conventional", "Heat2", "Cool2", "EconNone", "No", {"Free1", U, U}), 0},
        {"P2630A", Choices("P2630A", "Conventional", "Heat2", "Cool3", "EconNone", "No", {"Free1", U, U}), 85},
        // Floating heating needs two terminals where Heat1 took one: nine for a P2630B.
        {"P2630B",
         Choices("P2630B", "Conventional", "Heat1", "Cool2", "EconPwm", "No", {"AuxEcon", "OccStatus", "Free1"}), 0},
        {"P2630B",
         Choices("P2630B", "Conventional", "HeatingFloating", "Cool2", "EconPwm", "No",
                 {"AuxEcon", "OccStatus", "Free1"}),
         85},
        {"P2630C", Choices("P2630C", "Conventional", "Heat2", "Cool2", "EconAO", "No", {"Free1", U, U}), 127},
        {"P2630C",
         Choices("P2630C", "Conventional", "Heat1", "CoolAO", "EconAO", "No", {"Free1AO", "Free2AO", U}), 128},
        {"P2630C", Choices("P2630C", "Conventional", "Heat1", "CoolAO", "EconAO", "No", {"Free1AO", U, U}), 0},
    };
    for (const auto& c : cases) {
        Shared().SetModel(c.model);
        Shared().DigitalOutText = kDefaultTerminals;
        airhandler::AssignOutputs(context(), c.choices, false);
        EXPECT_EQ(airhandler::CheckPins(Shared()), c.message) << c.model << " " << c.choices.heating.toStdString();
        EXPECT_EQ(List(Shared().DigitalOutText), List(kDefaultTerminals));
    }
}

TEST_F(OutputRules, TheChoicesAreReadBackFromTheTerminals)
{
    const struct {
        const char* what;
        const char* equipment;
        Terminals terminals;
        const char *heating, *cooling, *economizer, *changeover;
        std::array<QString, 3> optional;
    } cases[] = {
        {"the defaults", "Conventional", kDefaultTerminals, "Heat2", "Cool2", "EconNone", "No", {"Free1", U, U}},
        {"a packaged economizer on Cool1's terminal", "Conventional",
         {U, "Fan", U, "EconPackaged", U, "Heat1", U, U}, "Heat1", "Cool1", "EconPackaged", "No", {U, U, U}},
        {"the relay's common stages", "Conventional", {"ChangeOvrRly", "Fan", "HeatCool1", "HeatCool2", "Heat3", U, U, U},
         "Heat3", "Cool2", "EconNone", "Yes", {U, U, U}},
        {"a heat pump's compressor and aux heat stages", "HeatPump",
         {"Fan", "ChangeOvrRly", "HeatCool1", "HeatCool2", "Heat1", U, U, U}, "HeatCool2", "Heat1", "EconNone", "Yes",
         {U, U, U}},
        {"floating and PWM outputs", "Conventional",
         {"Fan", "HeatOpen", "HeatClose", "CoolPwmRev", "EconOpen", "EconClose", "AuxEcon", "Free2"},
         "HeatingFloating", "CoolPwmRev", "EconFloating", "No", {"AuxEcon", "Free2", U}},
        {"the first three optional points in their order", "Conventional",
         {"Fan", "Free1PulseOff", "Free1", "Free1PulseOn", "OccStatus", "CoolAO", "HeatAORev", "Free1AO"},
         "HeatAORev", "CoolAO", "EconNone", "No", {"OccStatus", "Free1", "Free1PulseOn"}},
    };
    for (const auto& c : cases) {
        Terminals terminals = c.terminals;
        COutputChoices choices;
        choices.equipment = c.equipment;
        airhandler::DeriveChoicesFromOutputs(terminals, choices);
        EXPECT_EQ(choices.heating, c.heating) << c.what;
        EXPECT_EQ(choices.cooling, c.cooling) << c.what;
        EXPECT_EQ(choices.economizer, c.economizer) << c.what;
        EXPECT_EQ(choices.changeover, c.changeover) << c.what;
        EXPECT_EQ(choices.optional, c.optional) << c.what;
        if (QLatin1String(c.economizer) == QLatin1String("EconPackaged")) {
            EXPECT_EQ(terminals[3], "Cool1") << "the terminal reads as Cool1 again";
        }
    }
}

TEST_F(OutputRules, PackagedEconomizerAndRelaySurviveReopeningThePage)
{
    for (const COutputChoices& chosen :
         {Choices("P2630B Enhanced", "Conventional", "Heat2", "Cool1", "EconPackaged", "No"),
          Choices("P2630B", "Conventional", "Heat2", "Cool2", "EconNone", "Yes")}) {
        Shared().SetModel(chosen.model);
        Shared().DigitalOutText = kDefaultTerminals;
        airhandler::AssignOutputs(context(), chosen, true);
        COutputChoices reopened;
        reopened.equipment = chosen.equipment;
        Terminals terminals = Shared().DigitalOutText;
        airhandler::DeriveChoicesFromOutputs(terminals, reopened);
        EXPECT_EQ(reopened.heating, chosen.heating);
        EXPECT_EQ(reopened.cooling, chosen.cooling);
        EXPECT_EQ(reopened.economizer, chosen.economizer);
        EXPECT_EQ(reopened.changeover, chosen.changeover);
    }
}

TEST(OptionalPoints, DuplicatesAreRefusedThePulsePairTakenAndASinglePulseNoted)
{
    const struct {
        const char *text, *other1, *other2;
        bool accepted;
        const char* message;
        bool error;
    } cases[] = {
        {"Free2", "Free2", "Unused Out", false, "'Free2' is Duplicate", true},
        {"Unused Out", "Unused Out", "Unused Out", true, "", false},
        {"Free1PulseOn", "Unused Out", "Free1PulseOff", true, "", false},
        {"Free1PulseOff", "Free1PulseOn", "AuxEcon", true, "", false},
        {"Free1PulseOff", "AuxEcon", "Unused Out", true,
         "Please ensure that both 'Free1PulseOn' and 'Free1PulseOff' are selected.", false},
        {"Free1Rev", "Free1", "Unused Out", true, "", false},
        {"Free1AO", "Free1", "Free1AORev", true, "", false},
    };
    for (const auto& c : cases) {
        const airhandler::OptionalCheck check = airhandler::ValidateOptionalPoint(c.text, c.other1, c.other2);
        EXPECT_EQ(check.accepted, c.accepted) << c.text;
        EXPECT_EQ(check.message, c.message) << c.text;
        EXPECT_EQ(check.error, c.error) << c.text;
    }
}

TEST_F(OutputRules, NewStagesPutTheirLoopsGainsToTheTable)
{
    const struct {
        int units;
        COutputChoices choices;
        const char *previousHeating, *previousCooling;
        float kpHeat, kpCool;
        int kiHeat, kiCool;
    } cases[] = {
        {0, Choices("P2630A", "Conventional", "Heat3", "Cool2", "EconNone", "No"), "Heat2", "Cool2", 7.0f, 9.9f,
         1460, 999},
        {1, Choices("P2630A", "Conventional", "Heat1", "Cool4", "EconNone", "No"), "Heat2", "Cool2", 1.7f, 5.0f,
         3420, 1140},
        // A heat pump's heating loop follows its compressor stages when they are not fewer.
        {0, Choices("P2630B", "HeatPump", "HeatCool2", "Heat1", "EconNone", "Yes"), "HeatCool1", "Heat1", 5.0f, 9.9f,
         2050, 999},
        {0, Choices("P2630B", "Conventional", "HeatingFloating", "Unused Out", "EconNone", "No"), "Heat2", "Cool2",
         9.9f, 9.9f, 999, 999},
    };
    for (const auto& c : cases) {
        Begin(c.units);
        airhandler::SharedConfig& s = Shared();
        s.KpHeatGain = s.KpCoolGain = 9.9f;
        s.KiHeatGain = s.KiCoolGain = 999;
        s.KdHeatGain = s.KdCoolGain = 77;
        COutputChoices choices = c.choices;
        choices.previousHeating = c.previousHeating;
        choices.previousCooling = c.previousCooling;
        airhandler::UpdatePidDefaults(context(), choices);
        EXPECT_FLOAT_EQ(s.KpHeatGain, c.kpHeat) << choices.heating.toStdString();
        EXPECT_FLOAT_EQ(s.KpCoolGain, c.kpCool) << choices.cooling.toStdString();
        EXPECT_EQ(s.KiHeatGain, c.kiHeat);
        EXPECT_EQ(s.KiCoolGain, c.kiCool);
        EXPECT_EQ(s.KdHeatGain, c.kiHeat == 999 ? 77 : 0);
    }
}

TEST_F(OutputRules, ASmallerModelDropsOptionalPointsTheEconomizerAndThenStages)
{
    COutputChoices choices =
        Choices("P2630A", "Conventional", "Heat4", "Cool4", "EconFloating", "No", {"Free1", "Free2", "AuxEcon"});
    airhandler::FitChoicesToModel(context(), choices);
    EXPECT_EQ(choices.optional, (std::array<QString, 3>{U, U, U}));
    EXPECT_EQ(choices.economizer, "EconNone");
    EXPECT_EQ(choices.heating, "Heat3");
    EXPECT_EQ(choices.cooling, "Cool2");
    EXPECT_EQ(airhandler::CheckPins(Shared()), 0);

    // Analog choices go when a model without analog outputs is chosen; digital ones stay.
    choices = Choices("P2630B Enhanced", "Conventional", "Heat1", "Cool1", "EconAO", "No", {"Free1", "Free1AO", U});
    airhandler::FitChoicesToModel(context(), choices);
    EXPECT_EQ(choices.optional, (std::array<QString, 3>{"Free1", U, U}));
    EXPECT_EQ(choices.economizer, "EconNone");
    EXPECT_EQ(choices.heating, "Heat1");
}

TEST(OutputTimes, ValuesOutOfRangeReturnToDefaults)
{
    const struct {
        int heatMotor;
        double period, zero, full;
        int fixedMotor;
        double fixedPeriod, fixedZero, fixedFull;
    } cases[] = {
        {90, 130, 0.1, 25.5, 90, 25.6, 0.1, 25.5}, {10, 25.6, 0.1, 25.5, 90, 25.6, 0.1, 25.5},
        {241, 10, 5, 3, 90, 10, 0.1, 3},           {20, 10, 1, 12, 20, 10, 1, 10},
    };
    for (const auto& c : cases) {
        COutputChoices times;
        times.heatMotor = c.heatMotor;
        times.period = c.period;
        times.zeroScale = c.zero;
        times.fullScale = c.full;
        EXPECT_FALSE(airhandler::TimesInRange(times)) << c.period;
        airhandler::PutTimesInRange(times);
        EXPECT_TRUE(airhandler::TimesInRange(times)) << c.period;
        EXPECT_EQ(times.heatMotor, c.fixedMotor);
        EXPECT_DOUBLE_EQ(times.period, c.fixedPeriod);
        EXPECT_DOUBLE_EQ(times.zeroScale, c.fixedZero);
        EXPECT_DOUBLE_EQ(times.fullScale, c.fixedFull);
    }
}

TEST_F(OutputRules, UnusedChoicesDisableTheirEditsAndResetTheirValues)
{
    COutputChoices c = Choices("P2630B", "Conventional", "HeatingFloating", "Cool1", "EconNone", "No", {U, "Free1", U});
    c.heatMotor = 120;
    c.coolMotor = 30;
    c.period = 50;
    const airhandler::OutputEnables e = airhandler::UpdateMotorAndPwm(c);
    EXPECT_TRUE(e.heatMotor);
    EXPECT_FALSE(e.coolMotor);
    EXPECT_FALSE(e.pwm);
    EXPECT_EQ(c.heatMotor, 120);
    EXPECT_EQ(c.coolMotor, 90);
    EXPECT_DOUBLE_EQ(c.period, 25.6);
    EXPECT_FALSE(e.optional2);
    EXPECT_FALSE(e.optional3);
    EXPECT_EQ(c.optional[1], U);
    c.economizer = "EconPwmRev";
    c.period = 50;
    EXPECT_TRUE(airhandler::UpdateMotorAndPwm(c).pwm);
    EXPECT_DOUBLE_EQ(c.period, 50);
}

TEST_F(OutputRules, LeavingClearsTheInputsTheModelLacksAndWarnsOfAMissingEconomizerOutput)
{
    const struct {
        const char* model;
        const char* economizer;
        const char* enable;
        std::array<QString, 4> digital;
        std::array<QString, 2> resistive, voltage;
        std::array<QString, 4> digitalAfter;
        std::array<QString, 2> resistiveAfter, voltageAfter;
        const char* enableAfter;
        bool warns;
    } cases[] = {
        {"P2630A", "EconNone", "DiffTemp", {"OccSensor", "ShutDown", "WindowOpen", "CoilFreezeStat"},
         {"DschgTempPT3000", "RtnTempPT3000"}, {"SpaceCo2", "FilterPress"},
         {"OccSensor", "ShutDown", "Unused DI", "Unused DI"}, {"DschgTempPT3000", "Unused RAI"},
         {"Unused VAI", "Unused VAI"}, "NoLocalEconSensor", false},
        {"P2630B", "EconNone", "Digital", {"CoilFreezeStat", "EconEnable", "Unused DI", "Unused DI"},
         {"OutdoorTemp20KNTC", "RtnTempPT3000"}, {"RtnHumidityS4431/32", "SpaceCo2"},
         {"Unused DI", "EconEnable", "Unused DI", "Unused DI"}, {"Unused RAI", "RtnTempPT3000"},
         {"Unused VAI", "Unused VAI"}, "Digital", true},
        {"P2630B", "EconPwm", "OutdoorTemp", {"Unused DI", "Unused DI", "Unused DI", "Unused DI"},
         {"Unused RAI", "Unused RAI"}, {"SpaceCo2", "OdHumidityS4431/32"},
         {"Unused DI", "Unused DI", "Unused DI", "Unused DI"}, {"Unused RAI", "Unused RAI"},
         {"SpaceCo2", "Unused VAI"}, "OutdoorTemp", false},
        {"P2630C", "EconNone", "DiffEnthalpy", {"CoilFreezeStat", "Unused DI", "Unused DI", "Unused DI"},
         {"OutdoorTemp20KNTC", "Unused RAI"}, {"RtnHumidityS4431/32", "OdHumidityS4431/32"},
         {"CoilFreezeStat", "Unused DI", "Unused DI", "Unused DI"}, {"OutdoorTemp20KNTC", "Unused RAI"},
         {"RtnHumidityS4431/32", "OdHumidityS4431/32"}, "DiffEnthalpy", true},
    };
    for (const auto& c : cases) {
        airhandler::SharedConfig& s = Shared();
        s.DigitalOutText = kDefaultTerminals;
        s.DigitalInText = c.digital;
        s.ResistiveInText = c.resistive;
        s.VoltageInText = c.voltage;
        s.EconEnableText = c.enable;
        const QString warning = airhandler::LeaveOutputsPage(
            context(), Choices(c.model, "Conventional", "Heat1", "Cool1", c.economizer, "No"));
        EXPECT_EQ(s.ModelTypeText, c.model);
        EXPECT_EQ(s.DigitalInText, c.digitalAfter) << c.model;
        EXPECT_EQ(s.ResistiveInText, c.resistiveAfter) << c.model;
        EXPECT_EQ(s.VoltageInText, c.voltageAfter) << c.model;
        EXPECT_EQ(s.EconEnableText, c.enableAfter) << c.model;
        EXPECT_EQ(warning, c.warns ? "Warning: Missing economizer digital output" : "") << c.model;
    }
}

} // namespace
