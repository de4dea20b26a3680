/*
 * Translates between the addresses that assignment entries store and the texts a page shows, and
 * finds which targets are still open and which input drives them. A text is split at its colon and
 * looked up by name; a stored address is looked up by number and its text built from the names
 * found. A lookup fills the key fields of a record, hands it to the database and returns the
 * completed record, or none. Where no database is passed, the plug-in's global pointers serve, and
 * a null one yields no result instead of a lookup.
 */
#include "AssignmentTargets.h"

#include "CCorvexGenericDatabase.h"
#include "CatalogueFields.h"
#include "CCorvexProjectDatabase.h"
#include "ControllerModels.h"
#include "PluginExports.h"
#include "VN36C.h"

namespace pluginkit {

std::optional<ControllerData> ControllerAt(CCorvexProjectDatabase& db, int network, int subnet, int node)
{
    // Subnet and node are cut to a byte, so 257 would look up 1.
    ControllerData controller;
    controller.Network_ID = network;
    controller.Subnet_ID = std::uint8_t(subnet);
    controller.Controller_ID = std::uint8_t(node);
    if (!db.Get_controller(controller))
        return std::nullopt;
    return controller;
}

std::optional<ControllerData> ControllerAt(int network, int subnet, int node)
{
    if (!m_pDLLProjDbsPtr)
        return std::nullopt;
    return ControllerAt(*m_pDLLProjDbsPtr, network, subnet, node);
}

std::optional<CObjectData> ObjectOf(CCorvexProjectDatabase& db, const ControllerData& controller, int objectId)
{
    CObjectData object;
    object.Network_ID = controller.Network_ID;
    object.Subnet_ID = controller.Subnet_ID;
    object.Controller_ID = controller.Controller_ID;
    // Table entries hold the object number in 16 bits, but only the low byte is the key: 258 finds
    // object 2.
    object.Object_ID = std::uint8_t(objectId);
    if (!db.GetSingleObject(object))
        return std::nullopt;
    return object;
}

// AssignmentText and the table's repair both rely on this test to decide whether an entry's object
// number means anything.
bool HasAssignableObjects(const ControllerData& controller)
{
    return controller.Controller_Type == ctype::VN36C;
}

std::optional<AssignmentTarget> ResolveAssignmentTarget(CCorvexProjectDatabase& db, int network, const QString& text)
{
    // The first colon divides the text: "VN36C_1:Loop 3" gives the controller "VN36C_1" and the
    // object "Loop 3". Later colons stay in the object's name.
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    AssignmentTarget target;
    if (!db.GetControllerDetailsFromName(network, colon < 0 ? text : text.left(colon), target.controller))
        return std::nullopt;
    if (colon >= 0) {
        CObjectData object;
        object.Network_ID = target.controller.Network_ID;
        object.Subnet_ID = target.controller.Subnet_ID;
        object.Controller_ID = target.controller.Controller_ID;
        // The object is sought by its name; its real number comes from the record found.
        object.Object_ID = 0;
        object.Object_Name = text.mid(colon + 1);
        // An empty object name would match every object of the controller.
        if (object.Object_Name.isEmpty() || !db.GetSingleObject(object))
            return std::nullopt;
        target.object = object;
    }
    return target;
}

std::optional<AssignmentTarget> ResolveAssignmentTarget(int network, const QString& text)
{
    if (!m_pDLLProjDbsPtr)
        return std::nullopt;
    return ResolveAssignmentTarget(*m_pDLLProjDbsPtr, network, text);
}

QString AssignmentText(int network, int subnet, int node, int objectId)
{
    const std::optional<ControllerData> controller = ControllerAt(network, subnet, node);
    if (!controller)
        return {};
    if (!HasAssignableObjects(*controller))
        return controller->Controller_Name;
    // The global pointer needs no test here, as ControllerAt above returns a controller only when
    // it is set. Object 0 is not looked up, so a VN36C entry without an object gives an empty
    // text.
    const std::optional<CObjectData> object =
        objectId == 0 ? std::nullopt : ObjectOf(*m_pDLLProjDbsPtr, *controller, objectId);
    if (!object)
        return {};
    return QStringLiteral("%1:%2").arg(controller->Controller_Name, object->Object_Name);
}

// "controller:object" of every object the filter finds whose controller is in the project.
static void AppendObjectTargets(CObjectData filter, QStringList& names)
{
    // Uses the global pointer untested, so a caller must return early when it is null, as both do.
    CObjectDataList objects;
    m_pDLLProjDbsPtr->GetObjectDetails(filter, objects);
    for (const auto& object : objects)
        if (const std::optional<ControllerData> owner =
                ControllerAt(object->Network_ID, object->Subnet_ID, object->Controller_ID))
            names << QStringLiteral("%1:%2").arg(owner->Controller_Name, object->Object_Name);
}

QStringList UnscheduledTargets(int network, const QString& exclude)
{
    QStringList names;
    if (!m_pDLLProjDbsPtr)
        return names;
    QStringList controllers;
    m_pDLLProjDbsPtr->Get_List_of_unscheduled_controllers(network, controllers);
    // The excluded name is compared with controllers alone; objects of that controller can still
    // be listed below.
    for (const QString& name : std::as_const(controllers))
        if (name != exclude)
            names << name;
    CObjectData filter;
    filter.Network_ID = network;
    filter.Scheduled = 0;
    AppendObjectTargets(filter, names);
    return names;
}

std::optional<QString> ScheduleInputOf(CCorvexGenericDatabase& catalogue, int type)
{
    constexpr unsigned char kScheduleMechanism = 5;
    QStringList names;
    // The list is tested as well as the call, because front needs at least one name. When several
    // inputs are marked, the first counts.
    if (!catalogue.GetNVNameByTarnMechIDFromGenDBS(std::uint8_t(type), kScheduleMechanism, names) || names.isEmpty())
        return std::nullopt;
    return names.front();
}

std::optional<QString> ScheduleInputOf(int type)
{
    if (!m_pDLLGenDbsPtr)
        return std::nullopt;
    return ScheduleInputOf(*m_pDLLGenDbsPtr, type);
}

std::optional<int> ScheduleInputIndexOf(CCorvexGenericDatabase& catalogue, const AssignmentTarget& target)
{
    const int type = target.controller.Controller_Type;
    // Makes the same choice as ScheduleInputOf(target), but on the catalogue passed in, so the
    // global one is not needed. The two must be changed together.
    const std::optional<QString> input = target.object
                                             ? std::optional<QString>(models::vn36c::ScheduleInputName(target.object->Object_ID))
                                             : ScheduleInputOf(catalogue, type);
    if (!input)
        return std::nullopt;
    const std::optional<NetworkVariableDetails> nv = CatalogueNV(catalogue, type, *input);
    if (!nv)
        return std::nullopt;
    return nv->NV_Index;
}

namespace {

// The member pointer picks the count, so schedules and sheds share one path. The new count comes
// from the record given, not from a fresh read: with Scheduled 2 in it, one more stores 3 whatever
// the row holds by then. Two changes in a row need the record fetched again, or updated, in
// between.
bool StoreObjectCount(const CObjectData& given, int CObjectData::*count, bool more)
{
    if (!m_pDLLProjDbsPtr)
        return false;
    CObjectData object = given;
    if (more)
        ++(object.*count);
    else if (object.*count > 0)
        --(object.*count);
    // The key carries just the four numbers that address the row; the new count travels in the
    // full record beside it.
    CObjectData key;
    key.Network_ID = object.Network_ID;
    key.Subnet_ID = object.Subnet_ID;
    key.Controller_ID = object.Controller_ID;
    key.Object_ID = object.Object_ID;
    return m_pDLLProjDbsPtr->SetSingleObject(key, object) != 0;
}

} // namespace

bool CountObjectSchedule(const CObjectData& object, bool more)
{
    return StoreObjectCount(object, &CObjectData::Scheduled, more);
}

bool CountObjectShed(const CObjectData& object, bool more)
{
    return StoreObjectCount(object, &CObjectData::DLCShed, more);
}

QStringList UnshedTargets(int network)
{
    QStringList names;
    if (!m_pDLLProjDbsPtr)
        return names;
    m_pDLLProjDbsPtr->Get_List_of_unshed_controllers(network, names);
    CObjectData filter;
    filter.Network_ID = network;
    // Rests on the count that CountObjectShed keeps: an object leaves the offer once its count is
    // above 0 and returns when it is back at 0.
    filter.DLCShed = 0;
    AppendObjectTargets(filter, names);
    return names;
}

std::optional<QString> ScheduleInputOf(const AssignmentTarget& target)
{
    if (target.object)
        return models::vn36c::ScheduleInputName(target.object->Object_ID);
    return ScheduleInputOf(target.controller.Controller_Type);
}

// Asks no catalogue and always gives a name, whereas a schedule input may be none.
QString ShedInputOf(const AssignmentTarget& target)
{
    if (target.object)
        return models::vn36c::ShedInputName(target.object->Object_ID);
    return QStringLiteral("nviDlcShed");
}

} // namespace pluginkit
