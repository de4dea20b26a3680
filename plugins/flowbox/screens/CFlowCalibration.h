#pragma once
// The Flow Calibration page (136) of the VAV II's calibration sheet: the Action radios, the value
// panel of the chosen view, the status window and Calibrate and Start, mirrored from the page's model
// (FlowCalibration.h), which runs the actions and the calibrations against the device.
#include "FlowCalibration.h"
#include "PropertyPage.h"
#include "VavContext.h"

#include <array>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace flowbox {

class CFlowCalibration : public pluginkit::PropertyPage {
    Q_OBJECT
public:
    enum Ids {
        IDD_FLOW_CALIBRATION = 136,
        IDC_STATUS = 1001,
        IDC_FLOW_SETPOINT = 1002,
        IDC_MEASURED_FLOW = 1003,
        IDC_DAMPER = 1004,
        IDC_TIME_REMAINING = 1005,
        IDC_DISPLAYED_FLOW = 1008,
        IDC_CALIBRATE = 1022,
        IDC_MAXIMUM = 1069,
        IDC_MINIMUM = 1070,
        IDC_SETPOINT = 1071,
        IDC_ZERO = 1072,
        IDC_RESET = 1073,
        IDC_VALUE_GROUP = 1084,
        IDC_START = 1085,
    };

    explicit CFlowCalibration(CVavContext& context);
    ~CFlowCalibration() override;

    bool OnInitDialog() override;
    bool OnKillActive() override;
    bool OnQueryCancel() override;
    void OnCancel() override;
    void OnOK() override;
    bool OnCommand(int id, int code) override;
    int OnNotify(int code) override;

    // The page's model while its window lives.
    CFlowCalibrationModel* Model() const { return m_model.get(); }

private:
    void ToControls();
    void FromControls();
    void ShowView();

    CVavContext& m_context;
    std::unique_ptr<CFlowCalibrationModel> m_model;
    std::array<QRadioButton*, CFlowCalibrationModel::kRadios> m_radios{};
    std::array<QLabel*, CFlowCalibrationModel::kRows> m_labels{};
    std::array<QLineEdit*, CFlowCalibrationModel::kRows> m_edits{};
    std::array<QLabel*, CFlowCalibrationModel::kRows> m_units{};
    QGroupBox* m_group = nullptr;
    QPlainTextEdit* m_status = nullptr;
    QPushButton* m_calibrate = nullptr;
    QPushButton* m_start = nullptr;
};

} // namespace flowbox
