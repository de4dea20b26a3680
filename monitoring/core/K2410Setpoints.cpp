/*
 * Converts between the thermostat's raw values and what the page shows, and keeps six set points
 * in order while they are edited. The model starts with default range stops; ReadSetpointValues
 * fills its values from the tab's entries and ReadRangeStops replaces the stops with the device's.
 * After an edit, ApplyRule corrects the changed set point against its neighbours, and
 * WriteSetpointValues encodes the model and override texts back into the same entries before
 * sending them. The override texts are looked up in the enum table, so DefineOverrideLists must
 * have run on it before a read or a write.
 */
#include "K2410Setpoints.h"

#include "CCorvexProjectDatabase.h"
#include "CEnumStringTable.h"
#include "CConfigImage.h"
#include "CatalogueFields.h"
#include "CommonUtilities.h"
#include "K2410Access.h"
#include "MonitorStrings.h"
#include "PointValues.h"
#include "StoreScope.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace monitoring {

namespace {

constexpr int kEntryBytes = 32;

// Rows stand in SetpointNumber order because ItemsOf indexes by that number; a row out of place
// would read and write another set point's field. IsHighlighted repeats the edit ids as literals.
constexpr SetpointItems kItems[kSetpointCount] = {
    {2045, 2046, 2058, 2057, "unoccupied_cool"}, {2047, 2048, 2059, 2060, "standby_cool"},
    {2049, 2050, 2062, 2063, "occupied_cool"},   {2061, 2066, 2070, 2067, "unoccupied_heat"},
    {2053, 2054, 2069, 2065, "standby_heat"},    {2051, 2052, 2068, 2064, "occupied_heat"},
};

// The pointer leads into the list, so it holds only while the list is not resized; null when no
// entry has the name.
const MonitorNVInfo* entryOf(const QList<MonitorNVInfo>& entries, const char* name)
{
    for (const MonitorNVInfo& e : entries)
        if (e.NVName == QLatin1String(name))
            return &e;
    return nullptr;
}

MonitorNVInfo* entryOf(QList<MonitorNVInfo>& entries, const char* name)
{
    return const_cast<MonitorNVInfo*>(entryOf(std::as_const(entries), name));
}

// The first bytes of the entry decoded as the NV of that name.
pluginkit::CConfigImage decoded(int type, const MonitorNVInfo& entry, int bytes)
{
    return pluginkit::CConfigImage::FromBytes(type, pluginkit::ImageKind::NV, entry.NVName,
                                              QByteArray(reinterpret_cast<const char*>(entry.Value.data()), bytes));
}

} // namespace

const SetpointItems& ItemsOf(int setpoint)
{
    // A number out of range gets the nearest end row: -1 gives kCU, 6 gives kHO.
    return kItems[std::clamp(setpoint, 0, kSetpointCount - 1)];
}

SetpointLimits SetpointLimits::Of(bool metric)
{
    if (metric)
        return {7, 37, 4, 4, 32};
    return {45, 99, 40, 40, 90};
}

// These stops stand until ReadRangeStops gets the device's own, and keep standing when it cannot.
K2410SetpointModel::K2410SetpointModel(bool isMetric)
    : metric(isMetric), limits(SetpointLimits::Of(isMetric)), maxCoolOccupied(isMetric ? 29 : 85),
      minHeatOccupied(isMetric ? 13 : 55)
{
}

