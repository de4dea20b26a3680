#include "CCorvexGenericDatabase.h"
#include "ControllerModels.h"
#include "OpenProjectFixture.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

#include <algorithm>
#include <vector>

namespace {

// A building manager (HMR, type 5) and a second one, with a VAV (type 3) and a remote I/O module
// (type 6) whose values they take; catalogues are private copies with known remote points.
class RemotePoints : public OpenProject {
protected:
    void SetUp() override
    {
        OpenProject::SetUp();
        ASSERT_TRUE(CopyCatalogue(5, {"DELETE FROM \"HMRRemotePoints\"",
                                      "INSERT INTO \"HMRRemotePoints\" (\"Remote_Point_name\", \"NV_bound\") VALUES "
                                      "('Outside Air', 'nviRemote1'), ('Return Air', 'nviRemote2'), "
                                      "('Zone 1', 'nviUnknown')",
                                      "INSERT INTO \"Controller_NV\" (\"Controller_TypeID\", \"NV_Name\", \"NV_Index\") "
                                      "VALUES (5, 'nviRemote1', 101), (5, 'nviRemote2', 102)"}));
        ASSERT_TRUE(CopyCatalogue(3, {"INSERT INTO \"Controller_NV\" (\"Controller_TypeID\", \"NV_Name\", \"NV_Index\", "
                                      "\"AliasNVName\", \"Bindable\", \"Direction\") VALUES "
                                      "(3, 'nviRemoteSetpt', 12, 'Remote Setpoint', 1, 0), "
                                      "(3, 'nviOther', 20, 'Other Input', 0, 0), (3, 'nvoOther', 21, 'Other Output', 1, 1)"}));
        SetGenericDatabaseFolder(catalogues.path());

        AddController(1, 1, 10, "HMR", 5);
        AddController(1, 1, 11, "HMR2", 5);
        AddController(1, 1, 20, "VAV-1", 3);
        AddController(1, 2, 30, "RIO-1", 6);
        ASSERT_EQ(db.CopyRemotePtsTableFromGenDbsToProjDbs(1, 1, 10), 1);
        ASSERT_EQ(db.CopyRemotePtsTableFromGenDbsToProjDbs(1, 1, 11), 1);
    }

    void TearDown() override { SetGenericDatabaseFolder({}); }

    bool CopyCatalogue(unsigned char type, const QStringList& statements)
    {
        QString shipped = GetGenericDatabasePath(type);
        QString copy = catalogues.file(QFileInfo(shipped).fileName());
        if (shipped.isEmpty() || !QFile::copy(shipped, copy))
            return false;
        QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        CCorvexDatabase file;
        file.OpenFile(copy);
        for (const QString& statement : statements)
            file.ExecuteSQL(statement);
        return true;
    }

    QVariant Point(int node, const QString& point, const QString& column)
    {
        return Value(QString("SELECT \"%1\" FROM \"HMRRemotePoints\" WHERE \"Controller_ID\" = ? AND "
                             "\"Remote_Point_name\" = ?")
                         .arg(column),
                     {node, point});
    }

    int Assign(int node, const QString& point, int remoteSubnet, int remoteNode, const QString& remoteName,
               const QString& nv, int pollEntry, const QString& ownName = "HMR")
    {
        return db.WriteRemoteDetailsToRemPointsTable(1, 1, static_cast<unsigned char>(node), ownName, point,
                                                     static_cast<unsigned char>(remoteSubnet),
                                                     static_cast<unsigned char>(remoteNode), remoteName, nv, "Value",
                                                     pollEntry);
    }

