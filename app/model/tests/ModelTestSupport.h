#pragma once
// What the shell's tests share without a window: the shared plug-in fixture (a workspace of the test's
// own with private copies of the shipped catalogues, the communication stand-in, the plant and its
// sites), a recorder of the model's notices and steps on projects.
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CController.h"
#include "CNetwork.h"
#include "CProject.h"
#include "CSubnet.h"
#include "CWorkspace.h"
#include "Clock.h"
#include "CommServices.h"
#include "CommState.h"
#include "Link.h"
#include "LonKit.h"
#include "LonsimProgram.h"
#include "Paths.h"
#include "PluginCall.h"
#include "PluginFixture.h"
#include "Settings.h"
#include "Simulator.h"
#include "SimulatedDevices.h"
#include "TestPlugins.h"
#include "TestSupport.h"
#include "UdpPort.h"
#include "ZazaDariKit.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

// What the model told the window, one text a notice ("controller added VAV_1 FLOOR 1 2").
struct NoticeRecorder : IProjectObserver, IProgressObserver {
    QStringList notices;
    QString panes[2];
    QString operation, step; // the texts drawn on the status bar, as they stand
    int waiting = 0; // open BeginWait calls
    int waits = 0;   // BeginWait calls in all

    bool Has(const QString& notice) const { return notices.contains(notice); }
    int Count(const QString& notice) const { return int(notices.count(notice)); }

    void ProjectListReloaded() override { notices << QStringLiteral("projects reloaded"); }
    void ProjectAdded(const QString& name) override { notices << "project added " + name; }
    void ProjectNetworksAdded(const QString& name) override { notices << "project networks added " + name; }
    void ProjectDeleted(const QString& name) override { notices << "project deleted " + name; }
    void ProjectOpened(const QString& name) override { notices << "project opened " + name; }
    void ProjectClosed(const QString& name) override { notices << "project closed " + name; }
    void ProjectRenamed(const QString& from, const QString& to) override { notices << "project renamed " + from + " " + to; }
    void NetworkAdded(const QString& name) override { notices << "network added " + name; }
    void NetworkDeleted(const QString& name) override { notices << "network deleted " + name; }
    void NetworkRenamed(const QString& from, const QString& to) override { notices << "network renamed " + from + " " + to; }
    void NetworkLoaded(CNetwork& network) override { notices << "network loaded " + network.GetName(); }
    void NetworkClosed(CNetwork& network) override { notices << "network closed " + network.GetName(); }
    void CurrentNetworkChanged() override { notices << QStringLiteral("current network"); }
    void SubnetAdded(const QString& name, int id) override { notices << QStringLiteral("subnet added %1 %2").arg(name).arg(id); }
    void SubnetDeleted(const QString& name, int id) override
    {
        notices << QStringLiteral("subnet deleted %1 %2").arg(name).arg(id);
    }
    void SubnetRenamed(const QString& from, const QString& to) override { notices << "subnet renamed " + from + " " + to; }
    void ControllerAdded(const QString& name, const QString& subnet, int id) override
    {
        notices << QStringLiteral("controller added %1 %2 %3").arg(name, subnet).arg(id);
    }
    void ControllerDeleted(const QString& name, const QString& subnet, int id, int node) override
    {
        notices << QStringLiteral("controller deleted %1 %2 %3 %4").arg(name, subnet).arg(id).arg(node);
    }
    void ControllerRenamed(const QString& from, const QString& to) override
    {
        notices << "controller renamed " + from + " " + to;
    }
    void ControllerStatesChanged() override { notices << QStringLiteral("states changed"); }

    void SetPaneText(int pane, const QString& text) override
    {
        if (pane == 0 || pane == 1)
            panes[pane] = text;
    }
    void OperationText(const QString& text) override { operation = text; }
    void StepText(const QString& text) override { step = text; }
    // The progress control's life, each step with pane 0's text as it then stood.
    QStringList progress;
    void CreateProgress() override { progress << QStringLiteral("create"); }
    void BeginProgress(int steps) override { progress << QStringLiteral("begin %1").arg(steps); }
    void SetProgressPos(int position) override { progress << QStringLiteral("%1: %2").arg(position).arg(panes[0]); }
    void RemoveProgress() override { progress << QStringLiteral("remove"); }
    void BeginWait() override
    {
        ++waiting;
        ++waits;
    }
    void EndWait() override { --waiting; }
};

