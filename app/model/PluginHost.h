#pragma once
// The host side of the controller plug-ins: Application Selection, and the callback through which a
// plug-in reports another controller whose configuration it changed.
#include <QString>
#include <cstdint>

class CController;

// Shows the configuration screens of the project's current controller, whose type the caller passes.
void ShowApplicationSelection(int controllerType);
// The callback handed to plug-ins: sets the configuration state of the named controller of the open
// network.
void NotifyControllerChanged(QString controllerName, std::uint32_t configState);
// 1 and the controller when the open network has a controller of exactly that name; otherwise 0 and
// null (the out value stays as it was when no network is open).
int FindControllerByName(QString controllerName, CController** controller);
