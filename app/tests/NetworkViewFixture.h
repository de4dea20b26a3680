#pragma once
// A started application with a project, and networks of subnets and controllers written straight into
// the project database and loaded as the Open Network command loads them.
#include "CNetwork.h"
#include "CNetworkPage.h"
#include "CSubnet.h"
#include "CTestView.h"
#include "ProjectFixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <vector>

class NetworkViewTest : public ProjectTest {
protected:
    struct SubnetSpec {
        int id;
        const char* name;
        int controllers;
        int type = 5;
    };

    void SetUp() override
    {
        ProjectTest::SetUp();
        ASSERT_NE(Create("Plant"), nullptr);
    }
    void TearDown() override
    {
        m_view.reset();
        ProjectTest::TearDown();
    }

    // Stores the network with its subnets and controllers (named <subnet>_<n>, nodes 1..n) and loads it.
    CNetwork* AddNetwork(const QString& name, std::initializer_list<SubnetSpec> subnets)
    {
        return AddNetworkOf(name, std::vector<SubnetSpec>(subnets));
    }
    CNetwork* AddNetworkOf(const QString& name, const std::vector<SubnetSpec>& subnets)
    {
        CNetwork added(Current());
        added.SetName(name);
        added.SetDomain0ID(0x123456);
        added.SetDomain0Length(3);
        EXPECT_EQ(Current()->AddNetwork(&added), 1);
        const int networkId = added.GetNetworkID();
        auto* db = Current()->ProjectDatabase();
        db->BeginTransaction(); // one write for many rows
        for (const SubnetSpec& s : subnets) {
            db->ExecuteSQL("INSERT INTO \"Subnets\" (\"Network_ID\", \"Subnet_ID\", \"Subnet_Name\", "
                           "\"No_Of_Controllers\") VALUES (?, ?, ?, ?)",
                           {networkId, s.id, s.name, s.controllers});
            for (int n = 1; n <= s.controllers; ++n)
                db->ExecuteSQL("INSERT INTO \"Controllers\" (\"Controller_ID\", \"Network_ID\", \"Subnet_ID\", "
                               "\"Controller_Name\", \"Neuron_ID\", \"Controller_Type\", \"Config_State\") VALUES "
                               "(?, ?, ?, ?, '000000000000', ?, ?)",
                               {n, networkId, s.id, QStringLiteral("%1_%2").arg(s.name).arg(n), s.type, n % 3});
        }
        db->ExecuteSQL("UPDATE \"Networks\" SET \"No_Of_Subnets\" = ? WHERE \"Network_ID\" = ?",
                       {int(subnets.size()), networkId});
        db->CommitTransaction();
        auto* network = new CNetwork(Current());
        network->Load(name, 1);
        return network;
    }

    CTestView& View(int width = 1100, int height = 600)
    {
        if (!m_view) {
            m_view = std::make_unique<CTestView>();
            m_view->resize(width, height);
            m_view->show();
        }
        return *m_view;
    }
    // The page after the view was opened on one network with the tab's client area of that size.
    CNetworkPage* PageOf(CNetwork* network, int clientWidth, int clientHeight = 500)
    {
        CTestView& view = View(clientWidth, clientHeight + 36);
        view.AddNetworkTab(network);
        QApplication::processEvents();
        return view.GetActivePage();
    }

    // A click on the tab as the user makes it.
    void ClickTab(int index)
    {
        QTabBar* bar = m_view->TabWindow()->Bar();
        const QPoint at = bar->tabRect(index).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(bar, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(bar, &release);
        QApplication::processEvents();
    }

    static QStringList Shown(const CNetworkPage* page, int row)
    {
        QStringList names;
        for (int k = 0; k < page->ShownCount(row); ++k)
            names << page->EntryName(row, k);
        return names;
    }
    static QStringList Names(const char* subnet, int from, int to)
    {
        QStringList names;
        for (int n = from; n <= to; ++n)
            names << QStringLiteral("%1_%2").arg(subnet).arg(n);
        return names;
    }

    std::unique_ptr<CTestView> m_view;
};