// Steps that tests of the model and of the window take alike.
namespace modeltest {

using plugintest::AddController;
using plugintest::AddCurrentNetwork;
using plugintest::AddSubnet;
using plugintest::CreateProject;
using plugintest::OpenProject;
using plugintest::StoreAndOpen;
using plugintest::UdpSimulatedDevices;
using plugintest::UseCommSettings;
using plugintest::UsePcLonCard;

// A network stored with one subnet row that counts count controllers, whose rows are the caller's;
// the network's id.
inline int StoreNetworkWithSubnet(CProject& project, const QString& name, int subnetId, const QString& subnet, int count)
{
    CNetwork added(&project);
    added.SetName(name);
    EXPECT_EQ(project.AddNetwork(&added), 1);
    const int id = added.GetNetworkID();
    CCorvexProjectDatabase& db = *project.ProjectDatabase();
    db.ExecuteSQL("INSERT INTO \"Subnets\" (\"Network_ID\", \"Subnet_ID\", \"Subnet_Name\", \"No_Of_Controllers\") "
                  "VALUES (?, ?, ?, ?)",
                  {id, subnetId, subnet, count});
    db.ExecuteSQL("UPDATE \"Networks\" SET \"No_Of_Subnets\" = 1 WHERE \"Network_ID\" = ?", {id});
    return id;
}
// A controller row written straight into the project database, counted in its subnet's row.
inline void AddControllerRow(CCorvexProjectDatabase& db, int networkId, int subnetId, int node, const QString& name,
                             int type, int state)
{
    db.ExecuteSQL("INSERT INTO \"Controllers\" (\"Controller_ID\", \"Network_ID\", \"Subnet_ID\", \"Controller_Name\", "
                  "\"Neuron_ID\", \"Controller_Type\", \"Config_State\") VALUES (?, ?, ?, ?, ?, ?, ?)",
                  {node, networkId, subnetId, name, "000000000000", type, state});
    db.ExecuteSQL("UPDATE \"Subnets\" SET \"No_Of_Controllers\" = \"No_Of_Controllers\" + 1 WHERE \"Network_ID\" = ? "
                  "AND \"Subnet_ID\" = ?",
                  {networkId, subnetId});
}

} // namespace modeltest

// The project steps of a fixture that has Workspace() and a folder m_dir for its projects.
template <class Fixture> class ProjectSteps {
protected:
    CCorvexGenericDatabase* Catalogue() { return self().Workspace().GenericDatabase(); }
    CProject* Current() { return self().Workspace().CurrentProject(); }
    // Creates and opens a project in the test folder.
    CProject* Create(const QString& name, int refresh = 55)
    {
        return modeltest::CreateProject(self().Workspace(), self().m_dir.file(name), name, refresh);
    }
    CProject* OpenProject(const QString& name) { return modeltest::OpenProject(self().Workspace(), name); }
    CNetwork* StoreAndOpen(CNetwork& added) { return modeltest::StoreAndOpen(*Current(), added); }
    CNetwork* AddCurrentNetwork(const QString& name, int domain0Id, int domain0Length)
    {
        return modeltest::AddCurrentNetwork(*Current(), name, domain0Id, domain0Length);
    }
    QVariant Value(const QString& sql, const QVariantList& binds = {})
    {
        return Current()->ProjectDatabase()->Scalar(sql, binds);
    }

private:
    Fixture& self() { return static_cast<Fixture&>(*this); }
};

// A workspace of the test's own (the shared plug-in fixture) whose model tells the recorder of its
// notices.
class ModelTest : public plugintest::PluginTest {
protected:
    bool GenericPoints() const override { return true; }
    void SetUp() override
    {
        PluginTest::SetUp();
        m_workspace->AddObserver(static_cast<IProjectObserver*>(&m_notices));
        m_workspace->AddObserver(static_cast<IProgressObserver*>(&m_notices));
    }

    NoticeRecorder m_notices;
};

// A project "Plant" whose network "North" (domain 0x123456, subnet 1 "FLOOR 1") is connected through
// the kit to the devices the test has put on line (ConnectPlant, DisconnectPlant).
class OnlinePlantTest : public ModelTest {};
