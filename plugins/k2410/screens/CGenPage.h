#pragma once
// The sheet's first page, "General": model, equipment, stages and auxiliary output, the sensor
// sources, the network time master and the daylight-saving period. Its store also writes the shared
// configuration back and marks the configuration changed for the caller; what the store could not
// bind is told once it is kept.
#include "CK2410Page.h"
#include "GeneralSettings.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace k2410 {

class CGenPage : public CK2410Page {
    Q_OBJECT
public:
    static constexpr int IDD = 2000;
    enum ControlId {
        IDC_MODEL = 2000, IDC_EQUIPMENT = 2001, IDC_HEAT_STAGES = 2002, IDC_COOL_STAGES = 2003, IDC_AUX = 2004,
        IDC_COOL_ACTION = 2008, IDC_HEAT_ACTION = 2012, IDC_REV_VALVE = 2013, IDC_ROOM_TEMP = 2014,
        IDC_HEAT_STAGES_LABEL = 2015, IDC_COOL_STAGES_LABEL = 2016, IDC_VALVE_LABEL = 2018,
        IDC_COOL_ACTION_LABEL = 2019, IDC_HUMIDITY = 2020, IDC_DISCHARGE = 2021, IDC_OUTDOOR = 2022,
        IDC_OCCUPANCY = 2023, IDC_TIME_MASTER = 2024, IDC_DAYLIGHT = 2025, IDC_START_MONTH = 2026,
        IDC_START_DAY = 2027, IDC_END_MONTH = 2028, IDC_END_DAY = 2029,
    };
    explicit CGenPage(CK2410CSPropSheet& sheet);

    GeneralSettings& Settings() { return m_settings; }
    void StoreConfigFields() override;

    bool OnInitDialog() override;
    bool OnCommand(int id, int code) override;

protected:
    void LeavePage() override;
    bool StorePage() override;
    void OnStored() override;
    void ShowValues() override;

private:
    void ReadControls();
    void FillStageLists();
    void ApplyRules();
    void OnModel();
    void OnEquipment();
    void OnHumidity();
    void OnTimeMaster();
    // A sensor input's new choice: "Network" asks for its source; the combo's old entry goes.
    void OnSensorInput(int input, const QString& previous);
    void OfferLoopDefaults(bool cool);
    QComboBox* Combo(int id) const;

    GeneralSettings m_settings;
    GeneralSettings::SaveNotes m_saved;
    QList<QComboBox*> m_combos;
    QCheckBox* m_timeMaster = nullptr;
    QCheckBox* m_daylight = nullptr;
    bool m_filling = false;
};

} // namespace k2410
