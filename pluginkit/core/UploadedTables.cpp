#include "UploadedTables.h"

#include "NameTables.h"
#include "PluginKitStrings.h"

namespace pluginkit {

namespace {

constexpr int kTableType = 1;

using NameRule = std::function<bool(const QString&)>;

QString UnreadableAttributeTable(CCorvexProjectDatabase& db, const ControllerData& controller,
                                 const NameRule& readableName)
{
    const int type = controller.Controller_Type;
    const nametables::UserAttributeTable attributes(db, controller);
    int tableType = 0, count = 0;
    if (!attributes.Header(tableType, count) || tableType != kTableType || count != nametables::AttributeEntries(type))
        return LoadString(IDS_UPLOAD_NO_TABLE_HEADER)
            .arg(nametables::kUserAttributeTable)
            .arg(tableType)
            .arg(count)
            .arg(kTableType)
            .arg(nametables::AttributeEntries(type));
    for (int entry = 1; entry <= nametables::LastWrittenEntry(type); ++entry) {
        QString name;
        if (attributes.Name(entry, name) && !readableName(name))
            return LoadString(IDS_UPLOAD_NAME_UNREADABLE).arg(nametables::AttributeNameField(type, entry));
    }
    return {};
}

QString UnreadableObjectNames(CCorvexProjectDatabase& db, const ControllerData& controller, const NameRule& readableName)
{
    const int type = controller.Controller_Type;
    const nametables::ObjectNameTable objects(db, controller);
    for (const nametables::Loop kind : {nametables::Loop::Control, nametables::Loop::StartStop, nametables::Loop::Logic})
        for (int n = 1; n <= nametables::LoopCount(type, kind); ++n) {
            QString name;
            if (objects.Read(kind, n, name) && !readableName(name))
                return LoadString(IDS_UPLOAD_NAME_UNREADABLE).arg(nametables::LoopNameField(type, kind, n));
        }
    return {};
}

} // namespace

QString UnreadableNameTables(CCorvexProjectDatabase& db, const ControllerData& controller, const QStringList& changed,
                             const NameRule& readableName)
{
    if (changed.contains(nametables::kUserAttributeTable))
        if (const QString why = UnreadableAttributeTable(db, controller, readableName); !why.isEmpty())
            return why;
    if (changed.contains(nametables::kObjectNameTable))
        return UnreadableObjectNames(db, controller, readableName);
    return {};
}

} // namespace pluginkit
