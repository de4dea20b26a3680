#include "CAlarmListBuilder.h"

#include "CConfigImage.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CEngineeringUnit.h"
#include "ControllerModels.h"
#include "ExtensionLists.h"
#include "NameTables.h"
#include "PointRecords.h"
#include "ProjectRecords.h"
#include "VN36A.h"
#include "VN36C.h"

#include <QDateTime>

namespace qenlogs {

namespace {

constexpr int noUnit = 95;

// The project's unit system as the latest build read it: 1 metric, anything else British.
int g_nUnitSystem = 0;

struct AlarmState {
    int code;
    const char* text;
    const char* priority;
};
constexpr AlarmState alarmStates[] = {
    {0, "NORMAL", "1"},
    {1, "ALARM", "1"},
    {5, "LOW WARNING CLEAR", "2"},
    {6, "LOW LIMIT ALARM CLEAR", "2"},
    {7, "HIGH WARNING CLEAR", "2"},
    {8, "HIGH LIMIT ALARM CLEAR", "2"},
    {9, "LOW WARNING ALARM", "2"},
    {10, "LOW LIMIT ALARM", "2"},
    {11, "HIGH WARNING ALARM", "2"},
    {12, "HIGH LIMIT ALARM", "2"},
};
// A code outside the table is a limit alarm of a kind not known here: priority 2, no state text.
constexpr AlarmState unknownState{-1, "", "2"};

const AlarmState& StateOf(int code)
{
    for (const AlarmState& s : alarmStates)
        if (s.code == code)
            return s;
    return unknownState;
}

const QString separator = QStringLiteral("$$");

// A text or byte field of a file variable of the controller, as the project database keeps it; an
// image the project does not hold reads nothing.
class ControllerFileVariable {
public:
    ControllerFileVariable(const ControllerData& controller, const char* name)
        : m_image(pluginkit::CConfigImage::FV(controller, QString::fromLatin1(name)))
    {
    }
    bool Text(const QString& field, QString& text) const { return m_image.StoredSize() > 0 && m_image.Read(field, text); }
    bool Byte(const QString& field, std::uint8_t& value) const
    {
        return m_image.StoredSize() > 0 && m_image.Read(field, value);
    }
    std::optional<pointrecords::PointRecord> Record(const pointrecords::Layout& layout, int n) const
    {
        if (m_image.StoredSize() == 0)
            return std::nullopt;
        return pointrecords::Read(m_image, layout, n);
    }

private:
    pluginkit::CConfigImage m_image;
};

// The extension entries of one type of the controller, in stored order.
QStringList ExtensionEntries(const ControllerData& controller, int type)
{
    if (!m_pDLLProjDbsPtr)
        return {};
    return extlists::StoredItems(*m_pDLLProjDbsPtr, controller, short(type)).value_or(QStringList());
}

// An entry's name: its text up to the first "~".
QString EntryName(const QStringList& entries, int index)
{
    if (index < 0 || index >= entries.size())
        return {};
    return extlists::LeadingName(entries.at(index));
}

// The name of alarm n that a record of the VN36A gives; empty when none does.
QString RecordAlarmName(const ControllerData& controller, int n, bool& setPoint)
{
    for (const models::vn36a::AlarmTextRecord& source : models::vn36a::AlarmTextRecords())
        if (n >= source.firstAlarm && n < source.firstAlarm + source.count) {
            setPoint = source.setPoint;
            return EntryName(ExtensionEntries(controller, source.record), n - source.firstAlarm);
        }
    return {};
}

} // namespace

CAlarmListBuilder::CAlarmListBuilder(std::function<void(const QVariant&)> show) : m_show(std::move(show)) {}

int CAlarmListBuilder::UnitSystem()
{
    return g_nUnitSystem;
}

void CAlarmListBuilder::ShowAlarms(int count, const AlarmLogRecord* records, int networkId)
{
    m_nNetworkId = networkId;
    if (BuildAlarmStrings(count, records) == 1 && m_show)
        m_show(m_AlarmStrings.GetVariant());
}

int CAlarmListBuilder::FormatAlarmTime(const AlarmLogRecord& record, QString& date, QString& time)
{
    const std::uint32_t t = record.TimeStamp;
    date = QStringLiteral("00-00-0000");
    time = QStringLiteral("00:00:00");
    if (t == 0)
        return 0;
    // Seconds since 1 January 1971; a stamp before it wraps round and is out of range too.
    const std::uint32_t s = t - 31536000u;
    if (s / 86400u > 24090u)
        return 0;
    const QDateTime at = QDateTime(QDate(1971, 1, 1), QTime(0, 0), Qt::UTC).addSecs(qint64(s));
    date = QStringLiteral("%1-%2-%3").arg(at.date().month()).arg(at.date().day()).arg(at.date().year());
    time = QStringLiteral("%1:%2:%3").arg(at.time().hour()).arg(at.time().minute()).arg(at.time().second());
    return 1;
}

int CAlarmListBuilder::BuildAlarmStrings(int count, const AlarmLogRecord* records)
{
    ProjectData project;
    if (m_pDLLProjDbsPtr && m_pDLLProjDbsPtr->Get_project(project))
        g_nUnitSystem = project.Engg_Units;
    for (int i = 0; i < count && records; ++i) {
        const AlarmLogRecord& record = records[i];
        QString date, time;
        if (!FormatAlarmTime(record, date, time))
            continue;
        ControllerData controller;
        controller.Controller_ID = record.Node & 0x7F;
        controller.Subnet_ID = record.Subnet;
        controller.Network_ID = m_nNetworkId;
        if (m_pDLLProjDbsPtr)
            m_pDLLProjDbsPtr->Get_controller(controller);
        if (controller.Controller_Name.isEmpty())
            continue;

        NetworkData network;
        network.Network_ID = m_nNetworkId;
        if (m_pDLLProjDbsPtr)
            m_pDLLProjDbsPtr->Get_Network(network);
        QString text = date + separator + time + separator + QString::number(record.AlarmNumber) + separator +
                       network.Network_Name + separator + controller.Controller_Name + separator;
        QString priority;
        if (record.AttributeId != 0) {
            QString point;
            int unit = record.UnitCode;
            GetAlarmPointInfo(controller, record, point, unit);
            const AlarmState& state = StateOf(record.AlarmCode);
            priority = QString::fromLatin1(state.priority);
            text += point + separator;
            if (record.AlarmCode != 0 && record.AlarmCode != 1) {
                CEngineeringUnit units;
                const int decimals = int(units.GetPrecision(unsigned(unit)));
                for (float value : {record.Value2, record.Value1}) {
                    FromTo conversion;
                    conversion.fromIndex = record.UnitCode;
                    conversion.toIndex = unit;
                    conversion.value = &value;
                    units.Convert(conversion, 1);
                    text += QString::asprintf("%0.*f", decimals, double(value)) + separator;
                }
                text += separator;
            }
            text += QString::fromLatin1(state.text) + separator;
        } else {
            priority = QStringLiteral("3");
            const bool normal = (record.AlarmCode & 0x80) != 0;
            const int n = 126 - (record.AlarmCode & 0x7F);
            QString alarmText;
            GetControllerAlarmText(controller, n, alarmText);
            if (alarmText.isEmpty() && m_pDLLGenDbsPtr)
                m_pDLLGenDbsPtr->GetAlarmString(std::uint8_t(controller.Controller_Type), std::uint8_t(n), alarmText);
            if (!alarmText.isEmpty())
                text += alarmText + (normal ? QStringLiteral(" NORMAL") : QStringLiteral(" ALARM"));
            else
                text += n == -1 ? QStringLiteral("Alarm Notify Disabled") : QStringLiteral(" ");
            text += separator;
        }
        m_AlarmStrings.AddString(priority + separator + text);
    }
    return m_AlarmStrings.GetCount() > 0 ? 1 : 0;
}

int CAlarmListBuilder::DefaultUnitOfType(int measureType, int& unit) const
{
    std::uint8_t british = 0, metric = 0;
    if (!m_pDLLProjDbsPtr || !m_pDLLProjDbsPtr->GetDefaultUnits(std::uint8_t(measureType), british, metric))
        return 0;
    unit = g_nUnitSystem == 1 ? metric : british;
    return 1;
}

void CAlarmListBuilder::GetAlarmPointInfo(const ControllerData& controller, const AlarmLogRecord& record,
                                          QString& name, int& unit)
{
    const std::uint8_t type = std::uint8_t(controller.Controller_Type);
    QString alias;
    NVFieldDetails field;
    if (!m_pDLLGenDbsPtr || !m_pDLLGenDbsPtr->GetFieldAliasName(record.ObjectId, record.AttributeId, type, alias) ||
        !m_pDLLGenDbsPtr->GetNVFieldDetailsFromAliasName(type, alias, field))
        return;
    int u0 = unit;
    unit = noUnit;
    const int attribute = record.AttributeId;
    if (field.CAREFID > 0) {
        GetExtensionPointName(controller, field.CAREFID, name, u0, unit);
    } else if (type == ctype::VN36A && record.ObjectId == 0 && attribute >= 380 && attribute <= 383
               && m_pDLLProjDbsPtr) {
        nametables::UserAttributeTable names(*m_pDLLProjDbsPtr, controller);
        names.Name(nametables::AttributeEntry(type, QStringLiteral("Digital_Input_"), attribute - 379), name);
    } else if (type == ctype::VN36A && record.ObjectId == 3 && attribute >= 1 && attribute <= 8 && m_pDLLProjDbsPtr) {
        // An analog input goes by the name its page gave it, as everywhere else.
        nametables::UserAttributeTable names(*m_pDLLProjDbsPtr, controller);
        names.Name(nametables::AttributeEntry(type, QStringLiteral("Analog_Input_"), attribute), name);
    } else if (type == ctype::RIO) {
        ControllerFileVariable inputs(controller, "InputNameInfo");
        if (attribute >= 57 && attribute <= 62) {
            const int k = attribute - 56;
            inputs.Text(QStringLiteral("Ai%1Name").arg(k), name);
            std::uint8_t logged = 0;
            if (inputs.Byte(QStringLiteral("Ai%1Unit").arg(k), logged))
                u0 = logged;
        } else if (attribute <= 45) {
            inputs.Text(QStringLiteral("Di%1Name").arg((attribute - 39) / 2 + 1), name);
        }
    }
    if (name.isEmpty())
        name = alias;

    if (record.AlarmCode == 0 || record.AlarmCode == 1) {
        unit = u0;
    } else if (u0 != noUnit && unit == noUnit) {
        CEngineeringUnit units;
        if (!DefaultUnitOfType(units.GetUnitType(std::uint8_t(u0)), unit))
            unit = u0;
    }
}

int CAlarmListBuilder::GetExtensionPointName(const ControllerData& controller, int reference, QString& name, int u0,
                                             int& unit)
{
    const extlists::ExtensionReference ref = extlists::ExtensionReference::Decode(reference);
    const QStringList entries = ExtensionEntries(controller, ref.record);
    if (ref.item >= entries.size())
        return 0;
    const QString entry = entries.at(ref.item);
    switch (ref.form) {
    case extlists::ExtensionReference::Text:
        if (ref.TakesName())
            name = entry;
        return 1;
    case extlists::ExtensionReference::Unit: {
        QString parsed;
        int display = 0, source = 0;
        if (!ParseUnitNameEntry(entry, parsed, display, source))
            return 0;
        if (ref.TakesName())
            name = parsed;
        if (ref.TakesUnit() && u0 == source)
            unit = display;
        return 1;
    }
    case extlists::ExtensionReference::State: {
        const std::optional<extlists::StateItem> state = extlists::StateItem::Parse(entry);
        if (!state)
            return 0;
        if (ref.TakesName())
            name = state->name;
        if (ref.TakesUnit())
            unit = state->code;
        return 1;
    }
    default:
        return 0;
    }
}

int CAlarmListBuilder::ParseUnitNameEntry(const QString& entry, QString& name, int& displayUnit, int& sourceUnit)
{
    if (!m_pDLLProjDbsPtr)
        return 0;
    const std::optional<extlists::ItemUnits> units =
        extlists::UnitsOfItem(*m_pDLLProjDbsPtr, entry, extlists::ExtensionReference::Unit, g_nUnitSystem);
    if (!units)
        return 0;
    name = units->name;
    displayUnit = units->shown;
    sourceUnit = units->source;
    return 1;
}

int CAlarmListBuilder::GetControllerAlarmText(const ControllerData& controller, int n, QString& text)
{
    auto quoted = [](const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); };
    text.clear();
    if (controller.Controller_Type == ctype::VN36A) {
        if (n >= 1 && n <= models::vn36a::kDeviceFailureAlarms) {
            text = quoted(GetAlarmDeviceName(controller, n)) + QStringLiteral(" device failed");
        } else {
            bool setPoint = false;
            const QString entry = RecordAlarmName(controller, n, setPoint);
            if (!setPoint)
                text = entry;
            else if (!entry.isEmpty())
                text = QStringLiteral("SetPoint of ") + quoted(entry);
        }
    } else if (controller.Controller_Type == ctype::VN36C && n >= 1 && n <= models::vn36c::kSetPointAlarms) {
        const QString entry = EntryName(ExtensionEntries(controller, models::vn36c::kSetPointAlarmRecord), n - 1);
        if (!entry.isEmpty())
            text = QStringLiteral("SetPoint of ") + quoted(entry);
    }
    return text.isEmpty() ? 0 : 1;
}

QString CAlarmListBuilder::GetAlarmDeviceName(const ControllerData& controller, int n)
{
    const QString unknown = QStringLiteral("UNKNOWN");
    ControllerFileVariable application(controller, pointrecords::kVN36ADeviceAlarm.fileVariable);
    const std::optional<pointrecords::PointRecord> device = application.Record(pointrecords::kVN36ADeviceAlarm, n + 1);
    if (!device)
        return unknown;
    QString name;
    if (!m_pDLLProjDbsPtr
        || !m_pDLLProjDbsPtr->GetControllerNameFromID(controller.Network_ID, device->subnet, device->node, name))
        return unknown;
    return name.isEmpty() ? unknown : name;
}

} // namespace qenlogs
