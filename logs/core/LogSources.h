#pragma once
// What the logs viewer's windows read of the project and the catalogue: the project's unit system,
// the commissioned controllers whose logs can be read and the log kinds of their model, and what a
// trend's point is (its controller, and the state texts of a VN36C's digital switch).
#include "ProjectRecords.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace qenlogs {

// 1 metric, 0 British; nothing without a project.
std::optional<int> ProjectUnitSystem();

// The network's commissioned controllers of the models whose logs are read, model by model in the
// table's order.
std::vector<ControllerData> CommissionedLogReaders(int network);
// The names of the log kinds the catalogue gives a model, in its order.
QStringList LogKindsOf(int controllerType);

// The node and type of the trend point's controller, found by its name beside the caller's.
struct TrendPointController {
    int node = 0;
    int type = 0;
};
TrendPointController TrendPointControllerOf(const ControllerData& caller, const QString& controllerName);

// A VN36C's digital switch point ("DISwitch1_LogicalState" to "DISwitch8_LogicalState").
bool IsDigitalSwitchPoint(const QString& pointName, int controllerType);
// The "<text for 0>/<text for other values>" of the point's state unit, as the extension record of
// the controller at that node of the caller's subnet gives it; empty when it gives none.
QString DigitalStateText(const ControllerData& caller, const QString& pointName, int nodeId);

} // namespace qenlogs
