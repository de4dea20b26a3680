#include "DigitalInputSetup.h"

#include "CConfigImage.h"
#include "CHmrContext.h"
#include "CReportWriter.h"
#include "HmrStrings.h"
#include "PointTables.h"

namespace vn36a::di {

using pluginkit::CConfigImage;

namespace {

bool IsShownUnconfigured(const QString& shown)
{
    return shown.compare(kShownUnconfigured, Qt::CaseInsensitive) == 0;
}

bool IsStoredCounter(const QString& stored)
{
    return stored == QLatin1String("Counter_Fast") || stored == QLatin1String("Counter_Slow");
}

} // namespace

QStringList ShownKinds()
{
    return {kShownUnconfigured, QStringLiteral("Maintained"), QStringLiteral("Momentary"), QStringLiteral("Counter"),
            QStringLiteral("PulseMeter")};
}

QString ShownKind(const QString& stored, int& speed)
{
    const int bar = stored.indexOf(QLatin1Char('_'));
    if (bar < 0) {
        if (stored == QLatin1String("BooleanSwitch"))
            return QStringLiteral("Maintained");
        if (stored == QLatin1String("BooleanToggle"))
            return QStringLiteral("Momentary");
        return kShownUnconfigured;
    }
    const QString suffix = stored.mid(bar + 1);
    if (suffix == QLatin1String("Slow"))
        speed = Slow;
    else if (suffix == QLatin1String("Fast"))
        speed = Fast;
    return stored.left(bar);
}

QString StoredKind(const QString& shown, int speed)
{
    if (IsShownUnconfigured(shown))
        return kUnconfigured;
    if (shown == QLatin1String("Counter") || shown == QLatin1String("PulseMeter"))
        return shown + (speed == Fast ? QLatin1String("_Fast") : QLatin1String("_Slow"));
    if (shown == QLatin1String("Maintained"))
        return QStringLiteral("BooleanSwitch");
    if (shown == QLatin1String("Momentary"))
        return QStringLiteral("BooleanToggle");
    return shown;
}

void ReadInputConfig(const CConfigImage& image, DigitalInputSetup& setup)
{
    for (int i = 0; i < kInputs; ++i) {
        image.ReadBits(PointField("State", i), setup.contact[std::size_t(i)]);
        image.Read(PointField("KwScaleFactor", i), setup.scale[std::size_t(i)]);
    }
}

bool WriteInputConfig(const CHmrContext& context, CConfigImage& image, const DigitalInputSetup& setup)
{
    bool ok = true;
    const PointTables& p = context.m_points;
    for (int i = 0; i < kInputs; ++i) {
        const auto at = std::size_t(i);
        if (!p.m_strDIKind[at].isEmpty())
            ok &= image.SetBitsEnumName(PointField("Kind", i), p.m_strDIKind[at]);
        ok &= image.SetBits(PointField("State", i), setup.contact[at]);
        ok &= image.SetFloat(PointField("KwScaleFactor", i), setup.scale[at]);
        ok &= image.SetBits(PointField("Type", i), p.m_nDIType[at]);
    }
    return ok;
}

int CountCounters(const std::array<QString, kInputs>& storedKinds)
{
    return int(std::count_if(storedKinds.begin(), storedKinds.end(),
                             [](const QString& k) { return k.startsWith(QLatin1String("Counter")); }));
}

int CountPulseMeters(const std::array<QString, kInputs>& storedKinds)
{
    return int(std::count_if(storedKinds.begin(), storedKinds.end(),
                             [](const QString& k) { return k.startsWith(QLatin1String("PulseMeter")); }));
}

std::optional<int> RefuseKindChange(const QString& oldShown, const QString& newShown, short type, int& counters,
                                    int& pulseMeters)
{
    if (oldShown == newShown)
        return std::nullopt;
    const QLatin1String counter("Counter"), pulseMeter("PulseMeter");
    int newCounters = counters, newPulseMeters = pulseMeters;
    if (newShown == counter) {
        if (counters >= kMaxCounters)
            return IDS_DI_COUNTER_LIMIT;
        ++newCounters;
    } else if (oldShown == counter) {
        --newCounters;
    }
    if (newShown == pulseMeter) {
        if (pulseMeters >= kMaxPulseMeters)
            return IDS_DI_PULSE_METER_LIMIT;
        ++newPulseMeters;
    } else if (oldShown == pulseMeter) {
        --newPulseMeters;
    }
    if (type == AlarmSilencer && (newShown == counter || newShown == pulseMeter || IsShownUnconfigured(newShown)))
        return IDS_DI_SILENCER_STATE;
    counters = newCounters;
    pulseMeters = newPulseMeters;
    return std::nullopt;
}

QString CounterText(const std::array<QString, kInputs>& storedKinds, int shown, const QString& shownKind)
{
    if (shownKind != QLatin1String("Counter"))
        return QString(9, QLatin1Char('\t'));
    int before = 0;
    for (int i = 0; i < shown && i < kInputs; ++i)
        before += IsStoredCounter(storedKinds[std::size_t(i)]) ? 1 : 0;
    if (before == 0)
        return QStringLiteral("Configured as Counter 1");
    if (before == 1)
        return QStringLiteral("Configured as Counter 2");
    return QStringLiteral("2 Counters already configured");
}

bool OccupancyEnabled(const std::array<QString, kInputs>& storedKinds, const std::array<short, kInputs>& types, int i)
{
    const auto at = std::size_t(i);
    const QString& kind = storedKinds[at];
    if (kind != QLatin1String("BooleanSwitch") && kind != QLatin1String("BooleanToggle"))
        return false;
    if (types[at] == OccupancySensor)
        return true;
    return !InputOfType(types, OccupancySensor) && types[at] != AlarmSilencer;
}

std::optional<int> InputOfType(const std::array<short, kInputs>& types, short type)
{
    for (int i = kInputs - 1; i >= 0; --i)
        if (types[std::size_t(i)] == type)
            return i;
    return std::nullopt;
}

QString RoleText(short type, int input)
{
    return type == AlarmSilencer ? QStringLiteral("DI%1 is configured as Alarm Silencer").arg(input + 1)
                                 : QStringLiteral("DI%1 is configured as Occ. Sensor").arg(input + 1);
}

void PrintConfiguration(CHmrContext& context, platform::CReportWriter& writer)
{
    DigitalInputSetup setup;
    ReadInputConfig(context.FV(QStringLiteral("Digital_Input_Config")), setup);
    const PointTables& p = context.m_points;
    std::vector<int> configured;
    for (int i = 0; i < kInputs; ++i)
        if (p.m_strDIKind[std::size_t(i)] != kUnconfigured)
            configured.push_back(i);
    if (configured.empty())
        return;
    platform::CReportTable table;
    table.SetSize(4, int(configured.size()));
    QStringList headings;
    for (const int i : configured)
        headings << QStringLiteral("Input_%1").arg(i + 1);
    table.SetColumnHeadings(headings);
    table.SetRowHeadings(
        {QStringLiteral("Name"), QStringLiteral("Kind"), QStringLiteral("State"), QStringLiteral("ScaleFactor")});
    for (std::size_t c = 0; c < configured.size(); ++c) {
        const auto at = std::size_t(configured[c]);
        const int column = int(c) + 1;
        const QString& stored = p.m_strDIKind[at];
        QString kind = stored;
        if (stored == QLatin1String("BooleanToggle"))
            kind = QStringLiteral("Momentary");
        else if (stored == QLatin1String("BooleanSwitch"))
            kind = QStringLiteral("Maintained");
        else if (stored.startsWith(QLatin1Char('P')))
            kind = QStringLiteral("PulseMeter");
        table.GetRow(1)[column] = p.m_strDIName[at];
        table.GetRow(2)[column] = kind;
        if (kind == QLatin1String("Momentary") || kind == QLatin1String("Maintained"))
            table.GetRow(3)[column] =
                setup.contact[at] == 0 ? QStringLiteral("Normally_Open") : QStringLiteral("Normally_Close");
        table.GetRow(4)[column] = QString::asprintf("%g KW Hr./Pulse", double(setup.scale[at]));
    }
    writer.WriteTitle(QStringLiteral("Digital Input"), 70);
    writer.WriteTable(table, -1, 0);
    writer.WriteBanner(QStringLiteral("End Digital Input"), 70);
}

} // namespace vn36a::di
