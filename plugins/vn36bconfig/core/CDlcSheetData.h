#pragma once
// What the demand-limit sheet holds besides its pages: the controller's demand-limit data, read from
// and written to the VN36B's two file variables. The exports that need the data without a window use
// this holder alone. Constructing one makes it the context's current demand-limit data.
#include "DlcRecords.h"

#include <QStringList>

#include <array>

namespace vn36b {

class CVN36BContext;

class CDlcSheetData {
public:
    explicit CDlcSheetData(CVN36BContext& context);
    virtual ~CDlcSheetData();
    CDlcSheetData(const CDlcSheetData&) = delete;
    CDlcSheetData& operator=(const CDlcSheetData&) = delete;

    CVN36BContext& Context() const { return m_context; }

    // Reads both file variables. bSingleList 0: each load's object texts go into both its lists;
    // else into the committed list (bIntoCommitted) or the edited one. 0 when a file variable cannot
    // be read (the configuration read before it stays).
    int LoadDlcData(bool bSingleList, bool bIntoCommitted);
    // Writes "Demand_Limit_Control_Config". With pageValues the disable flag, the setpoints, the
    // deadbands, the window and the staging interval come from them (the Configure page's controls);
    // the schedule key, the pulse meter and the loads always come from m_DlcData. 1 when it was
    // stored; 0 when not (inside a store, which is then refused).
    int SaveDlcConfigFile(const CDlcConfigData* pageValues = nullptr);
    // Writes "Load_Assignment_File" from m_LoadObjects; 1 when it was stored, as above.
    int SaveLoadAssignmentFile();
    // The two limits of the load at position (0-49), from the system unit to the display unit
    // (bToDisplay) or back; the load keeps its own values. Returns 1.
    int ConvertOverrideLimits(int position, bool bToDisplay, float* above, float* below) const;

    CDlcConfigData m_DlcData;
    std::array<DlcLoadObjectEntry, kDlcLoadObjects> m_LoadObjects;
    QStringList m_listAssignedObjects;
    QStringList m_listReleasedObjects;

private:
    CVN36BContext& m_context;
};

} // namespace vn36b
