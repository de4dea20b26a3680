// The records a Keypane reads its VN36As' and VN36Cs' points through: one local-input record per
// node object with local inputs selected, one point-alarm record per VN36A. Each is built over the
// Keypane's stored image (fields not set here keep their values) from the source controller's own
// configuration, read at the device's address in the Keypane's network.
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CKeypaneContext.h"
#include "CatalogueFields.h"
#include "ControllerModels.h"
#include "ExtensionLists.h"
#include "NameTables.h"
#include "NodeSources.h"
#include "BuildingManagers.h"
#include "VN36A.h"

#include <optional>

namespace keypane2 {

namespace {

constexpr std::uint8_t kNoUnit = pointrecords::kNoUnit;
// A VN36C digital input with this unit index takes its English and metric units from its entry in
// the digital units record.
constexpr std::uint8_t kRecordUnits = 251;

QString At(const char* stem, int n)
{
    return QLatin1String(stem) + QString::number(n);
}

// The source controller as the device names it, in the Keypane's network.
ControllerData SourceAt(const CKeypaneContext& keypane, const PhysicalDevice& device, int type)
{
    ControllerData source;
    source.Network_ID = keypane.NetworkId();
    source.Subnet_ID = device.bySubnet;
    source.Controller_ID = device.byNodeAddress;
    source.Controller_Type = type;
    source.Controller_Name = device.name;
    return source;
}

std::uint8_t WithDomainBit(const CKeypaneContext& keypane, std::uint8_t node)
{
    return std::uint8_t((node & 0x7F) | keypane.DomainBit());
}

struct Units {
    std::uint8_t native = kNoUnit, english = kNoUnit, metric = kNoUnit, user = kNoUnit;
};

// How a model's stored unit codes count as "the measure's default".
enum class Width { Byte, Word };

bool Negative(int code, Width width)
{
    return width == Width::Byte ? std::uint8_t(code) >= 128 : std::int16_t(code) < 0;
}

// An analog input's units from its unit item; all 95 when there is no item or it does not split.
Units AnalogUnits(const std::optional<QStringList>& items, int i, Width width)
{
    Units units;
    if (!items || items->size() < i)
        return units;
    const std::optional<extlists::UnitItem> item = extlists::UnitItem::Parse(items->at(i - 1));
    if (!item)
        return units;
    units.english = std::uint8_t(item->british);
    units.metric = std::uint8_t(item->metric);
    units.native = units.user = std::uint8_t(item->native);
    const bool english = Negative(item->british, width);
    const bool metric = Negative(item->metric, width);
    if (english || metric) {
        unsigned char british = kNoUnit, metricDefault = kNoUnit;
        if (m_pDLLProjDbsPtr)
            m_pDLLProjDbsPtr->GetDefaultUnits(item->measure, british, metricDefault);
        if (english)
            units.english = british;
        if (metric)
            units.metric = metricDefault;
    }
    return units;
}

// What one model's node object gives its local-input record.
struct LocalInputs {
    int type;
    const QString* names; // input i's name at i - 1, the analog inputs then the digital ones; empty: not configured
    bool digitalUnits;    // a digital input's units may come from the record of the digital inputs
    Width width;
};

pluginkit::CConfigImage LocalInputsImage(const CKeypaneContext& keypane, const PhysicalDevice& device,
                                         const QString& recordName, const LocalInputs& inputs)
{
    pluginkit::CConfigImage record = pluginkit::CConfigImage::FV(keypane.Controller(), recordName);
    record.SetByte(QStringLiteral("SubentID"), device.bySubnet);
    record.SetByte(QStringLiteral("NodeID"), WithDomainBit(keypane, device.byNodeAddress));
    if (!m_pDLLProjDbsPtr)
        return record;
    const models::BuildingManagerModel& model = *models::BuildingManagerOf(inputs.type);
    const ControllerData source = SourceAt(keypane, device, inputs.type);
    const nametables::UserAttributeTable table(*m_pDLLProjDbsPtr, source);
    const std::optional<QStringList> analog = extlists::StoredItems(*m_pDLLProjDbsPtr, source, model.analogInputUnits);
    const std::optional<QStringList> digital =
        inputs.digitalUnits ? extlists::StoredItems(*m_pDLLProjDbsPtr, source, model.digitalInputNames) : std::nullopt;
    const int analogInputs = model.analogInputs;
    for (int i = 1; i <= model.LocalInputs(); ++i) {
        if (inputs.names[i - 1].isEmpty())
            continue;
        // An entry that cannot be read gives 0 in its fields and no unit.
        const ::AttributeEntry entry = table.Entry(i).value_or(::AttributeEntry{});
        Units units;
        if (i <= analogInputs) {
            units = AnalogUnits(analog, i, inputs.width);
        } else {
            units = {entry.unit, entry.unit, entry.unit, entry.unit};
            if (entry.unit == kRecordUnits && digital && digital->size() >= i - analogInputs) {
                if (const auto state = extlists::StateItem::Parse(digital->at(i - analogInputs - 1)))
                    units.english = units.metric = std::uint8_t(state->code);
            }
        }
        record.SetWord(At("NvIndex_", i), entry.nvIndex);
        record.SetByte(At("ByteOffset_", i), entry.byteOffset);
        record.SetByte(At("BitOffset_", i), entry.bitOffset);
        record.SetByte(At("DataType_", i), entry.dataType);
        record.SetByte(At("Length_", i), entry.length);
        record.SetByte(At("Scale_", i), entry.scale);
        record.SetByte(At("Native_Unit_", i), units.native);
        record.SetByte(At("English_Unit_", i), units.english);
        record.SetByte(At("Metric_Unit_", i), units.metric);
        record.SetByte(At("User_Unit_", i), units.user);
        record.SetText(At("Name_", i), inputs.names[i - 1]);
    }
    return record;
}

// The catalogue field that an alarm's point is: by the controller at its address, the NV at its
// index and the field at its offsets; nothing when one of them is not found.
std::optional<NVFieldDetails> AlarmField(const CKeypaneContext& keypane, const pointrecords::PointRecord& alarm)
{
    if (!m_pDLLProjDbsPtr || !m_pDLLGenDbsPtr)
        return std::nullopt;
    ControllerData controller;
    controller.Network_ID = keypane.NetworkId();
    controller.Subnet_ID = alarm.subnet;
    controller.Controller_ID = alarm.node;
    if (!m_pDLLProjDbsPtr->Get_controller(controller) || controller.Controller_Type == 0)
        return std::nullopt;
    const std::optional<NetworkVariableDetails> nv = pluginkit::CatalogueNVByIndex(controller.Controller_Type, alarm.nvIndex);
    if (!nv)
        return std::nullopt;
    NVFieldDetails field;
    field.Controller_Type_ID = static_cast<unsigned char>(controller.Controller_Type);
    field.NVName = nv->NV_Name;
    field.Byte_Offset = alarm.byteOffset;
    field.BitFieldOffset = alarm.bitOffset;
    if (!m_pDLLGenDbsPtr->GetNVFieldsDetails(field))
        return std::nullopt;
    return field;
}

} // namespace

// --- VN36C ---

pluginkit::CConfigImage CTdxNodePoints::LocalInputsRecord(const PhysicalDevice& device, int n) const
{
    return LocalInputsImage(m_context, device, At("_nciTdxLocalInputsInfo", n),
                            {ctype::VN36C, localInputNames.data(), true, Width::Byte});
}

int CTdxNodePoints::WriteLocalInputsRecord(const PhysicalDevice* device, int n) const
{
    if (device)
        LocalInputsRecord(*device, n).Store();
    return 1;
}

// --- VN36A ---

pluginkit::CConfigImage CHmrNodeData::LocalInputsRecord(const PhysicalDevice& device, int n) const
{
    return LocalInputsImage(m_context, device, At("_nciHmrLocalInputsInfo", n),
                            {ctype::VN36A, localPointNames.data(), false, Width::Word});
}

int CHmrNodeData::WriteLocalInputsRecord(const PhysicalDevice* device, int n) const
{
    if (device)
        LocalInputsRecord(*device, n).Store();
    return 1;
}

QString CHmrNodeData::AlarmText(const PhysicalDevice& device, int slot, const pointrecords::PointRecord& alarm,
                                const NVFieldDetails* field) const
{
    const bool analog = slot <= kAlarms;
    const int number = analog ? slot : slot - kAlarms;
    const QString own = (analog ? analogAlarmNames : digitalAlarmNames)[number - 1];
    const QString defaultName = QStringLiteral("%1_ALARM_%2").arg(analog ? "ANALOG" : "DIGITAL").arg(number);
    if (!own.isEmpty() && own.compare(defaultName, Qt::CaseInsensitive) != 0)
        return own;
    // Attribute id 0 names no point.
    if (field && field->AttributeID != 0 && alarm.subnet == device.bySubnet && alarm.node == device.byNodeAddress)
        for (int k = 0; k < kLocalPoints; ++k)
            if (localPointAttributeIds[k] == field->AttributeID)
                return localPointNames[k];
    return field ? field->Field_Name : QString();
}

pluginkit::CConfigImage CHmrNodeData::PointAlarmsRecord(const PhysicalDevice& device, int n) const
{
    pluginkit::CConfigImage record = pluginkit::CConfigImage::FV(m_context.Controller(), At("_nciPointAlarmsInfoHmr", n));
    record.SetByte(QStringLiteral("HMR_NodeID"), WithDomainBit(m_context, device.byNodeAddress));
    record.SetByte(QStringLiteral("HMR_SubentID"), device.bySubnet);
    const pluginkit::CConfigImage alarms =
        pluginkit::CConfigImage::FV(SourceAt(m_context, device, ctype::VN36A), QStringLiteral("Alarm_Application"));
    for (int s = 1; s <= 2 * kAlarms; ++s) {
        const bool analog = s <= kAlarms;
        const std::optional<pointrecords::PointRecord> read =
            pointrecords::Read(alarms, analog ? pointrecords::kVN36AAnalogAlarm : pointrecords::kVN36ADigitalAlarm,
                               analog ? s : s - kAlarms);
        // An entry that cannot be read counts as not configured.
        const pointrecords::PointRecord alarm = read.value_or(pointrecords::PointRecord{});
        const bool configured = alarm.subnet != 0 && alarm.node != 0;
        const std::optional<NVFieldDetails> field = configured ? AlarmField(m_context, alarm) : std::nullopt;
        record.SetByte(At("NodeID_", s), WithDomainBit(m_context, alarm.node));
        record.SetByte(At("SubentID_", s), alarm.subnet);
        record.SetWord(At("ObjectID_", s), field ? std::uint16_t(field->ObjectID) : 0);
        record.SetWord(At("AttributeID_", s), field ? std::uint16_t(field->AttributeID) : 0);
        record.SetText(At("AlarmText_", s), configured ? AlarmText(device, s, alarm, field ? &*field : nullptr) : QString());
    }
    return record;
}

int CHmrNodeData::WritePointAlarmsRecord(const PhysicalDevice* device, int n) const
{
    if (device)
        PointAlarmsRecord(*device, n).Store();
    return 1;
}

} // namespace keypane2
