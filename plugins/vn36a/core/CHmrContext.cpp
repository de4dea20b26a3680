/*
 * Holds the state shared by one export call and opens what the project stores for the current
 * controller. Construction and each new record go through ResetState, so tables filled for one
 * controller are not read for the next. The storage accessors take their address from
 * m_CurrentController, so the record has to be in place before they are used.
 */
#include "CHmrContext.h"

#include "CCorvexProjectDatabase.h"
#include "PluginHelp.h"

#include <stdexcept>

namespace vn36a {

namespace {
const QString kHelpFile = QStringLiteral("Lumetra.hlp");
}

CHmrContext::CHmrContext()
{
    ResetState();
}

void CHmrContext::Begin(const ControllerData& record)
{
    CCallContext::Begin(record);
    ResetState();
}

// The page and sheet pointers are only forgotten here, not deleted, and a help file path already
// set survives the reset.
void CHmrContext::ResetState()
{
    // Until the install folder is known the file is named alone.
    if (m_strHelpFile.isEmpty())
        m_strHelpFile = kHelpFile;
    m_bSaveForced = false;
    m_pSavingPage = nullptr;
    m_pSheet = nullptr;
    m_byDomainBit = 0;
    m_LocalInputFlags.fill(0);
    m_strRepairTrace.clear();
    m_names = EntryNames{};
    m_points = PointTables{};
    m_units = PointUnitTables{};
}

CHmrContext& CHmrContext::Current()
{
    // The cast gives null both when no call is running and when the running context is of another
    // type, and either ends in the exception.
    auto* context = dynamic_cast<CHmrContext*>(CCallContext::Current());
    if (!context)
        throw std::logic_error("no building manager call is running");
    return *context;
}

pluginkit::CConfigImage CHmrContext::FV(const QString& name) const
{
    return pluginkit::CConfigImage::FV(m_CurrentController, name);
}

pluginkit::CConfigImage CHmrContext::NV(const QString& name) const
{
    return pluginkit::CConfigImage::NV(m_CurrentController, name);
}

extlists::ExtensionList CHmrContext::Record(short type, int count, extlists::ReadMode mode) const
{
    return extlists::ExtensionList::Read(m_CurrentController, type, count, mode);
}

bool CHmrContext::ReadLocalInputs()
{
    const ControllerData& c = m_CurrentController;
    // The call gets a bare pointer without a length, so kLocalInputFlags has to match what the
    // database reads and writes.
    return m_pDLLProjDbsPtr &&
           m_pDLLProjDbsPtr->ReadLocalInputFromDatabase(c.Network_ID, c.Subnet_ID, c.Controller_ID,
                                                         m_LocalInputFlags.data()) != 0;
}

bool CHmrContext::WriteLocalInputs()
{
    const ControllerData& c = m_CurrentController;
    return m_pDLLProjDbsPtr &&
           m_pDLLProjDbsPtr->WriteLocalInputToDatabase(c.Network_ID, c.Subnet_ID, c.Controller_ID,
                                                        m_LocalInputFlags.data()) != 0;
}

} // namespace vn36a
