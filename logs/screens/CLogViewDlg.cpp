#include "CLogViewDlg.h"

#include "CLogChart.h"
#include "CReadAlarmsLogsDlg.h"
#include "CSpreadSheet.h"
#include "CWaitCursor.h"
#include "ControlRegistry.h"
#include "DatabaseUtility.h"
#include "Help.h"
#include "LogPlugins.h"
#include "LogSources.h"
#include "LogsStrings.h"
#include "MessageBox.h"
#include "ScreenHelpers.h"
#include "SpreadIds.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QToolBar>
#include <QVBoxLayout>
#include <map>
#include <mutex>

namespace qenlogs {

// The project's unit system, read when a view starts: 1 metric, anything else British.
int g_EngineeringUnitSystem = 0;
// The caller's controller, kept while the library stays loaded.
ControllerData g_CallerControllerData;

namespace {

std::mutex chooserMutex;
LogFileChooser& chooser()
{
    static LogFileChooser c = [](QWidget* parent, const QString& filter) {
        QFileDialog dialog(parent);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilters(filter.split(QStringLiteral(";;")));
        dialog.setDefaultSuffix(QStringLiteral("txt"));
        dialog.selectFile(QStringLiteral("LogFile"));
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().front()
                                                                                       : QString();
    };
    return c;
}

std::mutex printerMutex;
ChartPrinterProvider& printerProvider()
{
    static ChartPrinterProvider p = [](QWidget* parent) -> std::unique_ptr<QPrinter> {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        QPrintDialog dialog(printer.get(), parent);
        if (dialog.exec() != QDialog::Accepted)
            return nullptr;
        return printer;
    };
    return p;
}

struct ToolButton {
    int id;
    const char* text;
    int tip; // the string of the button's tip
};
// In the tool bar's order; 0 is the separator. The zoom buttons' own ids name status texts, so their
// tips have strings of their own.
constexpr ToolButton toolButtons[] = {
    {ID_LOG_REFRESH, "Refresh", ID_LOG_REFRESH}, {ID_TABLE_VIEW, "Table View", ID_TABLE_VIEW},
    {ID_GRAPH_VIEW, "Graph View", ID_GRAPH_VIEW}, {ID_LOG_SAVE, "Save", ID_LOG_SAVE},
    {ID_LOG_PRINT, "Print", ID_LOG_PRINT},       {ID_LOG_HELP, "Help", ID_LOG_HELP},
    {0, nullptr, 0},                             {ID_LOG_CLOSE, "Close", ID_LOG_CLOSE},
    {ID_ZOOM_IN, "Zoom In", IDS_ZOOM_IN_TIP},    {ID_ZOOM_OUT, "Zoom Out", IDS_ZOOM_OUT_TIP},
};

// A tool tip: the string up to its first line feed, at most 80 characters.
QString TipOf(int id)
{
    return LoadString(id).section(QLatin1Char('\n'), 0, 0).left(80);
}

const QString lineBreak = QStringLiteral("\r\n");

// The first line break of a cell made one blank, as the files write titles and time stamps.
QString OneLine(QString text)
{
    const qsizetype at = text.indexOf(lineBreak);
    if (at >= 0)
        text.replace(at, lineBreak.size(), QLatin1Char(' '));
    return text;
}

QString Right(const QString& text, int width)
{
    return text.rightJustified(width, QLatin1Char(' '), false);
}

} // namespace

ChartPrinterProvider SetChartPrinterProvider(ChartPrinterProvider provider)
{
    std::lock_guard lock(printerMutex);
    return std::exchange(printerProvider(), std::move(provider));
}

LogFileChooser SetLogFileChooser(LogFileChooser newChooser)
{
    std::lock_guard lock(chooserMutex);
    return std::exchange(chooser(), std::move(newChooser));
}

CLogViewDlg::CLogViewDlg(std::unique_ptr<LogViewRequest> request, QWidget* owner)
    : QDialog(owner, Qt::Window)
    , m_pRequest(std::move(request))
{
    pluginkit::Named(this, IDD_LOG_VIEW);
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_Sheet = qobject_cast<pluginkit::CSpreadSheet*>(
        platform::createControl(QString::fromLatin1(pluginkit::SpreadSheetClassId), this));
    pluginkit::Named(m_Sheet, IDC_LOG_SHEET);
    m_Sheet->SetCol(-1);
    m_Sheet->SetRow(-1);
    m_Sheet->SetCellType(pluginkit::SpreadCellType::Static);
    connect(m_Sheet, &pluginkit::CSpreadSheet::RightClick, this, [this](int clickType, int, int, int x, int y) {
        if (clickType != 1)
            return;
        QMenu menu(this);
        pluginkit::Named(&menu, IDR_LOG_TOOLBAR);
        QAction* copy = menu.addAction(tr("Copy"));
        pluginkit::Named(copy, ID_LOG_COPY);
        connect(copy, &QAction::triggered, this, &CLogViewDlg::OnCopy);
        menu.exec(m_Sheet->mapToGlobal(QPoint(x, y)));
    });
    m_Chart = new CLogChart(this);
    m_Chart->hide();
    CreateToolBar();
    connect(m_Chart, &CLogChart::ZoomStateChanged, this, [this] {
        const bool chart = m_pRequest->DisplayType == 1;
        Action(ID_ZOOM_IN)->setEnabled(chart && m_Chart->ZoomInEnabled());
        Action(ID_ZOOM_OUT)->setEnabled(chart && m_Chart->ZoomOutEnabled());
    });
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(m_ToolBar);
    layout->addWidget(m_Sheet, 1);
    layout->addWidget(m_Chart, 1);
    resize(720, 480);
}

CLogViewDlg::~CLogViewDlg()
{
    emit Closed(this);
}

int CLogViewDlg::Kind() const
{
    if (m_pRequest->Controller.Controller_Type == ctype::VN36C)
        return RuntimeLog;
    return m_pRequest->LogType;
}

int CLogViewDlg::PointCount() const
{
    return m_pRequest->pSelectedNames ? int(m_pRequest->pSelectedNames->size()) : 0;
}

QString CLogViewDlg::TitleText(const LogViewRequest& request)
{
    if (request.Controller.Controller_Type == ctype::VN36C)
        return LoadString(IDS_RUNTIME_TITLE);
    switch (request.LogType) {
    case BypassLog:
        return LoadString(IDS_BYPASS_TITLE);
    case EnergyLog:
        return LoadString(IDS_ENERGY_TITLE);
    case RuntimeLog:
        return LoadString(IDS_RUNTIME_TITLE);
    case TrendLog:
        return LoadString(IDS_TREND_TITLE);
    default:
        return {};
    }
}

QAction* CLogViewDlg::Action(int id) const
{
    return m_ToolBar->findChild<QAction*>(QString::number(id));
}

void CLogViewDlg::CreateToolBar()
{
    m_ToolBar = new QToolBar(this);
    pluginkit::Named(m_ToolBar, IDR_LOG_TOOLBAR);
    m_ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const std::map<int, void (CLogViewDlg::*)()> handlers{
        {ID_LOG_REFRESH, &CLogViewDlg::OnRefresh}, {ID_TABLE_VIEW, &CLogViewDlg::OnToggleView},
        {ID_GRAPH_VIEW, &CLogViewDlg::OnToggleView}, {ID_LOG_SAVE, &CLogViewDlg::OnSave},
        {ID_LOG_PRINT, &CLogViewDlg::OnPrint},     {ID_LOG_HELP, &CLogViewDlg::OnHelp},
        {ID_LOG_CLOSE, &CLogViewDlg::OnCloseButton}, {ID_ZOOM_IN, &CLogViewDlg::OnZoomIn},
        {ID_ZOOM_OUT, &CLogViewDlg::OnZoomOut},
    };
    for (const ToolButton& b : toolButtons) {
        if (!b.id) {
            m_ToolBar->addSeparator();
            continue;
        }
        QAction* action = m_ToolBar->addAction(tr(b.text));
        pluginkit::Named(action, b.id);
        action->setToolTip(TipOf(b.tip));
        connect(action, &QAction::triggered, this, handlers.at(b.id));
    }
}

void CLogViewDlg::PostClose()
{
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

bool CLogViewDlg::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    if (const std::optional<int> units = ProjectUnitSystem())
        g_EngineeringUnitSystem = *units;
    if (!ReadLog()) {
        FreeLogData();
        PostClose();
        return false;
    }
    if (!FillTable()) {
        PostClose();
        return false;
    }
    SetupChart();
    OnToggleView();
    setWindowTitle(TitleText(*m_pRequest) + m_pRequest->Controller.Controller_Name);
    return true;
}

// --- Reading

int CLogViewDlg::ReadLog()
{
    const int type = m_pRequest->Controller.Controller_Type;
    if (type == ctype::VN36A)
        return ReadLogFields();
    if (type == ctype::VN36C)
        return ReadRuntimeLogData();
    return 0;
}

void CLogViewDlg::FreeLogData()
{
    m_RuntimeData.clear();
    m_BypassData.clear();
    m_EnergyData.clear();
    m_TrendData.clear();
}

int CLogViewDlg::ReadLogFields()
{
    pluginkit::CWaitCursor wait;
    const size_t points = size_t(PointCount());
    void* buffer = nullptr;
    switch (m_pRequest->LogType) {
    case RuntimeLog:
        m_RuntimeData.assign(points, 0);
        buffer = m_RuntimeData.data();
        break;
    case BypassLog:
        m_BypassData.assign(4 * points, 0);
        buffer = m_BypassData.data();
        break;
    case EnergyLog:
        m_EnergyData.assign(EnergyLogDays, EnergyDayRecord());
        buffer = m_EnergyData.data();
        break;
    case TrendLog:
        m_TrendData.assign(points, TrendPointData());
        buffer = m_TrendData.data();
        break;
    default:
        return 0;
    }
    const std::optional<int> result = CallLogPlugin<ReadLogFieldsFromControllerFn>(
        m_pRequest->Controller.Controller_Type, pluginexports::ReadLogFieldsFromController, {}, m_pRequest.get(), &buffer);
    return result.value_or(0) != 0 ? 1 : 0;
}

int CLogViewDlg::ReadRuntimeLogData()
{
    pluginkit::CWaitCursor wait;
    m_RuntimeData.assign(size_t(PointCount()), 0);
    void* buffer = m_RuntimeData.data();
    const std::optional<int> result = CallLogPlugin<GetRuntimeLogDataFn>(
        m_pRequest->Controller.Controller_Type, pluginexports::GetRuntimeLogData, {}, m_pRequest.get(), &buffer);
    return result.value_or(0) != 0 ? 1 : 0;
}

// --- Commands

void CLogViewDlg::UpdateViewButtons()
{
    const bool chart = m_pRequest->DisplayType == 1;
    Action(ID_GRAPH_VIEW)->setEnabled(!chart);
    Action(ID_TABLE_VIEW)->setEnabled(chart);
}

void CLogViewDlg::OnToggleView()
{
    if (!m_bFirstToggle)
        m_pRequest->DisplayType = m_pRequest->DisplayType == 1 ? 0 : 1;
    m_bFirstToggle = false;
    const bool chart = m_pRequest->DisplayType == 1;
    m_Sheet->setVisible(!chart);
    m_Chart->setVisible(chart);
    Action(ID_ZOOM_IN)->setEnabled(false);
    Action(ID_ZOOM_OUT)->setEnabled(false);
    if (chart)
        m_Chart->ShowControls();
    UpdateViewButtons();
}

int CLogViewDlg::SetupChart()
{
    CLogChart::Data data;
    data.kind = Kind();
    data.names = m_pRequest->pSelectedNames ? *m_pRequest->pSelectedNames : QStringList();
    data.runtime = &m_RuntimeData;
    data.bypass = &m_BypassData;
    data.energy = &m_EnergyData;
    data.trend = &m_TrendData;
    return m_Chart->SetupChart(data, m_pRequest->DisplayType == 1);
}

void CLogViewDlg::OnRefresh()
{
    pluginkit::CWaitCursor wait;
    // The log as shown stays when the read fails.
    const auto runtime = m_RuntimeData;
    const auto bypass = m_BypassData;
    const auto energy = m_EnergyData;
    const auto trend = m_TrendData;
    FreeLogData();
    if (!ReadLog()) {
        m_RuntimeData = runtime;
        m_BypassData = bypass;
        m_EnergyData = energy;
        m_TrendData = trend;
        platform::MessageBox(LoadString(IDS_UNABLE_TO_DISPLAY));
        return;
    }
    if (!FillTable() || !SetupChart()) {
        platform::MessageBox(LoadString(IDS_UNABLE_TO_DISPLAY));
        FreeLogData();
        PostClose();
        return;
    }
    if (m_pRequest->DisplayType == 1)
        m_Chart->ShowControls();
}

void CLogViewDlg::OnCloseButton()
{
    FreeLogData();
    PostClose();
}

void CLogViewDlg::OnHelp()
{
    platform::showHelp(GetModuleDirectory() + QStringLiteral("/Lumetra.hlp"), QStringLiteral("Read Alarms and Logs"));
}

void CLogViewDlg::OnCopy()
{
    m_Sheet->ClipboardCopy();
}

void CLogViewDlg::OnPrint()
{
    if (m_pRequest->DisplayType == 1) {
        std::unique_ptr<QPrinter> printer = [this] {
            std::lock_guard lock(printerMutex);
            return printerProvider();
        }()(this);
        if (!printer)
            return;
        printer->setDocName(QStringLiteral("LOGS"));
        QPainter painter(printer.get());
        const QRect page = painter.viewport();
        const double scale = std::min(page.width() / double(m_Chart->width()), page.height() / double(m_Chart->height()));
        painter.scale(scale, scale);
        m_Chart->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        return;
    }
    // All pages only: no page numbers, no selection, no printing to a file.
    m_Sheet->SetPrintDialogOptions(int(QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintCollateCopies));
    m_Sheet->SetPrintAbortText(LoadString(IDS_PRINT_ABORT));
    m_Sheet->SetPrintJobName(QStringLiteral("LOGS"));
    m_Sheet->SetPrintHeader(TitleText(*m_pRequest) + m_pRequest->Controller.Controller_Name);
    m_Sheet->SetPrintFooter(QStringLiteral("/cPage #/p"));
    m_Sheet->SetPrintMargins(1440, 720, 1440, 720);
    m_Sheet->Print();
}

void CLogViewDlg::OnZoomIn()
{
    m_Chart->ZoomIn();
}

void CLogViewDlg::OnZoomOut()
{
    m_Chart->ZoomOut();
}

void CLogViewDlg::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit Closed(this);
}

