#pragma once
// The current-controller state of one VN36B export call on the toolkit's call context: besides the
// record, the host's settings, callback and help file, the VN36B's row in the project, the
// demand-limit mode and sheet and the object-table cache. Every page and helper is handed it.
#include "CCallContext.h"
#include "CVN36BConfigApp.h"

#include <QString>

namespace vn36b {

class CDlcSheetData;

// g_nDlcDataMode: what the demand-limit data serve.
enum DlcDataMode { DlcWithWindows = 0, DlcCommissionImage = 1, DlcUploadedImage = 2 };

class CVN36BContext : public pluginkit::CCallContext {
public:
    using CCallContext::Begin;
    // An export starts: its VN36B record; the object-table cache and the controller index are emptied.
    void Begin(const ControllerData& record) override;
    // Looks up m_lControllerIndex from the record's network, subnet and controller id; false when the
    // project has no such row (the index is then 0).
    bool FindControllerIndex();

    // A VN36C of the current network, or null.
    VN36CObjectTable* ObjectTable(const QString& controllerName);

    long m_lControllerIndex = 0;
    int m_nDlcDataMode = DlcWithWindows;
    CDlcSheetData* m_pCurrentDlcSheet = nullptr;
    CVN36BConfigApp m_App;
};

} // namespace vn36b
