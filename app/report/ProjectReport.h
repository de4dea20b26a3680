#pragma once
// What the project documentation report shares between the project's sections, the item selection
// dialog and the plug-in sections.
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

// The networks to document, by exact name: the names of the network's selected controllers, or no
// list when the whole network is selected. The report's passes both walk it in its own (name) order.
using DocumentSelection = std::map<QString, std::optional<QStringList>>;

// The catalogue's type name of the controller type (empty when the catalogue does not know it).
void GetControllerTypeNameFromGenericDB(int controllerType, QString& typeName);

// Whether the plug-in of the controller type writes a documentation section; other types get a line
// with their controller's name.
bool HasDocumentationSection(int controllerType);
