#pragma once
// A fresh copy of the empty project file, opened, for tests of project-database operations.
#include "CCorvexProjectDatabase.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

class ProjectDb : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = testsupport::copyProjectTemplate(dir.path());
        ASSERT_FALSE(path.isEmpty()) << "the build did not make Database/project.mdb";
        db.UpdateProjDbNameInRegistry(path);
        ASSERT_EQ(db.Open_Database("PROJECT", 0, 0, "ODBC;", 0), 1);
    }
    void TearDown() override { db.CloseConnection(); }

    // A Controllers row as adding a controller leaves it.
    void addController(int network, int subnet, int controller, const QString& name, const QString& neuronId = "000000000000",
                       int type = 5, int configState = 1, int vn31 = 0)
    {
        db.ExecuteSQL("INSERT INTO \"Controllers\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", \"Controller_Name\", "
                      "\"Neuron_ID\", \"Controller_Type\", \"Config_State\", \"VN31\") VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                      {network, subnet, controller, name, neuronId, type, configState, vn31});
    }

    int count(const QString& sql, const QVariantList& binds = {}) { return db.Scalar(sql, binds).toInt(); }

    testsupport::TempDir dir;
    QString path;
    CCorvexProjectDatabase db;
};
