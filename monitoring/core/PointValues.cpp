#include "PointValues.h"

#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CEngineeringUnit.h"
#include "CNVUtility.h"
#include "CatalogueFields.h"
#include "Clock.h"
#include "ExtensionLists.h"
#include "K2410Access.h"
#include "MonitorLibrary.h"
#include "MonitorStrings.h"

#include <QRegularExpression>

#include <cmath>
#include <cstring>

namespace monitoring {

namespace {

constexpr int kNoUnit = 95;
constexpr int kEntryBytes = 32;
constexpr int kOverrideObject = 212;
constexpr int kTimeNvIndex = 12;

int directoryNv()
{
    return pluginkit::CDeviceAccess::kDirectoryNv;
}

double multiplier(const NVFieldDetails& f)
{
    // A scaling of 0 is a field that has none.
    return (f.Scaling == 0 ? 1.0 : double(f.Scaling)) / std::pow(2.0, f.Scale2);
}

bool wholeNumberUnit(int unit, bool withPercent)
{
    return unit == 71 || unit == 72 || unit == 73 || (withPercent && (unit == 96 || unit == 98));
}

// The extension-record override of record type 212: the unit and limits of a user's point.
void applyExtensionUnit(const CControllerDBListAndUpdate& c, NVFieldDetails& f, int unitSystem)
{
    const int object = f.ObjectID & 0xFF;
    const int index = f.AttributeID & 0xFF;
    const int attribute = (f.AttributeID >> 8) & 0xFF;
    if (object != kOverrideObject || attribute != 3 || !m_pDLLProjDbsPtr)
        return;
    ControllerData controller;
    controller.Network_ID = c.NetworkId();
    controller.Subnet_ID = c.SubnetId();
    controller.Controller_ID = c.ControllerId();
    const std::optional<QStringList> records = extlists::StoredItems(*m_pDLLProjDbsPtr, controller, kOverrideObject);
    if (!records || index >= records->size())
        return;
    const std::optional<extlists::RangeItem> item = extlists::RangeItem::Parse(records->at(index));
    if (!item)
        return;
    const int unit = item->unit.Chosen(unitSystem);
    const float low = item->low;
    const float high = item->high;
    if (unit == -1) {
        unsigned char british = 0, metric = 0;
        if (!m_pDLLProjDbsPtr->GetDefaultUnits(item->unit.measure, british, metric))
            return;
        f.Engg_Units = unitSystem == 1 ? metric : british;
    } else {
        f.Engg_Units = unit;
    }
    f.LowLimit = low;
    f.HighLimit = high;
}

float convert(float value, int from, int to)
{
    if (from == to || from == kNoUnit || to == kNoUnit)
        return value;
    FromTo request;
    request.fromIndex = from;
    request.toIndex = to;
    request.value = &value;
    CEngineeringUnit().Convert(request, 1);
    return value;
}

bool loadCodec(CNVUtility& codec, int type, const MonitorNVInfo& entry, int fvLength)
{
    const QByteArray hex = QByteArray(reinterpret_cast<const char*>(entry.Value.data()), kEntryBytes).toHex();
    if (entry.NVIndex == -1)
        return codec.InitFV(static_cast<unsigned char>(type), entry.NVName, hex.constData(), fvLength) != 0 ||
               codec.IsLoaded();
    return codec.Init(static_cast<unsigned char>(type), entry.NVName, hex.constData()) != 0;
}

// The field's raw number as the kind and size read it; nothing for an invalid value.
struct Raw {
    bool read = false;
    bool invalid = false;
    double value = 0;
    int integerFlag = 0;
};

Raw readNumber(CNVUtility& codec, const NVFieldDetails& f)
{
    Raw r;
    const QString& name = f.Field_Name;
    switch (f.FieldDataType) {
    case pluginkit::FieldSigned:
        if (f.Size == 1) {
            char c = 0;
            r.read = codec.GetSignedCharFieldType(name, &c) != 0;
            r.value = static_cast<signed char>(c);
            r.invalid = static_cast<signed char>(c) == 127;
        } else {
            short s = 0;
            r.read = codec.GetSignedLongFieldType(name, &s) != 0;
            r.value = s;
            r.invalid = s == 32767;
        }
        r.integerFlag = 1;
        break;
    case pluginkit::FieldUnsigned:
        if (f.Size == 1) {
            unsigned char b = 0;
            r.read = codec.GetCharFieldType(name, &b) != 0;
            r.value = b;
            r.invalid = b == 255;
        } else if (f.Size == 2) {
            unsigned short w = 0;
            r.read = codec.GetLongFieldType(name, &w) != 0;
            const bool unsignedUnit = f.Engg_Units == 95 || f.Engg_Units == 98;
            r.value = unsignedUnit ? double(w) : double(static_cast<short>(w));
            r.invalid = w == 0xFFFF;
        } else {
            unsigned int q = 0;
            r.read = codec.GetDoubleFieldType(name, &q) != 0;
            r.value = q;
            r.invalid = q == 0xFFFFFFFFu;
        }
        r.integerFlag = 1;
        break;
    case pluginkit::FieldFloat: {
        float v = 0;
        r.read = codec.GetFloatFieldType(name, &v) != 0;
        r.value = v;
        r.invalid = !std::isfinite(v);
        r.integerFlag = 2;
        break;
    }
    case pluginkit::FieldBits: {
        short bits = 0;
        r.read = codec.GetBitfield(name, &bits) != 0;
        r.value = bits;
        r.integerFlag = 1;
        break;
    }
    default:
        break;
    }
    if (r.invalid)
        r.integerFlag = 0;
    return r;
}

} // namespace

PointPlace PlacePoint(const MonitorPointInfo& point, int column1Label)
{
    const int y = point.RowNo * 17 + 3;
    const int labelX = point.ColNo == 0 ? 7 : column1Label;
    const int valueX = point.ColNo == 0 ? 115 : column1Label + 107;
    const int unitX = point.ColNo == 0 ? 233 : column1Label + 220;
    PointPlace place;
    place.label = QRect(labelX, y, 100, 8);
    place.value = QRect(valueX, y, 110, point.FieldType == 3 ? 112 : 12);
    place.unit = QRect(unitX, y, 40, 8);
    return place;
}

PointAccess::PointAccess(const CControllerDBListAndUpdate& controller)
    : m_controller(controller), m_device(controller.Get_NeuronID(), controller.Get_Controller_Type())
{
}

std::optional<int> PointAccess::FileLength(const QString& fvName) const
{
    if (!m_pDLLGenDbsPtr)
        return std::nullopt;
    unsigned char type = m_controller.Get_Controller_Type(), fvClass = 0;
    QString name = fvName;
    int fileIndex = 0, offset = 0, length = 0;
    if (!m_pDLLGenDbsPtr->GetFVInfoFromGenDbs(type, name, fileIndex, offset, length, fvClass, QString()))
        return std::nullopt;
    return length;
}

bool PointAccess::FetchTabValues(QList<MonitorNVInfo>& entries, int waitMs)
{
    for (MonitorNVInfo& entry : entries) {
        std::array<unsigned char, kEntryBytes> buffer;
        buffer.fill('0');
        std::optional<QByteArray> value;
        if (entry.NVIndex == -1) {
            unsigned char type = m_controller.Get_Controller_Type(), fvClass = 0;
            QString name = entry.NVName;
            int fileIndex = 0, offset = 0, length = 0;
            if (!m_pDLLGenDbsPtr ||
                !m_pDLLGenDbsPtr->GetFVInfoFromGenDbs(type, name, fileIndex, offset, length, fvClass, QString()))
                return false;
            if (length > kEntryBytes)
                return false; // an entry holds 32 bytes: nothing past it is read or copied
            value = m_device.ReadMemoryFile(fileIndex, offset, length, directoryNv());
        } else {
            value = m_device.FetchNV(entry.NVIndex);
        }
        if (!value || value->size() > kEntryBytes)
            return false;
        std::memcpy(buffer.data(), value->constData(), size_t(value->size()));
        platform::clock().sleep(waitMs);
        entry.Value = buffer;
    }
    return true;
}

std::optional<FieldView> PointAccess::View(const QString& nvName, const QString& fieldName) const
{
    std::optional<NVFieldDetails> field =
        pluginkit::CatalogueField(m_controller.Get_Controller_Type(), nvName, fieldName);
    if (!field)
        return std::nullopt;
    if ((field->ObjectID & 0xFF) == kOverrideObject)
        applyExtensionUnit(m_controller, *field, m_controller.Get_Project_Unit());
    FieldView view;
    view.field = *field;
    view.displayUnit = DisplayUnit(field->Engg_Units);
    view.precision = int(CEngineeringUnit().GetPrecision(unsigned(view.displayUnit)));
    return view;
}

int PointAccess::DisplayUnit(int storedUnit) const
{
    if (storedUnit == kNoUnit || !m_pDLLProjDbsPtr)
        return storedUnit;
    CEngineeringUnit units;
    const int type = units.GetUnitType(static_cast<unsigned char>(storedUnit));
    unsigned char british = 0, metric = 0;
    if (!m_pDLLProjDbsPtr->GetDefaultUnits(units.GetTypeName(type), british, metric))
        return storedUnit;
    const int unit = m_controller.Metric() ? metric : british;
    return unit == 0 ? storedUnit : unit;
}

QString PointAccess::UnitText(int displayUnit)
{
    return displayUnit == kNoUnit ? QString() : pluginkit::UnitName(displayUnit);
}

QString PointAccess::Format(double value, int precision)
{
    return QString::asprintf("%0.*f", precision, value);
}

std::optional<QString> PointAccess::FormatPointValue(const MonitorPointInfo& point, const MonitorNVInfo& entry,
                                                    bool withQuad) const
{
    std::optional<FieldView> view = View(point.NVName, point.NVField);
    if (!view)
        return std::nullopt;
    const NVFieldDetails& f = view->field;
    if (!withQuad && f.FieldDataType == pluginkit::FieldUnsigned && f.Size == 4)
        return QString();
    CNVUtility codec;
    if (!loadCodec(codec, m_controller.Get_Controller_Type(), entry, entry.NVIndex == -1 ? FileLength(entry.NVName).value_or(0) : 0))
        return QString();
    switch (f.FieldDataType) {
    case pluginkit::FieldText: {
        QString text;
        codec.GetString(f.Field_Name, text);
        QString shown;
        for (QChar c : text)
            if (c.isPrint())
                shown += c;
        return shown;
    }
    case pluginkit::FieldBitsEnum: {
        QString name;
        short value = 0;
        codec.GetBitfieldEnum(f.Field_Name, name, &value);
        return name;
    }
    case pluginkit::FieldEnum: {
        QString name;
        unsigned char value = 0;
        codec.GetEnumfield(f.Field_Name, name, &value);
        if (name.isEmpty() && value == 255)
            return QLatin1String(kInvalid);
        return name;
    }
    default:
        break;
    }
    const Raw raw = readNumber(codec, f);
    if (!raw.read)
        return QString();
    if (raw.invalid)
        return QLatin1String(kInvalid);
    const bool bits = f.FieldDataType == pluginkit::FieldBits;
    const bool scaled = !bits || f.Scale2 != 0 || (f.Scaling != 1 && f.Scaling != 0);
    if (bits && f.Engg_Units == kNoUnit)
        return QString::number(raw.value, 'f', 0);
    double value = scaled ? raw.value * multiplier(f) : raw.value;
    value = convert(float(value), f.Engg_Units, view->displayUnit);
    const bool plain = f.Scale2 == 0 && (f.Scaling == 1 || f.Scaling == 0);
    if (!bits && plain && wholeNumberUnit(f.Engg_Units, true) && f.FieldDataType != pluginkit::FieldFloat)
        return Format(std::trunc(value), view->precision);
    QString text = Format(value, view->precision);
    if (bits && std::trunc(value) == value)
        return QString::number(value, 'f', 0);
    if (f.FieldDataType == pluginkit::FieldFloat && text.contains(QRegularExpression(QStringLiteral("[#$JINF]"))))
        return QLatin1String(kInvalid);
    return text;
}

std::optional<PointAccess::Numeric> PointAccess::ShowNumeric(const MonitorPointInfo& point,
                                                             const MonitorNVInfo& entry) const
{
    std::optional<FieldView> view = View(point.NVName, point.NVField);
    if (!view)
        return std::nullopt;
    const NVFieldDetails& f = view->field;
    Numeric shown;
    shown.precision = view->precision;
    shown.low = convert(f.LowLimit, f.Engg_Units, view->displayUnit);
    shown.high = convert(f.HighLimit, f.Engg_Units, view->displayUnit);
    CNVUtility codec;
    if (!loadCodec(codec, m_controller.Get_Controller_Type(), entry, entry.NVIndex == -1 ? FileLength(entry.NVName).value_or(0) : 0))
        return shown;
    const Raw raw = readNumber(codec, f);
    shown.integerFlag = raw.read ? raw.integerFlag : 0;
    if (shown.integerFlag == 0) {
        shown.text = QLatin1String(kInvalid);
        return shown;
    }
    shown.value = convert(float(raw.value * multiplier(f)), f.Engg_Units, view->displayUnit);
    const bool plain = f.Scale2 == 0 && (f.Scaling == 1 || f.Scaling == 0);
    if (shown.integerFlag == 1 && plain && wholeNumberUnit(f.Engg_Units, false)) {
        shown.text = Format(std::trunc(shown.value), view->precision);
    } else {
        shown.text = Format(shown.value, view->precision);
        shown.integerFlag = 2;
    }
    return shown;
}

QString PointAccess::RangeMessage(const Numeric& shown, float value)
{
    if (value >= shown.low && value <= shown.high)
        return {};
    if (shown.integerFlag == 1)
        return QString::asprintf("Please Enter a Value between %d and %d", int(shown.low), int(shown.high));
    return QString::asprintf("Please Enter a Value between %f and %f", double(shown.low), double(shown.high));
}

QStringList PointAccess::EnumNames(const MonitorPointInfo& point) const
{
    std::optional<NVFieldDetails> field =
        pluginkit::CatalogueField(m_controller.Get_Controller_Type(), point.NVName, point.NVField);
    if (!field || !m_pDLLGenDbsPtr)
        return {};
    unsigned char type = m_controller.Get_Controller_Type();
    QString dataType = field->Data_Type;
    QStringList names;
    m_pDLLGenDbsPtr->GetEnumNamesForDataTypeFromGenDBS(type, dataType, names);
    return names;
}

std::optional<QString> PointAccess::EnumValue(const MonitorPointInfo& point, const MonitorNVInfo& entry) const
{
    std::optional<NVFieldDetails> field =
        pluginkit::CatalogueField(m_controller.Get_Controller_Type(), point.NVName, point.NVField);
    if (!field)
        return std::nullopt;
    CNVUtility codec;
    if (!loadCodec(codec, m_controller.Get_Controller_Type(), entry, entry.NVIndex == -1 ? FileLength(entry.NVName).value_or(0) : 0))
        return std::nullopt;
    QString name;
    if (field->FieldDataType == pluginkit::FieldBitsEnum) {
        short value = 0;
        codec.GetBitfieldEnum(field->Field_Name, name, &value);
    } else {
        unsigned char value = 0;
        codec.GetEnumfield(field->Field_Name, name, &value);
    }
    return name;
}

std::optional<QString> PointAccess::Hex(const MonitorNVInfo& entry) const
{
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(entry.Value.data()), kEntryBytes).toHex());
}

