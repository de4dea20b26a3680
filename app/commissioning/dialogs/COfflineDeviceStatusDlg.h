#pragma once
// "Offline Device Status" (1554): the open network's controllers as the project holds them, without
// the wire, and their printed "Offline Device Status Report".
#include <QDateTime>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <vector>

class QFontMetrics;
class QPainter;
class QPrinter;
namespace pluginkit {
class CListCtrl;
}

// The report's page layout in printer units, from the report font and the printable page.
struct OfflineReportLayout {
    int h = 0;    // line height: text height + external leading
    int step = 0; // every line step: 3h / 2
    int W = 0;    // an 81-character line
    int X = 0;    // left margin that centres it
    int s = 0;    // one space
    int L = 0;    // lines per page
    int g = 0;    // the gap between columns
    int x[5] = {}; // column starts

    static OfflineReportLayout Compute(const QFontMetrics& metrics, int pageWidth, int pageHeight);
};

// Where the report goes: texts with the top of their line at y, horizontal lines, pages.
class OfflineReportCanvas {
public:
    virtual ~OfflineReportCanvas() = default;
    virtual void Text(int x, int y, const QString& text) = 0;
    virtual void Line(int x1, int x2, int y) = 0;
    virtual void NewPage() = 0;
};

// One row of the list: device, type, status, subnet/node, Neuron ID.
using OfflineDeviceRow = QStringList;

// Writes the report's pages onto the canvas.
void WriteOfflineReport(OfflineReportCanvas& canvas, const OfflineReportLayout& layout, const QFontMetrics& metrics,
                        const std::vector<OfflineDeviceRow>& rows, const QString& projectName,
                        const QString& networkName, const QDateTime& printedAt);

class COfflineDeviceStatusDlg : public QDialog {
    Q_OBJECT
public:
    explicit COfflineDeviceStatusDlg(QWidget* parent = nullptr);
    ~COfflineDeviceStatusDlg() override;

    void OnPrint();
    void OnHelp();
    // Prints the report onto the printer; the number of pages.
    int PrintReport(QPrinter& printer);
    // The rows as the list shows them.
    std::vector<OfflineDeviceRow> ListRows() const;

private:
    void OnInitDialog();
    void InsertColumns();
    void ReadControllers();
    void FillList();

    pluginkit::CListCtrl* m_list = nullptr;
    std::vector<OfflineDeviceRow> m_rows;
};
