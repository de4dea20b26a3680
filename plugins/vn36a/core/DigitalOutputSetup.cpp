#include "DigitalOutputSetup.h"

#include "CConfigImage.h"
#include "CHmrContext.h"
#include "CReportWriter.h"
#include "HmrStrings.h"
#include "PointTables.h"

#include <cmath>

namespace vn36a::dout {

using pluginkit::CConfigImage;

namespace {

// The floating actuators' kinds: Open 1, Close 1, Open 2, Close 2.
QStringList FloatKinds()
{
    return {LoadString(IDS_FLOAT1_OPEN), LoadString(IDS_FLOAT1_CLOSE), LoadString(IDS_FLOAT2_OPEN),
            LoadString(IDS_FLOAT2_CLOSE)};
}

QString SecondsText(std::uint16_t tenths)
{
    return QString::asprintf("%g sec", Seconds(tenths));
}

} // namespace

QStringList Kinds()
{
    return QStringList{kUnconfigured, QStringLiteral("Digital"), kPulseWidthModulated} + FloatKinds();
}

bool IsFloat(const QString& kind)
{
    return kind.startsWith(QLatin1String("Float"));
}

void ReadOutputConfig(const CConfigImage& image, DigitalOutputSetup& setup)
{
    for (int i = 0; i < kOutputs; ++i) {
        const auto at = std::size_t(i);
        if (const QString state = image.BitsEnumName(PointField("State", i)); !state.isEmpty())
            setup.state[at] = state;
        image.Read(PointField("PW_At_Zero", i), setup.pwAtZero[at]);
        image.Read(PointField("PW_At_Hund", i), setup.pwAtHund[at]);
        image.Read(PointField("PW_Period", i), setup.pwPeriod[at]);
    }
}

bool WriteOutputConfig(const CHmrContext& context, CConfigImage& image, const DigitalOutputSetup& setup)
{
    bool ok = true;
    for (int i = 0; i < kOutputs; ++i) {
        const auto at = std::size_t(i);
        if (const QString& kind = context.m_points.m_strDOKind[at]; !kind.isEmpty())
            ok &= image.SetBitsEnumName(PointField("Kind", i), kind);
        if (!setup.state[at].isEmpty())
            ok &= image.SetBitsEnumName(PointField("State", i), setup.state[at]);
        ok &= image.SetWord(PointField("PW_At_Hund", i), setup.pwAtHund[at]);
        ok &= image.SetWord(PointField("PW_At_Zero", i), setup.pwAtZero[at]);
        ok &= image.SetWord(PointField("PW_Period", i), setup.pwPeriod[at]);
    }
    return ok;
}

std::uint16_t Tenths(double seconds)
{
    const double tenths = std::round(seconds * 10.0);
    return std::uint16_t(std::clamp(tenths, 0.0, 65535.0));
}

double Seconds(std::uint16_t tenths)
{
    return tenths / 10.0;
}

std::optional<int> FindOutputByKind(const std::array<QString, kOutputs>& kinds, const QString& kind)
{
    for (int i = 0; i < kOutputs; ++i)
        if (kinds[std::size_t(i)] == kind)
            return i;
    return std::nullopt;
}

QString OpenPartnerOf(const QString& kind)
{
    const QStringList floats = FloatKinds();
    if (kind == floats[1])
        return floats[0];
    if (kind == floats[3])
        return floats[2];
    return {};
}

std::optional<int> CheckFloatPairs(const std::array<QString, kOutputs>& kinds)
{
    const QStringList floats = FloatKinds();
    std::array<int, 4> counts{};
    for (int k = 0; k < 4; ++k)
        counts[std::size_t(k)] = int(std::count(kinds.begin(), kinds.end(), floats[k]));
    for (const int count : counts)
        if (count >= 2)
            return IDS_DO_FLOAT_REPEATED;
    if ((counts[0] > 0) != (counts[1] > 0) || (counts[2] > 0) != (counts[3] > 0))
        return IDS_DO_FLOAT_UNPAIRED;
    return std::nullopt;
}

void CopyFloatSpeeds(const std::array<QString, kOutputs>& kinds, DigitalOutputSetup& setup)
{
    const QStringList floats = FloatKinds();
    for (int pair = 0; pair < 2; ++pair) {
        const std::optional<int> open = FindOutputByKind(kinds, floats[2 * pair]);
        const std::optional<int> close = FindOutputByKind(kinds, floats[2 * pair + 1]);
        if (open && close)
            setup.pwAtZero[std::size_t(*close)] = setup.pwAtZero[std::size_t(*open)];
    }
}

void PrintConfiguration(CHmrContext& context, platform::CReportWriter& writer)
{
    DigitalOutputSetup setup;
    ReadOutputConfig(context.FV(QStringLiteral("Digital_Output_Config")), setup);
    const PointTables& p = context.m_points;
    std::vector<int> configured;
    for (int i = 0; i < kOutputs; ++i)
        if (p.m_strDOKind[std::size_t(i)] != kUnconfigured)
            configured.push_back(i);
    if (configured.empty())
        return;
    platform::CReportTable table;
    table.SetSize(7, int(configured.size()));
    QStringList headings;
    for (const int i : configured)
        headings << QStringLiteral("Output_%1").arg(i + 1);
    table.SetColumnHeadings(headings);
    table.SetRowHeadings({QStringLiteral("Name"), QStringLiteral("Kind"), QStringLiteral("State"),
                          QStringLiteral("Speed"), QStringLiteral("PW At Zero"), QStringLiteral("PW At 100"),
                          QStringLiteral("PW Period")});
    for (std::size_t c = 0; c < configured.size(); ++c) {
        const auto at = std::size_t(configured[c]);
        const int column = int(c) + 1;
        const QString& kind = p.m_strDOKind[at];
        table.GetRow(1)[column] = p.m_strDOName[at];
        table.GetRow(2)[column] = kind;
        if (kind == QLatin1String("Digital"))
            table.GetRow(3)[column] = setup.state[at];
        if (kind.contains(QLatin1String("Open")))
            table.GetRow(4)[column] = SecondsText(setup.pwAtZero[at]);
        if (kind == kPulseWidthModulated) {
            table.GetRow(5)[column] = SecondsText(setup.pwAtZero[at]);
            table.GetRow(6)[column] = SecondsText(setup.pwAtHund[at]);
            table.GetRow(7)[column] = SecondsText(setup.pwPeriod[at]);
        }
    }
    writer.WriteTitle(QStringLiteral("Digital Output"), 70);
    writer.WriteTable(table, -1, 0);
    writer.WriteBanner(QStringLiteral("End Digital Output"), 70);
}

} // namespace vn36a::dout
