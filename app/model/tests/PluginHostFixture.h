#pragma once
// A project "Plant" (refresh 61 s, failure detect 120 s, line frequency and units 1) with the network
// "North" loaded as its current one: subnet 2 "FLOOR" holding commissioned controllers of the types
// the test plug-ins serve (VAV_1 and VAV_2 of type 3, RIO_1 of type 6, VN36B_1 of type 43 at node
// 125, FCU_1 of type 10 with an "nciFcuConfig" image, VN36A_1 of type 5 and VN36C_1 of type 30 without
// images), and the
// recording test plug-ins in place.
// Base is the fixture of the model's tests or of the window's.
#include "CController.h"
#include "CNetwork.h"
#include "ModelTestSupport.h"

#include <QJsonObject>
#include <memory>

template <class Base> class PluginHostFixture : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        ASSERT_NE(this->Create("Plant", 61), nullptr);
        CProject& project = *this->Current();
        int failure = 120, line = 1, units = 1;
        project.SetFailureDetectTime(&failure);
        project.SetLineFrequency(&line);
        project.SetEngineeringUnits(&units);

        m_networkId = modeltest::StoreNetworkWithSubnet(project, "North", 2, "FLOOR", 5);
        CCorvexProjectDatabase& db = *project.ProjectDatabase();
        const struct {
            int node;
            const char* name;
            int type, state;
        } rows[] = {{1, "VAV_1", 3, 2}, {2, "VAV_2", 3, 2}, {3, "RIO_1", 6, 2}, {125, "VN36B_1", 43, 2}, {4, "FCU_1", 10, 2},
                       {6, "VN36A_1", 5, 2}, {7, "VN36C_1", 30, 2}};
        for (const auto& r : rows)
            db.ExecuteSQL("INSERT INTO \"Controllers\" (\"Controller_ID\", \"Network_ID\", \"Subnet_ID\", "
                          "\"Controller_Name\", \"Neuron_ID\", \"Controller_Type\", \"Config_State\", \"ModelType\", "
                          "\"TimeBase\") VALUES (?, ?, 2, ?, '04A1B2C3D4E5', ?, ?, 7, 1)",
                          {r.node, m_networkId, r.name, r.type, r.state});
        db.ExecuteSQL("INSERT INTO \"Config_NV\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", \"Controller_Type\", "
                      "\"NVName\", \"NVValue\") VALUES (?, 2, 4, 10, 'nciFcuConfig', '00d7')",
                      {m_networkId});
        m_network = new CNetwork(&project);
        m_network->Load("North", 1);
        project.SetCurrentNetwork(m_network);
        m_plugins = std::make_unique<TestPlugins>(this->m_dir);
    }
    void TearDown() override
    {
        m_plugins.reset();
        Base::TearDown();
    }
    void Script(const QJsonObject& actions) { m_plugins->Script(actions); }
    QList<QJsonObject> Calls() const { return m_plugins->Calls(); }
    // Makes the controller of that name the project's current one.
    CController* Select(const QString& name)
    {
        CController* controller = m_network->FindController(name);
        this->Current()->SetCurrentController(controller);
        return controller;
    }
    int StoredState(const QString& name)
    {
        return this->Value("SELECT \"Config_State\" FROM \"Controllers\" WHERE \"Controller_Name\" = ?", {name}).toInt();
    }

    int m_networkId = 0;
    CNetwork* m_network = nullptr;
    std::unique_ptr<TestPlugins> m_plugins;
};
