/*
 * Changes a control loop's analog, stage and auxiliary outputs while keeping three things in step:
 * the index in the configuration, the reference to it in the index tables, and the configured
 * state of the loop's own point. LoopStaging handles the four digital stages of one output group;
 * LoopOutputs handles the analog outputs and the auxiliary one, and turns to a LoopStaging when an
 * output is staged. Where other points may depend on a point about to go, the question comes
 * first, and a refusal returns status::Declined before the output fields are changed.
 */
#include "LoopOutputRules.h"

#include "CIndexData.h"
#include "CVN36CContext.h"
#include "CVN36CSheetLink.h"
#include "RemoteOutputTable.h"
#include "SheetPages.h"

namespace vn36c {

namespace {

// The range is half-open, so subtracting the first index from an accepted one gives a module
// output from 0 to kOutputs - 1.
bool IsRemoteDigitalOutput(std::uint16_t index)
{
    return index >= kFirstRemoteDigitalOutput && index < kFirstRemoteDigitalOutput + CRemoteOutputTable::kOutputs;
}

bool IsRemoteAnalogOutput(std::uint16_t index)
{
    return index >= kFirstRemoteAnalogOutput && index < kFirstRemoteAnalogOutput + CRemoteOutputTable::kOutputs;
}

// A remote digital output that a field leaves for none is free again, its target gone.
void FreeRemoteDigitalOutput(CVN36CContext& context, std::uint16_t old, std::uint16_t chosen)
{
    if (chosen == 0 && IsRemoteDigitalOutput(old))
        if (CVN36CSheetLink* sheet = context.GetPropertySheet())
            sheet->ReleaseRemoteOutput(table::DigitalOutputs, old - kFirstRemoteDigitalOutput);
}

} // namespace

LoopStaging::LoopStaging(CVN36CContext& context, LoopConfigs& configs, LoopParameters& parameters, int group,
                         int loop)
    : m_context(context), m_configs(configs), m_parameters(parameters), m_group(group), m_loop(loop)
{
}

// Stages are numbered across the groups, four to each: stage 2 of group 1 is 4 * 1 + 2 = 6.
int LoopStaging::SetStageConfigured(int stage, int configured)
{
    return CIndexData(m_context, table::DigitalPoints)
        .SetConfigured(category::LoopDigitalOutputs, LoopStagePointOffset(m_loop, 4 * m_group + stage), configured, 1);
}

// Both reference calls receive the field's address and not the point number, so the old reference
// goes while the field still holds the old point and the new one is added after the assignment.
// The configured state is left to the caller.
void LoopStaging::SetStagePoint(int stage, std::uint16_t point)
{
    CIndexData outputs(m_context, table::DigitalOutputs);
    std::uint16_t& field = StageField(stage);
    outputs.RemoveReference(&field);
    field = point;
    outputs.AddReference(&field, short(m_loop), short(looprole::Stage + 4 * m_group + stage));
}

// Works in two ways. With a sensor set, it marks the stages that have an output as configured and
// answers FieldIsZero, whatever it found. Without one, it answers Success if a stage point is
// still referenced, adding the dependent points to the list when one is given.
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

int LoopStaging::ChooseStage(int stage, std::uint16_t point)
{
    const std::uint16_t old = StageField(stage);
    // Only a change between none and some output touches the stage point: 0 to 7 configures it, 7
    // to 0 unconfigures it and can be declined, 7 to 8 leaves it as it is.
    if (point != old && Config().SensorIndex != 0) {
        if (old == 0)
            SetStageConfigured(stage, 1);
        else if (point == 0 && SetStageConfigured(stage, 0) == status::Declined)
            return status::Declined;
    }
    // Freed only once the change stands: a refusal keeps the output the field still names.
    FreeRemoteDigitalOutput(m_context, old, point);
    SetStagePoint(stage, point);
    return status::Success;
}

// Matches the loop's own analog point to the staging: configured while no stage has an output,
// unconfigured once one has. A staged output whose analog index is already 0 needs nothing. The
// index itself is not changed here.
int LoopStaging::AlignOutputPoint()
{
    if (Config().SensorIndex == 0)
        return status::Success;
    bool staged = false;
    for (int i = 0; i < 4; ++i)
        staged = staged || StageField(i) != 0;
    if (staged && Config().AO_Index[std::size_t(m_group)] == 0)
        return status::Success;
    const int result = CIndexData(m_context, table::AnalogPoints)
                           .SetConfigured(category::LoopAnalogOutputs, LoopAnalogPointOffset(m_loop, m_group),
                                          staged ? 0 : 1, 1);
    // Only a refusal matters to the caller; other results count as success.
    return result == status::Declined ? status::Declined : status::Success;
}

LoopOutputs::LoopOutputs(CVN36CContext& context, LoopConfigs& configs, LoopParameters& parameters, int loop)
    : m_context(context), m_configs(configs), m_parameters(parameters), m_loop(loop)
{
}

// Output 1 owns DO_Index 4 to 7; one non-zero entry among them makes it staged.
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

// The Staged choice is a marker that is never written to AO_Index: its branches store 0, the
// current index or the own-output mark. Staging and index are sampled before anything changes,
// since the branches depend on the state the user started from.
int LoopOutputs::ChangeAnalogOutput(int output, std::uint16_t choice)
{
    const bool staged = IsOutputStaged(output) != 0;
    const bool stagedChoice = choice == pointkind::Staged;
    const std::uint16_t current = Config().AO_Index[std::size_t(output)];
    LoopStaging staging = Staging(output);
    const auto clearStages = [&] {
        for (int i = 0; i < 4; ++i)
            staging.SetStagePoint(i, 0);
    };

    // An unconfigured loop has only its fields and references changed; no point is configured or
    // unconfigured, so nothing can be declined.
    if (!IsConfigured()) {
        if (!stagedChoice && current != 0) {
            SetOutputIndex(output, choice);
        } else if (stagedChoice && (current == 0 || staged)) {
            SetOutputIndex(output, 0);
        } else if (staged) {
            clearStages();
            SetOutputIndex(output, choice);
        } else if (stagedChoice) {
            // Staged was chosen but no stage has an output, so the index in force is kept.
            SetOutputIndex(output, current);
        } else {
            SetOutputIndex(output, choice);
        }
        return status::Success;
    }

    // Leaving staging removes up to four points at once. Their dependents are gathered into one
    // list so that there is a single question, and a refusal returns before any stage is cleared.
    if (staged && !stagedChoice) {
        CIndexData digital(m_context, table::DigitalPoints);
        DependentPointList points;
        for (int i = 0; i < 4; ++i) {
            const int offset = LoopStagePointOffset(m_loop, 4 * output + i);
            if (digital.GetReferenceCount(category::LoopDigitalOutputs, offset) > 0)
                digital.CollectDependentPoints(table::DigitalPoints,
                                               digital.GetPointIndex(category::LoopDigitalOutputs, offset), points);
        }
        if (!points.empty()) {
            if (digital.ConfirmUnconfigure(points) != 1) {
                digital.RestoreReferences(points);
                return status::Declined;
            }
            digital.DropReferences(points);
        }
        clearStages();
        for (int i = 0; i < 4; ++i)
            staging.SetStageConfigured(i, 0);
        ConfigureOwnPoint(output, 1);
        SetOutputIndex(output, choice);
    } else if (staged) {
        // The stages now drive the output, so the analog index gives way to them.
        SetOutputIndex(output, 0);
    } else if (stagedChoice) {
        // No stage came of it: the EPID output falls back on the loop's own point.
        SetOutputIndex(output, output == 0 && current == 0 ? kOwnOutputIndex : current);
    } else if (current == 0) {
        // Choosing none where there was none must not configure the point.
        if (choice != 0)
            ConfigureOwnPoint(output, 1);
        SetOutputIndex(output, choice);
    } else if (choice == 0) {
        // Removing the output takes the loop's own point away, which can be refused, so this runs
        // before the index is cleared.
        if (ConfigureOwnPoint(output, 0) == status::Declined)
            return status::Declined;
        SetOutputIndex(output, 0);
    } else {
        // Moving from one output to another leaves the loop's own point configured, so nothing is
        // asked.
        SetOutputIndex(output, choice);
    }
    return status::Success;
}

int LoopOutputs::ChooseAnalogOutput(int output, std::uint16_t choice)
{
    const std::uint16_t current = Config().AO_Index[std::size_t(output)];
    // An equal choice of 0 is not skipped: a staged output also has index 0, and choosing none
    // must still clear its stages.
    if (choice == current && current != 0)
        return status::Success;
    const int result = ChangeAnalogOutput(output, choice);
    // Success alone does not mean the output was left: choosing Staged with no stage set keeps the
    // current index, and that remote output must then stay marked as used. Hence the comparison
    // with the field after the change.
    if (result == status::Success && IsRemoteAnalogOutput(current) && Config().AO_Index[std::size_t(output)] != current)
        if (CVN36CSheetLink* sheet = m_context.GetPropertySheet())
            sheet->MarkRemoteOutputUnconfigured(table::AnalogOutputs, current - kFirstRemoteAnalogOutput);
    return result;
}

int LoopOutputs::ChooseAuxiliaryOutput(std::uint16_t choice)
{
    std::uint16_t& field = Config().AuxIndex;
    const std::uint16_t old = field;
    if (choice == old)
        return status::Success;
    // True only when the choice crosses between none and some output: 0 to 5 or 5 to 0, but not 5
    // to 6.
    if (IsConfigured() && (old == 0) != (choice == 0)) {
        const int result = CIndexData(m_context, table::DigitalPoints)
                               .SetConfigured(category::LoopDigitalOutputs, LoopAuxiliaryPointOffset(m_loop),
                                              choice != 0 ? 1 : 0, 1);
        if (result == status::Declined)
            return status::Declined;
    }
    FreeRemoteDigitalOutput(m_context, old, choice);
    CIndexData outputs(m_context, table::DigitalOutputs);
    outputs.RemoveReference(&field);
    field = choice;
    outputs.AddReference(&field, short(m_loop), looprole::Auxiliary);
    return status::Success;
}

// Brings all outputs in line with whether the loop is configured. The configured branch only adds
// and always succeeds; the other removes everything and can be declined.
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
                // Only the first output gets this fallback; another output with neither index nor
                // stages stays without a point.
                SetOutputIndex(0, kOwnOutputIndex);
                ConfigureOwnPoint(0, 1);
            }
        }
        return status::Success;
    }

    // Dependents of all outputs are collected before any field is reset, so a refusal leaves the
    // loop's outputs as they were.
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
        // Each stage point is unconfigured, even where the field is already 0; only the field's
        // reset depends on its value.
        for (int i = 0; i < 4; ++i) {
            if (Config().DO_Index[std::size_t(4 * k + i)] != 0)
                staging.SetStagePoint(i, 0);
            staging.SetStageConfigured(i, 0);
        }
        ConfigureOwnPoint(k, 0);
    }
    if (Config().AuxIndex != 0) {
        CIndexData outputs(m_context, table::DigitalOutputs);
        // The reference is removed while the field still names the output; after the reset the
        // index would be lost.
        outputs.RemoveReference(&Config().AuxIndex);
        Config().AuxIndex = 0;
        digital.SetConfigured(category::LoopDigitalOutputs, auxOffset, 0, 1);
    }
    return status::Success;
}

} // namespace vn36c