QString PointAccess::Store(const MonitorNVInfo& entry, const QString& hex)
{
    if (!m_pDLLProjDbsPtr)
        return {};
    const CControllerDBListAndUpdate& c = m_controller;
    if (entry.NVIndex == -1) {
        m_pDLLProjDbsPtr->SetFVDataInProjDbs(c.NetworkId(), c.SubnetId(), c.ControllerId(), entry.NVName, hex);
        return {};
    }
    std::optional<NetworkVariableDetails> nv = pluginkit::CatalogueNV(c.Get_Controller_Type(), entry.NVName);
    if (nv && nv->Config)
        m_pDLLProjDbsPtr->SetNVDataInProjDbs(c.NetworkId(), c.SubnetId(), c.ControllerId(), entry.NVName, hex);
    return {};
}

QString PointAccess::Send(const MonitorNVInfo& entry)
{
    const QByteArray bytes(reinterpret_cast<const char*>(entry.Value.data()), kEntryBytes);
    if (entry.NVIndex == -1) {
        unsigned char type = m_controller.Get_Controller_Type(), fvClass = 0;
        QString name = entry.NVName;
        int fileIndex = 0, offset = 0, length = 0;
        if (!m_pDLLGenDbsPtr ||
            !m_pDLLGenDbsPtr->GetFVInfoFromGenDbs(type, name, fileIndex, offset, length, fvClass, QString()) ||
            length > kEntryBytes || !m_device.WriteMemoryFile(fileIndex, offset, bytes.left(length), directoryNv()))
            return QLatin1String(kFailedUpdateMemoryFV);
        return {};
    }
    std::optional<std::uint16_t> selector = m_device.FetchSelector(entry.NVIndex);
    if (!selector)
        return QLatin1String(kFailedFetchSelector);
    std::optional<NetworkVariableDetails> nv = pluginkit::CatalogueNV(m_controller.Get_Controller_Type(), entry.NVName);
    const int size = nv ? std::min<int>(nv->NV_Size, kEntryBytes) : 0;
    if (!nv || !m_device.UpdateSelector(*selector, bytes.left(size)))
        return QLatin1String(kFailedUpdateNV);
    return {};
}

