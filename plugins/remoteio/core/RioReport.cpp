#include "RioReport.h"

#include "ReportHelpers.h"

namespace remoteio {

void DocumentController(CRioContext& context, FILE* report)
{
    if (!report)
        return;
    pluginkit::WriteRule(report, pluginkit::kLongRule);
    pluginkit::WriteSummaryTitleLine(report, context.m_CurrentController.Controller_Name);
    pluginkit::WriteRule(report, pluginkit::kLongRule);
    std::fflush(report);
}

} // namespace remoteio
