/*
 * Keeps an editable copy of the controllers that report alarms to a building manager and turns the
 * difference from the loaded state into list, binding and image changes. Load fills the tables per
 * alarm number first, then builds the opened entries from the project's list and copies them as
 * the working ones, so it has to run before any edit. Add, Remove and SetValues touch just the
 * working side. Apply compares the working entries with the opened ones by name, and the tables
 * carry the result into the image. The report loads a mapping of its own and prints its working
 * entries.
 */
#include "AlarmMapping.h"

#include "AlarmApplication.h"
#include "CConfigImage.h"
#include "CCorvexProjectDatabase.h"
#include "CDBException.h"
#include "CHmrContext.h"
#include "CNVBindHelper.h"
#include "CReportWriter.h"
#include "CatalogueFields.h"
#include "ControllerModels.h"
#include "PointRecords.h"
#include "ReportHelpers.h"

namespace vn36a {

namespace {

constexpr int kTitleWidth = 70;
const QString kAlarmInput = QStringLiteral("nviAlarm");
const QString kStatusOutput = QStringLiteral("nvoStatus");
const QString kSpaceTempInput = QStringLiteral("nviSpaceTemp");
// The subnet and node fields of system alarm n: where the controller holding that number sits.
const pointrecords::Fields& kPlace = pointrecords::kVN36ADeviceAlarm.fields;

// Joins stem and number without padding: "Suppress_C" and 7 give "Suppress_C7".
QString Field(const char* stem, int n)
{
    return QLatin1String(stem) + QString::number(n);
}

// Status inputs count from 1 while alarm numbers start at 2, so numbers 2 to 21 use nviStatus1 to
// nviStatus20.
QString StatusInput(int n)
{
    return QStringLiteral("nviStatus%1").arg(n - 1);
}

// The name of the alarm output depends on the controller's model, unlike the status output, which
// has one fixed name here.
QString AlarmOutput(const ControllerData& controller)
{
    return QLatin1String(models::Of(controller.Controller_Type).alarmOutput);
}

// A missing database, an empty name and a failed lookup all come back as nullopt, so callers need
// one test before they use the record.
std::optional<ControllerData> Named(int network, const QString& name)
{
    ControllerData record;
    if (!m_pDLLProjDbsPtr || name.isEmpty() || !m_pDLLProjDbsPtr->GetControllerDetailsFromName(network, name, record))
        return std::nullopt;
    return record;
}

// The controller on the other side of the NV's binding (input side 0: the one feeding it); empty when
// it is not bound.
std::optional<ControllerData> BoundPeer(const ControllerData& controller, const QString& nv, int side)
{
    // The binding is looked up by the NV's index, which the catalogue gives for this controller
    // type; a type without that NV counts as not bound.
    const std::optional<NetworkVariableDetails> details = pluginkit::CatalogueNV(controller.Controller_Type, nv);
    NVBindDetails binding;
    if (!details || !m_pDLLProjDbsPtr
        || !m_pDLLProjDbsPtr->IsNVBinded(controller.Network_ID, std::uint8_t(controller.Subnet_ID),
                                         std::uint8_t(controller.Controller_ID), details->NV_Index, side, binding))
        return std::nullopt;
    ControllerData peer;
    peer.Network_ID = controller.Network_ID;
    // The peer is the opposite end: with side 0 the controller is the input, so the output's
    // subnet and node are taken; with side 1 it is the reverse.
    peer.Subnet_ID = side == 0 ? binding.Output_Subnet_ID : binding.Input_Subnet_ID;
    peer.Controller_ID = side == 0 ? binding.Output_Controller_ID : binding.Input_Controller_ID;
    if (!m_pDLLProjDbsPtr->Get_controller(peer))
        return std::nullopt;
    return peer;
}

// Guards the table indexes as well: the tables hold 22 elements so that an alarm number can index
// them directly, and 0 and 1 stay unused.
bool InRange(int n)
{
    return n >= kFirstAlarmNumber && n <= kLastAlarmNumber;
}

} // namespace

// Zeroes all five values of one number. Node 0 matters most, since WriteNumber then stores a plain
// 0 without the domain bit.
void CAlarmMapping::Tables::Clear(int n)
{
    routing[std::size_t(n)] = priority[std::size_t(n)] = suppress[std::size_t(n)] = 0;
    subnet[std::size_t(n)] = node[std::size_t(n)] = 0;
}

CAlarmMapping::CAlarmMapping(CHmrContext& context)
    : m_context(context)
{
}

// Takes the values of each entry from m_tables, so the tables must be read from the image
// beforehand. Accepted controllers fill the entries from the front without gaps, and just those
// are appended to names. On false the entries are already emptied.
bool CAlarmMapping::ReadEntries(std::array<AlarmMappingEntry, kMappedControllers>& entries, QStringList* names)
{
    entries = {};
    const ControllerData& self = m_context.m_CurrentController;
    QStringList listed;
    if (!m_pDLLProjDbsPtr
        || !m_pDLLProjDbsPtr->Get_List_of_HMR_Alarm_controllers(self.Network_ID, std::uint8_t(self.Subnet_ID),
                                                                 std::uint8_t(self.Controller_ID), listed))
        return false;
    std::size_t k = 0;
    for (const QString& name : listed) {
        // Goes on instead of stopping, so that each controller beyond the twentieth gets its own
        // notice.
        if (k == entries.size()) {
            m_notices << QStringLiteral("%1 is left out: a VN36A takes the alarms of 20 controllers at most.").arg(name);
            continue;
        }
        // Starts at 0, which is out of range, so a lookup that leaves it unset is reported and
        // skipped rather than used as an index.
        unsigned char n = 0;
        m_pDLLProjDbsPtr->Get_Alarm_Number(self.Network_ID, self.Controller_Name, name, &n);
        if (!InRange(n)) {
            m_notices << QStringLiteral("%1 is left out: its alarm number %2 is not one of 2 to 21.").arg(name).arg(n);
            continue;
        }
        const std::size_t i = std::size_t(n);
        // k moves on only here, so a controller skipped for its number uses up no slot.
        entries[k++] = {name, m_tables.routing[i], m_tables.priority[i], m_tables.suppress[i], std::uint8_t(n)};
        if (names)
            *names << name;
    }
    return true;
}

// Discards earlier edits and notices. The notices are cleared at the start because ReadEntries
// adds to them further down.
void CAlarmMapping::Load(const pluginkit::CConfigImage& application)
{
    m_notices.clear();
    m_tables = {};
    for (int n = kFirstAlarmNumber; n <= kLastAlarmNumber; ++n) {
        const std::size_t i = std::size_t(n);
        m_tables.routing[i] = std::uint8_t(application.Bits(Field("Routing_Priority_C", n)) & 0xFF);
        m_tables.priority[i] = std::uint8_t(application.Bits(Field("Alarm_Priority_C", n)) & 0xFF);
        m_tables.suppress[i] = std::uint8_t(application.Bits(Field("Suppress_C", n)) & 0xFF);
        m_tables.subnet[i] = application.Byte(pointrecords::Field(kPlace.subnet, n));
        // The mask drops the top bit, leaving the bare node number; WriteNumber adds the domain
        // bit again when it stores the node.
        m_tables.node[i] = application.Byte(pointrecords::Field(kPlace.node, n)) & 0x7F;
    }
    m_receiverPairs.clear();
    m_receiversOpened.clear();
    m_unallocated.clear();
    m_allocated.clear();
    const ControllerData& self = m_context.m_CurrentController;
    if (m_pDLLProjDbsPtr)
        m_pDLLProjDbsPtr->Get_list_of_non_alarm_reporting_controllers(self.Network_ID, m_unallocated);
    // Receivers are looked up for the unallocated controllers too, so that Add can find one later
    // in m_receiverPairs without asking the database.
    for (const QString& name : m_unallocated)
        if (const QString receiver = SpaceTempReceiver(name); !receiver.isEmpty())
            m_receiverPairs.emplace_back(name, receiver);
    ReadEntries(m_opened, &m_allocated);
    for (const QString& name : m_allocated) {
        const QString receiver = SpaceTempReceiver(name);
        if (receiver.isEmpty())
            continue;
        m_receiverPairs.emplace_back(name, receiver);
        // One receiver may feed several mapped controllers, but it has a single binding to manage,
        // so it is listed once.
        if (!m_receiversOpened.contains(receiver))
            m_receiversOpened << receiver;
    }
    // Both sides start equal; whatever differs between them later is what Apply has to change.
    m_working = m_opened;
    m_receiversNow = m_receiversOpened;
}

// Two model checks must hold: the controller's type supports a wireless sensor, and the device
// bound to its space temperature input is a wireless receiver. A feed of another kind gives an
// empty name.
QString CAlarmMapping::SpaceTempReceiver(const QString& name) const
{
    const std::optional<ControllerData> controller = Named(m_context.m_CurrentController.Network_ID, name);
    if (!controller || !models::Of(controller->Controller_Type).wirelessSensor.Any())
        return {};
    const std::optional<ControllerData> feed = BoundPeer(*controller, kSpaceTempInput, 0);
    if (!feed || !models::Of(feed->Controller_Type).Is(models::WirelessReceiver))
        return {};
    return feed->Controller_Name;
}

// Returns a pointer into the given array, so callers can edit the entry in place. Free entries are
// skipped, which means an empty name finds nothing.
AlarmMappingEntry* CAlarmMapping::Find(std::array<AlarmMappingEntry, kMappedControllers>& entries, const QString& name)
{
    for (AlarmMappingEntry& entry : entries)
        if (!entry.Empty() && entry.name == name)
            return &entry;
    return nullptr;
}

const AlarmMappingEntry* CAlarmMapping::Entry(const QString& name) const
{
    // Find is not const because it hands out a writable entry; it changes nothing itself, and the
    // result leaves here as const again.
    return const_cast<CAlarmMapping*>(this)->Find(const_cast<CAlarmMapping*>(this)->m_working, name);
}

// An unknown name is ignored. The tables keep their old values until Apply copies the entry into
// them.
void CAlarmMapping::SetValues(const QString& name, std::uint8_t routing, std::uint8_t priority, int suppress)
{
    if (AlarmMappingEntry* entry = Find(m_working, name)) {
        entry->routing = routing;
        entry->priority = priority;
        entry->suppress = suppress;
    }
}

// Answers from the pairs gathered by Load, so a binding changed since then does not show here.
QString CAlarmMapping::ReceiverOf(const QString& controller) const
{
    for (const auto& [name, receiver] : m_receiverPairs)
        if (name == controller)
            return receiver;
    return {};
}

bool CAlarmMapping::Add(const QString& name, std::uint8_t routing, std::uint8_t priority, int suppress)
{
    if (!m_unallocated.contains(name))
        return false;
    // Remove leaves gaps, and the first one is reused, so an entry's position says nothing about
    // its alarm number.
    AlarmMappingEntry* free = nullptr;
    for (AlarmMappingEntry& entry : m_working)
        if (entry.Empty()) {
            free = &entry;
            break;
        }
    if (!free)
        return false;
    // A controller removed and added again before Apply gets its old number back. Apply then finds
    // the name on both sides and just updates its values, with no unbinding and no new number. For
    // a new controller the number stays 0 until Apply obtains one.
    const AlarmMappingEntry* opened = Find(m_opened, name);
    *free = {name, routing, priority, suppress, opened ? opened->number : std::uint8_t(0)};
    m_unallocated.removeOne(name);
    m_allocated << name;
    if (const QString receiver = ReceiverOf(name); !receiver.isEmpty() && !m_receiversNow.contains(receiver))
        m_receiversNow << receiver;
    return true;
}

// Remove calls this after freeing its entry; called earlier, the entry being removed would itself
// count as a user of the receiver.
bool CAlarmMapping::ReceiverStillUsed(const QString& receiver) const
{
    for (const AlarmMappingEntry& entry : m_working)
        if (!entry.Empty() && ReceiverOf(entry.name) == receiver)
            return true;
    return false;
}

bool CAlarmMapping::Remove(const QString& name)
{
    AlarmMappingEntry* entry = Find(m_working, name);
    if (!entry)
        return false;
    *entry = {};
    m_allocated.removeOne(name);
    m_unallocated << name;
    // With two controllers on one receiver, removing the first keeps the receiver listed and
    // removing the second drops it.
    if (const QString receiver = ReceiverOf(name); !receiver.isEmpty() && !ReceiverStillUsed(receiver))
        m_receiversNow.removeOne(receiver);
    return true;
}

// Writes one number from the tables, whether it is in use or not; a cleared number thus overwrites
// its former values with zeros.
void CAlarmMapping::WriteNumber(pluginkit::CConfigImage& application, int n) const
{
    const std::size_t i = std::size_t(n);
    application.SetBits(Field("Routing_Priority_C", n), m_tables.routing[i]);
    application.SetBits(Field("Alarm_Priority_C", n), m_tables.priority[i]);
    application.SetBits(Field("Suppress_C", n), m_tables.suppress[i]);
    application.SetByte(pointrecords::Field(kPlace.subnet, n), m_tables.subnet[i]);
    const std::uint8_t node = m_tables.node[i];
    // The domain bit goes only onto a real node. Added to node 0 it would make a free number look
    // occupied.
    application.SetByte(pointrecords::Field(kPlace.node, n), node == 0 ? 0 : std::uint8_t(node | m_context.m_byDomainBit));
    application.SetWord(Field("ObjectId_C", n), 0);
}

// Makes or removes both bindings of one controller: its alarm output to nviAlarm and its status
// output to the input belonging to number n. The controller joins changed only if at least one
// call returned 1.
bool CAlarmMapping::Bind(const ControllerData& controller, int n, bool bind, std::vector<ControllerData>& changed)
{
    const ControllerData& self = m_context.m_CurrentController;
    pluginkit::CNVBindHelper helper(short(self.Network_ID));
    const QString output = AlarmOutput(controller);
    bool any = false;
    if (bind) {
        any = helper.BindNVsMarkingControllers(&controller, &self, output, kAlarmInput, 0, 0, kAlarmBinding) == 1;
        // The call stands before "|| any" so that it runs even when the first binding already
        // succeeded; the other way round, short-circuiting would skip the status binding. The
        // unbinding below keeps the same order.
        any = helper.BindNVsMarkingControllers(&controller, &self, kStatusOutput, StatusInput(n), kStatusGroup, 2,
                                               kStatusBinding) == 1
              || any;
    } else {
        any = helper.UnbindNVsByNameMarkingControllers(&controller, &self, output, kAlarmInput) == 1;
        any = helper.UnbindNVsByNameMarkingControllers(&controller, &self, kStatusOutput, StatusInput(n)) == 1 || any;
    }
    if (any)
        changed.push_back(controller);
    return any;
}

// Works on receivers, not on controllers: first it unbinds those no mapped controller needs any
// more, then it makes sure that the needed ones are bound.
void CAlarmMapping::UpdateReceiverBindings(QStringList& messages, std::vector<ControllerData>& changed)
{
    const ControllerData& self = m_context.m_CurrentController;
    pluginkit::CNVBindHelper helper(short(self.Network_ID));
    const QString output = QStringLiteral("nvoAlarm");
    for (const QString& name : m_receiversOpened) {
        if (m_receiversNow.contains(name))
            continue;
        if (const std::optional<ControllerData> receiver = Named(self.Network_ID, name);
            receiver && helper.UnbindNVsByNameMarkingControllers(&*receiver, &self, output, kAlarmInput) == 1)
            changed.push_back(*receiver);
    }
    // Covers receivers that were already in use as well, so a binding that has gone missing is
    // made again.
    for (const QString& name : m_receiversNow) {
        const std::optional<ControllerData> receiver = Named(self.Network_ID, name);
        if (!receiver)
            continue;
        // Side 1 asks who receives the output. A receiver that is already bound is left as it is,
        // and the user gets a message only when it reports to a manager other than this one.
        if (const std::optional<ControllerData> manager = BoundPeer(*receiver, output, 1)) {
            if (manager->Controller_Name != self.Controller_Name)
                messages << kReceiverElsewhere.arg(manager->Controller_Name);
            continue;
        }
        if (helper.BindNVsMarkingControllers(&*receiver, &self, output, kAlarmInput, 0, 2, 0) == 1)
            changed.push_back(*receiver);
    }
}

bool CAlarmMapping::Apply(pluginkit::CConfigImage& application, QStringList& messages)
{
    if (!m_pDLLProjDbsPtr)
        return false;
    const ControllerData self = m_context.m_CurrentController;
    QString hmrName = self.Controller_Name;
    // The tables are altered while the database work is still running, so this copy is what puts
    // them back if it fails.
    const Tables before = m_tables;
    std::vector<ControllerData> changed;
    // Collected apart from messages, so that a failed run hands the caller no texts about changes
    // that did not take place.
    QStringList told;
    bool done = false;
    try {
        done = pluginkit::CNVBindHelper::Together([&] {
            // Opened entries come first, new ones second. With all twenty numbers taken, a new
            // controller can only get one that was just released; and if the order were reversed,
            // Clear could wipe the values of a new controller that received the same number.
            for (const AlarmMappingEntry& opened : m_opened) {
                if (opened.Empty())
                    continue;
                const std::size_t i = opened.number;
                // A controller that stays keeps its number, bindings and stored place; only
                // routing, priority and suppress are refreshed.
                if (const AlarmMappingEntry* kept = Find(m_working, opened.name)) {
                    m_tables.routing[i] = kept->routing;
                    m_tables.priority[i] = kept->priority;
                    m_tables.suppress[i] = std::uint8_t(kept->suppress);
                    continue;
                }
                // If the name no longer resolves there is nothing to unbind, but the controller
                // still leaves the list and its number is still cleared.
                if (const std::optional<ControllerData> controller = Named(self.Network_ID, opened.name))
                    Bind(*controller, opened.number, false, changed);
                QString name = opened.name;
                m_pDLLProjDbsPtr->Remove_a_controller_from_Alarm(self.Network_ID, hmrName, name);
                m_tables.Clear(opened.number);
            }
            for (AlarmMappingEntry& entry : m_working) {
                // Names that were already opened were dealt with in the first pass, so only new
                // ones go further.
                if (entry.Empty() || Find(m_opened, entry.name))
                    continue;
                const std::optional<ControllerData> controller = Named(self.Network_ID, entry.name);
                if (!controller)
                    continue;
                m_pDLLProjDbsPtr->Add_a_controller_to_HMR_Alarms(hmrName, self.Network_ID,
                                                                 std::uint8_t(controller->Subnet_ID),
                                                                 std::uint8_t(controller->Controller_ID), entry.name);
                // The number is given by the project's list, so it can be asked for only after the
                // controller has been added there. As in ReadEntries, 0 stands for no answer.
                unsigned char n = 0;
                m_pDLLProjDbsPtr->Get_Alarm_Number(self.Network_ID, hmrName, entry.name, &n);
                if (!InRange(n)) {
                    told << QStringLiteral("%1 got no alarm number from 2 to 21 and does not report its alarms.")
                                .arg(entry.name);
                    continue;
                }
                // From here the number is known to be a valid index, and it also selects the
                // status input that Bind uses.
                entry.number = n;
                const std::size_t i = n;
                m_tables.subnet[i] = std::uint8_t(controller->Subnet_ID);
                m_tables.node[i] = std::uint8_t(controller->Controller_ID & 0x7F);
                m_tables.routing[i] = entry.routing;
                m_tables.priority[i] = entry.priority;
                m_tables.suppress[i] = std::uint8_t(entry.suppress);
                Bind(*controller, n, true, changed);
            }
            UpdateReceiverBindings(told, changed);
            return true;
        });
    } catch (const CDBException&) {
        done = false;
    }
    // Covers both a false result and a database exception. The image has not been touched at this
    // point, so restoring the tables is enough for it to keep matching them.
    if (!done) {
        m_tables = before;
        return false;
    }
    application.SetByte(QStringLiteral("System_Alarm_Section"), 1);
    // Writes all twenty numbers rather than the changed ones, so released numbers are zeroed in
    // the image too.
    for (int n = kFirstAlarmNumber; n <= kLastAlarmNumber; ++n)
        WriteNumber(application, n);
    // The manager is reported even if no binding changed, because its own image has just been
    // written. Reporting waits until here so that a failed run reports nothing.
    changed.push_back(self);
    for (const ControllerData& controller : changed)
        m_context.ReportChanged(controller);
    messages << told;
    // The applied state becomes the new baseline; a second Apply without edits finds no controller
    // to add or remove.
    m_opened = m_working;
    m_receiversOpened = m_receiversNow;
    return true;
}

// Reads the image and the project's lists afresh, so edits pending in another mapping object do
// not appear in the report.
void PrintAlarmMapping(CHmrContext& context, const pluginkit::CConfigImage& application,
                       platform::CReportWriter& writer)
{
    CAlarmMapping mapping(context);
    mapping.Load(application);
    QStringList names;
    for (const AlarmMappingEntry& entry : mapping.Working())
        if (!entry.Empty())
            names << entry.name;
    if (names.isEmpty())
        return;
    platform::CReportTable table;
    table.SetSize(3, int(names.size()));
    pluginkit::SetColumnHeadings(table, QStringList{QString()} + names);
    pluginkit::SetRowHeadings(table, {QString(), QStringLiteral("Routing"), QStringLiteral("Priority"),
                                      QStringLiteral("Supress")});
    // Row 0 and column 0 hold the headings, so values start at 1. This loop skips free entries
    // just as the one that gathered the names does, which keeps each column under its own
    // controller.
    int column = 1;
    for (const AlarmMappingEntry& entry : mapping.Working()) {
        if (entry.Empty())
            continue;
        table.GetRow(1)[column] = RoutingReportText(entry.routing);
        table.GetRow(2)[column] = QString::number(entry.priority);
        // Suppress is a number, and any value other than 0 prints as TRUE.
        table.GetRow(3)[column] = entry.suppress ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        ++column;
    }
    writer.WriteTitle(QStringLiteral("Alarm Mapping"), kTitleWidth);
    writer.WriteTable(table, -1, 0);
    writer.WriteBanner(QStringLiteral("End Alarm Mapping"), kTitleWidth);
}

} // namespace vn36a
