#pragma once
// The building manager's sixteen trend logs as "Trend_Config" keeps them: what each samples (a point
// of its own or of another controller), how (every interval, or whenever the value moves by the
// delta), from when to when, and the bytes of the device's 3072-byte trend memory each needs. The
// Trends page, the configuration report and the restore repair all work on this table, the last two
// without a window.
//
//     vn36a::CTrendTable trends(context);
//     pluginkit::CConfigImage image = context.FV(vn36a::kTrendConfigFV);
//     trends.ReadTrendConfig(image);
//     trends.MarkRemotePoints();                    // remote flags and "controller:point" texts
//     trends[2].type = vn36a::trendtype::Periodic;
//     trends.WriteTrendConfig(image);               // remote points resolved again by name
//     image.Store();
#include "CConfigImage.h"
#include "LogPoints.h"
#include "VN36A.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace vn36a {

class CHmrContext;

inline constexpr const char* kTrendConfigFV = "Trend_Config";
inline constexpr const char* kTrendKeyword = "TREND";

namespace trendtype {
inline constexpr std::uint8_t Unconfigured = 0;
inline constexpr std::uint8_t Periodic = 1;
inline constexpr std::uint8_t Delta = 2;
} // namespace trendtype

inline constexpr int kTrendMemoryBudget = 3072;
inline constexpr int kTrendHeaderBytes = 26;
inline constexpr std::uint16_t kMinimumSampleRate = 1; // 10 s

struct TrendEntry {
    std::uint8_t type = trendtype::Unconfigured;
    std::uint8_t transferMode = 2; // the device's; never read back
    std::uint8_t receptorSelector = 0;
    std::uint8_t headerSubnet = 0;
    std::uint8_t headerNode = 0; // as stored, bit 7 included
    std::uint16_t count = 1;
    LogPointRecord point;        // the node without the domain bit
    float delta = 0;             // in the point's native unit
    std::uint32_t start = 0;     // TrendTimes.h; 0 not set
    std::uint32_t stop = 0;      // 0: runs on
    std::uint16_t maxSamples = 0;
    std::uint16_t sampleRate = 0; // units of 10 s
    bool continuous = false;
    bool remote = false;
    bool remoteChosen = false;
    QString remoteText; // "controller:point"
    QString localText;  // the log point list's text of an own point
    std::uint32_t memory = 0;
};
using TrendEntries = std::array<TrendEntry, models::vn36a::kTrends>;

// Bytes a sample of the type takes: 0, 4 or 8.
int BytesPerSample(int type);
// The text beside a delta shown in that display unit: "DDK" for 62 and 63, "DDF" for 64, "DKK" for
// 125, "DBP" for 148, nothing for 95, else the unit's own name.
QString GetDeltaUnitText(int displayUnit, const QString& unitName);

class CTrendTable {
public:
    explicit CTrendTable(CHmrContext& context);

    TrendEntry& operator[](int i) { return m_entries[std::size_t(i)]; }
    const TrendEntry& operator[](int i) const { return m_entries[std::size_t(i)]; }
    TrendEntries& Entries() { return m_entries; }
    const TrendEntries& Entries() const { return m_entries; }
    std::uint8_t OwnSubnet() const;
    std::uint8_t OwnNode() const;

    // --- "Trend_Config" ---
    // The table from the image; transfer modes stay 2.
    int ReadTrendConfig(const pluginkit::CConfigImage& image);
    // The table into the image, a remote trend resolved afresh from its text (trends whose point is
    // gone are written as reset). False when the image refused a field.
    bool WriteTrendConfig(pluginkit::CConfigImage& image) const;
    // Entry i's defaults: all 0 but count 1, unit 95 and rate 10; no domain bit.
    static bool ResetTrendFields(pluginkit::CConfigImage& image, int i);

    // --- points ---
    // Remote flags from the points' addresses; remote points named.
    void MarkRemotePoints();
    // The "controller:point" text of remote trend i, also kept as its text when found; empty when the
    // controller, its NV or the point's name is not found (the trend's text is then left).
    QString ResolveRemotePointName(int i);
    // Clears trends of another controller whose controller or point the project no longer names and
    // gives their names.
    QStringList DropUnresolvedRemoteTrends();
    // Clears trends whose stored interval, samples, type or times the page cannot show and gives
    // their names.
    QStringList ResetUnshowableTrends();
    void InitContinuousFlags();
    // The list text of every own point (renamed objects included).
    void InitLocalPointTexts();
    // Trends without a point take their default names where those are free; true when one changed.
    bool ResetUnusedTrendNames();
    // The point text a trend shows: the remote text or the local one.
    QString PointText(int i) const;
    static void Clear(TrendEntry& entry);

    // --- memory ---
    // Stop minus start; 0 after setting both to now (and a message) when the stop precedes the start.
    int GetLoggingSpan(int i);
    int ComputeTrendMemory(int i);
    void ComputeAllTrendMemory();
    // Takes the size for trend i when the others leave room for it ("Exceeded memory limit" else); a
    // trend may always shrink.
    bool CheckMemoryBudget(int newSize, int i);
    int Used() const { return m_nUsed; }
    int Left() const { return m_nLeft; }
    QString UsedText() const;
    QString LeftText() const;

private:
    bool WriteRemoteTrend(pluginkit::CConfigImage& image, int i) const;

    CHmrContext& m_context;
    TrendEntries m_entries;
    int m_nUsed = 0;
    int m_nLeft = kTrendMemoryBudget;
};

} // namespace vn36a
