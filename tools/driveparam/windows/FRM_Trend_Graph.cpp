// The trend graph's instruments: the scale limits with their spins, typed limits, the time span and
// the marker.
#include "FRM_Trend.h"

#include "SUSERIAL.h"
#include "TextNumbers.h"
#include "TrendRecorder.h"
#include "Twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

namespace rotavel {

using SUGLOBAL::FormatTrendValue;
using SUGLOBAL::TrendDecimals;
using SUGLOBAL::TrendShownValue;

namespace {

TrendChannel& channelOnView()
{
    auto& s = state();
    return s.TrendChannels[size_t(std::clamp<int>(s.CurrentTrendChannel, 0, 2))];
}

// A limit text read back: the first "%" a blank and the first "," a point, then its leading number.
double readLimit(QString text)
{
    if (const auto percent = text.indexOf('%'); percent >= 0)
        text[percent] = ' ';
    if (const auto comma = text.indexOf(','); comma >= 0)
        text[comma] = '.';
    return leadingNumber(text);
}

double power10(int decimals)
{
    return std::pow(10.0, decimals);
}

} // namespace

void FRM_Trend::showAxisLabels(const QString& lowText, const QString& highText)
{
    const int d = TrendDecimals(state().TrendDecimalsCode);
    const double lo = readLimit(lowText), hi = readLimit(highText);
    const double step = (hi - lo) / 5;
    for (int k = 0; k < 6; ++k)
        LBL_Yk[size_t(k)]->setText(FormatTrendValue(k == 5 ? hi : lo + k * step, d));
}

QLineEdit* FRM_Trend::limitField(Limit limit) const
{
    return limit == Limit::Maximum ? TXT_High_Limit : TXT_Low_Limit;
}

void FRM_Trend::updateScale(Limit limit, float value)
{
    auto& s = state();
    TrendChannel& c = channelOnView();
    (limit == Limit::Maximum ? s.TrendScaleMax : s.TrendScaleMin) = value;
    PIC_Trend->Cls();
    QLineEdit* field = limitField(limit);
    const int d = TrendDecimals(s.TrendDecimalsCode);
    field->setText(FormatTrendValue(TrendShownValue(value, d), d) + " " + s.TrendUnitText);
    field->repaint();
    (limit == Limit::Maximum ? c.HighLimitText : c.LowLimitText) = field->text();
    showAxisLabels(c.LowLimitText, c.HighLimitText);
    PIC_Trend->setScaleHeight(-(double(s.TrendScaleMax) - double(s.TrendScaleMin)));
}

void FRM_Trend::spinScale(Limit limit, bool up)
{
    auto& s = state();
    const float now = float(SUSERIAL::SecondsOfDay());
    if (now < m_scaleSpinLastTime + 1 && m_scaleSpinRepeats < 32767) {
        ++m_scaleSpinRepeats;
    } else {
        m_scaleSpinRepeats = 0;
        m_scaleSpinStep = 1;
    }
    if (m_scaleSpinRepeats == 100)
        m_scaleSpinStep = 50;
    else if (m_scaleSpinRepeats == 50)
        m_scaleSpinStep = 20;
    else if (m_scaleSpinRepeats == 20)
        m_scaleSpinStep = 10;

    const double shown = readLimit(limitField(limit)->text());
    const double p = power10(TrendDecimals(s.TrendDecimalsCode));
    const double step = m_scaleSpinStep, max = s.TrendScaleMax, min = s.TrendScaleMin;
    std::optional<double> value;
    if (limit == Limit::Maximum && !up) {
        if ((min + 1) / p < shown)
            value = max - step <= min ? min + 1 : max - step;
    } else if (limit == Limit::Maximum) {
        if (shown < s.TrendSignalMax / p)
            value = max + step >= s.TrendSignalMax ? double(s.TrendSignalMax) : max + step;
    } else if (!up) {
        if (s.TrendSignalMin / p < shown)
            value = min - step <= s.TrendSignalMin ? double(s.TrendSignalMin) : min - step;
    } else {
        if (shown < (max - 1) / p)
            value = min + step >= max - 1 ? max - 1 : min + step;
    }
    if (value)
        updateScale(limit, float(*value));
    m_scaleSpinLastTime = float(SUSERIAL::SecondsOfDay());
    PIC_Trend->DrawGrid();
    PIC_Trend->DrawCurve(channelOnView().Samples, s.TrendScaleMax);
    (limit == Limit::Maximum ? channelOnView().ScaleMax : channelOnView().ScaleMin) =
        limit == Limit::Maximum ? s.TrendScaleMax : s.TrendScaleMin;
}

void FRM_Trend::SPN_TrendMax_SpinUp() { spinScale(Limit::Maximum, true); }
void FRM_Trend::SPN_TrendMax_SpinDown() { spinScale(Limit::Maximum, false); }
void FRM_Trend::SPN_TrendMin_SpinUp() { spinScale(Limit::Minimum, true); }
void FRM_Trend::SPN_TrendMin_SpinDown() { spinScale(Limit::Minimum, false); }

void FRM_Trend::typedLimit(Limit limit)
{
    auto& s = state();
    TrendChannel& c = channelOnView();
    float value = float(readLimit(limitField(limit)->text()) * power10(TrendDecimals(c.DecimalsCode)));
    if (limit == Limit::Maximum) {
        if (value <= s.TrendScaleMin)
            value = s.TrendScaleMin + 1;
        if (value > s.TrendSignalMax)
            value = s.TrendSignalMax;
    } else {
        if (value < s.TrendSignalMin)
            value = s.TrendSignalMin;
        if (value >= s.TrendScaleMax)
            value = s.TrendScaleMax - 1;
    }
    updateScale(limit, value);
    PIC_Trend->DrawGrid();
    PIC_Trend->DrawCurve(c.Samples, s.TrendScaleMax);
    (limit == Limit::Maximum ? c.ScaleMax : c.ScaleMin) = limit == Limit::Maximum ? s.TrendScaleMax : s.TrendScaleMin;
}

void FRM_Trend::TXT_High_Limit_KeyPress(int& key)
{
    if (key == 13) {
        key = 0;
        typedLimit(Limit::Maximum);
    }
}

void FRM_Trend::TXT_Low_Limit_KeyPress(int& key)
{
    if (key == 13) {
        key = 0;
        typedLimit(Limit::Minimum);
    }
}

void FRM_Trend::emptyChannel()
{
    TrendChannel& c = channelOnView();
    std::fill(c.Samples.begin() + 1, c.Samples.end(), 0.0f);
    PIC_Trend->Cls();
    c.PointCount = 0;
    c.PointSum = 0;
}

void FRM_Trend::MSK_Time_KeyPress(int& key)
{
    if (key != 13)
        return;
    key = 0;
    auto& s = state();
    emptyChannel();
    // A prompt character ends a number.
    const QString text = MSK_Time->displayText();
    std::int64_t hours = roundToInteger(leadingNumber(text.left(2)));
    std::int64_t minutes = roundToInteger(leadingNumber(text.mid(3, 2)));
    std::int64_t seconds = roundToInteger(leadingNumber(text.right(2)));
    seconds = seconds < 30 ? 0 : 30;
    minutes = std::min<std::int64_t>(minutes, 59);
    hours = std::min<std::int64_t>(hours, 23);
    const int shortest = SUGLOBAL::TrendIntervalCode() * 10;
    if (hours * 3600 + minutes * 60 + seconds < shortest) {
        hours = 0;
        minutes = shortest / 60;
        seconds = shortest % 60;
    }
    s.TrendTimeHours = std::int32_t(hours);
    s.TrendTimeMinutes = std::int32_t(minutes);
    s.TrendTimeSeconds = std::int32_t(seconds);
    applySpan(false);
}

void FRM_Trend::stepSpan(bool up)
{
    auto& s = state();
    emptyChannel();
    const std::int32_t span = SUGLOBAL::TrendTimeInSeconds();
    if (!up && span > SUGLOBAL::TrendIntervalCode() * 10) {
        if (s.TrendTimeSeconds == 30) {
            s.TrendTimeSeconds = 0;
        } else {
            s.TrendTimeSeconds = 30;
            if (s.TrendTimeMinutes == 0) {
                s.TrendTimeMinutes = 59;
                --s.TrendTimeHours;
            } else {
                --s.TrendTimeMinutes;
            }
        }
    } else if (up && span < 86370) {
        if (s.TrendTimeSeconds == 0) {
            s.TrendTimeSeconds = 30;
        } else {
            s.TrendTimeSeconds = 0;
            if (s.TrendTimeMinutes == 59) {
                s.TrendTimeMinutes = 0;
                ++s.TrendTimeHours;
            } else {
                ++s.TrendTimeMinutes;
            }
        }
    }
    applySpan(true);
}

void FRM_Trend::SPN_TrendTime_SpinUp() { stepSpan(true); }
void FRM_Trend::SPN_TrendTime_SpinDown() { stepSpan(false); }

void FRM_Trend::applySpan(bool repaint)
{
    const auto& s = state();
    TrendChannel& c = channelOnView();
    MSK_Time->setText(SUGLOBAL::TrendSpanText(s.TrendTimeHours, s.TrendTimeMinutes, s.TrendTimeSeconds));
    c.TimeSpanText = MSK_Time->displayText();
    c.PointDivisor = SUGLOBAL::TrendPointDivisor(SUGLOBAL::TrendTimeInSeconds());
    LBL_X1->setText(SUGLOBAL::FormatTrendTime());
    LBL_X2->setText(c.TimeSpanText);
    PIC_Trend->DrawGrid();
    if (repaint)
        MSK_Time->repaint();
}

void FRM_Trend::showMarkerLeft()
{
    PIC_Marker->move(twipsToPixelsX(m_markerLeft, this), twipsToPixelsY(720, this));
}

void FRM_Trend::placeMarker(double x)
{
    if (x < 0 || x > 99)
        return;
    state().TrendMarkerIndex = std::int16_t(roundToInteger(x));
    m_markerLeft = 720 + 62 * state().TrendMarkerIndex;
    showMarkerLeft();
    showMarkerReadouts();
}

void FRM_Trend::PIC_Trend_MouseDown(int, double x)
{
    placeMarker(x);
}

void FRM_Trend::PIC_Trend_MouseMove(int button, double x)
{
    if (button != 1)
        return;
    SUSERIAL::DoEvents();
    placeMarker(x);
    SUSERIAL::DoEvents();
}

void FRM_Trend::moveMarkerBy(int points)
{
    auto& s = state();
    const int next = s.TrendMarkerIndex + points;
    if (next < 0 || next > 99)
        return;
    s.TrendMarkerIndex = std::int16_t(next);
    m_markerLeft += 6195.0 / 100 * points;
    showMarkerLeft();
    showMarkerReadouts();
}

void FRM_Trend::SPN_Marker_SpinUp() { moveMarkerBy(1); }
void FRM_Trend::SPN_Marker_SpinDown() { moveMarkerBy(-1); }

bool FRM_Trend::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return DriveForm::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool high = watched == TXT_High_Limit, low = watched == TXT_Low_Limit, time = watched == MSK_Time;
    if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
        const bool up = key->key() == Qt::Key_Up;
        if (high)
            up ? SPN_TrendMax_SpinUp() : SPN_TrendMax_SpinDown();
        else if (low)
            up ? SPN_TrendMin_SpinUp() : SPN_TrendMin_SpinDown();
        else if (time)
            up ? SPN_TrendTime_SpinUp() : SPN_TrendTime_SpinDown();
        return true;
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        int code = 13;
        if (high)
            TXT_High_Limit_KeyPress(code);
        else if (low)
            TXT_Low_Limit_KeyPress(code);
        else if (time)
            MSK_Time_KeyPress(code);
        return code == 0;
    }
    if ((high || low) && key->text() == ",") {
        // The only decimal separator the limits are read with is the point.
        static_cast<QLineEdit*>(watched)->insert(".");
        return true;
    }
    return DriveForm::eventFilter(watched, event);
}

} // namespace rotavel
