#pragma once
// "Online Device Status" (1561) and, switched by SetCreateNetworkMode, "Create Network" (1562): the
// grid of the connected network's controllers and of the nodes that answer on the wire, the node
// actions on its selected rows, and the network made from the ticked found nodes.
#include "COnlineDeviceStatus.h"

#include <QDialog>
#include <memory>
#include <vector>

class QMenu;
class QPushButton;
namespace pluginkit {
class CSpreadSheet;
}

class COnlineDeviceStatusDlg : public QDialog {
    Q_OBJECT
public:
    // The grid's columns, from 1; 17 is hidden and holds the row's index.
    enum Column {
        ColNumber = 1,
        ColAdd,
        ColDevice,
        ColType,
        ColStatus,
        ColDomain,
        ColSubnetNode,
        ColNeuronID,
        ColNodeState,
        ColResetCause,
        ColErrorLog,
        ColTransmissionErrors,
        ColTransactionTimeouts,
        ColReceiveFull,
        ColLostMessages,
        ColMissedMessages,
        ColIndex,
        ColumnCount = ColIndex,
    };
    // The node menu's commands.
    enum { ID_NODE_RESET_SUBNET_NODE = 2000, ID_NODE_SET_CONFIG_ONLINE = 2001, ID_NODE_RESET_IMAGE = 2002 };

    explicit COnlineDeviceStatusDlg(QWidget* parent = nullptr);
    ~COnlineDeviceStatusDlg() override;

    // 1: Create Network (template 1562). Before the dialog shows.
    int SetCreateNetworkMode(int mode);
    // Reads the nodes and fills the grid; false after "No Device found.".
    bool OnInitDialog();
    int exec() override;

    void OnResetSubnetNodeID();
    void OnSetConfigOnline();
    void OnResetNetworkImage();
    void OnClearStatus();
    void OnPrint();
    void OnUpdateNetwork();
    void OnSelectAllNewDevices();
    void OnHelp();
    void OnToggleColumn(int command);
    void OnGridRightClick(int col, int row);
    void OnGridClick(int col, int row);
    void OnGridComboSelChange(int col, int row);
    void OnGridButtonClicked(int col, int row);
    void OnGridChange(int col, int row);
    QString OnGridTextTipFetch(int col, int row) const;

    // The node menu of a grid row, its entries enabled as the row allows; the caller owns it.
    std::unique_ptr<QMenu> NodeMenu(int row) const;
    QMenu* ColumnMenu() const { return m_columnMenu.get(); }
    pluginkit::CSpreadSheet* Grid() const { return m_grid; }
    const COnlineDeviceStatus& Status() const { return m_status; }
    // The row's index in the status rows, from the hidden column.
    int IndexOfRow(int row) const;

private:
    void BuildColumnMenu();
    void SetUpColumns();
    void FillGrid();
    void ShowRow(int row);
    void SetCellText(int col, int row, const QString& text);
    QString CellText(int col, int row) const;
    void LockGridCells();
    void SetColumnWidths();
    void FitWidthToColumns();
    void MarkBoldRows();
    void ColourRows();
    void RefreshChoices();
    // The grid rows of the selection in grid order, as row indexes.
    std::vector<int> SelectedIndexes() const;
    void RefreshRows(const std::vector<int>& indexes);
    // After reads: false once the window's check has found the network interface gone and told it.
    bool SiteStillAnswers();
    // After a node action: the rows it changed shown, or the dialog closed when the site is gone.
    void ActionDone(const std::vector<int>& indexes);
    void SetBox(int row, bool ticked);

    COnlineDeviceStatus m_status;
    pluginkit::CSpreadSheet* m_grid = nullptr;
    std::unique_ptr<QMenu> m_columnMenu;
    QPushButton* m_updateNetwork = nullptr;
    QPushButton* m_selectAll = nullptr;
    std::vector<QWidget*> m_normalOnly;
    bool m_bSettingBoxes = false;
    bool m_bSortAscending = true; // the first sort turns it: descending
};
