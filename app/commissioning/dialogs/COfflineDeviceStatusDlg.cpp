#include "COfflineDeviceStatusDlg.h"

#include "CController.h"
#include "CCorvexProjectDatabase.h"
#include "CListCtrl.h"
#include "CNetwork.h"
#include "CProject.h"
#include "CSpreadSheet.h"
#include "CWorkspace.h"
#include "Clock.h"
#include "DeviceStatusStrings.h"
#include "DialogSupport.h"
#include "PluginHost.h"
#include "SharedFunctions.h"
#include "strings.h"

#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString text(const char* latin1)
{
    return QString::fromLatin1(latin1);
}

constexpr int kColumnWidth = 100;
constexpr int kLineCharacters = 81;
constexpr int kColumnsCharacters = 68;
constexpr int kFirstPageLine = 9;
constexpr int kNextPageLine = 3;

int widthOf(const QFontMetrics& metrics, int characters)
{
    return metrics.horizontalAdvance(QString(characters, QLatin1Char('0')));
}

QString spaces(int count)
{
    return QString(std::max(count, 0), QLatin1Char(' '));
}

// The report on a printer: the painter's y is the baseline, the report's the top of the line.
class PainterCanvas : public OfflineReportCanvas {
public:
    PainterCanvas(QPainter& painter, QPrinter& printer) : m_painter(painter), m_printer(printer) {}
    void Text(int x, int y, const QString& line) override
    {
        m_painter.drawText(x, y + m_painter.fontMetrics().ascent(), line);
    }
    void Line(int x1, int x2, int y) override { m_painter.drawLine(x1, y, x2, y); }
    void NewPage() override
    {
        m_printer.newPage();
        ++pages;
    }
    int pages = 1;

private:
    QPainter& m_painter;
    QPrinter& m_printer;
};

} // namespace

OfflineReportLayout OfflineReportLayout::Compute(const QFontMetrics& metrics, int pageWidth, int pageHeight)
{
    OfflineReportLayout l;
    l.h = metrics.height() + metrics.leading();
    l.step = 3 * l.h / 2;
    l.W = widthOf(metrics, kLineCharacters);
    l.X = (pageWidth - l.W) / 2;
    l.s = std::max(1, metrics.horizontalAdvance(QLatin1Char(' ')));
    if (l.h > 0) {
        l.L = (pageHeight - 29 * l.h) / l.h;
        if (l.L < 40)
            l.L = (pageHeight - 23 * l.h) / l.h;
    }
    // A count of spaces used as a distance: the layout the report has always had.
    l.g = (l.W - widthOf(metrics, kColumnsCharacters)) / l.s;
    l.x[0] = l.X;
    l.x[1] = l.x[0] + widthOf(metrics, 21) + l.g;
    l.x[2] = l.x[1] + widthOf(metrics, 12) + l.g;
    l.x[3] = l.x[2] + widthOf(metrics, 16) + l.g;
    l.x[4] = l.x[3] + metrics.horizontalAdvance(text(devstr::HEADING_SUBNET_NODE)) + l.g;
    return l;
}

void WriteOfflineReport(OfflineReportCanvas& canvas, const OfflineReportLayout& l, const QFontMetrics& metrics,
                        const std::vector<OfflineDeviceRow>& rows, const QString& projectName,
                        const QString& networkName, const QDateTime& printedAt)
{
    auto centred = [&](const QString& line) { return spaces(((l.W - metrics.horizontalAdvance(line)) / 2) / l.s) + line; };
    auto withRight = [&](const QString& left, const QString& right) {
        return left + spaces((l.W - metrics.horizontalAdvance(left) - metrics.horizontalAdvance(right)) / l.s) + right;
    };
    auto headings = [&](int y) {
        const char* texts[] = {devstr::HEADING_DEVICE_NAME, devstr::HEADING_NEURON_ID, devstr::HEADING_TYPE,
                               devstr::HEADING_SUBNET_NODE, devstr::HEADING_STATUS};
        for (int i = 0; i < 5; ++i)
            canvas.Text(l.x[i], y, text(texts[i]));
    };
    const QDate date = printedAt.date();
    const QTime time = printedAt.time();
    int y = 2 * l.h;
    canvas.Text(l.X, y, centred(LoadString(IDS_APP_TITLE)));
    y += l.step;
    canvas.Text(l.X, y, centred(text(devstr::OFFLINE_REPORT)));
    y += 2 * l.step;
    canvas.Text(l.X, y, withRight(QStringLiteral("%1 %2").arg(text(devstr::REPORT_PROJECT), projectName),
                                  text(devstr::REPORT_DATE).arg(date.month()).arg(date.day()).arg(date.year())));
    y += l.step;
    canvas.Text(l.X, y, withRight(QStringLiteral("%1 %2").arg(text(devstr::REPORT_NETWORK), networkName),
                                  text(devstr::REPORT_TIME).arg(time.hour()).arg(time.minute()).arg(time.second())));
    y += l.step;
    canvas.Line(l.X, l.X + l.W, y);
    y += l.step;
    headings(y);
    y += l.step;
    canvas.Line(l.X, l.X + l.W, y);
    int line = kFirstPageLine;
    int page = 1;
    for (const OfflineDeviceRow& row : rows) {
        if (line > l.L) {
            canvas.NewPage();
            y = 2 * l.h;
            canvas.Line(l.X, l.X + l.W, y);
            headings(y);
            y += l.step;
            canvas.Line(l.X, l.X + l.W, y);
            ++page;
            line = kNextPageLine;
            const QString number = text(devstr::REPORT_PAGE).arg(page);
            canvas.Text(l.X, ((l.L + 2) * l.h * 3) / 2, spaces(40 - int(number.size()) / 2) + number);
        }
        // Row texts: device, type, status, subnet/node, Neuron ID.
        canvas.Text(l.x[0], y, row.value(0).left(18));
        canvas.Text(l.x[1], y, row.value(4).left(16));
        canvas.Text(l.x[2], y, row.value(1).left(16));
        canvas.Text(l.x[3], y, spaces(4) + row.value(3).left(7));
        canvas.Text(l.x[4], y, row.value(2).left(16));
        y += l.step;
        ++line;
    }
}

