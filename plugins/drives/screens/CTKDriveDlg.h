#pragma once
// Drive Parameters (dialog 4000) of the TK VFD: speeds, frequency, ramp times and the default speed
// scale with the reverse box, whose tick is the scale's sign. The title bar's close does nothing.
#include "CCallContext.h"
#include "CDialog.h"
#include "DriveConfig.h"

class QCheckBox;
class QPushButton;

namespace drives {

enum TkIds { IDC_REVERSE = 1029, IDC_TK_CANCEL = 2 };

class CTKDriveDlg : public pluginkit::CDialog {
    Q_OBJECT
public:
    explicit CTKDriveDlg(pluginkit::CCallContext& context, QWidget* parent = nullptr);

    bool ApplyEnabled() const;
    bool OnApply();
    void reject() override;

protected:
    bool OnInitDialog() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void OnChange();
    void OnOK();
    void OnCancel();

    pluginkit::CCallContext& m_context;
    QCheckBox* m_reverse;
    QPushButton* m_apply;
    QPushButton* m_ok;
    bool m_closing = false;
};

} // namespace drives
