/*
 * Moves the sixteen trends between the configuration image and an in-memory table, and works out
 * what each costs in trend memory. Reading fills in the stored fields; the remote flags, point
 * texts, continuous flags and memory sizes are derived afterwards by separate calls, with the
 * remote flags first because the text and size code branches on them. Changes stay in the table
 * until it is written to an image, where a trend without a usable point becomes a reset slot. The
 * memory check relies on the sizes kept in the entries, so those must be computed before it.
 */
#include "TrendTable.h"

#include "CHmrContext.h"
#include "HmrStrings.h"
#include "MessageBox.h"
#include "PageUtilities.h"
#include "PointTexts.h"
#include "SensorCalibration.h"
#include "TrendTimes.h"

#include <limits>

namespace vn36a {

namespace {

using pointrecords::Field;

// Applied to the sample count and to the interval number as shown, not to the stored rate.
constexpr int kShownLimit = 32767; // the page's spin boxes

QString Numbered(const char* base, int n)
{
    return QString::fromLatin1(base) + QString::number(n);
}

// "Start_time1_" n .. "Start_time4_" n, most significant byte first.
QString TimeField(const char* stem, int byte, int n)
{
    return QStringLiteral("%1%2_%3").arg(QLatin1String(stem)).arg(byte).arg(n);
}

std::uint32_t ReadTime(const pluginkit::CConfigImage& image, const char* stem, int n)
{
    // Each byte shifts the earlier ones up, so bytes 1, 2, 3, 4 give 0x01020304.
    std::uint32_t time = 0;
    for (int byte = 1; byte <= 4; ++byte)
        time = (time << 8) | image.Byte(TimeField(stem, byte, n));
    return time;
}

bool WriteTime(pluginkit::CConfigImage& image, const char* stem, int n, std::uint32_t time)
{
    bool ok = true;
    // The shifts run 24, 16, 8, 0, mirroring ReadTime. The call stands left of "&& ok" so that the
    // remaining bytes are still written after one is refused; the other writers here keep the same
    // order.
    for (int byte = 1; byte <= 4; ++byte)
        ok = image.SetByte(TimeField(stem, byte, n), std::uint8_t(time >> (8 * (4 - byte)))) && ok;
    return ok;
}

// What every trend writes beside its point: kind, receiver count, delta, times, samples and rate.
bool WriteSettings(pluginkit::CConfigImage& image, int n, const TrendEntry& e, std::uint16_t count)
{
    bool ok = image.SetByte(Numbered("Trend_Choice_", n), e.type);
    ok = image.SetByte(Numbered("Transfer_Mode_", n), e.transferMode) && ok;
    ok = image.SetByte(Numbered("GuaranteedReceptorSelector_", n), e.receptorSelector) && ok;
    ok = image.SetWord(Numbered("NumTrends_", n), count) && ok;
    ok = image.SetFloat(Numbered("Delta_", n), e.delta) && ok;
    ok = WriteTime(image, "Start_time", n, e.start) && ok;
    ok = WriteTime(image, "Stop_time", n, e.stop) && ok;
    ok = image.SetWord(Numbered("Max_Samples_", n), e.maxSamples) && ok;
    // This field name has no underscore before the number: trend 3 uses "Sample_Rate3" but
    // "Max_Samples_3".
    return image.SetWord(Numbered("Sample_Rate", n), e.sampleRate) && ok;
}

bool HasFriendlyName(const QString& text)
{
    // Both sides of the first colon must be non-empty: "AHU:Temp" passes, ":Temp" and "AHU:" do
    // not.
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    return colon > 0 && colon + 1 < text.size();
}

// A stored time the grid cannot show and read back (to the minute).
bool IsShowableTime(std::uint32_t time)
{
    // The round trip exposes years that two digits cannot carry: 2071 prints as 71 and reads back
    // as 1971, and 2036 prints as 36, which the grid refuses.
    return time == 0 || GridTrendTime(TrendDateText(time), TrendClockText(time)) == time - time % 60;
}

} // namespace

int BytesPerSample(int type)
{
    // The 0 for any other type makes ComputeTrendMemory charge nothing for it.
    return type == trendtype::Periodic ? 4 : type == trendtype::Delta ? 8 : 0;
}

QString GetDeltaUnitText(int displayUnit, const QString& unitName)
{
    // Units 125 and 148 are answered here, before the shared DifferenceUnitText. The report's
    // FormatDelta calls that function directly, so its text for these two differs.
    if (displayUnit == 125)
        return QStringLiteral("DKK");
    if (displayUnit == 148)
        return QStringLiteral("DBP");
    return pluginkit::DifferenceUnitText(displayUnit, unitName);
}

// The context is held by reference and must outlive the table.
CTrendTable::CTrendTable(CHmrContext& context) : m_context(context) {}

std::uint8_t CTrendTable::OwnSubnet() const
{
    return std::uint8_t(m_context.m_CurrentController.Subnet_ID);
}

std::uint8_t CTrendTable::OwnNode() const
{
    return std::uint8_t(m_context.m_CurrentController.Controller_ID);
}

// Fills in the stored fields and leaves the derived ones (remote flag, texts, continuous, memory)
// as they were, so the calls that derive them must follow each read. The result is 1 in every
// case.
int CTrendTable::ReadTrendConfig(const pluginkit::CConfigImage& image)
{
    for (int i = 0; i < int(m_entries.size()); ++i) {
        const int n = i + 1;
        TrendEntry& e = m_entries[std::size_t(i)];
        image.Read(Numbered("Trend_Choice_", n), e.type);
        image.Read(Numbered("GuaranteedReceptorSelector_", n), e.receptorSelector);
        image.Read(Field(pointrecords::kVN36ATrendHeader.fields.subnet, n), e.headerSubnet);
        image.Read(Field(pointrecords::kVN36ATrendHeader.fields.node, n), e.headerNode);
        image.Read(Numbered("NumTrends_", n), e.count);
        // When no record comes back, the entry keeps the point it had.
        if (const std::optional<LogPointRecord> point = pointrecords::Read(image, pointrecords::kVN36ATrend, n))
            e.point = *point;
        image.Read(Numbered("Delta_", n), e.delta);
        e.start = ReadTime(image, "Start_time", n);
        e.stop = ReadTime(image, "Stop_time", n);
        image.Read(Numbered("Max_Samples_", n), e.maxSamples);
        image.Read(Numbered("Sample_Rate", n), e.sampleRate);
    }
    return 1;
}

// Static and independent of the table, so a slot can be reset in an image while its entry stays
// untouched. The rate of 10 means 100 seconds; the transfer mode is 0 here, against 2 in a fresh
// TrendEntry.
bool CTrendTable::ResetTrendFields(pluginkit::CConfigImage& image, int i)
{
    const int n = i + 1;
    TrendEntry reset;
    reset.transferMode = 0;
    reset.sampleRate = 10;
    LogPointRecord header;
    header.unit = 0;
    bool ok = WriteSettings(image, n, reset, 1);
    ok = pointrecords::Write(image, pointrecords::kVN36ATrendHeader, n, header, 0) && ok;
    return pointrecords::Write(image, pointrecords::kVN36ATrend, n, LogPointRecord{}, 0) && ok;
}

bool CTrendTable::WriteTrendConfig(pluginkit::CConfigImage& image) const
{
    const std::uint8_t bit = m_context.m_byDomainBit;
    bool ok = image.SetByte(QStringLiteral("NumSections"), std::uint8_t(m_entries.size()));
    for (int i = 0; i < int(m_entries.size()); ++i) {
        const TrendEntry& e = m_entries[std::size_t(i)];
        const int n = i + 1;
        // The order of the cases matters: an unconfigured trend is reset even if it still has a
        // point, and a remote one is resolved by name before its address is looked at. An entry
        // counts as remote only once its flag is set; without MarkRemotePoints, another
        // controller's point is written with its stored address by the last case.
        if (e.type == trendtype::Unconfigured) {
            ok = ResetTrendFields(image, i) && ok;
        } else if (e.remote) {
            ok = WriteRemoteTrend(image, i) && ok;
        } else if (e.point.subnet == 0 || e.point.node == 0) {
            ok = ResetTrendFields(image, i) && ok;
        } else {
            LogPointRecord header;
            header.subnet = e.headerSubnet;
            header.node = e.headerNode;
            ok = WriteSettings(image, n, e, e.count) && ok;
            ok = pointrecords::Write(image, pointrecords::kVN36ATrendHeader, n, header, bit) && ok;
            ok = pointrecords::Write(image, pointrecords::kVN36ATrend, n, e.point, bit) && ok;
        }
    }
    return ok;
}

bool CTrendTable::WriteRemoteTrend(pluginkit::CConfigImage& image, int i) const
{
    const TrendEntry& e = m_entries[std::size_t(i)];
    LogPointRecord point;
    // The address is taken from the text, not from the stored record, so a point that has moved is
    // written where it is now. An empty or half-empty text fails the first test and is not looked
    // up.
    if (!HasFriendlyName(e.remoteText) ||
        !ResolvePointNVFieldDetails(m_context, e.remoteText, &point, QLatin1String(kTrendKeyword)))
        return ResetTrendFields(image, i);
    const int n = i + 1;
    LogPointRecord header;
    // The header of a remote trend carries this controller's own address, while the point record
    // carries the other controller's.
    header.subnet = OwnSubnet();
    header.node = OwnNode();
    const std::uint8_t bit = m_context.m_byDomainBit;
    bool ok = WriteSettings(image, n, e, 1);
    ok = pointrecords::Write(image, pointrecords::kVN36ATrendHeader, n, header, bit) && ok;
    return pointrecords::Write(image, pointrecords::kVN36ATrend, n, point, bit) && ok;
}

// The flag is set before the name is resolved because ResolveRemotePointName returns at once for
// an entry not marked remote. A failed lookup leaves the flag set, and PointText then gives
// whatever remote text the entry already had.
void CTrendTable::MarkRemotePoints()
{
    for (int i = 0; i < int(m_entries.size()); ++i) {
        TrendEntry& e = m_entries[std::size_t(i)];
        e.remote = IsRemoteRecord(e.point, OwnSubnet(), OwnNode());
        if (e.remote)
            ResolveRemotePointName(i);
    }
}

QString CTrendTable::ResolveRemotePointName(int i)
{
    TrendEntry& e = m_entries[std::size_t(i)];
    if (!e.remote)
        return {};
    // Set before the lookup, so it holds even when no name is found.
    e.remoteChosen = true;
    QString text;
    if (!GetPointTextFromNVField(m_context, &e.point, text, QLatin1String(kTrendKeyword)) || !HasFriendlyName(text))
        return {};
    e.remoteText = text;
    return text;
}

void CTrendTable::Clear(TrendEntry& entry)
{
    entry = TrendEntry{};
}

QStringList CTrendTable::DropUnresolvedRemoteTrends()
{
    QStringList dropped;
    for (int i = 0; i < int(m_entries.size()); ++i) {
        TrendEntry& e = m_entries[std::size_t(i)];
        // Tests the address itself rather than the remote flag, so this works on a freshly read
        // table. Clearing changes the table alone; the image follows at the next WriteTrendConfig.
        if (!IsRemoteRecord(e.point, OwnSubnet(), OwnNode()))
            continue;
        QString text;
        if (GetPointTextFromNVField(m_context, &e.point, text, QLatin1String(kTrendKeyword)) && HasFriendlyName(text))
            continue;
        Clear(e);
        dropped << m_context.m_names.m_strTrendName[std::size_t(i)];
    }
    return dropped;
}

QStringList CTrendTable::ResetUnshowableTrends()
{
    QStringList reset;
    for (int i = 0; i < int(m_entries.size()); ++i) {
        TrendEntry& e = m_entries[std::size_t(i)];
        // The limit applies to the shown number: rate 3277 is 32770 Sec and is reset, while 3600
        // is 10 Hour and stays.
        if (e.type <= trendtype::Delta && ShownInterval(e.sampleRate).number <= kShownLimit &&
            e.maxSamples <= kShownLimit && IsShowableTime(e.start) && IsShowableTime(e.stop))
            continue;
        Clear(e);
        // Clear leaves a rate of 0; 10 matches what ResetTrendFields writes.
        e.sampleRate = 10;
        reset << m_context.m_names.m_strTrendName[std::size_t(i)];
    }
    return reset;
}

void CTrendTable::InitContinuousFlags()
{
    // The stop time is read as signed, so 0 and values from 0x80000000 up both count as running
    // on.
    for (TrendEntry& e : m_entries)
        e.continuous = std::int32_t(e.stop) < 1;
}

void CTrendTable::InitLocalPointTexts()
{
    const QStringList list = LogPointList(m_context, loglist::Trend);
    for (TrendEntry& e : m_entries) {
        if (e.remote)
            continue;
        const QString text = LogPointText(m_context, e.point, OwnSubnet(), OwnNode());
        // A point whose text is not in the list shows as unconfigured; its stored record is left
        // alone.
        const qsizetype found = text.isEmpty() ? -1 : list.indexOf(text);
        e.localText = found < 0 ? kUnconfiguredPoint : list[found];
    }
}

bool CTrendTable::ResetUnusedTrendNames()
{
    const QStringList defaults = models::vn36a::DefaultNames(models::vn36a::record::TrendNames);
    bool changed = false;
    for (int i = 0; i < int(m_entries.size()); ++i) {
        const TrendEntry& e = m_entries[std::size_t(i)];
        QString& name = m_context.m_names.m_strTrendName[std::size_t(i)];
        if (e.remote || e.point.subnet != 0 || e.point.node != 0)
            continue;
        // Names that differ from the default only in case are kept. A default already used by
        // another object is not taken, which would create a duplicate.
        if (name.compare(defaults[i], Qt::CaseInsensitive) != 0 && !IsObjectNameInUse(m_context, defaults[i])) {
            name = defaults[i];
            changed = true;
        }
    }
    return changed;
}

QString CTrendTable::PointText(int i) const
{
    const TrendEntry& e = m_entries[std::size_t(i)];
    return e.remote ? e.remoteText : e.localText;
}

int CTrendTable::GetLoggingSpan(int i)
{
    TrendEntry& e = m_entries[std::size_t(i)];
    // The unsigned difference is reinterpreted as signed to detect a stop before the start: start
    // 160 and stop 100 give -60.
    const std::int64_t span = std::int64_t(std::int32_t(e.stop - e.start));
    if (span >= 0)
        return int(span);
    platform::MessageBox(LoadString(IDS_TREND_STOP_BEFORE_START), platform::MB_OK);
    e.start = e.stop = TrendTimeNow();
    return 0;
}

// Continuous and delta trends are charged for their sample count: 100 periodic samples take 100 *
// 4 + 26 = 426 bytes. A periodic trend with a stop time is charged for the samples that fit its
// span: one hour at rate 30 (300 s) gives 12 * 4 + 26 = 74. That case goes through GetLoggingSpan,
// so it can show a message and change the entry's times.
int CTrendTable::ComputeTrendMemory(int i)
{
    TrendEntry& e = m_entries[std::size_t(i)];
    if (e.remote ? e.remoteText.isEmpty()
                 : e.localText.isEmpty() || e.localText.compare(kUnconfiguredPoint, Qt::CaseInsensitive) == 0)
        return 0;
    const int bytes = BytesPerSample(e.type);
    const int samples = e.maxSamples;
    if (e.continuous)
        return samples == 0 || bytes == 0 ? 0 : samples * bytes + kTrendHeaderBytes;
    if (bytes == 8)
        return samples == 0 ? 0 : samples * bytes + kTrendHeaderBytes;
    const int rate = e.sampleRate * 10;
    if (rate == 0 || bytes == 0)
        return 0;
    const int span = GetLoggingSpan(i);
    if (span == 0)
        return 0;
    const std::int64_t size = std::int64_t(span / rate) * bytes + kTrendHeaderBytes;
    return int(std::min<std::int64_t>(size, std::numeric_limits<int>::max()));
}

void CTrendTable::ComputeAllTrendMemory()
{
    for (int i = 0; i < int(m_entries.size()); ++i)
        m_entries[std::size_t(i)].memory = std::uint32_t(ComputeTrendMemory(i));
}

// The sum includes trend i's old size, so only the growth is compared with what is left. With 3000
// bytes used and an old size of 100, 172 is accepted and leaves 0, while 173 is refused.
bool CTrendTable::CheckMemoryBudget(int newSize, int i)
{
    std::int64_t used = 0;
    for (const TrendEntry& e : m_entries)
        used += e.memory;
    const std::int64_t old = m_entries[std::size_t(i)].memory;
    // Set before the test, so after a refusal the totals still describe the sizes in force.
    m_nUsed = int(used);
    m_nLeft = int(kTrendMemoryBudget - used);
    if (newSize > old && newSize - old > m_nLeft) {
        platform::MessageBox(QStringLiteral("Exceeded memory limit"), platform::MB_OK);
        return false;
    }
    m_nLeft = int(m_nLeft - newSize + old);
    m_nUsed = int(used - old + newSize);
    m_entries[std::size_t(i)].memory = std::uint32_t(newSize);
    return true;
}

// Both totals date from the last CheckMemoryBudget; ComputeAllTrendMemory does not refresh them.
QString CTrendTable::UsedText() const
{
    return QString::asprintf("Total Memory Used    :   %d Bytes", m_nUsed);
}

QString CTrendTable::LeftText() const
{
    return QString::asprintf("Total Memory Left       :   %d Bytes", m_nLeft);
}

} // namespace vn36a
