/*
 * Edits the groups of the model held by CKeypaneContext and lists what can be put into them.
 * TreeControllers and LoopObjects offer the project's controllers and their loops.
 * AddObjectToGroup finds or creates the object, with its device and VN36A source where needed,
 * then sets the membership bit; RemoveObjectFromGroup and DeleteGroup clear that bit and release
 * an object whose last group is gone. A group is known by its position in Groups(), which deletion
 * leaves in place so that the other groups' bits keep their meaning. CheckSchedulesAsking is a
 * separate pass over the model's objects.
 */
#include "GroupRules.h"

#include "CCorvexProjectDatabase.h"
#include "CKeypaneContext.h"
#include "ControllerModels.h"
#include "KeypaneStrings.h"
#include "MessageBox.h"

#include <algorithm>
#include <array>

namespace keypane2 {

namespace {

// The kinds of the objects that stand for a whole device; a device's type is the one ControllerTypeOfKind
// gives for it.
constexpr std::array<int, 13> kDeviceKinds{0, 1, kind::HmrNode, kind::M5100Object, 25, kind::TdxNode, 77, 78, 79, 80, 81, 82, kind::K2410Object};

// The record number beyond which the memberships grow.
constexpr int kInitialGroupRecords = 56;

QString Counted(int id, int count)
{
    return LoadString(id).replace(QLatin1String("%1"), QString::number(count));
}

// Counts across all devices, because kObjectCapacity limits the whole configuration and not one
// device.
int ObjectCount(const CKeypaneContext& kp)
{
    int count = 0;
    for (const auto& device : const_cast<CKeypaneContext&>(kp).Devices())
        count += int(device->objects.size());
    return count;
}

// Ignores case, so with "Pumps" in the list "pumps" counts as taken; GroupPosition, by contrast,
// compares exactly.
bool ListHolds(const QStringList& names, const QString& name)
{
    return names.contains(name, Qt::CaseInsensitive);
}

// The device goes with its VN36A source when it has no object left.
void DropIfEmpty(CKeypaneContext& kp, PhysicalDevice* device)
{
    if (!device || !device->objects.empty())
        return;
    // The source is matched by the device's name, so it has to go first: DropDevice destroys the
    // device and the name with it.
    if (device->byModelTypeIndex == ctype::VN36A)
        std::erase_if(kp.HmrSources(), [&](const auto& source) { return source->Name() == device->name; });
    kp.DropDevice(device);
}

} // namespace

// RemoveObjectFromGroup cuts this text at the first colon to get the device back, so the device
// name must stand first and hold no colon itself.
QString EntryText(const QString& device, const QString& object)
{
    return device + QLatin1Char(':') + object;
}

// Looks the type up backwards by asking ControllerTypeOfKind about each listed kind. Kind 0 is a
// valid answer, so callers must test for >= 0 and not for nonzero. Type 0 gives -1 whatever the
// kinds return.
int DeviceObjectKind(int controllerType)
{
    for (int k : kDeviceKinds)
        if (LogicalObject::ControllerTypeOfKind(k) == controllerType && controllerType != 0)
            return k;
    return -1;
}

bool OffersLoops(int controllerType)
{
    for (int k = 0; k <= kind::Last; ++k)
        if (LogicalObject::IsLoopKind(k) && LogicalObject::ControllerTypeOfKind(k) == controllerType)
            return true;
    return false;
}

// A controller whose record cannot be read is passed over, and so is one whose type has no
// whole-device object.
std::vector<ControllerData> TreeControllers(CKeypaneContext& kp)
{
    std::vector<ControllerData> shown;
    QStringList names;
    if (!m_pDLLProjDbsPtr || !m_pDLLProjDbsPtr->GetControllersInNetworkFromProjectDatabase(kp.NetworkId(), names))
        return shown;
    for (const QString& name : names) {
        ControllerData record;
        if (!m_pDLLProjDbsPtr->GetControllerDetailsFromName(kp.NetworkId(), name, record))
            continue;
        if (DeviceObjectKind(record.Controller_Type) >= 0)
            shown.push_back(record);
    }
    return shown;
}

// Each loop slot has its own kind, the first kind of its family plus the slot number, so a device
// and a kind identify a loop without its name; FindObject and FindOrCreateObject rely on this.
// Thermostat slot 2 becomes HmrThermostatLoop + 2 with loop kind 1 and HmrControlLoop + 2 with
// loop kind 2. Other controller types give an empty list.
std::vector<ObjectEntry> LoopObjects(CKeypaneContext& kp, const ControllerData& controller)
{
    std::vector<ObjectEntry> loops;
    if (controller.Controller_Type == ctype::VN36A) {
        // The model's source when the display shows the VN36A, else one read for the purpose.
        std::unique_ptr<CHmrNodeData> read;
        const CHmrNodeData* hmr = kp.FindHmrNodeData(controller.Controller_Name);
        if (!hmr) {
            read = std::make_unique<CHmrNodeData>(kp, controller);
            hmr = read.get();
        }
        for (int i = 0; i < 6; ++i) {
            const int loopKind = hmr->thermostatLoopKinds[i];
            if (loopKind == 2)
                loops.push_back({hmr->thermostatLoopNames[i], kind::HmrControlLoop + i});
            else if (loopKind == 1)
                loops.push_back({hmr->thermostatLoopNames[i], kind::HmrThermostatLoop + i});
        }
        for (int i = 0; i < 8; ++i)
            if (hmr->startStopLoopStates[i] == 1)
                loops.push_back({hmr->startStopLoopNames[i], kind::HmrStartStopLoop + i});
    } else if (controller.Controller_Type == ctype::VN36C) {
        const CTdxLoopNames names(controller);
        // A slot with an empty name is skipped but still counted, so later kinds do not shift: the
        // names "", "Fan", "" give one entry of kind first + 1.
        const auto take = [&](const auto& each, int first) {
            for (int i = 0; i < int(each.size()); ++i)
                if (!each[i].isEmpty())
                    loops.push_back({each[i], first + i});
        };
        take(names.flexibleLoopNames, kind::TdxFlexibleLoop);
        take(names.startStopLoopNames, kind::TdxStartStopLoop);
        take(names.logicLoopNames, kind::TdxLogicLoop);
    }
    return loops;
}

std::vector<ObjectEntry> LoopObjects(CKeypaneContext& kp, const QString& controller)
{
    ControllerData record;
    if (!m_pDLLProjDbsPtr || !m_pDLLProjDbsPtr->GetControllerDetailsFromName(kp.NetworkId(), controller, record))
        return {};
    return LoopObjects(kp, record);
}

QStringList LiveGroupNames(const CKeypaneContext& kp)
{
    QStringList names;
    for (const GroupEntry& group : const_cast<CKeypaneContext&>(kp).Groups())
        if (!group.deleted)
            names << group.GroupName;
    return names;
}

// The position counts deleted groups too, as the membership bits do: with A deleted and B behind
// it, B is still at 1.
int GroupPosition(const CKeypaneContext& kp, const QString& name)
{
    const std::vector<GroupEntry>& groups = const_cast<CKeypaneContext&>(kp).Groups();
    for (int p = 0; p < int(groups.size()); ++p)
        if (!groups[p].deleted && groups[p].GroupName == name)
            return p;
    return -1;
}

// Membership is kept in the objects and not in the groups, so the whole model is walked.
std::vector<ObjectEntry> GroupMembers(CKeypaneContext& kp, int position)
{
    std::vector<ObjectEntry> members;
    if (position < 0)
        return members;
    for (const auto& device : kp.Devices())
        for (const auto& object : device->objects)
            if (object->InGroup(position))
                members.push_back({EntryText(device->name, object->sName), object->eType});
    return members;
}

// One bit per group, rounded up to whole bytes: 56 groups need (56 + 7) / 8 = 7 bytes, 57 need 8.
// Deleted groups count, as they keep their bit. New bytes are zero, so growing puts no object into
// a group.
void GrowMembership(CKeypaneContext& kp)
{
    const std::size_t bytes = (kp.Groups().size() + 7) / 8;
    for (const auto& device : kp.Devices())
        for (const auto& object : device->objects)
            if (object->groupBits.size() < bytes)
                object->groupBits.resize(bytes, 0);
}

// The limit applies to live groups, while the list also keeps the deleted ones, so Groups() can
// become longer than kGroupCapacity.
bool AddGroup(CKeypaneContext& kp, const QString& text, QString& message)
{
    if (kp.LiveGroups() >= kGroupCapacity) {
        message = QStringLiteral("%1 groups have already been created.").arg(kGroupCapacity);
        return false;
    }
    const QString name = text.trimmed();
    if (ListHolds(LiveGroupNames(kp), name)) {
        message = QStringLiteral("A group with the specified name already exists.\nSpecify a different name");
        return false;
    }
    if (name.isEmpty()) {
        message = QStringLiteral("Invalid Group Name");
        return false;
    }
    GroupEntry group;
    group.GroupName = name;
    kp.Groups().push_back(group);
    kp.SetLiveGroups(kp.LiveGroups() + 1);
    if (kp.Groups().size() > kInitialGroupRecords)
        GrowMembership(kp);
    kp.SetGroupsChanged(true);
    return true;
}

// Returns false with an empty message when there is nothing to rename: no text, no selection, or a
// selection that is no live group. Text of blanks only gets past that test and is refused as
// invalid after trimming. Members refer to the group by position, so they need no change.
bool RenameGroup(CKeypaneContext& kp, const QString& selected, const QString& text, QString& message)
{
    message.clear();
    const int position = GroupPosition(kp, selected);
    if (text.isEmpty() || selected.isEmpty() || position < 0)
        return false;
    const QString name = text.trimmed();
    if (name.isEmpty())
        message = QStringLiteral("Invalid Group Name");
    else if (name == selected)
        message = QStringLiteral("Please specify a different name");
    else if (ListHolds(LiveGroupNames(kp), name))
        message = QStringLiteral("A group with the specified name already exists.\nSpecify a different name");
    if (!message.isEmpty())
        return false;
    kp.Groups()[position].GroupName = name;
    kp.SetGroupsChanged(true);
    return true;
}

// Marks the entry instead of erasing it, because erasing would move every later group to another
// bit. Objects left without a group are released, and a device emptied by that goes too.
bool DeleteGroup(CKeypaneContext& kp, const QString& name)
{
    const int position = GroupPosition(kp, name);
    if (position < 0)
        return false;
    kp.Groups()[position].deleted = true;
    kp.SetLiveGroups(kp.LiveGroups() - 1);
    kp.SetGroupsChanged(true);
    // Collected first: releasing changes the lists being walked.
    std::vector<std::pair<PhysicalDevice*, LogicalObject*>> released;
    for (const auto& device : kp.Devices())
        for (const auto& object : device->objects) {
            if (!object->InGroup(position))
                continue;
            object->SetGroup(position, false);
            object->groupCount = std::max(0, object->groupCount - 1);
            if (object->groupCount == 0)
                released.emplace_back(device.get(), object.get());
        }
    // A device can appear here several times. It is dropped only with its last object, so the
    // pointers in the entries still to come stay good.
    for (const auto& [device, object] : released)
        ReleaseObject(kp, device, object);
    return true;
}

LogicalObject* FindObject(CKeypaneContext& kp, const QString& controller, int objectKind, PhysicalDevice** found)
{
    for (const auto& device : kp.Devices()) {
        if (device->name != controller)
            continue;
        for (const auto& object : device->objects)
            if (object->eType == objectKind) {
                if (found)
                    *found = device.get();
                return object.get();
            }
    }
    return nullptr;
}

// An object already in the model is returned before the limits are looked at, so it can join
// further groups when the configuration is full. The message must come in empty, as any text in it
// is taken for a refusal when the device is new. Membership is not set here; AddObjectToGroup does
// that.
LogicalObject* FindOrCreateObject(CKeypaneContext& kp, const QString& controller, const QString& objectName,
                                  int objectKind, QString& message)
{
    ControllerData record;
    if (!m_pDLLProjDbsPtr || !m_pDLLProjDbsPtr->GetControllerDetailsFromName(kp.NetworkId(), controller, record)) {
        message = LoadString(IDS_INVALID_CONTROLLER);
        return nullptr;
    }
    std::vector<std::unique_ptr<PhysicalDevice>>& devices = kp.Devices();
    const int objects = ObjectCount(kp);
    PhysicalDevice* device = nullptr;
    int position = 0;
    for (const auto& each : devices) {
        // Subnet, node and name must all agree. The mask drops bit 0x80 of the controller number,
        // so 0x85 is compared, and stored below, as 5.
        if (each->bySubnet == record.Subnet_ID && each->byNodeAddress == (record.Controller_ID & 0x7F) &&
            each->name == record.Controller_Name) {
            device = each.get();
            break;
        }
        ++position;
    }
    if (device) {
        for (const auto& object : device->objects)
            if (object->eType == objectKind)
                return object.get();
        if (objects >= kObjectCapacity) {
            message = Counted(IDS_OBJECTS_FULL, kObjectCapacity);
            return nullptr;
        }
    } else {
        // All limits are tested before anything is added, so a refusal leaves the model as it was.
        const bool vn36a = record.Controller_Type == ctype::VN36A;
        if (objects >= kObjectCapacity)
            message = Counted(IDS_OBJECTS_FULL, kObjectCapacity);
        else if (int(devices.size()) >= kDeviceCapacity)
            message = Counted(IDS_DEVICES_FULL, kDeviceCapacity);
        else if (vn36a && kp.HmrSources().size() >= kHmrDevices)
            message = Counted(IDS_VN36AS_FULL, kHmrDevices);
        if (!message.isEmpty())
            return nullptr;
        if (vn36a)
            kp.HmrSources().push_back(std::make_unique<CHmrNodeData>(kp, record));
        auto added = std::make_unique<PhysicalDevice>();
        added->bySubnet = record.Subnet_ID;
        added->byNodeAddress = record.Controller_ID & 0x7F;
        added->byModelTypeIndex = std::uint8_t(record.Controller_Type);
        added->name = record.Controller_Name;
        devices.push_back(std::move(added));
        device = devices.back().get();
        position = int(devices.size()) - 1;
    }
    auto object = std::make_unique<LogicalObject>();
    object->SetKind(objectName, std::uint8_t(objectKind), std::uint8_t(position));
    object->SelectAllPoints(kp);
    object->SetDefaultPrimary();
    device->objects.push_back(std::move(object));
    return device->objects.back().get();
}

// The group's ObjectCount and the object's groupCount rise with the membership bit. When
// groupCount falls to 0 the object is released, so bit and count must change together; the
// duplicate check keeps a second add from counting twice.
LogicalObject* AddObjectToGroup(CKeypaneContext& kp, int position, const QString& controller,
                                const QString& objectName, int objectKind, QString& message)
{
    const QString text = EntryText(controller, objectName);
    for (const ObjectEntry& member : GroupMembers(kp, position))
        if (member.text.compare(text, Qt::CaseInsensitive) == 0) {
            message = QStringLiteral("This Logical Object is already selected for this group");
            return nullptr;
        }
    if (position < 0 || position >= int(kp.Groups().size()) || kp.Groups()[position].deleted) {
        message = QStringLiteral("Group not selected");
        return nullptr;
    }
    LogicalObject* object = FindOrCreateObject(kp, controller, objectName, objectKind, message);
    if (!object)
        return nullptr;
    // The object may be newer than the last growth. Position 60 means at least 61 groups, so it
    // gets (61 + 7) / 8 = 8 bytes, and bit 60 is in the eighth.
    GrowMembership(kp);
    object->SetGroup(position, true);
    ++kp.Groups()[position].ObjectCount;
    ++object->groupCount;
    kp.SetGroupsChanged(true);
    return object;
}

bool RemoveObjectFromGroup(CKeypaneContext& kp, int position, const ObjectEntry& entry, QString& message)
{
    if (position < 0 || position >= int(kp.Groups().size())) {
        message = QStringLiteral("Group not selected");
        return false;
    }
    if (entry.text.isEmpty()) {
        message = QStringLiteral("Logical Object not selected");
        return false;
    }
    const QString controller = entry.text.section(QLatin1Char(':'), 0, 0);
    PhysicalDevice* device = nullptr;
    LogicalObject* object = FindObject(kp, controller, entry.kind, &device);
    if (!object || !object->InGroup(position))
        return false;
    object->SetGroup(position, false);
    object->groupCount = std::max(0, object->groupCount - 1);
    GroupEntry& group = kp.Groups()[position];
    if (group.ObjectCount > 0)
        --group.ObjectCount;
    // ReleaseObject destroys the object, and perhaps its device, so neither pointer may be used
    // after this.
    if (object->groupCount == 0)
        ReleaseObject(kp, device, object);
    kp.SetGroupsChanged(true);
    return true;
}

// Splash rows hold the object's pointer and the VN36C source is found by its name, so both are
// dealt with while the object still exists. Neither argument may be null.
void ReleaseObject(CKeypaneContext& kp, PhysicalDevice* device, LogicalObject* object)
{
    kp.ResetSplashRowsOf(object);
    if (object->eType == kind::TdxNode)
        std::erase_if(kp.TdxSources(), [&](const auto& source) { return source->Name() == object->sName; });
    std::erase_if(device->objects, [&](const auto& each) { return each.get() == object; });
    DropIfEmpty(kp, device);
}

// Returns 0 when the user answers Yes or a loop's record cannot be read, else 1. After a No the
// question is not put again, but the walk goes on so that GetScheduleSource still runs for the
// remaining objects.
int CheckSchedulesAsking(CKeypaneContext& kp)
{
    bool asking = true;
    for (const auto& device : kp.Devices())
        for (const auto& owned : device->objects) {
            LogicalObject& object = *owned;
            const int found = object.GetScheduleSource(kp, device.get(), object.bySchedPhyIndex, object.bySchedIndex,
                                                       object.bySchedType);
            // Only what this OK changes is asked about, not an object the project holds as it stands.
            if (!asking || found != 0 || !m_pDLLProjDbsPtr || !object.ChangedSinceStored())
                continue;
            const int k = object.eType;
            bool scheduled = false;
            // These loops have a schedule mark of their own, read from the record whose Object_ID
            // is the kind's distance from kind::TdxNode. The kinds in the next branch are asked
            // about by controller instead. The range stops before the logic loops.
            if (k >= kind::TdxFlexibleLoop && k < kind::TdxLogicLoop) {
                CObjectData row;
                row.Network_ID = kp.NetworkId();
                row.Subnet_ID = device->bySubnet;
                row.Controller_ID = device->byNodeAddress;
                row.Object_ID = std::uint8_t(k - kind::TdxNode);
                if (!m_pDLLProjDbsPtr->GetSingleObject(row)) {
                    platform::MessageBox(QStringLiteral("Whether %1 is scheduled could not be checked: the objects of "
                                                        "%2 cannot be read.")
                                             .arg(EntryText(device->name, object.sName), device->name),
                                         platform::MB_OK | platform::MB_ICONWARNING);
                    return 0;
                }
                scheduled = row.Scheduled > 0;
            } else if (k == 0 || k == kind::M5100Object || k == 25 || k == 77 || (k >= 79 && k <= 81) ||
                       k == kind::K2410Object) {
                scheduled = m_pDLLProjDbsPtr->IsControllerScheduled(kp.NetworkId(), device->bySubnet,
                                                                   device->byNodeAddress) != 0;
            }
            if (!scheduled)
                continue;
            if (platform::MessageBox(LoadString(IDS_SCHEDULERS_NOT_SHOWN), platform::MB_YESNO | platform::MB_ICONQUESTION) ==
                platform::IDYES)
                return 0;
            asking = false;
        }
    return 1;
}

} // namespace keypane2
