#pragma once
// A fresh copy of the empty project file, opened, for tests of project-database operations.
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "TestSupport.h"

#include <QFile>
#include <QFileInfo>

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

// ProjectDb with a private copy of the shipped catalogue of type 1 whose template tables the test
// fills itself; the catalogue folder points at the copy for the test's duration.
class ProjectWithCatalogue : public ProjectDb {
protected:
    static constexpr int kType = 1;

    void SetUp() override
    {
        ProjectDb::SetUp();
        QString shipped = GetGenericDatabasePath(kType);
        ASSERT_FALSE(shipped.isEmpty());
        cataloguePath = catalogueDir.file(QFileInfo(shipped).fileName());
        ASSERT_TRUE(QFile::copy(shipped, cataloguePath));
        QFile::setPermissions(cataloguePath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        catalogue.OpenFile(cataloguePath);
        for (const char* table : {"Config_NV", "Controller_File_Variable_Data", "Controller_File_Variable_Info"})
            catalogue.ExecuteSQL(QString("DELETE FROM \"%1\"").arg(table));
        catalogue.ExecuteSQL("UPDATE \"Controller\" SET \"HasFileVariables\" = 0");
        SetGenericDatabaseFolder(catalogueDir.path());
    }
    void TearDown() override
    {
        catalogue.CloseConnection();
        SetGenericDatabaseFolder({});
        ProjectDb::TearDown();
    }

    void templateNV(const QString& name, const QString& value, int changed = 1, int arrayIndex = 0)
    {
        catalogue.ExecuteSQL("INSERT INTO \"Config_NV\" (\"Controller_Type\", \"NVName\", \"NVValue\", \"ChangedOrNot\", "
                             "\"Array_Index\") VALUES (?, ?, ?, ?, ?)",
                             {kType, name, value, changed, arrayIndex});
    }
    void templateFV(const QString& name, const QString& data)
    {
        catalogue.ExecuteSQL("INSERT INTO \"Controller_File_Variable_Data\" (\"Controller_Type_ID\", \"FileVarName\", "
                             "\"FileVarData\") VALUES (?, ?, ?)",
                             {kType, name, data});
    }
    void fvInfo(const QString& name, int fileIndex, int offset, int length, int downloadable, double copy)
    {
        catalogue.ExecuteSQL("INSERT INTO \"Controller_File_Variable_Info\" (\"Type_ID\", \"Name\", \"FileIndex\", "
                             "\"FileVarOffset\", \"FileVarLen\", \"Downloadable\", \"CopyOrNotCopy\") "
                             "VALUES (?, ?, ?, ?, ?, ?, ?)",
                             {kType, name, fileIndex, offset, length, downloadable, copy});
    }

    testsupport::TempDir catalogueDir;
    QString cataloguePath;
    CCorvexDatabase catalogue;
};
