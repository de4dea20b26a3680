/*
 * Reads, writes and prints which object each bypass log watches. A log is stored as one word, a
 * poll table index in the high byte and a mark in the low byte, and the poll table entry at that
 * index says which controller and NV are polled. Reading follows that path from word to entry to
 * object text; writing turns the object text into a point, gives it a poll entry and packs the
 * word again. Both directions rely on the same object texts, a controller's name alone or
 * "controller:object", so BypassObjects and ReadBypassSetup must build them alike.
 */
#include "BypassLogSetup.h"

#include "CConfigImage.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CHmrContext.h"
#include "CReportWriter.h"
#include "CatalogueFields.h"
#include "ControllerModels.h"
#include "EntryNames.h"
#include "GeneralPollSlots.h"
#include "MessageBox.h"
#include "PageUtilities.h"
#include "PointRecords.h"
#include "HmrStrings.h"
#include "ProjectLookups.h"
#include "RemotePoints.h"
#include "StoreScope.h"
#include "StoreUndo.h"
#include "VN36C.h"

namespace vn36a {

namespace {

// The configuration fields are numbered from the first user bypass, so log index 0 is not
// necessarily field 0.
QString EntryField(int i)
{
    return QStringLiteral("TODBypass_%1").arg(kFirstUserBypass + i);
}

bool WatchesNothing(const QString& object)
{
    return object.compare(QLatin1String(kBypassUnconfigured), Qt::CaseInsensitive) == 0;
}

// Gives an empty text when the object or the project database is missing. ReadBypassSetup then
// finds no match in the list of objects.
QString ObjectName(int network, int subnet, int node, int objectId)
{
    if (!m_pDLLProjDbsPtr)
        return {};
    CObjectData object;
    object.Network_ID = network;
    object.Subnet_ID = std::uint8_t(subnet);
    object.Controller_ID = std::uint8_t(node);
    object.Object_ID = std::uint8_t(objectId);
    return m_pDLLProjDbsPtr->GetSingleObject(object) ? object.Object_Name : QString();
}

// The VN31's bypass point: the catalogue's last bypass-log point for its type.
std::optional<QString> VN31BypassPoint(int type)
{
    // The lookup takes two steps, the list of point names and then the details of the last one. A
    // reference without a colon is refused because PolledFieldOf splits the text into NV and
    // field.
    QStringList points;
    if (!m_pDLLGenDbsPtr
        || !m_pDLLGenDbsPtr->GetRemoteNVList(ctype::VN36A, std::uint8_t(type), 0, QLatin1String(kBypassKeyword), points)
        || points.isEmpty())
        return std::nullopt;
    QString reference;
    int fetched = 0;
    if (!m_pDLLGenDbsPtr->GetRemotePointDetails(ctype::VN36A, std::uint8_t(type), QLatin1String(kBypassKeyword),
                                                points.last(), reference, fetched)
        || !reference.contains(QLatin1Char(':')))
        return std::nullopt;
    return reference;
}

std::optional<QString> VN36CStatusPoint(int objectId)
{
    // The VN36C's control loops, then its start/stop loops.
    namespace tdx = models::vn36c;
    // Objects count from 1 and the status NVs from 0: object 3 gives
    // "nvoFTStatus_2:FlexStatEffOcc_2".
    if (objectId >= 1 && objectId <= tdx::kControlLoops)
        return QStringLiteral("nvoFTStatus_%1:FlexStatEffOcc_%1").arg(objectId - 1);
    const int first = tdx::ObjectNumber(tdx::Object::StartStopLoop, 1);
    // Here the field number is one above the NV number: the second start/stop loop gives
    // "nvoStStpStatus_1:SSStatEffOcc2". An object in neither range has no bypass point.
    if (objectId >= first && objectId < first + tdx::kStartStopLoops)
        return QStringLiteral("nvoStStpStatus_%1:SSStatEffOcc%2").arg(objectId - first).arg(objectId - first + 1);
    return std::nullopt;
}

// Joins the controller's name from the object text with the NV and field of its bypass point, the
// form in which the poll table takes an entry.
std::optional<pluginkit::PolledField> PolledFieldOf(const CHmrContext& context, const QString& object)
{
    const std::optional<QString> point = BypassPointOf(context, object);
    if (!point)
        return std::nullopt;
    const auto [nv, field] = SplitPointText(*point);
    return pluginkit::PolledField{SplitPointText(object).first, nv, field};
}

// The poll table the bypass logs take their entries from; a building manager without one refuses the
// store that runs, for the log of entry i.
std::optional<pluginkit::GeneralPollSlots> PollTable(const CHmrContext& context, int i)
{
    // Each call builds the table anew for the current controller, so a change made to an earlier
    // copy has to be stored before the next call.
    pluginkit::GeneralPollSlots poll = pluginkit::GeneralPollSlots::Of(context.m_CurrentController);
    if (poll.Loaded())
        return poll;
    pluginkit::RefuseStore(LoadString(IDS_STORING_BYPASS_LOG).arg(context.m_names.m_strBypassName[std::size_t(i)]),
                           LoadString(IDS_NO_GENERAL_POLL_TABLE).arg(context.m_CurrentController.Controller_Name));
    return std::nullopt;
}

bool ReleasePollEntry(const CHmrContext& context, int i, std::uint8_t index)
{
    std::optional<pluginkit::GeneralPollSlots> poll = PollTable(context, i);
    if (!poll)
        return false;
    // Releases and stores in one step, so that a table fetched afterwards can give the entry out
    // again.
    poll->Release(index);
    return poll->Store();
}

} // namespace

QStringList BypassObjects(const CHmrContext& context)
{
    // The unconfigured choice comes first and is there even without a project database.
    QStringList objects{QLatin1String(kBypassUnconfigured)};
    const int network = context.m_CurrentController.Network_ID;
    if (!m_pDLLProjDbsPtr)
        return objects;
    QStringList vn31;
    m_pDLLProjDbsPtr->Get_VN31_Controllers(network, vn31);
    for (const QString& name : vn31) {
        const std::optional<ControllerData> controller = pluginkit::ControllerNamed(network, name);
        // A model whose catalogue names no bypass point could never be stored: not offered.
        if (controller && !models::Of(controller->Controller_Type).Is(models::NoBypassLogChoice) &&
            VN31BypassPoint(controller->Controller_Type))
            objects << name;
    }
    // Only the network is set in the pattern, so the search is not narrowed to one controller.
    CObjectData pattern;
    pattern.Network_ID = network;
    CObjectDataList all;
    m_pDLLProjDbsPtr->GetObjectDetails(pattern, all);
    for (const std::unique_ptr<CObjectData>& object : all) {
        const QString controller = pluginkit::ControllerNameAt(network, object->Subnet_ID, object->Controller_ID);
        objects << controller + QLatin1Char(':') + object->Object_Name;
    }
    return objects;
}

BypassEntries ReadBypassSetup(const CHmrContext& context, const pluginkit::CConfigImage& image, const QStringList& objects)
{
    BypassEntries entries;
    const ControllerData& own = context.m_CurrentController;
    const pluginkit::GeneralPollSlots poll = pluginkit::GeneralPollSlots::Of(own);
    for (int i = 0; i < models::vn36a::kBypassLogs; ++i) {
        BypassEntry& e = entries[std::size_t(i)];
        // Each log starts as unconfigured, and every early continue below leaves it so.
        e.object = QLatin1String(kBypassUnconfigured);
        std::uint16_t value = 0;
        if (!image.Read(EntryField(i), value))
            continue;
        // A word of 0x0C01 gives poll index 12 and mark 1. Both are kept even when the log turns
        // out unconfigured, because WriteBypassSetup needs them to release or keep the entry.
        e.pollIndex = std::uint8_t(value >> 8);
        e.mark = std::uint8_t(value & 0xFF);
        if (e.mark != kBypassConfigured)
            continue;
        const std::optional<pointrecords::PointRecord> entry = poll.Entry(e.pollIndex);
        if (!entry)
            continue;
        ControllerData key;
        key.Network_ID = own.Network_ID;
        key.Subnet_ID = entry->subnet;
        // Only the low seven bits are the node's address: a stored 0x85 is looked up as node 5.
        key.Controller_ID = entry->node & 0x7F;
        const std::optional<ControllerData> controller = pluginkit::StoredController(key);
        // A poll entry that leads to no named controller, or back to the building manager itself,
        // is shown as unconfigured.
        if (!controller || controller->Controller_Name.isEmpty()
            || (controller->Subnet_ID == own.Subnet_ID && controller->Controller_ID == own.Controller_ID))
            continue;
        e.controller = controller->Controller_Name;
        // Kept so that WriteBypassSetup can tell whether the chosen object still means the same
        // controller and NV.
        if (const std::optional<NetworkVariableDetails> nv =
                pluginkit::CatalogueNVByIndex(controller->Controller_Type, entry->nvIndex))
            e.nv = nv->NV_Name;
        if (objects.contains(e.controller)) {
            e.object = e.controller;
            continue;
        }
        const QString object = e.controller + QLatin1Char(':') +
                               ObjectName(own.Network_ID, key.Subnet_ID, key.Controller_ID, entry->objectId);
        // An object that is not in the list becomes an empty text, not the unconfigured one.
        // WriteBypassSetup skips empty texts, so saving the page leaves such a log's word and poll
        // entry untouched.
        e.object = objects.contains(object) ? object : QString();
    }
    return entries;
}

std::optional<QString> BypassPointOf(const CHmrContext& context, const QString& object)
{
    const int network = context.m_CurrentController.Network_ID;
    // The whole text is tried as a controller's name first; only when no controller has it is it
    // split at the colon.
    if (const std::optional<ControllerData> vn31 = pluginkit::ControllerNamed(network, object))
        return VN31BypassPoint(vn31->Controller_Type);
    const auto [controllerName, objectName] = SplitPointText(object);
    const std::optional<ControllerData> controller = pluginkit::ControllerNamed(network, controllerName);
    // Objects are offered for other controllers too, but only those of a VN36C have a bypass
    // point. The rest end as unconfigured when stored.
    if (!controller || controller->Controller_Type != ctype::VN36C)
        return std::nullopt;
    const std::optional<int> objectId =
        pluginkit::ObjectNamed(network, controller->Subnet_ID, controller->Controller_ID, objectName);
    return objectId ? VN36CStatusPoint(*objectId) : std::nullopt;
}

bool WriteBypassSetup(CHmrContext& context, pluginkit::CConfigImage& image, BypassEntries& entries)
{
    // The entries take what the store gives them; a refused store tries it all again.
    pluginkit::RestoreIfRefused(entries);
    // Gathers refusals of the image's fields only. A failure at the poll table returns at once
    // instead.
    bool ok = true;
    for (int i = 0; i < models::vn36a::kBypassLogs; ++i) {
        BypassEntry& e = entries[std::size_t(i)];
        if (e.object.isEmpty())
            continue;
        // Taken before the entry is overwritten, since it decides whether there is an old poll
        // entry to release or rewrite.
        const bool wasConfigured = e.mark == kBypassConfigured;
        // Three cases follow: nothing is watched any more, the same controller and NV are watched
        // again, or the log moves to another point and needs a new poll entry.
        if (WatchesNothing(e.object)) {
            if (wasConfigured) {
                if (!ReleasePollEntry(context, i, e.pollIndex))
                    return false;
                e = BypassEntry{0, 0, {}, {}, e.object};
            }
        } else if (const std::optional<pluginkit::PolledField> point = PolledFieldOf(context, e.object);
                   e.mark != 0 && point && point->controller == e.controller && point->nv == e.nv) {
            // The same point again keeps its poll entry, written afresh from the point.
            if (wasConfigured && !WriteGeneralPollEntry(e.pollIndex, point->controller, point->nv, point->field))
                return false;
        } else {
            // The old entry is released before a new one is sought, so that even a full table has
            // room for a log that only changes its object.
            if (wasConfigured && !ReleasePollEntry(context, i, e.pollIndex))
                return false;
            std::optional<pluginkit::GeneralPollSlots> poll = PollTable(context, i);
            if (!poll)
                return false;
            // An object without a point, or whose controller is not found, leaves remote empty,
            // and so slot too. It then takes the same way as a full table.
            const std::optional<ControllerData> remote =
                point ? pluginkit::ControllerNamed(context.m_CurrentController.Network_ID, point->controller)
                      : std::nullopt;
            const std::optional<int> slot =
                remote ? poll->Assign(*point, PolledFieldUnit(context, *remote, point->nv, point->field))
                       : std::nullopt;
            if (slot) {
                if (!poll->Store())
                    return false;
                // The new index, controller and NV are put in the entry, so a second save without
                // changes takes the same-point branch.
                e = BypassEntry{kBypassConfigured, std::uint8_t(*slot), point->controller, point->nv, e.object};
            } else {
                // A point the table has no room for is stored unconfigured, and told once the store
                // is kept.
                pluginkit::WhenKept([text = QString::fromLatin1(kBypassNotWritten)
                                                .arg(context.m_names.m_strBypassName[std::size_t(i)])] {
                    // Shown only once the store is kept, so a refused store does not also report a
                    // log as unconfigured. The text is built beforehand, while the log's name is
                    // at hand.
                    platform::MessageBox(text);
                });
                e = BypassEntry{0, 0, {}, {}, QLatin1String(kBypassUnconfigured)};
            }
        }
        // Index 12 with mark 1 is packed as 0x0C01, the reverse of ReadBypassSetup. SetWord stands
        // before "&& ok" so that the remaining logs are still written after one field refused.
        ok = image.SetWord(EntryField(i), std::uint16_t(e.pollIndex << 8 | e.mark)) && ok;
    }
    return ok;
}

// Changes the names in the context only and returns whether any changed; storing them is left to
// the caller.
bool ResetUnconfiguredBypassNames(CHmrContext& context, const BypassEntries& entries)
{
    const QStringList defaults = models::vn36a::DefaultNames(models::vn36a::record::BypassLogNames);
    bool changed = false;
    for (int i = 0; i < models::vn36a::kBypassLogs; ++i) {
        QString& name = context.m_names.m_strBypassName[std::size_t(i)];
        // Any mark other than 0 protects the name, not just the configured one.
        if (entries[std::size_t(i)].mark != 0 || i >= defaults.size())
            continue;
        // A name that differs from the default only in case is left alone, and a default already
        // used by another object is not taken, which would give two objects the same name.
        if (name.compare(defaults[i], Qt::CaseInsensitive) != 0 && !IsObjectNameInUse(context, defaults[i])) {
            name = defaults[i];
            changed = true;
        }
    }
    return changed;
}

void PrintBypassLogConfiguration(CHmrContext& context, platform::CReportWriter& writer)
{
    // Reads the stored setup afresh, so the report does not show choices that were not saved.
    const BypassEntries entries =
        ReadBypassSetup(context, context.FV(QLatin1String(kBypassSetupFV)), BypassObjects(context));
    ReadBypassLogNames(context);
    writer.WriteTitle(QStringLiteral("VN36A Controller - Bypass Logs"), 70);
    writer.WriteColumnHeadings3(QStringLiteral("Bypass No."), QStringLiteral("Name"), QStringLiteral("Object"), 0);
    for (int i = 0; i < models::vn36a::kBypassLogs; ++i) {
        const BypassEntry& e = entries[std::size_t(i)];
        // Leaves out unconfigured logs and those whose object is not in the list. The numbers
        // printed are the logs' own, so they may have gaps.
        if (e.object.isEmpty() || WatchesNothing(e.object))
            continue;
        writer.WriteRow3(QStringLiteral("%1 ").arg(i + 1), context.m_names.m_strBypassName[std::size_t(i)], e.object, 0);
    }
    writer.WriteBanner(QStringLiteral("End of Bypass Logs"), 70);
}

} // namespace vn36a
