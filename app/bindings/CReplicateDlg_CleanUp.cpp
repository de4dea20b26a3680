// The clean-up of VN36A and VN36C copies: the references a copy must not keep at its new place
// (points of other controllers and of the source's remote I/O modules, the source's node addresses,
// schedule-assignment and dial-out addresses, the general poll) cleared or rewritten in its file
// variables, and each cleared point recorded for the report.
#include "CReplicateDlg.h"

#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CConfigImage.h"
#include "ControllerFileVariable.h"
#include "ControllerModels.h"
#include "ExtensionLists.h"
#include "NameTables.h"
#include "PluginCall.h"
#include "PointRecords.h"
#include "SharedFunctions.h"
#include "VN36A.h"
#include "VN36C.h"

#include <array>
#include <utility>

namespace {

// A point reference: two bytes, four hex digits in an image; the second byte is the point's kind.
constexpr int referenceDigits = 4;
const QString noPoint = QStringLiteral("0000");

// Kinds of the remote I/O modules' points, cleared in every copy, and a point of another controller,
// cleared unless the copy stays in the source's network.
bool IsRemoteIOKind(int kind)
{
    return kind == 0x03 || kind == 0x07 || kind == 0x16 || kind == 0x17;
}
constexpr int otherControllerKind = 0x08;

enum class Cleared { No, RemoteIO, OtherController };

Cleared ClearedAs(int kind, bool sameNetwork)
{
    if (IsRemoteIOKind(kind))
        return Cleared::RemoteIO;
    if (kind == otherControllerKind && !sameNetwork)
        return Cleared::OtherController;
    return Cleared::No;
}

Cleared ClearedAs(const QString& reference, bool sameNetwork)
{
    bool ok = false;
    const int kind = reference.mid(2, 2).toInt(&ok, 16);
    return ok ? ClearedAs(kind, sameNetwork) : Cleared::No;
}

// The record a file variable of the controller is read through, decoded with that type's layouts.
ControllerData Node(int networkId, std::uint8_t subnetId, std::uint8_t nodeId, int type)
{
    ControllerData record;
    record.Network_ID = networkId;
    record.Subnet_ID = subnetId;
    record.Controller_ID = nodeId;
    record.Controller_Type = type;
    return record;
}

// The references of an image from a byte offset on, cleared in place; the rest of the image stays as
// it was. Reports each cleared one by its slot.
template <class Report>
void ClearReferences(QString& image, int firstByte, int count, bool sameNetwork, Report&& report)
{
    for (int slot = 0; slot < count; ++slot) {
        const int at = 2 * firstByte + slot * referenceDigits;
        if (at + referenceDigits > image.size())
            return;
        const Cleared cleared = ClearedAs(image.mid(at, referenceDigits), sameNetwork);
        if (cleared == Cleared::No)
            continue;
        image.replace(at, referenceDigits, noPoint);
        report(slot, cleared);
    }
}

// The references of the node's file variable cleared in place and the image stored again; false
// when the project holds no image of it or it cannot be stored.
template <class Report>
bool ClearReferencesOf(CCorvexProjectDatabase& db, const ControllerData& node, const QString& name, int firstByte,
                       int count, bool sameNetwork, Report&& report)
{
    pluginkit::CConfigImage fv(db, node, pluginkit::ImageKind::FV, name);
    if (fv.StoredSize() == 0)
        return false;
    QString image = fv.Hex();
    ClearReferences(image, firstByte, count, sameNetwork, std::forward<Report>(report));
    fv.SetHex(image);
    return fv.Store();
}

// Entries whose subnet and node name another node of the network take the given node's.
bool RewriteEntryAddresses(nametables::UserAttributeTable& table, const pointrecords::Layout& layout, int first,
                           int last, std::uint8_t subnetId, std::uint8_t node)
{
    const QString subnetField = QLatin1String(layout.fields.subnet), nodeField = QLatin1String(layout.fields.node);
    for (int entry = first; entry <= last; ++entry) {
        std::uint8_t value = 0;
        if (!table.Byte(subnetField, entry, value))
            return false;
        if (value != 0 && !table.SetByte(subnetField, entry, subnetId))
            return false;
        if (!table.Byte(nodeField, entry, value))
            return false;
        if (value != 0 && !table.SetByte(nodeField, entry, node))
            return false;
    }
    return true;
}

// The remote I/O modules' entries of the user attribute table, slot by slot: six analog inputs, four
// digital inputs and eight digital outputs.
std::vector<int> VN36ARioEntries()
{
    std::vector<int> entries;
    for (int slot = 0; slot < 3; ++slot) {
        for (int p = 0; p < 6; ++p)
            entries.push_back(models::vn36a::RioAnalogInputEntry(slot, p));
        for (int p = 0; p < 4; ++p)
            entries.push_back(models::vn36a::RioDigitalInputEntry(slot, p));
        for (int p = 0; p < 8; ++p)
            entries.push_back(models::vn36a::RioDigitalOutputEntry(slot, p));
    }
    return entries;
}

std::vector<int> VN36CRioEntries()
{
    std::vector<int> entries;
    for (int slot = 0; slot < 3; ++slot)
        for (int p = 0; p < 6; ++p)
            entries.push_back(models::vn36c::RioAnalogInputEntry(slot, p));
    for (int slot = 0; slot < 3; ++slot)
        for (int p = 0; p < 4; ++p)
            entries.push_back(models::vn36c::RioDigitalInputEntry(slot, p));
    for (int slot = 0; slot < 3; ++slot)
        for (int p = 0; p < 8; ++p)
            entries.push_back(models::vn36c::RioOutputEntry(slot, p));
    return entries;
}

} // namespace

