#include "RioReport.h"

#include "CConfigImage.h"
#include "CReportWriter.h"
#include "OutputRules.h"
#include "ReportHelpers.h"

namespace remoteio {

namespace {

using pluginkit::CConfigImage;

constexpr int kWidth = 70;

QStringList Numbered(const char* format, int count)
{
    QStringList texts;
    for (int n = 1; n <= count; ++n)
        texts << QString::fromLatin1(format).arg(n);
    return texts;
}

} // namespace

CRioDocumentWriter::CRioDocumentWriter(FILE* report, const ControllerData& module, int units)
    : m_writer(std::make_unique<platform::CReportWriter>(report, 8, 80, platform::ReportVariant::Plugin)),
      m_module(module), m_units(units)
{
}

CRioDocumentWriter::~CRioDocumentWriter() = default;

void CRioDocumentWriter::WriteInputSection()
{
    const CConfigImage select = CConfigImage::NV(m_module, QStringLiteral("nciIoSelect"));
    const CConfigImage names = CConfigImage::FV(m_module, QStringLiteral("InputNameInfo"));
    m_writer->WriteTitle(QStringLiteral("Input Page"), kWidth);
    m_writer->WriteLine(QStringLiteral("Analog Inputs"), 0);
    platform::CReportTable analog;
    analog.SetSize(2, 6);
    analog.SetColumnHeadings(Numbered("Input_%1", 6));
    analog.SetRowHeadings({QStringLiteral("Name"), QStringLiteral("Type")});
    for (int n = 1; n <= 6; ++n) {
        analog.GetRow(1)[n] = names.Text(QStringLiteral("Ai%1Name").arg(n));
        analog.GetRow(2)[n] = select.EnumName(n <= 4 ? QStringLiteral("Ai%1ResistiveInput").arg(n)
                                                     : QStringLiteral("Ai%1VoltageInput").arg(n));
    }
    m_writer->WriteTable(analog, -1, 0);
    m_writer->WriteLine(QStringLiteral("Digital Inputs"), 0);
    platform::CReportTable digital;
    digital.SetSize(3, 4);
    digital.SetColumnHeadings(Numbered("Input_%1", 4));
    digital.SetRowHeadings({QStringLiteral("Name"), QStringLiteral("State"), QStringLiteral("Type")});
    for (int n = 1; n <= 4; ++n) {
        digital.GetRow(1)[n] = names.Text(QStringLiteral("Di%1Name").arg(n));
        digital.GetRow(2)[n] = select.EnumName(QStringLiteral("DigitalIn%1Sel1").arg(n));
        digital.GetRow(3)[n] = select.EnumName(QStringLiteral("DigitalIn%1Sel2").arg(n));
    }
    m_writer->WriteTable(digital, -1, 0);
    m_writer->WriteBanner(QStringLiteral("End of Input"), kWidth);
}

void CRioDocumentWriter::WriteOutputSection()
{
    const CConfigImage pwm[2] = {CConfigImage::NV(m_module, QStringLiteral("nciPWMConfig1")),
                                 CConfigImage::NV(m_module, QStringLiteral("nciPWMConfig2"))};
    const CConfigImage floating = CConfigImage::NV(m_module, QStringLiteral("nciFloatConfig"));
    const CConfigImage select = CConfigImage::NV(m_module, QStringLiteral("nciIoSelect"));
    const CConfigImage names = CConfigImage::FV(m_module, QStringLiteral("InputNameInfo"));
    m_writer->WriteTitle(QStringLiteral("Output page"), kWidth);
    platform::CReportTable table;
    table.SetSize(6, 8);
    table.SetColumnHeadings(Numbered("Output_%1", 8));
    table.SetRowHeadings({QStringLiteral("Name"), QStringLiteral("Type"), QStringLiteral("Speed"),
                          QStringLiteral("PWM Period"), QStringLiteral("PWM Full"), QStringLiteral("PWM Zero")});
    const auto seconds = [](double value) { return QString::asprintf("%.1f sec", value); };
    for (int k = 1; k <= 8; ++k) {
        const QString type = select.EnumName(QStringLiteral("DigitalOut%1Select").arg(k));
        table.GetRow(1)[k] = names.Text(QStringLiteral("Do%1Name").arg(k));
        table.GetRow(2)[k] = type;
        const int m = FunctionNumber(type);
        if (m == 0)
            continue;
        if (type.contains(QLatin1String("OPEN"))) {
            table.GetRow(3)[k] = QString::asprintf("%u sec", unsigned(floating.Word(QStringLiteral("DO%1.floatPeriod").arg(m))));
        } else if (type.contains(QLatin1String("MODULATE"))) {
            const CConfigImage& config = pwm[m <= 4 ? 0 : 1];
            table.GetRow(4)[k] = seconds(config.Word(QStringLiteral("DO%1.PWM.period").arg(m)) / 10.0);
            table.GetRow(5)[k] = seconds(config.Word(QStringLiteral("DO%1.PWM.delta_time").arg(m)) / 10.0);
            table.GetRow(6)[k] = seconds(config.Word(QStringLiteral("DO%1.PWM.percent_time").arg(m)) / 10.0);
        }
    }
    m_writer->WriteTable(table, -1, 0);
    m_writer->WriteBanner(QStringLiteral("End of Output"), kWidth);
}

void CRioDocumentWriter::WriteDeltaSection()
{
    const CConfigImage delta = CConfigImage::NV(m_module, QStringLiteral("nciDelta"));
    const bool metric = m_units == 1;
    const QString degrees = metric ? QStringLiteral("DDC") : QStringLiteral("DDF");
    m_writer->WriteTitle(QStringLiteral("DELTAS Page"), kWidth);
    m_writer->WriteHeading(QStringLiteral("Delta For Sensors"), 1);
    for (int n = 1; n <= 4; ++n) {
        double value = delta.SignedWord(QStringLiteral("deltatemp[%1]").arg(n - 1)) * 0.0078125;
        if (metric)
            value = value * 5 / 9;
        m_writer->WriteLabelColonValue(QStringLiteral("Delta T%1").arg(n),
                                       QString::asprintf("%.1f ", value) + degrees, 1);
    }
    m_writer->WriteLabelColonValue(QStringLiteral("Delta H"),
                                   QString::asprintf("%.0f ", delta.Word(QStringLiteral("deltahum")) * 0.005) +
                                       QLatin1Char('%'),
                                   1);
    double pressure = delta.SignedWord(QStringLiteral("deltapres")) * 0.0009765625;
    if (metric)
        pressure *= 0.2491;
    m_writer->WriteLabelColonValue(QStringLiteral("Delta P"),
                                   QString::asprintf("%.3f ", pressure) +
                                       (metric ? QStringLiteral("kPa") : QStringLiteral("in. wc")),
                                   1);
    m_writer->WriteLabelColonValue(
        QStringLiteral("Delta V"), QString::asprintf("%.1f V", delta.SignedWord(QStringLiteral("deltavolt")) * 0.0009765625), 1);
    m_writer->WriteLabelColonValue(
        QStringLiteral("Delta C"), QString::asprintf("%.1f mA", delta.SignedWord(QStringLiteral("deltacurrent")) * 0.0078125), 1);
    m_writer->WriteLabelColonValue(QStringLiteral("Delta CO2"),
                                   QString::asprintf("%.0f ppm", double(delta.Word(QStringLiteral("deltaCO2")))), 1);
    m_writer->WriteBanner(QStringLiteral("End of Delta"), kWidth);
}

void DocumentController(CRioContext& context, FILE* report)
{
    if (!report)
        return;
    pluginkit::WriteRule(report, pluginkit::kLongRule);
    pluginkit::WriteSummaryTitleLine(report, context.m_CurrentController.Controller_Name);
    pluginkit::WriteRule(report, pluginkit::kLongRule);
    {
        CRioDocumentWriter writer(report, context.m_CurrentController, context.m_nUnitsIndex);
        writer.WriteInputSection();
        writer.WriteOutputSection();
        writer.WriteDeltaSection();
    }
    std::fflush(report);
}

} // namespace remoteio
