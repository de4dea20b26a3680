#include "CustomWiring.h"

#include "CReportWriter.h"
#include "UvKeys.h"
#include "UvStrings.h"

namespace ventrix {

pluginkit::CTerminalPoolRule MakeWiringPool()
{
    return pluginkit::CTerminalPoolRule(QLatin1String(keys::UnusedOut));
}

QStringList ToList(const Terminals& terminals)
{
    return QStringList(terminals.begin(), terminals.end());
}

Terminals FromList(const QStringList& terminals)
{
    Terminals result;
    result.fill(QLatin1String(keys::UnusedOut));
    for (qsizetype i = 0; i < terminals.size() && i < qsizetype(result.size()); ++i)
        result[size_t(i)] = terminals[i];
    return result;
}

void DocumentCustomWiringPage(platform::CReportWriter& report, CUvContext& context, pluginkit::CImageSet&)
{
    report.WriteTitle(LoadString(IDS_CUSTOM_WIRING_TITLE), 70);
    for (int n = 1; n <= 8; ++n)
        report.WriteLabelColonValue(LoadString(IDS_DIGITAL_OUTPUT_N).replace(QLatin1String("%d"), QString::number(n)),
                                    context.g_OutputTerminals[size_t(n - 1)], 1);
    report.WriteBanner(LoadString(IDS_CUSTOM_WIRING_END), 70);
}

} // namespace ventrix