void CReplicateDlg::CreateUnconfiguredPointLists()
{
    if (!m_pUnconfigured)
        m_pUnconfigured = std::make_unique<UnconfiguredPointLists>();
}

void CReplicateDlg::AddUnconfiguredPoint(const QString& objectName, const QString& userName, int objectKind, int slot)
{
    if (!m_pUnconfigured)
        return;
    QString label;
    GetPointLabel(objectKind, slot, label);
    m_pUnconfigured->objectNames << objectName;
    m_pUnconfigured->userNames << userName;
    m_pUnconfigured->pointNames << label;
}

void CReplicateDlg::GetPointLabel(int objectKind, int slot, QString& label)
{
    static const char* const startStop[] = {"Bypass Input", "", "Loop Disable Input", "Start/Stop Digital Output"};
    static const char* const controlLoop[] = {"Main Sensor",        "Recovery Sensor",          "Reset Sensor",
                                              "Bypass Input",       "Loop Disable Input",       "Occupancy Sensor",
                                              "Modulating/Stage1 output", "Stage2 output",      "Stage3 output",
                                              "Stage4 output",      "Auxiliary output"};
    label.clear();
    switch (objectKind) {
    case 1:
        if (slot >= 0 && slot < int(std::size(startStop)))
            label = QLatin1String(startStop[slot]);
        break;
    case 2:
        if (slot >= 0 && slot < int(std::size(controlLoop)))
            label = QLatin1String(controlLoop[slot]);
        break;
    case 3: label = QStringLiteral("Logic Input %1").arg(slot); break;
    case 4: label = QStringLiteral("DLC Load %1").arg(slot); break;
    case 5: label = QStringLiteral("Alarm Annunciator Silencer"); break;
    case 6: label = QStringLiteral("Alarm Annunciator"); break;
    default: break;
    }
}

void CReplicateDlg::MarkLoopSensorNotAssigned(int index, const QString& loopName, QStringList& entries)
{
    if (index >= 0 && index < entries.size())
        entries[index] = extlists::UnitItem{loopName, QStringLiteral("Not Assigned"), -1, -1, 95}.Text();
}

