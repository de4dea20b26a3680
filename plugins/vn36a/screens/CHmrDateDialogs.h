#pragma once
// The two date dialogs of the exceptions (codes as DateCodes.h keeps them): "Select Start/Stop
// Dates" for fixed calendar dates, and the recurring-date dialog for a weekday of a week of the month
// (mode 2) or a date that recurs every year (mode 3). The caller sets the codes, runs the dialog and
// on OK reads them back.
#include "CDialog.h"

namespace pluginkit {
class CMsacal70;
}

namespace vn36a {

class CHmrSelectDatesDlg : public pluginkit::CDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 295;
    static constexpr int IDC_START = 1109;
    static constexpr int IDC_STOP = 1111;

    explicit CHmrSelectDatesDlg(QString helpFile, QWidget* parent = nullptr);

    int m_nStartDay = 0, m_nStartMonth = 0, m_nStartYear = 0;
    int m_nStopDay = 0, m_nStopMonth = 0, m_nStopYear = 0;

    pluginkit::CMsacal70* StartCalendar() const { return m_start; }
    pluginkit::CMsacal70* StopCalendar() const { return m_stop; }
    void OnOK();

protected:
    bool OnInitDialog() override;

private:
    pluginkit::CMsacal70* m_start;
    pluginkit::CMsacal70* m_stop;
};

class CHmrRecurringDateDlg : public pluginkit::CDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 297;
    enum Mode { DayOfWeekOfMonth = 2, RecurringDate = 3 };
    enum ControlId {
        IDC_START_DAY = 1245, IDC_START_MONTH = 1246, IDC_STOP_DAY = 1248, IDC_STOP_MONTH = 1249,
        IDC_START_HOUR = 1366, IDC_STOP_HOUR = 1367, IDC_START_HOUR_LABEL = 1412, IDC_STOP_HOUR_LABEL = 1413
    };
    // Every caller hides the hour fields.
    static constexpr int kHideHours = 5;

    CHmrRecurringDateDlg(int mode, int hourFields, QString helpFile, QWidget* parent = nullptr);

    int Mode() const { return m_mode; }
    int m_nStartDay = 0, m_nStartMonth = 0;
    int m_nStopDay = 0, m_nStopMonth = 0;

    void OnOK();

protected:
    bool OnInitDialog() override;

private:
    void FillDayCombo(int id);
    void FillMonthCombo(int id);
    void SelectDayText(int id, int day);
    void SelectMonthText(int id, int month);

    int m_mode;
    int m_hourFields;
};

} // namespace vn36a
