/*
 * Loop output suffixes come from four fixed six-slot tables: the loop's type, and for types 1 to 4
 * also its output kind, picks the table, and the stage indexes it. StageSuffix reads the tables
 * that way round and StageOfSuffix searches the same ones backwards, so a changed suffix takes
 * effect in both directions. The kind arrays serve MatchedKinds, which hands out views of them.
 * Nothing here changes at run time.
 */
#include "PointTexts.h"

#include "PointTables.h"

#include "PointTables.h"

#include <array>

namespace vn36a {

namespace {

// By stage 0-5, per loop form.
constexpr std::array<const char*, kLoopStages> kModulatingStages{"_MODOUT", nullptr, nullptr, nullptr, nullptr,
                                                                 "_AUXOUT"};
constexpr std::array<const char*, kLoopStages> kStagedStages{nullptr, "_OUT1", "_OUT2", "_OUT3", "_OUT4", "_AUXOUT"};
constexpr std::array<const char*, kLoopStages> kHeatCoolStages{nullptr, "_HEAT1", "_HEAT2", "_COOL1", "_COOL2", "_FAN"};
constexpr std::array<const char*, kLoopStages> kHeatPumpStages{nullptr, "_COMP1", "_COMP2", "_REVLV", "_AUXHT", "_FAN"};

// The output kind counts only for types 1 to 4; the heat/cool and heat pump loops ignore it. Type
// 3 with kind 1 gives the staged table, type 3 with kind 2 gives null.
const std::array<const char*, kLoopStages>* StagesOf(int loopType, int outputKind)
{
    if (loopType >= 1 && loopType <= 4)
        return outputKind == 0 ? &kModulatingStages : outputKind == 1 ? &kStagedStages : nullptr;
    if (loopType == kHeatCoolLoop)
        return &kHeatCoolStages;
    if (loopType == kHeatPumpLoop)
        return &kHeatPumpStages;
    return nullptr;
}

constexpr int kAnalogInputKinds[] = {kind::AnalogInput};
constexpr int kDigitalInputKinds[] = {kind::DigitalInput, kind::AnalogInputAsDigital};
constexpr int kAnalogOutputKinds[] = {kind::AnalogOutput};
constexpr int kOutputKinds[] = {kind::DigitalOutput, kind::AnalogOutput};
constexpr int kOnOffSourceKinds[] = {kind::DigitalInput, kind::AnalogInputAsDigital, kind::StartStopOutput,
                                     kind::LoopOutput, kind::LogicOutput};
constexpr int kAnalogSourceKinds[] = {kind::AnalogInput, kind::LoopOutput, kind::LogicOutput};
constexpr int kAnalogSourceWithOutdoorKinds[] = {kind::AnalogInput, kind::OutdoorTemperature, kind::OutdoorHumidity,
                                                 kind::LoopOutput, kind::LogicOutput};

} // namespace

const char* StageSuffix(int loopType, int outputKind, int stage)
{
    const std::array<const char*, kLoopStages>* stages = StagesOf(loopType, outputKind);
    // The stage is checked before indexing because the array's operator[] does no range check.
    // Null covers three cases alike: no table, a stage outside 0 to 5, and an empty slot.
    return stages && stage >= 0 && stage < kLoopStages ? (*stages)[std::size_t(stage)] : nullptr;
}

int StageOfSuffix(const QString& suffix)
{
    // The search order does not affect the result, since a suffix found in two tables ("_AUXOUT",
    // "_FAN") stands at stage 5 in both. Keep that so when adding one.
    for (const auto* stages : {&kModulatingStages, &kStagedStages, &kHeatCoolStages, &kHeatPumpStages}) {
        for (int stage = 0; stage < kLoopStages; ++stage) {
            const char* text = (*stages)[std::size_t(stage)];
            // Empty slots are skipped, as a null text would compare equal to an empty suffix and
            // give it a stage.
            if (text && suffix == QLatin1String(text))
                return stage;
        }
    }
    return -1;
}

bool IsOnOffLoopOutput(int loopType, int outputKind, int stage)
{
    if (loopType == 0 || stage < 0 || stage >= kLoopStages)
        return false;
    // A modulating loop of type 1 to 4 is on/off at its auxiliary stage alone: type 2, kind 0
    // gives false for stage 0 and true for stage 5.
    return stage == kAuxiliaryStage || loopType == kHeatCoolLoop || loopType == kHeatPumpLoop || outputKind == 1;
}

std::span<const int> MatchedKinds(int listType)
{
    // The returned spans point at arrays of static lifetime, so a caller may keep them. The three
    // outdoor list types share one array, so a temperature-only list is matched against the
    // humidity kind too.
    switch (listType) {
    case list::AnalogInputs:
        return kAnalogInputKinds;
    case list::DigitalInputs:
        return kDigitalInputKinds;
    case list::AnalogOutputs:
        return kAnalogOutputKinds;
    case list::OnOffOutputs:
    case list::ModulatingOutputs:
        return kOutputKinds;
    case list::OnOffSources:
        return kOnOffSourceKinds;
    case list::AnalogSources:
        return kAnalogSourceKinds;
    case list::AnalogSourcesWithOdTemp:
    case list::AnalogSourcesWithOdHumidity:
    case list::AnalogSourcesWithBoth:
        return kAnalogSourceWithOutdoorKinds;
    default:
        return {};
    }
}

bool IsAnalogSourceList(int listType)
{
    return listType == list::AnalogSources || listType == list::AnalogSourcesWithOdTemp
           || listType == list::AnalogSourcesWithOdHumidity || listType == list::AnalogSourcesWithBoth;
}

} // namespace vn36a