bool CReplicateDlg::UnconfigureVN36ARemotePoints(int networkId, std::uint8_t subnetId, std::uint8_t nodeId)
{
    CCorvexProjectDatabase* db = ProjectDb();
    if (!db)
        return false;
    const ControllerData dst = Node(networkId, subnetId, nodeId, ctype::VN36A);
    const nametables::ObjectNameTable loopNames(*db, dst);
    if (!loopNames.Loaded())
        return false;
    const bool sameNetwork = m_bSameNetwork;

    namespace hmr = models::vn36a;
    // Start/stop loops: four references.
    for (int n = 1; n <= hmr::kStartStopLoops; ++n) {
        QString name;
        loopNames.Read(nametables::Loop::StartStop, n, name);
        const QString label = QStringLiteral("StartStop Loop%1").arg(n);
        const QString fv = hmr::LoopConfiguration(models::Loop::StartStop, n);
        if (!ClearReferencesOf(*db, dst, fv, 0, 4, sameNetwork,
                               [&](int slot, Cleared) { AddUnconfiguredPoint(label, name, 1, slot); }))
            return false;
    }

    // Control loops: three bytes, eleven references, three bytes. A loop without its main sensor
    // is marked in the loops' sensor list.
    QStringList sensors = extlists::StoredItems(*db, dst, hmr::record::ControlLoopUnits).value_or(QStringList());
    for (int n = 1; n <= hmr::kControlLoops; ++n) {
        QString name;
        loopNames.Read(nametables::Loop::Control, n, name);
        const QString label = QStringLiteral("Control Loop%1").arg(n);
        const QString fv = hmr::LoopConfiguration(models::Loop::Control, n);
        if (!ClearReferencesOf(*db, dst, fv, 3, 11, sameNetwork, [&](int slot, Cleared) {
                AddUnconfiguredPoint(label, name, 2, slot);
                if (slot == 0)
                    MarkLoopSensorNotAssigned(n - 1, name, sensors);
            }))
            return false;
    }
    // A copy without the list has nothing to store back.
    if (!sensors.isEmpty() && !extlists::StoreItems(*db, dst, hmr::record::ControlLoopUnits, sensors))
        return false;

    // Logic loops: one byte, five references. A remote I/O point is cleared without a word.
    const nametables::UserAttributeTable attributes(*db, dst);
    if (!attributes.Loaded())
        return false;
    for (int n = 1; n <= hmr::kLogicFunctions; ++n) {
        QString name;
        attributes.Name(nametables::AttributeEntry(dst.Controller_Type, QStringLiteral("Logic_Function_"), n), name);
        const QString label = QStringLiteral("Logic Loop%1").arg(n);
        const QString fv = hmr::LoopConfiguration(models::Loop::Logic, n);
        if (!ClearReferencesOf(*db, dst, fv, 1, 5, sameNetwork, [&](int slot, Cleared cleared) {
                if (cleared == Cleared::OtherController)
                    AddUnconfiguredPoint(label, name, 3, slot + 1);
            }))
            return false;
    }

    // Demand-limit loads: each load's reference is its fetched I/O type.
    ControllerFileVariable loads(*db, dst, QStringLiteral("Demand_Limit_Control_Config"));
    if (!loads.Loaded())
        return false;
    for (int n = 1; n <= 34; ++n) {
        const QString field = QStringLiteral("IoType_In_Fetched_%1").arg(n);
        unsigned short reference = 0;
        if (!loads.GetWord(field, reference))
            return false;
        if (ClearedAs(reference & 0xFF, sameNetwork) == Cleared::No)
            continue;
        if (!loads.SetWord(field, 0))
            return false;
        const QString label = QStringLiteral("Demand Limit %1").arg(n);
        AddUnconfiguredPoint(label, label, 4, n);
    }
    if (!loads.Store())
        return false;

    // The alarm annunciator and its silencer.
    ControllerFileVariable alarms(*db, dst, QStringLiteral("Alarm_File"));
    if (!alarms.Loaded())
        return false;
    const struct {
        const char* field;
        const char* label;
        int kind;
    } alarmPoints[] = {{"AlarmLocalIOType", "Alarm Annunciator", 6},
                       {"AlarmLocalSilenceIOType", "Alarm Annunciator Silencer", 5}};
    for (const auto& point : alarmPoints) {
        unsigned short reference = 0;
        if (!alarms.GetWord(QLatin1String(point.field), reference))
            return false;
        if (ClearedAs(reference & 0xFF, sameNetwork) == Cleared::No)
            continue;
        if (!alarms.SetWord(QLatin1String(point.field), 0))
            return false;
        const QString label = QLatin1String(point.label);
        AddUnconfiguredPoint(label, label, point.kind, 0);
    }
    return alarms.Store();
}

