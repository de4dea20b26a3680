// The device status dialog's node actions, its node menu and its column menu.
#include "COnlineDeviceStatusDlg.h"

#include "CSpreadSheet.h"
#include "CommissioningSteps.h"
#include "DeviceStatusStrings.h"
#include "DialogSupport.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QTableWidget>

using commsteps::text;

namespace {

// The column menu's entries: command, text, grid column.
struct ColumnEntry {
    int command;
    const char* caption;
    int column;
};
constexpr ColumnEntry kColumnEntries[] = {
    {114, "Type", COnlineDeviceStatusDlg::ColType},
    {117, "Status", COnlineDeviceStatusDlg::ColStatus},
    {116, "Domain", COnlineDeviceStatusDlg::ColDomain},
    {118, "Node State", COnlineDeviceStatusDlg::ColNodeState},
    {119, "Last reset caused", COnlineDeviceStatusDlg::ColResetCause},
    {120, "Last Error Logged", COnlineDeviceStatusDlg::ColErrorLog},
    {5000, "Transmission Errors", COnlineDeviceStatusDlg::ColTransmissionErrors},
    {5001, "Transaction Timeouts", COnlineDeviceStatusDlg::ColTransactionTimeouts},
    {5002, "Receive transaction full errors", COnlineDeviceStatusDlg::ColReceiveFull},
    {5003, "Lost Messages", COnlineDeviceStatusDlg::ColLostMessages},
    {5004, "Missed Messages", COnlineDeviceStatusDlg::ColMissedMessages},
};

} // namespace

void COnlineDeviceStatusDlg::BuildColumnMenu()
{
    m_columnMenu = std::make_unique<QMenu>();
    for (const ColumnEntry& entry : kColumnEntries) {
        QAction* action = m_columnMenu->addAction(text(entry.caption));
        action->setObjectName(QString::number(entry.command));
        action->setCheckable(true);
        action->setChecked(true);
        connect(action, &QAction::triggered, this, [this, command = entry.command] { OnToggleColumn(command); });
    }
}

void COnlineDeviceStatusDlg::OnToggleColumn(int command)
{
    for (const ColumnEntry& entry : kColumnEntries) {
        if (entry.command != command)
            continue;
        QAction* action = m_columnMenu->findChild<QAction*>(QString::number(command));
        if (!action)
            return;
        // The menu's own click has flipped the mark already; a call from elsewhere flips it here.
        if (sender() != action)
            action->setChecked(!action->isChecked());
        m_grid->SetColHidden(entry.column, !m_grid->Table()->isColumnHidden(entry.column - 1));
        return;
    }
}

std::unique_ptr<QMenu> COnlineDeviceStatusDlg::NodeMenu(int row) const
{
    auto menu = std::make_unique<QMenu>();
    const int index = IndexOfRow(row);
    const DeviceRow* device = index >= 0 ? &m_status.Row(index) : nullptr;
    const bool reachable = device && device->strNodeState != QLatin1String(devstr::UNAVAILABLE);
    const bool adapter = device && (device->strType.compare(QLatin1String("RUDE10"), Qt::CaseInsensitive) == 0 ||
                                    device->strType.compare(QLatin1String("RUDE"), Qt::CaseInsensitive) == 0);
    const struct {
        int command;
        const char* caption;
        bool enabled;
    } entries[] = {
        {ID_NODE_RESET_SUBNET_NODE, devstr::MENU_RESET_SUBNET_NODE, reachable},
        {ID_NODE_SET_CONFIG_ONLINE, devstr::MENU_SET_CONFIG_ONLINE, reachable},
        {ID_NODE_RESET_IMAGE, devstr::MENU_RESET_IMAGE, reachable && !adapter},
    };
    for (const auto& entry : entries) {
        QAction* action = menu->addAction(text(entry.caption));
        action->setObjectName(QString::number(entry.command));
        action->setData(entry.command);
        action->setEnabled(entry.enabled);
    }
    return menu;
}

void COnlineDeviceStatusDlg::OnGridRightClick(int col, int row)
{
    if (m_status.Mode() == 1)
        return;
    if (row == 0 || col == 0) {
        m_columnMenu->exec(QCursor::pos());
        return;
    }
    const std::unique_ptr<QMenu> menu = NodeMenu(row);
    const QAction* chosen = menu->exec(QCursor::pos());
    if (!chosen)
        return;
    switch (chosen->data().toInt()) {
    case ID_NODE_RESET_SUBNET_NODE:
        OnResetSubnetNodeID();
        break;
    case ID_NODE_SET_CONFIG_ONLINE:
        OnSetConfigOnline();
        break;
    case ID_NODE_RESET_IMAGE:
        OnResetNetworkImage();
        break;
    default:
        break;
    }
}

void COnlineDeviceStatusDlg::OnResetSubnetNodeID()
{
    objdlg::WaitCursor wait;
    const std::vector<int> rows = SelectedIndexes();
    m_status.OnResetSubnetNodeID(rows);
    ActionDone(rows);
}

void COnlineDeviceStatusDlg::OnSetConfigOnline()
{
    objdlg::WaitCursor wait;
    const std::vector<int> rows = SelectedIndexes();
    m_status.OnSetConfigOnline(rows);
    ActionDone(rows);
}

void COnlineDeviceStatusDlg::OnClearStatus()
{
    objdlg::WaitCursor wait;
    const std::vector<int> rows = SelectedIndexes();
    m_status.OnClearStatus(rows);
    ActionDone(rows);
}

void COnlineDeviceStatusDlg::OnResetNetworkImage()
{
    const std::vector<int> rows = SelectedIndexes();
    objdlg::WaitCursor wait;
    if (m_status.OnResetNetworkImage(rows))
        ActionDone(rows);
}

void COnlineDeviceStatusDlg::ActionDone(const std::vector<int>& indexes)
{
    // A network gone off line has no rows left to act on.
    if (!SiteStillAnswers()) {
        reject();
        return;
    }
    RefreshRows(indexes);
}
