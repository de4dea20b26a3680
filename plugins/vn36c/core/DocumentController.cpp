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

#include <array>
#include <functional>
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
        // What each page's steps call, by the index of the sheet's table of pages.
        m_steps[page::AnalogInputs] = {[this] { return m_analogInputs.ReadFromDatabase(m_images); },
                                       [this] { m_analogInputs.RegisterOutputPoints(); },
                                       [this] { m_analogInputs.RegisterPointReferences(); }};
        m_steps[page::AnalogOutputs] = {[this] { return m_analogOutputs.ReadFromDatabase(m_images); },
                                        [this] { m_analogOutputs.RegisterOutputPoints(); }, {}};
        m_steps[page::DigitalInputs] = {[this] { return m_digitalInputs.ReadFromDatabase(m_images); },
                                        [this] { m_digitalInputs.RegisterPoints(); }, {}};
        m_steps[page::DigitalOutputs] = {[this] { return m_digitalOutputs.ReadFromDatabase(m_images); },
                                         [this] { m_digitalOutputs.RegisterPoints(); }, {}};
        m_steps[page::Setpoints] = {[this] { return m_setpoints.ReadFromDatabase(m_images); },
                                    [this] { m_setpoints.RegisterPoints(); }, {}};
        m_steps[page::MathFunctions] = {[this] { return m_mathFunctions.ReadFromDatabase(m_images); },
                                        [this] { m_mathFunctions.RegisterOutputPoints(); },
                                        [this] { m_mathFunctions.RegisterPointReferences(); }};
        m_steps[page::StartStopLoops] = {[this] { return m_startStopLoops.ReadFromDatabase(m_images); },
                                         [this] { m_startStopLoops.RegisterOutputPoints(); },
                                         [this] { m_startStopLoops.RegisterPointReferences(); }};
        m_steps[page::ControlLoops] = {[this] { return m_controlLoops.ReadFromDatabase(m_images); },
                                       [this] { m_controlLoops.RegisterOutputPoints(); },
                                       [this] { m_controlLoops.RegisterPointReferences(); }};
        m_steps[page::LogicLoops] = {[this] { return m_logicLoops.ReadFromDatabase(m_images); },
                                     [this] { m_logicLoops.RegisterOutputPoints(); },
                                     [this] { m_logicLoops.RegisterPointReferences(); }};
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
    int ReadPage(int index) { return m_steps[std::size_t(index)].read(); }
    void RegisterOwnPoints(int index) { m_steps[std::size_t(index)].registerOwnPoints(); }
    void RegisterPointReferences(int index)
    {
        if (const auto& step = m_steps[std::size_t(index)].registerPointReferences)
            step();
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
    struct Steps {
        std::function<int()> read;
        std::function<void()> registerOwnPoints;
        std::function<void()> registerPointReferences; // none for a page without references
    };
    std::array<Steps, page::Count> m_steps;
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
    context.TellResetPoints();
    pages.RegisterIOPoints();
    pages.RegisterAllPoints();
    CVN36CConfigReport(report, context.m_CurrentController, pages.Sources()).WriteReport();
}

} // namespace vn36c
