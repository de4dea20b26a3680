#pragma once
// The point records inside the VN36A's and VN36C's file variables: where a value lies on the network
// (subnet and node, NV index, the field's object and attribute, offsets, type, length, scale, unit),
// one table of layouts. Each layout names the file variable, the entries it numbers and the base of
// each field, the entry number following the base ("ControllerID_7").
//
//     const pointrecords::Layout& poll = pointrecords::kVN36AGeneralPoll;
//     std::optional<pointrecords::PointRecord> entry = pointrecords::Read(image, poll, 1);
//     if (entry && entry->node != 0)                       // the node without the domain bit
//         ...
//     pointrecords::Write(image, poll, 1, record, domainBit); // the node with it; SNVT fields clear
//                                                          // their data type and length
//
// An image is any decoded file variable with Read(field, std::uint8_t&), Read(field, std::uint16_t&),
// SetByte and SetWord: a pluginkit::CConfigImage, or a CNVUtility through CodecImage. A layout index
// out of range or a field the image cannot give reads as nothing and writes nothing; a trace line
// says which.
#include "CatalogueRecords.h"
#include "ControllerModels.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <span>

class CNVUtility;

namespace pointrecords {

inline constexpr std::uint8_t kNoUnit = 95;
inline constexpr std::uint8_t kDomainBit = 0x80;

struct PointRecord {
    std::uint8_t subnet = 0;
    std::uint8_t node = 0; // without the domain bit
    std::uint16_t nvIndex = 0;
    std::uint16_t objectId = 0;
    std::uint16_t attributeId = 0;
    std::uint8_t snvtType = 0;
    std::uint8_t byteOffset = 0;
    std::uint8_t bitOffset = 0;
    std::uint8_t length = 0;
    std::uint8_t dataType = 0;
    std::uint8_t scale = 0;
    std::uint8_t unit = kNoUnit;