bool CReplicateDlg::ClearVN36ARioEntries(int networkId, std::uint8_t subnetId, std::uint8_t nodeId)
{
    CCorvexProjectDatabase* db = ProjectDb();
    if (!db)
        return false;
    nametables::UserAttributeTable table(*db, Node(networkId, subnetId, nodeId, ctype::VN36A));
    if (!table.Loaded())
        return false;
    for (int entry : VN36ARioEntries())
        if (!table.ClearEntry(entry, false))
            return false;
    return table.Store();
}

bool CReplicateDlg::ClearVN36CRioEntries(int networkId, std::uint8_t subnetId, std::uint8_t nodeId)
{
    CCorvexProjectDatabase* db = ProjectDb();
    if (!db)
        return false;
    nametables::UserAttributeTable table(*db, Node(networkId, subnetId, nodeId, ctype::VN36C));
    if (!table.Loaded())
        return false;
    for (int entry : VN36CRioEntries())
        if (!table.ClearEntry(entry, false))
            return false;
    return table.Store();
}

bool CReplicateDlg::UpdateVN36AScheduleAssignment(int networkId, std::uint8_t subnetId, std::uint8_t nodeId,
                                                  bool firstCopy)
{
    CCorvexProjectDatabase* db = ProjectDb();
    if (!db || !m_pDLLGenDbsPtr)
        return false;
    const ControllerData dst = Node(networkId, subnetId, nodeId, ctype::VN36A);
    const QString name = QLatin1String(pointrecords::kVN36AScheduleAssignment.fileVariable);
    pluginkit::CConfigImage table(*db, dst, pluginkit::ImageKind::FV, name);
    if (table.StoredSize() == 0 || !table.IsKnown())
        return false;
    // The first copy keeps its own 86 bytes of entries and takes the rest from the catalogue.
    if (firstCopy) {
        QString fvName = name, defaults;
        if (!m_pDLLGenDbsPtr->GetFVDataFromGenDbs(ctype::VN36A, fvName, defaults))
            return false;
        table.SetHex(table.Hex().left(172) + defaults.right(240));
    }
    std::uint8_t flag = 0;
    GetNetworkDomainIndexFlag(db, networkId, flag);
    // The first entries are the VN36A's own loops, the control loops then the start/stop loops.
    const pointrecords::Fields& fields = pointrecords::kVN36AScheduleAssignment.fields;
    for (int entry = 1; entry <= models::vn36a::kControlLoops + models::vn36a::kStartStopLoops; ++entry) {
        const QString subnetField = pointrecords::Field(fields.subnet, entry);
        std::uint8_t subnet = 0;
        if (!table.Read(subnetField, subnet))
            return false;
        if (subnet != 0 && (!table.SetByte(subnetField, subnetId) ||
                            !table.SetByte(pointrecords::Field(fields.node, entry), std::uint8_t(nodeId | flag))))
            return false;
    }
    return table.Store();
}