// The value is first clamped to the unit's limits without a warning, then compared with its
// neighbours, where a correction takes the neighbour's value, or 2 degrees off it between heating
// and cooling. Only the first neighbour found in conflict is applied.
K2410SetpointModel::Outcome K2410SetpointModel::ApplyRule(int k)
{
    Outcome out;
    std::array<int, kSetpointCount>& v = value;
    const SetpointLimits& l = limits;
    const auto warn = [&](int to, int textId, int cause) {
        v[std::size_t(k)] = to;
        out.warnings.push_back({k, textId, ItemsOf(k).warning, cause});
    };
    const auto edit = [](int setpoint) { return ItemsOf(setpoint).edit; };
    // A reference into the array, so the later tests see what warn has just written.
    int& s = v[std::size_t(k)];
    switch (k) {
    case kCU:
        s = std::clamp(s, l.coolMin, l.coolMax);
        if (s < v[kCO])
            warn(v[kCO], IDS_LIMITED_COOL_OCC, edit(kCO));
        else
            out.cleared = true;
        // Standby cooling may not lie above unoccupied cooling, so it is pulled down with it,
        // without a warning: lowering kCU from 85 to 78 takes a kCS of 80 to 78.
        if (v[kCS] > s)
            v[kCS] = s;
        break;
    case kCS:
        s = std::clamp(s, l.coolMin, l.coolMax);
        if (s > v[kCU])
            warn(v[kCU], IDS_LIMITED_COOL_UNOCC, edit(kCU));
        else if (s < v[kHS] + 2)
            warn(v[kHS] + 2, IDS_LIMITED_HEAT_STBY_2, edit(kHS));
        else
            out.cleared = true;
        break;
    case kCO:
        s = std::clamp(s, l.coolMin, l.coolMax);
        if (s < v[kHO] + 2)
            warn(v[kHO] + 2, IDS_LIMITED_HEAT_OCC_2, edit(kHO));
        else if (s > v[kCU])
            warn(v[kCU], IDS_LIMITED_COOL_UNOCC, edit(kCU));
        else
            out.cleared = true;
        // The stop is tested last, on the value already corrected, so one edit can raise two
        // warnings: 95 with kCU at 90 and a stop of 85 becomes 90, then 85.
        if (s > maxCoolOccupied)
            warn(maxCoolOccupied, IDS_LIMITED_MAX_COOL_OCC, kMaxCoolOccEdit);
        break;
    case kHU:
        s = std::clamp(s, l.heatUnoccupiedMin, l.heatMax);
        if (s > v[kHO])
            warn(v[kHO], IDS_LIMITED_HEAT_OCC, edit(kHO));
        else
            out.cleared = true;
        // The mirror of the cooling case: raising kHU from 60 to 66 lifts a kHS of 62 to 66.
        if (v[kHS] < s)
            v[kHS] = s;
        break;
    case kHS:
        s = std::clamp(s, l.heatMin, l.heatMax);
        if (s > v[kCS] - 2)
            warn(v[kCS] - 2, IDS_LIMITED_COOL_STBY_2, edit(kCS));
        else if (s < v[kHU])
            warn(v[kHU], IDS_LIMITED_HEAT_UNOCC, edit(kHU));
        else
            out.cleared = true;
        break;
    case kHO:
        s = std::clamp(s, l.heatMin, l.heatMax);
        if (s > v[kCO] - 2)
            warn(v[kCO] - 2, IDS_LIMITED_COOL_OCC_2, edit(kCO));
        else if (s < v[kHU])
            warn(v[kHU], IDS_LIMITED_HEAT_UNOCC, edit(kHU));
        else
            out.cleared = true;
        // A value that suits its neighbours but not the stop gives both cleared and a warning: 50
        // with kHU at 45 and a stop of 55 sets cleared, then becomes 55.
        if (s < minHeatOccupied)
            warn(minHeatOccupied, IDS_LIMITED_MIN_HEAT_OCC, kMinHeatOccEdit);
        break;
    default:
        break;
    }
    return out;
}

bool IsHighlighted(int editId, int highlightedItem, const std::array<bool, kSetpointCount>& f)
{
    if (editId != highlightedItem)
        return false;
    // Each case lists the set points whose rule in ApplyRule can name this edit as the cause; for
    // example 2045, the edit of kCU, limits kCS and kCO. A new limit between set points needs its
    // flag here too.
    switch (editId) {
    case 2045: return f[kCS] || f[kCO];
    case 2047: return f[kHS];
    case 2049: return f[kCU] || f[kHO];
    case 2051: return f[kCO] || f[kHU];
    case 2053: return f[kCS];
    case 2061: return f[kHO] || f[kHS];
    default: return false;
    }
}

float ConvertDegrees(float value, bool toCelsius, bool difference)
{
    if (toCelsius)
        return (difference ? value : value - 32.0f) * 0.5555556f;
    return value * 1.8f + (difference ? 0.0f : 32.0f);
}