QString PointAccess::WriteNumber(const MonitorPointInfo& point, MonitorNVInfo& entry, float value)
{
    std::optional<FieldView> view = View(point.NVName, point.NVField);
    if (!view)
        return QLatin1String(kFailedUpdateNV);
    std::optional<Numeric> shown = ShowNumeric(point, entry);
    // The limits hold whatever path the value came by (an edit left through Exit, say).
    if (shown) {
        const QString range = RangeMessage(*shown, value);
        if (!range.isEmpty())
            return range;
    }
    const NVFieldDetails& f = view->field;
    const float stored = convert(value, view->displayUnit, f.Engg_Units);
    const double raw = stored / multiplier(f);
    CNVUtility codec;
    const int fvLength = entry.NVIndex == -1 ? FileLength(entry.NVName).value_or(0) : 0;
    if (!loadCodec(codec, m_controller.Get_Controller_Type(), entry, fvLength))
        return QLatin1String(kFailedUpdateNV);
    const long long whole = std::llround(raw);
    bool ok = false;
    switch (f.FieldDataType) {
    case pluginkit::FieldSigned:
    case pluginkit::FieldUnsigned:
        if (f.Size == 1)
            ok = codec.SetIntFieldType(f.Field_Name, static_cast<unsigned char>(whole)) != 0;
        else if (f.Size == 2)
            ok = codec.SetLongFieldType(f.Field_Name, static_cast<unsigned short>(whole)) != 0;
        else if (f.FieldDataType == pluginkit::FieldUnsigned && f.Size == 4)
            ok = codec.SetDoubleFieldType(f.Field_Name, static_cast<unsigned int>(whole)) != 0;
        break;
    case pluginkit::FieldFloat:
        ok = codec.SetFloatFieldType(f.Field_Name, float(raw)) != 0;
        break;
    default:
        break;
    }
    if (!ok)
        return QLatin1String(kFailedUpdateNV);
    QString hex;
    if (entry.NVIndex == -1)
        codec.GetFVResult(hex);
    else
        codec.GetResult(hex);
    const QByteArray bytes = QByteArray::fromHex(hex.toLatin1());
    std::memcpy(entry.Value.data(), bytes.constData(), size_t(std::min<qsizetype>(bytes.size(), kEntryBytes)));
    Store(entry, hex);
    return Send(entry);
}