    testsupport::TempDir catalogues;
    CCorvexGenericDatabase gen;
};

TEST_F(RemotePoints, BuildingManagerGetsTheCataloguePointsUnassigned)
{
    EXPECT_EQ(Count("HMRRemotePoints", "\"Controller_ID\" = 10"), 3);
    EXPECT_EQ(Value("SELECT group_concat(\"NV_bound\") FROM \"HMRRemotePoints\" WHERE \"Controller_ID\" = 10")
                  .toString(),
              "nviRemote1,nviRemote2,nviUnknown");
    EXPECT_EQ(Count("HMRRemotePoints", "\"Remote_Controller_Name\" <> '' OR \"RemoteControllerID\" <> 0 OR "
                                       "\"Bound_Type\" <> 0 OR \"Remote_point\" <> 0"),
              0);

    QString nv;
    int index = -1;
    ASSERT_EQ(db.GetHMRNVToBoundForRemote(1, 1, 10, 5, "Return Air", nv, index), 1);
    EXPECT_EQ(nv, "nviRemote2");
    EXPECT_EQ(index, 102);
    ASSERT_EQ(db.GetHMRNVToBoundForRemote(1, 1, 10, 5, "Zone 1", nv, index), 1);
    EXPECT_EQ(index, 0) << "an NV the catalogue does not know";
    EXPECT_EQ(db.GetHMRNVToBoundForRemote(1, 1, 10, 5, "No such point", nv, index), 0);

    SetGenericDatabaseFolder(dir.path());  // no catalogue there
    CCorvexGenericDatabase fresh;
    EXPECT_EQ(db.CopyRemotePtsTableFromGenDbsToProjDbs(1, 1, 12), 0);
    EXPECT_EQ(Count("HMRRemotePoints", "\"Controller_ID\" = 12"), 0);
}

TEST_F(RemotePoints, PointsAreAssignedDescribedAndReleased)
{
    struct Case {
        const char* what;
        QString remoteName;
        int pollEntry;
        int boundType;
        int remotePoint;
    } cases[] = {
        {"general-poll entry", "VAV-1", 7, 2, 1},
        {"binding", "VAV-1", -1, 1, 1},
        {"own value", "HMR", -1, 1, 0},
        {"own name in another case is another controller", "hmr", 3, 2, 1},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Assign(10, "Outside Air", 1, 20, c.remoteName, "nvoSpaceTemp", c.pollEntry), 1) << c.what;
        EXPECT_EQ(Point(10, "Outside Air", "Bound_Type"), c.boundType) << c.what;
        EXPECT_EQ(Point(10, "Outside Air", "FGPRecordNo"), c.pollEntry) << c.what;
        EXPECT_EQ(Point(10, "Outside Air", "Remote_point"), c.remotePoint) << c.what;
    }
    EXPECT_EQ(Point(10, "Outside Air", "RemoteControllerID"), 20);
    EXPECT_EQ(Point(10, "Outside Air", "Remote_Field_name"), "Value");
    EXPECT_EQ(Assign(10, "No such point", 1, 20, "VAV-1", "nvoSpaceTemp", 1), 0);

    QString details;
    ASSERT_EQ(db.GetRemotePointDetails(1, 1, 10, "Outside Air", details), 1);
    EXPECT_EQ(details, "VAV-1:nvoSpaceTemp");
    db.ExecuteSQL("UPDATE \"Controllers\" SET \"Controller_Name\" = 'VAV-North' WHERE \"Controller_ID\" = 20");
    ASSERT_EQ(db.GetRemotePointDetails(1, 1, 10, "Outside Air", details), 1);
    EXPECT_EQ(details, "VAV-North:nvoSpaceTemp") << "the controller's current name";

    ASSERT_EQ(db.DeleteEntryFromHMRRemPoints(1, 1, 10, "Outside Air"), 1);
    EXPECT_EQ(Point(10, "Outside Air", "FGPRecordNo"), 32484);
    EXPECT_EQ(Point(10, "Outside Air", "RemoteControllerSubID"), 1) << "the subnet is kept";
    EXPECT_EQ(Point(10, "Outside Air", "Remote_NV_name"), "");
    EXPECT_EQ(Point(10, "Outside Air", "NV_bound"), "nviRemote1");
    details.clear();
    EXPECT_EQ(db.GetRemotePointDetails(1, 1, 10, "Outside Air", details), 0);
    details = "kept";
    EXPECT_EQ(db.GetRemotePointDetails(1, 1, 10, "Return Air", details), 0) << "never assigned";
    EXPECT_EQ(details, "kept");
    EXPECT_EQ(db.DeleteEntryFromHMRRemPoints(1, 1, 10, "No such point"), 0);
}

