#pragma once
// The "Schedule Assign" page (dialog 131): the controllers and VN36C objects this M5100's schedule
// drives (at most four), moved between the unscheduled list (1002) and the scheduled one (1003).
#include "CM5100PropertySheet.h"
#include "CPluginPage.h"
#include "ScheduleAssignment.h"

#include <memory>

namespace pluginkit {
class CItemTipListBox;
}

namespace m5100 {

class CM5100ScheduleAssignPage : public pluginkit::CPluginPageOf<CM5100PropertySheet> {
    Q_OBJECT
public:
    static constexpr int IDD = 131;
    enum ControlId { IDC_UNSCHEDULED = 1002, IDC_SCHEDULED = 1003, IDC_ADD = 1004, IDC_REMOVE = 1005 };
    explicit CM5100ScheduleAssignPage(CM5100PropertySheet& sheet);
    ~CM5100ScheduleAssignPage() override;

    bool OnInitDialog() override;
    bool OnCommand(int id, int code) override;
    void OnAdd();
    void OnRemove();
    CScheduleAssignment& Assignment() { return *m_assignment; }

protected:
    // The page's OK: the assignment waits for the sheet's store.
    bool StorePage() override;
    bool IsChange(int id, int code) const override;

private:
    // The sheet's store step: the bindings, tables and "AssignFile" inside the sheet's one store.
    bool StoreAssignment();

    std::unique_ptr<CScheduleAssignment> m_assignment;
    bool m_bStoreWaits = false;
    pluginkit::CItemTipListBox* m_unscheduled = nullptr;
    pluginkit::CItemTipListBox* m_scheduled = nullptr;
};

} // namespace m5100
