#pragma once
// The holiday schedule editor (222): a name, a yearly start and end date (a month and a day code:
// a day of the month, its last day, or a weekday of one of its weeks) and the weekly day whose
// programme the holiday follows.
#include "CScheduleEditor.h"
#include "VN36BRecords.h"

class QComboBox;

namespace vn36b {

class CHolidayScheduleDlg : public CScheduleEditor {
    Q_OBJECT
public:
    CHolidayScheduleDlg(CGlobalSchedule& page, QWidget* parent);

    int LoadByName(const QString& name) override;
    int EnableControls(bool enable) override;
    void OnInitDialog() override;

    void OnUpdateOrSave() override;
    void OnDelete() override;

private:
    void ResetForm() override;
    void LoadHoliday(const CHolidayConfig* record);
    CHolidayConfig BuildHolidayFromForm() const;
    bool ValidateHolidayForm();
    ScheduleKind<CHolidayConfig> Kind() const;
    QComboBox* AddList(int id, const QStringList& items);

    QComboBox* m_pStartDay = nullptr;
    QComboBox* m_pStartMonth = nullptr;
    QComboBox* m_pFollow = nullptr;
    QComboBox* m_pEndMonth = nullptr;
    QComboBox* m_pEndDay = nullptr;
};

} // namespace vn36b
