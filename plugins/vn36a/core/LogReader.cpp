/*
 * Reads the alarm, bypass, energy, runtime and trend logs from a controller and turns them into
 * values a viewer can show. A viewer first calls ReadConfiguredSections, which gives parallel
 * lists of entry numbers and names, and then passes its selection of them to ReadLogFields, which
 * fills the caller's buffer. Entry numbers count from 0 and may have gaps, while the device's
 * field names count from 1, so the code adds 1 wherever it builds a field name. The trend log has
 * no fixed field positions and is decoded by DecodeTrendImage.
 */
#include "LogReader.h"

#include "CCorvexProjectDatabase.h"
#include "CConfigImage.h"
#include "CDeviceAccess.h"
#include "CHmrContext.h"
#include "CHmrPointUnit.h"
#include "CommonConfiguration.h"
#include "ControllerModels.h"
#include "EntryNames.h"
#include "LogPoints.h"
#include "VN36A.h"
#include "MessageBox.h"
#include "PointRecords.h"
#include "ProjectLookups.h"

#include <QDate>
#include <QDateTime>

#include <cmath>
#include <cstring>

namespace vn36a {

namespace {

const char* const kFetchFailed = "Unable to Fetch \"%1\" data from the controller";
const char* const kNodeSilent = "Node may be either offline or not responding, Aborting the operation.";
const char* const kLoggedOn = "Some other external device has logged into the device and hence Lumetra has lost its "
                              "logon session with the device. Aborting file read operation... ";
const char* const kReadFailed = "Unable to Read the Log from the Controller";
const char* const kMismatch = "A Mismatch in subnet and node IDs of the controller(s) in\nthe physical network and the "
                              "lumetra network found.\n\nPoint Name(s) not available.";
const char* const kBadTrendLog = "The trend log read from the controller is not consistent.";

constexpr int kClockNv = 10;
constexpr int kEnergyDays = EnergyLogDays;
// The 34 entries are 6 control loops (0 to 5), 8 start/stop loops (6 to 13) and 20 polled points
// (14 to 33), the order ReadBypassSections numbers them in.
constexpr int kBypassEntries = 34;
constexpr int kRuntimeEntries = models::vn36a::kRuntimes;
// Bytes in front of each trend's samples. The last header field read, the step, takes up bytes 23
// and 24.
constexpr int kTrendHeader = 25;

void Tell(const QString& text) { platform::MessageBox(text, platform::MB_OK); }

pluginkit::CConfigImage ImageOf(int type, const QString& name, const QByteArray& bytes)
{
    return pluginkit::CConfigImage::FromBytes(type, pluginkit::ImageKind::FV, name, bytes);
}

// The caller must make sure that the bytes lie within the image, and at most 4 fit the result. The
// cast to an unsigned byte keeps values above 127 from spreading their sign: 01 2C gives 300.
std::uint32_t BigEndian(const QByteArray& image, int at, int bytes)
{
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | std::uint8_t(image[at + i]);
    return value;
}

float BigEndianFloat(const QByteArray& image, int at)
{
    const std::uint32_t bits = BigEndian(image, at, 4);
    float value = 0;
    // Copies the bit pattern instead of converting the number, so 42 28 00 00 becomes 42.0.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// A periodic sample (kind 1) is a 4-byte value whose time is calculated; the other kinds store a
// 4-byte time after the value.
int SampleBytes(int kind) { return kind == 1 ? 4 : 8; }

} // namespace

std::optional<QByteArray> ReadFileVariableFromController(CHmrContext& context, const QString& fvName)
{
    pluginkit::CDeviceAccess::ReadMessages messages;
    // Only this message has a place for the file's name; the other three are shown as they stand.
    messages.noVersion = QString::fromLatin1(kFetchFailed).arg(fvName);
    messages.silentNode = QString::fromLatin1(kNodeSilent);
    messages.heldByAnotherTool = QString::fromLatin1(kLoggedOn);
    messages.failed = QString::fromLatin1(kReadFailed);
    return pluginkit::CDeviceAccess(context.m_CurrentController).FetchFileImageOrTell(fvName, messages);
}

// Gives the file as hex digits, two for each byte, and returns 1. On a failed read it returns 0
// and leaves the result as it was.
int ReadFVValueFromController(CHmrContext& context, const QString& fvName, QString* result)
{
    if (!result)
        return 0;
    const std::optional<QByteArray> bytes = ReadFileVariableFromController(context, fvName);
    if (!bytes)
        return 0;
    *result = QString::fromLatin1(bytes->toHex());
    return 1;
}

std::optional<std::vector<TrendBlock>> DecodeTrendImage(const QByteArray& image)
{
    if (image.size() > kTrendImageBytes)
        return std::nullopt;
    std::vector<TrendBlock> trends(kTrendCount);
    // Blocks follow each other without padding, so each one's position depends on the kind and
    // count of all those before it. A size read wrongly here would shift every later trend.
    int at = 0;
    for (int t = 0; t < kTrendCount; ++t) {
        // A header or block that runs past the image rejects the whole log, whereas an odd kind or
        // time range further down only ends the decoding and keeps the trends read so far.
        if (at + kTrendHeader > image.size())
            return std::nullopt;
        const int kind = int(BigEndian(image, at + 8, 1));
        const int count = int(BigEndian(image, at + 9, 2));
        const std::uint32_t start = BigEndian(image, at + 11, 4);
        const std::uint32_t order = BigEndian(image, at + 15, 4);
        const std::uint32_t end = BigEndian(image, at + 19, 4);
        // The step is stored in tens of seconds: a stored 6 means a sample every 60 seconds.
        const std::uint32_t step = BigEndian(image, at + 23, 2) * 10u;
        // An empty trend still takes up its header, and its block in the result stays empty so
        // that later trends keep their index.
        if (count == 0) {
            at += kTrendHeader;
            continue;
        }
        // Without a known kind the sample size is unknown, and so is the start of the next block.
        // This trend and those after it stay empty.
        if (kind == 0 || kind > 3)
            break;
        // Checked before any sample is read, since BigEndian doesn't check its range.
        const int blockEnd = at + kTrendHeader + count * SampleBytes(kind);
        if (blockEnd > image.size())
            return std::nullopt;
        TrendBlock& block = trends[std::size_t(t)];
        if (kind == 1) {
            block.periodicFromEnd = order == 0;
            // Kept in 64 bits so that adding steps can't wrap round before the comparison with the
            // end time.
            std::int64_t current = start;
            for (int k = 0; k < count && current <= std::int64_t(end); ++k) {
                // With order 0 the times are counted back from the end: 3 samples, end 1000 and
                // step 60 give 880, 940 and 1000. Otherwise they are counted forward, and the
                // first sample is one step after the start.
                if (order == 0)
                    current = std::int64_t(end) - std::int64_t(count - 1 - k) * step;
                else
                    current += step;
                block.samples.push_back({BigEndianFloat(image, at + kTrendHeader + 4 * k), std::uint32_t(current)});
            }
        } else {
            // A start after the end stops the decoding, with this trend and the later ones left
            // empty.
            if (start > end)
                break;
            for (int k = 0; k < count; ++k)
                block.samples.push_back({BigEndianFloat(image, at + kTrendHeader + 8 * k),
                                         BigEndian(image, at + kTrendHeader + 8 * k + 4, 4)});
        }
        at = blockEnd;
    }
    return trends;
}

QString TrendTimeText(std::uint32_t seconds)
{
    // Taken as UTC, so the viewer's own time zone doesn't shift the logged time. A value of 0
    // reads 01/01/1970 and 00:00:00 on two lines.
    const QDateTime t = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
    const QDate d = t.date();
    const QTime h = t.time();
    return QString::asprintf("%.2d/%.2d/%4d\r\n%.2d:%.2d:%.2d", d.month(), d.day(), d.year(), h.hour(), h.minute(),
                             h.second());
}

QString TrendValueText(float value)
{
    // NaN and the infinities get fixed texts, as the format below would write them in another
    // form. Ordinary values keep six significant digits, so 1234567 becomes 1.23457e+06.
    if (std::isnan(value))
        return QStringLiteral("1.#QNAN0");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-1.#INF00") : QStringLiteral("1.#INF00");
    return QString::asprintf("%g", double(value));
}

QString CHmrLogReader::GetLogFVName(int kind)
{
    switch (kind) {
    case logkind::Alarm: return QStringLiteral("AlarmHistoryLog");
    case logkind::Bypass: return QStringLiteral("BypassHistoryLog");
    case logkind::Energy: return QStringLiteral("EnergyHistoryLog");
    case logkind::Runtime: return QStringLiteral("RuntimeHistoryLog");
    case logkind::Trend: return QStringLiteral("TrendHistoryLog");
    // The empty name is how ReadLogFields recognises a kind it doesn't know, before it reads
    // anything from the device.
    default: return {};
    }
}

std::optional<QByteArray> CHmrLogReader::ReadDevice(const QString& fvName)
{
    return ReadFileVariableFromController(m_context, fvName);
}

// Appends to both lists without clearing them, so the caller should pass them empty. The alarm log
// has no sections to choose from and succeeds with nothing added.
int CHmrLogReader::ReadConfiguredSections(int kind, QByteArray* numbers, QStringList* names)
{
    if (!numbers || !names)
        return 0;
    switch (kind) {
    case logkind::Alarm: return 1;
    case logkind::Bypass: return ReadBypassSections(numbers, names);
    case logkind::Energy: return ReadEnergySections(numbers, names);
    case logkind::Runtime:
    case logkind::Trend: return ReadPointSections(kind, numbers, names);
    default: return 0;
    }
}

int CHmrLogReader::ReadBypassSections(QByteArray* numbers, QStringList* names)
{
    const int type = m_context.m_CurrentController.Controller_Type;
    const std::optional<QByteArray> setupBytes = ReadDevice(QStringLiteral("TOD_Bypass_History_Log_Setup"));
    if (!setupBytes)
        return 0;
    // Both files are read before anything is appended, so a failed read leaves the lists as they
    // were.
    const std::optional<QByteArray> nameBytes = ReadDevice(QStringLiteral("Object_Name_Table"));
    if (!nameBytes)
        return 0;
    const pluginkit::CConfigImage setup = ImageOf(type, QStringLiteral("TOD_Bypass_History_Log_Setup"), *setupBytes);
    const pluginkit::CConfigImage objects = ImageOf(type, QStringLiteral("Object_Name_Table"), *nameBytes);
    // Adds number and name together, because ReadLogFields pairs the two lists by position.
    const auto list = [&](int number, const QString& name) {
        numbers->append(char(number));
        names->append(name);
    };
    // A loop with a blank name is left out, but the others keep their own numbers, so the list can
    // run 0, 2, 5.
    for (int i = 0; i < 6; ++i)
        if (const QString name = objects.Text(models::vn36a::ObjectNameField(models::vn36a::Object::ControlLoop, i)).trimmed(); !name.isEmpty())
            list(i, name);
    for (int j = 0; j < 8; ++j)
        if (const QString name = objects.Text(models::vn36a::ObjectNameField(models::vn36a::Object::StartStopLoop, j)).trimmed(); !name.isEmpty())
            list(j + 6, name);
    // Entry 14 reads field TODBypass_15. A low byte of 0 marks an unused entry and the high byte
    // is the poll index: 0x0301 is in use and asks for poll point 3.
    for (int b = 14; b < kBypassEntries; ++b) {
        std::uint16_t entry = 0;
        if (!setup.Read(QStringLiteral("TODBypass_%1").arg(b + 1), entry) || (entry & 0xFF) == 0)
            continue;
        if (const QString name = GetGeneralPollPointName(entry >> 8); !name.isEmpty())
            list(b, name);
    }
    return 1;
}

QString CHmrLogReader::GetGeneralPollPointName(int index)
{
    // The poll table is read from the device once and kept for later calls. A failed read isn't
    // kept, so the next call tries again.
    if (!m_generalPoll) {
        m_generalPoll = ReadDevice(QStringLiteral("General_Poll_Config"));
        if (!m_generalPoll)
            return {};
    }
    const ControllerData& own = m_context.m_CurrentController;
    const pluginkit::CConfigImage poll = ImageOf(own.Controller_Type, QStringLiteral("General_Poll_Config"), *m_generalPoll);
    const std::optional<pointrecords::PointRecord> entry = pointrecords::Read(poll, pointrecords::kVN36AGeneralPoll, index + 1);
    if (!entry)
        return {};
    ControllerData key;
    key.Network_ID = own.Network_ID;
    key.Subnet_ID = entry->subnet;
    // The top bit isn't part of the controller's number: 0x85 means controller 5. Left in, it
    // would make the lookup miss.
    key.Controller_ID = entry->node & 0x7F;
    const std::optional<ControllerData> controller = pluginkit::StoredController(key);
    if (!controller || controller->Controller_Name.isEmpty())
        return {};
    // A VN36C is named together with the object polled, as "controller:object"; for any other type
    // the controller's name is enough.
    if (controller->Controller_Type != ctype::VN36C)
        return controller->Controller_Name;
    CObjectData object;
    object.Network_ID = own.Network_ID;
    object.Subnet_ID = key.Subnet_ID;
    object.Controller_ID = key.Controller_ID;
    object.Object_ID = std::uint8_t(entry->objectId & 0xFF);
    if (!m_pDLLProjDbsPtr || !m_pDLLProjDbsPtr->GetSingleObject(object) || object.Object_Name.isEmpty())
        return {};
    return controller->Controller_Name + QLatin1Char(':') + object.Object_Name;
}

int CHmrLogReader::ReadEnergySections(QByteArray* numbers, QStringList* names)
{
    pluginkit::CDeviceAccess device(m_context.m_CurrentController);
    const std::optional<QByteArray> clock = device.FetchNV(kClockNv);
    QDate today;
    // The first two bytes are the year, high byte first (07 D0 is 2000), followed by month and
    // day. A missing or short answer leaves the date invalid, which selects the DAY texts below.
    if (clock && clock->size() >= 7)
        today = QDate(int(BigEndian(*clock, 0, 2)), std::uint8_t((*clock)[2]), std::uint8_t((*clock)[3]));
    for (int i = 0; i < kEnergyDays; ++i) {
        numbers->append(char(i));
        if (today.isValid()) {
            // Section 0 is the controller's current day and each later one is a day earlier. The
            // calendar arithmetic carries over the ends of months and years.
            const QDate day = today.addDays(-i);
            names->append(QString::asprintf("%d/%d/%d", day.month(), day.day(), day.year()));
        } else {
            names->append(QString::asprintf("DAY%d", i + 1));
        }
    }
    return 1;
}

int CHmrLogReader::ReadPointSections(int kind, QByteArray* numbers, QStringList* names)
{
    const bool runtime = kind == logkind::Runtime;
    // The device's name tables must be readable; the names shown are the project's.
    if (!ReadDevice(QStringLiteral("Object_Name_Table")) || !ReadDevice(QStringLiteral("User_Attribute_Name_Table")))
        return 0;
    const pointrecords::Layout& layout = runtime ? pointrecords::kVN36ARuntime : pointrecords::kVN36ATrend;
    const QString setupName = QLatin1String(layout.fileVariable);
    const std::optional<QByteArray> setupBytes = ReadDevice(setupName);
    if (!setupBytes)
        return 0;
    AlarmNameSnapshot snapshot;
    // LogPointText takes its names from the context's tables, so the configuration is read before
    // the loop asks for any text.
    ReadCommonConfiguration(m_context, snapshot);
    const ControllerData& own = m_context.m_CurrentController;
    const pluginkit::CConfigImage setup = ImageOf(own.Controller_Type, setupName, *setupBytes);
    bool told = false;
    for (int e = 0; e < layout.last; ++e) {
        std::optional<pointrecords::PointRecord> record = pointrecords::Read(setup, layout, e + 1);
        // Subnet 0 marks an entry with no point configured, so it is passed over without a
        // warning.
        if (!record || record->subnet == 0)
            continue;
        // Removed before the record is used, as both the comparison with the own address and the
        // lookup of a remote controller need the plain number.
        record->node &= 0x7F;
        QString name;
        if (record->subnet == own.Subnet_ID && record->node == own.Controller_ID) {
            name = LogPointText(m_context, *record, own.Subnet_ID, own.Controller_ID);
        } else {
            ControllerData key;
            key.Network_ID = own.Network_ID;
            key.Subnet_ID = record->subnet;
            key.Controller_ID = record->node;
            const std::optional<ControllerData> remote = pluginkit::StoredController(key);
            if (!remote || remote->Controller_Name.isEmpty()) {
                // The warning appears once per call however many controllers are unknown. Their
                // entries are left out and the loop goes on with the rest.
                if (!told)
                    platform::MessageBox(QString::fromLatin1(kMismatch), platform::MB_OK | platform::MB_ICONWARNING);
                told = true;
                continue;
            }
            if (!GetPointTextFromNVField(m_context, &*record, name, runtime ? QStringLiteral("RUNTIME")
                                                                              : QStringLiteral("TREND")))
                name.clear();
        }
        if (!name.isEmpty()) {
            // The number is the entry's place in the setup and not in the list, so it still finds
            // the right log entry when others before it were left out.
            numbers->append(char(e));
            names->append(name);
        }
    }
    return 1;
}

// The output must point to a buffer that fits the log type: one 16-bit word per selected entry for
// runtime, four for bypass, one TrendPointData per entry for trend, and kEnergyDays records for
// energy. Returns 1 when the log was read and 0 otherwise.
int CHmrLogReader::ReadLogFields(const LogViewRequest& request, void** output)
{
    if (!output || !*output)
        return 0;
    const QString fvName = GetLogFVName(request.LogType);
    if (fvName.isEmpty())
        return 0;
    const std::optional<QByteArray> bytes = ReadFileVariableFromController(m_context, fvName);
    if (!bytes)
        return 0;
    // For the alarm log the call only shows that the file can be read; nothing is written to the
    // buffer.
    if (request.LogType == logkind::Alarm)
        return 1;
    const int type = request.Controller.Controller_Type;
    const QByteArray selected = request.pSelectedNumbers ? *request.pSelectedNumbers : QByteArray();
    // The viewer sized its buffer by the selected names.
    const int entries = request.pSelectedNames ? int(std::min<qsizetype>(request.pSelectedNames->size(), selected.size())) : 0;
    const pluginkit::CConfigImage log = ImageOf(type, fvName, *bytes);
    const auto word = [&](const QString& field) {
        std::uint16_t value = 0;
        log.Read(field, value);
        return value;
    };
    switch (request.LogType) {
    case logkind::Runtime: {
        auto* hours = static_cast<std::uint16_t*>(*output);
        for (int i = 0; i < entries; ++i) {
            // Read as an unsigned byte, so a number above 127 can't become a negative index. A
            // number beyond the table gives 0 hours.
            const int s = std::uint8_t(selected[i]);
            hours[i] = s < kRuntimeEntries ? word(QStringLiteral("HoursInRunTime_%1").arg(s + 1)) : 0;
        }
        return 1;
    }
    case logkind::Bypass: {
        auto* values = static_cast<std::uint16_t*>(*output);
        for (int i = 0; i < entries; ++i) {
            const int s = std::uint8_t(selected[i]);
            int f = 0;
            for (const char* base : {"last_initiated_day_", "last_initiated_time_", "current_months_time_",
                                     "last_months_time_"})
                values[4 * i + f++] = s < kBypassEntries ? word(QLatin1String(base) + QString::number(s + 1)) : 0;
        }
        return 1;
    }
    case logkind::Energy: {
        auto* days = static_cast<EnergyDayRecord*>(*output);
        // The selection plays no part here: every day is written, even when the viewer chose only
        // a few.
        for (int i = 0; i < kEnergyDays; ++i) {
            const QString n = QString::number(i + 1);
            float value = 0;
            days[i].Day = word(QStringLiteral("day_") + n);
            // The three floats share one variable, so a failed read has to give 0 explicitly or
            // the value read before it would show up in this field.
            days[i].Energy = log.Read(QStringLiteral("energy_usage_") + n, value) ? value : 0;
            days[i].PeakPower = log.Read(QStringLiteral("peak_power_") + n, value) ? value : 0;
            days[i].PeakTime = word(QStringLiteral("peak_time_") + n);
            days[i].DegreeDay = log.Read(QStringLiteral("degree_day_") + n, value) ? value : 0;
        }
        return 1;
    }
    case logkind::Trend: {
        const std::optional<std::vector<TrendBlock>> trends = DecodeTrendImage(*bytes);
        if (!trends) {
            Tell(QString::fromLatin1(kBadTrendLog));
            return 0;
        }
        // The viewer's call carries no unit system: the samples are shown in the project's.
        ProjectData project;
        // Changes the context itself, and the setting stays after the call. If no project can be
        // read, the units index stays as it was.
        if (m_pDLLProjDbsPtr && m_pDLLProjDbsPtr->Get_project(project))
            m_context.m_nUnitsIndex = project.Engg_Units;
        AlarmNameSnapshot snapshot;
        ReadCommonConfiguration(m_context, snapshot);
        auto* points = static_cast<TrendPointData*>(*output);
        for (int i = 0; i < entries; ++i) {
            const int t = std::uint8_t(selected[i]);
            // A number beyond the trends leaves its buffer element untouched, and the later
            // elements keep their places.
            if (t >= kTrendCount)
                continue;
            const QString name = request.pSelectedNames->at(i);
            // A colon in the name marks another controller's point, written as "controller:point".
            const CHmrPointUnit unit(name.contains(QLatin1Char(':')) ? 1 : 0, name, 3, QStringLiteral("TREND"));
            const TrendBlock& block = (*trends)[std::size_t(t)];
            for (std::size_t k = 0; k < block.samples.size(); ++k) {
                float value = block.samples[k].value;
                // Skips minus infinity only as the first sample of a trend whose times were
                // counted back from the end. Anywhere else it is shown through TrendValueText.
                if (k == 0 && block.periodicFromEnd && std::isinf(value) && value < 0)
                    continue;
                QString unitText;
                // NaN and the infinities bypass the conversion and keep their fixed texts. The
                // unit text is set only when a conversion succeeds, so a trend without finite
                // samples leaves it as it was.
                if (std::isfinite(value) && unit.ConvertAndRound(value, unitText, 1))
                    points[i].UnitText = unitText;
                // Value and time are appended as a pair, so both lists stay the same length and
                // match by position.
                points[i].Values.append(TrendValueText(value));
                points[i].TimeStamps.append(TrendTimeText(block.samples[k].time));
            }
        }
        return 1;
    }
    default:
        return 0;
    }
}

} // namespace vn36a
