/*
 * Prints a drive's stored settings as labelled lines between a title and an end banner.
 * WriteDriveReport picks the VFD or TK layout from the model's tk flag, and both layouts use
 * WriteParameterLines for the four motor values they share. The values come from the project
 * record through LoadValues, LoadSaveBits and LoadTk, so the report shows what is stored, not what
 * the device holds. The sections share one CReportWriter, so the order of calls is the order on
 * the page.
 */
#include "DriveReport.h"

#include "CEngineeringUnit.h"
#include "CReportWriter.h"
#include "DriveConfig.h"
#include "DriveStrings.h"

namespace drives {

namespace {

constexpr int kWidth = 70;
constexpr int kLevel = 1;

QString Fixed(double value, int decimals, const QString& unit = {})
{
    // The unit is appended as it stands, so callers put the space in it: 12.5 with one decimal and
    // " sec" gives "12.5 sec". An empty unit leaves the bare number.
    return QString::number(value, 'f', decimals) + unit;
}

QString UnitName(int index)
{
    CEngineeringUnit units;
    return units.GetUnitName(index);
}

void WriteParameterLines(platform::CReportWriter& writer, const DriveValues& values)
{
    writer.WriteLabelColonValue(QStringLiteral("Maximum Motor Speed"), Fixed(values.value("nciMaxSpeed"), 3, " %"), kLevel);
    writer.WriteLabelColonValue(QStringLiteral("Minimum Motor Speed"), Fixed(values.value("nciMinSpeed"), 3, " %"), kLevel);
    writer.WriteLabelColonValue(QStringLiteral("Nominal Motor Frequency"),
                                Fixed(values.value("nciNmlFreq"), 1, QLatin1Char(' ') + UnitName(27)), kLevel);
    writer.WriteLabelColonValue(QStringLiteral("Nominal Motor Speed"),
                                Fixed(values.value("nciNmlSpeed"), 1, QLatin1Char(' ') + UnitName(26)), kLevel);
}

void WriteVfd(platform::CReportWriter& writer, const ControllerData& drive)
{
    writer.WriteTitle(QStringLiteral("Drive Parameters"), kWidth);
    WriteParameterLines(writer, LoadValues(drive, VfdParameters()));
    writer.WriteBanner(QStringLiteral("End - Drive Parameters"), kWidth);

    const DriveValues advanced = LoadValues(drive, VfdAdvanced());
    writer.WriteTitle(QStringLiteral("Advanced Settings"), kWidth);
    // Each row sets the label, the key into the loaded values, the decimals and the unit. The key
    // must match the name LoadValues files the value under, including the capital N of the last
    // two.
    const struct {
        const char* label;
        const char* nv;
        int decimals;
        const char* unit;
    } lines[] = {
        {"Change in Motor Speed", "nciSpeedDelta", 3, " %"},
        {"Change in Motor Current", "nciCurrDlta", 1, " A"},
        {"Change in Motor Power", "nciPwrDelta", 3, " %"},
        {"Change in KWh", "nciEnrgyDlt", 0, " KWh"},
        {"Change in parameter value", "nciParDelta", 0, ""},
        {"Default Drive Speed Scale", "nciDrvSpeedScale", 3, " %"},
        {"Acceleration Time", "nciRampUpTm", 1, " sec"},
        {"Deceleration Time", "nciRampDownTm", 1, " sec"},
        {"Input Parameter Address", "NciParInPt", 0, ""},
        {"Output Parameter Address", "NciParOutPt", 0, ""},
    };
    for (const auto& line : lines)
        writer.WriteLabelColonValue(QLatin1String(line.label),
                                    Fixed(advanced.value(QLatin1String(line.nv)), line.decimals, QLatin1String(line.unit)),
                                    kLevel);
    writer.WriteLine(QString(60, QLatin1Char(' ')), kLevel);
    writer.WriteHeading(QStringLiteral("EEPROM saving options"), kLevel);
    const SaveBits bits = LoadSaveBits(drive);
    // Rows follow the report's order, not the bit order, and each carries its own bit name, so
    // moving a row moves its value along. The trailing spaces are part of the printed label.
    const std::pair<const char*, const char*> options[] = {
        {"Save Maximum Motor Speed to EEProm   ", "Bit6"}, {"Save Minimum Motor Speed to EEProm   ", "Bit7"},
        {"Save Nominal Motor Frequency to EEProm  ", "Bit3"}, {"Save Nominal Motor Speed to EEProm  ", "Bit2"},
        {"Save Parameter Change to EEProm   ", "Bit1"},     {"Save Acceleration Time to EEProm  ", "Bit5"},
        {"Save Deceleration Time to EEProm  ", "Bit4"},
    };
    for (const auto& [label, bit] : options)
        writer.WriteLabelColonValue(QLatin1String(label), QString::number(bits.value(QLatin1String(bit))), kLevel);
    writer.WriteBanner(QStringLiteral("End - Advanced Settings"), kWidth);
}

// The TK has no advanced section: its speed scale, direction and ramp times are printed in the one
// parameter block, ahead of the shared motor values.
void WriteTk(platform::CReportWriter& writer, const ControllerData& drive)
{
    const TkValues tk = LoadTk(drive);
    writer.WriteTitle(QStringLiteral("Drive Parameters"), kWidth);
    writer.WriteLabelColonValue(QStringLiteral("Default Drive Speed Scale"),
                                Fixed(tk.values.value(QLatin1String(kSpeedScaleNV)), 3, " %"), kLevel);
    writer.WriteLabelColonValue(QStringLiteral("Direction of motor rotation:"),
                                LoadString(tk.reverse ? IDS_REVERSE : IDS_FORWARD), kLevel);
    writer.WriteLabelColonValue(QStringLiteral("Acceleration Time"), Fixed(tk.values.value("nciRampUpTm"), 1, " sec"), kLevel);
    writer.WriteLabelColonValue(QStringLiteral("Deceleration Time"), Fixed(tk.values.value("nciRampDownTm"), 1, " sec"), kLevel);
    WriteParameterLines(writer, tk.values);
    writer.WriteBanner(QStringLiteral("End - Drive Parameters"), kWidth);
}

} // namespace

void WriteDriveReport(const DriveModel& model, FILE* report, const ControllerData& drive)
{
    // Without an open file there is nothing to write to; the report is skipped silently, since the
    // function returns nothing.
    if (!report)
        return;
    platform::CReportWriter writer(report, 8, 80, platform::ReportVariant::Plugin);
    // The summary text ends in two spaces, so the name is joined on directly.
    writer.WriteTitle(LoadString(IDS_CONFIGURATION_SUMMARY) + drive.Controller_Name, kWidth);
    if (model.tk)
        WriteTk(writer, drive);
    else
        WriteVfd(writer, drive);
    writer.WriteBanner(QStringLiteral("End - Configuration Summary"), kWidth);
    std::fflush(report);
}

} // namespace drives
