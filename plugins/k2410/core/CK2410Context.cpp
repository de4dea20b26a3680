#include "CK2410Context.h"

#include "DatabaseUtility.h"
#include "EnumLists.h"

#include <stdexcept>

namespace k2410 {

namespace {
const QString kHelpFile = QStringLiteral("Lumetra.hlp");
}

CK2410Context::CK2410Context() : m_enumTable(-1)
{
    InitEnumTable(m_enumTable);
    m_strHelpFile = kHelpFile;
}

void CK2410Context::Begin(const ControllerData& record)
{
    CCallContext::Begin(record);
    m_strHelpFile = kHelpFile;
    m_shared = SharedConfig{};
}

CK2410Context& CK2410Context::Current()
{
    auto* context = dynamic_cast<CK2410Context*>(CCallContext::Current());
    if (!context)
        throw std::logic_error("no thermostat call is running");
    return *context;
}

void CK2410Context::SetHelpFilePath()
{
    m_strHelpFile = GetModuleDirectory() + QLatin1Char('/') + kHelpFile;
}

} // namespace k2410
