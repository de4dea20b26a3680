#pragma once
// Dialog 134 "Edit Network": changes the name, site id, connection and domain of a network of the
// project, and on a domain change brings that network's stored tables and configurations up
// to date.
#include "NetworkChecks.h"

#include <QDialog>
#include <QString>

class CAdvancedFeaturesDlg;
namespace pluginkit {
class CItemTipListBox;
}
class CNetwork;
class CProject;
class QPushButton;

class CEditNetworkDlg : public QDialog {
    Q_OBJECT
public:
    enum Kind { Telephone, HostName, IPAddress };

    explicit CEditNetworkDlg(CProject& project, QWidget* parent = nullptr, const QString& presetNetwork = {});

    void OnInitDialog();
    void OnSelChange();
    void OnAdvancedFeatures();
    void OnApply();
    void OnHelp();
    void SelectKind(Kind kind);

    // Decommissions the network's controllers and rewrites its stored domain tables, address
    // tables and node references for its new domain; old is the domain before the edit.
    void ApplyDomainChange(CNetwork* network, const objdlg::DomainEntries& old);

    objdlg::DomainEntries Domain() const { return m_domain; }

    int exec() override;

protected:
    // Runs the Advanced Features dialog; tests drive it here.
    virtual int RunAdvancedFeatures(CAdvancedFeaturesDlg& dialog);

private:
    struct Values {
        QString name;
        QString telephone;
        QString host;
        QString ip;
        QString siteId;
        bool operator==(const Values&) const = default;
    };
    void LoadNetwork(const QString& name);
    void FillList(const QString& select);
    void ShowKind(Kind kind);
    Kind SelectedKind() const;
    Values Shown() const;
    void UpdateApply();

    CProject& m_project;
    QString m_preset;
    QString m_selected; // the network the fields belong to
    Values m_old;
    objdlg::DomainEntries m_domain;
    objdlg::DomainEntries m_oldDomain;
    bool m_initialised = false;

    pluginkit::CItemTipListBox* m_list;
    objdlg::NetworkFields m_fields;
    QPushButton* m_apply;
};
