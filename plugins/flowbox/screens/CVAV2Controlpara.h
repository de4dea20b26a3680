#pragma once
// The Control Parameters page (133) of the VAV II sheet: the six set points, the knob limits, the four
// flows or the flow offset of a Flow Tracking box, the duct size and area, and the metric flow unit.
// Its values, units, clean-up and storage are the core's CControlParaValues, the "Dia:" list the
// core's CDuctSizeTable; the page builds the window, takes the entries in the checking order of its
// data exchange and applies the show and enable rules on every activation.
#include "CPluginPage.h"
#include "CVAV2PropSheet.h"
#include "ControlParaValues.h"
#include "DuctSizeTable.h"

namespace flowbox {

class CVAV2Controlpara : public pluginkit::CPluginPageOf<CVAV2PropSheet> {
    Q_OBJECT
public:
    explicit CVAV2Controlpara(CVAV2PropSheet& sheet);

    bool OnInitDialog() override;
    bool OnKillActive() override;
    bool StorePage() override;
    bool OnCommand(int id, int code) override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;

    CControlParaValues& Values() { return m_values; }
    const CDuctSizeTable& DuctSizes() const { return m_ductSizes; }

protected:
    void EnterPage() override;
    void ShowControls();

private:
    int LoadDuctDiameterTable();
    void OnSelchangeDuctDiameter();
    void OnAsiaFlowUnits();
    void UpdateUnitLabels();
    void SetEnabled(int id, bool enabled);

    CControlParaValues m_values;
    CDuctSizeTable m_ductSizes;
    // The page stored: record 212 goes in the sheet's store.
    bool m_recordWaits = false;
    // The entry of the "Dia:" list shown, and the metric flow unit's box as the user left it.
    int m_nDuctIndex = 0;
    int m_nAsiaBox = 0;
};

} // namespace flowbox
