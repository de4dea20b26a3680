// The catalogue manager over the shipped catalogue files: opening by type, the master list, NV,
// enumeration, file-variable and alarm look-ups, and the field-layout cache.
#include "CCorvexGenericDatabase.h"
#include "CDBException.h"
#include "CatalogueCopy.h"
#include "ControllerModels.h"
#include "QueryRows.h"
#include "TestSupport.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <functional>
#include <gtest/gtest.h>
#include "GenericPoints.h"

namespace {

// Checks the catalogue manager together with the catalogue files it reads. One part of the tests
// opens the files as shipped and compares them with the master list, the units catalogue and fixed
// expectations. Another part installs edited copies in a temporary directory, so that writes and
// damage stay out of the shipped files. The list here names the types that have a catalogue; its
// length must equal the master's list of controller types, so a new type has to be added in both
// places.
const unsigned char kShippedTypes[] = {1, 3, 4, 5, 6, 8, 10, 11, 19, 22, 23, 30, 34, 35, 42, 43, 46, 66, 201};

// Sets no catalogue folder, so lookups read the shipped files unless a test installs a copy or
// sets a folder itself. TearDown clears the folder for those that do. gen is declared after dir
// and is therefore destroyed first.
class Catalogue : public ::testing::Test {
protected:
    void TearDown() override { SetGenericDatabaseFolder({}); }

    testsupport::TempDir dir;
    CCorvexGenericDatabase gen;
};

// The lookups over a controller's points: the test-only generic points on the FCU.
class CatalogueOfPoints : public Catalogue {
protected:
    // Moves the whole catalogue folder to a temporary directory. Tests that edit a file found
    // through GetGenericDatabasePath then change the private copy and not the shipped catalogue.
    void SetUp() override { ASSERT_TRUE(testsupport::UseCataloguesWithGenericPoints(catalogues)); }

