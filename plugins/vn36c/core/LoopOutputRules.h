#pragma once
// The rules a control loop's outputs follow without a window: which of the loop's own points in the
// index tables are configured (its four analog output points, 1004 at 4 x loop + output; its sixteen
// stage points and auxiliary point, 3005 at 17 x loop + 4 x output + stage and 17 x loop + 16), and
// how the output and stage fields move their references. The output dialog and the staging dialog
// run them on their records; the control-loops page and the sheet run them on hidden instances when
// a loop's main sensor changed.
//
//     LoopOutputs outputs(context, loops.m_configs, loops.m_params, loop);
//     if (outputs.ApplyOutputState() == status::Declined) ...   // the user kept the outputs
//     LoopStaging staging(context, loops.m_configs, loops.m_params, group, loop);
//     staging.SetStagePoint(2, 0);                               // stage 3 of the group cleared
#include "CPointIndexTables.h"
#include "FlexLoops.h"

#include <array>
#include <cstdint>

namespace vn36c {

class CVN36CContext;

// The places of a loop's own points.
inline constexpr int LoopAnalogPointOffset(int loop, int output) { return 4 * loop + output; }
inline constexpr int LoopStagePointOffset(int loop, int stage) { return kLoopDigitalPoints * loop + stage; }
inline constexpr int LoopAuxiliaryPointOffset(int loop) { return kLoopDigitalPoints * loop + kAuxiliaryPoint; }

using LoopConfigs = std::array<FlexLoopConfig, kFlexLoops>;
using LoopParameters = std::array<FlexLoopParams, kFlexLoops>;

// One group (analog output) of one loop and its four stages.
class LoopStaging {
public:
    LoopStaging(CVN36CContext& context, LoopConfigs& configs, LoopParameters& parameters, int group, int loop);

    // The stage's own point configured or not, asking before a used point goes: 264 when declined.
    int SetStageConfigured(int stage, int configured);
    // The stage's output field takes the point, its reference moved (role 3020 + 4 x group + stage).
    void SetStagePoint(int stage, std::uint16_t point);
    // A loop in use: the stages with an output get their points configured, 257. Otherwise the group's
    // stage points that others reference are collected with their dependants into the list (when
    // there is one): 0 when any were, else 257.
    int CheckStagePoints(DependentPointList* list);
    // A choice in the stage's list: a loop in use configures or unconfigures the stage's point
    // (asking; 264 when declined, nothing changed), a remote digital output left for none is freed,
    // then the field takes the point.
    int ChooseStage(int stage, std::uint16_t point);
    // After the stages were chosen, a loop in use: the group's analog output point configured when no
    // stage has an output, else unconfigured while the group still names an analog output (264 when
    // declined). 0 otherwise.
    int AlignOutputPoint();

    int Group() const { return m_group; }
    int Loop() const { return m_loop; }

private:
    FlexLoopConfig& Config() { return m_configs[std::size_t(m_loop)]; }
    std::uint16_t& StageField(int stage) { return Config().DO_Index[std::size_t(4 * m_group + stage)]; }

    CVN36CContext& m_context;
    LoopConfigs& m_configs;
    LoopParameters& m_parameters;
    int m_group;
    int m_loop;
};

// The four modulating outputs and the auxiliary output of one loop.
class LoopOutputs {
public:
    LoopOutputs(CVN36CContext& context, LoopConfigs& configs, LoopParameters& parameters, int loop);

    // A loop with a main sensor: its used outputs' points configured, an unused EPID output given the
    // loop's own point (255). Without one: everything its outputs drive is unconfigured after one
    // question, 264 when the user declined (nothing changed then). Else 0.
    int ApplyOutputState();
    // 1 when any of the output's four stage fields holds a point.
    int IsOutputStaged(int output) const;
    // The output's field takes the value, its reference moved (role 3016 + output).
    void SetOutputIndex(int output, std::uint16_t value);
    // The output takes the choice of its list (a point index, 0, 255 the loop's own point, or 10009
    // "**Staged**") by the loop's state and whether the output is staged; 264 when the user kept the
    // stage points others use (nothing changed), else 0.
    int ChangeAnalogOutput(int output, std::uint16_t choice);
    // A choice in the output's list: the same choice again changes nothing; a remote analog output
    // the field leaves is marked unconfigured once the change is made.
    int ChooseAnalogOutput(int output, std::uint16_t choice);
    // A choice in the auxiliary list: a loop in use configures or unconfigures its auxiliary point
    // (asking; 264 when declined, nothing changed), a remote digital output left for none is freed,
    // then the field takes the point (role 3036).
    int ChooseAuxiliaryOutput(std::uint16_t choice);

    int Loop() const { return m_loop; }
    bool IsConfigured() const { return Config().SensorIndex != 0; }

private:
    const FlexLoopConfig& Config() const { return m_configs[std::size_t(m_loop)]; }
    FlexLoopConfig& Config() { return m_configs[std::size_t(m_loop)]; }
    LoopStaging Staging(int output) { return LoopStaging(m_context, m_configs, m_parameters, output, m_loop); }
    int ConfigureOwnPoint(int output, int configured);

    CVN36CContext& m_context;
    LoopConfigs& m_configs;
    LoopParameters& m_parameters;
    int m_loop;
};

} // namespace vn36c
