#pragma once
// The project name dialog (345). Restore mode (the opener leaves the choice at 0): keep the restored
// project's name or give a new one; left alone for 30 seconds it keeps the name. New-name mode (the
// opener sets the choice to -1): the project to copy and the copy's name; it never ends by itself.
// The opener puts the name for the caption in m_strNewName, runs the dialog and reads the members.
#include <QDialog>
#include <QString>

class CFilterEdit;
namespace platform {
class CCountdownLabel;
}
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

class CProjectNameDlg : public QDialog {
public:
    explicit CProjectNameDlg(QWidget* parent = nullptr);
    ~CProjectNameDlg() override;

    QString m_strNewName;     // edit 1266
    QString m_strProjectName; // combo 1005 (new-name mode)
    int m_nChoice = 0;        // 0 same name, 1 a different name; -1 from the opener: new-name mode

    // The time-out of restore mode, in milliseconds.
    static constexpr int TimeOut = 30000;
    static constexpr int TimerId = 1026;

    void OnInitDialog();
    void OnOK();
    void OnSameName();
    void OnDifferentName();
    void OnTimer();
    bool TimerRunning() const { return m_nTimer != 0; }

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void StopTimer();
    void UpdateData(bool save);

    QRadioButton* m_sameName = nullptr;
    QRadioButton* m_differentName = nullptr;
    QLabel* m_projectLabel = nullptr;
    QComboBox* m_projects = nullptr;
    CFilterEdit* m_newName = nullptr;
    QPushButton* m_ok = nullptr;
    int m_nTimer = 0;
    platform::CCountdownLabel* m_countdown = nullptr;
    bool m_initialised = false;
};
