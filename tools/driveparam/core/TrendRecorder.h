#pragma once
// What the trend recorder keeps outside its window: the time functions of the channel on view, the
// spans and point divisors that go with the measurement interval, the value format of the graph and
// the trend file ("*.trd") with its lines.
#include "RotavelState.h"

#include <QString>

namespace rotavel::SUGLOBAL {

// The measurement interval the recorder works with: 3, 6, 9 or 12 (units of 100 ms). Any other code
// counts as 3, so that spans keep a lower bound and no divisor divides by zero.
std::int16_t TrendIntervalCode();
// The span of the channel on view in seconds, and half of it as "hh:mm:ss".
std::int32_t TrendTimeInSeconds();
QString FormatTrendTime();
// "hh:mm:ss" of three numbers, two digits each.
QString TrendSpanText(std::int64_t hours, std::int64_t minutes, std::int64_t seconds);
// The received values one graph point takes for a span: seconds × 10 / (code × 100), halves to even,
// never below 1.
std::int16_t TrendPointDivisor(std::int32_t seconds);
// Every channel gets the default span of the measurement interval (ten intervals); the window-wide
// span follows. Returns the span text.
QString SetDefaultTrendTime();
// The age of graph point p of the span on view ("hh:mm:ss"): (100 − p) hundredths of the span.
QString TrendPointAge(int point);
// The value format of the recorder: d fixed decimals, or for d = 0 the general number format; with
// the system's decimal separator.
QString FormatTrendValue(double value, int decimals);
// The decimals a decimals code gives (code mod 10, 0 to 9).
int TrendDecimals(int decimalsCode);
// A shown value of a raw one: raw / 10^d.
double TrendShownValue(double raw, int decimalsCode);
// The next frame of the trend animation on the main window's Trend button.
void AnimateTrendIcon();

// The trend file. Opening empties the file and writes its header; a file that cannot be opened or
// written shows its message and the recorder goes on without it.
bool OpenTrendFile(const QString& path);
void CloseTrendFile();
void WriteTrendStartBlock();
void WriteTrendEndLine();
void WriteTrendIntervalLine();
// The sample line of a completed graph point of a channel (its sum scaled by its own decimals); a
// failing write is skipped.
void WriteTrendSampleLine(int channel, const TrendChannel& c);

} // namespace rotavel::SUGLOBAL
