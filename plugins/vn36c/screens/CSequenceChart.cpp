/*
 * Keeps a buffer of points beside each line series: SetX and SetY write only to the buffer, and
 * Refresh copies every buffer into its series. Until the first Refresh the series are empty.
 */
#include "CSequenceChart.h"

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>
#include <QVBoxLayout>

namespace vn36c {

CSequenceChart::CSequenceChart(const QStringList& seriesNames, int points, QWidget* parent)
    : QWidget(parent), m_chart(new QChart)
{
    auto* x = new QValueAxis(m_chart);
    auto* y = new QValueAxis(m_chart);
    for (QValueAxis* axis : {x, y}) {
        axis->setRange(0, 100);
        axis->setTickCount(6);
        axis->setLabelFormat(QStringLiteral("%d"));
    }
    m_chart->addAxis(x, Qt::AlignBottom);
    m_chart->addAxis(y, Qt::AlignLeft);
    for (const QString& name : seriesNames) {
        auto* series = new QLineSeries(m_chart);
        series->setName(name);
        series->setPointsVisible(true);
        m_chart->addSeries(series);
        // A series can attach only to axes the chart already has, and only once it belongs to the
        // chart itself, hence the order of the calls.
        series->attachAxis(x);
        series->attachAxis(y);
        m_series.push_back(series);
        // Grows in step with m_series, so one index serves both; all points start at (0, 0).
        m_values.emplace_back(points, QPointF());
    }
    m_chart->legend()->setAlignment(Qt::AlignBottom);
    m_chart->setMargins(QMargins(2, 2, 2, 2));
    // The view takes ownership of the chart.
    auto* view = new QChartView(m_chart, this);
    view->setRenderHint(QPainter::Antialiasing);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
}

// An unknown series throws; the point must lie within 0 to points - 1, as the buffer never grows.
void CSequenceChart::SetX(int series, int point, double x)
{
    m_values.at(std::size_t(series))[point].setX(x);
}

void CSequenceChart::SetY(int series, int point, double y)
{
    m_values.at(std::size_t(series))[point].setY(y);
}

void CSequenceChart::Refresh()
{
    for (std::size_t s = 0; s < m_series.size(); ++s)
        m_series[s]->replace(m_values[s]);
}

QList<QPointF> CSequenceChart::Shown(int series) const
{
    return m_series.at(std::size_t(series))->points();
}

} // namespace vn36c
