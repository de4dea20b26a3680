#include "DisplayImages.h"

#include "BuildingManagers.h"
#include "CCorvexProjectDatabase.h"
#include "CHmrContext.h"
#include "ControllerModels.h"
#include "OperatorDisplays.h"

namespace vn36a {

namespace {

bool SameNames(std::span<const QString> live, std::span<const QString> snapshot)
{
    for (std::size_t k = 0; k < live.size(); ++k)
        if (live[k].compare(snapshot[k], Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

} // namespace

QStringList DisplayImages::Names()
{
    return models::BuildingManagerOf(ctype::VN36A)->DisplayedFileVariables();
}

DisplayImages DisplayImages::Take(const ControllerData& c)
{
    DisplayImages images;
    for (const QString& name : Names()) {
        QString hex;
        if (m_pDLLProjDbsPtr)
            m_pDLLProjDbsPtr->GetFVDataFromProjDbs(c.Network_ID, c.Subnet_ID, c.Controller_ID, name, hex);
        images.hex << hex;
    }
    return images;
}

bool ImagesDiffer(const DisplayImages& before, const DisplayImages& after)
{
    if (before.hex.size() != after.hex.size())
        return true;
    for (qsizetype i = 0; i < before.hex.size(); ++i)
        if (before.hex[i].compare(after.hex[i], Qt::CaseInsensitive) != 0)
            return true;
    return false;
}

bool AlarmNamesChanged(const CHmrContext& context, const AlarmNameSnapshot& snapshot)
{
    return !SameNames(context.m_names.m_strAnalogAlarmName, snapshot.m_strAnalogAlarmSnapshot) ||
           !SameNames(context.m_names.m_strDigitalAlarmName, snapshot.m_strDigitalAlarmSnapshot);
}

int NotifyDisplayIfChanged(const CHmrContext& context, const DisplayImages& before, const DisplayImages& after,
                           const AlarmNameSnapshot& snapshot)
{
    if (!ImagesDiffer(before, after) && !AlarmNamesChanged(context, snapshot))
        return 1;
    // The displays' own result does not matter here.
    return pluginkit::CheckOperatorDisplays(context) ? 1 : 0;
}

} // namespace vn36a
