#pragma once
// A fresh project file with one network of controllers that each have the default 15-entry address
// table, opened as the process's project database, and the shipped catalogues with the tests' generic
// points for NV look-ups.
#include "CBinderDLL.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "GenericPoints.h"
#include "TestSupport.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <array>
#include <vector>

class BindingDb : public ::testing::Test {
protected:
    static constexpr int kNetwork = 4;
    // The VAV II catalogue with the generic points: nvoSpaceTemp 6, nviSpaceTemp 7, nvoFlow 10.
    static constexpr int kType = 3;

    void SetUp() override
    {
        ASSERT_TRUE(testsupport::UseCataloguesWithGenericPoints(catalogues));
        path = testsupport::copyProjectTemplate(dir.path());
        ASSERT_FALSE(path.isEmpty()) << "the build did not make Database/project.mdb";
        db.UpdateProjDbNameInRegistry(path);
        ASSERT_EQ(db.Open_Database("PROJECT", 0, 0, "ODBC;", 0), 1);
        ASSERT_EQ(m_pDLLProjDbsPtr, &db);
        NetworkData network;
        network.Network_ID = kNetwork;
        network.Network_Name = "NET";
        network.Domain_0_ID = 1;
        network.Domain_0_Length = 1;
        ASSERT_EQ(db.Add_nw_to_database(network), 1);
    }
    void TearDown() override
    {
        db.CloseConnection();
        SetGenericDatabaseFolder({});
    }

    // A controller with the address table that adding a controller gives it.
    void addController(int subnet, int node, const QString& name, int configState = 2, int type = kType)
    {
        db.ExecuteSQL("INSERT INTO \"Controllers\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", \"Controller_Name\", "
                      "\"Controller_Type\", \"Config_State\") VALUES (?, ?, ?, ?, ?, ?)",
                      {kNetwork, subnet, node, name, type, configState});
        ASSERT_EQ(db.Add_Default_AddrTable_Entries(kNetwork, static_cast<unsigned char>(subnet),
                                                   static_cast<unsigned char>(node)),
                  1);
    }

    // The stored image of one address-table entry, as hex text.
    QString addressImage(int subnet, int node, int index)
    {
        return db.Scalar("SELECT \"Address_Data\" FROM \"Controller_Address\" WHERE \"Network_ID\" = ? AND \"Subnet_ID\" = ? "
                         "AND \"Controller_ID\" = ? AND \"Address_ID_In_Controller\" = ?",
                         {kNetwork, subnet, node, index})
            .toString()
            .toUpper();
    }
    void setAddressImage(int subnet, int node, int index, const QString& hex)
    {
        db.ExecuteSQL("UPDATE \"Controller_Address\" SET \"Address_Data\" = ? WHERE \"Network_ID\" = ? AND \"Subnet_ID\" = ? "
                      "AND \"Controller_ID\" = ? AND \"Address_ID_In_Controller\" = ?",
                      {hex, kNetwork, subnet, node, index});
    }
    // The whole table, entry by entry.
    QStringList addressTable(int subnet, int node)
    {
        QStringList table;
        for (int index = 0; index < 15; ++index)
            table << addressImage(subnet, node, index);
        return table;
    }

    // The stored selector record of one NV: its selector and its three bytes as hex text.
    struct NVEntry {
        int selector = -1;
        QString bytes;
        bool operator==(const NVEntry&) const = default;
    };
    NVEntry nvEntry(int subnet, int node, int nvIndex)
    {
        QSqlQuery q = db.Query("SELECT \"Selector_ID\", \"NVSelector_Data\" FROM \"Controller_Network_Selector\" WHERE "
                               "\"Network_ID\" = ? AND \"Subnet_ID\" = ? AND \"Controller_ID\" = ? AND \"NV_Index\" = ?",
                               {kNetwork, subnet, node, nvIndex});
        NVEntry entry;
        if (q.next()) {
            entry.selector = q.value(0).toInt();
            entry.bytes = q.value(1).toString().toUpper();
        }
        return entry;
    }

    int count(const QString& sql, const QVariantList& binds = {}) { return db.Scalar(sql, binds).toInt(); }

    testsupport::TempDir catalogues;
    testsupport::TempDir dir;
    QString path;
    CCorvexProjectDatabase db;
    CCorvexGenericDatabase catalogue;
};

// Three VAV II controllers, A and B on subnet 1 and C on subnet 2, and binders between their NVs.
class ThreeControllers : public BindingDb {
protected:
    // Indexes in the VAV II catalogue.
    static constexpr int kSpaceTempOut = 6; // nvoSpaceTemp
    static constexpr int kSpaceTempIn = 7;  // nviSpaceTemp
    static constexpr int kFlowOut = 10;     // nvoFlow
    static constexpr int kInUseIn = 11;     // nviInUse
    static constexpr int kFileReqIn = 17;   // nviFileReq

    static const char* nvName(int index)
    {
        switch (index) {
        case kSpaceTempOut: return "nvoSpaceTemp";
        case kSpaceTempIn: return "nviSpaceTemp";
        case kFlowOut: return "nvoFlow";
        case kInUseIn: return "nviInUse";
        case kFileReqIn: return "nviFileReq";
        }
        return "";
    }

    struct Node {
        int subnet;
        int node;
        const char* name;
    };
    static constexpr Node A{1, 10, "A"};
    static constexpr Node B{1, 11, "B"};
    static constexpr Node C{2, 5, "C"};

    void SetUp() override
    {
        BindingDb::SetUp();
        for (const Node& n : {A, B, C})
            addController(n.subnet, n.node, n.name);
    }

    CBinderDLL binder(const Node& source, const Node& destination, int sourceNV, int destinationNV,
                      unsigned char service = CBinderDLL::kUnacknowledged)
    {
        CBinderDLL b(kNetwork, service, 0, 0);
        b.InitContDtls(source.name, destination.name, nvName(sourceNV), nvName(destinationNV), 0);
        return b;
    }
    int unbind(const Node& source, const Node& destination, int sourceNV, int destinationNV,
               unsigned char service = CBinderDLL::kUnacknowledged)
    {
        CBinderDLL b(kNetwork, service, 0, 0);
        return b.DeleteaboundNV(static_cast<unsigned char>(source.node), static_cast<unsigned char>(source.subnet), sourceNV,
                                static_cast<unsigned char>(destination.node),
                                static_cast<unsigned char>(destination.subnet), destinationNV);
    }
    // -1 when the group is not in the table.
    int groupSize(int group)
    {
        QVariant v = db.Scalar("SELECT \"Size\" FROM \"GroupTable\" WHERE \"Network_ID\" = ? AND \"Group_ID\" = ?",
                               {kNetwork, group});
        return v.isValid() && !v.isNull() ? v.toInt() : -1;
    }
};
