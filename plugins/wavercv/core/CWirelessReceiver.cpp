/*
 * Moves the sensor table between the project and a fixed array of slots that the grid edits in
 * memory. Loading fills the slots and the candidates; PrepareGrid then matches them by subnet and
 * node and takes the baseline that Apply hands on beside the new slots. The names in m_inUse are
 * the controllers already fed, and every edit of an assignment has to keep that list in step with
 * the slots. Choices and deletions stay in memory until Apply, which changes the slots first and
 * puts them back if the store fails.
 */
#include "CWirelessReceiver.h"

#include "CCallContext.h"
#include "CConfigImage.h"
#include "CImageSet.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "ControllerModels.h"
#include "PluginKitStrings.h"
#include "SensorNames.h"
#include "WavercvStrings.h"

namespace wavercv {

namespace {

const QString kSensorTable = QStringLiteral("NciRFNode");
const QString kDeviceName = QStringLiteral("nciDeviceName");
const QString kRefreshRate = QStringLiteral("nciAlarmRefreshRate");
const QString kRefreshRateField = QStringLiteral("NciAlarmRefreshRate");
const QString kFreeAddressField = QStringLiteral("000000");
const QString kNameSeparator = QStringLiteral(":");

// Slots count from 0 and the table's fields from 1: stem "Address" with slot 0 gives "Address1",
// with slot 13 "Address14".
QString FieldName(const char* stem, int slot)
{
    return QLatin1String(stem) + QString::number(slot + 1);
}

} // namespace

CWirelessReceiver::CWirelessReceiver(pluginkit::CCallContext& context) : m_context(context) {}

// Both parts must be loaded before PrepareGrid, which looks each slot up among the candidates.
void CWirelessReceiver::Load()
{
    LoadCandidateControllers();
    LoadSensors();
}

// The slots come first here because the candidate lookup works from them. The candidates are
// reset, so their name list and the receiver's alarm manager stay at their defaults.
void CWirelessReceiver::LoadForReport()
{
    LoadSensors();
    m_candidates = Candidates{};
    m_candidates.entries = wavercv::CandidateEntriesAt(m_context.m_CurrentController, m_slots);
}

void CWirelessReceiver::LoadCandidateControllers()
{
    // The qualified name reaches the namespace's function; the bare name would find this member,
    // which takes no argument.
    m_candidates = wavercv::LoadCandidateControllers(m_context.m_CurrentController);
}

void CWirelessReceiver::LoadSensors()
{
    // Without both databases the slots, names and refresh rate stay as they were.
    if (!m_pDLLProjDbsPtr || !m_pDLLGenDbsPtr)
        return;
    const ControllerData& receiver = m_context.m_CurrentController;
    const pluginkit::CConfigImage table = pluginkit::CConfigImage::FV(receiver, kSensorTable);
    QStringList names;
    m_pDLLProjDbsPtr->GetExtensionRecord(receiver.Network_ID, receiver.Subnet_ID, receiver.Controller_ID,
                                         kSensorNamesRecord, names, 0, 0);
    for (int i = 0; i < kSensorSlots; ++i) {
        SensorSlot& slot = m_slots[std::size_t(i)];
        slot = SensorSlot{};
        slot.address = AddressFromField(table.FieldHex(FieldName("Address", i)));
        slot.subnet = table.Byte(FieldName("Subnet", i));
        slot.node = table.Byte(FieldName("Node", i));
        // value() gives an empty string past the end, so a record with three names leaves the
        // later slots unnamed.
        slot.name = names.value(i);
    }
    m_usedAtLoad = 0;
    // A second pass, because a default name is made from the names of all slots and these must be
    // loaded first.
    for (SensorSlot& slot : m_slots) {
        // A slot is free when it has no address, no name and no complete binding. Subnet 3 with
        // node 0 is cleared, while subnet 3 with node 7 is kept and gets a default name.
        if (slot.address == QLatin1String(kNoAddress) && slot.name.isEmpty() && (slot.subnet == 0 || slot.node == 0)) {
            slot.Clear();
            continue;
        }
        if (slot.name.isEmpty())
            slot.name = MakeDefaultSensorName();
        ++m_usedAtLoad;
    }
    m_refreshRate = pluginkit::CConfigImage::FV(receiver, kRefreshRate).Byte(kRefreshRateField);
}

std::vector<int> CWirelessReceiver::PrepareGrid()
{
    std::vector<int> used;
    // The list is rebuilt from nothing, so a repeated call leaves no names from earlier edits.
    m_inUse.clear();
    for (int i = 0; i < kSensorSlots; ++i) {
        SensorSlot& slot = m_slots[std::size_t(i)];
        if (!slot.Used())
            continue;
        used.push_back(i);
        // A controller that is no longer in the project shows, and is stored, as none.
        if (const RFControllerEntry* entry = FirstEntryAt(m_candidates.entries, slot)) {
            slot.assigned = entry->name;
            slot.alarmManager = entry->alarmManager;
            // Two sensors may sit at the same controller; its name is listed once.
            if (!m_inUse.contains(entry->name))
                m_inUse << entry->name;
        } else {
            slot.ClearAssignment();
        }
    }
    // Taken after the loop, so the baseline holds the resolved assignments and not the slots as
    // read.
    m_applied = m_slots;
    return used;
}

QString CWirelessReceiver::MakeDefaultSensorName() const
{
    QStringList names;
    for (const SensorSlot& slot : m_slots)
        names << slot.name;
    return wavercv::MakeDefaultSensorName(names);
}

// The slot's own controller is in use and thus left out by the loop, so it is appended last and
// selected. With candidates A, B and C, A and B in use and B on this slot, the items are
// "UnAssigned", C, B and the selection is 2. An unassigned slot keeps selection 0.
AssignList CWirelessReceiver::FillAssignListForRow(int slot) const
{
    AssignList list;
    list.items << UnAssignedText();
    for (const QString& name : m_candidates.names)
        if (!m_inUse.contains(name))
            list.items << name;
    const SensorSlot& s = m_slots[std::size_t(slot)];
    if (s.IsAssigned()) {
        list.items << s.assigned;
        list.selected = int(list.items.size()) - 1;
    }
    return list;
}

std::optional<std::vector<int>> CWirelessReceiver::AddSensors(int count, int rows, QString* refusal)
{
    // The request is taken whole or not at all: with fourteen slots and 12 rows, 2 more fit and 3
    // are refused before any slot is touched.
    if (count < 1 || rows + count > kSensorSlots) {
        if (refusal)
            *refusal = LoadString(IDS_MAX_SENSORS);
        return std::nullopt;
    }
    std::vector<int> added;
    for (int k = 0; k < count; ++k) {
        // Made anew for each sensor, after the previous one has its name in a slot, so that name
        // is taken into account.
        const QString name = MakeDefaultSensorName();
        for (int i = 0; i < kSensorSlots; ++i) {
            SensorSlot& slot = m_slots[std::size_t(i)];
            if (slot.Used())
                continue;
            slot.Clear();
            slot.name = name;
            added.push_back(i);
            break;
        }
    }
    return added;
}

void CWirelessReceiver::DeleteSensors(const std::vector<int>& chosen)
{
    for (int i : chosen) {
        SensorSlot& slot = m_slots[std::size_t(i)];
        // The name is released before Clear, which would lose it.
        if (slot.IsAssigned())
            m_inUse.removeAll(slot.assigned);
        slot.Clear();
    }
}

Choice CWirelessReceiver::ChooseController(int slotIndex, const QString& text)
{
    m_lastDropDownText = text;
    SensorSlot& slot = m_slots[std::size_t(slotIndex)];
    Choice choice;
    // Empty text, the "UnAssigned" text and a name not among the entries all give no entry and so
    // clear the assignment.
    const RFControllerEntry* entry =
        text.isEmpty() || text == UnAssignedText() ? nullptr : FirstEntryNamed(m_candidates.entries, text);
    if (!entry) {
        choice.alarmColumn = UnAssignedText();
        if (slot.IsAssigned())
            m_inUse.removeAll(slot.assigned);
        slot.ClearAssignment();
        return choice;
    }
    // The warning is for a new choice only. Choosing the slot's present controller again, when
    // this lookup finds nothing, leaves the alarm column unset, meaning unchanged, and shows no
    // message.
    if (const RFControllerEntry* managed = FirstEntryNamed(m_candidates.entries, text, true)) {
        choice.alarmColumn = managed->alarmManager;
    } else if (text != slot.assigned) {
        choice.warning = LoadString(IDS_NO_ALARM_MANAGER).arg(text);
        choice.alarmColumn = UnAssignedText();
    }
    if (!m_inUse.contains(text))
        m_inUse << text;
    // Has to run before slot.assigned is overwritten. Going from A to B adds B to the list and
    // then frees A; choosing A again frees nothing.
    if (slot.IsAssigned() && slot.assigned != text)
        m_inUse.removeAll(slot.assigned);
    slot.assigned = text;
    slot.subnet = entry->subnet;
    slot.node = entry->node;
    slot.alarmManager = entry->alarmManager;
    slot.marker = kAlarmType;
    return choice;
}

std::optional<Refusal> CWirelessReceiver::Check(const std::vector<GridRow>& rows)
{
    // Empty names are looked for in the whole grid first, so one in the last row is reported ahead
    // of a bad character in the first.
    for (int r = 0; r < int(rows.size()); ++r)
        if (rows[std::size_t(r)].name.isEmpty())
            return Refusal{r, 1, LoadString(IDS_NAME_EMPTY), false};
    // All names are collected up front because a duplicate can stand in any other row.
    QStringList names;
    for (const GridRow& row : rows)
        names << row.name;
    for (int r = 0; r < int(rows.size()); ++r) {
        const GridRow& row = rows[std::size_t(r)];
        if (!IsValidSensorName(row.name))
            return Refusal{r, 1, LoadString(IDS_INVALID_CHARACTERS).arg(row.name), true};
        if (IsDuplicateSensorName(names, r))
            return Refusal{r, 1, LoadString(IDS_NAME_NOT_UNIQUE), true};
        // A half-typed address would not make the three bytes of the receiver's table.
        if (!NormalizedAddress(row.address))
            return Refusal{r, 2, LoadString(IDS_INCOMPLETE_ADDRESS).arg(row.name.trimmed()), true};
    }
    return std::nullopt;
}

ApplyOutcome CWirelessReceiver::Apply(const std::vector<GridRow>& rows, int refreshRate)
{
    ApplyOutcome outcome;
    if (!m_pDLLProjDbsPtr || !m_pDLLGenDbsPtr) {
        outcome.error = pluginkit::LoadString(pluginkit::IDS_IMAGE_NOT_IN_PROJECT)
                            .arg(kSensorTable, m_context.m_CurrentController.Controller_Name);
        return outcome;
    }
    // Copies for the way back: the slots and the rate are changed before the store is known to
    // succeed.
    const SensorSlots before = m_slots;
    const int rateBefore = m_refreshRate;
    // Each row names its slot, since grid rows and slots need not line up. A deleted sensor has no
    // row and keeps its cleared slot, which is stored as well.
    for (const GridRow& row : rows) {
        SensorSlot& slot = m_slots[std::size_t(row.slot)];
        slot.name = row.name.trimmed();
        slot.address = NormalizedAddress(row.address).value_or(QString::fromLatin1(kNoAddress));
    }
    m_refreshRate = refreshRate;
    // Decided from the new slots but with the alarm manager the receiver had before this store.
    const AlarmDecision alarm = ChooseAlarmManager(m_slots, m_candidates.receiverAlarmManager);
    bool bound = false, saved = false;
    // The bindings, the names and the images in one store: a refusal keeps none of them.
    pluginkit::CProjectImages images(m_context.m_CurrentController);
    QString refusal;
    // The steps run inside Store and report through the captured locals. The bindings step always
    // lets the store go on; the second can refuse it, leaving its reason in refusal.
    const pluginkit::StoreSteps steps{{[&] {
                                           bound = ApplySensorBindings(m_context, m_applied, m_slots,
                                                                       m_candidates.entries,
                                                                       m_candidates.receiverAlarmManager, alarm);
                                           return true;
                                       },
                                       [&] { return SaveSensors(images, saved, refusal); }},
                                      {}};
    outcome.applied = images.Store({}, steps, &outcome.error);
    // The step's own reason is used only when Store gave none.
    if (!outcome.applied && outcome.error.isEmpty())
        outcome.error = refusal;
    if (!outcome.applied) {
        m_slots = before;
        m_refreshRate = rateBefore;
        return outcome;
    }
    // Read back from the project, since the bindings just stored may have changed it, and the next
    // Apply decides from this value.
    m_candidates.receiverAlarmManager = BoundInputController(m_context.m_CurrentController, QStringLiteral("nvoAlarm"));
    // The new baseline for the next Apply; after a failure the old one stays, matching what the
    // project still holds.
    m_applied = m_slots;
    outcome.stored = bound || saved;
    outcome.alarmMessage = alarm.message;
    if (outcome.stored)
        m_context.MarkConfigChanged();
    return outcome;
}

bool CWirelessReceiver::SaveSensors(pluginkit::CImageSet& images, bool& changed, QString& error)
{
    const ControllerData& receiver = m_context.m_CurrentController;
    // Images the project lacks are added, inside the store, so that what goes into them is kept.
    const auto held = [&](const QString& name) -> pluginkit::CConfigImage& {
        pluginkit::CConfigImage& image = images.Image(name);
        image = pluginkit::CConfigImage::HeldFV(receiver, name);
        return image;
    };
    pluginkit::CConfigImage& table = held(kSensorTable);
    QStringList names;
    for (int i = 0; i < kSensorSlots; ++i) {
        const SensorSlot& slot = m_slots[std::size_t(i)];
        const bool used = slot.Used();
        // Every slot is written, unused ones as a zero address and zero bytes, so that a deleted
        // sensor's old values are overwritten.
        table.SetFieldHex(FieldName("Address", i),
                          used ? FieldFromAddress(slot.address).value_or(kFreeAddressField) : kFreeAddressField);
        table.SetByte(FieldName("Subnet", i), used ? slot.subnet : 0);
        table.SetByte(FieldName("Node", i), used ? slot.node : 0);
        table.SetByte(FieldName("AlarmType", i), used ? kAlarmType : 0);
        // Empty names go in too, as a name's place in the list is its slot.
        names << slot.name;
    }
    // The name image is the catalogue's size: the name, then zero bytes. A project without the image
    // gets it from commissioning, which writes the name itself.
    pluginkit::CConfigImage deviceName = pluginkit::CConfigImage::NV(receiver, kDeviceName);
    deviceName.SetText(QStringLiteral("DeviceName"), receiver.Controller_Name);
    // Asked before the image is moved into the set, after which the local one can no longer
    // answer.
    const bool nameChanged = deviceName.IsStored() && deviceName.IsChanged();
    if (deviceName.IsStored())
        images.Image(kDeviceName) = std::move(deviceName);
    pluginkit::CConfigImage& rate = held(kRefreshRate);
    rate.SetByte(kRefreshRateField, std::uint8_t(m_refreshRate));
    std::vector<pluginkit::CConfigImage*> heartbeats;
    for (const models::HeartbeatImage& beat : models::Of(receiver.Controller_Type).heartbeats) {
        pluginkit::CConfigImage& image = *heartbeats.emplace_back(&held(QLatin1String(beat.fileVariable)));
        const int seconds = beat.failureDetectTime ? m_context.m_nFailureDetectTime : m_context.m_nRefreshTime;
        // The field counts tenths of a second: 60 seconds are written as 600. The 16-bit word
        // holds up to 6553 seconds.
        image.SetWord(QLatin1String(beat.field), std::uint16_t(seconds * 10));
    }

    QString storedNames;
    m_pDLLProjDbsPtr->GetExtensionRecord(receiver.Network_ID, receiver.Subnet_ID, receiver.Controller_ID,
                                         kSensorNamesRecord, storedNames, 0, 0);
    // A separator follows each name, the last included, so fourteen names always give fourteen
    // separators. The record is written only when this text differs from the stored one.
    const QString namesText = names.join(kNameSeparator) + kNameSeparator;
    if (storedNames != namesText &&
        !m_pDLLProjDbsPtr->AddExtensionRecord(receiver.Network_ID, receiver.Subnet_ID, receiver.Controller_ID,
                                              kSensorNamesRecord, names, kNameSeparator, 0, 0)) {
        error = pluginkit::LoadString(pluginkit::IDS_IMAGE_NOT_STORED)
                    .arg(QStringLiteral("the sensor names"), receiver.Controller_Name);
        return false;
    }
    // The change flag gathers the names, the table, the rate, the device name and the heartbeats;
    // one difference is enough for Apply to report the project as changed.
    changed = storedNames != namesText;
    for (const pluginkit::CConfigImage* image : {&table, &rate})
        changed = changed || image->IsChanged();
    changed = changed || nameChanged;
    for (const pluginkit::CConfigImage* image : heartbeats)
        changed = changed || image->IsChanged();
    return true;
}

} // namespace wavercv
