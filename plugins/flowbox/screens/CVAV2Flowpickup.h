#pragma once
// The Flow Pickup Table page (333) of the VAV II sheet: the sensor type from the shared flow-sensor
// database or a table of the controller's own, ten points of differential pressure and velocity in
// the project's units, a custom table stored as a new sensor type and a sensor type deleted from the
// database. The values, checks and storage are the core's CFlowPickupValues; the page builds the
// window, moves the members in and out and enables the table by the sensor type and the box.
#include "CPluginPage.h"
#include "CVAV2PropSheet.h"
#include "FlowPickup.h"

#include "CDialog.h"

class QLineEdit;

namespace flowbox {

class CVAV2Flowpickup : public pluginkit::CPluginPageOf<CVAV2PropSheet> {
    Q_OBJECT
public:
    explicit CVAV2Flowpickup(CVAV2PropSheet& sheet);

    bool OnInitDialog() override;
    bool OnKillActive() override;
    bool StorePage() override;
    bool OnCommand(int id, int code) override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;

    CFlowPickupValues& Values() { return m_values; }

protected:
    void EnterPage() override { ShowControls(); }
    void ShowControls();

private:
    void OnSelchangeSensorType();
    void OnSensorButton();
    void CreateSensorType();
    void DeleteSensorType();
    void EnableTableEdit(bool enable);
    void ShowUnitLabels();
    // The table's check; false after its message, the failing edit taking the focus.
    bool ValidateTable();
    void FillSensorList();

    CFlowPickupValues m_values;
    CFlowSensorDatabase m_sensors;
    // The page stored: the controller is marked not commissioned in the sheet's store.
    bool m_markWaits = false;
};

// "Enter a Name for Pickup table" (dialog 135): a name of at most 30 characters, "Close" ends it.
class CPickupNameDlg : public pluginkit::CDialog {
    Q_OBJECT
public:
    static constexpr int kDialogId = 135;
    static constexpr int IDC_NAME = 1071;
    static constexpr int kMaxName = 30;
    explicit CPickupNameDlg(QWidget* parent = nullptr);

    QString m_strName;

private:
    QLineEdit* m_name;
};

} // namespace flowbox