TEST_F(RemotePoints, RemovingARemoteIOModuleReleasesEveryPointThatUsedIt)
{
    ASSERT_EQ(Assign(10, "Outside Air", 2, 30, "RIO-1", "nvoAI1", 4), 1);
    ASSERT_EQ(Assign(10, "Return Air", 2, 30, "RIO-1", "nvoAI2", -1), 1);
    ASSERT_EQ(Assign(11, "Outside Air", 2, 30, "RIO-1", "nvoAI1", 5, "HMR2"), 1);
    ASSERT_EQ(Assign(11, "Zone 1", 1, 20, "VAV-1", "nvoSpaceTemp", -1, "HMR2"), 1);

    QStringList outputs{"already listed"};
    ASSERT_EQ(db.GetAssignedRemoteOutputs(1, 1, 10, 1, 2, 30, outputs), 1);
    EXPECT_EQ(outputs, (QStringList{"already listed", "nvoAI1", "nvoAI2"}));

    ASSERT_EQ(db.Delete_If_Present_In_HMRRemotePointsTable(1, 2, 30), 1);
    EXPECT_EQ(Count("HMRRemotePoints", "\"FGPRecordNo\" = 32484 AND \"RemoteControllerSubID\" = 0 AND "
                                       "\"Remote_Controller_Name\" = '' AND \"Bound_Type\" = 0"),
              3);
    EXPECT_EQ(Point(11, "Zone 1", "RemoteControllerID"), 20) << "a point on another controller stays";
    EXPECT_EQ(db.Delete_If_Present_In_HMRRemotePointsTable(1, 2, 30), 0) << "nothing left to release";

    QString nv;
    int index = 0;
    ASSERT_EQ(db.GetHMRNVToBoundForRemote(1, 1, 10, 5, "Outside Air", nv, index), 1);
    EXPECT_EQ(nv, "nviRemote1");
    EXPECT_EQ(index, 101);
}

TEST_F(RemotePoints, AssignedOutputsOfABoundControllerComeFromItsRemoteInputList)
{
    db.ExecuteSQL("INSERT INTO \"Controller_Binding\" (\"Network_ID\", \"Output_Subnet_ID\", \"Output_Controller_ID\", "
                  "\"Input_Subnet_ID\", \"Input_Controller_ID\", \"Input_NV_Index\") VALUES "
                  "(1, 1, 10, 1, 20, 12), (1, 1, 10, 1, 20, 20), (1, 1, 11, 1, 20, 12), (1, 1, 10, 1, 20, 21), "
                  "(1, 1, 20, 1, 10, 12), (2, 1, 10, 1, 20, 13)");
    QStringList outputs;
    ASSERT_EQ(db.GetAssignedRemoteOutputs(1, 1, 10, 1, 1, 20, outputs), 1);
    // Index 20 is an input no binding may feed, 21 an output; index 13's binding is in another network
    // and the catalogue lacks it anyway. Duplicates are kept.
    EXPECT_EQ(outputs, (QStringList{"Remote Setpoint", "Remote Setpoint"}));

    outputs.clear();
    ASSERT_EQ(db.GetAssignedRemoteOutputs(1, 1, 11, 1, 1, 10, outputs), 1) << "input 12 of a building manager";
    EXPECT_TRUE(outputs.isEmpty());
}

