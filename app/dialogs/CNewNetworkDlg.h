#pragma once
// Dialog 190 "New Network": name, site id, how a remote connection reaches the network and its
// domain; adds the network to the project and opens it.
#include "NetworkChecks.h"

#include <QDialog>

class CAdvancedFeaturesDlg;
class CProject;

class CNewNetworkDlg : public QDialog {
    Q_OBJECT
public:
    enum Kind { Telephone, HostName, IPAddress };

    explicit CNewNetworkDlg(CProject& project, QWidget* parent = nullptr);

    bool OnInitDialog();
    void OnAdvancedFeatures();
    void OnOK();
    void OnHelp();
    void SelectKind(Kind kind);

    int GetDomainID() const { return m_nDomainId; }
    int GetDomainIndex() const { return m_nDomainIndex; }
    int GetDomainLength() const { return m_nDomainLength; }

    int exec() override;

protected:
    // Runs the Advanced Features dialog; tests drive it here.
    virtual int RunAdvancedFeatures(CAdvancedFeaturesDlg& dialog);

private:
    Kind SelectedKind() const;

    CProject& m_project;
    int m_nDefaultSiteId = 0;
    int m_nDomainId = 44;
    int m_nDomainIndex = 1;
    int m_nDomainLength = 1;
    bool m_initialised = false;

    objdlg::NetworkFields m_fields;
};
