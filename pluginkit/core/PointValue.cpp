#include "PointValue.h"

#include "CatalogueFields.h"

#include <cmath>
#include <cstdint>

namespace pluginkit {

namespace {

constexpr int kPercent = 98;

// An unsigned word is taken as signed unless it is a count without unit or a percentage: the devices
// keep signed values (a temperature below zero) in fields the catalogue calls unsigned.
bool WordIsUnsigned(const NVFieldDetails& field)
{
    return field.Engg_Units == UnitView::kNoUnit || field.Engg_Units == kPercent;
}

QString Printable(const QString& text)
{
    QString shown;
    for (QChar c : text)
        if (c.isPrint())
            shown += c;
    return shown;
}

// The number by kind and size, and whether it is the kind's marker for no value; nothing for a kind
// that holds no number.
std::optional<double> ReadNumber(const CConfigImage& image, const NVFieldDetails& field, bool& invalid)
{
    const QString& name = field.Field_Name;
    switch (field.FieldDataType) {
    case FieldSigned:
        if (field.Size == 1) {
            const std::int8_t v = image.SignedByte(name);
            invalid = v == 127;
            return v;
        } else {
            const std::int16_t v = image.SignedWord(name);
            invalid = v == 32767;
            return v;
        }
    case FieldUnsigned:
        if (field.Size == 1) {
            const std::uint8_t v = image.Byte(name);
            invalid = v == 255;
            return v;
        } else if (field.Size == 2) {
            const std::uint16_t v = image.Word(name);
            invalid = v == 0xFFFF;
            return WordIsUnsigned(field) ? double(v) : double(std::int16_t(v));
        } else {
            const std::uint32_t v = image.Quad(name);
            invalid = v == 0xFFFFFFFFu;
            return v;
        }
    case FieldFloat: {
        const float v = image.Float(name);
        invalid = !std::isfinite(v);
        return v;
    }
    case FieldBits:
        return image.Bits(name);
    default:
        return std::nullopt;
    }
}

} // namespace

double FieldStep(const NVFieldDetails& field)
{
    return (field.Scaling == 0 ? 1.0 : double(field.Scaling)) / std::pow(2.0, field.Scale2);
}

PointValue ReadPointValue(const CConfigImage& image, const NVFieldDetails& field, const UnitView& units)
{
    PointValue value;
    value.scaled = field.Scale2 != 0 || (field.Scaling != 0 && field.Scaling != 1);
    value.read = image.IsKnown() && image.HasField(field.Field_Name);
    if (!value.read)
        return value;
    const QString& name = field.Field_Name;
    switch (field.FieldDataType) {
    case FieldText:
        value.text = Printable(image.Text(name));
        return value;
    case FieldEnum:
        value.raw = image.Byte(name);
        value.text = image.EnumName(name);
        value.invalid = value.text.isEmpty() && value.raw == 255;
        if (value.invalid)
            value.text = QLatin1String(kInvalidValue);
        return value;
    case FieldBitsEnum:
        value.raw = image.Bits(name);
        value.text = image.BitsEnumName(name);
        return value;
    default:
        break;
    }
    const std::optional<double> raw = ReadNumber(image, field, value.invalid);
    if (!raw) {
        value.read = false;
        return value;
    }
    value.raw = *raw;
    if (!value.invalid) {
        const double shown = units.Shown(value.raw * FieldStep(field));
        value.invalid = !std::isfinite(shown);
        if (!value.invalid) {
            value.number = shown;
            value.text = units.Text(value.raw * FieldStep(field));
        }
    }
    if (value.invalid)
        value.text = QLatin1String(kInvalidValue);
    return value;
}

bool WritePointValue(CConfigImage& image, const NVFieldDetails& field, double shown, const UnitView& units)
{
    const double raw = units.Native(shown) / FieldStep(field);
    const QString& name = field.Field_Name;
    if (field.FieldDataType == FieldFloat)
        return image.SetFloat(name, float(raw));
    if (field.FieldDataType != FieldSigned && field.FieldDataType != FieldUnsigned)
        return false;
    const long long whole = std::llround(raw);
    switch (field.Size) {
    case 1:
        return image.SetByte(name, static_cast<std::uint8_t>(whole));
    case 2:
        return image.SetWord(name, static_cast<std::uint16_t>(whole));
    case 4:
        return field.FieldDataType == FieldUnsigned && image.SetQuad(name, static_cast<std::uint32_t>(whole));
    default:
        return false;
    }
}

} // namespace pluginkit
