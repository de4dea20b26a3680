#include "UvReport.h"

#include "CReportWriter.h"
#include "CustomWiring.h"
#include "InputRules.h"
#include "OutputRules.h"
#include "SharedSettings.h"
#include "UvImages.h"
#include "UvStrings.h"

#include <functional>
#include <vector>

namespace ventrix {

void DocumentController(CUvContext& context, FILE* report)
{
    if (!report)
        return;
    platform::CReportWriter writer(report, 8, 80, platform::ReportVariant::Program, &strings());
    writer.WriteTitle(LoadString(IDS_SUMMARY_FOR) + context.m_CurrentController.Controller_Name, 70);
    writer.WriteHeading(LoadString(IDS_CONTROLLER_TYPE), 0);
    CUvImages images(context.m_CurrentController);
    LoadSharedSettings(context, images);
    // Output, Input, Custom Wiring, Zone Options, PID, Economizer, Equipment Control, H/C Stages,
    // Miscellaneous: the pages' own sections join as the pages do.
    using Section = std::function<void(platform::CReportWriter&, CUvContext&, IUvImages&)>;
    const std::vector<Section> sections{DocumentOutputPage, DocumentInputPage, DocumentCustomWiringPage};
    for (const Section& section : sections)
        section(writer, context, images);
    std::fflush(report);
}

} // namespace ventrix
