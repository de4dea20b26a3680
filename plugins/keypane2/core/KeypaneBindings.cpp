/*
 * Makes and removes bindings through the toolkit's helper and adds the report to the host that the
 * toolkit's does not give. A call goes to the toolkit first, and only a success reaches Report,
 * which takes the callback from the call context running at that moment. The alarm update uses
 * this helper for each VN36A of the network, choosing between binding and unbinding by whether the
 * Keypane's model has a source for it, so the model must be up to date when it runs.
 */
#include "KeypaneBindings.h"

#include "CCallContext.h"
#include "CCorvexProjectDatabase.h"
#include "CKeypaneContext.h"
#include "CNVBindHelper.h"
#include "CatalogueFields.h"
#include "ControllerModels.h"
#include "StoreScope.h"

#include <QStringList>

namespace keypane2 {

namespace {

constexpr int kCommissioned = 2;
const QString kAlarmOutput = QStringLiteral("nvoLocalBusAlarm");
const QString kAlarmInput = QStringLiteral("nviLocalBusAlarm");
// The local-bus alarm bindings: unacknowledged repeated, and the row value that marks them as the
// Keypane's own (implicit) ones.
constexpr unsigned char kAlarmService = 1;
constexpr int kAlarmBindingRow = -400;

// The index belongs to the controller type: the same name may have another index in another type.
// A name the catalogue does not know gives 0.
int CatalogueIndex(int type, const QString& nv)
{
    const std::optional<NetworkVariableDetails> details = pluginkit::CatalogueNV(type, nv);
    return details ? details->NV_Index : 0;
}

} // namespace

CNVBindHelper::CNVBindHelper(short networkId) : m_nNetworkID(networkId) {}

void CNVBindHelper::Report(const ControllerData& source, const ControllerData& target)
{
    // Outside an export call there is no context, and the binding then stands without a report.
    const pluginkit::CCallContext* call = pluginkit::CCallContext::Current();
    if (!call || !call->m_pfnControllerChanged)
        return;
    // Told once the store the binding is part of is kept.
    for (const ControllerData* controller : {&source, &target})
        if (controller->Config_State == kCommissioned)
            pluginkit::NotifyHost(call->m_pfnControllerChanged, controller->Controller_Name, 1);
}

short CNVBindHelper::BindNVs(const ControllerData& source, const ControllerData& target, const QString& sourceNV,
                             const QString& targetNV, int groupId, unsigned char serviceType, int bindingRowValue)
{
    // The toolkit's helper has no callback: the report is this one's, by the records' states.
    pluginkit::CNVBindHelper binder(m_nNetworkID);
    if (!binder.BindNVs(source, target, sourceNV, targetNV, groupId, serviceType, bindingRowValue))
        return 0;
    // Reached only after a success, so a refused binding tells the host nothing.
    Report(source, target);
    return 1;
}

short CNVBindHelper::UnbindNVs(int, const ControllerData& source, const ControllerData& target, int sourceNVIndex,
                               int targetNVIndex)
{
    pluginkit::CNVBindHelper binder(m_nNetworkID);
    if (!binder.UnbindNVs(source, target, sourceNVIndex, targetNVIndex))
        return 0;
    Report(source, target);
    return 1;
}

short CNVBindHelper::UnbindNVsByName(int, const ControllerData& source, const ControllerData& target,
                                     const QString& sourceNV, const QString& targetNV)
{
    // Each name is looked up in the catalogue of its own side's type, so source and target must
    // not be swapped.
    return UnbindNVs(m_nNetworkID, source, target, CatalogueIndex(source.Controller_Type, sourceNV),
                     CatalogueIndex(target.Controller_Type, targetNV));
}

int UpdateLocalBusAlarmBindings(CKeypaneContext& keypane)
{
    CCorvexProjectDatabase* db = m_pDLLProjDbsPtr;
    if (!db)
        return 1;
    const ControllerData& display = keypane.Controller();
    QStringList names;
    db->GetListOfControllersOfType(display.Network_ID, ctype::VN36A, names);
    CNVBindHelper helper(short(display.Network_ID));
    for (const QString& name : names) {
        ControllerData vn36a;
        db->GetControllerDetailsFromName(display.Network_ID, name, vn36a);
        const int output = CatalogueIndex(ctype::VN36A, kAlarmOutput);
        const int input = CatalogueIndex(ctype::Keypane2, kAlarmInput);
        // The model decides, not the stored records: a VN36A just added to or taken off the
        // display is treated as the model now has it.
        if (keypane.FindHmrNodeData(name)) {
            // Both controllers are named by node and by subnet, source before target. The test
            // keeps repeated saves from binding the same pair again.
            if (!db->Check_if_already_bound(display.Network_ID, vn36a.Controller_ID, display.Controller_ID, output,
                                            input, vn36a.Subnet_ID, display.Subnet_ID))
                helper.BindNVs(vn36a, display, kAlarmOutput, kAlarmInput, 0, kAlarmService, kAlarmBindingRow);
        } else if (!db->IsBindingExplicit(static_cast<unsigned char>(display.Network_ID), vn36a.Controller_ID,
                                          display.Controller_ID, short(output), short(input), vn36a.Subnet_ID,
                                          display.Subnet_ID)) {
            // Reached only for a binding the project does not call explicit, so one that an
            // engineer made by hand stays although the display no longer shows the VN36A.
            helper.UnbindNVs(display.Network_ID, vn36a, display, output, input);
        }
    }
    return 1;
}

} // namespace keypane2
