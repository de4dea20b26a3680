#pragma once
// The chart of the sequencer dialog: a few line series of a few points each on axes of 0 to 100
// percent. Values are set point by point and drawn only on Refresh, so that a half-edited set is
// never shown.
#include <QList>
#include <QPointF>
#include <QWidget>

#include <vector>

class QChart;
class QLineSeries;

namespace vn36c {

class CSequenceChart : public QWidget {
    Q_OBJECT
public:
    CSequenceChart(const QStringList& seriesNames, int points, QWidget* parent = nullptr);

    void SetX(int series, int point, double x);
    void SetY(int series, int point, double y);
    // The values set are drawn.
    void Refresh();
    // The points a series shows.
    QList<QPointF> Shown(int series) const;

private:
    QChart* m_chart;
    std::vector<QLineSeries*> m_series;
    std::vector<QList<QPointF>> m_values;
};

} // namespace vn36c