int SetpointFromRaw(std::uint16_t raw, bool metric)
{
    float degrees = float(raw) * 0.01f;
    if (!metric)
        degrees = ConvertDegrees(degrees, false, false);
    // Rounding to one decimal before cutting makes up for the hundredths lost in SetpointToRaw: 71
    // F is stored as 2166, which converts to 70.988, prints as "71.0" and shows as 71. Cutting
    // directly would show 70.
    const QString text = QString::asprintf("%.1f", double(degrees));
    return text.left(text.indexOf(QLatin1Char('.'))).toInt();
}

std::uint16_t SetpointToRaw(int value, bool metric)
{
    const float celsius = metric ? float(value) : ConvertDegrees(float(value), true, false);
    return static_cast<std::uint16_t>(static_cast<int>(std::trunc(celsius * 100.0f)));
}

int FanSwitchValue(int state, int value)
{
    // The pair WriteSetpointValues sends for AUTO, state 1 with value 100, passes this range; its
    // value 0 for ON does not and reads back as 0.
    if (value < 2 || value > 201)
        return 0;
    return state == 1 ? 1 : 0;
}

int RangeStopFromDevice(int degreesF, bool metric, bool minimumHeat)
{
    if (!metric)
        return minimumHeat ? std::max(degreesF, 40) : degreesF;
    // Rounds to the nearest degree, unlike the set points: 55 F is 12.8 C and gives 13, 85 F is
    // 29.4 C and gives 29.
    return QString::asprintf("%.0f", double(ConvertDegrees(float(degreesF), true, false))).toInt();
}

// The loaded text serves as the list's key in the enum table, so defining and looking up must use
// the same strings.
QString ManualOccList()
{
    return LoadString(IDS_LIST_MANUAL_OCC);
}
QString SystemSwitchList()
{
    return LoadString(IDS_LIST_SYSTEM_SWITCH);
}
QString FanSwitchList()
{
    return LoadString(IDS_LIST_FAN_SWITCH);
}
QString DisableDelaysList()
{
    return LoadString(IDS_LIST_DISABLE_DELAYS);
}

void DefineOverrideLists(pluginkit::CEnumStringTable& table)
{
    // The first list stands for the whole group; its presence keeps the entries from being added
    // twice.
    if (table.FindList(ManualOccList()))
        return;
    const struct {
        QString list;
        int defaultId;
        std::vector<std::pair<int, int>> pairs; // value, string id
    } lists[] = {
        {ManualOccList(), IDS_NONE, {{255, IDS_NONE}, {0, IDS_OCCUPIED}, {1, IDS_UNOCCUPIED}, {2, IDS_BYPASS}, {3, IDS_STANDBY}}},
        {SystemSwitchList(), IDS_AUTO, {{6, IDS_OFF}, {0, IDS_AUTO}, {3, IDS_COOL}, {1, IDS_HEAT}, {8, IDS_EMERG_HEAT}}},
        {FanSwitchList(), IDS_ON, {{1, IDS_AUTO}, {0, IDS_ON}}},
        {DisableDelaysList(), IDS_DELAY_ON, {{8, IDS_DELAY_ON}, {6, IDS_DELAY_OFF}}},
    };
    for (const auto& l : lists) {
        table.SetDefaultStringId(l.list, l.defaultId);
        // The pairs hold the value first, while AddEntry takes the string id first.
        for (const auto& [value, id] : l.pairs)
            table.AddEntry(l.list, id, value);
    }
}

