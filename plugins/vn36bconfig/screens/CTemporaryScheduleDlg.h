#pragma once
// The temporary schedule editor (224): a name, a range of dates and one day programme of six events,
// shown in a time bar. Apply Event checks the events and paints the bar; Save and Update store.
#include "CScheduleEditor.h"
#include "VN36BRecords.h"

#include <optional>

class QDateEdit;

namespace pluginkit {
class CSpreadSheet;
}

namespace vn36b {

class CTemporaryScheduleDlg : public CScheduleEditor {
    Q_OBJECT
public:
    CTemporaryScheduleDlg(CGlobalSchedule& page, QWidget* parent);

    int LoadByName(const QString& name) override;
    int EnableControls(bool enable) override;
    void OnInitDialog() override;

    void OnUpdateOrSave() override;
    void OnDelete() override;
    void OnApplyEvent();
    void OnEventGridClick(int col, int row);


private:
    void ResetForm() override;
    void LoadTemporary(const CTemporaryConfig* record);
    CTemporaryConfig* FindTemporaryByName(const QString& name) const;
    // Paints the bar from the rows; codes (a loaded record) or list positions.
    void PaintTimeBar(const CTemporaryConfig* record = nullptr);
    // Row j with a mode that repeats an earlier row's start time.
    bool HasDuplicateTimes() const;
    // Nothing when a start-time cell holds no time.
    std::optional<CTemporaryConfig> BuildTemporaryFromForm() const;
    bool ValidateTemporaryForm();
    ScheduleKind<CTemporaryConfig> Kind() const;
    void OnEdited();

    QDateEdit* m_pStart = nullptr;
    QDateEdit* m_pEnd = nullptr;
    pluginkit::CSpreadSheet* m_pEventGrid = nullptr;
    pluginkit::CSpreadSheet* m_pTimeBar = nullptr;
    QPushButton* m_pApply = nullptr;
    QPushButton* m_pReset = nullptr;
    bool m_settingForm = false;
};

} // namespace vn36b
