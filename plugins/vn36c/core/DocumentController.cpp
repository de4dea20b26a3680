#include "DocumentController.h"

#include "CPlantCore.h"
#include "CVN36CContext.h"
#include "ConfigReport.h"
#include "MessageBox.h"
#include "SheetPages.h"
#include "VN36CStrings.h"

#include <set>

namespace vn36c {

namespace {

// The data of a part that was read; null for one that could not be.
template <class Data> const Data* Kept(const std::set<int>& unread, int index, const Data& data)
{
    return unread.count(index) ? nullptr : &data;
}

} // namespace

void DocumentController(CVN36CContext& context, FILE* report)
{
    if (!report)
        return;
    CPlantCore plant(context);
    // Unlike the screen, the report goes on past a part that cannot be read: it says so and leaves
    // that part out.
    std::set<int> unread;
    const auto read = [&](int index) {
        CPlantPart* part = plant.Part(index);
        if (part && !part->ReadFromDatabase()) {
            platform::MessageBox(LoadString(SheetPageAt(index).readFailure), platform::MB_OK | platform::MB_ICONERROR);
            unread.insert(index);
        }
    };
    for (int index : ReadIoOrder())
        read(index);
    // The remote tables before the program parts, as the configuration screen has them: the loops'
    // remote I/O outputs are translated through filled tables.
    plant.InitRemoteTables();
    for (int index : ReadProgramOrder())
        read(index);
    context.TellResetPoints();
    plant.RegisterIOPoints();
    plant.RegisterAllPoints();

    ConfigReportSources sources;
    sources.analogInputs = Kept(unread, page::AnalogInputs, plant.AnalogInputsData());
    sources.analogOutputs = Kept(unread, page::AnalogOutputs, plant.AnalogOutputsData());
    sources.digitalInputs = Kept(unread, page::DigitalInputs, plant.DigitalInputsData());
    sources.digitalOutputs = Kept(unread, page::DigitalOutputs, plant.DigitalOutputsData());
    sources.setpoints = Kept(unread, page::Setpoints, plant.SetpointsData());
    sources.startStopLoops = Kept(unread, page::StartStopLoops, plant.StartStopLoopsData());
    sources.mathFunctions = Kept(unread, page::MathFunctions, plant.MathFunctionsData());
    sources.controlLoops = Kept(unread, page::ControlLoops, plant.FlexLoopsData());
    sources.logicLoops = Kept(unread, page::LogicLoops, plant.LogicLoopsData());
    CVN36CConfigReport(report, context.m_CurrentController, sources).WriteReport();
}

} // namespace vn36c
