#pragma once
// What the logs library's tests share: an open project with a network of controllers, the shipped
// catalogues, and the alarm history's text built from entries. The test plug-in (TestPlugins.h) stands
// in for the VN36C plug-in; the VN36A's logs are read through its shipped module (vn36a_e2e_tests).
#include "AlarmHistoryText.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "Paths.h"
#include "PluginCall.h"
#include "PluginExports.h"
#include "TestPlugins.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <vector>

namespace logstest {

inline constexpr int kNetwork = 1;

// An open copy of the empty project with network 1 "Plant", and the shipped catalogues.
class LogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString path = testsupport::copyProjectTemplate(dir.path());
        ASSERT_FALSE(path.isEmpty());
        db.UpdateProjDbNameInRegistry(path);
        ASSERT_EQ(db.Open_Database("PROJECT", 0, 0, "ODBC;", 0), 1);
        db.ExecuteSQL("INSERT INTO \"Networks\" (\"Network_ID\", \"Network_Name\") VALUES (?, ?)", {kNetwork, "Plant"});
    }
    void TearDown() override { db.CloseConnection(); }

    void AddController(const QString& name, int type, int subnet, int node, int state = 2,
                       const QString& neuronId = "000000000000")
    {
        db.ExecuteSQL("INSERT INTO \"Controllers\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", "
                      "\"Controller_Name\", \"Neuron_ID\", \"Controller_Type\", \"Config_State\") "
                      "VALUES (?, ?, ?, ?, ?, ?, ?)",
                      {kNetwork, subnet, node, name, neuronId, type, state});
    }

    testsupport::TempDir dir;
    CCorvexProjectDatabase db;
    CCorvexGenericDatabase catalogue;
};

} // namespace logstest
