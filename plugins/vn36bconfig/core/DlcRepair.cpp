#include "DlcRepair.h"

#include "CCorvexProjectDatabase.h"
#include "CDlcPowerMaster.h"
#include "CDlcSheetData.h"
#include "CVN36BContext.h"
#include "DlcLoadObjects.h"
#include "MessageBox.h"
#include "StoreScope.h"
#include "VN36BStrings.h"

namespace vn36b {

int RepairConfiguration(CVN36BContext& context, const ControllerData& deleted)
{
    // The settings are written back as they were stored: the limits pass through unconverted.
    context.m_nDlcDataMode = DlcUploadedImage;
    CDlcSheetData sheet(context);
    sheet.LoadDlcData(false, false);
    CDlcConfigData& data = sheet.m_DlcData;
    const auto names = [&deleted](uint8_t subnet, uint8_t node) {
        return subnet == deleted.Subnet_ID && node == deleted.Controller_ID;
    };
    bool changed = false;
    if (names(data.m_nPulseMeterSubnet, data.m_nPulseMeterNode)) {
        platform::MessageBox(LoadString(IDS_PULSE_METER_DELETED), platform::MB_OK | platform::MB_ICONWARNING);
        data.m_nPulseMeterSubnet = data.m_nPulseMeterNode = 0;
        changed = true;
    }
    for (CDlcLoadEntry& load : data.m_aLoads)
        if (names(load.m_Override.m_nSubnet, load.m_Override.m_nNode)) {
            load.m_Override = CDlcOverridePoint();
            changed = true;
        }
    for (DlcLoadObjectEntry& entry : sheet.m_LoadObjects)
        if (names(entry.m_nSubnet, entry.m_nNode)) {
            entry = DlcLoadObjectEntry();
            changed = true;
        }
    const ControllerData& vn36b = context.m_CurrentController;
    return pluginkit::StoreProject(vn36b.Controller_Name, [&] {
        if (!sheet.SaveDlcConfigFile() || !sheet.SaveLoadAssignmentFile())
            return false;
        if (changed && vn36b.Config_State != 0)
            pluginkit::NotifyHost(context.m_pfnControllerChanged, vn36b.Controller_Name, 1);
        return true;
    }) ? 1 : 0;
}

int RemoveVN36BLoadBindings(CVN36BContext& context)
{
    CDlcSheetData sheet(context);
    sheet.LoadDlcData(true, true);
    pluginkit::StoreProject(context.m_CurrentController.Controller_Name, [&] {
        ApplyLoadObjectChanges(sheet);
        return true;
    });
    return 1;
}

int CreateBindingsDuringAdd(CVN36BContext& context, int networkId)
{
    if (!m_pDLLProjDbsPtr)
        return 1;
    unsigned char subnet = 0, node = 0;
    m_pDLLProjDbsPtr->GetPowerMaster(networkId, subnet, node);
    if (subnet == 0 && node == 0)
        return 1;
    ControllerData powerMaster;
    powerMaster.Network_ID = networkId;
    powerMaster.Subnet_ID = subnet;
    powerMaster.Controller_ID = node;
    if (!m_pDLLProjDbsPtr->Get_controller(powerMaster))
        return 1;
    CDlcSheetData sheet(context);
    CDlcPowerMaster page(context);
    page.m_strPulseMeter = powerMaster.Controller_Name;
    pluginkit::StoreProject(powerMaster.Controller_Name, [&] { return page.MakePowerMaster(false); });
    return 1;
}

} // namespace vn36b
