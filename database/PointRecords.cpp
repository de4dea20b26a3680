#include "PointRecords.h"

#include "CNVUtility.h"
#include "DatabaseUtility.h"

#include <array>

namespace pointrecords {

namespace {

const std::array<const Layout*, 13> kVN36ALayouts{
    &kVN36AGeneralPoll,    &kVN36ATrend,        &kVN36ATrendHeader, &kVN36ARuntime,
    &kVN36AAnalogAlarm,    &kVN36ADigitalAlarm, &kVN36ADeviceAlarm, &kVN36AScheduleAssignment,
    &kVN36ALoadAssignment, &kVN36ADialOut,      &kVN36AAttributes,  &kVN36AAlarmHistory,
    &kVN36ACounter,
};
const std::array<const Layout*, 2> kVN36CLayouts{&kVN36CGeneralPoll, &kVN36CAttributes};

} // namespace

PointRecord FromField(const NVFieldDetails& field, int nvIndex)
{
    PointRecord record;
    record.nvIndex = static_cast<std::uint16_t>(nvIndex);
    record.objectId = static_cast<std::uint16_t>(field.ObjectID);
    record.attributeId = static_cast<std::uint16_t>(field.AttributeID);
    record.snvtType = static_cast<std::uint8_t>(field.SNVT_Type);
    record.byteOffset = static_cast<std::uint8_t>(field.Byte_Offset);
    record.bitOffset = static_cast<std::uint8_t>(field.BitFieldOffset);
    record.length = static_cast<std::uint8_t>(field.Size);
    record.dataType = static_cast<std::uint8_t>(field.FieldDataType);
    record.scale = static_cast<std::uint8_t>(field.Scale2);
    return record;
}

std::span<const Layout* const> Layouts(int type)
{
    if (type == ctype::VN36A)
        return kVN36ALayouts;
    if (type == ctype::VN36C)
        return kVN36CLayouts;
    return {};
}

const Layout* AttributeLayout(int type)
{
    if (type == ctype::VN36A)
        return &kVN36AAttributes;
    return type == ctype::VN36C ? &kVN36CAttributes : nullptr;
}

const Layout* GeneralPollLayout(int type)
{
    if (type == ctype::VN36A)
        return &kVN36AGeneralPoll;
    return type == ctype::VN36C ? &kVN36CGeneralPoll : nullptr;
}

QString Field(const char* base, int n)
{
    return QLatin1String(base) + QString::number(n);
}

bool InRange(const Layout& layout, int n)
{
    return n >= layout.first && n <= layout.last;
}

void TraceRefused(const Layout& layout, int n, const QString& why)
{
    WriteDatabaseTrace(QStringLiteral("%1 entry %2 of \"%3\": %4")
                           .arg(QLatin1String(layout.name))
                           .arg(n)
                           .arg(QLatin1String(layout.fileVariable), why));
}

bool CodecImage::Read(const QString& field, std::uint8_t& value) const
{
    unsigned char read = 0;
    if (!m_codec.GetIntFieldType(field, &read))
        return false;
    value = read;
    return true;
}

bool CodecImage::Read(const QString& field, std::uint16_t& value) const
{
    unsigned short read = 0;
    if (!m_codec.GetLongFieldType(field, &read))
        return false;
    value = read;
    return true;
}

bool CodecImage::SetByte(const QString& field, std::uint8_t value)
{
    return m_codec.SetIntFieldType(field, value) != 0;
}

bool CodecImage::SetWord(const QString& field, std::uint16_t value)
{
    return m_codec.SetLongFieldType(field, value) != 0;
}

} // namespace pointrecords
