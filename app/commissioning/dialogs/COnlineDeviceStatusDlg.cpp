// The device status grid: its columns, rows, widths, sort, colours, tips, printing and help.
#include "COnlineDeviceStatusDlg.h"

#include "CNetwork.h"
#include "CProject.h"
#include "CSpreadSheet.h"
#include "CWorkspace.h"
#include "CommState.h"
#include "CommissioningPrompts.h"
#include "CommissioningSteps.h"
#include "DeviceStatusStrings.h"
#include "DialogSupport.h"
#include "IProgressObserver.h"
#include "MessageBox.h"
#include "RunBoxes.h"
#include "SharedFunctions.h"
#include "strings.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <set>

using commsteps::text;

namespace {

// Header texts of the two templates' stored layouts (1561, 1562).
struct ColumnHeading {
    const char* normal;
    const char* create;
};
constexpr ColumnHeading kHeadings[] = {
    {"Sl.No", "SL No"},
    {"Add", "Add"},
    {"Device", "Device"},
    {"Type", "Type"},
    {"Status", "Status"},
    {"DomainID", "Domain ID"},
    {"Subnet/Node", "Subnet/Node"},
    {"Neuron ID", "Neuron ID"},
    {"Node State", "Node State"},
    {"Last Reset Cause", "Last Reset Cause"},
    {"Last Error Logged", "Last Error Logged"},
    {"Transmission errors", "Transmission errors"},
    {"Transaction timeouts", "Transaction timeouts"},
    {"Receive transaction full errors", "Receive transaction full errors"},
    {"Lost messages", "Lost messages"},
    {"Missed messages", "Missed messages"},
    {"", ""},
};

// COLORREF values are 0x00BBGGRR.
QColor fromColorRef(unsigned colorRef)
{
    return QColor(int(colorRef & 0xFF), int((colorRef >> 8) & 0xFF), int((colorRef >> 16) & 0xFF));
}
constexpr unsigned kWhite = 0xFFFFFF;
constexpr unsigned kLightBand = 0xFAFAFA;
constexpr unsigned kDarkBand = 0xC8C8C8;
constexpr unsigned kClash = 0x6464FA;
constexpr double kRowHeight = 14;
constexpr int kMaxNameLength = 18;

QPushButton* button(QWidget* parent, int id, const char* caption)
{
    auto* b = new QPushButton(text(caption), parent);
    b->setObjectName(QString::number(id));
    b->setAutoDefault(false);
    return b;
}

// The grid's tips come from the dialog, asked for the cell under the mouse.
class TipFilter : public QObject {
public:
    TipFilter(COnlineDeviceStatusDlg* dialog, QTableWidget* table) : QObject(dialog), m_dialog(dialog), m_table(table) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip)
            return QObject::eventFilter(watched, event);
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = m_table->indexAt(help->pos());
        const QString tip = index.isValid() ? m_dialog->OnGridTextTipFetch(index.column() + 1, index.row() + 1) : QString();
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, m_table);
        return true;
    }

private:
    COnlineDeviceStatusDlg* m_dialog;
    QTableWidget* m_table;
};

} // namespace

