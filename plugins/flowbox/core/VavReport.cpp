#include "VavReport.h"

#include "CReportWriter.h"
#include "ConfigSummary.h"
#include "ConfigurationRules.h"
#include "ControlParaValues.h"
#include "EnumLists.h"
#include "FlowPickup.h"
#include "InputRules.h"
#include "MiscRules.h"
#include "PidRules.h"
#include "WiringRules.h"
#include "VavStrings.h"

namespace flowbox {

void DocumentController(CVavContext& context, FILE* report)
{
    if (!report)
        return;
    platform::CReportWriter writer(report, 8, 80, platform::ReportVariant::Program, &strings());
    writer.WriteTitle(LoadString(IDS_REPORT_FOR) + context.m_CurrentController.Controller_Name, 70);
    writer.WriteHeading(LoadString(IDS_REPORT_HEADING), 0);
    SetDefaultConfigTexts(context);
    InitVav2EnumTable(context.EnumTable);
    pluginkit::CProjectImages images(context.m_CurrentController);
    LoadConfiguration(context, images);
    // The pages in the report's order.
    CConfigurationRules(context).WriteReport(writer, images);
    CInputRules(context).WriteReport(writer);
    WriteWiringReport(context, writer);
    CFlowPickupValues(context).WriteReport(writer, images);
    CPidValues(context.Metric()).WriteReport(writer, images);
    CControlParaValues(context).WriteReport(writer, images);
    CMiscValues(context).WriteReport(writer, images);
    std::fflush(report);
}

} // namespace flowbox
