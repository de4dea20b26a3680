#include "UvReport.h"

#include "CReportWriter.h"
#include "CustomWiring.h"
#include "EconomizerRules.h"
#include "EquipmentRules.h"
#include "InputRules.h"
#include "MiscRules.h"
#include "OutputRules.h"
#include "PidRules.h"
#include "SharedSettings.h"
#include "StagesRules.h"
#include "CImageSet.h"
#include "UvStrings.h"
#include "ZoneRules.h"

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
    pluginkit::CProjectImages images(context.m_CurrentController);
    LoadSharedSettings(context, images);
    using Section = std::function<void(platform::CReportWriter&, CUvContext&, pluginkit::CImageSet&)>;
    const std::vector<Section> sections{DocumentOutputPage,     DocumentInputPage,     DocumentCustomWiringPage,
                                        DocumentZonePage,       DocumentPidPage,       DocumentEconomizerPage,
                                        DocumentEquipmentPage,  DocumentStagesPage,    DocumentMiscPage};
    for (const Section& section : sections)
        section(writer, context, images);
    std::fflush(report);
}

} // namespace ventrix
