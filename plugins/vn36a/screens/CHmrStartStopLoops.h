#pragma once
// The "Start/ Stop Loops" page: one of the eight start/stop loops at a time, its name, bypass and
// disable inputs and output (own points or other controllers'), schedule, times, occupancy priority
// and DLC load. The page keeps the loops' model (StartStopLoops.h) and writes it into the sheet's
// images when the sheet is accepted.
#include "CHmrPage.h"
#include "StartStopLoops.h"

#include <array>

namespace vn36a {

class CHmrLocalPointCombo;

class CHmrStartStopLoops : public CHmrPage {
    Q_OBJECT
public:
    enum ControlId {
        IDC_LOOP = 1003, IDC_NAME = 1000, IDC_CHANGE_NAME = 1026, IDC_LOOP_NUMBER = 1232, IDC_BYPASS = 1223,
        IDC_DISABLE = 1008, IDC_OCCUPANCY = 1224, IDC_OUTPUT = 1006, IDC_BYPASS_CHECK = 1349,
        IDC_DISABLE_CHECK = 1350, IDC_OCCUPANCY_CHECK = 1351, IDC_OUTPUT_CHECK = 1352, IDC_BYPASS_TEXT = 1001,
        IDC_DISABLE_TEXT = 1002, IDC_OCCUPANCY_TEXT = 1004, IDC_OUTPUT_TEXT = 1005, IDC_BYPASS_REMOTE = 1353,
        IDC_DISABLE_REMOTE = 1325, IDC_OCCUPANCY_REMOTE = 1024, IDC_OUTPUT_REMOTE = 1025, IDC_NOT = 1079,
        IDC_SCHEDULE = 1009, IDC_DLC_LOAD = 1027, IDC_PRIORITY = 1007, IDC_BYPASS_TIME = 1228,
        IDC_MIN_OFF = 1225, IDC_MIN_ON = 1226
    };
    // The point rows: bypass, disable, occupancy, output.
    enum Row { Bypass = 0, Disable = 1, Occupancy = 2, Output = 3 };

    explicit CHmrStartStopLoops(CHmrPropSheet& sheet);

    bool OnInitDialog() override;
    ssloop::StartStopLoops& Loops() { return m_loops; }
    int CurrentLoop() const { return m_current; }

    void OnLoopSelChange();
    void OnScheduleSelChange();
    // False when the name was refused.
    bool OnChangeName();
    void OnRemoteCheck(int row);
    void OnRemoteButton(int row);

protected:
    void ReadImages() override;
    void EnterPage() override;
    void LeavePage() override;
    bool StorePage() override;
    bool IsChange(int id, int code) const override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;

private:
    void FillPointCombos();
    void FillScheduleCombo();
    void ShowLoop(int loop);
    void ShowRemoteRows();
    void StoreCurrentLoop();
    RemoteSlot* SlotOf(ssloop::StartStopLoop& loop, int row);

    ssloop::StartStopLoops m_loops;
    int m_current = 0;
    bool m_switching = false;

    int m_bypassTime = 0;
    QString m_name;
    int m_schedule = -1;
    QString m_loopText;
    std::array<int, 4> m_remote{};
    std::array<QString, 4> m_remoteText;
    int m_priority = 0;
    int m_dlcIndex = -1;
    int m_not = 0;
    int m_minOff = 0;
    int m_minOn = 0;

    std::array<CHmrLocalPointCombo*, 4> m_points{};
};

} // namespace vn36a
