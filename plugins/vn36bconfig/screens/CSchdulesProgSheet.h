#pragma once
// The schedules sheet: the "Configure" page with the schedule tree and its editors, and the
// "Schedule Assignment" page. Escape in an
// editor that holds unstored edits asks before the sheet closes.
#include "PropertySheet.h"

#include <memory>

namespace vn36b {

class CGlobalSchedule;
class CScheduleAssignment;
class CVN36BConfigData;
class CVN36BContext;

class CSchdulesProgSheet : public pluginkit::PropertySheet {
    Q_OBJECT
public:
    CSchdulesProgSheet(CVN36BConfigData& data, CVN36BContext& context, const QString& caption,
                       QWidget* parent = nullptr, int startPage = 0);
    ~CSchdulesProgSheet() override;

    CGlobalSchedule* ConfigurePage() const { return m_pConfigurePage.get(); }
    CScheduleAssignment* AssignmentPage() const { return m_pAssignmentPage.get(); }

protected:
    bool PreTranslateKey(QWidget* target, QKeyEvent* event) override;

private:
    std::unique_ptr<CGlobalSchedule> m_pConfigurePage;
    std::unique_ptr<CScheduleAssignment> m_pAssignmentPage;
};

} // namespace vn36b
