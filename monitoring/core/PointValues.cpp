#include "PointValues.h"

#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CEngineeringUnit.h"
#include "CatalogueFields.h"
#include "Clock.h"
#include "ExtensionLists.h"
#include "K2410Access.h"
#include "MonitorLibrary.h"
#include "MonitorStrings.h"
#include "PointValue.h"
#include "StoreScope.h"
#include "UnitValues.h"

#include <cmath>
#include <cstring>

namespace monitoring {

namespace {

constexpr int kNoUnit = 95;
constexpr int kEntryBytes = 32;
constexpr int kOverrideObject = 212;
constexpr int kTimeNvIndex = 12;
// A number without a unit or a step of its own: as the configuration pages show one.
constexpr int kNoUnitFloatDecimals = 2;

// The NV through which the model's memory files are found (the receiver's is not the usual one).
int directoryNv(int type)
{
    short index = 0;
    if (m_pDLLGenDbsPtr && m_pDLLGenDbsPtr->GetMemoryFileTransferIndices(short(type), index) && index > 0)
        return index;
    return pluginkit::CDeviceAccess::kDirectoryNv;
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

QByteArray entryBytes(const MonitorNVInfo& entry, int length = kEntryBytes)
{
    return QByteArray(reinterpret_cast<const char*>(entry.Value.data()), std::min(length, kEntryBytes));
}

void takeBytes(MonitorNVInfo& entry, const QByteArray& bytes)
{
    std::memcpy(entry.Value.data(), bytes.constData(), size_t(std::min<qsizetype>(bytes.size(), kEntryBytes)));
}

// A field with neither exponent nor factor.
bool plain(const NVFieldDetails& f)
{
    return f.Scale2 == 0 && (f.Scaling == 1 || f.Scaling == 0);
}

} // namespace

int ShownUnit(int stored, bool metric)
{
    if (stored == kNoUnit)
        return stored;
    CEngineeringUnit units;
    if (units.IsValidIndex(stored) && (metric ? units.IsMetric(stored) : units.IsBritish(stored)))
        return stored;
    return pluginkit::ProjectDisplayUnit(stored, metric);
}

pluginkit::UnitView ValueView(int from, int to, bool asDifference, const NVFieldDetails* field)
{
    pluginkit::UnitView view = pluginkit::UnitView::Between(from, to, asDifference);
    if (to != kNoUnit)
        return view;
    if (!field || field->FieldDataType == pluginkit::FieldFloat) {
        view.precision = kNoUnitFloatDecimals;
        return view;
    }
    // The decimals of the field's step: 0.5 one, 0.005 three, a whole step none.
    const double step = pluginkit::FieldStep(*field);
    int decimals = 0;
    while (decimals < kNoUnitFloatDecimals + 2 && std::abs(step * std::pow(10.0, decimals) -
                                                      std::round(step * std::pow(10.0, decimals))) > 1e-9)
        ++decimals;
    view.precision = decimals;
    return view;
}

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
    const std::optional<pluginkit::CDeviceAccess::FilePlace> place = m_device.PlaceOf(fvName);
    if (!place)
        return std::nullopt;
    return place->length;
}

pluginkit::CConfigImage PointAccess::Image(const MonitorNVInfo& entry) const
{
    const int type = m_controller.Get_Controller_Type();
    if (entry.NVIndex == -1)
        return pluginkit::CConfigImage::FromBytes(type, pluginkit::ImageKind::FV, entry.NVName,
                                                  entryBytes(entry, FileLength(entry.NVName).value_or(kEntryBytes)));
    return pluginkit::CConfigImage::FromBytes(type, pluginkit::ImageKind::NV, entry.NVName, entryBytes(entry));
}

bool PointAccess::FetchTabValues(QList<MonitorNVInfo>& entries, int waitMs)
{
    m_fetchFailure.clear();
    const auto fail = [&](const MonitorNVInfo& entry, int reason) {
        m_fetchFailure = LoadString(reason).arg(entry.NVName, m_controller.Name());
        return false;
    };
    for (MonitorNVInfo& entry : entries) {
        std::array<unsigned char, kEntryBytes> buffer;
        buffer.fill('0');
        std::optional<QByteArray> value;
        if (entry.NVIndex == -1) {
            const std::optional<pluginkit::CDeviceAccess::FilePlace> place = m_device.PlaceOf(entry.NVName);
            if (!place)
                return fail(entry, IDS_NOT_PLACED);
            if (place->length > kEntryBytes)
                return fail(entry, IDS_TOO_LONG); // an entry holds 32 bytes: nothing past it is read or copied
            value = m_device.ReadMemoryFile(place->fileIndex, place->offset, place->length,
                                            directoryNv(m_controller.Get_Controller_Type()));
        } else {
            value = m_device.FetchNV(entry.NVIndex);
        }
        if (!value)
            return fail(entry, IDS_NOT_ANSWERED);
        if (value->size() > kEntryBytes)
            return fail(entry, IDS_TOO_LONG);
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
    view.units = ValueView(field->Engg_Units, view.displayUnit, false, &view.field);
    view.precision = view.units.precision;
    return view;
}

int PointAccess::DisplayUnit(int storedUnit) const
{
    return ShownUnit(storedUnit, m_controller.Metric());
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
    const pluginkit::PointValue value = pluginkit::ReadPointValue(Image(entry), f, view->units);
    if (!value.read)
        return QString();
    const bool bits = f.FieldDataType == pluginkit::FieldBits;
    if (value.invalid || !value.number)
        return value.text;
    if (bits && f.Engg_Units == kNoUnit)
        return QString::number(value.raw, 'f', 0);
    const double number = *value.number;
    // A count of hours, minutes, seconds or percent without a scale of its own shows as a whole one.
    if (!bits && plain(f) && wholeNumberUnit(f.Engg_Units, true) && f.FieldDataType != pluginkit::FieldFloat)
        return Format(std::trunc(number), 0);
    if (bits && std::trunc(number) == number)
        return QString::number(number, 'f', 0);
    return value.text;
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
    // The limits as the edit shows them, so that a limit typed as shown is inside.
    shown.low = pluginkit::Rounded(float(view->units.Shown(f.LowLimit)), view->precision);
    shown.high = pluginkit::Rounded(float(view->units.Shown(f.HighLimit)), view->precision);
    const pluginkit::PointValue value = pluginkit::ReadPointValue(Image(entry), f, view->units);
    if (!value.read)
        return shown;
    if (value.invalid || !value.number) {
        shown.text = QLatin1String(kInvalid);
        return shown;
    }
    shown.integerFlag = f.FieldDataType == pluginkit::FieldFloat ? 2 : 1;
    shown.value = float(*value.number);
    if (shown.integerFlag == 1 && plain(f) && wholeNumberUnit(f.Engg_Units, false)) {
        shown.precision = 0;
        shown.text = Format(std::trunc(shown.value), 0);
    } else {
        shown.text = value.text;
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
    if (!field)
        return {};
    return pluginkit::StateNames(*field);
}

std::optional<QString> PointAccess::EnumValue(const MonitorPointInfo& point, const MonitorNVInfo& entry) const
{
    std::optional<NVFieldDetails> field =
        pluginkit::CatalogueField(m_controller.Get_Controller_Type(), point.NVName, point.NVField);
    if (!field)
        return std::nullopt;
    const pluginkit::CConfigImage image = Image(entry);
    if (!image.IsKnown())
        return std::nullopt;
    return field->FieldDataType == pluginkit::FieldBitsEnum ? image.BitsEnumName(field->Field_Name)
                                                             : image.EnumName(field->Field_Name);
}

std::optional<QString> PointAccess::Hex(const MonitorNVInfo& entry) const
{
    return QString::fromLatin1(entryBytes(entry).toHex());
}

QString PointAccess::Store(const MonitorNVInfo& entry, const QString& hex)
{
    if (!m_pDLLProjDbsPtr)
        return {};
    if (entry.NVIndex != -1) {
        const std::optional<NetworkVariableDetails> nv =
            pluginkit::CatalogueNV(m_controller.Get_Controller_Type(), entry.NVName);
        if (!nv || !nv->Config)
            return {};
    }
    const ControllerData key = m_controller.Key();
    pluginkit::CConfigImage stored(key, entry.NVIndex == -1 ? pluginkit::ImageKind::FV : pluginkit::ImageKind::NV,
                                   entry.NVName);
    stored.SetHex(hex);
    // One store of the controller; refused, its one text is the write's failure.
    QString refused;
    if (!pluginkit::StoreProject(key.Controller_Name, [&] { return stored.Store(); }, &refused))
        return refused;
    return {};
}

QString PointAccess::Send(const MonitorNVInfo& entry)
{
    const QByteArray bytes = entryBytes(entry);
    if (entry.NVIndex == -1) {
        const std::optional<pluginkit::CDeviceAccess::FilePlace> place = m_device.PlaceOf(entry.NVName);
        if (!place || place->length > kEntryBytes
            || !m_device.WriteMemoryFile(place->fileIndex, place->offset, bytes.left(place->length),
                                         directoryNv(m_controller.Get_Controller_Type())))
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
    pluginkit::CConfigImage image = Image(entry);
    if (!image.IsKnown() || !pluginkit::WritePointValue(image, view->field, value, view->units))
        return QLatin1String(kFailedUpdateNV);
    // The project first: a value it refuses never reaches the device.
    if (const QString refused = Store(entry, image.Hex()); !refused.isEmpty())
        return refused;
    takeBytes(entry, image.Bytes());
    return Send(entry);
}

QString PointAccess::WriteEnum(const MonitorPointInfo& point, MonitorNVInfo& entry, const QString& name)
{
    std::optional<NVFieldDetails> field =
        pluginkit::CatalogueField(m_controller.Get_Controller_Type(), point.NVName, point.NVField);
    if (!field)
        return QLatin1String(kFailedUpdateNV);
    pluginkit::CConfigImage image = Image(entry);
    const bool ok = image.IsKnown()
        && (field->FieldDataType == pluginkit::FieldBitsEnum ? image.SetBitsEnumName(field->Field_Name, name)
                                                             : image.SetEnumName(field->Field_Name, name));
    if (!ok)
        return QLatin1String(kFailedUpdateNV);
    // Stored only when the catalogue's NV record of that name is a configuration variable, and first.
    std::optional<NetworkVariableDetails> nv = pluginkit::CatalogueNV(m_controller.Get_Controller_Type(), entry.NVName);
    if (nv && nv->Config)
        if (const QString refused = Store(entry, image.Hex()); !refused.isEmpty())
            return refused;
    takeBytes(entry, image.Bytes());
    return Send(entry);
}

bool PointAccess::WriteEnumNV(const QString& nvName, const QString& fieldName, const QString& enumName,
                              QString* failure, int waitMs)
{
    const int type = m_controller.Get_Controller_Type();
    const std::optional<NVFieldDetails> field = pluginkit::CatalogueField(type, nvName, fieldName);
    // The point as the catalogue names it.
    const QString point = field && !field->FieldAliasName.isEmpty() ? field->FieldAliasName : fieldName;
    const auto fail = [&](const QString& reason) {
        if (failure)
            *failure = LoadString(IDS_WRITE_NOT_DONE).arg(point, m_controller.Name(), reason);
        return false;
    };
    const std::optional<NetworkVariableDetails> nv = pluginkit::CatalogueNV(type, nvName);
    if (!nv || !field)
        return fail(LoadString(IDS_WRITE_NOT_DESCRIBED));
    // The device's own image with the one field changed: its other fields go back as it holds them.
    const std::optional<QByteArray> current = m_device.FetchNV(nv->NV_Index);
    if (!current)
        return fail(LoadString(IDS_WRITE_NOT_READ));
    QByteArray bytes = current->left(nv->NV_Size);
    bytes.append(QByteArray(std::max(0, nv->NV_Size - int(bytes.size())), '\0'));
    pluginkit::CConfigImage image = pluginkit::CConfigImage::FromBytes(type, pluginkit::ImageKind::NV, nvName, bytes);
    if (!image.SetEnumName(fieldName, enumName))
        return fail(LoadString(IDS_WRITE_NOT_A_STATE).arg(enumName));
    const std::optional<std::uint16_t> selector = m_device.FetchSelector(nv->NV_Index);
    if (!selector)
        return fail(QLatin1String(kFailedFetchSelector));
    const QByteArray sent = image.Bytes().left(nv->NV_Size);
    QString reason = LoadString(IDS_WRITE_NOT_TAKEN);
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (!m_device.UpdateSelector(*selector, sent))
            continue;
        platform::clock().sleep(waitMs);
        const std::optional<QByteArray> back = m_device.FetchNV(nv->NV_Index);
        if (!back) {
            reason = LoadString(IDS_WRITE_NOT_READ);
            continue;
        }
        const QString read = pluginkit::CConfigImage::FromBytes(type, pluginkit::ImageKind::NV, nvName, *back)
                                 .EnumName(fieldName);
        if (read == enumName)
            return true;
        reason = LoadString(IDS_WRITE_READ_BACK).arg(read.isEmpty() ? QStringLiteral("another value") : read);
    }
    return fail(reason);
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
    const pluginkit::CConfigImage time = pluginkit::CConfigImage::FromBytes(
        m_controller.Get_Controller_Type(), pluginkit::ImageKind::NV, QStringLiteral("nvoTime"), buffer);
    return DeviceTimeText(time.Byte(QStringLiteral("hour")), time.Byte(QStringLiteral("minute")),
                          time.Byte(QStringLiteral("month")), time.Byte(QStringLiteral("day")),
                          time.Word(QStringLiteral("year")));
}

QString DeviceTimeText(int hour, int minute, int month, int day, int year)
{
    // A clock never set reads as zeros: no date to show.
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return QLatin1String(kInvalid);
    QString name;
    if (month >= 0 && month <= 255)
        GetMonthName(std::uint8_t(month), name);
    return QString::asprintf("%02d:%02d on %s %0d,%d", hour, minute, name.toLatin1().constData(), day, year);
}

} // namespace monitoring