QString PointAccess::WriteEnum(const MonitorPointInfo& point, MonitorNVInfo& entry, const QString& name)
{
    std::optional<NVFieldDetails> field =
        pluginkit::CatalogueField(m_controller.Get_Controller_Type(), point.NVName, point.NVField);
    if (!field)
        return QLatin1String(kFailedUpdateNV);
    CNVUtility codec;
    const int fvLength = entry.NVIndex == -1 ? FileLength(entry.NVName).value_or(0) : 0;
    if (!loadCodec(codec, m_controller.Get_Controller_Type(), entry, fvLength))
        return QLatin1String(kFailedUpdateNV);
    const bool ok = field->FieldDataType == pluginkit::FieldBitsEnum ? codec.SetBitfieldEnum(field->Field_Name, name)
                                                                      : codec.SetEnumfield(field->Field_Name, name);
    if (!ok)
        return QLatin1String(kFailedUpdateNV);
    QString hex;
    if (entry.NVIndex == -1)
        codec.GetFVResult(hex);
    else
        codec.GetResult(hex);
    const QByteArray bytes = QByteArray::fromHex(hex.toLatin1());
    std::memcpy(entry.Value.data(), bytes.constData(), size_t(std::min<qsizetype>(bytes.size(), kEntryBytes)));
    // Stored only when the catalogue's NV record of that name is a configuration variable.
    std::optional<NetworkVariableDetails> nv = pluginkit::CatalogueNV(m_controller.Get_Controller_Type(), entry.NVName);
    if (nv && nv->Config && m_pDLLProjDbsPtr) {
        const CControllerDBListAndUpdate& c = m_controller;
        if (entry.NVIndex == -1)
            m_pDLLProjDbsPtr->SetFVDataInProjDbs(c.NetworkId(), c.SubnetId(), c.ControllerId(), entry.NVName, hex);
        else
            m_pDLLProjDbsPtr->SetNVDataInProjDbs(c.NetworkId(), c.SubnetId(), c.ControllerId(), entry.NVName, hex);
    }
    return Send(entry);
}

