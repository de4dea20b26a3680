#pragma once
// Whether the plug-in reads a plant controller's configuration as an upload left it in the project,
// before the host keeps the upload: the name tables, and every input and output of a kind its pages
// know.
#include "ProjectRecords.h"

#include <QString>
#include <QStringList>

class CCorvexProjectDatabase;

namespace vn36c {

// Why it does not read the file variables the upload changed (named), in words (the first thing
// found); empty when it reads them.
QString UnreadableUpload(CCorvexProjectDatabase& db, const ControllerData& controller, const QStringList& changed);

} // namespace vn36c
