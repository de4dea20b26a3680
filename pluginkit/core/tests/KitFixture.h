#pragma once
// A private project with one network and a VAV II controller (type 3, node 5, configured), over a
// private copy of the shipped VAV II catalogue to which the test's NV "nciTest" and FV "TestFile"
// are added with a field of each kind.
#include "CCorvexDatabase.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "ControllerModels.h"
#include "TestSupport.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace kittest {

inline constexpr int kNetwork = 1;
inline constexpr int kType = ctype::VAVII;
inline const char* const kDefaultNV = "0102030405060708";
inline const char* const kDefaultFV = "aabbccddeeff0011";

class KitProject : public ::testing::Test {
protected:
    void SetUp() override
    {
        projectPath = testsupport::copyProjectTemplate(dir.path());
        ASSERT_FALSE(projectPath.isEmpty());
        db.UpdateProjDbNameInRegistry(projectPath);
        ASSERT_EQ(db.Open_Database("PROJECT", 0, 0, "ODBC;", 0), 1);
        const QString shipped = GetGenericDatabasePath(kType);
        ASSERT_FALSE(shipped.isEmpty());
        const QString copy = catalogueDir.file(QFileInfo(shipped).fileName());
        ASSERT_TRUE(QFile::copy(shipped, copy));
        QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        catalogueFile.OpenFile(copy);
        AddCatalogueRows();
        SetGenericDatabaseFolder(catalogueDir.path());

        NetworkData network;
        network.Network_ID = kNetwork;
        network.Network_Name = "NET";
        network.Domain_0_ID = 1;
        network.Domain_0_Length = 1;
        ASSERT_EQ(db.Add_nw_to_database(network), 1);
        vav = AddController("VAV_1", 5, 2);
        StoreNV(vav, "nciTest", kDefaultNV);
        StoreFV(vav, "TestFile", kDefaultFV);
    }
    void TearDown() override
    {
        catalogueFile.CloseConnection();
        SetGenericDatabaseFolder({});
        db.CloseConnection();
    }

    ControllerData AddController(const QString& name, int node, int state)
    {
        ControllerData record;
        record.Network_ID = kNetwork;
        record.Subnet_ID = 1;
        record.Controller_ID = static_cast<unsigned char>(node);
        record.Controller_Name = name;
        record.Neuron_ID = QString("0000000000%1").arg(node, 2, 10, QChar('0'));
        record.Controller_Type = kType;
        record.Config_State = state;
        EXPECT_EQ(db.Add_controller_to_database(record), 1);
        return record;
    }
    void StoreNV(const ControllerData& c, const QString& name, const QString& value)
    {
        db.ExecuteSQL("DELETE FROM \"Config_NV\" WHERE \"Controller_ID\" = ? AND \"NVName\" = ?",
                      {c.Controller_ID, name});
        db.ExecuteSQL("INSERT INTO \"Config_NV\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", \"Controller_Type\", "
                      "\"NVName\", \"NVValue\", \"ChangedOrNot\") VALUES (?, ?, ?, ?, ?, ?, 0)",
                      {c.Network_ID, c.Subnet_ID, c.Controller_ID, kType, name, value});
    }
    void StoreFV(const ControllerData& c, const QString& name, const QString& value)
    {
        db.ExecuteSQL("DELETE FROM \"Controller_File_Variable_Data\" WHERE \"Controller_ID\" = ? AND "
                      "\"FileVarName\" = ?",
                      {c.Controller_ID, name});
        db.ExecuteSQL("INSERT INTO \"Controller_File_Variable_Data\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", "
                      "\"Controller_Type_ID\", \"FileVarName\", \"FileVarData\", \"ChangedOrNot\") "
                      "VALUES (?, ?, ?, ?, ?, ?, 0)",
                      {c.Network_ID, c.Subnet_ID, c.Controller_ID, kType, name, value});
    }
    QString StoredNV(const QString& name, int node = 5)
    {
        return db.Scalar("SELECT \"NVValue\" FROM \"Config_NV\" WHERE \"Controller_ID\" = ? AND \"NVName\" = ?",
                         {node, name}).toString();
    }
    int ChangedMark(const QString& name, int node = 5)
    {
        return db.Scalar("SELECT \"ChangedOrNot\" FROM \"Config_NV\" WHERE \"Controller_ID\" = ? AND \"NVName\" = ?",
                         {node, name}).toInt();
    }
    QString StoredFV(const QString& name, int node = 5)
    {
        return db.Scalar("SELECT \"FileVarData\" FROM \"Controller_File_Variable_Data\" WHERE \"Controller_ID\" = ? "
                         "AND \"FileVarName\" = ?",
                         {node, name}).toString();
    }
    int State(int node = 5)
    {
        return db.Scalar("SELECT \"Config_State\" FROM \"Controllers\" WHERE \"Controller_ID\" = ?", {node}).toInt();
    }

