#include "DocumentController.h"

#include "AnalogInputs.h"
#include "AnalogOutputs.h"
#include "CImageSet.h"
#include "CVN36CContext.h"
#include "CVN36CSheetTables.h"
#include "ConfigReport.h"
#include "DigitalInputs.h"
#include "DigitalOutputs.h"
#include "FlexLoops.h"
#include "LogicLoops.h"
#include "MathFunctions.h"
#include "MessageBox.h"
#include "PluginRules.h"
#include "SheetPages.h"
#include "Setpoints.h"
#include "StartStopLoops.h"
#include "VN36CStrings.h"

#include <set>

namespace vn36c {

namespace {

// The data of the sheet's nine pages and the sheet's tables, without the sheet: each page's data is
// made as its page makes it, and the steps call what the page's steps call.
class ReportPages : public CVN36CSheetTables {
public:
    explicit ReportPages(CVN36CContext& context)
        : CVN36CSheetTables(context), m_context(context), m_images(context.m_CurrentController),
          m_analogInputs(context), m_analogOutputs(context), m_digitalInputs(context), m_digitalOutputs(context),
          m_setpoints(context), m_mathFunctions(context),
          m_startStopLoops(context, [this](int slot) { return RemoteInputName(slot); }),
          m_controlLoops(context),
          m_logicLoops(context, LogicLoops::Sheet{[this](int slot) { return RemoteInputName(slot); },
                                                  [this](int output) { return m_remoteAnalogOutputs.IsRioCommand(output); }})
    {
        m_controlLoops.SetRemoteTables(&m_remoteAnalogOutputs, &m_remoteInputs);
        m_context.m_byDomainIndexBit = pluginkit::DeriveNodeAddressFlag(m_context.m_CurrentController.Network_ID);
    }
    ReportPages(const ReportPages&) = delete;
    ReportPages& operator=(const ReportPages&) = delete;
    // The tables point into the pages' data, which goes with this.
    ~ReportPages() { m_context.Tables().Clear(); }

    // A page's data from the project; one that cannot be read says so and is left out of the report.
    void Read(int index)
    {
        if (!ReadPage(index)) {
            platform::MessageBox(LoadString(SheetPageAt(index).readFailure), platform::MB_OK | platform::MB_ICONERROR);
            m_unread.insert(index);
        }
    }

    void RegisterIOPoints()
    {
        for (int index : ReadIoOrder())
            RegisterOwnPoints(index);
    }

    void RegisterAllPoints()
    {
        // Points before references: registering a point empties its references.
        for (int index : ProgramPointsOrder())
            RegisterOwnPoints(index);
        for (int index : ProgramReferencesOrder())
            RegisterPointReferences(index);
        RegisterPointReferences(page::AnalogInputs);
    }

    ConfigReportSources Sources() const
    {
        ConfigReportSources sources;
        sources.analogInputs = Kept(page::AnalogInputs, m_analogInputs);
        sources.analogOutputs = Kept(page::AnalogOutputs, m_analogOutputs);
        sources.digitalInputs = Kept(page::DigitalInputs, m_digitalInputs);
        sources.digitalOutputs = Kept(page::DigitalOutputs, m_digitalOutputs);
        sources.setpoints = Kept(page::Setpoints, m_setpoints);
        sources.startStopLoops = Kept(page::StartStopLoops, m_startStopLoops);
        sources.mathFunctions = Kept(page::MathFunctions, m_mathFunctions);
        sources.controlLoops = Kept(page::ControlLoops, m_controlLoops);
        sources.logicLoops = Kept(page::LogicLoops, m_logicLoops);
        return sources;
    }

private:
    int ReadPage(int index)
    {
        switch (index) {
        case page::AnalogInputs: return m_analogInputs.ReadFromDatabase(m_images);
        case page::AnalogOutputs: return m_analogOutputs.ReadFromDatabase(m_images);
        case page::DigitalInputs: return m_digitalInputs.ReadFromDatabase(m_images);
        case page::DigitalOutputs: return m_digitalOutputs.ReadFromDatabase(m_images);
        case page::Setpoints: return m_setpoints.ReadFromDatabase(m_images);
        case page::MathFunctions: return m_mathFunctions.ReadFromDatabase(m_images);
        case page::StartStopLoops: return m_startStopLoops.ReadFromDatabase(m_images);
        case page::ControlLoops: return m_controlLoops.ReadFromDatabase(m_images);
        case page::LogicLoops: return m_logicLoops.ReadFromDatabase(m_images);
        default: return 1;
        }
    }

    void RegisterOwnPoints(int index)
    {
        switch (index) {
        case page::AnalogInputs: m_analogInputs.RegisterOutputPoints(); break;
        case page::AnalogOutputs: m_analogOutputs.RegisterOutputPoints(); break;
        case page::DigitalInputs: m_digitalInputs.RegisterPoints(); break;
        case page::DigitalOutputs: m_digitalOutputs.RegisterPoints(); break;
        case page::Setpoints: m_setpoints.RegisterPoints(); break;
        case page::MathFunctions: m_mathFunctions.RegisterOutputPoints(); break;
        case page::StartStopLoops: m_startStopLoops.RegisterOutputPoints(); break;
        case page::ControlLoops: m_controlLoops.RegisterOutputPoints(); break;
        case page::LogicLoops: m_logicLoops.RegisterOutputPoints(); break;
        default: break;
        }
    }

    void RegisterPointReferences(int index)
    {
        switch (index) {
        case page::AnalogInputs: m_analogInputs.RegisterPointReferences(); break;
        case page::MathFunctions: m_mathFunctions.RegisterPointReferences(); break;
        case page::StartStopLoops: m_startStopLoops.RegisterPointReferences(); break;
        case page::ControlLoops: m_controlLoops.RegisterPointReferences(); break;
        case page::LogicLoops: m_logicLoops.RegisterPointReferences(); break;
        default: break;
        }
    }

    template <class Data> const Data* Kept(int index, const Data& data) const
    {
        return m_unread.count(index) ? nullptr : &data;
    }

    CVN36CContext& m_context;
    pluginkit::CProjectImages m_images;
    AnalogInputs m_analogInputs;
    AnalogOutputs m_analogOutputs;
    DigitalInputs m_digitalInputs;
    DigitalOutputs m_digitalOutputs;
    Setpoints m_setpoints;
    MathFunctions m_mathFunctions;
    StartStopLoops m_startStopLoops;
    FlexLoops m_controlLoops;
    LogicLoops m_logicLoops;
    std::set<int> m_unread;
};

} // namespace

void DocumentController(CVN36CContext& context, FILE* report)
{
    if (!report)
        return;
    ReportPages pages(context);
    for (int index : ReadIoOrder())
        pages.Read(index);
    // The remote tables before the program pages, as the configuration screen has them: the loops'
    // remote I/O outputs are translated through filled tables.
    pages.InitRemoteTables();
    for (int index : ReadProgramOrder())
        pages.Read(index);
    pages.RegisterIOPoints();
    pages.RegisterAllPoints();
    CVN36CConfigReport(report, context.m_CurrentController, pages.Sources()).WriteReport();
}

} // namespace vn36c