bool CReplicateDlg::UpdateVN36ADialOut(int networkId, std::uint8_t subnetId, std::uint8_t nodeId)
{
    CCorvexProjectDatabase* db = ProjectDb();
    if (!db)
        return false;
    const ControllerData dst = Node(networkId, subnetId, nodeId, ctype::VN36A);
    NetworkData network;
    network.Network_ID = networkId;
    db->Get_Network(network);
    ControllerFileVariable site(*db, dst, QStringLiteral("Dial_mysite_Config"));
    if (!site.SetWord(QStringLiteral("Site_id"), static_cast<unsigned short>(network.SiteID)) || !site.Store())
        return false;

    std::uint8_t flag = 0;
    GetNetworkDomainIndexFlag(db, networkId, flag);
    const pointrecords::Layout& interfaces = pointrecords::kVN36ADialOut;
    ControllerFileVariable routes(*db, dst, QLatin1String(interfaces.fileVariable));
    if (!routes.Loaded())
        return false;
    for (int route = 1; route <= 2; ++route) {
        std::uint8_t selector = 0;
        if (!routes.GetByte(QStringLiteral("GRSelector_%1").arg(route), selector))
            return false;
        if (selector != 0)
            continue;
        if (!routes.SetByte(pointrecords::Field(interfaces.fields.subnet, route), 0) ||
            !routes.SetByte(pointrecords::Field(interfaces.fields.node, route), flag))
            return false;
        m_bDialOut = true;
    }
    return routes.Store();
}

bool CReplicateDlg::ResetGeneralPollTable(int networkId, std::uint8_t subnetId, std::uint8_t nodeId,
                                          int controllerType)
{
    CCorvexProjectDatabase* db = ProjectDb();
    if (!db || !m_pDLLGenDbsPtr)
        return false;
    const pointrecords::Layout* poll = pointrecords::GeneralPollLayout(controllerType);
    if (!poll)
        return false;
    QString name = QLatin1String(poll->fileVariable);
    QString defaults;
    if (!m_pDLLGenDbsPtr->GetFVDataFromGenDbs(std::uint8_t(controllerType), name, defaults))
        return false;
    // The whole image becomes the catalogue's default.
    return db->SetFVDataInProjDbs(networkId, subnetId, nodeId, name, defaults) != 0;
}

bool CReplicateDlg::UnconfigureVN36CPoints(int networkId, std::uint8_t subnetId, std::uint8_t nodeId,
                                           int sourceNetworkId, std::uint8_t sourceSubnetId,
                                           std::uint8_t sourceNodeId)
{
    pluginkit::PluginCall plugin(models::Of(ctype::VN36C).plugin);
    if (!plugin.Load())
        return false;
    const auto unconfigure =
        plugin.Resolve<UnConfigureVN36CRemotePointsFn>(pluginexports::UnConfigureVN36CRemotePoints);
    if (!unconfigure)
        return false;
    unconfigure(ProjectDb(), networkId, subnetId, nodeId, m_pUnconfigured.get(), m_bSameNetwork ? 1 : 0);
    const auto mathFunctions = plugin.Resolve<GetNetworkSpecialMathFnCnfgFn>(pluginexports::GetNetworkSpecialMathFnCnfg);
    if (!mathFunctions)
        return false;
    mathFunctions(m_pSourceDb, sourceNetworkId, sourceSubnetId, sourceNodeId, m_pUnconfigured.get());
    plugin.Free();
    return true;
}

bool CReplicateDlg::UpdateUserAttributeNodeAddresses(int networkId, std::uint8_t subnetId, std::uint8_t nodeId,
                                                     int controllerType)
{
    CCorvexProjectDatabase* db = ProjectDb();
    if (!db)
        return false;
    nametables::UserAttributeTable table(*db, Node(networkId, subnetId, nodeId, controllerType));
    if (!table.Loaded())
        return false;
    std::uint8_t flag = 0;
    GetNetworkDomainIndexFlag(db, networkId, flag);
    const auto node = std::uint8_t(nodeId | flag);
    const pointrecords::Layout* layout = pointrecords::AttributeLayout(controllerType);
    if (models::Of(controllerType).Is(models::NamedPoints) && layout) {
        if (!RewriteEntryAddresses(table, *layout, 1, 30, subnetId, node))
            return false;
        if (controllerType == ctype::VN36C && !RewriteEntryAddresses(table, *layout, 61, 155, subnetId, node))
            return false;
    }
    return table.Store();
}
