#include "UploadCheck.h"

#include "ExtensionLists.h"
#include "UploadedTables.h"

#include <algorithm>

namespace vn36a {

QString UnreadableUpload(CCorvexProjectDatabase& db, const ControllerData& controller, const QStringList& changed)
{
    // The names go into the extension records' lists as they are.
    return pluginkit::UnreadableNameTables(db, controller, changed, [](const QString& name) {
        return std::all_of(name.begin(), name.end(), &extlists::IsRecordSafe);
    });
}

} // namespace vn36a
