// The demo's plant controller as a small building's boiler plant has it, set as its configuration
// sheet sets it: the plug-in's configuration without its screen, each part's core given the values
// its page would take, and the configuration's own store.
#include "DemoProject.h"

#include "AnalogInputs.h"
#include "CIndexData.h"
#include "CPlantCore.h"
#include "CPointIndexTables.h"
#include "CRoleNameTable.h"
#include "CVN36CContext.h"
#include "DigitalInputs.h"
#include "DigitalOutputs.h"
#include "FlexLoops.h"
#include "GuardedExport.h"
#include "LogicLoops.h"
#include "LoopOutputRules.h"
#include "SheetPages.h"
#include "SheetStore.h"
#include "Setpoints.h"
#include "StartStopLoops.h"
#include "UnitNames.h"
#include "UnitView.h"

namespace demo {

namespace {

using namespace vn36c;

class PlantController {
public:
    PlantController(CVN36CContext& context, CPlantCore& plant)
        : m_c(context), m_plant(plant), m_inputs(&plant.AnalogInputsData()),
          m_digitalInputs(&plant.DigitalInputsData()), m_outputs(&plant.DigitalOutputsData()),
          m_setpoints(&plant.SetpointsData()), m_loops(&plant.FlexLoopsData()), m_logic(&plant.LogicLoopsData()),
          m_startStop(&plant.StartStopLoopsData())
    {
    }

    QString Configure()
    {
        for (const auto& step : {&PlantController::Points, &PlantController::ConfigureControlLoop,
                                 &PlantController::ConfigureLogicLoop, &PlantController::ConfigureStartStopLoop})
            if (const QString failed = (this->*step)(); !failed.isEmpty())
                return failed;
        if (!m_plant.Store())
            return QStringLiteral("its configuration");
        return {};
    }

private:
    std::uint16_t Index(short table, short category, int offset) const
    {
        return CIndexData(m_c, table).GetPointIndex(category, offset);
    }

    // Analog Inputs: the hot water supply and the outdoor air on 20K NTC sensors; Digital Inputs: the
    // pump's override switch; Digital Outputs: the boiler's two stages and the pump; Setpoints: the
    // frost limit.
    QString Points()
    {
        const AnalogSensor& ntc = AnalogSensorTable()[sensorrow::Ntc20K];
        for (const auto& [i, name] : {std::pair{0, kHotWaterTemp}, std::pair{1, kOutdoorAirTemp}}) {
            AnalogInputRecord& input = m_inputs->m_inputs[std::size_t(i)];
            input.name = QLatin1String(name);
            input.kind = aikind::Ntc20K;
            input.type = aitype::Other;
            input.sensorName = QLatin1String(ntc.name);
            m_inputs->SetDefaultUnitsOfMeasure(i, QStringLiteral("Temperature"));
            input.nativeUnit = std::uint8_t(UnitCodeOfShownName(m_inputs->m_units[std::size_t(i)].native));
            input.displayUnit = std::uint8_t(UnitCodeOfShownName(m_inputs->DisplayUnitName(i)));
            input.inputLow = ntc.inputLow;
            input.inputHigh = ntc.inputHigh;
            input.outputLow = ntc.outputLow;
            input.outputHigh = ntc.outputHigh;
            if (ntc.outputUnit != 0) {
                input.outputLow = pluginkit::Converted(input.outputLow, ntc.outputUnit, input.displayUnit);
                input.outputHigh = pluginkit::Converted(input.outputHigh, ntc.outputUnit, input.displayUnit);
            }
            if (CIndexData(m_c, table::AnalogPoints).SetConfigured(category::AnalogInputs, i, 1, 1) != status::Success)
                return QStringLiteral("its analog input %1").arg(i + 1);
        }
        m_inputs->m_bNamesChanged = m_inputs->m_bConfigChanged = true;

        DigitalInputShown override;
        override.kind = dikind::Maintained;
        if (!m_digitalInputs->ChangeKind(0, m_digitalInputs->m_inputs[0].kind, dikind::Maintained))
            return QStringLiteral("its digital input");
        m_digitalInputs->StoreInput(0, override);
        m_digitalInputs->m_inputs[0].name = QLatin1String(kPumpOverride);

        for (const auto& [i, name] :
             {std::pair{0, kBoilerStage1}, std::pair{1, kBoilerStage2}, std::pair{2, kHotWaterPumpRelay}}) {
            if (!m_outputs->ChangeOutputKind(i, dokind::Digital))
                return QStringLiteral("its digital output %1").arg(i + 1);
            m_outputs->m_outputs[std::size_t(i)].name = QLatin1String(name);
        }
        m_outputs->m_bConfigChanged = m_outputs->m_bNamesChanged = true;

        SetpointRecord& frost = m_setpoints->m_points[0];
        frost.name = QLatin1String(kFrostLimit);
        m_setpoints->SetDefaultUnitsOfMeasure(0, QStringLiteral("Temperature"));
        frost.displayUnit = std::uint8_t(UnitCodeOfShownName(m_setpoints->DisplayUnitName(0)));
        frost.nativeUnit = std::uint8_t(UnitCodeOfShownName(m_setpoints->m_units[0].native));
        frost.value = QString::number(double(pluginkit::Converted(3.0f, frost.nativeUnit, frost.displayUnit)), 'f', 1);
        m_setpoints->m_bModified = true;
        return {};
    }

