#include "LoopOutputRules.h"

#include "CIndexData.h"
#include "CVN36CContext.h"

namespace vn36c {

LoopStaging::LoopStaging(CVN36CContext& context, LoopConfigs& configs, LoopParameters& parameters, int group,
                         int loop)
    : m_context(context), m_configs(configs), m_parameters(parameters), m_group(group), m_loop(loop)
{
}

int LoopStaging::SetStageConfigured(int stage, int configured)
{
    return CIndexData(m_context, table::DigitalPoints)
        .SetConfigured(category::LoopDigitalOutputs, LoopStagePointOffset(m_loop, 4 * m_group + stage), configured, 1);
}

void LoopStaging::SetStagePoint(int stage, std::uint16_t point)
{
    CIndexData outputs(m_context, table::DigitalOutputs);
    std::uint16_t& field = StageField(stage);
    outputs.RemoveReference(&field);
    field = point;
    outputs.AddReference(&field, short(m_loop), short(looprole::Stage + 4 * m_group + stage));
}

int LoopStaging::CheckStagePoints(DependentPointList* list)
{
    if (Config().SensorIndex != 0) {
        for (int i = 0; i < 4; ++i)
            if (StageField(i) != 0)
                SetStageConfigured(i, 1);
        return status::FieldIsZero;
    }
    // The group's own stage points, whichever group is asked.
    CIndexData digital(m_context, table::DigitalPoints);
    bool found = false;
    for (int i = 0; i < 4; ++i) {
        const int offset = LoopStagePointOffset(m_loop, 4 * m_group + i);
        if (digital.GetReferenceCount(category::LoopDigitalOutputs, offset) <= 0)
            continue;
        found = true;
        if (list)
            digital.CollectDependentPoints(table::DigitalPoints,
                                           digital.GetPointIndex(category::LoopDigitalOutputs, offset), *list);
    }
    return found ? status::Success : status::FieldIsZero;
}

LoopOutputs::LoopOutputs(CVN36CContext& context, LoopConfigs& configs, LoopParameters& parameters, int loop)
    : m_context(context), m_configs(configs), m_parameters(parameters), m_loop(loop)
{
}

int LoopOutputs::IsOutputStaged(int output) const
{
    for (int i = 0; i < 4; ++i)
        if (Config().DO_Index[std::size_t(4 * output + i)] != 0)
            return 1;
    return 0;
}

void LoopOutputs::SetOutputIndex(int output, std::uint16_t value)
{
    CIndexData outputs(m_context, table::AnalogOutputs);
    std::uint16_t& field = Config().AO_Index[std::size_t(output)];
    outputs.RemoveReference(&field);
    field = value;
    outputs.AddReference(&field, short(m_loop), short(looprole::AnalogOutput + output));
}

int LoopOutputs::ConfigureOwnPoint(int output, int configured)
{
    return CIndexData(m_context, table::AnalogPoints)
        .SetConfigured(category::LoopAnalogOutputs, LoopAnalogPointOffset(m_loop, output), configured, 1);
}

int LoopOutputs::ApplyOutputState()
{
    CIndexData analog(m_context, table::AnalogPoints);
    CIndexData digital(m_context, table::DigitalPoints);
    const int auxOffset = LoopAuxiliaryPointOffset(m_loop);
    if (IsConfigured()) {
        if (Config().AuxIndex != 0)
            digital.SetConfigured(category::LoopDigitalOutputs, auxOffset, 1, 1);
        for (int k = 0; k < kLoopOutputs; ++k) {
            if (Config().AO_Index[std::size_t(k)] != 0) {
                ConfigureOwnPoint(k, 1);
            } else if (IsOutputStaged(k)) {
                Staging(k).CheckStagePoints(nullptr);
            } else if (k == 0) {
                SetOutputIndex(0, kOwnOutputIndex);
                ConfigureOwnPoint(0, 1);
            }
        }
        return status::Success;
    }

    DependentPointList points;
    for (int k = 0; k < kLoopOutputs; ++k) {
        const int offset = LoopAnalogPointOffset(m_loop, k);
        if (!IsOutputStaged(k)) {
            if (analog.GetReferenceCount(category::LoopAnalogOutputs, offset) > 0)
                analog.CollectDependentPoints(table::AnalogPoints,
                                              analog.GetPointIndex(category::LoopAnalogOutputs, offset), points);
        } else {
            Staging(k).CheckStagePoints(&points);
        }
    }
    if (!points.empty()) {
        digital.CollectDependentPoints(table::DigitalPoints, digital.GetPointIndex(category::LoopDigitalOutputs, auxOffset),
                                       points);
        if (digital.ConfirmUnconfigure(points) != 1) {
            digital.RestoreReferences(points);
            return status::Declined;
        }
        digital.DropReferences(points);
    }
    for (int k = 0; k < kLoopOutputs; ++k) {
        if (Config().AO_Index[std::size_t(k)] != 0)
            SetOutputIndex(k, 0);
        LoopStaging staging = Staging(k);
        for (int i = 0; i < 4; ++i) {
            if (Config().DO_Index[std::size_t(4 * k + i)] != 0)
                staging.SetStagePoint(i, 0);
            staging.SetStageConfigured(i, 0);
        }
        ConfigureOwnPoint(k, 0);
    }
    if (Config().AuxIndex != 0) {
        CIndexData outputs(m_context, table::DigitalOutputs);
        outputs.RemoveReference(&Config().AuxIndex);
        Config().AuxIndex = 0;
        digital.SetConfigured(category::LoopDigitalOutputs, auxOffset, 0, 1);
    }
    return status::Success;
}

} // namespace vn36c
