// The exports of the serial adapter's plug-in, each through the toolkit's guarded export.
#include "AdapterConfig.h"
#include "CAdapterConfigDlg.h"
#include "CWaitCursor.h"
#include "GuardedExport.h"
#include "PluginExports.h"

using pluginkit::GuardedExport;

LUMETRA_EXPORT void ShowConfigurationScreen(ControllerData record, int* changed, int refreshTime,
                                            int failureDetectTime, int lineFrequency, int engineeringUnits,
                                            ControllerChangedCallback callback)
{
    GuardedExport(
        pluginkit::ConfigurationScreenEntry(record, changed, refreshTime, failureDetectTime, lineFrequency,
                                            engineeringUnits, callback),
        [](pluginkit::CCallContext& context) {
            adaptcfg::CAdapterConfigDlg dialog(context.m_CurrentController);
            if (dialog.DoModal() == QDialog::Accepted)
                context.MarkConfigChanged();
        });
}

LUMETRA_EXPORT void DocumentController(ControllerData record, int engineeringUnits, FILE* report)
{
    if (!report)
        return;
    GuardedExport({.record = record, .unitsIndex = engineeringUnits}, [&](pluginkit::CCallContext& context) {
        pluginkit::CWaitCursor wait;
        adaptcfg::WriteAdapterReport(report, context.m_CurrentController);
    });
}
