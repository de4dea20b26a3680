#include "MasterRoles.h"

#include "CCorvexProjectDatabase.h"
#include "CHmrContext.h"
#include "CNVBindHelper.h"
#include "ControllerModels.h"
#include "MasterBindings.h"

#include <vector>

namespace vn36a {

namespace {

using pluginkit::kCascadeIn;
using pluginkit::kCascadeOut;
const QString kKWTotalOut = pluginkit::kTotalPowerOut;
const QString kKWTotalIn = pluginkit::kTotalPowerIn;
constexpr unsigned char kServiceType = 2;

QString TimeOutput()
{
    return QString::fromLatin1(models::Of(ctype::VN36A).timeMaster.output);
}

pluginkit::CNVBindHelper Helper(const CHmrContext& context)
{
    return pluginkit::CNVBindHelper(short(context.m_CurrentController.Network_ID), context.m_pfnControllerChanged);
}

ControllerData RecordByName(int network, const QString& name)
{
    ControllerData record;
    m_pDLLProjDbsPtr->GetControllerDetailsFromName(network, name, record);
    return record;
}

// The records of the network's controllers of the type, in list order, but the one named leftOut.
std::vector<ControllerData> RecordsOfType(int network, int type, const QString& leftOut, bool* read = nullptr)
{
    QStringList names;
    const bool ok = m_pDLLProjDbsPtr->GetListOfControllersOfType(network, type, names);
    if (read)
        *read = ok;
    std::vector<ControllerData> records;
    for (const QString& name : names)
        if (name != leftOut)
            records.push_back(RecordByName(network, name));
    return records;
}

bool IsMaster(const CHmrContext& context, bool time)
{
    const ControllerData& self = context.m_CurrentController;
    unsigned char subnet = 0, node = 0;
    if (!m_pDLLProjDbsPtr)
        return false;
    const bool found = time ? m_pDLLProjDbsPtr->GetTimeMaster(self.Network_ID, subnet, node)
                            : m_pDLLProjDbsPtr->GetPowerMaster(self.Network_ID, subnet, node);
    return found && subnet == self.Subnet_ID && node == self.Controller_ID;
}

void BindCascade(pluginkit::CNVBindHelper& helper, const ControllerData& from, const ControllerData& to)
{
    helper.BindNVsMarkingControllers(&from, &to, kCascadeOut, kCascadeIn, kCascadeGroup, kServiceType,
                                     kPowerBindingOrigin);
}

} // namespace

bool IsTimeMaster(const CHmrContext& context)
{
    return IsMaster(context, true);
}

bool IsPowerMaster(const CHmrContext& context)
{
    return IsMaster(context, false);
}

QString TimeRoleQuestion(const CHmrContext& context)
{
    QString question = QStringLiteral(
        "Do  you want to set this Vireon36A  as  the time master ?\n\nNote:\n         Vireon36B will follow its own "
        "time if it is available in the network.");
    if (!m_pDLLProjDbsPtr)
        return question;
    const QStringList handMade =
        pluginkit::HandMadeClockBindings(*m_pDLLProjDbsPtr, context.m_CurrentController.Network_ID);
    if (!handMade.isEmpty())
        question += QStringLiteral("\n\nThese bindings into the time inputs will be removed:\n         ") +
                    handMade.join(QStringLiteral("\n         "));
    return question;
}

QStringList MakeTimeMasterBindings(CHmrContext& context)
{
    if (!m_pDLLProjDbsPtr)
        return {};
    pluginkit::CNVBindHelper helper = Helper(context);
    QStringList failed;
    pluginkit::MakeTimeMasterBindings(*m_pDLLProjDbsPtr, helper, context.m_CurrentController, TimeOutput(),
                                      {kTimeGroup, kServiceType, models::Of(ctype::VN36A).timeMaster.explicitBinding},
                                      failed);
    return failed;
}

QStringList RemoveTimeMasterBindings(CHmrContext& context)
{
    if (!m_pDLLProjDbsPtr)
        return {};
    pluginkit::CNVBindHelper helper = Helper(context);
    QStringList failed;
    pluginkit::RemoveTimeMasterBindings(*m_pDLLProjDbsPtr, helper, context.m_CurrentController, TimeOutput(), failed);
    return failed;
}

int RemoveKWTotalBindings(CHmrContext& context)
{
    if (!m_pDLLProjDbsPtr)
        return 1;
    pluginkit::CNVBindHelper helper = Helper(context);
    pluginkit::RemoveBindingsFromOutputs(*m_pDLLProjDbsPtr, helper, context.m_CurrentController.Network_ID,
                                         pluginkit::PowerChainOutputs());
    return 1;
}

void RemovePowerMasterBindings(CHmrContext& context)
{
    if (!m_pDLLProjDbsPtr)
        return;
    RemoveKWTotalBindings(context);
    m_pDLLProjDbsPtr->RemovePowerMaster(context.m_CurrentController.Network_ID);
}

void MakePowerMasterBindings(CHmrContext& context)
{
    if (!m_pDLLProjDbsPtr)
        return;
    const ControllerData& self = context.m_CurrentController;
    bool read = false;
    const std::vector<ControllerData> others = RecordsOfType(self.Network_ID, ctype::VN36A, self.Controller_Name, &read);
    if (!read)
        return;
    RemoveKWTotalBindings(context);
    m_pDLLProjDbsPtr->UpdatePowerMaster(self.Network_ID, std::uint8_t(self.Subnet_ID), std::uint8_t(self.Controller_ID));
    pluginkit::CNVBindHelper helper = Helper(context);
    for (const ControllerData& other : others)
        helper.BindNVsMarkingControllers(&self, &other, kKWTotalOut, kKWTotalIn, kKWTotalGroup, kServiceType,
                                         kPowerBindingOrigin);
    MakeCascadeBindings(context);
}

int MakeCascadeBindings(CHmrContext& context)
{
    if (!m_pDLLProjDbsPtr)
        return 1;
    CCorvexProjectDatabase& db = *m_pDLLProjDbsPtr;
    const ControllerData& self = context.m_CurrentController;
    pluginkit::CNVBindHelper helper = Helper(context);
    const std::vector<ControllerData> members = RecordsOfType(self.Network_ID, ctype::VN36A, self.Controller_Name);
    for (const auto& [from, to] : pluginkit::ChainLinks(members, &self))
        BindCascade(helper, from, to);

    BindVN36CCascadeChain(context);

    const std::vector<ControllerData> plants = RecordsOfType(self.Network_ID, ctype::VN36C, QString());
    if (plants.empty())
        return 1;
    // The VN36C part's tail: the first whose output is free, else the last.
    ControllerData tail = plants.back();
    for (const ControllerData& plant : plants)
        if (!pluginkit::IsNVBound(db, plant, kCascadeOut)) {
            tail = plant;
            break;
        }
    const ControllerData& head = members.empty() ? self : members.front();
    if (tail.Subnet_ID != 0 && !pluginkit::IsNVBound(db, head, kCascadeIn))
        BindCascade(helper, tail, head);
    return 1;
}

void BindVN36CCascadeChain(CHmrContext& context)
{
    if (!m_pDLLProjDbsPtr)
        return;
    CCorvexProjectDatabase& db = *m_pDLLProjDbsPtr;
    bool read = false;
    const std::vector<ControllerData> plants =
        RecordsOfType(context.m_CurrentController.Network_ID, ctype::VN36C, QString(), &read);
    if (!read)
        return;
    pluginkit::CNVBindHelper helper = Helper(context);
    // Both ends free on this pair: a link kept from an earlier pair never forks the chain.
    for (const auto& [from, to] : pluginkit::ChainLinks(plants))
        if (!pluginkit::IsNVBound(db, from, kCascadeOut) && !pluginkit::IsNVBound(db, to, kCascadeIn))
            BindCascade(helper, from, to);
}

} // namespace vn36a