COnlineDeviceStatusDlg::COnlineDeviceStatusDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("1561"));
    setWindowTitle(text(devstr::ONLINE_CAPTION));
    m_grid = new pluginkit::CSpreadSheet(this);
    m_grid->setObjectName(QStringLiteral("1390"));
    m_grid->setMinimumSize(860, 300);

    QPushButton* close = button(this, 1083, "Close");
    QPushButton* help = button(this, 1084, "Help");
    QPushButton* print = button(this, 1031, "&Print");
    QPushButton* resetAddress = button(this, 1367, devstr::RESET_SUBNET_NODE);
    QPushButton* online = button(this, 1006, devstr::SET_CONFIG_ONLINE);
    QPushButton* clear = button(this, 1368, devstr::CLEAR_STATUS);
    QPushButton* resetImage = button(this, 1085, devstr::RESET_IMAGE);
    m_updateNetwork = button(this, 1032, devstr::UPDATE_NETWORK);
    m_selectAll = button(this, 1040, devstr::SELECT_ALL_NEW);
    m_selectAll->setCheckable(true);
    m_normalOnly = {resetAddress, online, clear, resetImage};

    auto* legend = new QGroupBox(text(devstr::LEGEND), this);
    auto* legendLines = new QVBoxLayout(legend);
    legendLines->addWidget(new QLabel(text(devstr::LEGEND_UNKNOWN), legend));
    legendLines->addWidget(new QLabel(text(devstr::LEGEND_CLASH), legend));

    auto* actions = new QHBoxLayout;
    for (QPushButton* b : {resetAddress, online, clear, resetImage, m_selectAll, m_updateNetwork})
        actions->addWidget(b);
    actions->addStretch(1);
    auto* lower = new QHBoxLayout;
    lower->addWidget(legend, 1);
    auto* closing = new QVBoxLayout;
    closing->addWidget(print);
    closing->addWidget(close);
    closing->addWidget(help);
    closing->addStretch(1);
    lower->addLayout(closing);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(actions);
    layout->addLayout(lower);

    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &COnlineDeviceStatusDlg::OnHelp);
    connect(print, &QPushButton::clicked, this, &COnlineDeviceStatusDlg::OnPrint);
    connect(resetAddress, &QPushButton::clicked, this, &COnlineDeviceStatusDlg::OnResetSubnetNodeID);
    connect(online, &QPushButton::clicked, this, &COnlineDeviceStatusDlg::OnSetConfigOnline);
    connect(clear, &QPushButton::clicked, this, &COnlineDeviceStatusDlg::OnClearStatus);
    connect(resetImage, &QPushButton::clicked, this, &COnlineDeviceStatusDlg::OnResetNetworkImage);
    connect(m_updateNetwork, &QPushButton::clicked, this, &COnlineDeviceStatusDlg::OnUpdateNetwork);
    connect(m_selectAll, &QPushButton::clicked, this, &COnlineDeviceStatusDlg::OnSelectAllNewDevices);

    using pluginkit::CSpreadSheet;
    connect(m_grid, &CSpreadSheet::Click, this, &COnlineDeviceStatusDlg::OnGridClick);
    connect(m_grid, &CSpreadSheet::RightClick, this, [this](int clickType, int col, int row, int, int) {
        if (clickType == 1)
            OnGridRightClick(col, row);
    });
    connect(m_grid, &CSpreadSheet::ButtonClicked, this,
            [this](int col, int row, int) { OnGridButtonClicked(col, row); });
    connect(m_grid, &CSpreadSheet::ComboSelChange, this, &COnlineDeviceStatusDlg::OnGridComboSelChange);
    connect(m_grid, &CSpreadSheet::Change, this, &COnlineDeviceStatusDlg::OnGridChange);
    QHeaderView* header = m_grid->Table()->horizontalHeader();
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header, &QHeaderView::customContextMenuRequested, this,
            [this, header](const QPoint& at) { OnGridRightClick(header->logicalIndexAt(at) + 1, 0); });
    m_grid->Table()->viewport()->installEventFilter(new TipFilter(this, m_grid->Table()));

    BuildColumnMenu();
    SetCreateNetworkMode(0);
}

COnlineDeviceStatusDlg::~COnlineDeviceStatusDlg() = default;

int COnlineDeviceStatusDlg::SetCreateNetworkMode(int mode)
{
    m_status.SetMode(mode);
    const bool create = mode == 1;
    setObjectName(create ? QStringLiteral("1562") : QStringLiteral("1561"));
    setWindowTitle(text(create ? devstr::CREATE_CAPTION : devstr::ONLINE_CAPTION));
    for (QWidget* w : m_normalOnly)
        w->setVisible(!create);
    m_updateNetwork->setVisible(create);
    m_selectAll->setVisible(create);
    return 1;
}

int COnlineDeviceStatusDlg::exec()
{
    if (!OnInitDialog())
        return QDialog::Rejected;
    return QDialog::exec();
}

