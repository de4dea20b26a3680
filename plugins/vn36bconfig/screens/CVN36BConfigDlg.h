#pragma once
// The VN36B's configuration dialog (207): four buttons that open the schedules, trends, alarms and
// demand-limit screens, Close and Help. It is also the container of the records those screens load
// and of the change flags they raise.
#include "CVN36BConfigData.h"

#include <QDialog>

class QGridLayout;

namespace vn36b {

class CVN36BContext;

class CVN36BConfigDlg : public QDialog, public CVN36BConfigData {
    Q_OBJECT
public:
    explicit CVN36BConfigDlg(CVN36BContext& context, QWidget* parent = nullptr);
    ~CVN36BConfigDlg() override;

    void OnSchedules();
    void OnTrends();
    void OnAlarms();
    void OnDemandLimit();
    void OnHelp();

protected:
    // Close and Escape: the collections are released first.
    void reject() override;

private:
    void AddScreenButton(QGridLayout* grid, int row, int id, int bitmap, int labelId, const QString& label,
                         void (CVN36BConfigDlg::*handler)());
};

// ShowConfigurationScreen after its record was copied: runs the dialog modally, writes the change
// flags back and sets *changed when any flag is raised. A VN36B the project does not hold is refused
// with a message and nothing is written.
void RunConfigurationScreen(CVN36BContext& context, int* changed);

} // namespace vn36b