// The inputs that count as fed by remote points are the ones the shipped catalogue of each model lets
// a binding feed, wherever they sit: a binding into any of them is listed by its alias, and every
// point the building manager's catalogue binds into a model is one of them.
class ShippedRemoteInputs : public OpenProject {
protected:
    void SetUp() override
    {
        OpenProject::SetUp();
        SetGenericDatabaseFolder({});
        AddController(1, 1, 10, "HMR", ctype::VN36A);
    }
    // Every NV of the model's shipped catalogue: index, name, alias, bindable input.
    struct Nv {
        int index;
        QString name, alias;
        bool fedInput;
    };
    static std::vector<Nv> NvsOf(int type)
    {
        CCorvexDatabase file;
        file.OpenFile(GetGenericDatabasePath(static_cast<unsigned char>(type)), true);
        std::vector<Nv> nvs;
        QSqlQuery q = file.Query("SELECT \"NV_Index\", \"NV_Name\", \"AliasNVName\", \"Direction\" = 0 AND "
                                 "\"Bindable\" <> 0 FROM \"Controller_NV\" WHERE \"Controller_TypeID\" = ? "
                                 "ORDER BY \"NV_Index\"",
                                 {type});
        while (q.next())
            nvs.push_back({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(), q.value(3).toBool()});
        return nvs;
    }

    CCorvexGenericDatabase gen;
};

TEST_F(ShippedRemoteInputs, EveryModelsFedInputsAreTheOnesItsCatalogueLetsABindingFeed)
{
    int node = 20;
    for (const models::ControllerModel& model : models::All()) {
        if (!model.Is(models::RemotelyFed))
            continue;
        SCOPED_TRACE(model.name);
        ++node;
        AddController(1, 1, node, QString("R%1").arg(node), model.type);
        QStringList expected;
        for (const Nv& nv : NvsOf(model.type)) {
            db.ExecuteSQL("INSERT INTO \"Controller_Binding\" (\"Network_ID\", \"Output_Subnet_ID\", "
                          "\"Output_Controller_ID\", \"Input_Subnet_ID\", \"Input_Controller_ID\", \"Input_NV_Index\") "
                          "VALUES (1, 1, 10, 1, ?, ?)",
                          {node, nv.index});
            if (nv.fedInput)
                expected << nv.alias;
        }
        QStringList listed;
        ASSERT_EQ(db.GetAssignedRemoteOutputs(1, 1, 10, 1, 1, static_cast<unsigned char>(node), listed), 1);
        EXPECT_EQ(listed, expected);
    }
    // The fan coil's space temperature, set point and occupancy command sit at 7, 45 and 46.
    QStringList fanCoil;
    AddController(1, 1, 90, "FCU", ctype::FCU);
    db.ExecuteSQL("INSERT INTO \"Controller_Binding\" (\"Network_ID\", \"Output_Subnet_ID\", \"Output_Controller_ID\", "
                  "\"Input_Subnet_ID\", \"Input_Controller_ID\", \"Input_NV_Index\") VALUES "
                  "(1, 1, 10, 1, 90, 7), (1, 1, 10, 1, 90, 45), (1, 1, 10, 1, 90, 46)");
    ASSERT_EQ(db.GetAssignedRemoteOutputs(1, 1, 10, 1, 1, 90, fanCoil), 1);
    EXPECT_EQ(fanCoil, (QStringList{"Remote Space Temperature", "Remote Set Point", "Remote Occupancy Command"}));
}

TEST_F(ShippedRemoteInputs, EveryPointTheBuildingManagerBindsIntoAModelIsOneOfItsFedInputs)
{
    CCorvexDatabase manager;
    manager.OpenFile(GetGenericDatabasePath(ctype::VN36A), true);
    QSqlQuery q = manager.Query("SELECT DISTINCT \"Remote_controller_type\", \"NV_name\" FROM \"RemotePointSel\" "
                                "WHERE \"Controller_type\" = 5 AND \"Fetched_pt_type\" IN (1, 4) AND "
                                "\"Remote_controller_type\" <> ? ORDER BY 1, 2",
                                {ctype::RIO});
    int rows = 0;
    while (q.next()) {
        ++rows;
        const int type = q.value(0).toInt();
        const QString name = q.value(1).toString();
        SCOPED_TRACE(QString("%1 %2").arg(type).arg(name).toStdString());
        EXPECT_TRUE(models::Of(type).Is(models::RemotelyFed));
        const std::vector<Nv> nvs = NvsOf(type);
        EXPECT_TRUE(std::any_of(nvs.begin(), nvs.end(), [&](const Nv& nv) { return nv.name == name && nv.fedInput; }));
    }
    EXPECT_GT(rows, 0);
}

} // namespace
