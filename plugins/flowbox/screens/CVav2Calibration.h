#pragma once
// The Temperature Calibration page (1538) of the VAV II's calibration sheet: the kit's calibration
// controls over the temperature sensors the device's nciIoSelect configures, Refresh 1022. It turns the
// sheet's buttons into one "&Close".
#include "CSensorCalibrationPanel.h"
#include "PropertyPage.h"
#include "VavContext.h"

namespace flowbox {

class CVav2Calibration : public pluginkit::PropertyPage {
    Q_OBJECT
public:
    enum Ids { IDD_TEMPERATURE_CALIBRATION = 1538, IDC_REFRESH = 1022 };

    explicit CVav2Calibration(CVavContext& context);

    bool OnInitDialog() override;
    int OnNotify(int code) override;
    pluginkit::CSensorCalibrationPanel* Panel() const { return m_panel; }

private:
    void ArrangeSheetButtons();

    CVavContext& m_context;
    pluginkit::CSensorCalibrationPanel* m_panel = nullptr;
};

} // namespace flowbox