bool PointAccess::WriteEnumNV(const QString& nvName, const QString& fieldName, const QString& enumName,
                              QString* failure, int waitMs)
{
    const int type = m_controller.Get_Controller_Type();
    CNVUtility codec;
    const QByteArray zeros(kEntryBytes * 2, '0');
    codec.Init(static_cast<unsigned char>(type), nvName, zeros.constData());
    codec.SetEnumfield(fieldName, enumName);
    QString hex;
    codec.GetResult(hex);
    const QByteArray bytes = QByteArray::fromHex(hex.toLatin1());
    std::optional<NetworkVariableDetails> nv = pluginkit::CatalogueNV(type, nvName);
    std::optional<std::uint16_t> selector = nv ? m_device.FetchSelector(nv->NV_Index) : std::nullopt;
    if (!selector) {
        if (failure)
            *failure = QLatin1String(kFailedFetchSelector);
        return false;
    }
    const QByteArray sent = bytes.left(nv->NV_Size);
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (!m_device.UpdateSelector(*selector, sent))
            continue;
        platform::clock().sleep(waitMs);
        std::optional<QByteArray> back = m_device.FetchNV(nv->NV_Index);
        if (back && !back->isEmpty() && !sent.isEmpty() && back->at(0) == sent.at(0))
            return true;
    }
    return false;
}

