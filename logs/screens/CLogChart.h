#pragma once
// The chart view of a log: bars of the bypass and runtime logs, lines of the energy log (energy on the
// y axis, peak power on the second) and of the trend (one series per point). Bar charts page 8 points
// at a time, the energy chart 6 days; a trend zooms in and out by halving and doubling its window of
// samples, toggles its legend by a double click and labels the sample under the mouse. The bars of
// the bypass log and the days of the energy log carry their labels on the chart; the trend's x axis
// is the time of its samples.
#include "PluginExports.h"

#include <QDateTime>
#include <QWidget>
#include <vector>

class QAbstractSeries;
class QChart;
class QDateTimeAxis;
class QChartView;
class QCheckBox;
class QGraphicsSimpleTextItem;
class QLabel;
class QScrollBar;
class QValueAxis;

namespace qenlogs {

// An axis from min to max with its major and minor steps.
struct AxisScale {
    double min = 0, max = 0, major = 0, minor = 0;
};
AxisScale BypassScale(double max);
AxisScale RuntimeScale(double max);
AxisScale EnergyScale(double min, double max);

class CLogChart : public QWidget {
    Q_OBJECT
public:
    explicit CLogChart(QWidget* parent = nullptr);

    struct Data {
        int kind = 0;
        QStringList names;
        const std::vector<std::uint16_t>* runtime = nullptr;
        const std::vector<std::uint16_t>* bypass = nullptr;
        const std::vector<EnergyDayRecord>* energy = nullptr;
        const std::vector<TrendPointData>* trend = nullptr;
    };
    // Builds the chart; 1 when it has data. A trend without samples tells so when the chart shows.
    int SetupChart(const Data& data, bool chartShown);
    // The scroll bars, the zoom state, the check box and the hint of the chart view.
    void ShowControls();

    void ZoomIn();
    void ZoomOut();
    bool ZoomInEnabled() const { return m_zoomInEnabled; }
    bool ZoomOutEnabled() const { return m_zoomOutEnabled; }
    int ZoomWindow() const { return m_nZoomWindow; }
    int ZoomLevel() const { return m_nZoomLevel; }
    void SetChartWindow(int first, int last);
    int WindowFirst() const { return m_nWindowFirst; }
    int WindowLast() const { return m_nWindowLast; }
    // The scroll bars' end of a scroll at that position.
    void OnHorizontalScroll(int position);
    void OnVerticalScroll(int position);

    void ToggleLegend();
    bool LegendShown() const;
    // The mouse on sample (0-based) of series (0-based), or off any point.
    void OnHover(int series, int sample, bool on);
    bool HoverShown() const;
    QString HoverText() const;

    QChart* Chart() const { return m_chart; }
    QValueAxis* YAxis() const { return m_y; }
    QValueAxis* Y2Axis() const { return m_y2; }
    QString XTitle() const { return m_xTitle; }
    QStringList Categories() const { return m_categories; }
    QStringList PointLabels() const { return m_pointLabels; }
    // The labels as drawn on the chart, one per point of PointLabels().
    QList<QGraphicsSimpleTextItem*> PointLabelItems() const { return m_labelItems; }
    // The trend's time axis; null for the other kinds.
    QDateTimeAxis* TimeAxis() const { return m_time; }
    QStringList YLabels() const { return m_yLabels; }
    QString Caption() const { return m_caption; }
    int ChartPoints() const { return m_nChartPoints; }
    QScrollBar* VScroll() const { return m_vScroll; }
    QScrollBar* HScroll() const { return m_hScroll; }
    QCheckBox* ShowTips() const { return m_showTips; }
    QLabel* Hint() const { return m_hint; }

signals:
    void ZoomStateChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Reset();
    void ApplyScale(QValueAxis* axis, const AxisScale& scale);
    int ChartBypass(const Data& data);
    int ChartRuntime(const Data& data);
    int ChartEnergy(const Data& data);
    int ChartTrend(const Data& data, bool chartShown);
    void PageBars(int points);
    void SetCaption(const QString& text);
    // One label per point, anchored at a value of the series; placed again when the view changes.
    void AddPointLabel(const QString& text, QPointF anchor);
    void PlaceLabels();
    // The sample of a trend series nearest to a time on the axis.
    int NearestSample(int series, double time) const;

    QChartView* m_view;
    QChart* m_chart;
    QScrollBar* m_vScroll;
    QScrollBar* m_hScroll;
    QCheckBox* m_showTips;
    QLabel* m_hint;
    QGraphicsSimpleTextItem* m_captionItem = nullptr;
    QGraphicsSimpleTextItem* m_hoverItem = nullptr;
    QValueAxis* m_y = nullptr;
    QValueAxis* m_y2 = nullptr;
    QDateTimeAxis* m_time = nullptr;
    QAbstractSeries* m_labelSeries = nullptr;
    QList<QGraphicsSimpleTextItem*> m_labelItems;
    std::vector<QPointF> m_labelAnchors;

    int m_kind = 0;
    QString m_xTitle;
    QStringList m_categories;
    QStringList m_pointLabels;
    QStringList m_yLabels;
    QString m_caption;
    QStringList m_seriesNames;
    std::vector<QStringList> m_stamps;
    std::vector<std::vector<double>> m_values;
    // Per trend series, each sample's time (milliseconds since the epoch); NaN when its stamp reads
    // as no date.
    std::vector<std::vector<double>> m_times;
    QDateTime m_firstStamp, m_lastStamp;
    int m_nLongestTrend = 0;
    QString m_hoverText;

    int m_nChartPoints = 0;
    int m_nVPage = 7;
    int m_nHPage = 5;
    int m_nZoomWindow = 0;
    int m_nZoomLevel = 1;
    int m_nWindowFirst = 1;
    int m_nWindowLast = 1;
    bool m_zoomInEnabled = false;
    bool m_zoomOutEnabled = false;
    bool m_bPagingActive = false;
};

} // namespace qenlogs
