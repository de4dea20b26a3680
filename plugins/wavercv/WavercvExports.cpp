// The exports of the wireless receiver's plug-in, each through the toolkit's guarded export.
#include "CCorvexProjectDatabase.h"
#include "CWaitCursor.h"
#include "CWirelessReceiver.h"
#include "CWirelessReceiverDlg.h"
#include "GuardedExport.h"
#include "PluginExports.h"
#include "ReceiverReport.h"
#include "StoreScope.h"

#include <type_traits>

using pluginkit::GuardedExport;

namespace {
// The only configuration state in which the host is notified of a stored change.
constexpr unsigned char kCommissioned = 2;
}

// The dialog works on the call's context, and what its Applies stored is read back from that
// context once it has closed, so cancelling after an Apply still counts as a change.
LUMETRA_EXPORT void ShowConfigurationScreen(ControllerData record, int* changed, int refreshTime,
                                            int failureDetectTime, int lineFrequency, int engineeringUnits,
                                            ControllerChangedCallback callback)
{
    GuardedExport(
        pluginkit::ConfigurationScreenEntry(record, changed, refreshTime, failureDetectTime, lineFrequency,
                                            engineeringUnits, callback),
        [&](pluginkit::CCallContext& context) {
            // The dialog is a temporary, destroyed at the end of this statement, before the
            // context is asked for the outcome.
            wavercv::CWirelessReceiverDlg(context).DoModal();
            // Whatever closed the dialog: 1 only when an Apply stored something.
            const bool stored = context.ConfigChanged();
            if (changed)
                *changed = stored ? 1 : 0;
            const ControllerData& receiver = context.m_CurrentController;
            // The stored flag and the database pointer are tested first, so the project is queried
            // only when there is something to report and a database to ask.
            if (stored && m_pDLLProjDbsPtr &&
                m_pDLLProjDbsPtr->GetControllerConfigState(receiver.Network_ID, receiver.Subnet_ID,
                                                           receiver.Controller_ID) == kCommissioned)
                pluginkit::NotifyHost(callback, receiver.Controller_Name, 1);
        });
}

LUMETRA_EXPORT void DocumentController(ControllerData record, int engineeringUnits, FILE* report)
{
    // Without a report file there is nothing to write to, so not even a call context is set up.
    if (!report)
        return;
    // The receiver is loaded by the report's own path, which skips the full candidate list.
    GuardedExport({.record = record, .unitsIndex = engineeringUnits}, [&](pluginkit::CCallContext& context) {
        pluginkit::CWaitCursor wait;
        wavercv::CWirelessReceiver receiver(context);
        receiver.LoadForReport();
        wavercv::WriteReceiverReport(report, receiver, context.m_CurrentController.Controller_Name);
    });
}

// The exports keep the host's signatures.
static_assert(std::is_same_v<decltype(&ShowConfigurationScreen), ShowConfigurationScreenFn>);
static_assert(std::is_same_v<decltype(&DocumentController), DocumentControllerFn>);
