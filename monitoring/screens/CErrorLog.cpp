#include "CErrorLog.h"

#include "CMonitorPropSheet.h"
#include "CSpreadSheet.h"
#include "CWaitCursor.h"
#include "ErrorLog.h"
#include "MonitorLibrary.h"
#include "MonitorStrings.h"
#include "PointValues.h"

#include <QLabel>
#include <QVBoxLayout>

namespace monitoring {

namespace {
const QColor kTeal(0, 128, 128);
const QColor kCream(255, 248, 220);
constexpr double kHeaderHeight = 20;
} // namespace

CErrorLog::CErrorLog(TabInfo& tab) : CMonitorPage(kDialogId, tab.Title), m_tab(tab)
{
    SetHasHelp(true);
}

bool CErrorLog::OnInitDialog()
{
    QWidget* page = PrepareWindow();
    auto* layout = new QVBoxLayout(page);
    m_grid = new pluginkit::CSpreadSheet(page);
    m_grid->setObjectName(QString::number(kGridId));
    m_grid->SetColumnCount(2);
    m_grid->SetRowCount(0);
    m_grid->SetColWidth(1, 37);
    m_grid->SetColWidth(2, 38);
    m_grid->SetRowHeight(0, kHeaderHeight);
    const QString headers[2] = {LoadString(IDS_POINT_NAME), LoadString(IDS_STATE)};
    for (int c = 1; c <= 2; ++c) {
        m_grid->SetCol(c);
        m_grid->SetRow(0);
        m_grid->SetText(headers[c - 1]);
        m_grid->SetBackColor(kTeal);
        m_grid->SetForeColor(Qt::white);
    }
    m_noError = new QLabel(LoadString(IDS_NO_ERROR), page);
    m_noError->setObjectName(QString::number(kNoErrorId));
    m_noError->hide();
    m_status = new QLabel(LoadString(IDS_REFRESHING), page);
    m_status->setObjectName(QString::number(kStatusId));
    m_status->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_noError);
    layout->addWidget(m_status);
    const bool result = PropertyPage::OnInitDialog();
    m_status->show();
    SetModified(false);
    return result;
}

bool CErrorLog::RefreshErrors()
{
    if (!HasWindow() || !g_pMonitoredController)
        return false;
    pluginkit::CWaitCursor wait;
    m_noError->hide();
    m_status->show();
    PointAccess access(*g_pMonitoredController);
    if (!access.FetchTabValues(m_tab.NVList))
        return false;
    const QStringList errors = StandingErrors(access, m_tab);
    m_grid->SetRowCount(0);
    m_errors = 0;
    for (const QString& label : errors) {
        const int row = ++m_errors;
        m_grid->SetRowCount(row);
        // Each row as high as the one above it.
        m_grid->SetRowHeight(row, m_grid->RowHeight(row - 1));
        const QString cells[2] = {label, QLatin1String(kErrorState)};
        for (int c = 1; c <= 2; ++c) {
            m_grid->SetCol(c);
            m_grid->SetRow(row);
            m_grid->SetText(cells[c - 1]);
            m_grid->SetBackColor(kCream);
            m_grid->SetForeColor(kTeal);
        }
    }
    if (m_errors == 0)
        m_noError->show();
    m_status->hide();
    SetModified(false);
    return true;
}

bool CErrorLog::OnSetActive()
{
    RefreshErrors();
    SetModified(false);
    return PropertyPage::OnSetActive();
}

bool CErrorLog::OnApply()
{
    return ApplyNothing();
}

void CErrorLog::OnOK()
{
    OnOKStoppingPoll();
}

} // namespace monitoring
