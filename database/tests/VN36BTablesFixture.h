#pragma once
// A fresh project file with two VN36B owners and a few devices they refer to.
#include "CCorvexProjectDatabase.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

// The network of the devices under test.
inline constexpr int kNet = 3;

class VN36BProject : public ::testing::Test {
protected:
    static constexpr long kOwner = 7;  // Controllers.ID of the VN36B under test
    static constexpr long kOtherOwner = 8;

    void SetUp() override
    {
        QString path = testsupport::copyProjectTemplate(dir.path());
        ASSERT_FALSE(path.isEmpty());
        db.UpdateProjDbNameInRegistry(path);
        ASSERT_EQ(db.Open_Database("PROJECT", 0, 0, "ODBC;", 0), 1);
    }

    // Adds a Controllers row and returns its ID.
    long AddDevice(int network, int subnet, int node, const QString& name, int type, const QString& neuronId = {},
                   long id = 0)
    {
        db.ExecuteSQL("INSERT INTO \"Controllers\" (\"ID\", \"Network_ID\", \"Subnet_ID\", \"Controller_ID\", "
                      "\"Controller_Name\", \"Controller_Type\", \"Neuron_ID\") VALUES (?, ?, ?, ?, ?, ?, ?)",
                      {id > 0 ? QVariant(qint64(id)) : QVariant(), network, subnet, node, name, type,
                       neuronId.isEmpty() ? QString("000000000000") : neuronId});
        return long(db.Scalar("SELECT MAX(\"ID\") FROM \"Controllers\"").toLongLong());
    }

    void AddObject(int network, int subnet, int node, int objectId, const QString& name, int scheduled = 0)
    {
        db.ExecuteSQL("INSERT INTO \"Objects\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", \"Object_ID\", "
                      "\"Object_Name\", \"Scheduled\") VALUES (?, ?, ?, ?, ?, ?)",
                      {network, subnet, node, objectId, name, scheduled});
    }

    int Count(const QString& table, const QString& where = "1")
    {
        return db.Scalar(QString("SELECT COUNT(*) FROM \"%1\" WHERE %2").arg(table, where)).toInt();
    }

    int ControllerScheduled(long id)
    {
        return db.Scalar("SELECT \"Scheduled\" FROM \"Controllers\" WHERE \"ID\" = ?", {qint64(id)}).toInt();
    }

    int ObjectScheduled(int network, int subnet, int node, int objectId)
    {
        return db
            .Scalar("SELECT \"Scheduled\" FROM \"Objects\" WHERE \"Network_ID\" = ? AND \"Subnet_ID\" = ? AND "
                    "\"Controller_ID\" = ? AND \"Object_ID\" = ?",
                    {network, subnet, node, objectId})
            .toInt();
    }

    testsupport::TempDir dir;
    CCorvexProjectDatabase db;
};
