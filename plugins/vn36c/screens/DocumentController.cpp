/*
 * Reads a controller's configuration through the same pages the sheet uses and writes it out as a
 * report. The I/O pages are read first, then the remote tables are filled, then the program pages
 * are read, and only after that are the points registered. The set of unread indexes ties the two
 * halves together: a page that failed to read is passed to the report as a null source.
 */
#include "DocumentController.h"

#include "CVN36CAnalogInputs.h"
#include "CVN36CAnalogOutputPpg.h"
#include "CVN36CDigitalInputPage.h"
#include "CVN36CDigitalOutputPage.h"
#include "CVN36CFlexLoops.h"
#include "CVN36CLogicLoopPage.h"
#include "CVN36CMathFunPpg.h"
#include "CVN36CPropertySheet.h"
#include "CVN36CSSLoopPpg.h"
#include "CVN36CSetPoints.h"
#include "ConfigReport.h"
#include "MessageBox.h"
#include "SheetPages.h"
#include "VN36CStrings.h"

#include <set>

namespace vn36c {

namespace {

// The core of the page of that index when the page read its data; null otherwise.
template <class PageType, class Core> const Core* ReadCore(CVN36CPropertySheet& sheet, int index,
                                                           const std::set<int>& unread)
{
    // A page that failed to read still exists in the sheet, so without this test its data would be
    // reported as if it had been read.
    if (unread.count(index))
        return nullptr;
    // The cast yields null both for a missing page and for a page of another class, so either ends
    // as a null source.
    auto* page = dynamic_cast<PageType*>(sheet.Page(index));
    return page ? &page->Data() : nullptr;
}

} // namespace

void DocumentController(CVN36CContext& context, FILE* report)
{
    if (!report)
        return;
    CVN36CPropertySheet sheet(context, QString());
    std::set<int> unread;
    const auto read = [&](int index) {
        CVN36CPage* page = sheet.Page(index);
        if (page && !page->ReadFromDatabase()) {
            platform::MessageBox(LoadString(SheetPageAt(index).readFailure), platform::MB_OK | platform::MB_ICONERROR);
            // One failed page does not end the run; the others are still read and reported.
            unread.insert(index);
        }
    };
    for (int index : ReadIoOrder())
        read(index);
    // The remote tables before the program pages, as the configuration screen has them: the loops'
    // remote I/O outputs are translated through filled tables.
    sheet.InitRemoteTables();
    for (int index : ReadProgramOrder())
        read(index);
    context.TellResetPoints();
    sheet.RegisterIOPoints();
    sheet.RegisterAllPoints();

    ConfigReportSources sources;
    sources.analogInputs = ReadCore<CVN36CAnalogInputs, AnalogInputs>(sheet, page::AnalogInputs, unread);
    sources.analogOutputs = ReadCore<CVN36CAnalogOutputPpg, AnalogOutputs>(sheet, page::AnalogOutputs, unread);
    sources.digitalInputs = ReadCore<CVN36CDigitalInputPage, DigitalInputs>(sheet, page::DigitalInputs, unread);
    sources.digitalOutputs = ReadCore<CVN36CDigitalOutputPage, DigitalOutputs>(sheet, page::DigitalOutputs, unread);
    sources.setpoints = ReadCore<CVN36CSetPoints, Setpoints>(sheet, page::Setpoints, unread);
    sources.startStopLoops = ReadCore<CVN36CSSLoopPpg, StartStopLoops>(sheet, page::StartStopLoops, unread);
    sources.mathFunctions = ReadCore<CVN36CMathFunPpg, MathFunctions>(sheet, page::MathFunctions, unread);
    sources.controlLoops = ReadCore<CVN36CFlexLoops, FlexLoops>(sheet, page::ControlLoops, unread);
    sources.logicLoops = ReadCore<CVN36CLogicLoopPage, LogicLoops>(sheet, page::LogicLoops, unread);
    // The sources are pointers obtained from the sheet's pages, so the sheet has to stay alive
    // until WriteReport returns.
    CVN36CConfigReport(report, context.m_CurrentController, sources).WriteReport();
}

} // namespace vn36c
