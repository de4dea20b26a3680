#pragma once
// Dialog 324: Quick or Full Commission of a VN36A or VN36C. Left alone for 45 s it takes the choice
// ticked (the option confirmed last in the batch unless the user ticked the other), naming it as it
// counts the seconds down, so a batch run never waits for the operator.
#include <QDialog>

class QRadioButton;
namespace platform {
class CCountdownLabel;
}

class CCommissionOptionDlg : public QDialog {
    Q_OBJECT
public:
    explicit CCommissionOptionDlg(int controllerType, QWidget* parent = nullptr);
    ~CCommissionOptionDlg() override;

    int exec() override;

    // -1 until the dialog ends; then 0 Quick, 1 Full, whatever ended it.
    int m_nOption = -1;

    static constexpr int kTimeoutMs = 45000;

private:
    void OnOK();
    void OnTimer();
    QString TickedText() const;

    int m_nControllerType;
    QRadioButton* m_quick;
    QRadioButton* m_full;
    int m_timer = 0;
    platform::CCountdownLabel* m_countdown = nullptr;
};