COfflineDeviceStatusDlg::COfflineDeviceStatusDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("1554"));
    setWindowTitle(text(devstr::OFFLINE_CAPTION));
    m_list = new pluginkit::CListCtrl(this);
    m_list->setObjectName(QStringLiteral("1013"));
    m_list->SetFullRowSelect(true);
    m_list->setMinimumSize(5 * kColumnWidth + 4, 220);
    auto* print = new QPushButton(QStringLiteral("&Print"), this);
    print->setObjectName(QStringLiteral("1031"));
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("1083"));
    auto* help = new QPushButton(QStringLiteral("&Help"), this);
    help->setObjectName(QStringLiteral("1084"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {print, close, help}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    connect(print, &QPushButton::clicked, this, &COfflineDeviceStatusDlg::OnPrint);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &COfflineDeviceStatusDlg::OnHelp);
    OnInitDialog();
}

COfflineDeviceStatusDlg::~COfflineDeviceStatusDlg() = default;

void COfflineDeviceStatusDlg::OnInitDialog()
{
    objdlg::WaitCursor wait;
    InsertColumns();
    ReadControllers();
    FillList();
}

void COfflineDeviceStatusDlg::InsertColumns()
{
    for (const char* heading : {"Device", "Type", "Status", "Subnet/Node", "Neuron ID"})
        m_list->InsertColumn(m_list->columnCount(), text(heading), kColumnWidth);
}

void COfflineDeviceStatusDlg::ReadControllers()
{
    m_rows.clear();
    CProject* project = CurrentProject();
    CNetwork* network = project ? project->CurrentNetwork() : nullptr;
    if (!network || !project->ProjectDatabase())
        return;
    QStringList names;
    project->ProjectDatabase()->GetControllersInNetworkFromProjectDatabase(network->GetNetworkID(), names);
    for (const QString& name : names) {
        CController* controller = nullptr;
        if (!FindControllerByName(name, &controller) || !controller)
            continue;
        QString type, state;
        GetControllerTypeName(controller->GetControllerType(), type);
        GetConfigStateText(std::uint8_t(controller->GetConfigState()), state);
        m_rows.push_back({controller->GetName(), type, state,
                          QStringLiteral("%1/%2").arg(controller->GetSubnetID()).arg(controller->GetNodeID()),
                          controller->GetNeuronID()});
    }
}

void COfflineDeviceStatusDlg::FillList()
{
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const int item = m_list->InsertItem(int(i), m_rows[i].value(0));
        for (int column = 1; column < 5; ++column)
            m_list->SetItemText(item, column, m_rows[i].value(column));
    }
    m_list->FitColumnsToContents();
}

std::vector<OfflineDeviceRow> COfflineDeviceStatusDlg::ListRows() const
{
    std::vector<OfflineDeviceRow> rows;
    for (int item = 0; item < m_list->GetItemCount(); ++item) {
        OfflineDeviceRow row;
        for (int column = 0; column < 5; ++column)
            row << m_list->GetItemText(item, column);
        rows.push_back(row);
    }
    return rows;
}

void COfflineDeviceStatusDlg::OnPrint()
{
    std::unique_ptr<QPrinter> printer = pluginkit::AskSpreadPrinter(this, text(devstr::OFFLINE_REPORT));
    if (!printer)
        return;
    printer->setDocName(text(devstr::OFFLINE_REPORT));
    PrintReport(*printer);
}

int COfflineDeviceStatusDlg::PrintReport(QPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return 0;
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setWeight(QFont::Normal);
    font.setPixelSize(std::max(1, 10 * printer.logicalDpiY() / 72));
    painter.setFont(font);
    const QFontMetrics metrics = painter.fontMetrics();
    const OfflineReportLayout layout = OfflineReportLayout::Compute(metrics, printer.width(), printer.height());
    CProject* project = CurrentProject();
    CNetwork* network = project ? project->CurrentNetwork() : nullptr;
    PainterCanvas canvas(painter, printer);
    WriteOfflineReport(canvas, layout, metrics, ListRows(), project ? project->GetName() : QString(),
                       network ? network->GetName() : QString(), platform::clock().now());
    painter.end();
    return canvas.pages;
}

void COfflineDeviceStatusDlg::OnHelp()
{
    objdlg::ShowHelp(text(devstr::OFFLINE_HELP));
}
