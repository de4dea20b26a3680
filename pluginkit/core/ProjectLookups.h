#pragma once
// What the screens ask of the open project about its controllers and objects, so that no screen holds
// the project itself: a controller by its name or its node, the names of one model's controllers, an
// object by its name. Each gives nothing (or an empty text or list) when no project is open or it
// holds no such row.
//
//     if (const std::optional<ControllerData> meter = pluginkit::ControllerNamed(network, name))
//         point.subnet = meter->Subnet_ID;
//     combo->addItems(pluginkit::ControllerNamesOfType(network, ctype::VN36C));
#include "ProjectRecords.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace pluginkit {

// A project is open with its catalogues.
bool ProjectIsOpen();
// The open project's version text (as files written from it carry it); empty without a project.
QString ProjectVersion();
std::optional<ControllerData> ControllerNamed(int network, const QString& name);
QString ControllerNameAt(int network, int subnet, int node);
QStringList ControllerNamesOfType(int network, int type);
// The stored record of the controller that key names by network, subnet and node.
std::optional<ControllerData> StoredController(const ControllerData& key);
// The number of the object of that name on the controller at that node.
std::optional<int> ObjectNamed(int network, int subnet, int node, const QString& name);

} // namespace pluginkit