    testsupport::TempDir catalogues;
};

// A type without a catalogue has an empty path, and 255 stands for the master catalogue. The file
// names follow no common pattern or letter case, so they have to come from a table, and on a
// case-sensitive file system each must match exactly.
TEST_F(Catalogue, PathsFollowTheTypeTable)
{
    for (unsigned char type : {0, 2, 7, 254})
        EXPECT_TRUE(GetGenericDatabasePath(type).isEmpty()) << int(type);
    EXPECT_TRUE(GetGenericDatabasePath(255).endsWith("/Database/Generic.mdb"));
    struct Case {
        unsigned char type;
        const char* name;
    } cases[] = {{43, "vn36bgeneric.mdb"}, {4, "Vfd_TK_generic.mdb"}, {34, "M5170Ageneric.mdb"},
                 {46, "K2410CSgeneric.mdb"}, {10, "fcuGeneric.mdb"}, {201, "RUDEGeneric.mdb"}};
    for (const auto& c : cases)
        EXPECT_EQ(QFileInfo(GetGenericDatabasePath(c.type)).fileName(), QString(c.name));
}

TEST_F(Catalogue, EveryShippedCatalogueOpensByTypeAndDescribesItsType)
{
    QList<unsigned short> ids;
    QStringList names;
    ASSERT_EQ(gen.GetControllerTypesAndTypeNames(ids, names), 1);
    ASSERT_EQ(ids.size(), int(std::size(kShippedTypes)));
    for (unsigned char type : kShippedTypes) {
        ASSERT_EQ(gen.GetDatabase(type), 1) << int(type);
        // ids and names run in parallel, so the position of a type in one gives its name in the
        // other. The assertion that follows guards names[at], because indexOf answers -1 for a
        // type the master does not list.
        int at = ids.indexOf(type);
        ASSERT_GE(at, 0) << int(type);
        EXPECT_EQ(gen.GetControllerTypeNameFromTypeID(type), names[at]);
        EXPECT_EQ(gen.GetControllerTypeIDFromTypeName(names[at]), type);
        Controller_Details details;
        gen.Get_controller_details(type, details);
        EXPECT_EQ(details.Type_ID, type);
        EXPECT_EQ(details.AddrTableEntries, 15);
        unsigned char t = type;
        QString inUse = "nviInUse";
        // Every shipped type has nviInUse, which makes it a simple proof that the NV table of the
        // opened file holds rows for that type.
        EXPECT_EQ(gen.CheckForNvRecordsInGenDbs(t, inUse), 1) << int(type);
    }
    EXPECT_TRUE(testsupport::messages().texts().isEmpty());
}

TEST_F(Catalogue, OpensEachFileOnceAndReopensAfterUninstall)
{
    ASSERT_EQ(gen.GetDatabase(10), 1);
    // The pointer is kept to show identity: after a switch to type 3 and back, the same object
    // must be current again, which means the file stayed open in between.
    CGenericDaoDatabase* fcu = gen.CurrentDatabase();
    ASSERT_EQ(gen.GetDatabase(3), 1);
    EXPECT_NE(gen.CurrentDatabase(), fcu);
    ASSERT_EQ(gen.GetDatabase(10), 1);
    EXPECT_EQ(gen.CurrentDatabase(), fcu);

    // Type 10 is already open, so the install answers 1 but the open shipped file stays in use, as
    // the path check shows. A test that wants its own copy must therefore install it before the
    // first lookup of that type, or uninstall the type first.
    EXPECT_EQ(gen.InstallDatabase(10, catalogueCopy(dir, 10)), 1);
    ASSERT_EQ(gen.GetDatabase(10), 1);
    EXPECT_EQ(gen.CurrentDatabase()->m_strPath, GetGenericDatabasePath(10));

    EXPECT_EQ(gen.UnInstallDatabase(10), 1);
    EXPECT_EQ(gen.CurrentDatabase(), nullptr);
    // No explicit open is needed after an uninstall: the name lookup opens the catalogue again by
    // itself. The same must hold after the engine has been released.
    EXPECT_EQ(gen.GetControllerTypeNameFromTypeID(10), "FCU");
    EXPECT_EQ(gen.ReleaseDAOEngine(), 1);
    EXPECT_EQ(gen.GetControllerTypeNameFromTypeID(10), "FCU");
}

// A type with no catalogue is an ordinary answer, not an error. Each query returns 0 or an empty
// name, the preset index 77 and the list entry "kept" survive, nothing becomes current and no
// message is shown.
TEST_F(Catalogue, TypeWithoutFileAnswersNothingAndShowsNothing)
{
    NetworkVariableDetails nv;
    nv.Controller_TypeID = 2;
    nv.NV_Name = "nviInUse";
    nv.NV_Index = 77;
    EXPECT_EQ(gen.GetNVDetailsFromGenDBS(nv), 0);
    EXPECT_EQ(nv.NV_Index, 77);
    EXPECT_EQ(gen.GetControllerTypeNameFromTypeID(2), QString());
    QStringList list{"kept"};
    EXPECT_EQ(gen.GetNVFields(2, "nciApplVer", list), 0);
    EXPECT_EQ(gen.GetAllFieldAliasNamesForADevice(2, list), 0);
    EXPECT_EQ(list, QStringList{"kept"});
    EXPECT_EQ(gen.GetDatabase(2), 0);
    EXPECT_EQ(gen.CurrentDatabase(), nullptr);
    EXPECT_TRUE(testsupport::messages().texts().isEmpty());
}

TEST_F(Catalogue, BrokenCatalogueShowsItsErrorOncePerType)
{
    QFile broken(dir.file("fcuGeneric.mdb"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // An SQLite file begins with a fixed header, so 4096 bytes of 'x' cannot be read as a
    // database.
    broken.write(QByteArray(4096, 'x'));
    broken.close();
    // Copied before the folder is changed, because afterwards GetGenericDatabasePath(3) would name
    // a file in the temporary directory itself.
    QFile::copy(GetGenericDatabasePath(3), dir.file("VAV2Generic.mdb"));
    SetGenericDatabaseFolder(dir.path());

    ASSERT_EQ(gen.GetDatabase(3), 1);
    CGenericDaoDatabase* vav = gen.CurrentDatabase();
    // Five lookups on the broken type each answer an empty name, yet one message in total is
    // expected: the failure is remembered for the type and not shown again.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(gen.GetControllerTypeNameFromTypeID(10), QString());
    EXPECT_EQ(testsupport::messages().count(), 1);
    EXPECT_EQ(gen.CurrentDatabase(), vav); // a failed open leaves the current catalogue as it was
}

// --- The user's copy of the master catalogue ---

namespace {

// Reads a file over a connection of its own, independent of gen, and closes it again so that the
// file can be replaced or edited afterwards. Each row becomes one string with its columns joined
// by '|', as in "Hydronic II|1".
QStringList rows(const QString& file, const QString& statement)
{
    CCorvexDatabase db;
    db.OpenFile(file, true);
    const QStringList out = testsupport::queryRows(db, statement);
    db.CloseConnection();
    return out;
}

} // namespace

// The same facts about a model are stored twice, in the master catalogue and in the model's own.
// Whoever edits a Controller row in one file must make the same edit in the other, or this
// comparison fails for that type.
TEST_F(Catalogue, TheMasterCatalogueDescribesEachModelAsItsOwnCatalogueDoes)
{
    // Every column but the row number: how it moves its file variables above all.
    const QString row = QStringLiteral(
        "SELECT \"Type_Name\", \"Exten_Type\", \"Product_String\", \"No_Of_NVs\", \"Bitmap_File_Name\", "
        "\"DLL_Name\", \"HasFileVariables\", \"ChannelType\", \"MajorVersion\", \"MinorVersion\", "
        "\"AddrTableEntries\", \"MessageTags\", \"FirmwareFileName\" FROM \"Controller\" WHERE \"Type_ID\" = ?");
    CCorvexDatabase master;
    master.OpenFile(GetGenericDatabasePath(255), true);
    for (unsigned char type : kShippedTypes) {
        CCorvexDatabase own;
        own.OpenFile(GetGenericDatabasePath(type), true);
        // The type is bound to the ? of the statement, so one query text serves both files and all
        // the types.
        EXPECT_EQ(testsupport::queryRows(master, row, {type}), testsupport::queryRows(own, row, {type})) << int(type);
        own.CloseConnection();
    }
    master.CloseConnection();
}

// A field's unit is one the units catalogue knows (or the states of a digital input, which the
// digital units name), and a temperature field's unit measures temperature (or is none, when the
// value's unit is set elsewhere).
constexpr int kDigitalStates = 251;
// Walks every field row of every shipped catalogue and looks its unit up in the separate units
// catalogue. An unknown unit ends the test at once, because the value read after it needs a row; a
// wrong kind of unit is reported and the walk goes on.
TEST_F(Catalogue, FieldUnitsAreUnitsOfTheUnitsCatalogue)
{
    CCorvexDatabase units;
    ASSERT_EQ(units.OpenFile(testsupport::binDirectory() + "/Database/LumtEnginneringUnits.mdb", true), 1);
    for (unsigned char type : kShippedTypes) {
        CCorvexDatabase own;
        own.OpenFile(GetGenericDatabasePath(type), true);
        QSqlQuery fields = own.Query("SELECT \"FieldAliasName\", \"Field_Name\", \"Engg_Units\", \"SNVT_Type\" "
                                     "FROM \"Controller_Field\" WHERE \"Controller_Type_ID\" = ?",
                                     {type});
        while (fields.next()) {
            const QString field = fields.value(0).toString() + " " + fields.value(1).toString();
            // Digital states are named by other units and have no row in this table, so they are
            // passed over before the lookup.
            if (fields.value(2).toInt() == kDigitalStates)
                continue;
            QSqlQuery unit = units.Query("SELECT \"Index\" FROM \"EngineeringUnits\" WHERE \"EnggUnitIndex\" = ?",
                                         {fields.value(2)});
            ASSERT_TRUE(unit.next()) << int(type) << " " << field.toStdString() << ": unit "
                                     << fields.value(2).toInt();
            // 105 is the temperature type, whose unit must belong to group 4 of the units
            // catalogue. Unit 95 means that no unit is set here, so such a field is not held to
            // the group.
            if (fields.value(3).toInt() == 105 && fields.value(2).toInt() != 95) {
                EXPECT_EQ(unit.value(0).toInt(), 4) << int(type) << " " << field.toStdString();
            }
        }
        own.CloseConnection();
    }
    units.CloseConnection();
}

TEST_F(Catalogue, ALaterBuildsMasterCatalogueReplacesTheUsersCopyWhichKeepsItsProjects)
{
    // This build's catalogue, as shipped; the user's copy made from it holds two projects.
    QDir().mkpath(dir.file("shipped"));
    // The shipped file is itself a private copy, since the test edits it later to play the next
    // build. No directory is made for the user's copy: the first refresh has to create
    // user/Database as well as the file.
    const QString shipped = dir.file("shipped/Generic.mdb");
    ASSERT_TRUE(QFile::copy(catalogueCopy(dir, 255), shipped));
    const QString copy = dir.file("user/Database/Generic.mdb");
    ASSERT_EQ(RefreshUserCatalogueCopy(shipped, copy), copy);
    {
        // The block ends the connection before the next refresh touches the file. The IDs 7 and 9
        // are not what a fresh table would number by itself, so finding them later shows that the
        // rows were carried over with their IDs.
        CCorvexDatabase db;
        db.OpenFile(copy);
        db.ExecuteSQL("INSERT INTO \"Projects\" (\"ID\", \"Project_Name\", \"Location\") VALUES (7, 'Plant', '/data/plant'), "
                      "(9, 'Annex', '/data/annex')");
        db.ExecuteSQL("INSERT INTO \"Networks\" (\"Project_Name\", \"Network_Name\") VALUES ('Plant', 'North')");
        db.CloseConnection();
    }
    const QString projects = QStringLiteral("SELECT \"ID\", \"Project_Name\", \"Location\" FROM \"Projects\" ORDER BY \"ID\"");
    const QString networks = QStringLiteral("SELECT \"Project_Name\", \"Network_Name\" FROM \"Networks\"");
    const QString hydronic = QStringLiteral("SELECT \"Type_Name\", \"HasFileVariables\" FROM \"Controller\" WHERE \"Type_ID\" = 11");
    // Read before the shipped file changes; it serves to show the former row in a failure message.
    const QStringList before = rows(copy, hydronic);

    // The same build again: the copy is left alone.
    ASSERT_EQ(RefreshUserCatalogueCopy(shipped, copy), copy);
    EXPECT_EQ(rows(copy, projects).size(), 2);

    // A later build ships a catalogue that says other things of a model.
    {
        CCorvexDatabase db;
        db.OpenFile(shipped);
        // Editing the shipped file plays the part of a later build. Both changed columns differ
        // from the user's copy, so the row "Hydronic II|1" can appear there only if the catalogue
        // data was replaced.
        db.ExecuteSQL("UPDATE \"Controller\" SET \"Type_Name\" = 'Hydronic II', \"HasFileVariables\" = 1 WHERE \"Type_ID\" = 11");
        db.CloseConnection();
    }
    // The cases run in order on the same files, and the second builds on the first. By then the
    // copy is up to date, so it has to be put out of date by hand, without any further change to
    // the shipped file.
    struct Case {
        const char* what;
        std::function<void()> before;
    } cases[] = {
        {"a later build", [] {}},
        // A copy made before copies carried their stamp counts as another build's.
        {"a copy without its stamp", [&] {
             // The stamp is a file beside the copy, named after it with ".shipped" added. With the
             // stamp gone and the name set to 'old', a refresh that took the copy for current
             // would leave 'old' standing.
             QFile::remove(copy + ".shipped");
             CCorvexDatabase db;
             db.OpenFile(copy);
             db.ExecuteSQL("UPDATE \"Controller\" SET \"Type_Name\" = 'old' WHERE \"Type_ID\" = 11");
             db.CloseConnection();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.before();
        ASSERT_EQ(RefreshUserCatalogueCopy(shipped, copy), copy);
        EXPECT_EQ(rows(copy, hydronic), QStringList{"Hydronic II|1"}) << before.join(',').toStdString();
        // The user's own rows must survive the replacement: projects with ID, name and location,
        // and the networks that refer to them by project name.
        EXPECT_EQ(rows(copy, projects), (QStringList{"7|Plant|/data/plant", "9|Annex|/data/annex"}));
        EXPECT_EQ(rows(copy, networks), QStringList{"Plant|North"});
        // The ".new" file is the working file of a refresh; none may be left beside the copy once
        // the refresh is done.
        EXPECT_FALSE(QFileInfo::exists(copy + ".new"));
    }
    // The catalogue manager lists them from the refreshed copy.
    ASSERT_EQ(gen.InstallDatabase(255, copy), 1);
    QStringList names;
    ASSERT_EQ(gen.Get_list_of_Projects(names), 1);
    EXPECT_EQ(names, (QStringList{"Plant", "Annex"}));
}

// A damaged copy may still hold the user's projects, so it must not be overwritten by a fresh
// catalogue. The refresh answers the path of the copy, leaves its bytes as they are and writes no
// stamp, which keeps the next start from taking the copy as up to date.
TEST_F(Catalogue, ACopyThatCannotBeReadIsKeptAsItIs)
{
    QDir().mkpath(dir.file("shipped"));
    const QString shipped = dir.file("shipped/Generic.mdb");
    ASSERT_TRUE(QFile::copy(catalogueCopy(dir, 255), shipped));
    QDir().mkpath(dir.file("user"));
    const QString copy = dir.file("user/Generic.mdb");
    {
        // The inner block closes the file before the refresh reads it; QFile writes out its buffer
        // on closing.
        QFile broken(copy);
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write(QByteArray(4096, 'x'));
    }
    EXPECT_EQ(RefreshUserCatalogueCopy(shipped, copy), copy);
    QFile kept(copy);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray(4096, 'x'));
    EXPECT_FALSE(QFileInfo::exists(copy + ".new"));
    EXPECT_FALSE(QFileInfo::exists(copy + ".shipped")) << "tried again next time";
    // Neither a shipped catalogue nor a copy: nothing.
    EXPECT_EQ(RefreshUserCatalogueCopy(dir.file("none.mdb"), dir.file("user/none.mdb")), QString());
}

// --- Master list ---

class MasterList : public Catalogue {
protected:
    // These tests add, rename and remove projects, so they work on a private copy of the master.
    // It is installed before any lookup opens type 255, since an install does not replace a
    // catalogue that is already open.
    void SetUp() override { ASSERT_EQ(gen.InstallDatabase(255, catalogueCopy(dir, 255)), 1); }
};

TEST_F(MasterList, EmptyListLeavesCallerListAndAddsAppend)
{
    // An empty table answers 0 and leaves the caller's entry alone; the later call with two
    // projects answers 1 and appends after that entry.
    QStringList names{"earlier"};
    EXPECT_EQ(gen.Get_list_of_Projects(names), 0);
    EXPECT_EQ(names, QStringList{"earlier"});

    // The second name holds an apostrophe and a semicolon. It must be stored, listed and looked up
    // letter by letter, which works only if names reach the database as values and not as
    // statement text.
    QString a = "Plant", aPath = "/data/plant", b = "O'Brien; DROP TABLE Projects", bPath = "/data/ob";
    EXPECT_EQ(gen.Add_Project_to_generic_database(a, aPath), 1);
    EXPECT_EQ(gen.Add_Project_to_generic_database(b, bPath), 1);
    EXPECT_EQ(gen.Get_list_of_Projects(names), 1);
    EXPECT_EQ(names, (QStringList{"earlier", "Plant", b}));
    EXPECT_EQ(gen.Get_path_from_project_name(b), bPath);
    QString missing = "Nowhere";
    // An unknown project gives an empty path and not an error code, so callers have to test the
    // string.
    EXPECT_EQ(gen.Get_path_from_project_name(missing), QString());
}

TEST_F(MasterList, AddReportsAStoreThatFails)
{
    ASSERT_EQ(gen.GetDatabase(255), 1);
    CCorvexDatabase& master = *gen.CurrentDatabase();
    // The triggers make each insert into the two tables fail inside SQLite, as a store that cannot
    // be written would. Both add calls must pass the failure on as 0 and not report success.
    master.ExecuteSQL("CREATE TRIGGER \"refuse\" BEFORE INSERT ON \"Projects\" BEGIN SELECT RAISE(ABORT, 'read-only'); END");
    master.ExecuteSQL("CREATE TRIGGER \"refuseNet\" BEFORE INSERT ON \"Networks\" BEGIN SELECT RAISE(ABORT, 'read-only'); END");
    QString name = "P", location = "/p";
    EXPECT_EQ(gen.Add_Project_to_generic_database(name, location), 0);
    EXPECT_EQ(gen.Add_network_to_generic_database("P", "N"), 0);
}

// Networks are stored under the name of their project, so a rename or removal of the project has
// to reach the network rows too. Both projects own a network called North, which shows that each
// change stays within one project.
TEST_F(MasterList, RemovingAndRenamingAProjectCarriesItsNetworks)
{
    QString p = "Tower's", loc = "/t", other = "Annex", otherLoc = "/a";
    gen.Add_Project_to_generic_database(p, loc);
    gen.Add_Project_to_generic_database(other, otherLoc);
    gen.Add_network_to_generic_database(p, "North");
    gen.Add_network_to_generic_database(p, "South");
    gen.Add_network_to_generic_database(other, "North");

    QString renamed = "Tower 2", newLoc = "/t2";
    gen.Update_project_in_generic_database(p, renamed, newLoc);
    QStringList nets;
    // After the rename the old name owns nothing, while both networks answer under the new one.
    EXPECT_EQ(gen.Get_Networks_in_Project(p, nets), 0);
    EXPECT_EQ(gen.Get_Networks_in_Project(renamed, nets), 1);
    EXPECT_EQ(nets, (QStringList{"North", "South"}));
    EXPECT_EQ(gen.Get_path_from_project_name(renamed), newLoc);

    gen.Update_network_in_project("North", renamed, "East");
    // The network query appends, so the list has to be emptied before each new reading or the
    // earlier names would still be in it.
    nets.clear();
    gen.Get_Networks_in_Project(renamed, nets);
    EXPECT_EQ(nets, (QStringList{"East", "South"}));
    nets.clear();
    gen.Get_Networks_in_Project(other, nets);
    EXPECT_EQ(nets, QStringList{"North"});

    // South is removed on its own; East is still there when the project goes and has to disappear
    // with it, while the North of Annex stays.
    gen.Remove_Network_From_Generic_Database(renamed, "South");
    gen.Remove_project_from_generic_database(renamed);
    nets.clear();
    EXPECT_EQ(gen.Get_Networks_in_Project(renamed, nets), 0);
    EXPECT_EQ(gen.Get_Networks_in_Project(other, nets), 1);
    QStringList projects;
    gen.Get_list_of_Projects(projects);
    EXPECT_EQ(projects, QStringList{"Annex"});
}

// Two projects may share a name, and the networks cannot tell them apart because they refer to the
// name. Removing one of the two must therefore leave the networks for the other; they go when the
// last row of that name goes.
TEST_F(MasterList, DuplicateNamesLoseOneRowAtATimeAndKeepNetworksUntilTheLast)
{
    QString p = "Twin", l1 = "/1", l2 = "/2";
    gen.Add_Project_to_generic_database(p, l1);
    gen.Add_Project_to_generic_database(p, l2);
    gen.Add_network_to_generic_database(p, "Net");
    gen.Remove_project_from_generic_database(p);
    QStringList projects, nets;
    gen.Get_list_of_Projects(projects);
    EXPECT_EQ(projects, QStringList{"Twin"});
    EXPECT_EQ(gen.Get_Networks_in_Project(p, nets), 1);
    gen.Remove_project_from_generic_database(p);
    EXPECT_EQ(gen.Get_Networks_in_Project(p, nets), 0);
}

// --- Controller types, NVs, enumerations, file variables, alarms ---

TEST_F(Catalogue, ExtensionRecordTypesResolveBothWays)
{
    // The markers show that a miss writes nothing: neither the empty or quoted names nor the
    // numbers 0 and 999 may change id or acronym.
    short id = -1;
    EXPECT_EQ(gen.GetExtensionRecordTypeID("VN36BDNLD", id), 1);
    EXPECT_EQ(id, 213);
    QString acronym = "kept";
    EXPECT_EQ(gen.GetExtensionRecordAcronym(2, acronym), 1);
    EXPECT_EQ(acronym, "NVSELSNAP");
    acronym = "kept";
    EXPECT_EQ(gen.GetExtensionRecordAcronym(0, acronym), 0);
    EXPECT_EQ(gen.GetExtensionRecordAcronym(999, acronym), 0);
    EXPECT_EQ(acronym, "kept");
    id = -1;
    EXPECT_EQ(gen.GetExtensionRecordTypeID("", id), 0);
    // The quotes would turn the condition into one that is true for every row if they were read as
    // SQL; as a plain name the text matches none.
    EXPECT_EQ(gen.GetExtensionRecordTypeID("x' OR '1'='1", id), 0);
    EXPECT_EQ(id, -1);
}

TEST_F(CatalogueOfPoints, NVLookupsWriteOnlyTheirFields)
{
    NetworkVariableDetails byName;
    byName.Controller_TypeID = 10;
    byName.NV_Name = "NCIAPPLVER"; // names compare without regard to case, as the catalogue engine did
    ASSERT_EQ(gen.GetNVDetailsFromGenDBS(byName), 1);
    EXPECT_EQ(byName.NV_Index, 51);
    EXPECT_EQ(byName.NV_Size, 6);
    EXPECT_EQ(byName.Config, 1);
    EXPECT_EQ(byName.AliasNVName, "Application Version");

    // The lookup by index fills the name and the default data but leaves the size and TarnMechType
    // alone: the preset 7 and 9 come back unchanged. A caller that needs the size must ask by
    // name.
    NetworkVariableDetails byIndex;
    byIndex.Controller_TypeID = 10;
    byIndex.NV_Index = 18;
    byIndex.NV_Size = 7;
    byIndex.TarnMechType = 9;
    ASSERT_EQ(gen.GetNVDetailsFromGenDBSUsingIndex(byIndex), 1);
    EXPECT_EQ(byIndex.NV_Name, "nciDeviceName");
    EXPECT_EQ(byIndex.NV_Size, 7);
    EXPECT_EQ(byIndex.TarnMechType, 9);
    EXPECT_EQ(byIndex.Default_NVData.size(), 36);

    NetworkVariableDetails byAlias;
    byAlias.Controller_TypeID = 10;
    // The alias is found without regard to case, and the stored spelling is written back over the
    // one the caller gave.
    byAlias.AliasNVName = "space temperature";
    byAlias.NV_Size = 7;
    ASSERT_EQ(gen.GetNVDetailsFromGenDBSUsingAlias(byAlias), 1);
    EXPECT_EQ(byAlias.NV_Name, "nvoSpaceTemp");
    EXPECT_EQ(byAlias.AliasNVName, "Space Temperature");
    EXPECT_EQ(byAlias.NV_Size, 7);

    NetworkVariableDetails hostile;
    hostile.Controller_TypeID = 10;
    hostile.NV_Name = "x' OR '1'='1";
    EXPECT_EQ(gen.GetNVDetailsFromGenDBS(hostile), 0);

    QString nv = "nvoFileStat";
    EXPECT_EQ(gen.GetNVSize(46, nv), 22);
    // 0 stands for an NV the type does not have: nvoFileStat has 22 bytes on type 46 and is
    // missing under that name on type 10.
    EXPECT_EQ(gen.GetNVSize(10, nv), 0);
    nv = "nvoSpaceTemp";
    EXPECT_EQ(gen.GetSNVTType(10, nv), 105);
}

// Whatever the manager remembers between calls must not outlive a change of the file. The lookups
// are made once before the edit, so that any remembered rows hold the old values, and again after
// another connection has changed, added and deleted rows.
TEST_F(CatalogueOfPoints, NVLookupsSeeTheCatalogueAsItIsNow)
{
    const auto size = [&](const char* name) {
        QString nv = name;
        return int(gen.GetNVSize(10, nv));
    };
    NetworkVariableDetails d;
    d.Controller_TypeID = 10;
    d.NV_Index = 51;
    ASSERT_EQ(gen.GetNVDetailsFromGenDBSUsingIndex(d), 1);
    ASSERT_EQ(d.NV_Name, "nciApplVer");
    ASSERT_EQ(size("nciApplVer"), 6);
    {
        // Another program edits the catalogue while this one keeps it open.
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "catalogue-edit");
        other.setDatabaseName(GetGenericDatabasePath(10));
        ASSERT_TRUE(other.open());
        QSqlQuery edit(other);
        ASSERT_TRUE(edit.exec("UPDATE \"Controller_NV\" SET \"NV_Size\" = 9 WHERE \"NV_Name\" = 'nciApplVer'"));
        // A second row of the same name comes after the first: the first still answers.
        ASSERT_TRUE(edit.exec("INSERT INTO \"Controller_NV\" (\"Controller_TypeID\", \"NV_Name\", \"NV_Index\", "
                              "\"NV_Size\") VALUES (10, 'NCIAPPLVER', 51, 3), (10, 'nvoAdded', 250, 4)"));
        ASSERT_TRUE(edit.exec("DELETE FROM \"Controller_NV\" WHERE \"NV_Name\" = 'nciDeviceName'"));
    }
    // Comes after the block because Qt wants no QSqlDatabase or QSqlQuery object of a connection
    // left when it is removed; both objects end with the block.
    QSqlDatabase::removeDatabase("catalogue-edit");
    // 9 is the updated size of the first row. The added row 'NCIAPPLVER' has size 3 and also
    // matches without regard to case, so 3 here would mean that the later row had won.
    EXPECT_EQ(size("nciApplVer"), 9);
    EXPECT_EQ(size("nvoAdded"), 4);
    EXPECT_EQ(size("nciDeviceName"), 0);
    // Index 51 now belongs to two rows as well, and again the first one names the NV. Index 18 was
    // nciDeviceName, which is deleted, so it answers 0 below.
    d.NV_Index = 51;
    ASSERT_EQ(gen.GetNVDetailsFromGenDBSUsingIndex(d), 1);
    EXPECT_EQ(d.NV_Name, "nciApplVer");
    d.NV_Index = 18;
    EXPECT_EQ(gen.GetNVDetailsFromGenDBSUsingIndex(d), 0);
}

TEST_F(CatalogueOfPoints, NVListsFollowDirectionBindingAndType)
{
    QStringList out, in, all, snvt;
    EXPECT_EQ(gen.GetControllerOutputNv(10, out), 1);
    // The shipped alarm and status outputs, then the test's points.
    EXPECT_EQ(out, (QStringList{"Alarm", "Status", "Space Temperature", "Unit Status"}));
    // The last argument narrows the inputs to one type. Type 105 leaves the two temperature
    // inputs, shown by their alias names, and 999 matches none.
    EXPECT_EQ(gen.GetControllerInputNv(10, in, 105), 1);
    EXPECT_EQ(in, (QStringList{"Remote Space Temperature", "Remote Set Point"}));
    EXPECT_EQ(gen.GetControllerInputNv(10, in, 999), 0);
    // The second argument is the direction: type 75 has no input here but one output, so the same
    // type answers 0 and then 1.
    EXPECT_EQ(gen.GetSNVT_NVAliaslist(10, 0, 75, snvt), 0);
    EXPECT_EQ(gen.GetSNVT_NVAliaslist(10, 1, 75, snvt), 1); // not bindable, still listed
    EXPECT_EQ(snvt, QStringList{"File Status"});
    EXPECT_EQ(gen.GetControllerOutputNvForVN36B(43, all), 1);
    EXPECT_EQ(all.first(), "nviInUse");
    // Seven plain outputs, then the generated schedule (20 x 50) and shedding (50 x 50) outputs.
    EXPECT_EQ(all.size(), 7 + 20 * 50 + 50 * 50);
    EXPECT_TRUE(all.contains("nvoTodEventCmd_19_49"));

    // Names and indexes are appended in step. Both lists start with one entry, so each position
    // still pairs a name with its index, as in nvoSpaceTemp with 6.
    QStringList names{"x"};
    QList<unsigned short> indexes{1};
    EXPECT_EQ(gen.GetNVListForGivenLogicalObject(10, 8500, names, indexes), 1);
    EXPECT_EQ(names, (QStringList{"x", "nvoSpaceTemp", "nviSpaceTemp", "nvoUnitStatus"}));
    EXPECT_EQ(indexes, (QList<unsigned short>{1, 6, 7, 9}));
}

// Reads one enumeration in three ways: all names, name to value and value to name. The markers 99
// and "kept" show that a miss leaves the caller's variable alone, so the return code has to be
// checked before the value is used.
TEST_F(CatalogueOfPoints, EnumerationsByDataType)
{
    unsigned char type = 10;
    QString dataType = "hvac_t", name = "HVAC_COOL";
    QStringList names;
    EXPECT_EQ(gen.GetEnumNamesForDataTypeFromGenDBS(type, dataType, names), 1);
    EXPECT_EQ(names.size(), 7);
    EXPECT_EQ(names.first(), "HVAC_AUTO");
    QString unknown = "no_such_t";
    EXPECT_EQ(gen.GetEnumNamesForDataTypeFromGenDBS(type, unknown, names), 0);

    unsigned char value = 99;
    EXPECT_EQ(gen.GetEnumValueFromGenDbs(type, dataType, name, value), 1);
    EXPECT_EQ(value, 3);
    QString missing = "HVAC_NONE";
    value = 99;
    EXPECT_EQ(gen.GetEnumValueFromGenDbs(type, dataType, missing, value), 0);
    EXPECT_EQ(value, 99);

    QString found = "kept";
    unsigned char six = 6, sixty = 60;
    EXPECT_EQ(gen.GetEnumStringFromGenDbs(type, dataType, six, found), 1);
    EXPECT_EQ(found, "HVAC_OFF");
    EXPECT_EQ(gen.GetEnumStringFromGenDbs(type, dataType, sixty, found), 0);
    EXPECT_EQ(found, "HVAC_OFF");
}

TEST_F(CatalogueOfPoints, FileVariableQueries)
{
    EXPECT_EQ(gen.CheckHasFileVariables(30), 1);
    EXPECT_EQ(gen.CheckHasFileVariables(43), 1);
    EXPECT_EQ(gen.HasDownLoadableFileVars(10), 1);
    EXPECT_EQ(gen.HasDownLoadableFileVars(66), 0);

    // The object names may be copied to another controller, the trend log may not. A name without
    // a row answers the same 0 as one that must not be copied.
    EXPECT_EQ(gen.FileVarCanBeCopied(5, "Object_Name_Table"), 1);
    EXPECT_EQ(gen.FileVarCanBeCopied(5, "TrendHistoryLog"), 0);
    EXPECT_EQ(gen.FileVarCanBeCopied(5, "Nothing"), 0);

    // A file's variables in the order of their places, of version 2.4 only.
    QStringList names;
    int fileIndex = 1;
    // The names follow the byte offsets within the file. The query has no version argument, yet
    // rows of other versions would change the count of 49.
    EXPECT_EQ(gen.GetFVsForFileIndexXInSortedOrderOfByteOffset(5, fileIndex, names), 1);
    ASSERT_EQ(names.size(), 49);
    EXPECT_EQ(names.mid(0, 5), (QStringList{"Analog_Input_Config", "Analog_Output_Config", "Digital_Input_Config",
                                            "Digital_Output_Config", "Logic_Configuration1"}));
    EXPECT_EQ(names.last(), "Dial_reciever_Config");
    names.clear();
    fileIndex = 0;
    EXPECT_EQ(gen.GetFVsForFileIndexXInSortedOrderOfByteOffset(30, fileIndex, names), 0) << "no memory file";
    fileIndex = 3;
    EXPECT_EQ(gen.GetFVsForFileIndexXInSortedOrderOfByteOffset(30, fileIndex, names), 1);
    EXPECT_EQ(names, (QStringList{"User_Attribute_Name_Table"}));
    names.clear();
    fileIndex = 1;
    EXPECT_EQ(gen.GetFVsForFileIndexXInSortedOrderOfByteOffset(30, fileIndex, names), 1);
    ASSERT_EQ(names.size(), 61);
    EXPECT_EQ(names.mid(0, 6), (QStringList{"Analog_Input_Config", "Analog_Output_Config", "Digital_Input_Config",
                                            "Digital_Output_Config", "General_Poll_Config", "Flexible_Loop_Config1"}));
    // mid(59) takes the rest of the 61 names from position 59, which are the last two.
    EXPECT_EQ(names.mid(59), (QStringList{"Object_Name_Table", "Spare_Config"}));
    names.clear();
    fileIndex = 8;
    EXPECT_EQ(gen.GetFVsForFileIndexXInSortedOrderOfByteOffset(5, fileIndex, names), 1);
    EXPECT_EQ(names, (QStringList{"User_Attribute_Name_Table"}));

    // The downloadable ones only: the configuration, not the logs.
    names.clear();
    EXPECT_EQ(gen.GetFVNamesFromGenDbs(5, names), 1);
    // The count equals the 49 variables of file 1 plus the one of file 8 listed above.
    EXPECT_EQ(names.size(), 50);
    EXPECT_TRUE(names.contains("User_Attribute_Name_Table"));
    EXPECT_FALSE(names.contains("AlarmHistoryLog"));

    unsigned char type = 3;
    QString fv = "nciConfig";
    EXPECT_EQ(gen.CheckForFVRecordsInGenDbs(type, fv), 1);
    // The first argument is the class: nciConfig of type 3 is a variable of class 2, so asking for
    // class 1 answers 0 although the name exists.
    EXPECT_EQ(gen.CheckFileVarForClassType(2, 3, fv), 1);
    EXPECT_EQ(gen.CheckFileVarForClassType(1, 3, fv), 0);
}

TEST_F(CatalogueOfPoints, AlarmTexts)
{
    // The map is refilled and not added to: with the stale entry kept it would hold seven entries
    // instead of six. A controller without alarm texts empties it.
    QMap<unsigned short, QString> alarms{{200, "stale"}};
    EXPECT_EQ(gen.GetControllerAlarmStrings(5, alarms), 1);
    EXPECT_EQ(alarms.size(), 6);
    EXPECT_EQ(alarms.value(255), "Unknown alarm");
    EXPECT_EQ(gen.GetControllerAlarmStrings(66, alarms), 0);
    EXPECT_TRUE(alarms.isEmpty());

    QString text = "previous";
    EXPECT_EQ(gen.GetAlarmString(10, 2, text), 1);
    EXPECT_EQ(text, "Fan failure");
    // A number without a text clears the string, so a caller cannot show the previous alarm's text
    // by mistake. The acronym lookup behaves differently and keeps the old text.
    text = "previous";
    EXPECT_EQ(gen.GetAlarmString(10, 9, text), 0);
    EXPECT_TRUE(text.isEmpty());

    // The remote type is part of the key: the point exists for type 10, while the same name under
    // type 3 is no poll point.
    EXPECT_EQ(gen.IsAPollPoint("AI", 5, 10, "FCU Space Temp"), 1);
    EXPECT_EQ(gen.IsAPollPoint("AI", 5, 3, "FCU Space Temp"), 0);
}

// Each monitoring row takes its index anew from the NV of the same name. The copy gets wrong
// indexes for an existing NV, which must go from 40 to 25, and a row for an NV the catalogue does
// not have, which must keep its 33.
TEST_F(CatalogueOfPoints, CorrectNVIndexesSkipsRowsWhoseNVIsMissing)
{
    QString copy = catalogueCopy(dir, 10,
                                 {"UPDATE \"Controller_monitoring\" SET \"NVIndex\" = 40 WHERE \"NVName\" = 'nciSetPnts'",
                                  "INSERT INTO \"Controller_monitoring\" (\"Controller_Type\", \"NVName\", \"NVIndex\") "
                                  "VALUES (10, 'nvoGone', 33)"});
    ASSERT_EQ(gen.InstallDatabase(10, copy), 1);
    EXPECT_EQ(gen.CorrectNVIndexes(10), 1);
    EXPECT_EQ(gen.CorrectNVIndexes(201), 0); // the serial adapter is not monitored
    // The call before was for type 201, so type 10 is made current again before its database is
    // read directly.
    gen.GetDatabase(10);
    CCorvexDatabase& db = *gen.CurrentDatabase();
    // group_concat with DISTINCT joins the different indexes found, so the plain "25" proves that
    // every row of this NV was corrected. A row left behind would add ",40" or "40," to the text.
    EXPECT_EQ(db.Scalar("SELECT group_concat(DISTINCT \"NVIndex\") FROM \"Controller_monitoring\" "
                        "WHERE \"NVName\" = 'nciSetPnts'").toString(), "25");
    EXPECT_EQ(db.Scalar("SELECT \"NVIndex\" FROM \"Controller_monitoring\" WHERE \"NVName\" = 'nvoGone'").toInt(), 33);
}

// --- Field layouts ---

class FieldLayouts : public Catalogue {
protected:
    // Replaces the FCU's field rows by a small layout for the tests below. The fields of nvoB are
    // stored out of order, with hi and lo sharing byte 3. The value 8 in Properties marks the
    // fields that the shorter alias lists pick. The alias 'Shared' occurs in two NVs, and nvoC is
    // stored with blanks around its names. The copy is installed before any lookup, so no shipped
    // layout is loaded first.
    void SetUp() override
    {
        const char* insert = "INSERT INTO \"Controller_Field\" (\"Controller_Type_ID\", \"NVName\", \"Field_Name\", "
                             "\"Byte_Offset\", \"BitFieldOffset\", \"Size\", \"FieldAliasName\", \"Properties\", "
                             "\"ObjectID\", \"AttributeID\") VALUES ";
        QString copy = catalogueCopy(dir, 10,
                                     {"DELETE FROM \"Controller_Field\"",
                                      QString(insert) + "(10, 'nvoB', 'c', 4, 0, 0, 'Shared', 0, 7, 1),"
                                                        "(10, 'nvoB', 'a', 0, 0, 0, 'B-a', 8, 3, 1),"
                                                        "(10, 'nvoB', 'b', 2, 0, 0, 'B-b', 0, 7, 2),"
                                                        "(10, 'nvoB', 'hi', 3, 5, 3, 'B-hi', 8, 7, 3),"
                                                        "(10, 'nvoB', 'lo', 3, 0, 5, 'B-lo', 0, 7, 4),"
                                                        "(10, 'nvoA', 'x', 0, 0, 0, 'Shared', 8, 9, 9),"
                                                        "(10, ' nvoC ', ' padded ', 0, 0, 0, '', 0, 5, 5)"});
        ASSERT_EQ(gen.InstallDatabase(10, copy), 1);
    }
};

// Byte offset comes first and the bit offset decides within a byte: a at 0, b at 2, lo at 3 bit 0,
// hi at 3 bit 5, c at 4. The field index counts in this order and not in stored order, so index 3
// is hi.
TEST_F(FieldLayouts, CacheOrdersByByteThenBitOffset)
{
    QStringList fields;
    EXPECT_EQ(gen.GetNVFields(10, "NVOB", fields), 1);
    EXPECT_EQ(fields, (QStringList{"a", "b", "lo", "hi", "c"}));
    EXPECT_EQ(gen.GetNVFields(10, "nvoMissing", fields), 0);

    NVFieldDetails f;
    f.Controller_Type_ID = 10;
    f.NVName = "nvob";
    ASSERT_EQ(gen.GetNVFieldsDetailsFromGenDBSUsingFieldIndex(f, 0), 1);
    EXPECT_EQ(f.Field_Name, "a");
    ASSERT_EQ(gen.GetNVFieldsDetailsFromGenDBSUsingFieldIndex(f, 3), 1);
    EXPECT_EQ(f.Field_Name, "hi");
    // Five fields have the indexes 0 to 4. Asking for 5 or -1 answers 0 and leaves the details of
    // the last hit in place.
    EXPECT_EQ(gen.GetNVFieldsDetailsFromGenDBSUsingFieldIndex(f, 5), 0);
    EXPECT_EQ(gen.GetNVFieldsDetailsFromGenDBSUsingFieldIndex(f, -1), 0);
    EXPECT_EQ(f.Field_Name, "hi");
}

TEST_F(FieldLayouts, LookupsIgnoreCaseAndWriteOnlyTheirFields)
{
    NVFieldDetails f;
    f.Controller_Type_ID = 10;
    f.NVName = "NVOB";
    f.Field_Name = "HI";
    ASSERT_EQ(gen.GetNVFieldsDetailsFromGenDBS(f), 1);
    EXPECT_EQ(f.Byte_Offset, 3);
    EXPECT_EQ(f.BitFieldOffset, 5);
    EXPECT_EQ(f.Size, 3);
    // The layout values are filled in, but the names keep the caller's spelling and are not
    // replaced by the stored one.
    EXPECT_EQ(f.Field_Name, "HI");
    EXPECT_EQ(f.NVName, "NVOB");

    NVFieldDetails byOffset;
    byOffset.Controller_Type_ID = 10;
    byOffset.NVName = "nvoB";
    // No bit offset is given, and of the two fields in byte 3 the one at bit 0 answers.
    byOffset.Byte_Offset = 3;
    ASSERT_EQ(gen.GetNVFieldsDetails(byOffset), 1);
    EXPECT_EQ(byOffset.Field_Name, "lo");
    QString name;
    EXPECT_EQ(gen.GetNVField("nvoB", 3, 5, 10, name), 1);
    EXPECT_EQ(name, "hi");
    // The bit has to be where the field starts. Bit 6 lies inside hi, which takes bits 5 to 7, but
    // no field begins there.
    EXPECT_EQ(gen.GetNVField("nvoB", 3, 6, 10, name), 0);

    NVFieldDetails missing;
    missing.Controller_Type_ID = 10;
    missing.NVName = "nvoB";
    missing.Field_Name = "zz";
    // The 42 must survive a miss. The unit 95 checked below was not set here either: it is what a
    // fresh NVFieldDetails holds.
    missing.Byte_Offset = 42;
    EXPECT_EQ(gen.GetNVFieldsDetailsFromGenDBS(missing), 0);
    EXPECT_EQ(missing.Byte_Offset, 42);
    EXPECT_EQ(missing.Engg_Units, 95);
}

TEST_F(FieldLayouts, AliasAndObjectLookups)
{
    QStringList some, all, device;
    // This list takes the fields whose Properties value is 8, a and hi. The next query takes all
    // five fields of the NV whatever that value is.
    EXPECT_EQ(gen.GetNVFieldAliasNames(10, "nvoB", some), 1);
    EXPECT_EQ(some, (QStringList{"B-a", "B-hi"}));
    EXPECT_EQ(gen.GetAllFieldAliasNamesforGivenNV(10, "nvoB", all), 1);
    EXPECT_EQ(all.size(), 5);
    EXPECT_EQ(gen.GetAllFieldAliasNamesForADevice(10, device), 1);
    EXPECT_EQ(device, (QStringList{"Shared", "B-a", "B-hi"})); // nvoA sorts first

    NVFieldDetails f;
    // Both nvoB and nvoA have a field with this alias, and nvoB is stored first. nvoA answers
    // because the layouts are searched in order of NV name.
    EXPECT_EQ(gen.GetNVFieldDetailsFromAliasName(10, "shared", f), 1);
    EXPECT_EQ(f.NVName, "nvoA");
    EXPECT_EQ(f.Field_Name, "x");

    int object = 7, attribute = 2;
    NVFieldDetails g;
    // Object and attribute together name one field: object 7 occurs on four fields of nvoB, and
    // attribute 2 leaves b.
    EXPECT_EQ(gen.GetFieldDetailsFromObjectAttributeIDs(10, object, attribute, g), 1);
    EXPECT_EQ(g.NVName, "nvoB");
    EXPECT_EQ(g.Field_Name, "b");
    QString alias;
    EXPECT_EQ(gen.GetFieldAliasName(7, 3, 10, alias), 1);
    EXPECT_EQ(alias, "B-hi");
    EXPECT_EQ(gen.GetFieldAliasName(7, 99, 10, alias), 0);

    QStringList byObject3, byObject7;
    // The object of the field at the lowest offset stands for the whole NV. For nvoB that is a
    // with object 3, not c, which is stored first. Object 7 belongs to later fields, so its list
    // stays empty, although the call still answers 1.
    EXPECT_EQ(gen.GetControllerOutputNvsFromObjectID(10, 3, byObject3), 1);
    EXPECT_EQ(byObject3, QStringList{"nvoB"}); // only the first field of each NV counts
    EXPECT_EQ(gen.GetControllerOutputNvsFromObjectID(10, 7, byObject7), 1);
    EXPECT_TRUE(byObject7.isEmpty());

    QString nv, field;
    EXPECT_EQ(gen.GetContNV_FieldNames(7, 4, 10, nv, field), 1);
    EXPECT_EQ(nv, "nvoB");
    EXPECT_EQ(field, "lo");
    // Object and attribute swapped: no field has object 4, so the order of the two numbers
    // matters.
    EXPECT_EQ(gen.GetContNV_FieldNames(4, 7, 10, nv, field), 0);
}

// Field layouts are read once and kept. Trimming the stored names changes the file but not the
// layout already loaded, so nvoC stays unknown until the catalogue is closed and opened again.
TEST_F(FieldLayouts, RemoveEmptySpacesReachesTheCacheOnReopen)
{
    QStringList fields;
    EXPECT_EQ(gen.GetNVFields(10, "nvoC", fields), 0);
    EXPECT_EQ(gen.RemoveEmptySpaces(10), 1);
    EXPECT_EQ(gen.GetNVFields(10, "nvoC", fields), 0);
    // The path is taken first because uninstalling the type leaves no current database to ask.
    QString path = gen.CurrentDatabase()->m_strPath;
    gen.UnInstallDatabase(10);
    ASSERT_EQ(gen.InstallDatabase(10, path), 1);
    EXPECT_EQ(gen.GetNVFields(10, "nvoC", fields), 1);
    EXPECT_EQ(fields, QStringList{"padded"});
}

// The building manager's configuration as its readers take it: file 1 from byte 221, each file
// variable of the length the general-poll repair and the schedules read, the log setups among them.
TEST_F(Catalogue, TheVN36AsFileOneHoldsTheLengthsItsReadersTake)
{
    const struct {
        const char* name;
        int length;
    } cases[] = {
        {"Start_Stop_Config1", 8},       {"Start_Stop_Config8", 8},
        {"Flex_ThermSt_Config1", 28},    {"Flex_ThermSt_Config6", 28},
        {"Logic_Configuration1", 11},    {"Logic_Configuration8", 11},
        {"Time_Of_Day_Schedule", 1864},  {"TOD_Bypass_History_Log_Setup", 68},
        {"Demand_Limit_Control_Config", 442}, {"Counter_Config", 32},
    };
    unsigned char type = ctype::VN36A, fvClass = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString name = c.name;
        int index = -1, offset = -1, length = -1;
        // The version is given because type 5 can hold rows for more than one application version
        // under the same name.
        ASSERT_EQ(gen.GetFVInfoFromGenDbs(type, name, index, offset, length, fvClass, "2.4"), 1);
        EXPECT_EQ(index, 1);
        EXPECT_EQ(length, c.length);
        EXPECT_GE(offset, 221);
        // File 1 covers the 7714 bytes from 221 up to 7935, and a variable must end inside it. The
        // 1864 bytes of Time_Of_Day_Schedule can thus start at 6071 at the latest.
        EXPECT_LE(offset + length, 221 + 7714);
    }
}

TEST_F(Catalogue, ShippedFieldLayoutsOfTheApplicationVersion)
{
    // These types share the three-field form of the stamp. The other types checked below split the
    // time differently or use other field names, so code that reads the stamp has to pick the
    // fields by type.
    for (unsigned char type : {1, 3, 6, 10, 43}) {
        QStringList fields;
        EXPECT_EQ(gen.GetNVFields(type, "nciApplVer", fields), 1) << int(type);
        EXPECT_EQ(fields, (QStringList{"Time1", "ApplicationType", "VersionNumber"})) << int(type);
    }
    // The VN36C's stamp is compared byte by byte with the device's.
    QStringList plant;
    EXPECT_EQ(gen.GetNVFields(30, "nciApplVer", plant), 1);
    EXPECT_EQ(plant, (QStringList{"Time1", "Time2", "Time3", "Time4", "ApplicationType", "VersionNumber"}));
    // The building manager's stamp also as one 16-bit "Time" and its four bytes one by one.
    QStringList vn36a;
    EXPECT_EQ(gen.GetNVFields(5, "nciApplVer", vn36a), 1);
    EXPECT_EQ(vn36a, (QStringList{"Time", "Time1", "Time2", "Time3", "Time4", "ApplicationType", "VersionNumber"}));
    QStringList k2410;
    gen.GetNVFields(46, "nciApplVer", k2410);
    EXPECT_EQ(k2410, (QStringList{"Time1", "application_type", "version_no"}));
    NVFieldDetails name;
    name.Controller_Type_ID = 201;
    name.NVName = "nciDeviceName";
    name.Field_Name = "DeviceName";
    ASSERT_EQ(gen.GetNVFieldsDetailsFromGenDBS(name), 1);
    EXPECT_EQ(name.Size, 18);
}

// The points only the tests use stay in their private copies (GenericPoints.h): the shipped VAV II
// and FCU describe what their devices have.
TEST_F(Catalogue, TheShippedCataloguesHoldNoneOfTheTestsGenericPoints)
{
    // The NV rows and the field rows of a point, as "NV_Index" and "Field_Name" lists.
    const auto point = [](int type, const QString& nv) {
        const QString file = GetGenericDatabasePath(type);
        return rows(file, QStringLiteral("SELECT \"NV_Index\" FROM \"Controller_NV\" WHERE \"Controller_TypeID\" = %1 "
                                         "AND \"NV_Name\" = '%2'")
                              .arg(type)
                              .arg(nv))
             + rows(file, QStringLiteral("SELECT \"Field_Name\" FROM \"Controller_Field\" WHERE "
                                         "\"Controller_Type_ID\" = %1 AND \"NVName\" = '%2'")
                              .arg(type)
                              .arg(nv));
    };
    // A counter-check: the same helper does find a point that exists, so the empty answers below
    // cannot come from a wrong query or path.
    EXPECT_FALSE(point(3, "nviSpaceTemp").isEmpty()) << "a point the VAV II has";
    const struct {
        int type;
        const char* nv;
    } points[] = {{3, "nvoSpaceTemp"}, {3, "nvoFlow"}, {10, "nvoSpaceTemp"}, {10, "nvoUnitStatus"}};
    for (const auto& p : points)
        EXPECT_EQ(point(p.type, p.nv), QStringList{}) << p.type << " " << p.nv;
}

} // namespace

namespace {

// The VN36C's NVs whose indexes its device fixes: the control loops' manual values at 186 to 195, the
// loops' status outputs at 236 to 253 and the logic loops' at 254 to 285, the request input at 0, the
// calibration offsets beside the readings, the inputs and alarms that stood there above 360; the control
// loops' set points (170 to 179) clear of the start/stop loops' manual values (196 to 203) and the
// logic loops' (204 to 235).
TEST_F(Catalogue, TheVN36CsFixedIndexes)
{
    // Most runs are checked at their first and last member, which fixes the length too:
    // nvoFTStatus_0 at 236 and _9 at 245 are ten in a row. Two runs are split. nviTodEventIn ends
    // its lower part with _17 at 89 and goes on with _18 at 396; nviDlcShedIn jumps from _17 at 71
    // to _18 at 361. An index computed as first plus number is therefore wrong for their later
    // members.
    const std::pair<const char*, int> placed[] = {
        {"nvoFTStatus_0", 236},   {"nvoFTStatus_9", 245},      {"nvoStStpStatus_0", 246}, {"nvoStStpStatus_7", 253},
        {"nviDlcShedIn_18", 361}, {"nviDlcShedIn_49", 392},    {"nviTodEvent", 393},      {"nvoAlarmStatus", 394},
        {"nvoAlarmLog", 395},     {"nviTodEventIn_18", 396},   {"nviTodEventIn_19", 397}, {"nviTodEventIn_49", 427},
        {"nviTodEventIn_17", 89}, {"nviDlcShedIn_17", 71},      {"nviFTManVal_0", 186},    {"nviFTManVal_9", 195},
        {"nciFlexSetPt_0", 170},  {"nciFlexSetPt_9", 179},    {"nviTemp_0", 355},        {"nviTemp_2", 357},
        {"nviTerminalLoad_0", 358}, {"nviTerminalLoad_2", 360}, {"nciNvMathOp", 353},
        {"nviStStpManVal_0", 196}, {"nviStStpManVal_7", 203}, {"nviLogicManVal_0", 204}, {"nviLogicManVal_31", 235},
        {"nvoLLStatus_0", 254},    {"nvoLLStatus_31", 285},   {"nviRequest", 0},         {"nciAiCalOffset_0", 26},
        {"nciAiCalOffset_7", 33}};
    for (const auto& [name, index] : placed) {
        // A fresh structure for each name, so an index left from the NV before cannot pass for
        // this one's.
        NetworkVariableDetails nv;
        nv.Controller_TypeID = ctype::VN36C;
        nv.NV_Name = QLatin1String(name);
        ASSERT_EQ(gen.GetNVDetailsFromGenDBS(nv), 1) << name;
        EXPECT_EQ(nv.NV_Index, index) << name;
    }
    // These names must have no row for the VN36C at all; a lookup that answers 1 would mean one
    // has come back into its catalogue.
    for (const char* gone : {"nvoPlantStatus", "nvoOutsideTemp"}) {
        NetworkVariableDetails nv;
        nv.Controller_TypeID = ctype::VN36C;
        nv.NV_Name = QLatin1String(gone);
        EXPECT_EQ(gen.GetNVDetailsFromGenDBS(nv), 0) << gone;
    }
}

} // namespace