bool COnlineDeviceStatusDlg::OnInitDialog()
{
    const bool create = m_status.Mode() == 1;
    objdlg::WaitCursor wait;
    int rows = 0;
    {
        // Finding the nodes and reading each takes seconds: the status bar shows it, and past a second
        // the program's progress box in front of the window that opened the dialog.
        objdlg::StatusProgress progress(text(devstr::READING_STATUS), 1);
        objdlg::ProgressBox box(parentWidget() ? parentWidget()->window() : nullptr, text(devstr::READING_STATUS));
        if (!create)
            m_status.LoadStatusTexts();
        m_status.FindNodes();
        rows = m_status.BuildDeviceRows();
    }
    // With the network interface gone there is nothing to show here.
    if (!SiteStillAnswers())
        return false;
    if (rows == 0) {
        platform::MessageBox(text(devstr::NO_DEVICE_FOUND));
        return false;
    }
    SetUpColumns();
    FillGrid();
    m_status.ClearFoundNodes();
    RefreshChoices();
    m_grid->SetRowHeight(-1, kRowHeight);
    MarkBoldRows(); // measured as they show
    SetColumnWidths();
    LockGridCells();
    if (create) {
        for (int col : {ColStatus, ColDomain, ColSubnetNode, ColNodeState, ColResetCause, ColErrorLog,
                        ColTransmissionErrors, ColTransactionTimeouts, ColReceiveFull, ColLostMessages,
                        ColMissedMessages, ColIndex})
            m_grid->SetColHidden(col, true);
        m_updateNetwork->setEnabled(m_status.RowCount() > m_status.ProjectRowCount());
    } else {
        m_grid->SetColHidden(ColAdd, true);
        m_grid->SetColHidden(ColIndex, true);
    }
    FitWidthToColumns();
    OnGridClick(ColNumber, 0);
    OnGridClick(ColNumber, 0);
    return true;
}

bool COnlineDeviceStatusDlg::SiteStillAnswers()
{
    // Read to its end on a request nobody answered: whether the network interface is gone the window's
    // own check tells, says once and shows. Its notice names the device whose read went unanswered and
    // what was read, as a commissioning run's does.
    if (!comm::connectionState().requestUnanswered)
        return true;
    const UnansweredRead& read = m_status.Unanswered();
    QStringList said;
    std::optional<runboxes::Scope> named;
    if (!read.device.isEmpty()) {
        said << read.failure;
        named.emplace(read.device, said);
    }
    return QueryInterfaceStatus() != 0;
}

// The grid's columns are as wide as their texts; the dialog grows to show them all when the screen
// has room, else the grid scrolls.
void COnlineDeviceStatusDlg::FitWidthToColumns()
{
    QTableWidget* table = m_grid->Table();
    int wanted = table->verticalScrollBar()->sizeHint().width() + 2 * table->frameWidth() + 4;
    for (int col = 0; col < table->columnCount(); ++col)
        if (!table->isColumnHidden(col))
            wanted += table->columnWidth(col);
    int room = wanted;
    if (const QScreen* screen = this->screen())
        room = screen->availableGeometry().width() - 80;
    m_grid->setMinimumWidth(std::max(860, std::min(wanted, room)));
}

void COnlineDeviceStatusDlg::SetUpColumns()
{
    using pluginkit::SpreadCellType;
    m_grid->SetColumnCount(ColumnCount);
    m_grid->SetRowHeadersShown(false);
    m_grid->SetSelectMode(pluginkit::SpreadSelectMode::Row);
    const bool create = m_status.Mode() == 1;
    for (int col = 1; col <= ColumnCount; ++col) {
        m_grid->SetCol(col);
        m_grid->SetRow(0);
        m_grid->SetText(text(create ? kHeadings[col - 1].create : kHeadings[col - 1].normal));
    }
    const std::pair<int, SpreadCellType> types[] = {{ColNumber, SpreadCellType::Numeric},
                                                    {ColAdd, SpreadCellType::CheckBox},
                                                    {ColNeuronID, SpreadCellType::DropDownList},
                                                    {ColIndex, SpreadCellType::Numeric}};
    for (auto [col, type] : types) {
        m_grid->SetCol(col);
        m_grid->SetRow(-1);
        m_grid->SetCellType(type);
    }
    m_grid->SetCol(ColDevice);
    m_grid->SetRow(-1);
    m_grid->SetMaxTextLength(kMaxNameLength);
    // Names are upper case, as New Controller makes them.
    m_grid->SetTextRule({&objchk::IsNameCharacter, true, 0, objdlg::NameCharactersText()});
}

