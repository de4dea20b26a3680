// The library's one export, which the shell calls after loading it from CONTROLLERDLLS.
#include "CDBException.h"
#include "CMonitorNetworkGroupDlg.h"
#include "CNetworkGroupDlg.h"
#include "CWaitCursor.h"
#include "MessageBox.h"
#include "PluginExports.h"
#include "GroupStore.h"

LUMETRA_EXPORT int LoadNetworkGroup(NetworkGroupRequest request)
{
    using namespace netgroups;
    try {
        if (request.pointGroupName.isEmpty() || request.mode == 1) {
            pluginkit::CWaitCursor wait;
            CNetworkGroupDlg dialog(request.networkId, request.connected, request.parent);
            if (!request.pointGroupName.isEmpty()) {
                dialog.m_bOpenNamed = 1;
                dialog.m_strGroup = request.pointGroupName;
            }
            dialog.DoModal();
            return 1;
        }
        if (request.mode != 2)
            return 1;
        ReadUnitSystem();
        std::vector<CNetworkGroupController> group;
        if (!ReadGroup(request.networkId, request.pointGroupName, group))
            return 0;
        // The completion step only needs the dialog's object, never its window.
        CNetworkGroupDlg completion(request.networkId, request.connected);
        completion.m_Group = std::move(group);
        completion.CompleteGroupDetails();
        pluginkit::CWaitCursor wait;
        CMonitorNetworkGroupDlg monitor(completion.m_Group, request.networkId);
        monitor.DoModal();
        return 1;
    } catch (const CDBException& e) {
        // A database failure ends the dialog; the host goes on.
        platform::MessageBox(e.m_strError);
    } catch (...) {
    }
    return 1;
}
