#include "VN36BTableSupport.h"

#include "CCorvexDatabase.h"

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
    row.scheduled = set.Int("Scheduled");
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

std::optional<DeviceRow> DeviceByNode(CCorvexDatabase& db, int network, int subnet, int node)
{
    return FirstDevice(db, QStringLiteral("\"Network_ID\" = %1 AND \"Subnet_ID\" = %2 AND \"Controller_ID\" = %3")
                               .arg(network)
                               .arg(subnet)
                               .arg(node));
}

std::optional<DeviceRow> DeviceByNeuronID(CCorvexDatabase& db, int network, const QString& neuronId)
{
    return FirstDevice(db, QStringLiteral("\"Network_ID\" = %1 AND \"Neuron_ID\" = ?").arg(network), {neuronId});
}

std::optional<DeviceRow> DeviceByKey(CCorvexDatabase& db, long id)
{
    return FirstDevice(db, QStringLiteral("\"ID\" = %1").arg(id));
}

bool VersionRejectsDevice(CCorvexDatabase& db, const QString& version, int network, int subnet, int node)
{
    if (version.isEmpty() || version.toLatin1() > QByteArray("02.01.00"))
        return false;
    std::optional<DeviceRow> device = DeviceByNode(db, network, subnet, node);
    return device && (device->type == 46 || device->type == 4);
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

QString ObjectName(CCorvexDatabase& db, int network, int subnet, int node, int objectId)
{
    CRecordSet set(db, QStringLiteral("Objects"));
    set.SetFilter(ObjectFilter(network, subnet, node, objectId));
    set.Open();
    return set.IsEOF() ? QString() : set.Text("Object_Name");
}

} // namespace vn36b
