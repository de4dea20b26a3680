#include "TrendRecorder.h"

#include "Clock.h"
#include "DriveWindows.h"
#include "SUGLOBAL.h"
#include "RuntimeError.h"
#include "TextNumbers.h"

#include <QLocale>
#include <cmath>

namespace rotavel::SUGLOBAL {

namespace {

QString timeOfDay()
{
    return platform::clock().now().time().toString(QStringLiteral("hh:mm:ss"));
}

// One line of the trend file, CR LF, in the system's code page. False when the write failed.
bool writeLine(const QString& line)
{
    auto& s = state();
    if (!s.TrendFileOpen || !s.TrendFile || !s.TrendFile->isOpen())
        return false;
    const QByteArray bytes = (line + QStringLiteral("\r\n")).toLocal8Bit();
    return s.TrendFile->write(bytes) == bytes.size() && s.TrendFile->flush();
}

// A line that must not be lost: a failure shows its message, and the file is given up.
void writeRecordLine(const QString& line)
{
    auto& s = state();
    if (!s.TrendFileOpen || writeLine(line))
        return;
    const QString name = s.TrendFile ? s.TrendFile->fileName() : QString();
    const int error = s.TrendFile ? FileErrorNumber(*s.TrendFile) : int(RuntimeError::PathFileAccess);
    CloseTrendFile();
    ReportFileError(error, name);
}

QStringList blockLines()
{
    const auto& s = state();
    return {QStringLiteral("Appl = ") + s.App.AppName.trimmed(), QStringLiteral("Counter = ") + QString::number(s.TrendChannels[0].PointDivisor),
            QStringLiteral("MIntv = ") + QString::number(s.ProgramSettings.MInterval)};
}

} // namespace

std::int16_t TrendIntervalCode()
{
    const std::int16_t code = state().ProgramSettings.MInterval;
    return code == 3 || code == 6 || code == 9 || code == 12 ? code : std::int16_t(3);
}

std::int32_t TrendTimeInSeconds()
{
    const auto& s = state();
    return s.TrendTimeHours * 3600 + s.TrendTimeMinutes * 60 + s.TrendTimeSeconds;
}

QString TrendSpanText(std::int64_t hours, std::int64_t minutes, std::int64_t seconds)
{
    return QString::asprintf("%02lld:%02lld:%02lld", (long long)hours, (long long)minutes, (long long)seconds);
}

QString FormatTrendTime()
{
    const std::int64_t half = roundToInteger(TrendTimeInSeconds() / 2.0);
    const std::int64_t hours = half / 3600;
    const std::int64_t minutes = (half - 3600 * hours) / 60;
    return TrendSpanText(hours, minutes, half - 3600 * hours - 60 * minutes);
}

std::int16_t TrendPointDivisor(std::int32_t seconds)
{
    const double divisor = roundHalfEven(double(seconds) * 10.0 / (double(TrendIntervalCode()) * 100.0));
    return std::int16_t(std::clamp(divisor, 1.0, 32767.0));
}

QString SetDefaultTrendTime()
{
    auto& s = state();
    const int span = TrendIntervalCode() * 10;
    s.TrendTimeHours = 0;
    s.TrendTimeMinutes = span / 60;
    s.TrendTimeSeconds = span % 60;
    const QString text = TrendSpanText(0, span / 60, span % 60);
    for (TrendChannel& c : s.TrendChannels)
        c.TimeSpanText = text;
    return text;
}

QString TrendPointAge(int point)
{
    const double age = (100.0 - point) * TrendTimeInSeconds() / 100.0;
    const std::int64_t hours = roundToInteger(age) / 3600;
    const std::int64_t minutes = roundToInteger(age - 3600.0 * double(hours)) / 60;
    const std::int64_t seconds = roundToInteger(age - 3600.0 * double(hours) - 60.0 * double(minutes));
    return TrendSpanText(hours, minutes, std::max<std::int64_t>(0, seconds));
}

int TrendDecimals(int decimalsCode)
{
    return ((decimalsCode % 10) + 10) % 10;
}

double TrendShownValue(double raw, int decimalsCode)
{
    return raw / std::pow(10.0, TrendDecimals(decimalsCode));
}

QString FormatTrendValue(double value, int decimals)
{
    if (decimals > 0)
        return formatFixed(value, decimals);
    // The values are single-precision: seven significant digits, as the recorder holds them.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(double(float(value)), 'g', 7);
}

void AnimateTrendIcon()
{
    auto& s = state();
    windows().showTrendIconFrame(s.TrendIconFrame);
    s.TrendIconFrame = s.TrendIconFrame >= 4 ? 0 : std::int16_t(s.TrendIconFrame + 1);
}

bool OpenTrendFile(const QString& path)
{
    auto& s = state();
    CloseTrendFile();
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        ReportFileError(FileErrorNumber(*file), path);
        return false;
    }
    s.TrendFile = std::move(file);
    s.TrendFileOpen = true;
    const QDateTime now = platform::clock().now();
    for (const QString& line : QStringList{QLocale().toString(now.date(), QLocale::ShortFormat), timeOfDay()} + blockLines())
        writeRecordLine(line);
    return s.TrendFileOpen;
}

void CloseTrendFile()
{
    auto& s = state();
    if (s.TrendFile)
        s.TrendFile->close();
    s.TrendFile.reset();
    s.TrendFileOpen = false;
}

void WriteTrendStartBlock()
{
    for (const QString& line : QStringList{QStringLiteral("Start = ") + timeOfDay()} + blockLines())
        writeRecordLine(line);
}

void WriteTrendEndLine()
{
    writeRecordLine(QStringLiteral("End =") + timeOfDay());
}

void WriteTrendIntervalLine()
{
    writeRecordLine(QStringLiteral("MIntv = ") + QString::number(state().ProgramSettings.MInterval));
}

void WriteTrendSampleLine(int channel, const TrendChannel& c)
{
    const int d = TrendDecimals(c.DecimalsCode);
    writeLine(QString::number(channel) + "; " + FormatTrendValue(TrendShownValue(c.PointSum, c.DecimalsCode), d) + "; ");
}

} // namespace rotavel::SUGLOBAL
