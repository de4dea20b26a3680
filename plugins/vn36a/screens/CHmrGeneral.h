#pragma once
// The "General" page: the controller's name and Neuron ID, its real-time clock (time base, GMT
// reference, daylight saving and its dates), its UTC offset and its time- and power-master roles.
// A role changes only when the sheet accepts the page.
#include "CHmrPage.h"
#include "ClockConfiguration.h"

class QLabel;

namespace vn36a {

class CHmrGeneral : public CHmrPage {
    Q_OBJECT
public:
    enum ControlId {
        IDC_SET_DATES = 1022, IDC_UTC_OFFSET = 1072, IDC_NEURON_ID = 1082, IDC_TIME_MASTER = 1102,
        IDC_POWER_MASTER = 1103, IDC_LINE_FREQUENCY = 1104, IDC_CRYSTAL = 1105, IDC_DAYLIGHT_SAVING = 1106,
        IDC_NAME = 1108, IDC_GMT_REFERENCE = 1109, IDC_UTC_SPIN = 1163, IDC_STOP_HOUR_SPIN = 1164,
        IDC_START_LINE = 1239, IDC_DAY_OF_WEEK = 1243, IDC_STOP_LINE = 1348, IDC_SPECIFIC_DATE = 1351,
        IDC_START_HOUR = 1353, IDC_STOP_HOUR = 1354, IDC_START_HOUR_SPIN = 1355
    };
    // "00-00-00-00-00-00" filled with the twelve digits of the ID.
    static QString NeuronIdText(const QString& neuronId);

    explicit CHmrGeneral(CHmrPropSheet& sheet);

    bool OnInitDialog() override;
    void OnTimeMaster();
    void OnPowerMaster();
    void OnSetStartStopDates();
    void OnEnableDaylightSavings();

protected:
    void ReadImages() override;
    void ShowPage() override;
    bool StorePage() override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;
    bool OnCommand(int id, int code) override;
    bool IsChange(int id, int code) const override;

private:
    void ShowDaylightSavingDates();
    void EnableDaylightSavingControls(bool enable);
    void RestoreDateTypeRadios();
    void ApplyMasterRoles();
    // The question of taking or giving up a role; No puts the box back.
    void AskRole(int& box, int wasMaster, const QString& take, const QString& giveUp);

    ClockConfiguration m_clock;
    int m_nDateType = 0; // 0 specific date, 1 day of the week
    int m_bTimeMaster = 0, m_bPowerMaster = 0;
    int m_bWasTimeMaster = 0, m_bWasPowerMaster = 0;
    QLabel* m_startLine = nullptr;
    QLabel* m_stopLine = nullptr;
};

} // namespace vn36a