    bool operator==(const PointRecord&) const = default;
};

// The place of a catalogue field: its object and attribute, offsets, type, size, scale and SNVT type,
// with the NV's index; subnet, node and unit are the caller's.
PointRecord FromField(const NVFieldDetails& field, int nvIndex);

// The bases of a layout's fields; null for a field the layout does not have. Bytes but nvIndex,
// objectId and attributeId, which are 16 bits.
struct Fields {
    const char* subnet = nullptr;
    const char* node = nullptr;
    const char* nvIndex = nullptr;
    const char* objectId = nullptr;
    const char* attributeId = nullptr;
    const char* snvtType = nullptr;
    const char* byteOffset = nullptr;
    const char* bitOffset = nullptr;
    const char* length = nullptr;
    const char* dataType = nullptr;
    const char* scale = nullptr;
    const char* unit = nullptr;
};

struct Layout {
    const char* name; // for trace lines
    int model;
    const char* fileVariable;
    int first;
    int last;
    Fields fields;
    // An entry with an SNVT type is written with data type and length 0.
    bool snvtClearsType = true;
};

// The catalogues' own names, their case and spelling included.
inline constexpr Layout kVN36AGeneralPoll{
    "general poll", ctype::VN36A, "General_Poll_Config", 1, 50,
    {.subnet = "SubnetID_", .node = "ControllerID_", .nvIndex = "NVIndex_", .objectId = "ObjectID_",
     .attributeId = "AttributeID_", .snvtType = "SNVTType_", .byteOffset = "ByteOffset_", .bitOffset = "BitOffset_",
     .length = "BitLength_", .dataType = "DataType_", .scale = "Scale_", .unit = "EUIndex_"}};
inline constexpr Layout kVN36ATrend{
    "trend", ctype::VN36A, "Trend_Config", 1, 16,
    {.subnet = "Subnet_", .node = "Node_", .nvIndex = "Nv_index_", .objectId = "Object_id_",
     .attributeId = "Attribute_id_", .snvtType = "SNVT_type_", .byteOffset = "Byte_offset_", .bitOffset = "Bit_offset_",
     .length = "Length_", .dataType = "Data_type_", .scale = "Scale_", .unit = "EU_index_"}};
// The receiver of each trend.
inline constexpr Layout kVN36ATrendHeader{"trend receiver", ctype::VN36A, "Trend_Config", 1, 16,
                                          {.subnet = "HeaderSubnet_", .node = "HeaderNode_"}};
inline constexpr Layout kVN36ARuntime{
    "runtime", ctype::VN36A, "Runtime_History_Log_Setup", 1, 15,
    {.subnet = "subnet_", .node = "node_", .nvIndex = "nv_indedx_", .objectId = "ObjectID_",
     .attributeId = "AttributeID_", .snvtType = "SNVT_type_", .byteOffset = "byte_offset_", .bitOffset = "bit_offset_",
     .length = "length_", .dataType = "data_type_", .scale = "scale_", .unit = "EUIndex_"}};
inline constexpr Layout kVN36AAnalogAlarm{
    "analog alarm", ctype::VN36A, "Alarm_Application", 1, 20,
    {.subnet = "Alarm_Subnet_A", .node = "Alarm_Node_A", .nvIndex = "Alarm_NVIndex_A", .objectId = "Alarm_ObjectId_A",
     .attributeId = "Alarm_AttributeId_A", .snvtType = "Alarm_SnvtType_A", .byteOffset = "Alarm_ByteOffset_A",
     .bitOffset = "Alarm_BitOffset_A", .length = "Alarm_Length_A", .dataType = "Alarm_DataType_A",
     .scale = "Alarm_Scale_A", .unit = "Alarm_EUIndex_A"}};
inline constexpr Layout kVN36ADigitalAlarm{
    "digital alarm", ctype::VN36A, "Alarm_Application", 1, 20,
    {.subnet = "Alarm_Subnet_D", .node = "Alarm_Node_D", .nvIndex = "Alarm_NVIndex_D", .objectId = "Alarm_ObjectId_D",
     .attributeId = "Alarm_AttributeId_D", .snvtType = "Alarm_SnvtType_D", .byteOffset = "Alarm_ByteOffset_D",
     .bitOffset = "Alarm_BitOffset_D", .length = "Alarm_Length_D", .dataType = "Alarm_DataType_D",
     .scale = "Alarm_Scale_D", .unit = "Alarm_EUIndex_D"}};
// The system alarms: C1 the general alarm, C2 to C21 the devices whose failures are alarms 1 to 20.
inline constexpr Layout kVN36ADeviceAlarm{"device alarm", ctype::VN36A, "Alarm_Application", 1, 21,
                                          {.subnet = "Subnet_C", .node = "Node_C"}};
inline constexpr Layout kVN36AScheduleAssignment{"schedule assignment", ctype::VN36A, "Schedule_Assignment_Table", 1, 34,
                                                 {.subnet = "SubnetID_", .node = "NodeID_", .objectId = "ObjectID_"}};
inline constexpr Layout kVN36ALoadAssignment{"load assignment", ctype::VN36A, "Load_Assignment_File", 1, 34,
                                             {.subnet = "SubnetID_", .node = "NodeID_", .objectId = "ObjectID_"}};
// The M5100's schedule slots: which controllers or VN36C objects its schedule drives.
inline constexpr Layout kM5100ScheduleAssignment{"schedule assignment", ctype::M5100, "AssignFile", 1, 4,
                                                 {.subnet = "subnet_", .node = "node_", .objectId = "ObjectId_"}};
// The network interfaces the alarms are dialled out through.
inline constexpr Layout kVN36ADialOut{"dial-out interface", ctype::VN36A, "Dial_Out_Specifier", 1, 4,
                                      {.subnet = "GRSubnet_", .node = "GRNode_"}};
inline constexpr Layout kVN36AAttributes{
    "user attribute", ctype::VN36A, "User_Attribute_Name_Table", 1, 100,
    {.subnet = "Subnet_", .node = "Node_", .nvIndex = "Nvindex_", .objectId = "ObjectID_", .attributeId = "AttributeID_",
     .snvtType = "SNVTtype_", .byteOffset = "ByteOffset_", .bitOffset = "BitOffset_", .length = "Length_",
     .dataType = "Datatype_", .scale = "Scale_", .unit = "EUI_"},
    false};
// Node references that the renumbering of controllers also rewrites.
inline constexpr Layout kVN36AAlarmHistory{"alarm history", ctype::VN36A, "AlarmHistoryLog", 1, 50, {.node = "Node_"}};
inline constexpr Layout kVN36ACounter{"counter", ctype::VN36A, "Counter_Config", 1, 2, {.node = "ControllerID_"}};
inline constexpr Layout kVN36CGeneralPoll{"general poll", ctype::VN36C, "General_Poll_Config", 1, 20,
                                          kVN36AGeneralPoll.fields};
inline constexpr Layout kVN36CAttributes{"user attribute", ctype::VN36C, "User_Attribute_Name_Table", 1, 155,
                                         kVN36AAttributes.fields, false};

// Every layout of the model, in the order above; empty for another model.
std::span<const Layout* const> Layouts(int type);
// The user attribute table's layout of the model; null for a model without one.
const Layout* AttributeLayout(int type);
// The layout of the model's general poll; null for a model without one.
const Layout* GeneralPollLayout(int type);

// base + n in decimal.
QString Field(const char* base, int n);
bool InRange(const Layout& layout, int n);
void TraceRefused(const Layout& layout, int n, const QString& why);

// A CNVUtility as an image of the layouts.
class CodecImage {
public:
    explicit CodecImage(CNVUtility& codec) : m_codec(codec) {}
    bool Read(const QString& field, std::uint8_t& value) const;
    bool Read(const QString& field, std::uint16_t& value) const;
    bool SetByte(const QString& field, std::uint8_t value);
    bool SetWord(const QString& field, std::uint16_t value);

private:
    CNVUtility& m_codec;
};

// How a write treats an entry with an SNVT type.
enum class SnvtFields { ByLayout, AsGiven };

// Entry n of the layout; the node without the domain bit. Nothing (and a trace line) when n is out
// of range or a field cannot be read.
template <class Image> std::optional<PointRecord> Read(const Image& image, const Layout& layout, int n)
{
    if (!InRange(layout, n)) {
        TraceRefused(layout, n, QStringLiteral("no such entry"));
        return std::nullopt;
    }
    PointRecord record;
    const Fields& f = layout.fields;
    bool ok = true;
    auto byte = [&](const char* base, std::uint8_t& value) {
        if (base && ok)
            ok = image.Read(Field(base, n), value);
    };
    auto word = [&](const char* base, std::uint16_t& value) {
        if (base && ok)
            ok = image.Read(Field(base, n), value);
    };
    byte(f.subnet, record.subnet);
    byte(f.node, record.node);
    word(f.nvIndex, record.nvIndex);
    word(f.objectId, record.objectId);
    word(f.attributeId, record.attributeId);
    byte(f.snvtType, record.snvtType);
    byte(f.byteOffset, record.byteOffset);
    byte(f.bitOffset, record.bitOffset);
    byte(f.length, record.length);
    byte(f.dataType, record.dataType);
    byte(f.scale, record.scale);
    byte(f.unit, record.unit);
    if (!ok) {
        TraceRefused(layout, n, QStringLiteral("a field cannot be read"));
        return std::nullopt;
    }
    record.node &= 0x7F;
    return record;
}

// Writes entry n of the layout in the field order of the general poll; the node with the domain bit
// (0x80 or 0). Every field the image takes is written; false (a trace line says why) when n is out
// of range, writing nothing, or a field cannot be written.
template <class Image>
bool Write(Image& image, const Layout& layout, int n, const PointRecord& record, std::uint8_t domainBit,
           SnvtFields snvt = SnvtFields::ByLayout)
{
    if (!InRange(layout, n)) {
        TraceRefused(layout, n, QStringLiteral("no such entry"));
        return false;
    }
    const bool clears = snvt == SnvtFields::ByLayout && layout.snvtClearsType && record.snvtType != 0;
    const Fields& f = layout.fields;
    bool ok = true;
    auto byte = [&](const char* base, std::uint8_t value) {
        if (base)
            ok = image.SetByte(Field(base, n), value) && ok;
    };
    auto word = [&](const char* base, std::uint16_t value) {
        if (base)
            ok = image.SetWord(Field(base, n), value) && ok;
    };
    byte(f.subnet, record.subnet);
    byte(f.node, std::uint8_t((record.node & 0x7F) | (domainBit & kDomainBit)));
    word(f.nvIndex, record.nvIndex);
    word(f.objectId, record.objectId);
    word(f.attributeId, record.attributeId);
    byte(f.snvtType, record.snvtType);
    byte(f.byteOffset, record.byteOffset);
    byte(f.bitOffset, record.bitOffset);
    byte(f.length, clears ? 0 : record.length);
    byte(f.dataType, clears ? 0 : record.dataType);
    byte(f.scale, record.scale);
    byte(f.unit, record.unit);
    if (!ok)
        TraceRefused(layout, n, QStringLiteral("a field cannot be written"));
    return ok;
}

// Bit 7 of entry n's node set to the domain bit, the node itself kept; false when the entry or its
// node cannot be read or written.
template <class Image> bool SetDomainBit(Image& image, const Layout& layout, int n, std::uint8_t domainBit)
{
    std::uint8_t node = 0;
    if (!InRange(layout, n) || !layout.fields.node || !image.Read(Field(layout.fields.node, n), node))
        return false;
    return image.SetByte(Field(layout.fields.node, n), std::uint8_t((node & 0x7F) | (domainBit & kDomainBit)));
}

} // namespace pointrecords
