#include "AhReport.h"

#include "AhStrings.h"
#include "CReportWriter.h"
#include "CustomWiring.h"
#include "EnumLists.h"
#include "InputRules.h"
#include "OutputRules.h"
#include "SharedConfigStore.h"

namespace airhandler {

void DocumentController(CAhContext& context, FILE* report)
{
    if (!report)
        return;
    platform::CReportWriter writer(report, 8, 80, platform::ReportVariant::Plugin, &strings());
    writer.WriteTitle(LoadString(IDS_SUMMARY_FOR) + context.m_CurrentController.Controller_Name, 70);
    CAhImages images(context.m_CurrentController);
    InitSharedDefaults(context);
    BuildEnumLists(context.EnumTable);
    ReadSharedConfig(context, images);
    // The pages' sections in the sheet's order; the later pages join as they are built.
    WriteOutputsReport(writer, context, images);
    WriteInputsReport(writer, context, images);
    WriteCustomWiringReport(writer, context);
    std::fflush(report);
}

} // namespace airhandler