void COnlineDeviceStatusDlg::SetCellText(int col, int row, const QString& value)
{
    m_grid->SetCol(col);
    m_grid->SetRow(row);
    m_grid->SetText(value);
}

QString COnlineDeviceStatusDlg::CellText(int col, int row) const
{
    m_grid->SetCol(col);
    m_grid->SetRow(row);
    return m_grid->Text();
}

int COnlineDeviceStatusDlg::IndexOfRow(int row) const
{
    bool ok = false;
    const int index = CellText(ColIndex, row).toInt(&ok);
    return ok && index >= 0 && index < m_status.RowCount() ? index : -1;
}

void COnlineDeviceStatusDlg::FillGrid()
{
    m_grid->SetRowCount(m_status.RowCount());
    const bool foundTicked = m_status.FillTicks();
    m_status.LockCells();
    for (int r = 1; r <= m_status.RowCount(); ++r) {
        SetCellText(ColNumber, r, QString::number(r));
        SetCellText(ColIndex, r, QString::number(r - 1));
        ShowRow(r);
        SetBox(r, m_status.Marks(r - 1).ticked);
    }
    m_selectAll->setChecked(true);
    m_selectAll->setEnabled(foundTicked);
}

void COnlineDeviceStatusDlg::ShowRow(int row)
{
    const DeviceRow& d = m_status.Row(IndexOfRow(row));
    const std::pair<int, const QString*> cells[] = {
        {ColDevice, &d.strDeviceName},
        {ColType, &d.strType},
        {ColStatus, &d.strStatus},
        {ColDomain, &d.strDomainID},
        {ColSubnetNode, &d.strSubnetNode},
        {ColNodeState, &d.strNodeState},
        {ColResetCause, &d.strResetCause},
        {ColErrorLog, &d.strErrorLog},
        {ColTransmissionErrors, &d.strTransmissionErrors},
        {ColTransactionTimeouts, &d.strTransactionTimeouts},
        {ColReceiveFull, &d.strReceiveTransactionFullErrors},
        {ColLostMessages, &d.strLostMessages},
        {ColMissedMessages, &d.strMissedMessages},
    };
    for (auto [col, value] : cells)
        SetCellText(col, row, *value);
}

void COnlineDeviceStatusDlg::SetBox(int row, bool ticked)
{
    m_bSettingBoxes = true;
    SetCellText(ColAdd, row, ticked ? QStringLiteral("1") : QStringLiteral("0"));
    m_bSettingBoxes = false;
}

void COnlineDeviceStatusDlg::LockGridCells()
{
    m_grid->SetCol(-1);
    m_grid->SetRow(-1);
    m_grid->SetLock(true);
    for (int r = 1; r <= m_grid->RowCount(); ++r) {
        const DeviceRowMarks& marks = m_status.Marks(IndexOfRow(r));
        for (auto [col, locked] : {std::pair{int(ColAdd), marks.addLocked}, std::pair{int(ColDevice), marks.nameLocked},
                                   std::pair{int(ColNeuronID), marks.neuronIDLocked}}) {
            m_grid->SetCol(col);
            m_grid->SetRow(r);
            m_grid->SetLock(locked);
        }
    }
}

void COnlineDeviceStatusDlg::SetColumnWidths()
{
    QTableWidget* table = m_grid->Table();
    const double charWidth = std::max(1, table->fontMetrics().horizontalAdvance(QLatin1Char('0')));
    const QFontMetrics headerMetrics(table->horizontalHeader()->font());
    const bool create = m_status.Mode() == 1;
    for (int col = 1; col < ColIndex; ++col) {
        m_grid->SetCol(col);
        m_grid->SetRow(0);
        double widest = (headerMetrics.horizontalAdvance(m_grid->Text()) + 8) / charWidth;
        for (int r = 1; r <= m_grid->RowCount(); ++r) {
            m_grid->SetRow(r);
            widest = std::max(widest, m_grid->TextWidthNeeded());
        }
        m_grid->SetColWidth(col, create ? widest * 1.5 : widest + 2.0);
    }
}

