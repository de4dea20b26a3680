#include "CLogChart.h"

#include "CLogViewDlg.h"
#include "CReadAlarmsLogsDlg.h"
#include "LogTexts.h"
#include "LogsStrings.h"
#include "MessageBox.h"
#include "ScreenHelpers.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDateTimeAxis>
#include <QGraphicsSimpleTextItem>
#include <QGridLayout>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QMouseEvent>
#include <QScrollBar>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace qenlogs {

namespace {
constexpr int barsPerPage = 8;
constexpr int daysPerPage = 6;
// Only the leading series label the sample under the mouse.
constexpr int labelledSeries = 3;

// The local time of a sample's stamp; invalid when the stamp reads as no date.
QDateTime StampTime(const QString& stamp)
{
    const TimeStampParts t = ParseTimeStamp(stamp);
    const QDate date(t.year, t.month, t.day);
    const QTime time(t.hour, t.minute, t.second);
    return date.isValid() && time.isValid() ? QDateTime(date, time) : QDateTime();
}
} // namespace

AxisScale BypassScale(double max)
{
    if (max <= 10)
        return {0, 10, 1, 1};
    const double major = std::floor(max / 9);
    return {0, max + max / 9, major, major / 2};
}

AxisScale RuntimeScale(double max)
{
    if (max <= 10)
        return {0, 10, 1, 1};
    const double major = std::floor(max / 9);
    if (major <= 0)
        return {0, max + 100, 50, 25};
    return {0, max + max / 9, major, major / 2};
}

AxisScale EnergyScale(double min, double max)
{
    if (max <= 1)
        return {0, 1, 0.1, 0.1};
    const double margin = max / 7;
    if (margin <= 0)
        return {min, max + 100, 50, 25};
    return {min, max + margin, margin, margin / 2};
}

CLogChart::CLogChart(QWidget* parent)
    : QWidget(parent)
    , m_view(new QChartView(this))
    // The view comes with a chart of its own; a second one set on it would be left to leak.
    , m_chart(m_view->chart())
    , m_vScroll(new QScrollBar(Qt::Vertical, this))
    , m_hScroll(new QScrollBar(Qt::Horizontal, this))
    , m_showTips(new QCheckBox(tr("Show ToolTip"), this))
    , m_hint(new QLabel(this))
{
    pluginkit::Named(m_view, IDC_LOG_CHART);
    pluginkit::Named(m_vScroll, IDC_CHART_VSCROLL);
    pluginkit::Named(m_hScroll, IDC_CHART_HSCROLL);
    pluginkit::Named(m_showTips, IDC_SHOW_TIPS);
    pluginkit::Named(m_hint, IDC_CHART_HINT);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->viewport()->installEventFilter(this);
    m_chart->legend()->hide();
    connect(m_chart, &QChart::plotAreaChanged, this, [this] { PlaceLabels(); });
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_vScroll, 0, 0);
    layout->addWidget(m_view, 0, 1);
    layout->addWidget(m_hScroll, 1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_showTips);
    bottom->addWidget(m_hint, 1);
    layout->addLayout(bottom, 2, 0, 1, 2);
    for (QWidget* w : std::initializer_list<QWidget*>{m_vScroll, m_hScroll, m_showTips, m_hint})
        w->hide();
    connect(m_hScroll, &QScrollBar::sliderReleased, this, [this] { OnHorizontalScroll(m_hScroll->value()); });
    connect(m_hScroll, &QScrollBar::actionTriggered, this, [this](int) {
        if (!m_hScroll->isSliderDown())
            QMetaObject::invokeMethod(this, [this] { OnHorizontalScroll(m_hScroll->value()); }, Qt::QueuedConnection);
    });
    connect(m_vScroll, &QScrollBar::sliderReleased, this, [this] { OnVerticalScroll(m_vScroll->value()); });
    connect(m_vScroll, &QScrollBar::actionTriggered, this, [this](int) {
        if (!m_vScroll->isSliderDown())
            QMetaObject::invokeMethod(this, [this] { OnVerticalScroll(m_vScroll->value()); }, Qt::QueuedConnection);
    });
}

