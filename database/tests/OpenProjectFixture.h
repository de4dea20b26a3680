#pragma once
// A fresh copy of the empty project file, open, with small helpers to add rows and count them.
#include "CCorvexProjectDatabase.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

class OpenProject : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString path = testsupport::copyProjectTemplate(dir.path());
        ASSERT_FALSE(path.isEmpty());
        db.UpdateProjDbNameInRegistry(path);
        ASSERT_EQ(db.Open_Database("PROJECT", 0, 0, "ODBC;", 0), 1);
    }

    void AddNetwork(int network, const QString& telephone = {})
    {
        db.ExecuteSQL("INSERT INTO \"Networks\" (\"Network_ID\", \"Network_Name\", \"Telephone_No\") VALUES (?, ?, ?)",
                      {network, QString("Net%1").arg(network), telephone});
    }

    void AddController(int network, int subnet, int node, const QString& name, int type, int timeBase = 1)
    {
        db.ExecuteSQL("INSERT INTO \"Controllers\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", "
                      "\"Controller_Name\", \"Controller_Type\", \"TimeBase\") VALUES (?, ?, ?, ?, ?, ?)",
                      {network, subnet, node, name, type, timeBase});
    }

    int Count(const QString& table, const QString& where = "1", const QVariantList& binds = {})
    {
        return db.Scalar(QString("SELECT COUNT(*) FROM \"%1\" WHERE %2").arg(table, where), binds).toInt();
    }

    QVariant Value(const QString& sql, const QVariantList& binds = {}) { return db.Scalar(sql, binds); }

    testsupport::TempDir dir;
    CCorvexProjectDatabase db;
};
