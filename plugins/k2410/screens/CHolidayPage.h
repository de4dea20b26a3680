#pragma once
// The sheet's "Holidays" page: the thermostat's ten holiday slots, each a date or a weekday rule of
// a month with a duration, the U.S. holidays, saved to and restored from ".qhs" files.
#include "CK2410Page.h"
#include "Holidays.h"

#include <memory>

namespace pluginkit {
class CMsacal70;
}
class QListWidget;

namespace k2410 {

class CHolidayPage : public CK2410Page {
    Q_OBJECT
public:
    static constexpr int IDD = 2011;
    enum ControlId {
        IDC_WEEKDAY_MODE = 2165, IDC_DATE_MODE = 2166, IDC_MONTH = 2167, IDC_MONTH_LABEL = 2168,
        IDC_WEEKDAY = 2169, IDC_HOLIDAYS = 2170, IDC_ADD = 2163, IDC_SUB = 2164, IDC_LOAD_US = 2174,
        IDC_DURATION = 2175, IDC_SAVE = 2176, IDC_RESTORE = 2177, IDC_WEEKDAY_LABEL = 2178, IDC_CALENDAR = 2216,
    };
    explicit CHolidayPage(CK2410CSPropSheet& sheet);
    ~CHolidayPage() override;

    bool OnInitDialog() override;
    bool OnApply() override;
    bool OnCommand(int id, int code) override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;

    void OnAdd();
    void OnSub();
    void OnLoadUSHolidays();
    void OnSaveHolidays();
    void OnRestoreHolidays();

    CHolidayTable& Table() { return *m_table; }
    pluginkit::CMsacal70* Calendar() const { return m_calendar; }

protected:
    // The controls were taken by Apply's transfer, which refuses the store when it fails.
    bool StorePage() override;

private:
    void ShowMode();
    void FillHolidayList();
    void InsertListItem(int position, int slot, const QString& text);
    void OnModeClicked();

    std::unique_ptr<CHolidayTable> m_table;
    pluginkit::CMsacal70* m_calendar = nullptr;
    QListWidget* m_list = nullptr;
    int m_mode = 0; // 0 a date of every year, 1 a weekday of a month
    int m_duration = 1;
    QString m_month, m_weekday;
};

} // namespace k2410
