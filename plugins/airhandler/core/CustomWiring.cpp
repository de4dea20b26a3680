#include "CustomWiring.h"

#include "CCorvexProjectDatabase.h"

namespace airhandler {

namespace {
const QString kDefaultRecord = QStringLiteral("00000000000001");
} // namespace

AdvancedOutputSettings LoadAdvancedOutputSettings(const CAhContext& context)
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
    if (m_pDLLProjDbsPtr)
        m_pDLLProjDbsPtr->AddExtensionRecord(c.Network_ID, c.Subnet_ID, c.Controller_ID, kAdvancedOutputRecord,
                                             kDefaultRecord, 0, 0);
    settings.stored = kDefaultRecord;
    return settings;
}

bool SaveAdvancedOutputSettings(const CAhContext& context, AdvancedOutputSettings& settings)
{
    QString text;
    for (int choice : settings.choices)
        text += choice ? QStringLiteral("01") : QStringLiteral("00");
    if (text == settings.stored.left(12) || !m_pDLLProjDbsPtr)
        return false;
    text += QStringLiteral("01");
    const ControllerData& c = context.m_CurrentController;
    m_pDLLProjDbsPtr->AddExtensionRecord(c.Network_ID, c.Subnet_ID, c.Controller_ID, kAdvancedOutputRecord, text, 0, 0);
    settings.stored = text;
    context.ReportChanged(c);
    return true;
}

} // namespace airhandler
