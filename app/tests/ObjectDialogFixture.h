#pragma once
// An open project "PLANT" for the object dialogs, with helpers that store and open networks and
// give them subnets and controller rows, and a network dialog whose Advanced Features dialog is
// driven by the test.
#include "CAdvancedFeaturesDlg.h"
#include "CController.h"
#include "CCorvexProjectDatabase.h"
#include "CIPAddressCtrl.h"
#include "CNetwork.h"
#include "CSubnet.h"
#include "DialogStrings.h"
#include "DialogSupport.h"
#include "ProjectFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

// The New or Edit Network dialog; its Advanced Features dialog takes the id and index, queues the
// answer (if any) for a question on OK and is confirmed.
template <class NetworkDlg, int answer = 0> class ScriptedNetworkDlg : public NetworkDlg {
public:
    using NetworkDlg::NetworkDlg;
    QString id;
    int index = 1;

protected:
    int RunAdvancedFeatures(CAdvancedFeaturesDlg& dialog) override
    {
        if (!dialog.OnInitDialog())
            return CAdvancedFeaturesDlg::InitialExchangeFailed;
        objdlg::Control<QLineEdit>(&dialog, 1371)->setText(id);
        objdlg::Control<QComboBox>(&dialog, 1373)->setCurrentIndex(index);
        if (answer)
            testsupport::messages().answer(answer);
        dialog.OnOK();
        return dialog.result();
    }
};

class ObjectDialogTest : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        ASSERT_NE(Create("PLANT"), nullptr);
        testsupport::messages().clear();
    }
    // Stores a network with its domain in entry 0 or 1 and opens it as the project's open network.
    CNetwork* AddAndOpen(const QString& name, int domainId = 44, int index = 1, int siteId = 0)
    {
        CNetwork added(Current());
        added.SetName(name);
        added.SetSiteID(siteId);
        (index == 0 ? added.SetDomain0ID(domainId) : added.SetDomain1ID(domainId));
        (index == 0 ? added.SetDomain0Length(1) : added.SetDomain1Length(1));
        EXPECT_EQ(Current()->AddNetwork(&added), 1);
        added.AddUniqueSubnetIDEntry();
        return Reopen(name);
    }
    // Closes the open network objects and loads the named one again from its rows.
    CNetwork* Reopen(const QString& name)
    {
        Current()->CloseAllNetworks();
        auto* network = new CNetwork(Current());
        network->Load(name, 1);
        Current()->SetCurrentNetwork(network);
        return network;
    }
    // The network's stored row.
    NetworkData StoredNetwork(const QString& name)
    {
        NetworkData record;
        record.Network_ID = Current()->ProjectDatabase()->Get_NetworkID_From_Project_Database(name);
        Current()->ProjectDatabase()->Get_Network(record);
        return record;
    }
    // The texts of a list box's entries, top to bottom.
    static QStringList ItemTexts(const QListWidget* list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
    // Types the parts into the four fields of the dialog's IP address control.
    static void SetIP(QWidget* dlg, const QStringList& parts)
    {
        auto* ip = objdlg::Control<CIPAddressCtrl>(dlg, 1406);
        for (int i = 0; i < 4; ++i)
            ip->Field(i)->setText(parts.value(i));
    }
    CSubnet* AddSubnet(CNetwork* network, int id, const QString& name)
    {
        return modeltest::AddSubnet(*network, id, name);
    }
    void AddControllerRow(int networkId, int subnetId, int node, const QString& name, int type, int state)
    {
        modeltest::AddControllerRow(*Current()->ProjectDatabase(), networkId, subnetId, node, name, type, state);
    }
    // What the dialogs are handed: the open project, its open network and its database.
    CProject& Project() { return *Current(); }
    CNetwork& Network() { return *Current()->CurrentNetwork(); }
    CCorvexProjectDatabase& Database() { return *Current()->ProjectDatabase(); }
    QStringList Messages() const { return testsupport::messages().texts(); }
    static QString Text(int id) { return dlgstr::text(id); }
};
