// Create Network in the device status dialog: the Add boxes, the Neuron ID boxes, the names typed
// for new devices and "&Update Network".
#include "COnlineDeviceStatusDlg.h"

#include "CNewControllerDlg.h"
#include "CSpreadSheet.h"
#include "DialogSupport.h"

#include <QPushButton>

void COnlineDeviceStatusDlg::RefreshChoices()
{
    for (int r = 1; r <= m_grid->RowCount(); ++r) {
        const NeuronIDChoices choices = m_status.Choices(IndexOfRow(r));
        m_grid->SetCol(ColNeuronID);
        m_grid->SetRow(r);
        m_grid->ClearList();
        m_grid->SetListItems(choices.items);
        m_grid->SetListIndex(choices.selected);
    }
}

void COnlineDeviceStatusDlg::OnGridComboSelChange(int col, int row)
{
    if (row != 0) {
        m_grid->SetCol(col);
        m_grid->SetRow(row);
        m_status.ChooseNeuronID(IndexOfRow(row), m_grid->Text());
    }
    RefreshChoices();
}

void COnlineDeviceStatusDlg::OnGridButtonClicked(int col, int row)
{
    if (m_bSettingBoxes || row < 1 || col != ColAdd)
        return;
    const int index = IndexOfRow(row);
    if (index < 0)
        return;
    const bool ticked = CellText(ColAdd, row) == QLatin1String("1");
    if (!m_status.Tick(index, ticked))
        SetBox(row, !ticked);
    m_updateNetwork->setEnabled(true);
}

void COnlineDeviceStatusDlg::OnGridChange(int col, int row)
{
    if (col == ColDevice && row >= 1) {
        // Names are upper case, as New Controller makes them.
        const QString typed = CellText(ColDevice, row);
        if (typed != typed.toUpper())
            SetCellText(ColDevice, row, typed.toUpper());
    }
    m_updateNetwork->setEnabled(true);
}

void COnlineDeviceStatusDlg::OnSelectAllNewDevices()
{
    const bool enable = m_status.SelectAllNewDevices(m_selectAll->isChecked());
    for (int r = 1; r <= m_grid->RowCount(); ++r) {
        const int index = IndexOfRow(r);
        if (!m_status.Marks(index).addLocked)
            SetBox(r, m_status.Marks(index).ticked);
    }
    m_updateNetwork->setEnabled(enable);
}

void COnlineDeviceStatusDlg::OnUpdateNetwork()
{
    objdlg::WaitCursor wait;
    std::vector<int> order;
    for (int r = 1; r <= m_grid->RowCount(); ++r) {
        const int index = IndexOfRow(r);
        order.push_back(index);
        m_status.SetDeviceName(index, CellText(ColDevice, r));
    }
    m_status.m_typeOfName = [](const QString& typeText) { return CNewControllerDlg::GetSelectedControllerType(typeText); };
    m_status.UpdateNetwork(order);
    for (int r = 1; r <= m_grid->RowCount(); ++r)
        ShowRow(r);
    RefreshChoices();
    LockGridCells();
    MarkBoldRows();
    m_updateNetwork->setEnabled(false);
}
