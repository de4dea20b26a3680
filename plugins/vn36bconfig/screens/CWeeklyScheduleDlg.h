#pragma once
// The weekly schedule editor (223): a name, the week as ten day bars (Sunday to Saturday and three
// special days), and the six events of the selected day, applied to the working copy with Apply
// Event. Save, Update and Delete go straight to the project database.
#include "CScheduleEditor.h"
#include "VN36BRecords.h"

#include <memory>

class QGroupBox;

namespace pluginkit {
class CSpreadSheet;
}

namespace vn36b {

class CWeeklyScheduleDlg : public CScheduleEditor {
    Q_OBJECT
public:
    CWeeklyScheduleDlg(CGlobalSchedule& page, QWidget* parent);
    ~CWeeklyScheduleDlg() override;

    int LoadByName(const QString& name) override;
    int EnableControls(bool enable) override;
    void OnInitDialog() override;

    void OnUpdateOrSave() override;
    void OnCreate() override;
    void OnDelete() override;
    void OnReset() override;
    void OnApplyEvent();
    void OnDayGridClick(int col, int row);
    void OnDayGridRightClick(int clickType, int col, int row, int x, int y);
    void OnEventGridClick(int col, int row);
    void OnCopyDay();
    void OnPasteDay();

    const CWeeklyConfig* WorkingCopy() const { return m_pWorkWeekly.get(); }

    int m_nCurrentDay = 1;
    int m_nCopyDay = 0;
    int m_nPasteDay = 0;

private:
    void ResetForm() override;
    void PaintDefaultWeek();
    void LoadWeekly(const CWeeklyConfig* record);
    CWeeklyConfig* FindWeeklyByName(const QString& name) const;
    void PaintDay(int row);
    void OnNameChanged();
    ScheduleKind<CWeeklyConfig> Kind() const;
    CWeeklyConfig BuildFromForm() const;

    std::unique_ptr<CWeeklyConfig> m_pWorkWeekly;
    pluginkit::CSpreadSheet* m_pDayGrid = nullptr;
    pluginkit::CSpreadSheet* m_pEventGrid = nullptr;
    QGroupBox* m_pSummary = nullptr;
    QPushButton* m_pApply = nullptr;
    QPushButton* m_pReset = nullptr;
};

} // namespace vn36b
