#include "AhReport.h"

#include "AhStrings.h"
#include "CReportWriter.h"
#include "CustomWiring.h"
#include "EconomizerRules.h"
#include "EquipmentRules.h"
#include "MiscRules.h"
#include "PidRules.h"
#include "StagesRules.h"
#include "ZoneRules.h"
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
    pluginkit::CProjectImages images(context.m_CurrentController);
    InitSharedDefaults(context);
    BuildEnumLists(context.EnumTable);
    ReadSharedConfig(context, images);
    // The pages' sections in the sheet's order.
    WriteOutputsReport(writer, context, images);
    WriteInputsReport(writer, context, images);
    WriteStagesReport(writer, context, images);
    WriteEconomizerReport(writer, context, images);
    WriteEquipmentReport(writer, context, images);
    WriteZoneReport(writer, context, images);
    WriteMiscReport(writer, context, images);
    WriteCustomWiringReport(writer, context);
    WritePidReport(writer, context, images);
    std::fflush(report);
}

} // namespace airhandler
