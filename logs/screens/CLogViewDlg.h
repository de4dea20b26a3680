#pragma once
// The log view: one log of one controller as a table or a chart, read through the model's plug-in.
// The engineer switches between the views, reads the log again, prints it, copies the table and saves
// it as a text or comma-separated file. Modeless beside the Read Alarms & Logs dialog, which owns it;
// it tells that dialog when it closes and when it goes.
#include "PluginExports.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QPrinter;
class QScrollBar;
class QToolBar;

namespace pluginkit {
class CSpreadSheet;
}

namespace qenlogs {

class CLogChart;

enum LogViewIds {
    IDD_LOG_VIEW = 131,
    IDC_LOG_SHEET = 1000,
    IDC_LOG_CHART = 1014,
    IDC_CHART_VSCROLL = 1021,
    IDC_CHART_HSCROLL = 1022,
    IDC_SHOW_TIPS = 1023,
    IDC_CHART_HINT = 1024,
    IDR_LOG_TOOLBAR = 136,
    ID_LOG_HELP = 102,
    ID_LOG_CLOSE = 103,
    ID_LOG_REFRESH = 32771,
    ID_LOG_COPY = 32772,
    ID_LOG_PRINT = 32774,
    ID_GRAPH_VIEW = 32776,
    ID_TABLE_VIEW = 32777,
    ID_LOG_SAVE = 32782,
    ID_ZOOM_IN = 32783,
    ID_ZOOM_OUT = 32784,
};

// The file the engineer saves to; empty when he cancels. Tests put their own in place.
using LogFileChooser = std::function<QString(QWidget* parent, const QString& filter)>;
LogFileChooser SetLogFileChooser(LogFileChooser chooser);
// The printer the chart view prints on; null when the engineer cancels.
using ChartPrinterProvider = std::function<std::unique_ptr<QPrinter>(QWidget* parent)>;
ChartPrinterProvider SetChartPrinterProvider(ChartPrinterProvider provider);

class CLogViewDlg : public QDialog {
    Q_OBJECT
public:
    // owner: the window the view comes up in front of (a window of its own beside it, not inside it).
    explicit CLogViewDlg(std::unique_ptr<LogViewRequest> request, QWidget* owner = nullptr);
    ~CLogViewDlg() override;

    // Reads and shows the log; false when the view closes itself (a close request is posted).
    bool OnInitDialog();
    void OnRefresh();
    void OnToggleView();
    void OnSave();
    // Writes the file in the format its extension names; false (and a message) when it cannot be made.
    bool SaveTo(const QString& path);
    void OnPrint();
    void OnHelp();
    void OnCloseButton();
    void OnCopy();
    void OnZoomIn();
    void OnZoomOut();

    // The log kind the view treats the request as: a VN36C request is a runtime log.
    int Kind() const;
    LogViewRequest& Request() { return *m_pRequest; }
    static QString TitleText(const LogViewRequest& request);
    pluginkit::CSpreadSheet* Sheet() const { return m_Sheet; }
    CLogChart* Chart() const { return m_Chart; }
    QAction* Action(int id) const;

    // The log data as the plug-in delivered it (one of them is in use).
    const std::vector<std::uint16_t>& RuntimeData() const { return m_RuntimeData; }
    const std::vector<std::uint16_t>& BypassData() const { return m_BypassData; }
    const std::vector<EnergyDayRecord>& EnergyData() const { return m_EnergyData; }
    const std::vector<TrendPointData>& TrendData() const { return m_TrendData; }

    // Digital switch points: the VN36C's "DISwitch<n>_LogicalState" inputs on a VN36A's trend.

signals:
    // Sent when the view is closed and again when it is destroyed.
    void Closed(CLogViewDlg* view);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    int ReadLog();
    int ReadLogFields();
    int ReadRuntimeLogData();
    void FreeLogData();
    int PointCount() const;

    int SetupChart();
    int FillTable();
    void BuildTableHeader(int columns);
    // The window's height follows the rows the table shows at once.
    void FitToVisibleRows();
    int FillBypassTable();
    int FillRuntimeTable();
    int FillEnergyTable();
    int FillTrendTable();
    void SetCell(int col, int row, const QString& text);
    QString Cell(int col, int row) const;
    void FitRowHeight(int row);
    void Centre(int col, int row);

    QString FileText(bool csv) const;
    void CreateToolBar();
    void UpdateViewButtons();
    void PostClose();

    std::unique_ptr<LogViewRequest> m_pRequest;
    pluginkit::CSpreadSheet* m_Sheet = nullptr;
    CLogChart* m_Chart = nullptr;
    QToolBar* m_ToolBar = nullptr;
    std::vector<std::uint16_t> m_RuntimeData;
    std::vector<std::uint16_t> m_BypassData;
    std::vector<EnergyDayRecord> m_EnergyData;
    std::vector<TrendPointData> m_TrendData;
    bool m_bHeaderBuilt = false;
    bool m_bFirstToggle = true;
};

} // namespace qenlogs
