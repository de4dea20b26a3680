// Default units per measure: look-ups by type and name, reading and replacing the whole table.
#include "ProjectFixture.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Names, types, english and metric are parallel lists: index i of each describes one measure, so
// in the first test Temperature has type 4, english unit 64 and metric unit 62. A failed ASSERT in
// write leaves only write itself; the calling test goes on.
class DefaultUnits : public ProjectDb {
protected:
    void write(const QStringList& names, const Bytes& types, const Bytes& english, const Bytes& metric)
    {
        ASSERT_EQ(db.SetDefaultUnits(names, types, english, metric), 1);
    }
};

TEST_F(DefaultUnits, RoundTripInTheOrderWritten)
{
    write({"Temperature", "Flow", "Pressure"}, {4, 1, 3}, {64, 84, 56}, {62, 87, 54});
    // The lists start unevenly filled to show that reading appends: names and types end with four
    // entries, english and metric with three.
    QStringList names{"kept"};
    Bytes types{9}, english, metric;
    ASSERT_EQ(db.GetAllDefaultUnits(names, types, english, metric), 1);
    EXPECT_EQ(names, QStringList({"kept", "Temperature", "Flow", "Pressure"}));
    EXPECT_EQ(types, Bytes({9, 4, 1, 3}));
    EXPECT_EQ(english, Bytes({64, 84, 56}));
    EXPECT_EQ(metric, Bytes({62, 87, 54}));

    // Writing again replaces the rows.
    write({"Area"}, {7}, {1}, {0});
    names.clear();
    types.clear();
    english.clear();
    metric.clear();
    ASSERT_EQ(db.GetAllDefaultUnits(names, types, english, metric), 1);
    EXPECT_EQ(names, QStringList({"Area"}));
    EXPECT_EQ(english, Bytes({1}));

    // Writing no rows is a success that empties the table. Reading it then gives 0, adds nothing
    // to the lists and reports no message.
    write({}, {}, {}, {});
    EXPECT_EQ(db.GetAllDefaultUnits(names, types, english, metric), 0);
    EXPECT_EQ(names, QStringList({"Area"}));
    EXPECT_TRUE(testsupport::messages().texts().isEmpty());
}

TEST_F(DefaultUnits, LookupsTakeTheFirstMatchAndLeaveOutputsWhenNone)
{
    // Temperature is there twice, with types 4 and 5, and the look-ups must give the first. The
    // apostrophe would break a name pasted into SQL, and 200 is beyond the range of a signed char.
    write({"Temperature", "Bob's measure", "Temperature", "Flow"}, {4, 200, 5, 1}, {64, 10, 20, 84}, {62, 11, 21, 87});

    unsigned char english = 0, metric = 0, type = 0;
    QString name;
    EXPECT_EQ(db.GetDefaultUnits(QString("Temperature"), english, metric), 1);
    EXPECT_EQ(english, 64);
    EXPECT_EQ(metric, 62);
    // The cast picks the overload that looks up by type rather than by name.
    EXPECT_EQ(db.GetDefaultUnits(static_cast<unsigned char>(200), english, metric), 1);
    EXPECT_EQ(english, 10);
    EXPECT_EQ(db.GetMeasureTypeFromName("Bob's measure", type), 1);
    EXPECT_EQ(type, 200);
    EXPECT_EQ(db.GetMeasureTypeFromName("Temperature", type), 1);
    EXPECT_EQ(type, 4);
    EXPECT_EQ(db.GetMeasureNameFromType(1, name), 1);
    EXPECT_EQ(name, "Flow");

    english = 7;
    metric = 8;
    type = 9;
    name = "kept";
    EXPECT_EQ(db.GetDefaultUnits(QString("Nothing"), english, metric), 0);
    EXPECT_EQ(db.GetDefaultUnits(static_cast<unsigned char>(99), english, metric), 0);
    EXPECT_EQ(db.GetMeasureTypeFromName("Nothing", type), 0);
    EXPECT_EQ(db.GetMeasureNameFromType(99, name), 0);
    EXPECT_EQ(english, 7);
    EXPECT_EQ(metric, 8);
    EXPECT_EQ(type, 9);
    EXPECT_EQ(name, "kept");
}

TEST_F(DefaultUnits, FailedReplaceKeepsTheFormerRows)
{
    write({"Temperature", "Flow"}, {4, 1}, {64, 84}, {62, 87});

    // Arrays shorter than the names are refused before anything changes.
    EXPECT_EQ(db.SetDefaultUnits({"Area", "Length"}, {7, 8}, {1}, {0, 31}), 0);

    // A row the engine refuses rolls the whole replacement back.
    db.ExecuteSQL(R"(CREATE TRIGGER "no_area" BEFORE INSERT ON "DefaultUnits" WHEN NEW."Name" = 'Area'
                     BEGIN SELECT RAISE(ABORT, 'area refused'); END)");
    // Length is accepted before the trigger refuses Area. RAISE(ABORT) undoes just the failing
    // statement, so the former rows survive, and Length goes, only if the replacement runs in a
    // transaction that is rolled back.
    EXPECT_EQ(db.SetDefaultUnits({"Length", "Area"}, {8, 7}, {33, 1}, {31, 0}), 0);
    EXPECT_TRUE(testsupport::messages().lastText().contains("area refused"));

    QStringList names;
    Bytes types, english, metric;
    ASSERT_EQ(db.GetAllDefaultUnits(names, types, english, metric), 1);
    EXPECT_EQ(names, QStringList({"Temperature", "Flow"}));
}

TEST_F(DefaultUnits, UnreadableTableIsReportedAndGivesZero)
{
    db.ExecuteSQL(R"(DROP TABLE "DefaultUnits")");
    unsigned char english = 1, metric = 2;
    EXPECT_EQ(db.GetDefaultUnits(QString("Temperature"), english, metric), 0);
    EXPECT_EQ(testsupport::messages().count(), 1);
    QStringList names;
    Bytes types, e, m;
    EXPECT_EQ(db.GetAllDefaultUnits(names, types, e, m), 0);
    EXPECT_EQ(db.SetDefaultUnits({"Area"}, {7}, {1}, {0}), 0);
    // Each of the three calls on the missing table adds one message, which tells this 0 apart from
    // the 0 of an empty table.
    EXPECT_EQ(testsupport::messages().count(), 3);
    EXPECT_EQ(english, 1);
}

} // namespace
