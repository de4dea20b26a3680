#pragma once
// The "Exceptions / Holidays" page: the twenty exception entries of "Exception_Holidays_Schedule"
// (dates, the schedules they apply to, the day row those run) and their names. The page keeps its
// edits until OK or Apply stores them, so Cancel leaves the project as it was.
#include "CHmrPage.h"
#include "ExceptionTable.h"

namespace vn36a {

class CHmrNameCombo;

class CHmrSpecialSch : public CHmrPage {
    Q_OBJECT
public:
    enum ControlId {
        IDC_NAME = 1254, IDC_DATE = 1242, IDC_DAY_OF_WEEK = 1243, IDC_RECURRING = 1244, IDC_UNCONFIGURED = 1057,
        IDC_SET_DATES = 1241, IDC_START_TEXT = 1239, IDC_STOP_TEXT = 1240, IDC_DAY_ROW = 1255, IDC_ALL = 1046
    };
    // The check boxes of schedules 1 to 8.
    static constexpr int kScheduleChecks[8] = {1251, 1252, 1253, 1041, 1042, 1043, 1044, 1045};

    explicit CHmrSpecialSch(CHmrPropSheet& sheet);

    bool OnInitDialog() override;
    CHmrNameCombo* NameCombo() const { return m_combo; }
    int Shown() const { return m_shown; }
    ExceptionFormat Format() const { return m_format; }
    const ExceptionEntries& Entries() const { return m_entries; }

    void OnSelectException();
    void OnSetDates();

protected:
    void ReadImages() override;
    void EnterPage() override;
    void LeavePage() override;
    bool StorePage() override;
    bool IsChange(int id, int code) const override;
    bool OnCommand(int id, int code) override;

private:
    void ShowException(int i);
    void ShowScheduleChecks(int i);
    void TakeScheduleChecks(int i);
    void StoreCurrentException();
    void EnableEntryControls(bool enabled);
    void CheckFormat(ExceptionFormat format);
    void LabelScheduleChecks();
    bool ResetUnconfiguredNames();

    ExceptionEntries m_entries;
    CHmrNameCombo* m_combo = nullptr;
    int m_shown = 0;
    ExceptionFormat m_format = ExceptionFormat::Unconfigured;
    ExceptionFormat m_lastFormat = ExceptionFormat::Unconfigured;
    bool m_switching = false;
};

} // namespace vn36a
