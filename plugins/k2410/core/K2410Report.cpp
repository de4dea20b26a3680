#include "K2410Report.h"

#include "CK2410Context.h"
#include "EnumLists.h"
#include "EquipControl.h"
#include "GeneralSummary.h"
#include "Holidays.h"
#include "KeypadSettings.h"
#include "Schedule.h"
#include "Setpoints.h"
#include "K2410Strings.h"
#include "SharedConfig.h"

namespace k2410 {

namespace {
constexpr int kIndentWidth = 8;
constexpr int kLineWidth = 80;
constexpr int kTitleWidth = 70;
} // namespace

std::vector<ReportSection> ReportSections()
{
    return {WriteGeneralSummary,      WriteKeypadSummary,   WriteSetpointsSummary,
            WriteEquipControlSummary, WriteScheduleSummary, WriteHolidaySummary};
}

void DocumentController(CK2410Context& context, FILE* report)
{
    if (!report)
        return;
    platform::CReportWriter writer(report, kIndentWidth, kLineWidth, platform::ReportVariant::Plugin, &strings());
    writer.WriteTitle(LoadString(IDS_SUMMARY_TITLE) + context.m_CurrentController.Controller_Name, kTitleWidth);
    BuildEnumLists(context.EnumTable());
    // A failed read leaves empty texts and zeros, which the sections then show.
    ReadSharedConfig(context);
    for (const ReportSection& section : ReportSections())
        section(context, writer);
    std::fflush(report);
}

} // namespace k2410
