#pragma once
// Whether the plug-in reads a building manager's configuration as an upload left it in the project,
// before the host keeps the upload: its pages read the points' and loops' names from the two name
// tables, each under the entry names' rule.
#include "ProjectRecords.h"

#include <QString>
#include <QStringList>

class CCorvexProjectDatabase;

namespace vn36a {

// Why it does not read the file variables the upload changed (named), in words (the first thing
// found); empty when it reads them.
QString UnreadableUpload(CCorvexProjectDatabase& db, const ControllerData& controller, const QStringList& changed);

} // namespace vn36a