void COnlineDeviceStatusDlg::OnGridClick(int col, int row)
{
    if (row != 0 || col < 1 || col > ColumnCount || m_grid->RowCount() == 0)
        return;
    m_bSortAscending = !m_bSortAscending;
    m_grid->SetBlockMode(true);
    m_grid->SetCol(1);
    m_grid->SetRow(1);
    m_grid->SetCol2(ColumnCount);
    m_grid->SetRow2(m_grid->RowCount());
    m_grid->SortBlock(col, m_bSortAscending);
    m_grid->SetBlockMode(false);
    MarkBoldRows();
    ColourRows();
}

void COnlineDeviceStatusDlg::MarkBoldRows()
{
    m_grid->SetCol(-1);
    m_grid->SetRow(-1);
    m_grid->SetFontBold(false);
    for (int r = 1; r <= m_grid->RowCount(); ++r) {
        if (!m_status.IsBold(IndexOfRow(r)))
            continue;
        m_grid->SetBlockMode(true);
        m_grid->SetCol(1);
        m_grid->SetCol2(ColumnCount);
        m_grid->SetRow(r);
        m_grid->SetRow2(r);
        m_grid->SetFontBold(true);
        m_grid->SetBlockMode(false);
    }
}

void COnlineDeviceStatusDlg::ColourRows()
{
    for (int r = 1; r <= m_grid->RowCount(); ++r) {
        unsigned colour = ((r - 1) / 3) % 2 == 0 ? kLightBand : kDarkBand;
        if (m_status.IsClash(IndexOfRow(r)))
            colour = kClash;
        m_grid->SetBlockMode(true);
        m_grid->SetCol(1);
        m_grid->SetCol2(ColumnCount);
        m_grid->SetRow(r);
        m_grid->SetRow2(r);
        m_grid->SetBackColor(fromColorRef(kWhite));
        m_grid->SetBackColor(fromColorRef(colour));
        m_grid->SetBlockMode(false);
    }
}

QString COnlineDeviceStatusDlg::OnGridTextTipFetch(int /*col*/, int row) const
{
    if (row < 1 || row > m_grid->RowCount())
        return {};
    const int index = IndexOfRow(row);
    return index < 0 ? QString() : m_status.TipText(index);
}

std::vector<int> COnlineDeviceStatusDlg::SelectedIndexes() const
{
    std::set<int> rows;
    for (int i = 0; i < m_grid->SelectionCount(); ++i) {
        const pluginkit::SpreadBlock block = m_grid->Selection(i);
        const int first = block.row < 0 ? 1 : block.row;
        const int last = block.row2 < 0 ? m_grid->RowCount() : block.row2;
        for (int r = first; r <= last; ++r)
            rows.insert(r);
    }
    if (rows.empty() && m_grid->ActiveRow() >= 1)
        rows.insert(m_grid->ActiveRow());
    std::vector<int> indexes;
    for (int r : rows)
        if (const int index = IndexOfRow(r); index >= 0)
            indexes.push_back(index);
    return indexes;
}

void COnlineDeviceStatusDlg::RefreshRows(const std::vector<int>& indexes)
{
    for (int r = 1; r <= m_grid->RowCount(); ++r)
        if (std::find(indexes.begin(), indexes.end(), IndexOfRow(r)) != indexes.end())
            ShowRow(r);
}

void COnlineDeviceStatusDlg::OnPrint()
{
    CProject* project = CurrentProject();
    CNetwork* network = project ? project->CurrentNetwork() : nullptr;
    QString date;
    FormatCurrentDateTime(date);
    const QString names = text(devstr::PRINT_PROJECT).arg(project ? project->GetName() : QString(),
                                                          network ? network->GetName() : QString());
    m_grid->SetPrintJobName(text(devstr::PRINT_JOB));
    m_grid->SetPrintHeader(text(devstr::PRINT_TITLE) + QStringLiteral("/n/n") + date + QLatin1Char(' ') + names +
                           QStringLiteral("/n"));
    m_grid->SetPrintFooter(QString());
    m_grid->SetPrintMargins(300, 720, 300, 720);
    m_grid->Print();
}

void COnlineDeviceStatusDlg::OnHelp()
{
    objdlg::ShowHelp(text(m_status.Mode() == 1 ? devstr::CREATE_HELP : devstr::ONLINE_HELP));
}
