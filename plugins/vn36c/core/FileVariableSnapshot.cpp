/*
 * Captures a controller's file-variable images as text in the order of Names() and compares two
 * captures position by position; only a difference makes NotifyDisplayIfChanged call on the
 * display check.
 */
#include "FileVariableSnapshot.h"

#include "BuildingManagers.h"
#include "CCorvexProjectDatabase.h"
#include "CVN36CContext.h"
#include "ControllerModels.h"
#include "OperatorDisplays.h"

namespace vn36c {

QStringList FileVariableSnapshot::Names()
{
    return models::BuildingManagerOf(ctype::VN36C)->DisplayedFileVariables();
}

void FileVariableSnapshot::Take(const ControllerData& c)
{
    if (!m_pDLLProjDbsPtr)
        return;
    const QStringList names = Names();
    for (qsizetype i = 0; i < names.size(); ++i) {
        // The image list got one entry per name at construction, so the name list must keep its
        // length and order for position i to mean the same variable here and in Differs.
        QString name = names[i];
        QString hex;
        if (m_pDLLProjDbsPtr->GetFVDataFromProjDbs(c.Network_ID, c.Subnet_ID, c.Controller_ID, name, hex))
            m_hex[i] = hex;
    }
}

bool FileVariableSnapshot::Differs(const FileVariableSnapshot& other) const
{
    for (qsizetype i = 0; i < m_hex.size(); ++i)
        if (m_hex[i].compare(other.m_hex[i], Qt::CaseInsensitive) != 0)
            return true;
    return false;
}

int NotifyDisplayIfChanged(const CVN36CContext& context, const FileVariableSnapshot& before,
                           const FileVariableSnapshot& after)
{
    if (!before.Differs(after))
        return 1;
    return pluginkit::CheckOperatorDisplays(context) ? 1 : 0;
}

} // namespace vn36c
