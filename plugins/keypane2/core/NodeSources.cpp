#include "NodeSources.h"

#include "AssignmentTable.h"
#include "CConfigImage.h"
#include "CCorvexProjectDatabase.h"
#include "CKeypaneContext.h"
#include "ControllerModels.h"
#include "ExtensionLists.h"
#include "NameTables.h"
#include "VN36A.h"
#include "VN36C.h"
#include "VN36CObjectTable.h"

namespace keypane2 {

namespace {

pluginkit::CConfigImage Fv(const ControllerData& controller, const QString& name)
{
    return pluginkit::CConfigImage::FV(controller, name);
}

// The name of the table's entry whose name field is base + n; empty when it cannot be read.
QString AttributeName(const nametables::UserAttributeTable& table, int type, const QString& base, int n)
{
    QString name;
    if (const int entry = nametables::AttributeEntry(type, base, n))
        table.Name(entry, name);
    return name;
}

int IdOf(const QString& name, const QString* local, int locals, const PointList& catalogue)
{
    for (int i = 0; i < locals; ++i)
        if (local[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    for (qsizetype k = 0; k < catalogue.names.size(); ++k)
        if (catalogue.names[k].compare(name, Qt::CaseInsensitive) == 0)
            return catalogue.indexes.value(k);
    return -1;
}

QString NameOf(int id, const QString* local, int locals, const PointList& catalogue)
{
    if (id >= 0 && id < locals)
        return local[id];
    for (qsizetype k = 0; k < catalogue.indexes.size(); ++k)
        if (catalogue.indexes[k] == id)
            return catalogue.names.value(k);
    return {};
}

// The selected points of a node object: its local inputs by bit, then catalogue point k at bit
// locals + k.
void SelectedOf(const LogicalObject& node, const QString* local, int locals, const PointList& catalogue,
                QStringList& points)
{
    for (int i = 0; i < locals; ++i)
        if (node.Selected(i))
            points << local[i];
    for (qsizetype k = 0; k < catalogue.names.size(); ++k)
        if (node.Selected(locals + int(k)))
            points << catalogue.names[k];
}

} // namespace

// --- CHmrNodeData ---

CHmrNodeData::CHmrNodeData(CKeypaneContext& context, const ControllerData& vn36a)
    : m_context(context), m_strName(vn36a.Controller_Name), m_catalogue(context.HmrCataloguePoints())
{
    ReadLoopNames(vn36a);
    ReadScheduleAssignment(vn36a);
    ReadLocalPointNames(vn36a);
    DropUnconfiguredInputs(vn36a);
    ReadAlarmNames(vn36a);
}

void CHmrNodeData::ReadLoopNames(const ControllerData& vn36a)
{
    if (!m_pDLLProjDbsPtr)
        return;
    const nametables::ObjectNameTable names(*m_pDLLProjDbsPtr, vn36a);
    for (int k = 0; k < int(startStopLoopNames.size()); ++k)
        names.Read(nametables::Loop::StartStop, k + 1, startStopLoopNames[k]);
    for (int k = 0; k < int(thermostatLoopNames.size()); ++k)
        names.Read(nametables::Loop::Control, k + 1, thermostatLoopNames[k]);
}

void CHmrNodeData::ReadScheduleAssignment(const ControllerData& vn36a)
{
    const pointrecords::Layout& layout = *pluginkit::kVN36AScheduleAssignment.layout;
    const pluginkit::CConfigImage table = Fv(vn36a, QLatin1String(layout.fileVariable));
    // The loops' entries 1 to 14, then the scheduled controllers and objects as stored.
    for (int e = 1; e < pluginkit::kVN36AScheduleAssignment.firstEntry; ++e) {
        table.Read(pointrecords::Field(layout.fields.subnet, e), entrySubnets[e - 1]);
        std::uint8_t node = 0;
        table.Read(pointrecords::Field(layout.fields.node, e), node);
        entryNodes[e - 1] = node & 0x7F;
        if (e <= 6)
            table.Read(QStringLiteral("FTLoop_%1").arg(e - 1), thermostatLoopSchedules[e - 1]);
        else
            table.Read(QStringLiteral("SSLoop_%1").arg(e - 7), startStopLoopSchedules[e - 7]);
    }
    pluginkit::CAssignmentTable scheduled(vn36a.Network_ID, pluginkit::kVN36AScheduleAssignment);
    scheduled.ReadStored(table);
    for (int i = 0; i < scheduled.Entries(); ++i) {
        const int e = pluginkit::kVN36AScheduleAssignment.firstEntry + i;
        entrySubnets[e - 1] = scheduled.subnet[i];
        entryNodes[e - 1] = scheduled.node[i];
        objectIds[i] = scheduled.object[i];
        scheduleIds[i] = scheduled.value[i];
    }
    using models::vn36a::LoopKind;
    for (int n = 1; n <= int(thermostatLoopKinds.size()); ++n) {
        short loopType = 0;
        Fv(vn36a, models::vn36a::LoopConfiguration(models::Loop::Control, n)).ReadBits(QStringLiteral("Type"), loopType);
        const LoopKind kind = models::vn36a::LoopKindOf(loopType);
        thermostatLoopKinds[n - 1] = kind == LoopKind::Staged ? 1 : kind == LoopKind::ByModStage ? 2 : 0;
    }
    for (int n = 1; n <= int(startStopLoopStates.size()); ++n) {
        std::uint16_t output = 0;
        Fv(vn36a, models::vn36a::LoopConfiguration(models::Loop::StartStop, n))
            .Read(QLatin1String(models::vn36a::kStartStopOutputField), output);
        startStopLoopStates[n - 1] = output != 0 ? 1 : 0;
    }
}

void CHmrNodeData::ReadLocalPointNames(const ControllerData& vn36a)
{
    if (!m_pDLLProjDbsPtr)
        return;
    const nametables::UserAttributeTable table(*m_pDLLProjDbsPtr, vn36a);
    const int type = ctype::VN36A;
    namespace a = models::vn36a;
    // In order: analog inputs, digital inputs, analog outputs, digital outputs.
    int first = 0;
    for (const auto& [base, count] : {std::pair{"Analog_Input_", a::kAnalogInputs}, std::pair{"Digital_Input_", a::kDigitalInputs},
                                      std::pair{"Analog_Output_", a::kAnalogOutputs},
                                      std::pair{"Digital_Output_", a::kDigitalOutputs}}) {
        for (int i = 1; i <= count; ++i)
            localPointNames[size_t(first + i - 1)] = AttributeName(table, type, QLatin1String(base), i);
        first += count;
    }
    for (int i = 1; i <= kLocalPoints; ++i) {
        unsigned short id = 0;
        table.Word(QStringLiteral("AttributeID_"), i, id);
        localPointAttributeIds[i - 1] = id;
    }
}

void CHmrNodeData::DropUnconfiguredInputs(const ControllerData& vn36a)
{
    // A kind that cannot be read leaves the input as named: only a stored 0 unconfigures it.
    const auto drop = [](const pluginkit::CConfigImage& config, QString* names, int count) {
        if (!config.IsKnown())
            return false;
        for (int i = 1; i <= count; ++i) {
            short kind = 0;
            if (config.ReadBits(QStringLiteral("Kind%1").arg(i), kind) && kind == 0)
                names[i - 1].clear();
        }
        return true;
    };
    if (drop(Fv(vn36a, QStringLiteral("Analog_Input_Config")), &localPointNames[0], models::vn36a::kAnalogInputs))
        drop(Fv(vn36a, QStringLiteral("Digital_Input_Config")), &localPointNames[models::vn36a::kAnalogInputs],
             models::vn36a::kDigitalInputs);
}

void CHmrNodeData::ReadAlarmNames(const ControllerData& vn36a)
{
    if (!m_pDLLProjDbsPtr)
        return;
    for (const auto& [record, names] : {std::pair{models::vn36a::record::AnalogAlarmNames, &analogAlarmNames},
                                        std::pair{models::vn36a::record::DigitalAlarmNames, &digitalAlarmNames}}) {
        const extlists::ExtensionList list =
            extlists::ExtensionList::Read(*m_pDLLProjDbsPtr, vn36a, record, kAlarms, extlists::ReadMode::ItemByItem);
        if (!list.Stored())
            return;
        for (int k = 0; k < kAlarms; ++k)
            if (list.Has(k))
                (*names)[k] = list.Item(k);
    }
}

int CHmrNodeData::GetPointNames(QStringList& out) const
{
    for (int i = 0; i < kHmrLocalInputs; ++i)
        if (!localPointNames[i].isEmpty())
            out << localPointNames[i];
    out << m_catalogue.names;
    return 1;
}

int CHmrNodeData::GetPointIds(QList<unsigned short>& out) const
{
    out.clear();
    for (int i = 0; i < kHmrLocalInputs; ++i)
        if (!localPointNames[i].isEmpty())
            out << static_cast<unsigned short>(i);
    out << m_catalogue.indexes;
    return 1;
}

int CHmrNodeData::GetSelectedPoints(const LogicalObject* node, QStringList& points, QString& primary) const
{
    if (!node)
        return 1;
    SelectedOf(*node, localPointNames.data(), kHmrLocalInputs, m_catalogue, points);
    const int p = node->PrimaryNV_Index;
    if (p < kHmrLocalInputs)
        primary = localPointNames[p];
    else if (p < kHmrLocalInputs + m_catalogue.names.size())
        primary = m_catalogue.names[p - kHmrLocalInputs];
    else
        primary.clear();
    return 1;
}

int CHmrNodeData::FindPointId(const QString& name) const
{
    return IdOf(name, localPointNames.data(), kHmrLocalInputs, m_catalogue);
}

QString CHmrNodeData::GetPointName(int id) const
{
    return NameOf(id, localPointNames.data(), kHmrLocalInputs, m_catalogue);
}

// --- CTdxNodePoints ---

CTdxNodePoints::CTdxNodePoints(CKeypaneContext& context, const ControllerData& vn36c, LogicalObject* node)
    : m_context(context),
      m_strName(vn36c.Controller_Name),
      m_bySubnet(vn36c.Subnet_ID),
      m_byNode(vn36c.Controller_ID),
      m_pObject(node),
      m_catalogue(context.TdxCataloguePoints())
{
    if (!m_pDLLProjDbsPtr)
        return;
    const nametables::UserAttributeTable table(*m_pDLLProjDbsPtr, vn36c);
    const int type = ctype::VN36C;
    // An input whose kind cannot be read counts as not configured.
    const auto read = [&](const QString& config, const QString& base, int first, int count) {
        const pluginkit::CConfigImage image = Fv(vn36c, config);
        for (int i = 1; i <= count; ++i) {
            short kind = 0;
            if (image.ReadBits(QStringLiteral("Kind%1").arg(i), kind) && kind != 0)
                localInputNames[first + i - 1] = AttributeName(table, type, base, i);
        }
    };
    namespace c = models::vn36c;
    read(QStringLiteral("Analog_Input_Config"), QStringLiteral("Analog_Input_"), 0, c::kAnalogInputs);
    read(QStringLiteral("Digital_Input_Config"), QStringLiteral("Digital_Input_"), c::kAnalogInputs, c::kDigitalInputs);
}

int CTdxNodePoints::GetPointNames(QStringList& out) const
{
    for (const QString& name : localInputNames)
        if (!name.isEmpty())
            out << name;
    out << m_catalogue.names;
    return 1;
}

int CTdxNodePoints::GetPointIds(QList<unsigned short>& out) const
{
    out.clear();
    for (int i = 0; i < kTdxLocalInputs; ++i)
        if (!localInputNames[i].isEmpty())
            out << static_cast<unsigned short>(i);
    out << m_catalogue.indexes;
    return 1;
}

int CTdxNodePoints::GetSelectedPoints(QStringList& points, QString& primary) const
{
    if (!m_pObject)
        return 1;
    SelectedOf(*m_pObject, localInputNames.data(), kTdxLocalInputs, m_catalogue, points);
    const int p = m_pObject->PrimaryNV_Index;
    if (p < kTdxLocalInputs)
        primary = localInputNames[p];
    else if (p < kTdxLocalInputs + m_catalogue.names.size())
        primary = m_catalogue.names[p - kTdxLocalInputs];
    return 1;
}

int CTdxNodePoints::FindPointId(const QString& name) const
{
    return IdOf(name, localInputNames.data(), kTdxLocalInputs, m_catalogue);
}

QString CTdxNodePoints::GetPointName(int id) const
{
    return NameOf(id, localInputNames.data(), kTdxLocalInputs, m_catalogue);
}

// --- CTdxLoopNames ---

CTdxLoopNames::CTdxLoopNames(const ControllerData& vn36c)
{
    const models::VN36CObjectTable objects(vn36c);
    int object = 0; // numbered 1 to 50 in this order
    const auto take = [&](auto& names) {
        for (QString& name : names)
            if (objects.IsObjectConfigured(++object))
                name = objects.GetObjectName(object);
    };
    take(flexibleLoopNames);
    take(startStopLoopNames);
    take(logicLoopNames);
}

} // namespace keypane2