void CLogChart::Reset()
{
    m_chart->removeAllSeries();
    for (QAbstractAxis* axis : m_chart->axes()) {
        m_chart->removeAxis(axis);
        delete axis;
    }
    m_y = m_y2 = nullptr;
    m_time = nullptr;
    m_labelSeries = nullptr;
    qDeleteAll(m_labelItems);
    m_labelItems.clear();
    m_labelAnchors.clear();
    m_times.clear();
    m_firstStamp = m_lastStamp = QDateTime();
    m_nLongestTrend = 0;
    m_categories.clear();
    m_pointLabels.clear();
    m_yLabels.clear();
    m_seriesNames.clear();
    m_stamps.clear();
    m_values.clear();
    OnHover(-1, -1, false);
    m_nChartPoints = 0;
    m_bPagingActive = false;
}

void CLogChart::ApplyScale(QValueAxis* axis, const AxisScale& scale)
{
    axis->setRange(scale.min, scale.max);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(scale.min);
    axis->setTickInterval(scale.major);
    axis->setMinorTickCount(scale.minor > 0 && scale.minor < scale.major ? 1 : 0);
}

void CLogChart::SetCaption(const QString& text)
{
    m_caption = text;
    if (!m_captionItem)
        m_captionItem = new QGraphicsSimpleTextItem(m_chart);
    m_captionItem->setText(text);
    m_captionItem->setPos(400, 20);
    m_captionItem->setVisible(!text.isEmpty());
}

int CLogChart::SetupChart(const Data& data, bool chartShown)
{
    Reset();
    m_kind = data.kind;
    switch (data.kind) {
    case BypassLog:
        return ChartBypass(data);
    case EnergyLog:
        return ChartEnergy(data);
    case RuntimeLog:
        return ChartRuntime(data);
    case TrendLog:
        return ChartTrend(data, chartShown);
    default:
        return 0;
    }
}

void CLogChart::PageBars(int points)
{
    if (points > barsPerPage) {
        m_bPagingActive = true;
        m_vScroll->setRange(barsPerPage, points);
        m_vScroll->setPageStep(m_nVPage);
        m_vScroll->setValue(points);
        SetChartWindow(1, barsPerPage);
    } else {
        SetChartWindow(1, std::max(points, 1));
    }
}