std::optional<QString> PointAccess::DeviceTime(QString* failure)
{
    std::optional<QByteArray> value = m_device.FetchNV(kTimeNvIndex);
    if (!value || value->size() > kEntryBytes) {
        if (failure)
            *failure = QLatin1String(kFailedFetchTime);
        return std::nullopt;
    }
    QByteArray buffer(kEntryBytes, '0');
    buffer.replace(0, value->size(), *value);
    CNVUtility codec;
    codec.Init(m_controller.Get_Controller_Type(), QStringLiteral("nvoTime"), buffer.toHex().constData());
    unsigned short year = 0;
    unsigned char month = 0, day = 0, hour = 0, minute = 0;
    codec.GetLongFieldType(QStringLiteral("year"), &year);
    codec.GetCharFieldType(QStringLiteral("month"), &month);
    codec.GetCharFieldType(QStringLiteral("day"), &day);
    codec.GetCharFieldType(QStringLiteral("hour"), &hour);
    codec.GetCharFieldType(QStringLiteral("minute"), &minute);
    return DeviceTimeText(hour, minute, month, day, year);
}

QString DeviceTimeText(int hour, int minute, int month, int day, int year)
{
    QString name;
    if (month >= 0 && month <= 255)
        GetMonthName(std::uint8_t(month), name);
    return QString::asprintf("%02d:%02d on %s %0d,%d", hour, minute, name.toLatin1().constData(), day, year);
}

} // namespace monitoring