void CLogViewDlg::keyPressEvent(QKeyEvent* event)
{
    // Enter and Escape close the view, and go no further.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        event->accept();
        close();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void CLogViewDlg::reject()
{
    close();
}

// --- Files

void CLogViewDlg::OnSave()
{
    const QString path = [this] {
        std::lock_guard lock(chooserMutex);
        return chooser();
    }()(this, QStringLiteral("Text Files (*.txt);;Comma Separated Files (*.csv);;All Files (*.*)"));
    if (!path.isEmpty())
        SaveTo(path);
}

bool CLogViewDlg::SaveTo(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    const bool text = suffix.compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0;
    const bool csv = suffix.compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0;
    QString contents = text || csv ? FileText(csv) : QString();
    contents.replace(QLatin1Char('\n'), lineBreak);
    // Written whole or not at all: an existing file stays as it was on a failure.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents.toLocal8Bit()) < 0 || !file.commit()) {
        platform::MessageBox(LoadString(IDS_FILE_NOT_CREATED) + path, platform::MB_OK | platform::MB_ICONWARNING);
        return false;
    }
    return true;
}

QString CLogViewDlg::FileText(bool csv) const
{
    const int rows = m_Sheet->RowCount();
    QString out;
    auto rule = [](int n) { return QString(n, QLatin1Char('-')) + QLatin1Char('\n'); };
    switch (Kind()) {
    case BypassLog:
        if (csv) {
            out += QStringLiteral("Point Name, Last Initiated Date & Time, Current Months Time, Last Months Time\n");
            for (int r = 1; r <= rows; ++r)
                out += QStringList{Cell(1, r), Cell(2, r), Cell(3, r), Cell(4, r)}.join(QLatin1Char(',')) + '\n';
        } else {
            out += QStringLiteral("\n\n") + Right("Point Name", 20) + Right("Last Initiated Date & Time", 30) +
                   Right("Current Months Time", 22) + Right("Last Months Time", 17) + '\n' + rule(90) + rule(90);
            for (int r = 1; r <= rows; ++r)
                out += Right(Cell(1, r), 20) + Right(Cell(2, r), 30) + Right(Cell(3, r), 22) + Right(Cell(4, r), 17) + '\n';
        }
        break;
    case RuntimeLog:
        if (csv) {
            out += QStringLiteral("\n\nPoint Name, Time(Hrs)\n");
            for (int r = 1; r <= rows; ++r)
                out += Cell(1, r) + QStringLiteral(", ") + Cell(2, r) + '\n';
        } else {
            out += QStringLiteral("\n\n") + Right("Point Name", 20) + Right("Time(Hrs)", 20) + '\n' + rule(50) + rule(50);
            for (int r = 1; r <= rows; ++r)
                out += Right(Cell(1, r), 20) + Right(Cell(2, r), 20) + '\n';
        }
        break;
    case EnergyLog: {
        const QStringList titles{"Date", "Energy(KWH)", "Peak Power", "Peak Time", "Degree Day"};
        const int widths[] = {10, 12, 12, 12, 13};
        auto line = [&](const QStringList& cells) {
            if (csv)
                return cells.join(QStringLiteral(", ")) + '\n';
            QString l;
            for (int c = 0; c < 5; ++c)
                l += Right(cells.value(c), widths[c]);
            return l + '\n';
        };
        out += line(titles);
        if (!csv)
            out += rule(60) + rule(60);
        for (int r = 1; r <= rows; ++r)
            out += line({Cell(1, r), Cell(2, r), Cell(3, r), Cell(4, r), Cell(5, r)});
        break;
    }
    case TrendLog: {
        const int pairs = (m_Sheet->ColumnCount() & 0xFF) / 2;
        for (int k = 1; k <= pairs; ++k) {
            const int timeCol = 2 * k - 1, valueCol = 2 * k;
            out += QStringLiteral("\n\nPoint Name:- ") + Right(OneLine(Cell(valueCol, 0)), 20) + '\n';
            out += csv ? QStringLiteral("Time Stamp, Value\n")
                       : QStringLiteral("\n") + Right("Time Stamp", 20) + Right("Value", 20) + '\n' + rule(45);
            for (int r = 1; r <= rows; ++r) {
                const QString time = Cell(timeCol, r), value = Cell(valueCol, r);
                if (time.isEmpty() || value.isEmpty())
                    break;
                out += csv ? OneLine(time) + QStringLiteral(", ") + value + '\n'
                           : Right(OneLine(time), 20) + Right(value, 20) + '\n';
            }
        }
        break;
    }
    default:
        break;
    }
    return out;
}

} // namespace qenlogs