int CLogChart::ChartBypass(const Data& data)
{
    const std::vector<std::uint16_t>& log = *data.bypass;
    const int points = int(log.size() / 4);
    m_nChartPoints = points;
    double max = 0;
    for (int k = 0; k < points; ++k)
        max = std::max({max, double(log[size_t(4 * k + 2)]), double(log[size_t(4 * k + 3)])});
    auto* lastMonth = new QBarSet(QStringLiteral("Last Month"));
    auto* currentMonth = new QBarSet(QStringLiteral("Current Month"));
    for (int k = 0; k < points; ++k) {
        const std::uint16_t* e = &log[size_t(4 * k)];
        m_categories << data.names.value(k);
        *lastMonth << e[3];
        *currentMonth << e[2];
    }
    auto* series = new QBarSeries;
    series->append(lastMonth);
    series->append(currentMonth);
    m_chart->addSeries(series);
    m_labelSeries = series;
    // The label of a point stands over the taller of its two bars.
    for (int k = 0; k < points; ++k) {
        const std::uint16_t* e = &log[size_t(4 * k)];
        AddPointLabel(QStringLiteral("DAY:%1\nTIME:%2").arg(DayNumberToDateText(e[0]), MinutesToTimeText(e[1])),
                      QPointF(k, std::max(e[2], e[3])));
    }
    auto* x = new QBarCategoryAxis;
    x->append(m_categories);
    m_xTitle = QStringLiteral("Point Name");
    x->setTitleText(m_xTitle);
    m_y = new QValueAxis;
    m_y->setTitleText(QStringLiteral("Minutes in Bypass"));
    ApplyScale(m_y, BypassScale(max));
    m_chart->addAxis(x, Qt::AlignBottom);
    m_chart->addAxis(m_y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(m_y);
    SetCaption(QStringLiteral("DAY:Last Initiated Day\nTIME:Last Initiated Time "));
    PageBars(points);
    return points > 0 ? 1 : 0;
}

int CLogChart::ChartRuntime(const Data& data)
{
    const std::vector<std::uint16_t>& log = *data.runtime;
    const int points = int(log.size());
    m_nChartPoints = std::max(points, 5);
    double max = 0;
    auto* hours = new QBarSet(QStringLiteral("Hours in Runtime"));
    for (int k = 0; k < points; ++k) {
        max = std::max(max, double(log[size_t(k)]));
        m_categories << data.names.value(k);
        *hours << log[size_t(k)];
    }
    // The x axis has at least 5 slots.
    for (int k = points; k < 5; ++k) {
        m_categories << QString(k - points + 1, QLatin1Char(' '));
        *hours << 0;
    }
    auto* series = new QBarSeries;
    series->append(hours);
    m_chart->addSeries(series);
    auto* x = new QBarCategoryAxis;
    x->append(m_categories);
    m_xTitle.clear();
    m_y = new QValueAxis;
    m_y->setTitleText(QStringLiteral("Hours in Runtime"));
    ApplyScale(m_y, RuntimeScale(max));
    m_chart->addAxis(x, Qt::AlignBottom);
    m_chart->addAxis(m_y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(m_y);
    SetCaption({});
    PageBars(m_nChartPoints);
    return points > 0 ? 1 : 0;
}

int CLogChart::ChartEnergy(const Data& data)
{
    auto* energy = new QLineSeries;
    auto* peak = new QLineSeries;
    energy->setName(QStringLiteral("Energy Usage"));
    peak->setName(QStringLiteral("Peak Power"));
    double eMin = 0, eMax = 0, pMin = 0, pMax = 0;
    bool first = true;
    int empty = 0;
    // Every one of the 35 days is considered; days without a day number are left out.
    for (const EnergyDayRecord& day : *data.energy) {
        if (day.Day == 0) {
            ++empty;
            continue;
        }
        const int x = int(m_categories.size());
        m_categories << DayNumberToDateText(day.Day & 0xFFFF);
        energy->append(x, day.Energy);
        peak->append(x, day.PeakPower);
        eMin = first ? day.Energy : std::min(eMin, double(day.Energy));
        pMin = first ? day.PeakPower : std::min(pMin, double(day.PeakPower));
        eMax = std::max(eMax, double(day.Energy));
        pMax = std::max(pMax, double(day.PeakPower));
        first = false;
        QString degreeDay = QString::asprintf("%f", double(day.DegreeDay));
        if (IsInvalidValueText(degreeDay))
            degreeDay = QStringLiteral("NO DATA");
        m_labelAnchors.push_back(QPointF(x, day.Energy));
        m_pointLabels << QStringLiteral("PT:%1 \nDD:%2").arg(MinutesToTimeText(day.PeakTime & 0xFFFF), degreeDay);
    }
    const int days = int(m_categories.size());
    m_nChartPoints = days;
    if (days == 0) {
        delete energy;
        delete peak;
        platform::MessageBox(LoadString(IDS_NO_DATA_LOGGED));
        return 0;
    }
    if (empty > 0)
        platform::MessageBox(LoadString(IDS_SOME_POINTS_INVALID), platform::MB_OK | platform::MB_ICONINFORMATION);
    m_chart->addSeries(energy);
    m_chart->addSeries(peak);
    // The labels stand at the energy points.
    m_labelSeries = energy;
    const std::vector<QPointF> anchors = std::exchange(m_labelAnchors, {});
    const QStringList texts = std::exchange(m_pointLabels, {});
    for (size_t i = 0; i < anchors.size(); ++i)
        AddPointLabel(texts.value(int(i)), anchors[i]);
    auto* x = new QBarCategoryAxis;
    x->append(m_categories);
    m_xTitle = QStringLiteral("Day");
    x->setTitleText(m_xTitle);
    m_y = new QValueAxis;
    m_y->setTitleText(QStringLiteral("Energy Usage(KWH)"));
    ApplyScale(m_y, EnergyScale(eMin, eMax));
    m_y2 = new QValueAxis;
    m_y2->setTitleText(QStringLiteral("Peak Power(KW)"));
    ApplyScale(m_y2, EnergyScale(pMin, pMax));
    m_chart->addAxis(x, Qt::AlignBottom);
    m_chart->addAxis(m_y, Qt::AlignLeft);
    m_chart->addAxis(m_y2, Qt::AlignRight);
    energy->attachAxis(x);
    energy->attachAxis(m_y);
    peak->attachAxis(x);
    peak->attachAxis(m_y2);
    SetCaption(QStringLiteral("PT:Peak Time \nDD:Degree Day"));
    if (days > daysPerPage) {
        m_bPagingActive = true;
        m_hScroll->setPageStep(m_nHPage);
        SetChartWindow(1, daysPerPage);
    } else {
        SetChartWindow(1, days);
    }
    return 1;
}

int CLogChart::ChartTrend(const Data& data, bool chartShown)
{
    const std::vector<TrendPointData>& trend = *data.trend;
    double max = 0, min = 0, step = 0;
    bool any = false;
    int longest = 0;
    for (size_t k = 0; k < trend.size(); ++k) {
        const TrendPointData& point = trend[k];
        const qsizetype samples = std::min(point.Values.size(), point.TimeStamps.size());
        std::vector<double> values;
        QStringList stamps;
        double pMax = 0, pMin = 0;
        bool first = true;
        for (qsizetype i = 0; i < samples; ++i) {
            const QString& text = point.Values.at(i);
            values.push_back(LeadingNumber(text));
            stamps << point.TimeStamps.at(i);
            const bool invalid = IsInvalidValueText(text);
            if (!invalid)
                pMax = std::max(pMax, values.back());
            const double forMin = invalid ? (text.startsWith(QLatin1String("-1")) ? 0 : values.back()) : values.back();
            pMin = first ? forMin : std::min(pMin, forMin);
            first = false;
        }
        if (samples > 0) {
            if (pMax == pMin) {
                pMax *= 1.1;
                pMin *= 0.9;
            }
            if (pMax < pMin)
                pMax = pMin = 1;
            max = any ? std::max(max, pMax) : pMax;
            min = any ? std::min(min, pMin) : pMin;
            any = true;
        }
        m_values.push_back(values);
        m_stamps.push_back(stamps);
        m_seriesNames << data.names.value(int(k));
    }
    for (size_t k = 0; k < m_values.size(); ++k)
        if (m_values[k].size() > m_values[size_t(longest)].size())
            longest = int(k);
    if (!any) {
        if (chartShown)
            platform::MessageBox(LoadString(IDS_NO_TREND_DATA));
        return chartShown ? 0 : 1;
    }
    // One point with one sample: that value is the scale.
    if (m_values.size() == 1 && m_values[0].size() == 1) {
        max = m_values[0][0];
        min = m_values[0][0];
        step = max == 0 ? 1 : max;
    } else {
        step = (max - min) / 10;
    }
    double low = min - step;
    if (step < 1) {
        if (step < 0.0001)
            step = 0.001;
        low = min - step;
        if (low < 0)
            low = 0;
    }
    for (int i = 0; i < 10; ++i)
        m_yLabels << QString::asprintf("%f", min + i * step);

    // The samples stand at their times; the axis spans the earliest first stamp to the latest last.
    for (size_t k = 0; k < m_values.size(); ++k) {
        std::vector<double> times;
        for (const QString& stamp : m_stamps[k])
            times.push_back(StampTime(stamp).isValid() ? double(StampTime(stamp).toMSecsSinceEpoch()) : std::nan(""));
        if (!m_stamps[k].isEmpty()) {
            const QDateTime first = StampTime(m_stamps[k].front()), last = StampTime(m_stamps[k].back());
            if (first.isValid() && (!m_firstStamp.isValid() || first < m_firstStamp))
                m_firstStamp = first;
            if (last.isValid() && (!m_lastStamp.isValid() || last > m_lastStamp))
                m_lastStamp = last;
        }
        auto* series = new QLineSeries;
        series->setName(m_seriesNames.value(int(k)));
        for (size_t i = 0; i < m_values[k].size(); ++i)
            if (!std::isnan(times[i]))
                series->append(times[i], m_values[k][i]);
        m_times.push_back(std::move(times));
        const int index = int(k);
        connect(series, &QLineSeries::hovered, this, [this, index](const QPointF& p, bool on) {
            OnHover(index, NearestSample(index, p.x()), on);
        });
        m_chart->addSeries(series);
    }
    m_time = new QDateTimeAxis;
    m_xTitle = QStringLiteral("Time Stamp");
    m_time->setTitleText(m_xTitle);
    m_time->setFormat(QStringLiteral("MM/dd/yyyy<br>hh:mm:ss"));
    m_time->setTickCount(6);
    m_y = new QValueAxis;
    m_y->setTitleText(QStringLiteral("Values"));
    ApplyScale(m_y, {low, max + step, step, step / 2});
    m_y->setLabelFormat(QStringLiteral("%f"));
    m_chart->addAxis(m_time, Qt::AlignBottom);
    m_chart->addAxis(m_y, Qt::AlignLeft);
    for (QAbstractSeries* s : m_chart->series()) {
        s->attachAxis(m_time);
        s->attachAxis(m_y);
    }
    m_chart->legend()->hide();
    SetCaption({});
    m_hint->setText(LoadString(IDS_TREND_HINT));
    m_nLongestTrend = longest;
    m_nChartPoints = int(m_values[size_t(longest)].size());
    m_nZoomWindow = m_nChartPoints;
    m_nZoomLevel = 1;
    m_zoomInEnabled = m_nChartPoints > 1;
    m_zoomOutEnabled = false;
    SetChartWindow(1, m_nChartPoints);
    return 1;
}

void CLogChart::ShowControls()
{
    const bool trend = m_kind == TrendLog;
    const bool bars = m_kind == BypassLog || m_kind == RuntimeLog;
    m_vScroll->setVisible(bars && m_bPagingActive);
    m_hScroll->setVisible((m_kind == EnergyLog && m_bPagingActive) || (trend && m_nZoomLevel > 1));
    m_hScroll->setEnabled(!trend || m_nZoomLevel > 1);
    m_showTips->setVisible(trend);
    m_hint->setVisible(trend);
    if (!trend) {
        m_zoomInEnabled = false;
        m_zoomOutEnabled = false;
    } else {
        m_zoomInEnabled = m_nChartPoints > 1 && m_nZoomWindow > 1;
        m_zoomOutEnabled = m_nZoomLevel > 1;
    }
    emit ZoomStateChanged();
}

void CLogChart::SetChartWindow(int first, int last)
{
    m_nWindowFirst = first;
    m_nWindowLast = last;
    if (m_kind == TrendLog) {
        if (m_time) {
            // Samples first to last of the longest trend; the whole view spans every point's stamps.
            const std::vector<double>& times = m_times[size_t(m_nLongestTrend)];
            QDateTime from = m_firstStamp, to = m_lastStamp;
            const bool whole = first <= 1 && last >= m_nChartPoints;
            if (!whole && first >= 1 && size_t(last) <= times.size() && !std::isnan(times[size_t(first - 1)]) &&
                !std::isnan(times[size_t(last - 1)])) {
                from = QDateTime::fromMSecsSinceEpoch(qint64(times[size_t(first - 1)]));
                to = QDateTime::fromMSecsSinceEpoch(qint64(times[size_t(last - 1)]));
            }
            // A single instant gets a second around it, so that the point has room.
            if (from.isValid() && to.isValid()) {
                if (to <= from) {
                    from = from.addMSecs(-500);
                    to = from.addMSecs(1000);
                }
                m_time->setRange(from, to);
            }
        }
        m_nHPage = last - first + 1;
        m_hScroll->setPageStep(m_nHPage);
        m_hScroll->setRange(1, std::max(1, m_nChartPoints - last + first));
        return;
    }
    if (const QList<QAbstractAxis*> xs = m_chart->axes(Qt::Horizontal); !xs.isEmpty() && !m_categories.isEmpty()) {
        auto* categories = qobject_cast<QBarCategoryAxis*>(xs.front());
        if (categories)
            categories->setRange(m_categories.value(first - 1), m_categories.value(std::min<int>(last, m_categories.size()) - 1));
    }
    m_nVPage = 7;
    m_nHPage = 5;
    if (m_kind == EnergyLog && m_nChartPoints > daysPerPage) {
        m_hScroll->setRange(1, m_nChartPoints - last + first);
        m_hScroll->setValue(first);
    }
    PlaceLabels();
}

void CLogChart::AddPointLabel(const QString& text, QPointF anchor)
{
    auto* item = new QGraphicsSimpleTextItem(text, m_chart);
    QFont font = item->font();
    font.setPointSizeF(std::max(6.0, font.pointSizeF() - 1));
    item->setFont(font);
    item->setZValue(10);
    item->hide();
    m_pointLabels << text;
    m_labelItems << item;
    m_labelAnchors.push_back(anchor);
}

void CLogChart::PlaceLabels()
{
    if (!m_labelSeries)
        return;
    const QRectF plot = m_chart->plotArea();
    for (qsizetype i = 0; i < m_labelItems.size(); ++i) {
        QGraphicsSimpleTextItem* item = m_labelItems[i];
        const int point = int(m_labelAnchors[size_t(i)].x()) + 1;
        if (point < m_nWindowFirst || point > m_nWindowLast) {
            item->hide();
            continue;
        }
        // Centred over its point, kept inside the plot area.
        const QPointF at = m_chart->mapToPosition(m_labelAnchors[size_t(i)], m_labelSeries);
        const QRectF box = item->boundingRect();
        const double x = std::clamp(at.x() - box.width() / 2, plot.left(), std::max(plot.left(), plot.right() - box.width()));
        const double y = std::clamp(at.y() - box.height() - 3, plot.top(), std::max(plot.top(), plot.bottom() - box.height()));
        item->setPos(x, y);
        item->show();
    }
}

int CLogChart::NearestSample(int series, double time) const
{
    if (series < 0 || size_t(series) >= m_times.size())
        return -1;
    const std::vector<double>& times = m_times[size_t(series)];
    int best = -1;
    for (size_t i = 0; i < times.size(); ++i)
        if (!std::isnan(times[i]) && (best < 0 || std::abs(times[i] - time) < std::abs(times[size_t(best)] - time)))
            best = int(i);
    return best;
}

void CLogChart::OnHorizontalScroll(int position)
{
    const int page = m_kind == TrendLog ? m_nHPage : (m_kind == EnergyLog ? daysPerPage : m_nHPage);
    int first = position;
    int last = first + page - 1;
    if (last > m_nChartPoints) {
        last = m_nChartPoints;
        first = last - page + 1;
    }
    first = std::max(first, 1);
    SetChartWindow(first, last);
}

void CLogChart::OnVerticalScroll(int position)
{
    const int points = m_nChartPoints;
    int first = points - position + 1;
    first = std::min(first, points - m_nVPage);
    first = std::max(first, 1);
    SetChartWindow(first, first + m_nVPage);
}

void CLogChart::ZoomIn()
{
    if (m_kind != TrendLog)
        return;
    m_hScroll->setEnabled(true);
    m_hScroll->show();
    m_zoomOutEnabled = true;
    ++m_nZoomLevel;
    m_nZoomWindow /= 2;
    if (m_nZoomWindow >= 1)
        SetChartWindow(1, m_nZoomWindow);
    if (m_nZoomWindow == 1) {
        m_zoomInEnabled = false;
        ++m_nZoomLevel;
    } else if (m_nZoomWindow < 1) {
        m_zoomInEnabled = false;
    }
    emit ZoomStateChanged();
}

void CLogChart::ZoomOut()
{
    if (m_kind != TrendLog)
        return;
    m_zoomInEnabled = true;
    m_nZoomWindow *= 2;
    SetChartWindow(1, std::min(m_nZoomWindow, m_nChartPoints));
    --m_nZoomLevel;
    if (m_nZoomLevel <= 1) {
        m_nZoomLevel = 1;
        m_zoomOutEnabled = false;
        m_hScroll->setEnabled(false);
        m_nZoomWindow = m_nChartPoints;
        SetChartWindow(1, m_nChartPoints);
    }
    emit ZoomStateChanged();
}

void CLogChart::ToggleLegend()
{
    m_chart->legend()->setVisible(!m_chart->legend()->isVisible());
}

bool CLogChart::LegendShown() const
{
    return m_chart->legend()->isVisible();
}

void CLogChart::OnHover(int series, int sample, bool on)
{
    const bool shown = on && m_showTips->isChecked() && series >= 0 && series < labelledSeries &&
                       size_t(series) < m_values.size() && sample >= 0 && size_t(sample) < m_values[size_t(series)].size();
    if (!m_hoverItem)
        m_hoverItem = new QGraphicsSimpleTextItem(m_chart);
    if (!shown) {
        m_hoverText.clear();
        m_hoverItem->hide();
        return;
    }
    m_hoverText = QStringLiteral("PointName: %1\nTimeStamp: ").arg(m_seriesNames.value(series)) +
                  m_stamps[size_t(series)].value(sample);
    m_hoverText = QString::asprintf("%s\nValue: %0.2f", m_hoverText.toLocal8Bit().constData(),
                                    m_values[size_t(series)][size_t(sample)]);
    const double time = m_times[size_t(series)][size_t(sample)];
    const QPointF at = m_chart->mapToPosition(QPointF(std::isnan(time) ? 0 : time, m_values[size_t(series)][size_t(sample)]),
                                              m_chart->series().value(series));
    m_hoverItem->setText(m_hoverText);
    // The label sits 17 units off the point, on the side away from the nearer edge.
    const bool right = at.x() >= 400;
    m_hoverItem->setPos(right ? at.x() - 17 - m_hoverItem->boundingRect().width() : at.x() + 17, at.y() - 17);
    m_hoverItem->show();
}

bool CLogChart::HoverShown() const
{
    return m_hoverItem && m_hoverItem->isVisible();
}

QString CLogChart::HoverText() const
{
    return m_hoverText;
}

bool CLogChart::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view->viewport()) {
        if (event->type() == QEvent::MouseButtonDblClick && m_kind == TrendLog)
            ToggleLegend();
        else if (event->type() == QEvent::MouseButtonPress &&
                 static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            OnHover(-1, -1, false);
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace qenlogs
