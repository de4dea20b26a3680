#include "VN36BTableSupport.h"

#include "CCorvexProjectDatabase.h"
#include "ControllerModels.h"
#include "VN36C.h"

namespace vn36b {

namespace {

std::optional<DeviceRow> FirstDevice(CCorvexDatabase& db, const QString& filter, const QVariantList& binds = {})
{
    CRecordSet set(db, QStringLiteral("Controllers"));
    set.SetFilter(filter, binds);
    set.Open();
    if (set.IsEOF())
        return std::nullopt;
    DeviceRow row;
    row.id = long(set.Long("ID"));
    row.network = set.Int("Network_ID");
    row.subnet = set.Int("Subnet_ID");
    row.node = set.Int("Controller_ID");
    row.name = set.Text("Controller_Name");
    row.type = set.Int("Controller_Type");
    return row;
}

QString ObjectFilter(int network, int subnet, int node, int objectId)
{
    return QStringLiteral("\"Network_ID\" = %1 AND \"Subnet_ID\" = %2 AND \"Controller_ID\" = %3 AND \"Object_ID\" = %4")
        .arg(network)
        .arg(subnet)
        .arg(node)
        .arg(objectId);
}

} // namespace

DeviceRow RowOf(const ControllerData& controller)
{
    DeviceRow row;
    row.id = controller.ID;
    row.network = controller.Network_ID;
    row.subnet = controller.Subnet_ID;
    row.node = controller.Controller_ID;
    row.name = controller.Controller_Name;
    row.type = controller.Controller_Type;
    return row;
}

std::optional<DeviceRow> DeviceByNode(CCorvexProjectDatabase& db, int network, int subnet, int node)
{
    ControllerData controller;
    controller.Network_ID = network;
    controller.Subnet_ID = uint8_t(subnet);
    controller.Controller_ID = uint8_t(node);
    if (!db.Get_controller(controller))
        return std::nullopt;
    return RowOf(controller);
}

std::optional<DeviceRow> DeviceByNeuronID(CCorvexProjectDatabase& db, int network, const QString& neuronId)
{
    ControllerData controller;
    controller.Network_ID = network;
    controller.Neuron_ID = neuronId;
    if (!db.Get_controllerDetailsByNeuronID(controller))
        return std::nullopt;
    return RowOf(controller);
}

std::optional<DeviceRow> DeviceByNetworkAndNode(CCorvexDatabase& db, int network, int node)
{
    return FirstDevice(db, QStringLiteral("\"Network_ID\" = %1 AND \"Controller_ID\" = %2").arg(network).arg(node));
}

std::optional<DeviceRow> DeviceByKey(CCorvexDatabase& db, long id)
{
    return FirstDevice(db, QStringLiteral("\"ID\" = %1").arg(id));
}

bool VersionRejectsDevice(CCorvexProjectDatabase& db, const QString& version, int network, int subnet, int node)
{
    if (version.isEmpty() || version.toLatin1() > QByteArray("02.01.00"))
        return false;
    std::optional<DeviceRow> device = DeviceByNode(db, network, subnet, node);
    return device && models::Of(device->type).Is(models::UnknownToEarlyVN36B);
}

bool NodeNeuronID(int subnet, int node, QString& neuronId)
{
    auto found = NodeNeuronIDMap.find(NodeKey(uint8_t(subnet), uint8_t(node)));
    if (found == NodeNeuronIDMap.end())
        return false;
    neuronId = found->second;
    return true;
}

void MarkDeviceScheduled(CCorvexDatabase& db, const DeviceRow& device, int delta)
{
    CRecordSet set(db, QStringLiteral("Controllers"));
    set.SetFilter(QStringLiteral("\"ID\" = %1").arg(device.id));
    set.Open();
    if (set.IsEOF())
        return;
    set.Edit();
    set.SetValue(QStringLiteral("Scheduled"), std::max(0, set.Int("Scheduled") + delta));
    set.Update();
}

int DeviceScheduledCount(CCorvexDatabase& db, const DeviceRow& device)
{
    CRecordSet set(db, QStringLiteral("Controllers"));
    set.SetFilter(QStringLiteral("\"ID\" = %1").arg(device.id));
    set.Open();
    return set.IsEOF() ? 0 : set.Int("Scheduled");
}

bool MarkObjectScheduled(CCorvexDatabase& db, int network, int subnet, int node, int objectId, int delta)
{
    CRecordSet set(db, QStringLiteral("Objects"));
    set.SetFilter(ObjectFilter(network, subnet, node, objectId));
    set.Open();
    if (set.IsEOF())
        return false;
    set.Edit();
    set.SetValue(QStringLiteral("Scheduled"), std::max(0, set.Int("Scheduled") + delta));
    set.Update();
    return true;
}

std::optional<int> ObjectScheduledCount(CCorvexDatabase& db, int network, int subnet, int node, int objectId)
{
    CRecordSet set(db, QStringLiteral("Objects"));
    set.SetFilter(ObjectFilter(network, subnet, node, objectId));
    set.Open();
    if (set.IsEOF())
        return std::nullopt;
    return set.Int("Scheduled");
}

void ReleaseTarget(CCorvexProjectDatabase& db, int network, int subnet, int node, int objectId)
{
    std::optional<DeviceRow> target = DeviceByNode(db, network, subnet, node);
    if (!target)
        return;
    if (target->type == ctype::VN36C && uint8_t(objectId) != 0)
        MarkObjectScheduled(db, network, subnet, node, uint8_t(objectId), -1);
    else
        MarkDeviceScheduled(db, *target, -1);
}

void ReleaseAssignments(CCorvexProjectDatabase& db, const QString& filter)
{
    CRecordSet set(db, QStringLiteral("ScheduleAssignment"));
    set.SetFilter(filter);
    set.Open();
    while (!set.IsEOF()) {
        ReleaseTarget(db, set.Int("Network_ID"), set.Int("Subnet_ID"), set.Int("Controller_ID"), set.Int("nObjectID"));
        set.Delete();
    }
}

QString ObjectName(CCorvexDatabase& db, int network, int subnet, int node, int objectId)
{
    CRecordSet set(db, QStringLiteral("Objects"));
    set.SetFilter(ObjectFilter(network, subnet, node, objectId));
    set.Open();
    if (set.IsEOF())
        return {};
    const QString name = set.Text("Object_Name");
    return name.isEmpty() ? models::vn36c::DefaultObjectName(objectId) : name;
}

} // namespace vn36b
