/*
 * Stores, reads, copies and deletes extension records in a project database, then checks the
 * returned code and the rows left behind. A record belongs to a controller and a type, carries two
 * further object numbers, and long text is spread over rows that a read joins again. Calls return
 * 1 for success and 0 for a refusal or a record that is not found. Steps within a test build on
 * the rows of earlier steps, so their order matters. Later tests follow a record to its users: the
 * unit look-up by packed reference and the labels of monitoring tabs.
 */
#include "ProjectFixture.h"

namespace {

using ExtensionRecords = ProjectDb;

// Reads the whole table without a filter, so the result describes one record only while no other
// is stored. The ID order is the order in which the pieces were inserted.
QList<int> pieceLengths(CCorvexProjectDatabase& db)
{
    QList<int> lengths;
    auto q = db.Query("SELECT length(\"ExtenRec_Data\") FROM \"ExtenRec_Data\" ORDER BY \"ID\"");
    while (q.next())
        lengths << q.value(0).toInt();
    return lengths;
}

TEST_F(ExtensionRecords, TextIsKeptInPiecesOf255)
{
    // Empty text still makes one empty piece, which keeps an empty record apart from one that does
    // not exist. 600 characters split into 255, 255 and 90.
    struct Case {
        int length;
        QList<int> pieces;
    } cases[] = {{0, {0}}, {255, {255}}, {256, {255, 1}}, {600, {255, 255, 90}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        QString text;
        // The letters repeat every 26 places, and 255 is no multiple of 26, so pieces joined in
        // the wrong order would change the text.
        for (int i = 0; i < c.length; ++i)
            text += QChar('a' + i % 26);
        ASSERT_EQ(db.AddExtensionRecord(3, 1, 4, 7, text, 0, 0), 1);
        EXPECT_EQ(pieceLengths(db), c.pieces);
        // The old content must be replaced even when the stored text is empty.
        QString read = "stale";
        ASSERT_EQ(db.GetExtensionRecord(3, 1, 4, 7, read, 0, 0), 1);
        EXPECT_EQ(read, text);
    }
    // Type 8 was not stored: the call reports 0 and leaves the caller's text alone, unlike a
    // successful read of an empty record.
    QString untouched = "as given";
    EXPECT_EQ(db.GetExtensionRecord(3, 1, 4, 8, untouched, 0, 0), 0);
    EXPECT_EQ(untouched, QString("as given"));
}

TEST_F(ExtensionRecords, OneRecordPerTypeAndAFailedStoreKeepsTheOldOne)
{
    ASSERT_EQ(db.AddExtensionRecord(3, 1, 4, 7, QString("object five"), 5, 0), 1);
    ASSERT_EQ(db.AddExtensionRecord(3, 1, 4, 9, QString("other type"), 5, 0), 1);
    // The object number is not part of what makes a record unique: storing type 7 for object 3
    // removes the one of object 5, while type 9 stays.
    ASSERT_EQ(db.AddExtensionRecord(3, 1, 4, 7, QString("object three"), 3, 0), 1);
    QString text;
    EXPECT_EQ(db.GetExtensionRecord(3, 1, 4, 7, text, 5, 0), 0);
    EXPECT_EQ(db.GetExtensionRecord(3, 1, 4, 9, text, 5, 0), 1);

    // The second piece is refused: the record of type 7 must survive whole.
    db.ExecuteSQL("CREATE TRIGGER \"refuse\" BEFORE INSERT ON \"ExtenRec_Data\" WHEN length(NEW.\"ExtenRec_Data\") < 255 "
                  "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    // 300 characters make pieces of 255 and 45. The trigger lets the first through and refuses the
    // second, so the removal of the old record and the first insert must both be undone.
    EXPECT_EQ(db.AddExtensionRecord(3, 1, 4, 7, QString(300, 'x'), 3, 0), 0);
    ASSERT_EQ(testsupport::messages().count(), 1);
    EXPECT_TRUE(testsupport::messages().lastText().contains("disk full"));
    ASSERT_EQ(db.GetExtensionRecord(3, 1, 4, 7, text, 3, 0), 1);
    EXPECT_EQ(text, QString("object three"));
}

TEST_F(ExtensionRecords, ListForm)
{
    EXPECT_EQ(db.AddExtensionRecord(3, 1, 4, 7, QStringList{"a~1", "b~2"}, QString(":"), 0, 0), 1);
    QString text;
    ASSERT_EQ(db.GetExtensionRecord(3, 1, 4, 7, text, 0, 0), 1);
    EXPECT_EQ(text, QString("a~1:b~2:"));
    QStringList items{"old"};
    EXPECT_EQ(db.GetExtensionRecord(3, 1, 4, 7, items, 0, 0), 1);
    EXPECT_EQ(items, QStringList({"a~1", "b~2"}));

    // The part after the last separator is not taken as an item: "first" is delivered, "second" is
    // not, and the result is 0 to tell the caller the list was incomplete.
    ASSERT_EQ(db.AddExtensionRecord(3, 1, 4, 7, QString("first:second"), 0, 0), 1);
    EXPECT_EQ(db.GetExtensionRecord(3, 1, 4, 7, items, 0, 0), 0);
    EXPECT_EQ(items, QStringList({"first"}));
    // Empty text is a valid list of no items, so the read succeeds and clears what the previous
    // read left.
    ASSERT_EQ(db.AddExtensionRecord(3, 1, 4, 7, QString(), 0, 0), 1);
    EXPECT_EQ(db.GetExtensionRecord(3, 1, 4, 7, items, 0, 0), 1);
    EXPECT_TRUE(items.isEmpty());

    // Each pass sets one of network, subnet, controller and type to 0, and each of them alone is
    // enough for a refusal.
    for (auto ids : {std::tuple{0, 1, 4, 7}, {3, 0, 4, 7}, {3, 1, 0, 7}, {3, 1, 4, 0}})
        EXPECT_EQ(db.AddExtensionRecord(std::get<0>(ids), std::get<1>(ids), std::get<2>(ids), short(std::get<3>(ids)),
                                        QStringList{"x"}, QString(":"), 0, 0),
                  0);
    // An empty list is refused on storing, although empty text was accepted above.
    EXPECT_EQ(db.AddExtensionRecord(3, 1, 4, 7, QStringList{}, QString(":"), 0, 0), 0);
}

TEST_F(ExtensionRecords, EngineeringUnitIndexFromAPackedReference)
{
    // The items are numbered from 0: "x~y~5", "p~q~30", "r~" without a number, and "noTilde"
    // without a separator. Number 4 lies past the end.
    ASSERT_EQ(db.AddExtensionRecord(3, 1, 4, 12, QString("x~y~5:p~q~30:r~:noTilde:"), 0, 0), 1);
    ControllerData c;
    c.Network_ID = 3;
    c.Subnet_ID = 1;
    c.Controller_ID = 4;
    // The 99 is the value the variable starts with, so a failing case also proves that the output
    // was not touched. Kind 3 fails on item 1, which kind 2 reads as 30.
    struct Case {
        int item;
        int kind;
        int result;
        int unit;
    } cases[] = {{1, 2, 1, 30}, {0, 1, 1, 5}, {1, 3, 0, 99}, {2, 1, 0, 99}, {3, 1, 0, 99}, {4, 1, 0, 99}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.item);
        NVFieldDetails field;
        // The first case packs to 12 + 256 + 131072: type 12 in the low byte, item 1 in the next,
        // kind 2 in the third.
        field.CAREFID = 12 | k.item << 8 | k.kind << 16;
        unsigned char unit = 99;
        EXPECT_EQ(db.GetEUIndexFromExtensionRecord(c, field, unit), k.result);
        EXPECT_EQ(unit, k.unit);
    }
    // A field whose reference was not set finds no unit.
    NVFieldDetails none;
    unsigned char unit = 99;
    EXPECT_EQ(db.GetEUIndexFromExtensionRecord(c, none, unit), 0);
}

TEST_F(ExtensionRecords, ReplicationAndTransferLeaveTheSnapshotsBehind)
{
    // Of these three types only 5 is carried over to another controller; 1 and 2 are the ones left
    // behind.
    for (int type : {1, 2, 5})
        ASSERT_EQ(db.AddExtensionRecord(3, 1, 4, short(type), QString("t%1").arg(type), 2, 6), 1);
    ASSERT_EQ(db.AddExtensionRecord(3, 1, 8, 9, QString("target's own"), 0, 0), 1);
    // The target's old records are replaced, so its type 9 goes and the copied type 5 is the
    // single row left.
    ASSERT_EQ(db.ReplicateExtensionRecords(3, 1, 4, 3, 1, 8), 1);
    EXPECT_EQ(count("SELECT count(*) FROM \"ExtenRec_Data\" WHERE \"Controller_Id\" = 8"), 1);
    QString text;
    ASSERT_EQ(db.GetExtensionRecord(3, 1, 8, 5, text, 2, 6), 1);
    EXPECT_EQ(text, QString("t5"));
    // With nothing to copy the call still succeeds, and the target keeps the row it had.
    ASSERT_EQ(db.ReplicateExtensionRecords(3, 1, 99, 3, 1, 8), 1) << "a source without records";
    EXPECT_EQ(count("SELECT count(*) FROM \"ExtenRec_Data\" WHERE \"Controller_Id\" = 8"), 1);

    // Collecting takes the three types alike; types 1 and 2 are dropped only when the array is
    // written to its destination.
    QVariant transfer;
    ASSERT_EQ(db.GetExtensionRecordsFromSource(3, 1, 4, &transfer), 1);
    const QVariantList rows = transfer.toList();
    ASSERT_EQ(rows.size(), 3);
    // The rows come in order of storing, so the last is type 5. Its eight fields start with the
    // source's address; 3 and 4 hold the object numbers 2 and 6, 5 the type, 6 the text, and the
    // last has no value.
    const QVariantList last = rows[2].toList();
    ASSERT_EQ(last.size(), 8);
    EXPECT_EQ(last[0].toInt(), 3);
    EXPECT_EQ(last[3].toInt(), 2);
    EXPECT_EQ(last[4].toInt(), 6);
    EXPECT_EQ(last[5].toInt(), 5);
    EXPECT_EQ(last[6].toString(), QString("t5"));
    EXPECT_FALSE(last[7].isValid());

    // The destination address replaces the one in the rows, while type and object numbers are
    // kept.
    ASSERT_EQ(db.CopyExtensionRecordsToDest(4, 2, 9, &transfer), 1);
    EXPECT_FALSE(transfer.isValid()) << "the array is consumed";
    EXPECT_EQ(count("SELECT count(*) FROM \"ExtenRec_Data\" WHERE \"Network_Id\" = 4 AND \"Controller_Id\" = 9 AND "
                    "\"ExtenRec_Type_Id\" = 5 AND \"Object_Id\" = 2"),
              1);
    EXPECT_EQ(count("SELECT count(*) FROM \"ExtenRec_Data\" WHERE \"Network_Id\" = 4"), 1);

    // An array without a value means nothing to do and counts as success, so the earlier row must
    // survive.
    QVariant empty;
    EXPECT_EQ(db.CopyExtensionRecordsToDest(4, 2, 9, &empty), 1);
    EXPECT_EQ(count("SELECT count(*) FROM \"ExtenRec_Data\" WHERE \"Network_Id\" = 4"), 1) << "nothing deleted";
    QVariant wrong(QString("not an array"));
    EXPECT_EQ(db.CopyExtensionRecordsToDest(4, 2, 9, &wrong), 0);
    // A row of two fields instead of eight is refused before the destination's records are
    // touched.
    QVariant broken(QVariantList{QVariantList{1, 2}});
    EXPECT_EQ(db.CopyExtensionRecordsToDest(4, 2, 9, &broken), 0);
    EXPECT_EQ(count("SELECT count(*) FROM \"ExtenRec_Data\" WHERE \"Network_Id\" = 4"), 1) << "a bad array changes nothing";
    EXPECT_EQ(db.CopyExtensionRecordsToDest(4, 2, 9, nullptr), 0);

    ASSERT_EQ(db.DeleteExtensionRecord(3, 1, 4, 5), 1);
    EXPECT_EQ(count("SELECT count(*) FROM \"ExtenRec_Data\" WHERE \"Controller_Id\" = 4"), 2);
    // A zero in the address is refused, so an incomplete address deletes nothing.
    EXPECT_EQ(db.Remove_ExtenRecords_Of_The_Controller(3, 0, 4), 0);
    ASSERT_EQ(db.Remove_ExtenRecords_Of_The_Controller(3, 1, 4), 1);
    EXPECT_EQ(count("SELECT count(*) FROM \"ExtenRec_Data\" WHERE \"Controller_Id\" = 4"), 0);
}

// A customised monitoring tab takes its labels from the controller's record of the tab's template
// type; the points the record does not name are hidden (row 255).
TEST_F(ExtensionRecords, MonitoringTabsTakeTheSavedSummary)
{
    // Label and row number are given values that no record entry produces, so an untouched point
    // can be told from an amended one.
    auto point = [](const QString& nv, const QString& field) {
        MonitorPointInfo p;
        p.NVName = nv;
        p.NVField = field;
        p.Label = "catalogue";
        p.RowNo = 3;
        return p;
    };
    // Of the two entries for nvoB and fieldY the later one wins. "bad~item" has no label part and
    // is skipped, so the point of that name is hidden like one that is not mentioned.
    ASSERT_EQ(db.AddExtensionRecord(3, 1, 1, 400,
                                    "nvoA~fieldX~Label X:nvoB~fieldY~Old:bad~item:nvoB~fieldY~New:"
                                    "nvoD~f~a~b:nvoC~fieldZ~Last",
                                    0, 0),
              1);
    TabInfo tab;
    tab.TemplateType = 400;
    // The fifth point joins a variable and a field that the record names only in different
    // entries; both parts must match within one entry.
    tab.Points = {point("nvoA", "fieldX"), point("nvoB", "fieldY"), point("nvoC", "fieldZ"), point("nvoD", "f"),
                  point("nvoA", "fieldY"), point("bad", "item")};
    QList<TabInfo> tabs;
    // Three tabs with the same points differ only in type. The record has type 400, so the middle
    // one alone may change.
    for (int type : {399, 400, 401}) {
        tabs << tab;
        tabs.last().TemplateType = type;
    }
    ControllerData controller;
    controller.Network_ID = 3;
    controller.Subnet_ID = 1;
    controller.Controller_ID = 1;
    ASSERT_EQ(db.UpdateTabInfoStruct(controller, tabs), 1);

    // Points that the record names get row 0, whatever the catalogue said; the last two keep their
    // label and get row 255.
    struct Expected {
        const char* label;
        int row;
    } amended[] = {{"Label X", 0}, {"New", 0}, {"Last", 0}, {"a~b", 0}, {"catalogue", 255}, {"catalogue", 255}};
    // Hidden points stay in the list, so positions in it do not move.
    ASSERT_EQ(tabs[1].Points.size(), 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tabs[1].Points[i].Label, QString(amended[i].label));
        EXPECT_EQ(tabs[1].Points[i].RowNo, amended[i].row);
    }
    for (int untouched : {0, 2})
        for (const MonitorPointInfo& p : tabs[untouched].Points) {
            EXPECT_EQ(p.Label, QString("catalogue"));
            EXPECT_EQ(p.RowNo, 3);
        }

    // Without a record the tab stays as the catalogue made it.
    TabInfo plain = tab;
    plain.TemplateType = 402;
    // No record means 0 and a tab left as it was; a null tab below gives 0 as well.
    EXPECT_EQ(db.UpdateTabInfoFromExtRecIfAny(controller, &plain), 0);
    EXPECT_EQ(plain.Points[0].RowNo, 3);
    EXPECT_EQ(db.UpdateTabInfoFromExtRecIfAny(controller, nullptr), 0);
}

} // namespace
