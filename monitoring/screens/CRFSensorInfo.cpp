/*
 * Fills a grid with one row per named wireless wall module and renews its readings on demand.
 * OnInitDialog builds the grid, then reads the module list and the headers once; RefreshSensors
 * walks that stored list and asks the receiver only for the changing values. Rows are packed from
 * the top, so a module's grid row and its number in the list can differ. OnSetActive runs a
 * refresh each time the page is shown.
 */
#include "CRFSensorInfo.h"

#include "CMonitorPropSheet.h"
#include "CSpreadSheet.h"
#include "CWaitCursor.h"
#include "MonitorLibrary.h"
#include "MonitorStrings.h"
#include "PointValues.h"
#include "SheetIds.h"

#include <QLabel>
#include <QVBoxLayout>

namespace monitoring {

namespace {
constexpr int kColumns = 6;
const QColor kTeal(0, 128, 128);
} // namespace

CRFSensorInfo::CRFSensorInfo(TabInfo& tab) : CMonitorPage(kDialogId, tab.Title), m_tab(tab)
{
    SetHasHelp(true);
}

bool CRFSensorInfo::OnInitDialog()
{
    QWidget* page = PrepareWindow();
    auto* layout = new QVBoxLayout(page);
    m_grid = new pluginkit::CSpreadSheet(page);
    m_grid->setObjectName(QString::number(kGridId));
    m_grid->SetColumnCount(kColumns);
    m_grid->SetRowCount(kRFModules);
    const double widths[kColumns] = {16, 12, 12, 12, 12, 16};
    for (int c = 1; c <= kColumns; ++c)
        m_grid->SetColWidth(c, widths[c - 1]);
    m_grid->SetRowHeight(0, 25);
    m_status = new QLabel(LoadString(IDS_REFRESHING), page);
    m_status->setObjectName(QString::number(kStatusId));
    m_status->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_status);
    const bool result = PropertyPage::OnInitDialog();
    m_modules = g_pMonitoredController ? ReadRFModules(*g_pMonitoredController) : QList<RFModule>(kRFModules);
    bool named = false;
    for (const RFModule& m : m_modules)
        named = named || !m.name.isEmpty();
    // The headers depend on whether at least one module has a name, so the module list must be
    // read first.
    const QStringList headers =
        g_pMonitoredController ? RFHeaders(PointAccess(*g_pMonitoredController), named) : QStringList();
    // The grid counts columns from 1 and keeps row 0 for headers, while the list counts from 0. A
    // short or empty list leaves the remaining headers blank.
    for (int c = 1; c <= kColumns && c <= headers.size(); ++c) {
        m_grid->SetCol(c);
        m_grid->SetRow(0);
        m_grid->SetText(headers[c - 1]);
        m_grid->SetBackColor(kTeal);
        m_grid->SetForeColor(Qt::white);
    }
    SetModified(false);
    return result;
}

bool CRFSensorInfo::RefreshSensors()
{
    if (!HasWindow() || !g_pMonitoredController)
        return false;
    pluginkit::CWaitCursor wait;
    m_status->show();
    PointAccess access(*g_pMonitoredController);
    int row = 1;
    for (int k = 1; k <= kRFModules && k <= m_modules.size(); ++k) {
        const RFModule& m = m_modules[k - 1];
        // Skipped modules do not advance row, but k still counts them: with only modules 1 and 3
        // named, module 3 is read as k = 3 and shown in row 2.
        if (m.name.isEmpty() || m.address == QLatin1String("000000") || m.address.isEmpty())
            continue;
        m_grid->SetRowHidden(row, false);
        // A failed read costs only this module its values: name and address stay, the other four
        // cells show the failure text, and the loop goes on.
        const std::optional<RFValues> values = ReadRFValues(access, k);
        const QString fail = QLatin1String(kFail);
        const QString cells[kColumns] = {m.name,
                                         RFAddressText(m.address),
                                         values ? values->spaceTemp : fail,
                                         values ? values->setPoint : fail,
                                         values ? values->occupancy : fail,
                                         values ? m.assigned : fail};
        for (int c = 1; c <= kColumns; ++c) {
            m_grid->SetCol(c);
            m_grid->SetRow(row);
            m_grid->SetText(cells[c - 1]);
        }
        ++row;
    }
    // Rows left over from an earlier, longer pass or never filled are hidden; after two shown
    // modules row is 3, so hiding starts there.
    for (int r = row; r <= kRFModules; ++r)
        m_grid->SetRowHidden(r, true);
    m_status->hide();
    SetModified(false);
    return true;
}

bool CRFSensorInfo::OnSetActive()
{
    RefreshSensors();
    SetModified(false);
    return PropertyPage::OnSetActive();
}

bool CRFSensorInfo::OnApply()
{
    return ApplyNothing();
}

void CRFSensorInfo::OnOK()
{
    OnOKStoppingPoll();
}



} // namespace monitoring