bool ReadSetpointValues(const QList<MonitorNVInfo>& entries, int type, const pluginkit::CEnumStringTable& table,
                        K2410SetpointModel& model, OverrideTexts& texts)
{
    const MonitorNVInfo* setpoints = entryOf(entries, "nciSetpoints");
    if (!setpoints)
        return false;
    // Six set points of two bytes each.
    const pluginkit::CConfigImage setpointImage = decoded(type, *setpoints, 12);
    for (int k = 0; k < kSetpointCount; ++k) {
        std::uint16_t raw = 0;
        if (!setpointImage.Read(QLatin1String(ItemsOf(k).field), raw))
            return false;
        model.value[std::size_t(k)] = SetpointFromRaw(raw, model.metric);
    }
    const auto image = [&](const char* nv, int bytes) -> std::optional<pluginkit::CConfigImage> {
        const MonitorNVInfo* e = entryOf(entries, nv);
        if (!e)
            return std::nullopt;
        return decoded(type, *e, bytes);
    };
    // A missing NV and an unreadable field both come out as false, so the callers below need one
    // test for either.
    const auto byte = [&](const std::optional<pluginkit::CConfigImage>& from, const char* field, std::uint8_t& out) {
        return from && from->Read(QLatin1String(field), out);
    };
    std::uint8_t manual = 0, mode = 0, state = 0, value = 0;
    if (!byte(image("nviOccManCmd", 1), "nviOccManCmd", manual))
        return false;
    texts.manualOcc = table.GetTextFromValue(manual, ManualOccList());
    if (!byte(image("nviApplicMode", 1), "nviApplicMode", mode))
        return false;
    texts.systemSwitch = table.GetTextFromValue(mode, SystemSwitchList());
    const std::optional<pluginkit::CConfigImage> fan = image("nviFanAuto", 2);
    if (!byte(fan, "state", state) || !byte(fan, "value", value))
        return false;
    texts.fanSwitch = table.GetTextFromValue(FanSwitchValue(state, value), FanSwitchList());
    // The delay text comes from the status the device reports, not from "nviRequest", which is the
    // NV that WriteSetpointValues writes for it.
    const std::optional<pluginkit::CConfigImage> status = image("nvoStatus", 6);
    short override = 0;
    if (!status || !status->ReadBits(QStringLiteral("in_override"), override))
        return false;
    texts.disableDelays = LoadString(override ? IDS_DELAY_OFF : IDS_DELAY_ON);
    return true;
}

QList<int> ReadRangeStops(const ControllerData& controller, K2410SetpointModel& model)
{
    const ThermostatFile file = ReadThermostatFile(controller, QStringLiteral("nciConfigPts"));
    switch (file.outcome) {
    case FileOutcome::CatalogueFailed:
        return {IDS_DATABASE_READ_FAILED};
    case FileOutcome::LoggedOnElsewhere:
        return {IDS_LOGGED_ON_ELSEWHERE};
    case FileOutcome::Failed:
        return {IDS_UPLOAD_FAILED};
    case FileOutcome::Read:
        break;
    }
    QList<int> messages;
    if (!file.released)
        messages << IDS_UPLOAD_FAILED;
    const pluginkit::CConfigImage config = pluginkit::CConfigImage::FromBytes(
        controller.Controller_Type, pluginkit::ImageKind::FV, QStringLiteral("nciConfigPts"), file.bytes);
    // An image of unknown layout leaves the stops as they were and adds no message.
    if (!config.IsKnown())
        return messages;
    std::uint8_t minHeat = 0, maxCool = 0;
    // The two stops are read independently, so one that fails keeps its former value while the
    // other is still taken.
    if (config.Read(QStringLiteral("setPtMinHeat"), minHeat))
        model.minHeatOccupied = RangeStopFromDevice(minHeat, model.metric, true);
    if (config.Read(QStringLiteral("setPtMaxCool"), maxCool))
        model.maxCoolOccupied = RangeStopFromDevice(maxCool, model.metric, false);
    return messages;
}

