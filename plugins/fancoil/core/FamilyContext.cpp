#include "FamilyContext.h"

#include "EnumLists.h"
#include "PluginHelp.h"

namespace fancoil {

FamilyContext::FamilyContext(const Variant& variant) : m_EnumTable(-1, TextLoader(variant)), m_variant(variant)
{
    m_strHelpFile = QString::fromLatin1(variant.initialHelpFile);
}

void FamilyContext::Begin(const ControllerData& record)
{
    CCallContext::Begin(record);
    m_strHelpFile = QString::fromLatin1(m_variant.initialHelpFile);
}

void FamilyContext::InitHelpFilePath()
{
    m_strHelpFile = pluginkit::HelpFilePath();
}

} // namespace fancoil
