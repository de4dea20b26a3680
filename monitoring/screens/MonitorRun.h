#pragma once
// One monitoring run as InitMonitor makes it: the controller, the status query, the layout and the
// sheet its model's builder makes, run modally.
#include "MonitorLibrary.h"

#include <cstdint>
#include <functional>

namespace monitoring {

class CMonitorPropSheet;

// 1 once the sheet was shown and closed (or the model has none), 0 when the device did not answer.
int RunMonitor(int networkId, std::uint8_t subnetId, std::uint8_t controllerId);
// Reads the layout and runs the sheet; 1.
int GetControllerSheetInfoAndDisplay(CControllerDBListAndUpdate& controller);

// The builders of the model table: the sheet with its pages for the tabs, its type caption set;
// null for a model outside the table. The pages belong to the sheet.
class CMonitorSheetBuilder {
public:
    explicit CMonitorSheetBuilder(CControllerDBListAndUpdate& controller) : m_controller(controller) {}
    int ShowSheet();

private:
    CControllerDBListAndUpdate& m_controller;
};

} // namespace monitoring
