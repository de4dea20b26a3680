#pragma once
// A started application with the project "Plant" open in the main frame, and networks of subnets and
// controller rows stored in its database and opened as the Open Network command opens them.
#include "AppCommands.h"
#include "CMainFrame.h"
#include "CNetwork.h"
#include "ProjectFixture.h"

#include <QTreeWidget>
#include <vector>

class FrameTest : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        ASSERT_NE(Create("Plant"), nullptr);
        Frame()->ShowProjectMenu("Plant");
    }
    CMainFrame* Frame() { return m_app->MainFrame(); }
    CCorvexProjectDatabase* Db() { return Current()->ProjectDatabase(); }

    // Stores a network with subnets and controller rows, then opens it as the Open Network command
    // does. Each subnet is {id, name, {{node, name, type}, ...}}.
    struct ControllerRow {
        int node;
        QString name;
        int type;
    };
    struct SubnetRows {
        int id;
        QString name;
        std::vector<ControllerRow> controllers;
    };
    CNetwork* OpenNetwork(const QString& name, const std::vector<SubnetRows>& subnets)
    {
        CNetwork added(Current());
        added.SetName(name);
        added.SetDomain0ID(7);
        added.SetDomain0Length(1);
        EXPECT_EQ(Current()->AddNetwork(&added), 1);
        const int id = added.GetNetworkID();
        for (const SubnetRows& subnet : subnets) {
            Db()->ExecuteSQL("INSERT INTO \"Subnets\" (\"Network_ID\", \"Subnet_ID\", \"Subnet_Name\", "
                             "\"No_Of_Controllers\") VALUES (?, ?, ?, ?)",
                             {id, subnet.id, subnet.name, int(subnet.controllers.size())});
            for (const ControllerRow& c : subnet.controllers)
                Db()->ExecuteSQL("INSERT INTO \"Controllers\" (\"Controller_ID\", \"Network_ID\", \"Subnet_ID\", "
                                 "\"Controller_Name\", \"Neuron_ID\", \"Controller_Type\", \"Config_State\") VALUES "
                                 "(?, ?, ?, ?, '000000000000', ?, 1)",
                                 {c.node, id, subnet.id, c.name, c.type});
        }
        Db()->ExecuteSQL("UPDATE \"Networks\" SET \"No_Of_Subnets\" = ? WHERE \"Network_ID\" = ?",
                         {int(subnets.size()), id});
        auto* network = new CNetwork(Current());
        Current()->SetCurrentNetwork(network);
        network->Load(name, 1);
        Tree()->HighlightCurrentNetwork();
        Frame()->UpdateCommandStates();
        return network;
    }
    static int Kind(const QTreeWidgetItem* item) { return item->data(0, CMainFrame::KindRole).toInt(); }
    static int Image(const QTreeWidgetItem* item) { return CMainFrame::ItemImage(item); }
    // Kind and image of every child, "text:kind:image".
    static QStringList Children(const QTreeWidgetItem* item)
    {
        QStringList texts;
        for (int i = 0; item && i < item->childCount(); ++i)
            texts << QStringLiteral("%1:%2:%3").arg(item->child(i)->text(0)).arg(Kind(item->child(i))).arg(Image(item->child(i)));
        return texts;
    }
    bool Enabled(int id) { return Frame()->CommandRuleAllows(id); }
};
