#pragma once
// The report of a replication run (dialog 373): the points it unconfigured in the copies, each with
// its object and the object's user-defined name, and the note; Save writes them to a text file.
#include "CReplicateDlg.h"

#include <QDialog>

class QLabel;
namespace pluginkit {
class CListCtrl;
}

class CReplicateReportDlg : public QDialog {
public:
    explicit CReplicateReportDlg(QWidget* parent = nullptr);

    // Set by the engine before the window opens; the lists stay the engine's.
    ReplicateReport m_report;
    bool Saved() const { return m_bSaved; }

    void OnInitDialog();
    void InsertColumns();
    void FillRows();
    void OnSave();
    void OnHelp();

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    pluginkit::CListCtrl* m_pList = nullptr;
    QLabel* m_pNote = nullptr;
    bool m_bSaved = false;
    bool m_initialised = false;
};
