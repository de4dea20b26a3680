#pragma once
// The wireless receiver's sensor page (dialog 154): a grid (1011) of the named wall modules with
// their addresses, space temperatures, set points, occupancy commands and assigned controllers, read
// from the receiver at every poll; a module that does not answer shows "**FAIL**".
#include "CatalogueRecords.h"
#include "CMonitorPage.h"
#include "RFSensors.h"

class QLabel;

namespace pluginkit {
class CSpreadSheet;
}

namespace monitoring {

class CRFSensorInfo : public CMonitorPage {
    Q_OBJECT
public:
    static constexpr int kDialogId = 154;
    static constexpr int kGridId = 1011;
    static constexpr int kStatusId = 1027;

    explicit CRFSensorInfo(TabInfo& tab);

    bool RefreshSensors();
    pluginkit::CSpreadSheet* Grid() const { return m_grid; }

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnApply() override;
    void OnOK() override;

private:
    TabInfo& m_tab;
    QList<RFModule> m_modules;
    pluginkit::CSpreadSheet* m_grid = nullptr;
    QLabel* m_status = nullptr;
};

} // namespace monitoring