    // Control loop 1: a PID loop holding the hot water supply temperature with the boiler's two
    // stages, its set points in degrees C as the sensor gives them.
    QString ConfigureControlLoop()
    {
        FlexLoops& loops = *m_loops;
        FlexLoopConfig& config = loops.m_configs[0];
        config.Type = looptype::FlexPid;
        CIndexData analog(m_c, table::AnalogPoints);
        config.SensorIndex = Index(table::AnalogPoints, category::AnalogInputs, 0);
        if (analog.AddReference(&config.SensorIndex, 0, looprole::Sensor) != status::Success)
            return QStringLiteral("its control loop's sensor");
        LoopOutputs outputs(m_c, loops.m_configs, loops.m_params, 0);
        if (outputs.ApplyOutputState() == status::Declined)
            return QStringLiteral("its control loop's outputs");
        loops.UpdateSensorUnits(0);
        LoopStaging staging(m_c, loops.m_configs, loops.m_params, 0, 0);
        for (int stage : {0, 1})
            if (staging.ChooseStage(stage, Index(table::DigitalOutputs, category::DigitalOutputs, stage)) ==
                status::Declined)
                return QStringLiteral("its control loop's stage %1").arg(stage + 1);
        if (staging.AlignOutputPoint() == status::Declined)
            return QStringLiteral("its control loop's staged output");
        loops.m_names[0] = QLatin1String(kHotWaterLoop);
        loops.m_bNamesChanged = true;
        FlexLoopParams& params = loops.m_params[0];
        params.Thrng = 10.0f;
        params.IGain = 0.02f;
        params.DGain = 0;
        params.MinOnTime[0] = 5;
        params.MinOffTime[0] = 5;
        loops.m_bParametersChanged = true;
        loops.m_setpoints[0] = {.Occupied = 71.0f, .Standby = 65.0f, .Unoccupied = 55.0f};
        loops.m_setpointsChanged[0] = 1;
        return {};
    }

    // Logic loop 1: frost protection, on while the outdoor air is below the frost limit.
    QString ConfigureLogicLoop()
    {
        LogicLoop& loop = m_logic->m_loops[0];
        loop.name = QLatin1String(kFrostLoop);
        AcdoBlock& compare = loop.acdo[0];
        // A point the block takes (the loop's own output is no point of the table: no reference).
        const auto move = [&](std::uint16_t& field, short table, short role, std::uint16_t index) {
            CIndexData points(m_c, table);
            points.RemoveReference(&field);
            field = index;
            const int added = points.AddReference(&field, 0, role);
            return added == status::Success || (index == kOwnOutputIndex && added == status::FieldIsOwnOutput);
        };
        if (!move(compare.inputs[0], table::AnalogPoints, role::AcdoInput(0, 0),
                  Index(table::AnalogPoints, category::AnalogInputs, 1)) ||
            !move(compare.inputs[1], table::AnalogPoints, role::AcdoInput(0, 1),
                  Index(table::AnalogPoints, category::Setpoints, 0)))
            return QStringLiteral("its logic loop's comparison");
        compare.op = acdoop::Less;
        compare.deadBand = 1.0f;
        CIndexData digital(m_c, table::DigitalPoints);
        const int acdoOutput = LogicBlockOutputOffset(0, blocktype::Acdo, 0);
        if (digital.SetConfigured(category::LogicBlockOutputs, acdoOutput, 1, 1) == status::Declined ||
            !move(loop.orBlock.inputs[0], table::DigitalPoints, role::OrInput1,
                  Index(table::DigitalPoints, category::LogicBlockOutputs, acdoOutput)) ||
            digital.SetConfigured(category::LogicDigitalOutputs, 0, 1, 1) == status::Declined ||
            !move(loop.orBlock.output, table::DigitalOutputs, role::OrOutput, kOwnOutputIndex))
            return QStringLiteral("its logic loop's output");
        return {};
    }

    // Start/stop loop 1: the hot water pump on its relay, the override switch its bypass input.
    QString ConfigureStartStopLoop()
    {
        StartStopLoopRecord& loop = m_startStop->m_loops[0];
        loop.name = QLatin1String(kHotWaterPump);
        loop.minOnTime = 5;
        loop.minOffTime = 5;
        loop.bypassTime = 60;
        CIndexData digital(m_c, table::DigitalPoints);
        CIndexData outputs(m_c, table::DigitalOutputs);
        loop.bypassInput = Index(table::DigitalPoints, category::DigitalInputs, 0);
        loop.output = Index(table::DigitalOutputs, category::DigitalOutputs, 2);
        if (digital.AddReference(&loop.bypassInput, 0, role::Bypass) != status::Success ||
            outputs.AddReference(&loop.output, 0, role::StartStopOutput) != status::Success ||
            digital.SetConfigured(category::StartStopOutputs, 0, 1, 1) == status::Declined)
            return QStringLiteral("its start/stop loop");
        return {};
    }

    CVN36CContext& m_c;
    CPlantCore& m_plant;
    AnalogInputs* m_inputs;
    DigitalInputs* m_digitalInputs;
    DigitalOutputs* m_outputs;
    Setpoints* m_setpoints;
    FlexLoops* m_loops;
    LogicLoops* m_logic;
    StartStopLoops* m_startStop;
};

} // namespace

QString ConfigurePlantController(const pluginkit::CallEntry& entry)
{
    QString failed = QStringLiteral("the plug-in's core");
    pluginkit::GuardedExport<CVN36CContext>(entry, [&](CVN36CContext& context) {
        AddMissingWholeFileImages(context.m_CurrentController);
        CPlantCore plant(context);
        if (!plant.ReadIOPages() || !plant.InitRemoteTables() || !plant.ReadProgramPages()) {
            failed = QStringLiteral("its stored configuration");
            return;
        }
        plant.RegisterIOPoints();
        plant.RegisterAllPoints();
        failed = PlantController(context, plant).Configure();
    });
    return failed;
}

} // namespace demo
