#include "CCallContext.h"

#include "DatabaseUtility.h"
#include "GuardedExport.h"
#include "PluginHelp.h"
#include "StoreScope.h"

namespace pluginkit {

namespace {
CCallContext* g_current = nullptr;
} // namespace

CCallContext::CCallContext() : m_strHelpFile(HelpFilePath()) {}

CCallContext::~CCallContext() = default;

void CCallContext::Begin(const CallEntry& entry)
{
    Begin(entry.record);
    m_nRefreshTime = entry.refreshTime;
    m_nFailureDetectTime = entry.failureDetectTime;
    m_nLineFrequency = entry.lineFrequency;
    m_nUnitsIndex = entry.unitsIndex;
    m_pfnControllerChanged = entry.callback;
}

void CCallContext::Begin(const ControllerData& record)
{
    m_CurrentController = record;
    m_strHelpFile = HelpFilePath();
    m_cache.clear();
}

CCallContext* CCallContext::Current()
{
    return g_current;
}

void CCallContext::ReportChanged(const ControllerData& controller) const
{
    // Inside a store the host hears of it once the store is kept.
    if (controller.Config_State != 0)
        NotifyHost(m_pfnControllerChanged, controller.Controller_Name, 1);
}

CurrentCall::CurrentCall(CCallContext& context) : m_previous(g_current)
{
    g_current = &context;
}

CurrentCall::~CurrentCall()
{
    g_current = m_previous;
}

void TraceEscapedException(const char* what) noexcept
{
    try {
        WriteDatabaseTrace(QStringLiteral("A plug-in export was ended by an error: ") +
                           (what ? QString::fromUtf8(what) : QStringLiteral("unknown")));
    } catch (...) {
    }
}

} // namespace pluginkit
