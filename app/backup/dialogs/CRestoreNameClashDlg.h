#pragma once
// Dialog 313 "Corvex Project Restore": the restored project's name is that of an existing project.
// ABORT (the default, 12), OVERWRITE (10) or RENAME to the name typed (11). Left alone for 45 seconds
// it answers by itself, counting the seconds down: OVERWRITE in a batch (m_bOverwriteWhenLeftAlone),
// which must never wait, else ABORT, so that nobody's project is overwritten by an answer he never
// gave; m_bLeftAlone says so. The opener puts the clashing name in m_strProjectName and 10 in
// m_nDecision; after OK it reads the decision and, for RENAME, the name.
#include <QDialog>
#include <QString>

class CFilterEdit;
namespace platform {
class CCountdownLabel;
}

class CRestoreNameClashDlg : public QDialog {
    Q_OBJECT
public:
    explicit CRestoreNameClashDlg(QWidget* parent = nullptr);
    ~CRestoreNameClashDlg() override;

    int m_nDecision = 12;
    QString m_strProjectName; // edit 1071
    bool m_bOverwriteWhenLeftAlone = false;
    bool m_bLeftAlone = false;

    static constexpr int TimerId = 1026;
    static constexpr int TimeOut = 45000;

    void OnInitDialog();
    void OnAbort();
    void OnOverwrite();
    void OnRename();
    void OnTimer();
    bool TimerRunning() const { return m_nTimer != 0; }

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void StopTimer();
    void DoDataExchange(bool save);

    CFilterEdit* m_name = nullptr;
    platform::CCountdownLabel* m_countdown = nullptr;
    int m_nTimer = 0;
    bool m_initialised = false;
};
