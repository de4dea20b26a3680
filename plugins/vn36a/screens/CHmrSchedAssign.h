#pragma once
// The "Schedule Assign" page: which controllers and VN36C objects of the network the building
// manager's schedules drive, and by which schedule; and the small dialog that picks a schedule (or,
// for the demand-limit page, a shed priority).
#include "CDialog.h"
#include "CHmrPage.h"
#include "ScheduleAssignment.h"

#include <memory>

namespace vn36a {

class CHmrSelectScheduleDlg : public pluginkit::CDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 299;
    static constexpr int IDC_LIST = 1260;
    static constexpr int kNone = 255;
    enum Kind { ShedPriority = 1, Schedule = 2 };

    CHmrSelectScheduleDlg(const EntryNames& names, int current, int kind, QString helpFile, QWidget* parent = nullptr);
    int Result() const { return m_result; }
    void OnOK();
    void OnCancel();

protected:
    bool OnInitDialog() override;

private:
    int m_current;
    int m_kind;
    int m_result = 0;
};

class CHmrSchedAssign : public CHmrPage {
    Q_OBJECT
public:
    enum ControlId {
        IDC_UNSCHEDULED = 1013, IDC_ADD = 1026, IDC_REMOVE = 1072, IDC_SCHEDULED = 1256, IDC_SELECTED = 1258,
        IDC_HINT = 1300
    };

    explicit CHmrSchedAssign(CHmrPropSheet& sheet);
    ~CHmrSchedAssign() override;

    bool OnInitDialog() override;
    void OnAdd();
    void OnRemove();
    void OnReassign();

protected:
    void ReadImages() override;
    void EnterPage() override;
    bool StorePage() override;
    bool OnCommand(int id, int code) override;
    bool IsChange(int id, int code) const override;

private:
    void ShowScheduleLine();
    int ChooseSchedule(int current);

    std::unique_ptr<CScheduleAssignment> m_assignment;
};

} // namespace vn36a
