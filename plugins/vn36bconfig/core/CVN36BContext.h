#pragma once
// The current-controller state of one export call: which VN36B, its row in the project, the host's
// settings and callback, the demand-limit mode and sheet, the help file and the object-table cache.
// Each export sets it afresh; every page and helper is handed it.
#include "CVN36BConfigApp.h"
#include "PluginExports.h"
#include "ProjectRecords.h"

#include <QString>

namespace vn36b {

class CDlcSheetData;

// g_nDlcDataMode: what the demand-limit data serve.
enum DlcDataMode { DlcWithWindows = 0, DlcCommissionImage = 1, DlcUploadedImage = 2 };

class CVN36BContext {
public:
    CVN36BContext();

    // An export starts: its VN36B record, and its callback when it hands one on (null keeps the one
    // stored). The object-table cache and the controller index are emptied.
    void Begin(const ControllerData& record);
    void SetCallback(ControllerChangedCallback callback) { m_pfnControllerChanged = callback; }
    // Looks up m_lControllerIndex from the record's network, subnet and controller id; false when the
    // project has no such row (the index is then 0).
    bool FindControllerIndex();

    // A VN36C of the current network, or null.
    VN36CObjectTable* ObjectTable(const QString& controllerName);

    ControllerData m_CurrentController;
    long m_lControllerIndex = 0;
    int m_nRefreshTime = 0;
    int m_nFailureDetectTime = 0;
    int m_nUnitsIndex = 0;
    ControllerChangedCallback m_pfnControllerChanged = nullptr;
    int m_nDlcDataMode = DlcWithWindows;
    CDlcSheetData* m_pCurrentDlcSheet = nullptr;
    QString m_strHelpFile;
    CVN36BConfigApp m_App;
};

} // namespace vn36b