    testsupport::TempDir dir, catalogueDir;
    QString projectPath;
    CCorvexProjectDatabase db;
    CCorvexGenericDatabase catalogue;
    CCorvexDatabase catalogueFile;
    ControllerData vav;

private:
    void Field(const QString& nv, const QString& field, int offset, int bit, int size, int kind = 0, int scale2 = 0,
               double scaling = 0, const QString& dataType = {})
    {
        catalogueFile.ExecuteSQL(
            "INSERT INTO \"Controller_Field\" (\"Controller_Type_ID\", \"NVName\", \"Field_Name\", \"Byte_Offset\", "
            "\"BitFieldOffset\", \"Size\", \"FieldDataType\", \"Scale2\", \"Scaling\", \"Data_Type\") "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {kType, nv, field, offset, bit, size, kind, scale2, scaling, dataType});
    }
    void AddCatalogueRows()
    {
        catalogueFile.ExecuteSQL("INSERT INTO \"Controller_NV\" (\"Controller_TypeID\", \"NV_Name\", \"NV_Index\", "
                                 "\"NV_Size\", \"Direction\", \"Config\", \"Default_NVData\", \"AliasNVName\") "
                                 "VALUES (?, 'nciTest', 60, 8, 0, 1, ?, 'Test')",
                                 {kType, kDefaultNV});
        Field("nciTest", "u8", 0, 0, 1);
        Field("nciTest", "s8", 1, 0, 1);
        Field("nciTest", "u16", 2, 0, 2);
        Field("nciTest", "s16", 2, 0, 2, 1);
        Field("nciTest", "half", 2, 0, 2, 1, 1);
        Field("nciTest", "tenth", 0, 0, 1, 2, 0, 0.1);
        Field("nciTest", "bits", 4, 2, 3, 6);
        Field("nciTest", "text", 5, 0, 3, 4);
        Field("nciTest", "mode", 1, 0, 1, 8, 0, 0, "TEST_MODE");
        Field("nciTest", "quad", 4, 0, 4);
        Field("nciTest", "beyond", 7, 0, 2);
        for (auto [name, value] : {std::pair{"MODE_OFF", 0}, std::pair{"MODE_ON", 1}, std::pair{"MODE_AUTO", 2}})
            catalogueFile.ExecuteSQL("INSERT INTO \"Enum\" (\"Controller_Type\", \"DataType\", \"EnumName\", "
                                     "\"EnumValue\") VALUES (?, 'TEST_MODE', ?, ?)",
                                     {kType, name, value});
        catalogueFile.ExecuteSQL("INSERT INTO \"Controller_File_Variable_Info\" (\"Type_ID\", \"Name\", \"FileIndex\", "
                                 "\"FileVarOffset\", \"FileVarLen\", \"Downloadable\") VALUES (?, 'TestFile', 1, 0, 8, 1)",
                                 {kType});
        catalogueFile.ExecuteSQL("INSERT INTO \"Controller_File_Variable_Data\" (\"Controller_Type_ID\", "
                                 "\"FileVarName\", \"FileVarData\") VALUES (?, 'TestFile', ?)",
                                 {kType, kDefaultFV});
        Field("TestFile", "head", 0, 0, 2);
        Field("TestFile", "tail", 6, 0, 2);
    }
};

} // namespace kittest
