#include "CustomWiring.h"

#include "AhStrings.h"
#include "CCorvexProjectDatabase.h"
#include "CReportWriter.h"
#include "EnumLists.h"
#include "ProjectWrites.h"
#include "SharedConfigStore.h"
#include "StoreScope.h"
#include "StoreUndo.h"

namespace airhandler {

namespace {
const QString kDefaultRecord = QStringLiteral("00000000000001");
} // namespace


AdvancedOutputSettings PeekAdvancedOutputSettings(const CAhContext& context)
{
    AdvancedOutputSettings settings;
    const ControllerData& c = context.m_CurrentController;
    QString text;
    if (m_pDLLProjDbsPtr &&
        m_pDLLProjDbsPtr->GetExtensionRecord(c.Network_ID, c.Subnet_ID, c.Controller_ID, kAdvancedOutputRecord, text,
                                             0, 0) &&
        text.size() == 14) {
        for (int i = 0; i < 6; ++i)
            settings.choices[size_t(i)] = text.mid(2 * i, 2).toInt() != 0 ? 1 : 0;
        settings.stored = text;
        return settings;
    }
    settings.stored = kDefaultRecord;
    return settings;
}

bool SaveAdvancedOutputSettings(const CAhContext& context, AdvancedOutputSettings& settings)
{
    QString text;
    for (int choice : settings.choices)
        text += choice ? QStringLiteral("01") : QStringLiteral("00");
    if (text == settings.stored.left(12))
        return true;
    text += QStringLiteral("01");
    const ControllerData& c = context.m_CurrentController;
    if (!pluginkit::StoreExtensionText(c, kAdvancedOutputRecord, text))
        return false;
    pluginkit::RestoreIfRefused(settings.stored);
    settings.stored = text;
    if (c.Config_State != 0)
        pluginkit::NotifyHost(context.m_pfnControllerChanged, c.Controller_Name, 1);
    return true;
}

pluginkit::CTerminalPoolRule MakeWiringRule(const QString& model)
{
    const bool split = model == LoadString(IDS_P2630C);
    const auto allowed = [split](int terminal, const QString& function) {
        if (IsAnalogOutputName(function))
            return terminal >= 5;
        return !split || terminal < 5;
    };
    pluginkit::CTerminalPoolRule rule(LoadString(IDS_UNUSED_OUT),
                                      [allowed](const QStringList& terminals, const QString& function) {
                                          for (int t = 0; t < terminals.size(); ++t)
                                              if (terminals[t] == LoadString(IDS_UNUSED_OUT) && allowed(t, function))
                                                  return t;
                                          return -1;
                                      });
    if (split)
        rule.SetAdmission(allowed);
    return rule;
}

QStringList ToList(const std::array<QString, 8>& terminals)
{
    return QStringList(terminals.begin(), terminals.end());
}

std::array<QString, 8> FromList(const QStringList& terminals)
{
    std::array<QString, 8> result;
    result.fill(LoadString(IDS_UNUSED_OUT));
    for (qsizetype i = 0; i < terminals.size() && i < qsizetype(result.size()); ++i)
        result[size_t(i)] = terminals[i];
    return result;
}

void WriteCustomWiringReport(platform::CReportWriter& writer, const CAhContext& context)
{
    const bool p2630c = context.Shared.ModelTypeText == LoadString(IDS_P2630C);
    writer.WriteTitle(LoadString(IDS_CUSTOM_WIRING_TITLE), 70);
    for (int n = 1; n <= 8; ++n) {
        const bool analog = p2630c && n >= 6;
        const QString label = LoadString(analog ? IDS_ANALOG_OUTPUT_N : IDS_DIGITAL_OUTPUT_N)
                                  .replace(QLatin1String("%d"), QString::number(analog ? n - 5 : n));
        writer.WriteLabelColonValue(label, context.Shared.DigitalOutText[size_t(n - 1)], 1);
    }
    if (p2630c) {
        const AdvancedOutputSettings settings = PeekAdvancedOutputSettings(context);
        writer.WriteLine(LoadString(IDS_ADVANCED_OUTPUT_SETTING), 0);
        for (int ao = 0; ao < 3; ++ao) {
            const QString suffix = QStringLiteral(" For AO %1").arg(ao + 1);
            writer.WriteLabelColonValue(QStringLiteral("0%") + suffix,
                                        settings.choices[size_t(2 * ao)] ? QStringLiteral("0 mA") : QStringLiteral("4 mA"), 1);
            writer.WriteLabelColonValue(QStringLiteral("100%") + suffix,
                                        settings.choices[size_t(2 * ao + 1)] ? QStringLiteral("22 mA")
                                                                             : QStringLiteral("20 mA"),
                                        1);
        }
    }
    writer.WriteBanner(LoadString(IDS_CUSTOM_WIRING_END), 70);
}

} // namespace airhandler
