/*
 * Declares a page that owns a working copy of the dial settings and a modal dialog that edits the
 * same copy through a reference. Controls are found by their numeric IDs, which the arrays below
 * arrange by contact and period so that loops can reach them.
 */
#pragma once
// The "General Dialing Information" page: which workstation receives the building manager's alarms
// and status reports, up to three remote workstations, the redial settings and, through its button,
// dialing schedule 1. Leaving it with a remote workstation needs the workstation checks to pass.
#include "CDialog.h"
#include "CHmrPage.h"
#include "DialConfig.h"

class QComboBox;

namespace vn36a {

class CHmrDialGenInfo : public CHmrPage {
    Q_OBJECT
public:
    enum ControlId {
        IDC_BACKUP2_PHONE = 1003, IDC_REMOTE = 1015, IDC_LOCAL = 1016, IDC_INTERFACE = 1017, IDC_NONE = 1029,
        IDC_PRIMARY_PHONE = 1090, IDC_BACKUP1_PHONE = 1091, IDC_BACKUP1_ID = 1092, IDC_BACKUP2_ID = 1093,
        IDC_PRIMARY_ID = 1094, IDC_SCHEDULES = 1171, IDC_REDIAL_INTERVAL = 1238, IDC_REDIALS = 1240, IDC_LOOPS = 1241,
        IDC_REPORT_SPIN = 1246, IDC_REPORT_DAYS = 1247
    };
    // Indexed by contact: primary, first backup, second backup. The numbers are not consecutive,
    // so an ID cannot be computed from the row.
    static constexpr std::array<int, dial::kContacts> kPhoneIds{IDC_PRIMARY_PHONE, IDC_BACKUP1_PHONE, IDC_BACKUP2_PHONE};
    static constexpr std::array<int, dial::kContacts> kIdIds{IDC_PRIMARY_ID, IDC_BACKUP1_ID, IDC_BACKUP2_ID};

    explicit CHmrDialGenInfo(CHmrPropSheet& sheet);

    bool OnInitDialog() override;
    // Hands out the working copy itself; a change made through it is what StorePage later writes.
    dial::DialConfig& Config() { return m_config; }

    void OnWorkstationType(int type);
    void OnInterfaceSelChange();
    void OnDialingSchedulesButton();

protected:
    void ReadImages() override;
    void ShowPage() override;
    void LeavePage() override;
    bool StorePage() override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;
    bool OnCommand(int id, int code) override;
    bool IsChange(int id, int code) const override;

private:
    dial::Images SheetImages();
    dial::Contacts ContactsShown() const;
    void FillInterfaces();
    void UpdateControlStates();
    void Refuse(const dial::Refusal& refusal, unsigned icon);
    bool LeaveCheck();

    dial::DialConfig m_config;
    // The rows as text, kept beside m_config until BuildSiteConfig merges them.
    dial::Contacts m_contacts;
    QString m_strInterface;
    bool m_bToldLongNumbers = false;
    // Null until OnInitDialog creates it; the Qt parent owns it.
    QComboBox* m_interface = nullptr;
};

class CHmrDialSchedulesDlg : public pluginkit::CDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 154;
    enum ControlId { IDC_USE = 1097, IDC_OK = 1024, IDC_CANCEL = 1025, IDC_HELP = 1028 };
    // Hour and minute field of each period. The dialog is a child of the page's window and
    // findChild searches recursively, so these numbers must differ from the page's as well.
    static constexpr std::array<std::array<int, 2>, dial::kPeriods> kTimeIds{{{1026, 1078}, {1079, 1080}, {1081, 1082}}};
    static constexpr std::array<std::array<int, 3>, dial::kPeriods> kOrderIds{
        {{1018, 1005, 1006}, {1020, 1007, 1008}, {1022, 1009, 1010}}};

    CHmrDialSchedulesDlg(dial::DialConfig& config, QString helpFile, QWidget* parent = nullptr);
    void OnOK();
    void UpdateScheduleControls();

protected:
    bool OnInitDialog() override;

private:
    std::array<dial::SchedulePeriod, dial::kPeriods> Shown() const;
    // Belongs to the caller and must outlive the dialog.
    dial::DialConfig& m_config;
};

} // namespace vn36a
