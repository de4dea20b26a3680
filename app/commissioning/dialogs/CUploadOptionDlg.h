#pragma once
// Dialog 342 "Lumetra Upload Option": upload only chosen file variables of a VN36A or VN36C (Yes, 1)
// or all of them (No, 2). Left alone for 45 s it answers No, counting the seconds down, so a batch
// upload never waits.
#include <QDialog>

class QLabel;
namespace platform {
class CCountdownLabel;
}

class CUploadOptionDlg : public QDialog {
    Q_OBJECT
public:
    explicit CUploadOptionDlg(int controllerType, QWidget* parent = nullptr);
    ~CUploadOptionDlg() override;

    int exec() override;

    static constexpr int kTimeoutMs = 45000;
    static constexpr int Yes = 1;
    static constexpr int No = 2;

private:
    void End(int result);

    int m_nControllerType;
    QLabel* m_question;
    platform::CCountdownLabel* m_countdown;
    int m_timer = 0;
};
