#pragma once
// The modal sheet of one monitoring run: OK hidden, Update (102) refreshes the active page, Cancel
// is Exit and asks before unsaved changes are lost, window timer 1000 refreshes the active page every
// 30 s on the platform clock; a thermostat's sheet shows the device clock beside the buttons.
#include "PropertySheet.h"

#include <memory>
#include <vector>

#include <QString>

class QLabel;
class QPushButton;

namespace pluginkit {
class PropertyPage;
}

namespace monitoring {

class ControllerConfig;

class CMonitorPropSheet : public pluginkit::PropertySheet {
    Q_OBJECT
public:
    static constexpr int kTimerId = 1000;
    static constexpr int kPollMs = 30000;
    static constexpr int kUpdateId = 102;
    static constexpr int kLoopsId = 101;
    static constexpr int kTimeLabelId = 158;
    static constexpr int kDeviceTimeId = 159;

    explicit CMonitorPropSheet(const QString& caption, QWidget* parent = nullptr, int firstPage = 0);
    ~CMonitorPropSheet() override;

    QString m_strTypeCaption;   // the help keyword of every page
    bool m_bUploadFailed = false;
    bool m_bSkipRefreshNotice = false;

    // Window timer 1000: started again only restarts its period.
    void SetPollTimer();
    void KillPollTimer();
    bool PollTimerRunning() const { return m_timer != 0; }

    void OnTimer();
    void OnUpdate();
    // The Loops button of a VN36A or VN36C: asks, reads the loop configuration and adds the loop
    // pages once; the button is hidden afterwards.
    void OnLoops();
    QPushButton* LoopsButton() const { return m_btnLoops; }
    bool LoopPagesAdded() const { return m_bLoopPagesAdded; }
    void RefreshActivePage();
    void RefreshDeviceTime();
    QPushButton* ExitButton() const;
    // The controller's configuration the model pages read (the builder's, for the sheet's life).
    void SetConfig(ControllerConfig* config) { m_config = config; }
    ControllerConfig* Config() const { return m_config; }

protected:
    bool OnInitDialog() override;
    void OnCancelCommand() override;
    void OnCloseBox() override;

private:
    // Exit and the close box: the focus to Exit, the question while Apply is enabled.
    bool MayClose();

    int m_timer = 0;
    ControllerConfig* m_config = nullptr;
    QLabel* m_stcTimeLabel = nullptr;
    QLabel* m_stcDeviceTime = nullptr;
    QPushButton* m_btnUpdate = nullptr;
    QPushButton* m_btnLoops = nullptr;
    bool m_bLoopPagesAdded = false;
    std::vector<std::unique_ptr<pluginkit::PropertyPage>> m_loopPages;
};

// The monitor sheet a page is on; null when none.
CMonitorPropSheet* MonitorSheetOf(const pluginkit::PropertyPage& page);
// The Help notice of a page: help by the sheet's type caption. True when the code was that notice.
bool ShowMonitorHelp(const pluginkit::PropertyPage& page, int code);
// The page's OK and Cancel stop the sheet's poll.
void StopPoll(const pluginkit::PropertyPage& page);

} // namespace monitoring
