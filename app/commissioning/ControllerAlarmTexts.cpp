#include "ControllerAlarmTexts.h"

#include "CCommunication.h"
#include "CController.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CEchelonBusAddress.h"
#include "CProject.h"
#include "CWorkspace.h"
#include "CatalogueRecords.h"
#include "CommissioningStrings.h"
#include "ControllerFileVariable.h"
#include "ControllerModels.h"
#include "ExtensionLists.h"
#include "PointRecords.h"
#include "ProjectRecords.h"
#include "VN36A.h"
#include "VN36C.h"

namespace alarmtext {

namespace {

constexpr int kLogEntries = 5;
constexpr int kMaxValue = 32;

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

void addDeviceFailures(CCorvexProjectDatabase& db, const ControllerData& record, AlarmTexts& texts)
{
    const pointrecords::Layout& devices = pointrecords::kVN36ADeviceAlarm;
    ControllerFileVariable alarms(db, record, QLatin1String(devices.fileVariable));
    if (!alarms.Loaded())
        return;
    // Entries 2 to 21 name the devices of alarms 1 to 20.
    for (int i = 2; i <= devices.last; ++i) {
        const std::optional<pointrecords::PointRecord> device = pointrecords::Read(alarms, devices, i);
        if (!device)
            continue;
        const std::uint8_t subnet = device->subnet, node = device->node;
        if (subnet == 0 && node == 0)
            continue;
        QString name;
        const bool named = db.GetControllerNameFromID(record.Network_ID, subnet, node, name) && !name.isEmpty();
        texts.insert(std::uint16_t(i - 1), (named ? quoted(name) : QString::fromLatin1(commstr::UNKNOWN_DEVICE)) +
                                               QString::fromLatin1(commstr::DEVICE_FAILURE));
    }
}

// Item k of the record names alarm first + k; a set point's alarm is "the set point of" the item.
void addExtensionTexts(CCorvexProjectDatabase& db, const ControllerData& record, short type, int first, bool setPoints,
                       AlarmTexts& texts)
{
    const std::optional<QStringList> entries = extlists::StoredItems(db, record, type);
    if (!entries)
        return;
    for (int k = 0; k < entries->size(); ++k) {
        const QString name = extlists::LeadingName(entries->at(k));
        texts.insert(std::uint16_t(first + k), setPoints ? QString::fromLatin1(commstr::SETPOINT_OF) + quoted(name) : name);
    }
}

} // namespace

std::optional<AlarmTexts> LoadAlarmTexts(const CController& controller)
{
    CProject* project = CurrentProject();
    CCorvexProjectDatabase* db = project ? project->ProjectDatabase() : nullptr;
    if (!db || !m_pDLLGenDbsPtr)
        return std::nullopt;
    // Only a catalogue that cannot be opened stops here: a model without alarm rows still shows the
    // alarms the project names.
    const auto type = std::uint8_t(controller.GetControllerType());
    AlarmTexts texts;
    if (!m_pDLLGenDbsPtr->GetControllerAlarmStrings(type, texts) && !m_pDLLGenDbsPtr->GetDatabase(type))
        return std::nullopt;
    ControllerData record;
    FillControllerData(controller, record);
    if (controller.GetControllerType() == ctype::VN36A) {
        addDeviceFailures(*db, record, texts);
        for (const models::vn36a::AlarmTextRecord& source : models::vn36a::AlarmTextRecords())
            addExtensionTexts(*db, record, source.record, source.firstAlarm, source.setPoint, texts);
    } else if (controller.GetControllerType() == ctype::VN36C) {
        addExtensionTexts(*db, record, models::vn36c::kSetPointAlarmRecord, 1, true, texts);
    }
    return texts;
}

QStringList ActiveAlarms(const std::vector<std::uint8_t>& status, const AlarmTexts& texts)
{
    QStringList active;
    for (std::size_t b = 0; b < status.size(); ++b)
        for (int k = 0; k < 8; ++k) {
            const auto number = std::uint16_t(8 * b + std::size_t(k) + 1);
            if (status[b] & (1u << k) && texts.contains(number))
                active << texts.value(number);
        }
    return active;
}

QStringList LogLines(const std::vector<std::uint8_t>& log, const AlarmTexts& texts)
{
    QStringList lines;
    for (std::size_t i = 0; i < log.size() && i < std::size_t(kLogEntries); ++i) {
        const int entry = log[i];
        if (entry == 0)
            continue;
        const bool normal = entry > 128;
        const auto number = std::uint16_t(normal ? entry - 128 : entry);
        if (texts.contains(number))
            lines << QString::fromLatin1(normal ? commstr::NORMAL_ENTRY : commstr::ALARM_ENTRY) + texts.value(number);
    }
    return lines;
}

std::optional<std::vector<std::uint8_t>> FetchNamedNV(const CController& controller, const QString& nvName)
{
    if (!m_pDLLGenDbsPtr)
        return std::nullopt;
    NetworkVariableDetails details;
    details.Controller_TypeID = std::uint8_t(controller.GetControllerType());
    details.NV_Name = nvName;
    if (!m_pDLLGenDbsPtr->GetNVDetailsFromGenDBS(details))
        return std::nullopt;
    CEchelonBusAddress address;
    address.Make_LonBus_Address(controller.GetNeuronID().toLatin1().constData());
    unsigned char value[kMaxValue] = {};
    if (!CCommunication().FetchNV(address, short(details.NV_Index), value))
        return std::nullopt;
    const int size = std::min<int>(details.NV_Size, kMaxValue);
    return std::vector<std::uint8_t>(value, value + size);
}

} // namespace alarmtext
