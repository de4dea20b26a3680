// The Input page's rules on their own: a new key in one of the eight optional inputs refused as a
// duplicate (unused keys exempt) or taken, the inputs that are usable afterwards, and what leaving
// the page publishes.
#include "CUvContext.h"
#include "InputRules.h"

#include <gtest/gtest.h>

using namespace ventrix;

namespace {

using S = CInputSelections;

// The eight inputs D1 D2 D3 D4 R1 R2 V1 V2 from a space-separated list.
S Inputs(const char* keys)
{
    S s;
    const QStringList list = QString::fromLatin1(keys).split(' ');
    for (int i = 0; i < S::kInputCount; ++i)
        s.inputs[size_t(i)] = list.value(i);
    return s;
}

QString Keys(const S& s)
{
    return QStringList(s.inputs.begin(), s.inputs.end()).join(' ');
}

QString Enabled(const std::array<bool, S::kInputCount>& enabled)
{
    QString text;
    for (bool e : enabled)
        text += e ? '1' : '0';
    return text;
}

} // namespace

TEST(InputRules, ANewKeyGivesTheMessageTheKeysAndTheUsableInputs)
{
    const char* const used = "OccSensor TimeClock ProofAirFlow UnusedDi FanSwitch UnusedRai SpaceCo2 UnusedVai";
    const struct {
        const char* selections;
        int input;
        const char* key;
        const char* message;
        const char* keys;
        const char* enabled; // D1 D2 D3 D4 R1 R2 V1 V2
    } cases[] = {
        // "ProofAirFlow" on D3 already: chosen in D1 it is refused, D1 keeps its key.
        {used, S::D1, "ProofAirFlow", "'ProofAirFlow' is Duplicate", used, "11111111"},
        // The same key again in its own input is no duplicate.
        {used, S::D3, "ProofAirFlow", "", used, "11111111"},
        // An unused digital input empties the rest of the group and locks it.
        {used, S::D1, "UnusedDi", "",
         "UnusedDi UnusedDi UnusedDi UnusedDi FanSwitch UnusedRai SpaceCo2 UnusedVai", "10001111"},
        // A key in D1 again unlocks only D2.
        {"UnusedDi UnusedDi UnusedDi UnusedDi UnusedRai UnusedRai UnusedVai UnusedVai", S::D1, "Shutdown", "",
         "Shutdown UnusedDi UnusedDi UnusedDi UnusedRai UnusedRai UnusedVai UnusedVai", "11001010"},
        // The unused keys are never duplicates: "UnusedVai" in both voltage inputs.
        {"OccSensor UnusedDi UnusedDi UnusedDi UnusedRai UnusedRai SpaceCo2 UnusedVai", S::Voltage1, "UnusedVai", "",
         "OccSensor UnusedDi UnusedDi UnusedDi UnusedRai UnusedRai UnusedVai UnusedVai", "11001010"},
        // D4 given D1's key is refused; a key no other input holds is taken.
        {used, S::D4, "OccSensor", "'OccSensor' is Duplicate", used, "11111111"},
        {used, S::D4, "Monitor", "", "OccSensor TimeClock ProofAirFlow Monitor FanSwitch UnusedRai SpaceCo2 UnusedVai",
         "11111111"},
        // Resistive A1 unused: A2 locked and unused.
        {"UnusedDi UnusedDi UnusedDi UnusedDi FanSwitch ReturnTemp20kntc UnusedVai UnusedVai", S::Resistive1,
         "UnusedRai", "", "UnusedDi UnusedDi UnusedDi UnusedDi UnusedRai UnusedRai UnusedVai UnusedVai", "10001010"},
        // The refused key leaves the voltage inputs as they were.
        {"UnusedDi UnusedDi UnusedDi UnusedDi UnusedRai UnusedRai SpaceCo2 OdHumS4420b", S::Voltage2, "SpaceCo2",
         "'SpaceCo2' is Duplicate", "UnusedDi UnusedDi UnusedDi UnusedDi UnusedRai UnusedRai SpaceCo2 OdHumS4420b",
         "10001011"},
    };
    for (const auto& c : cases) {
        S s = Inputs(c.selections);
        const InputChoice choice = ChooseInput(s, c.input, QLatin1String(c.key));
        const std::string where = std::string(c.selections) + " <- " + c.key;
        EXPECT_EQ(choice.message, QLatin1String(c.message)) << where;
        EXPECT_EQ(Keys(s), QLatin1String(c.keys)) << where;
        EXPECT_EQ(Enabled(choice.enabled), QLatin1String(c.enabled)) << where;
    }
}

TEST(InputRules, LeavingThePagePublishesTheSensors)
{
    const QString warning = QStringLiteral("Warning! Missing discharge temperature sensor analog input. Required to "
                                           "support Low temperature protection with economizer");
    const struct {
        const char* economizer;
        const char* selections;
        bool warns;
        int discharge, proof, filter;
    } cases[] = {
        {"OdTemp", "OccSensor UnusedDi UnusedDi UnusedDi FanSwitch DischargeTemp20kntc SpaceCo2 UnusedVai", false, 1,
         0, 0},
        {"OdTemp", "OccSensor ProofAirFlow UnusedDi UnusedDi FanSwitch UnusedRai FilterStaticPressDiff UnusedVai",
         true, 0, 1, 1},
        {"OdTemp", "UnusedDi UnusedDi UnusedDi UnusedDi DischargeTempPt3000 UnusedRai UnusedVai UnusedVai", false, 1,
         0, 0},
        {"EconNul", "UnusedDi UnusedDi UnusedDi UnusedDi UnusedRai UnusedRai SpaceCo2 FilterStaticPressDiff", false,
         0, 0, 1},
    };
    for (const auto& c : cases) {
        CUvContext context;
        context.g_EconEnableType = QLatin1String(c.economizer);
        const S s = Inputs(c.selections);
        EXPECT_EQ(LeaveInputPage(context, s), c.warns ? warning : QString()) << c.selections;
        EXPECT_EQ(context.g_DischargeTempSensor, c.discharge) << c.selections;
        EXPECT_EQ(context.g_ProofAirFlowInput, c.proof) << c.selections;
        EXPECT_EQ(context.g_FilterPressureSensor, c.filter) << c.selections;
        EXPECT_EQ(context.g_Voltage1Kind, s.inputs[S::Voltage1]);
        EXPECT_EQ(context.g_Voltage2Kind, s.inputs[S::Voltage2]);
    }
}
