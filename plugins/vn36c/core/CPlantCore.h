#pragma once
// A plant controller's configuration worked on without its screen (the documentation, the demo's
// plant): the cores of its nine parts over the project's images, read, registered and stored in the
// same steps and order as the screen's sheet, and stored in one store of the project.
//
//     CPlantCore plant(context);
//     if (plant.ReadIOPages() && plant.InitRemoteTables() && plant.ReadProgramPages()) {
//         plant.RegisterIOPoints();
//         plant.RegisterAllPoints();
//         plant.FlexLoopsData().m_names[0] = "Supply";
//         plant.Store();                     // nothing of it kept when a part refuses
//     }
#include "CImageSet.h"
#include "CPlantConfiguration.h"
#include "PlantParts.h"

namespace vn36c {

class CPlantCore : public CPlantConfiguration {
public:
    explicit CPlantCore(CVN36CContext& context);
    ~CPlantCore() override;

    CPlantPart* Part(int pageIndex) override;
    pluginkit::CImageSet& Images() override { return m_images; }

    // Every part, the shared tables and the images in one store of the project; false when one could
    // not be stored (the user was told why), nothing of it kept.
    bool Store();

    AnalogInputs& AnalogInputsData() { return m_analogInputs.Data(); }
    AnalogOutputs& AnalogOutputsData() { return m_analogOutputs.Data(); }
    DigitalInputs& DigitalInputsData() { return m_digitalInputs.Data(); }
    DigitalOutputs& DigitalOutputsData() { return m_digitalOutputs.Data(); }
    Setpoints& SetpointsData() { return m_setpoints.Data(); }
    MathFunctions& MathFunctionsData() { return m_mathFunctions.Data(); }
    StartStopLoops& StartStopLoopsData() { return m_startStopLoops.Data(); }
    FlexLoops& FlexLoopsData() { return m_flexLoops.Data(); }
    LogicLoops& LogicLoopsData() { return m_logicLoops.Data(); }

private:
    pluginkit::CProjectImages m_images;
    CAnalogInputsPart m_analogInputs;
    CAnalogOutputsPart m_analogOutputs;
    CDigitalInputsPart m_digitalInputs;
    CDigitalOutputsPart m_digitalOutputs;
    CSetpointsPart m_setpoints;
    CMathFunctionsPart m_mathFunctions;
    CStartStopLoopsPart m_startStopLoops;
    CFlexLoopsPart m_flexLoops;
    CLogicLoopsPart m_logicLoops;
};

} // namespace vn36c
