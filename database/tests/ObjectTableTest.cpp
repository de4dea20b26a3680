#include "OpenProjectFixture.h"

namespace {

class ObjectTable : public OpenProject {
protected:
    void AddObject(int network, int subnet, int node, int objectId, const QString& name, int type, int scheduled,
                   int shed = 0)
    {
        db.ExecuteSQL("INSERT INTO \"Objects\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", \"Object_ID\", "
                      "\"Object_Name\", \"Object_Type\", \"Scheduled\", \"DLCShed\") VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                      {network, subnet, node, objectId, name, type, scheduled, shed});
    }

    QStringList StoredNames(int network, int subnet, int node)
    {
        QStringList names;
        QSqlQuery q = db.Query("SELECT \"Object_Name\" FROM \"Objects\" WHERE \"Network_ID\" = ? AND \"Subnet_ID\" = ? "
                               "AND \"Controller_ID\" = ? ORDER BY \"ID\"",
                               {network, subnet, node});
        while (q.next())
            names << q.value(0).toString();
        return names;
    }

    static CObjectData Pattern(int network, int subnet = 0, int node = 0, int objectId = 0, const QString& name = {},
                               int type = 0, int scheduled = -1, int shed = -1)
    {
        CObjectData p;
        p.Network_ID = network;
        p.Subnet_ID = static_cast<unsigned char>(subnet);
        p.Controller_ID = static_cast<unsigned char>(node);
        p.Object_ID = static_cast<unsigned char>(objectId);
        p.Object_Name = name;
        p.Object_Type = type;
        p.Scheduled = scheduled;
        p.DLCShed = shed;
        return p;
    }

    static std::vector<QString> Names(const QString& prefix, int count)
    {
        std::vector<QString> names;
        for (int i = 1; i <= count; ++i)
            names.push_back(prefix + QString::number(i));
        return names;
    }
};

TEST_F(ObjectTable, StandardObjectsOfAVN36CAreTheTenControlAndEightStartStopLoops)
{
    ASSERT_EQ(db.AddToObjectTable(1, 2, 3), 1);
    ASSERT_EQ(Count("Objects"), 18);
    EXPECT_EQ(Count("Objects", "\"Object_Type\" = 1 AND \"Object_ID\" BETWEEN 1 AND 10"), 10);
    EXPECT_EQ(Count("Objects", "\"Object_Type\" = 2 AND \"Object_ID\" BETWEEN 11 AND 18"), 8);
    EXPECT_EQ(Count("Objects", "\"Scheduled\" = 0 AND \"DLCShed\" = 0 AND \"Alarm\" = 0"), 18);

    QString names[18];
    ASSERT_EQ(db.ReadNamesFromObjectTable(1, 2, 3, names), 1);
    EXPECT_EQ(names[0], "ControlLoop_1");
    EXPECT_EQ(names[9], "ControlLoop_10");
    EXPECT_EQ(names[10], "StartStopLoop_1");
    EXPECT_EQ(names[17], "StartStopLoop_8");
}

TEST_F(ObjectTable, QueryByExampleMatchesOnlyWhatThePatternNames)
{
    AddObject(1, 1, 5, 1, "Loop A", 1, 0);
    AddObject(1, 1, 5, 2, "O'Brien's loop", 1, 2);
    AddObject(1, 2, 6, 1, "Loop A", 2, 0, 1);
    AddObject(2, 1, 5, 1, "Loop A", 1, 0);  // another network
    AddObject(0, 1, 5, 1, "Loop A", 1, 0);  // network 0 is a network like any other

    struct Case {
        const char* what;
        CObjectData pattern;
        int rows;
    } cases[] = {
        {"all ids zero still restricts to the network", Pattern(1), 3},
        {"network 0 takes part too", Pattern(0), 1},
        {"subnet", Pattern(1, 2), 1},
        {"controller and object", Pattern(1, 0, 5, 2), 1},
        {"name with a quote", Pattern(1, 0, 0, 0, "O'Brien's loop"), 1},
        {"type", Pattern(1, 0, 0, 0, {}, 2), 1},
        {"unscheduled only", Pattern(1, 0, 0, 0, {}, 0, 0), 2},
        {"shed", Pattern(1, 0, 0, 0, {}, 0, -1, 1), 1},
        {"nothing matches", Pattern(3), 0},
    };
    for (Case& c : cases) {
        CObjectDataList objects;
        objects.push_back(std::make_unique<CObjectData>());  // the list is appended to, not emptied
        EXPECT_EQ(db.GetObjectDetails(c.pattern, objects), c.rows > 0 ? 1 : 0) << c.what;
        EXPECT_EQ(int(objects.size()), 1 + c.rows) << c.what;
    }

    CObjectData byName = Pattern(1, 0, 0, 0, "O'Brien's loop");
    ASSERT_EQ(db.GetSingleObject(byName), 1);
    EXPECT_EQ(byName.Object_ID, 2);
    EXPECT_EQ(byName.Scheduled, 2);
    EXPECT_EQ(byName.Object_Name, "O'Brien's loop");
}

TEST_F(ObjectTable, SingleObjectOperationsNeedExactlyOneMatch)
{
    AddObject(1, 1, 5, 1, "Loop A", 1, 0);
    AddObject(1, 1, 5, 2, "Loop B", 1, 0);

    CObjectData two = Pattern(1, 1, 5);
    EXPECT_EQ(db.GetSingleObject(two), 0);
    EXPECT_EQ(two.Object_ID, 0);
    EXPECT_TRUE(two.Object_Name.isEmpty());

    // GetSingleObject ignores the flags; the pattern's Scheduled 5 matches nothing yet finds the row.
    CObjectData one = Pattern(1, 1, 5, 2, {}, 0, 5);
    ASSERT_EQ(db.GetSingleObject(one), 1);
    EXPECT_EQ(one.Object_Name, "Loop B");
    EXPECT_EQ(one.Scheduled, 0);

    CObjectData values = Pattern(1, 1, 5, 2, "Renamed 'B'", 4, 1, 1);
    values.Alarm = 3;
    EXPECT_EQ(db.SetSingleObject(two, values), 0);
    CObjectData key = Pattern(1, 1, 5, 2, "ignored name", 9);  // names and types do not select here
    ASSERT_EQ(db.SetSingleObject(key, values), 1);
    CObjectData stored = Pattern(1, 1, 5, 2);
    ASSERT_EQ(db.GetSingleObject(stored), 1);
    EXPECT_EQ(stored.Object_Name, "Renamed 'B'");
    EXPECT_EQ(stored.Object_Type, 4);
    EXPECT_EQ(stored.Alarm, 3);
    EXPECT_EQ(db.SetSingleObject(key, values), 1) << "storing the same values again";
}

TEST_F(ObjectTable, LoopNamesAreWrittenByGroupAndPosition)
{
    ASSERT_EQ(db.AddToObjectTable(1, 2, 3), 1);
    ASSERT_EQ(db.AddToObjectTable(1, 2, 4), 1);
    auto control = Names("Supply 'air' ", 10);
    auto startStop = Names("Pump ", 8);

    ASSERT_EQ(db.UpdateNameInObjectTable(1, 2, 3, 1, control.data()), 1);
    ASSERT_EQ(db.UpdateNameInObjectTable(1, 2, 3, 2, startStop.data()), 1);
    EXPECT_EQ(db.UpdateNameInObjectTable(1, 2, 3, 1, control.data()), 1) << "same names again";
    EXPECT_EQ(db.UpdateNameInObjectTable(1, 2, 3, 3, startStop.data()), 1) << "unknown group changes nothing";

    QString names[18];
    ASSERT_EQ(db.ReadNamesFromObjectTable(1, 2, 3, names), 1);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(names[i], control[size_t(i)]);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(names[10 + i], startStop[size_t(i)]);
    EXPECT_EQ(StoredNames(1, 2, 4)[0], "ControlLoop_1") << "the other controller keeps its names";

    auto all = Names("Copy ", 18);
    ASSERT_EQ(db.UpdateObjectTableForReplicate(1, 2, 4, all.data()), 1);
    EXPECT_EQ(StoredNames(1, 2, 4), QStringList(all.begin(), all.end()));

    EXPECT_EQ(db.UpdateNameInObjectTable(1, 2, 9, 1, control.data()), 0) << "controller without rows";
    EXPECT_EQ(db.ReadNamesFromObjectTable(1, 2, 9, names), 0);
}

TEST_F(ObjectTable, LoopNamesAreNotHalfWrittenIntoTooFewRows)
{
    for (int i = 1; i <= 12; ++i)
        AddObject(1, 2, 3, i, QString("Old %1").arg(i), i <= 10 ? 1 : 2, 0);
    QStringList before = StoredNames(1, 2, 3);
    auto startStop = Names("New ", 8);
    auto all = Names("New ", 18);

    EXPECT_EQ(db.UpdateNameInObjectTable(1, 2, 3, 2, startStop.data()), 0);
    EXPECT_EQ(db.UpdateObjectTableForReplicate(1, 2, 3, all.data()), 0);
    EXPECT_EQ(StoredNames(1, 2, 3), before);
    QString names[18];
    EXPECT_EQ(db.ReadNamesFromObjectTable(1, 2, 3, names), 0);

    // The ten control loops are all there, so group 1 can be written.
    EXPECT_EQ(db.UpdateNameInObjectTable(1, 2, 3, 1, all.data()), 1);
    EXPECT_EQ(StoredNames(1, 2, 3)[9], "New 10");
}

TEST_F(ObjectTable, DeleteRemovesOnlyTheControllersRows)
{
    ASSERT_EQ(db.AddToObjectTable(1, 2, 3), 1);
    ASSERT_EQ(db.AddToObjectTable(1, 2, 4), 1);
    ASSERT_EQ(db.AddToObjectTable(2, 2, 3), 1);
    EXPECT_EQ(db.DeleteObjectsFromObjectTable(1, 2, 3), 1);
    EXPECT_EQ(Count("Objects", "\"Network_ID\" = 1 AND \"Controller_ID\" = 3"), 0);
    EXPECT_EQ(Count("Objects"), 36);
    EXPECT_TRUE(testsupport::messages().texts().isEmpty());
}

} // namespace
