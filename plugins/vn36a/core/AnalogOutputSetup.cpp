/*
 * Moves the analog outputs' two current settings between the configuration image and an
 * AnalogOutputSetup, and prints the configured outputs. Names and kinds are not part of the setup:
 * they are taken from the context's shared point tables, which have to be filled before writing or
 * printing.
 */
#include "AnalogOutputSetup.h"

#include "CConfigImage.h"
#include "CHmrContext.h"
#include "CReportWriter.h"
#include "PointTables.h"

namespace vn36a::ao {

using pluginkit::CConfigImage;

QStringList Kinds()
{
    return {QStringLiteral("UnConfigured"), QStringLiteral("Modulated"), QStringLiteral("Digital")};
}

void ReadOutputConfig(const CConfigImage& image, AnalogOutputSetup& setup)
{
    for (int i = 0; i < kOutputs; ++i) {
        image.Read(PointField("MA_At_Zero", i), setup.maAtZero[std::size_t(i)]);
        image.Read(PointField("MA_At_Hund", i), setup.maAtHund[std::size_t(i)]);
    }
}

bool WriteOutputConfig(const CHmrContext& context, CConfigImage& image, const AnalogOutputSetup& setup)
{
    // Fields are written even after an earlier one was refused, so a false result can leave the
    // image partly updated.
    bool ok = true;
    for (int i = 0; i < kOutputs; ++i) {
        const auto at = std::size_t(i);
        // An empty kind is skipped, which leaves the stored one in place; the currents are written
        // either way.
        if (const QString& kind = context.m_points.m_strAOKind[at]; !kind.isEmpty())
            ok &= image.SetBitsEnumName(PointField("Kind", i), kind);
        ok &= image.SetFloat(PointField("MA_At_Zero", i), setup.maAtZero[at]);
        ok &= image.SetFloat(PointField("MA_At_Hund", i), setup.maAtHund[at]);
    }
    return ok;
}

bool TakesCurrents(const QString& kind)
{
    // Tests by exclusion: a kind other than unconfigured or exactly "Digital" takes currents.
    return !IsUnconfigured(kind) && kind != QLatin1String("Digital");
}

void PrintConfiguration(CHmrContext& context, platform::CReportWriter& writer)
{
    AnalogOutputSetup setup;
    ReadOutputConfig(context.FV(QStringLiteral("Analog_Output_Config")), setup);
    const PointTables& p = context.m_points;
    // Holds output indexes, so the headings keep the real output number: with just the third
    // output configured, the single column is OUTPUT_3.
    std::vector<int> configured;
    for (int i = 0; i < kOutputs; ++i)
        if (!IsUnconfigured(p.m_strAOKind[std::size_t(i)]))
            configured.push_back(i);
    if (configured.empty())
        return;
    platform::CReportTable table;
    table.SetSize(4, int(configured.size()));
    QStringList headings;
    for (const int i : configured)
        headings << QStringLiteral("OUTPUT_%1").arg(i + 1);
    table.SetColumnHeadings(headings);
    table.SetRowHeadings({QStringLiteral("Name"), QStringLiteral("State"), QStringLiteral("Zero Percent"),
                          QStringLiteral("Hundred Percent")});
    // The %g format drops trailing zeros: 4 prints "4 mA" and 4.5 prints "4.5 mA".
    const auto current = [](float mA) { return QString::asprintf("%g mA", double(mA)); };
    for (std::size_t c = 0; c < configured.size(); ++c) {
        const auto at = std::size_t(configured[c]);
        const int column = int(c) + 1;
        const QString& kind = p.m_strAOKind[at];
        table.GetRow(1)[column] = p.m_strAOName[at];
        table.GetRow(2)[column] = kind;
        // For other kinds the two percent rows are left unfilled, since their stored currents have
        // no part in the report.
        if (kind == QLatin1String("Modulated")) {
            table.GetRow(3)[column] = current(setup.maAtZero[at]);
            table.GetRow(4)[column] = current(setup.maAtHund[at]);
        }
    }
    writer.WriteTitle(QStringLiteral("Analog Outputs"), 70);
    writer.WriteTable(table, -1, 0);
    writer.WriteBanner(QStringLiteral("End Analog Outputs"), 70);
}

} // namespace vn36a::ao
