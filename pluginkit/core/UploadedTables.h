#pragma once
// What an upload brought into the project that the plug-ins of the models that name their points
// (models::NamedPoints) cannot read in "User_Attribute_Name_Table" and "Object_Name_Table": the part
// of the check before the host keeps an upload that such plug-ins share.
#include "ProjectRecords.h"

#include <QString>
#include <QStringList>

#include <functional>

class CCorvexProjectDatabase;

namespace pluginkit {

// Why those of the controller's two tables that the upload changed (changed names the file variables
// whose images it changed), as the project holds them now, hold no configuration its plug-in reads,
// in words: "User_Attribute_Name_Table" without its model's header (table type 1 and the model's
// count of entries), or a point's or a loop's name that the plug-in's name rule (readableName) does
// not take, the first found. Empty when they read.
QString UnreadableNameTables(CCorvexProjectDatabase& db, const ControllerData& controller, const QStringList& changed,
                             const std::function<bool(const QString&)>& readableName);

} // namespace pluginkit
