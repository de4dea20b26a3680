#pragma once
// The Replicate window (dialog 370): the source project, network and controller, the target project
// and network, the name pattern and the numbers of the copies. Its lists and runs are those of
// CReplicateDlg, which it is; the window only exchanges the choices with its controls.
#include "CReplicateDlg.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QSpinBox;
namespace pluginkit {
class CItemTipListBox;
}

class CReplicateWindow : public QDialog, public CReplicateDlg {
public:
    explicit CReplicateWindow(QWidget* parent = nullptr);

    // The members from the controls (save) or into them.
    void UpdateData(bool save);

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;
    void ShowLists() override;

private:
    void SetUpSpinButtons();

    QComboBox* m_pSourceProjects = nullptr;
    QComboBox* m_pTargetProjects = nullptr;
    pluginkit::CItemTipListBox* m_pSourceNetworks = nullptr;
    pluginkit::CItemTipListBox* m_pSourceControllers = nullptr;
    pluginkit::CItemTipListBox* m_pTargetNetworks = nullptr;
    QLineEdit* m_pTargetName = nullptr;
    QSpinBox* m_pCopies = nullptr;
    QSpinBox* m_pStart = nullptr;
    QSpinBox* m_pIncrement = nullptr;
    bool m_initialised = false;
    bool m_filled = false;
};