WriteBackResult WriteSetpointValues(PointAccess& access, QList<MonitorNVInfo>& entries, const ControllerData& controller,
                                    const pluginkit::CEnumStringTable& table, const K2410SetpointModel& model,
                                    const OverrideTexts& texts, WriteBackScope scope)
{
    WriteBackResult result;
    const int type = controller.Controller_Type;
    struct Image {
        const char* nv;
        MonitorNVInfo* entry = nullptr;
        QString hex = {};
    };
    std::vector<Image> images;
    // With DelayRequestOnly the list holds just "nviRequest", so set points and the other
    // overrides are neither built nor sent.
    for (const char* nv : {"nciSetpoints", "nviOccManCmd", "nviApplicMode", "nviFanAuto", "nviRequest"})
        if (scope == WriteBackScope::All || QLatin1String(nv) == QLatin1String("nviRequest"))
            images.push_back(Image{nv});
    // Images start from zeros rather than from the entry's present bytes, so a field not set below
    // goes out as zero.
    const QByteArray empty(kEntryBytes, '\0');
    // Every image first: nothing is sent unless all can be made.
    for (Image& image : images) {
        image.entry = entryOf(entries, image.nv);
        const QString name = QLatin1String(image.nv);
        pluginkit::CConfigImage made = pluginkit::CConfigImage::FromBytes(type, pluginkit::ImageKind::NV, name, empty);
        const auto code = [&](const QString& list, const QString& text) {
            // A text of no pair gives the list's default, -1, which the byte holds as 255.
            return static_cast<std::uint8_t>(table.GetValueFromText(text, list));
        };
        bool ok = image.entry && made.IsKnown() && pluginkit::CatalogueNV(type, name).has_value();
        if (ok && name == QLatin1String("nciSetpoints")) {
            for (int k : {kCO, kCS, kCU, kHO, kHS, kHU})
                ok = ok && made.SetWord(QLatin1String(ItemsOf(k).field),
                                        SetpointToRaw(model.value[std::size_t(k)], model.metric));
        } else if (ok && name == QLatin1String("nviOccManCmd")) {
            ok = made.SetByte(name, code(ManualOccList(), texts.manualOcc));
        } else if (ok && name == QLatin1String("nviApplicMode")) {
            ok = made.SetByte(name, code(SystemSwitchList(), texts.systemSwitch));
        } else if (ok && name == QLatin1String("nviFanAuto")) {
            // The value byte must agree with the state: FanSwitchValue reads AUTO back only with a
            // value from 2 to 201.
            const bool automatic = platform::MatchesStringId(Strings(), texts.fanSwitch, IDS_AUTO) != 0;
            ok = made.SetByte(QStringLiteral("state"), code(FanSwitchList(), texts.fanSwitch)) &&
                 made.SetByte(QStringLiteral("value"), automatic ? 100 : 0);
        } else if (ok) {
            // The request byte is the list's value for the text: 8 for IDS_DELAY_ON, 6 for
            // IDS_DELAY_OFF.
            ok = made.SetWord(QStringLiteral("object_id"), 0) &&
                 made.SetByte(QStringLiteral("object_request"), code(DisableDelaysList(), texts.disableDelays));
        }
        // The entries are changed only in the second loop, so returning here leaves the tab's
        // values untouched and made false.
        if (!ok)
            return result;
        image.hex = made.Hex();
    }
    result.made = true;
    for (Image& image : images) {
        const QByteArray bytes = QByteArray::fromHex(image.hex.toLatin1());
        // Only the first byte of this entry is replaced and the rest of its Value stays; the other
        // entries are cleared and refilled, up to kEntryBytes.
        if (QLatin1String(image.nv) == QLatin1String("nviOccManCmd")) {
            if (!bytes.isEmpty())
                image.entry->Value[0] = static_cast<unsigned char>(bytes[0]);
        } else {
            image.entry->Value.fill(0);
            std::memcpy(image.entry->Value.data(), bytes.constData(), std::size_t(std::min<qsizetype>(bytes.size(), kEntryBytes)));
        }
        // The entry already holds the new bytes here, and keeps them when the send fails.
        const QString failure = access.Send(*image.entry);
        if (!failure.isEmpty()) {
            result.failures << failure;
            continue;
        }
        // Reached only after a good send, so the project does not take set points whose send
        // failed. Without an open project database the store is skipped.
        if (QLatin1String(image.nv) == QLatin1String("nciSetpoints") && m_pDLLProjDbsPtr) {
            pluginkit::CConfigImage stored = pluginkit::CConfigImage::NV(controller, QStringLiteral("nciSetpoints"));
            stored.SetHex(image.hex);
            // The thermostat holds them now: a store the project refuses is told with the sends' failures.
            QString refused;
            if (!pluginkit::StoreProject(controller.Controller_Name, [&] { return stored.Store(); }, &refused))
                result.failures << refused;
        }
    }
    return result;
}

} // namespace monitoring
