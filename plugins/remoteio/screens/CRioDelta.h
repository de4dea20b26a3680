#pragma once
// The Deltas page (dialog 310): the nine deltas of "nciDelta" in the project's units, each held to
// its range; leaving the page records whether its values passed, which OK tests.
#include "CPluginPage.h"
#include "CRioPropSheet.h"
#include "Deltas.h"

namespace remoteio {

class CRioDelta : public pluginkit::CPluginPageOf<CRioPropSheet> {
    Q_OBJECT
public:
    static constexpr int kDialogId = 310;
    static constexpr int kTemperatureEdits[4] = {1350, 1351, 1352, 1353};
    static constexpr int kTemperatureLabels[4] = {1340, 1341, 1342, 1343};
    static constexpr int IDC_HUMIDITY = 1354, IDC_PRESSURE = 1006, IDC_PRESSURE_UNIT = 1345, IDC_VOLTAGE = 1007,
                         IDC_CURRENT = 1355, IDC_CO2 = 1008;

    explicit CRioDelta(CRioPropSheet& sheet);

    bool OnInitDialog() override;
    bool StorePage() override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;

    const CRioDeltas& Deltas() const { return m_deltas; }

private:
    CRioDeltas m_deltas;
    DeltaRange m_range;
    int m_units = 0;
};

} // namespace remoteio
