#include "CAlarmLogsDlg.h"

#include "AlarmIds.h"
#include "CAlarmCtrl.h"
#include "CSpreadSheet.h"
#include "ControlRegistry.h"
#include "DialogKeyHook.h"
#include "DialogUnits.h"
#include "SpreadIds.h"

#include <QPushButton>

namespace alarmctl {

namespace {
constexpr int maxCellText = 150;

// "%-15s: " and the text.
QString labelled(const char* label, const QString& text)
{
    return QString::fromLatin1(label).leftJustified(15, QLatin1Char(' ')) + QStringLiteral(": ") + text;
}

QString detailsText(const AlarmRecord& record)
{
    const QString blanks = QStringLiteral("  ");
    QStringList lines{labelled("Device Name", record.device)};
    if (record.kind == LimitAlarm) {
        const QString unit = DisplayUnit(record);
        lines << labelled("Point Name", record.point) << labelled("ExceededLimit", record.limit + blanks + unit + blanks)
              << labelled("Value", record.value + blanks + unit + blanks)
              << labelled("Description", record.description + blanks);
    } else if (record.kind == 1) {
        lines << labelled("Point Name", record.point) << labelled("Description", record.description + blanks);
    } else {
        lines << labelled("Description", record.description + blanks);
    }
    return lines.join(QStringLiteral("\r\n"));
}
} // namespace

CAlarmLogsDlg::CAlarmLogsDlg(CAlarmCtrl* control)
    : QDialog(control, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_control(control)
{
    setObjectName(QString::number(IDD_ALARM_LOGS));
    setWindowTitle(tr("Alarm Logs"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(pluginkit::DialogUnitsToPixels(font(), QSize(450, 250)));

    m_grid = qobject_cast<pluginkit::CSpreadSheet*>(
        platform::createControl(QString::fromLatin1(pluginkit::SpreadSheetClassId), this));
    m_grid->setObjectName(QString::number(IDC_ALARM_GRID));
    pluginkit::PlaceInDialogUnits(m_grid, QRect(15, 12, 419, 199));
    auto* print = new QPushButton(tr("Print"), this);
    print->setObjectName(QString::number(IDC_PRINT));
    pluginkit::PlaceInDialogUnits(print, QRect(263, 216, 72, 21));
    auto* single = new QPushButton(tr("Single Alarm mode"), this);
    single->setObjectName(QString::number(IDC_SINGLE_ALARM_MODE));
    pluginkit::PlaceInDialogUnits(single, QRect(362, 217, 72, 20));
    for (QPushButton* button : {print, single})
        button->setAutoDefault(false);
    connect(print, &QPushButton::clicked, this, &CAlarmLogsDlg::OnPrint);
    connect(single, &QPushButton::clicked, this, &CAlarmLogsDlg::OnSingleAlarmMode);

    // The grid as designed: three headed columns of read-only cells, no rows.
    m_grid->SetColumnCount(3);
    m_grid->SetRowCount(0);
    const char* titles[] = {"Date & Time", "Priority", "Additional  Information"};
    const double widths[] = {14, 9, 40};
    for (int c = 1; c <= 3; ++c) {
        m_grid->SetCol(c);
        m_grid->SetRow(0);
        m_grid->SetText(QString::fromLatin1(titles[c - 1]));
        m_grid->SetColWidth(c, widths[c - 1]);
    }
    m_grid->SetCol(-1);
    m_grid->SetRow(-1);
    m_grid->SetCellType(pluginkit::SpreadCellType::Static);

    KeyHook().Install(this);
    m_pendingAtOpening = m_control->PendingCount();
    if (m_pendingAtOpening != 0)
        FillAlarmGrid();
}

CAlarmLogsDlg::~CAlarmLogsDlg()
{
    KeyHook().Remove(this);
}

pluginkit::CDialogKeyHook& CAlarmLogsDlg::KeyHook()
{
    // Never destroyed: it may be needed until the last dialog goes at the process's end.
    static auto* hook = new pluginkit::CDialogKeyHook;
    return *hook;
}

double CAlarmLogsDlg::NeededWidth() const
{
    return m_grid->TextWidthNeeded();
}

double CAlarmLogsDlg::NeededHeight() const
{
    return std::max(0.0, m_grid->TextHeightNeeded());
}

void CAlarmLogsDlg::FillAlarmGrid()
{
    // Every pending alarm, in the order View Next shows them, wherever they lie in the table.
    const int pending = m_control->PendingCount();
    m_grid->SetRowCount(pending);
    m_grid->SetMaxTextLength(maxCellText);
    // Each column as wide as its widest cell, so that no row is cut off.
    double widths[3] = {0, 0, 0};
    auto widen = [&](int col, double width) {
        widths[col - 1] = std::max(widths[col - 1], width);
        m_grid->SetColWidth(col, widths[col - 1]);
    };
    int row = 0;
    for (int n = 0; n < pending; ++n) {
        const AlarmRecord& record = m_control->PendingRecord(n);
        if (record.acknowledged)
            continue;
        ++row;
        m_grid->SetRow(row);

        m_grid->SetCol(1);
        m_grid->SetText(FormatAlarmDate(record) + QStringLiteral("\r\n") + FormatAlarmTime(record));
        widen(1, NeededWidth());
        double height = NeededHeight();

        m_grid->SetCol(2);
        m_grid->SetText(QStringLiteral("  ") + QString::number(record.priority));
        widen(2, NeededWidth() + 10);
        height = std::max(height, NeededHeight());

        // The details in a fixed-width font, so that the labels line up.
        const QString details = detailsText(record);
        m_grid->SetCol(3);
        m_grid->SetMaxTextLength(int(details.size()));
        m_grid->SetFontName(QStringLiteral("Courier New"));
        m_grid->SetText(details);
        widen(3, NeededWidth() + 5);
        height = std::max(height, NeededHeight());

        m_grid->SetRowHeight(row, height);
    }
    m_grid->SetRowCount(row);
}

bool CAlarmLogsDlg::OnPrint()
{
    m_grid->SetPrintAbortText(tr("Printing - Click Cancel to quit"));
    m_grid->SetPrintJobName(QStringLiteral("ALARM INFORMATION"));
    m_grid->SetPrintHeader(QStringLiteral("/cAlarm Information"));
    m_grid->SetPrintFooter(QStringLiteral("/cPage #/p"));
    // Left and right 1440 twips, top and bottom 720.
    m_grid->SetPrintMargins(1440, 720, 1440, 720);
    return m_grid->Print();
}

void CAlarmLogsDlg::OnSingleAlarmMode()
{
    m_control->CloseAlarmLogs();
}

void CAlarmLogsDlg::reject()
{
    OnSingleAlarmMode();
}

void CAlarmLogsDlg::accept()
{
    OnSingleAlarmMode();
}

} // namespace alarmctl
