/*
 * Checks how file variable images, texts of two hex digits per byte, move between a controller
 * type's catalogue, the project database and the byte buffer of a device file. A typical test
 * writes descriptions and default rows into the catalogue, copies them into the project or inserts
 * project rows by hand, then changes, lists or assembles the images and looks at the stored rows
 * as well as the results. Row lengths and changed flags are checked beside the joined text, since
 * a correct image can still lie in wrong rows. Later tests cover the conversion of one variable on
 * reading and the undoing of half-finished writes.
 */
#include "CatalogueCopy.h"

#include <QRandomGenerator>

#include <algorithm>
#include <numeric>
#include <optional>

namespace {

// Controllers 1 and 2 share one type, so a test can fill the first and use the second as the one
// without data. The helpers that read rows go straight to the table, past the functions under
// test.
class FileVariables : public ProjectWithCatalogues {
protected:
    void SetUp() override
    {
        ProjectWithCatalogues::SetUp();
        addController(3, 1, 1, "Node1", "000000000000", kType);
        addController(3, 1, 2, "Node2", "000000000000", kType);
    }

    // A catalogue FV of length bytes whose default lies in rows of 64 digits.
    void catalogueFV(const QString& name, int length, int fileIndex = 0, int offset = 0, int downloadable = 1)
    {
        // Description and rows are written in one transaction, which counts only once the Commit
        // at the end is reached.
        CTransaction tx(catalogue);
        fvInfo(name, fileIndex, offset, length, downloadable, 1);
        // Two digits stand for one byte, so 40 bytes give 80 digits in rows of 64 and 16. A length
        // that is no multiple of 32 bytes leaves a short last row; a length of 0 would leave a
        // description without rows.
        QString image(2 * length, QLatin1Char('0'));
        for (qsizetype at = 0; at < image.size(); at += 64)
            templateFV(name, image.mid(at, 64));
        tx.Commit();
    }

    // Lengths are in digits, not bytes, and come in ID order, the order in which the pieces of an
    // image are joined. A row that was emptied but not deleted shows up as 0.
    QList<int> rowLengths(const QString& name, int controller = 1)
    {
        QList<int> lengths;
        auto q = db.Query("SELECT length(\"FileVarData\") FROM \"Controller_File_Variable_Data\" WHERE "
                          "\"Controller_ID\" = ? AND \"FileVarName\" = ? ORDER BY \"ID\"",
                          {controller, name});
        while (q.next())
            lengths << q.value(0).toInt();
        return lengths;
    }
    // Counts rows, not variables, and looks at controller 1 only.
    int changedRows(const QString& name)
    {
        return count("SELECT count(*) FROM \"Controller_File_Variable_Data\" WHERE \"Controller_ID\" = 1 AND "
                     "\"FileVarName\" = ? AND \"ChangedOrNot\" = 1",
                     {name});
    }
    // The result code is dropped here, so a failed read shows only through the text that comes
    // back. Tests that care about the code call the function themselves.
    QString image(const QString& name, int controller = 1)
    {
        QString value;
        db.GetFVDataFromProjDbs(3, 1, static_cast<unsigned char>(controller), name, value);
        return value;
    }
    // The length is also the seed: the same length gives the same text in each run, while 4200 and
    // 4300 digits start different sequences. Letters are lower case, which matters where a stored
    // text is compared exactly.
    static QString randomHex(int digits)
    {
        static const char kDigits[] = "0123456789abcdef";
        QString text;
        QRandomGenerator random(digits);
        for (int i = 0; i < digits; ++i)
            text += QLatin1Char(kDigits[random.bounded(16)]);
        return text;
    }
    // Held as optional so that a test can construct it after its catalogue rows are written. As a
    // member of the derived fixture it is destroyed before the members of the base fixture.
    std::optional<CCorvexGenericDatabase> gen;
};

// 2100 bytes: 66 rows, the last one of 40 digits.
TEST_F(FileVariables, LongImageRoundTripsThroughRowsOf64Digits)
{
    catalogueFV("fvSchedule", 2100);
    catalogueFV("fvAlpha", 4);
    gen.emplace();
    ASSERT_EQ(db.CopyFileVarsFromGenToProjDbs(3, 1, 1, kType), 1);
    QList<int> created = rowLengths("fvSchedule");
    // 2100 bytes are 4200 digits: 65 full rows take 4160 of them and the last row the remaining
    // 40.
    ASSERT_EQ(created.size(), 66);
    EXPECT_EQ(created.last(), 40);
    EXPECT_EQ(image("fvSchedule"), QString(4200, QLatin1Char('0')));
    // Freshly copied rows are flagged as changed. Without clearing them, the count of 66 below
    // would prove nothing about the write.
    ASSERT_EQ(db.SetFVChangedStatus(3, 1, 1, 0), 1);

    QString value = randomHex(4200);
    ASSERT_EQ(db.SetFVDataInProjDbs(3, 1, 1, "fvSchedule", value), 1);
    EXPECT_EQ(image("fvSchedule"), value);
    QList<int> lengths = rowLengths("fvSchedule");
    EXPECT_EQ(lengths.size(), 66);
    EXPECT_EQ(lengths.count(64), 65);
    EXPECT_EQ(lengths.last(), 40);
    EXPECT_EQ(changedRows("fvSchedule"), 66);
    EXPECT_EQ(changedRows("fvAlpha"), 0) << "other FVs are not touched";

    // The same image in other letters is no change.
    ASSERT_EQ(db.SetFVChangedStatus(3, 1, 1, 0), 1);
    // The flags stay clear and the image read back still has its lower-case letters, so the stored
    // text was not replaced by the upper-case one.
    ASSERT_EQ(db.SetFVDataInProjDbs(3, 1, 1, "fvSchedule", value.toUpper()), 1);
    EXPECT_EQ(changedRows("fvSchedule"), 0);
    EXPECT_EQ(image("fvSchedule"), value);

    // A longer text is stored cut to the catalogue's length; the caller's text stays whole.
    QString longer = randomHex(4300);
    // The copy is what the caller's text is compared with after the call, to show that the cut is
    // not made in the argument itself.
    const QString original = longer;
    ASSERT_EQ(db.SetFVDataInProjDbs(3, 1, 1, "fvSchedule", longer), 1);
    EXPECT_EQ(longer, original);
    EXPECT_EQ(image("fvSchedule"), original.left(4200));

    // The device file of index 0 holds both FVs by byte offset; the buffer past them stays 0.
    std::vector<unsigned char> file(2200, 0xEE);
    ASSERT_EQ(db.GetDataFromProjDBSForFileIndexX(3, 1, 1, kType, 0, int(file.size()), file.data()), 1);
    // fvAlpha lies at offset 0 as well, so this comparison also depends on the first four bytes
    // being those of fvSchedule.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(file.data()), 2100).toHex(), original.left(4200).toLatin1());
    EXPECT_EQ(std::count(file.begin() + 2100, file.end(), 0), 100);
}

TEST_F(FileVariables, StoredImageFollowsTheCatalogueLength)
{
    catalogueFV("fvThree", 75);  // rows of 64, 64 and 22 digits
    fvInfo("fvTwo", 0, 0, 100, 1, 1);  // two rows, too few for its length
    templateFV("fvTwo", QString(64, QLatin1Char('0')));
    templateFV("fvTwo", QString(64, QLatin1Char('0')));
    catalogueFV("fvOne", 4);
    gen.emplace();
    ASSERT_EQ(db.CopyFileVarsFromGenToProjDbs(3, 1, 1, kType), 1);
    // digits is the length of the text handed in, rows the digits expected in each stored row
    // afterwards. The cases run in order on the same rows, so each starts from what the one before
    // it left: 151 digits must refill the row that 100 digits emptied.
    struct Case {
        const char* name;
        int digits;
        int result;
        QList<int> rows;
    } cases[] = {
        {"fvThree", 150, 1, {64, 64, 22}},
        {"fvThree", 100, 1, {64, 36, 0}},   // shorter: stored as it is
        {"fvThree", 151, 1, {64, 64, 23}},  // odd length: kept, as half of it is the length
        {"fvThree", 300, 1, {64, 64, 22}},
        {"fvOne", 7, 1, {7}},
        {"fvOne", 20, 1, {8}},
        {"fvTwo", 129, 0, {64, 64}},        // would not fit two rows: refused, rows as they were
    };
    // The limit is counted in whole bytes: 151 / 2 = 75 equals the length of fvThree, so the odd
    // digit stays, while 300 / 2 = 150 exceeds it and the text is cut to 150 digits. For fvOne of
    // 4 bytes, 20 digits become 8. The 129 digits for fvTwo are within its 100 bytes but one more
    // than its two rows of 64 can hold.
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(c.name).arg(c.digits).toStdString());
        QString before = image(c.name);
        QString value = randomHex(c.digits);
        EXPECT_EQ(db.SetFVDataInProjDbs(3, 1, 1, c.name, value), c.result);
        EXPECT_EQ(rowLengths(c.name), c.rows);
        // The sum of the expected rows is the length of text that survives, for example 64 + 36 +
        // 0 = 100. After a refusal the image must equal the one read before the call.
        if (c.result)
            EXPECT_EQ(image(c.name), value.left(std::accumulate(c.rows.begin(), c.rows.end(), 0)));
        else
            EXPECT_EQ(image(c.name), before);
    }

    // An FV the catalogue does not describe is refused, not stored as empty.
    db.ExecuteSQL("INSERT INTO \"Controller_File_Variable_Data\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", "
                  "\"FileVarName\", \"FileVarData\") VALUES (3, 1, 1, 'fvLegacy', 'abcd')");
    EXPECT_EQ(db.SetFVDataInProjDbs(3, 1, 1, "fvLegacy", "1234"), 0);
    EXPECT_EQ(image("fvLegacy"), QString("abcd"));
    EXPECT_EQ(db.SetFVDataInProjDbs(3, 1, 1, "fvone", "1234"), 0) << "names compare exactly";
    EXPECT_EQ(db.SetFVDataInProjDbs(3, 1, 9, "fvOne", "1234"), 0) << "a controller without the FV";
}

// The commissioning road: changed downloadable FVs are listed, downloaded, and the caller clears
// the flags; the next list is empty until an FV changes again.
TEST_F(FileVariables, ChangedFileVariablesFeedADownload)
{
    // The variables follow each other in file 1: fvA takes bytes 0 to 39, fvB 40 and 41, fvLocal
    // 42 and 43.
    catalogueFV("fvA", 40, 1, 0);
    catalogueFV("fvB", 2, 1, 40);
    catalogueFV("fvLocal", 2, 1, 42, 0);  // not downloadable
    templateFV("fvUnknown", "00");        // data without a description
    gen.emplace();
    ASSERT_EQ(db.CopyFileVarsFromGenToProjDbs(3, 1, 1, kType), 1);

    // The entry already in each list shows that results are appended. The returned 3 matches the
    // length of the list with that entry in it, as only fvA and fvB are added: fvLocal is not
    // downloadable and fvUnknown has no description, though their rows are flagged too.
    QStringList names{"kept"}, values{"kept"};
    EXPECT_EQ(db.GetChangedConfigFVs(3, 1, 1, names, values), 3) << "new rows are all changed";
    EXPECT_EQ(names, QStringList({"kept", "fvA", "fvB"}));
    EXPECT_EQ(values, QStringList({"kept", QString(80, QLatin1Char('0')), "0000"}));
    EXPECT_TRUE(db.HasChangedImages(3, 1, 1));

    // Downloaded: the caller clears the flags.
    ASSERT_EQ(db.SetFVChangedStatus(3, 1, 1, 0), 1);
    QStringList none, noneValues;
    EXPECT_EQ(db.GetChangedConfigFVs(3, 1, 1, none, noneValues), 0);
    EXPECT_TRUE(none.isEmpty());
    EXPECT_FALSE(db.HasChangedImages(3, 1, 1));

    ASSERT_EQ(db.SetFVDataInProjDbs(3, 1, 1, "fvB", "beef"), 1);
    ASSERT_EQ(db.SetFVDataInProjDbs(3, 1, 1, "fvLocal", "0102"), 1);
    // Starts at a value that is neither flag state, so the 1 below must come from the call.
    unsigned char state = 9;
    ASSERT_EQ(db.GetChangedOrNotStatusForFV(3, 1, 1, "fvB", state), 1);
    EXPECT_EQ(state, 1);
    QStringList changed, changedValues;
    EXPECT_EQ(db.GetChangedConfigFVs(3, 1, 1, changed, changedValues), 1);
    EXPECT_EQ(changed, QStringList({"fvB"}));
    EXPECT_EQ(changedValues, QStringList({"beef"}));

    // Clears the flag of fvB alone. fvLocal stays flagged, which is what the check of
    // HasChangedImages below relies on.
    ASSERT_EQ(db.SetChangedOrNotStatusForFV(3, 1, 1, "fvB", 0), 1);
    // Results are appended, so without emptying the lists the earlier fvB would still be in them.
    changed.clear();
    changedValues.clear();
    EXPECT_EQ(db.GetChangedConfigFVs(3, 1, 1, changed, changedValues), 0);
    EXPECT_FALSE(db.HasChangedImages(3, 1, 1)) << "a changed FV that is not downloaded has nothing to write";
    // Changed NVs count as well as file variables, so one flagged row in this other table is
    // enough to turn the answer for this controller.
    db.ExecuteSQL("INSERT INTO \"Config_NV\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", \"NVName\", "
                  "\"NVValue\", \"ChangedOrNot\") VALUES (3, 1, 1, 'nciA', '00', 1)");
    EXPECT_TRUE(db.HasChangedImages(3, 1, 1)) << "a changed NV";
    EXPECT_FALSE(db.HasChangedImages(3, 1, 2)) << "another controller";
    // Setting or reading a flag where no row matches gives 0, and so does the call for a whole
    // controller that has no rows.
    EXPECT_EQ(db.SetChangedOrNotStatusForFV(3, 1, 1, "fvMissing", 0), 0);
    EXPECT_EQ(db.GetChangedOrNotStatusForFV(3, 1, 1, "fvMissing", state), 0);
    EXPECT_EQ(db.SetFVChangedStatus(3, 1, 9, 1), 0);

    QStringList all, allValues;
    // Unlike the list of changed ones, this one returns 1 for success rather than a count, and
    // takes in variables that are unchanged, not downloadable or not described.
    ASSERT_EQ(db.GetConfigFVs(3, 1, 1, all, allValues), 1);
    EXPECT_EQ(all, QStringList({"fvA", "fvB", "fvLocal", "fvUnknown"}));
    EXPECT_EQ(allValues.size(), 4);
}

// An FV whose rows are not adjacent (a row added later) is listed once with its whole image.
TEST_F(FileVariables, FileVariableWithALaterRowIsListedOnce)
{
    catalogueFV("fvA", 2);
    catalogueFV("fvB", 2);
    gen.emplace();
    ASSERT_EQ(db.CopyFileVarsFromGenToProjDbs(3, 1, 1, kType), 1);
    db.ExecuteSQL("INSERT INTO \"Controller_File_Variable_Data\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", "
                  "\"FileVarName\", \"FileVarData\", \"ChangedOrNot\") VALUES (3, 1, 1, 'fvA', 'ff', 1)");
    QStringList names, values;
    // The rows now lie in the order fvA, fvB, fvA, all three flagged. The result counts variables,
    // not rows, and the late piece is joined to the first: 0000 and ff give 0000ff.
    EXPECT_EQ(db.GetChangedConfigFVs(3, 1, 1, names, values), 2);
    EXPECT_EQ(names, QStringList({"fvA", "fvB"}));
    EXPECT_EQ(values, QStringList({"0000ff", "0000"}));
    names.clear();
    values.clear();
    ASSERT_EQ(db.GetConfigFVs(3, 1, 1, names, values), 1);
    EXPECT_EQ(names, QStringList({"fvA", "fvB"}));
}

TEST_F(FileVariables, DeviceFileNeedsEveryFileVariableOfItsIndex)
{
    catalogueFV("fvHead", 2, 4, 0);
    catalogueFV("fvTail", 3, 4, 2);
    gen.emplace();
    // fvTail is stored before fvHead, so a file built in row order would come out wrong: the
    // places must come from the catalogue offsets 0 and 2. The mixed letters of a1B2c3 show that
    // decoding does not depend on case.
    db.ExecuteSQL("INSERT INTO \"Controller_File_Variable_Data\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", "
                  "\"FileVarName\", \"FileVarData\") VALUES (3, 1, 1, 'fvTail', 'a1B2c3'), (3, 1, 1, 'fvHead', '0102')");
    // The bytes start as 9, so the 00 expected at the end has to be written by the call. The two
    // variables fill only 2 + 3 = 5 of the 6 bytes.
    unsigned char file[6] = {9, 9, 9, 9, 9, 9};
    ASSERT_EQ(db.GetDataFromProjDBSForFileIndexX(3, 1, 1, kType, 4, 6, file), 1);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(file), 6).toHex(), QByteArray("0102a1b2c300"));
    // A buffer that ends inside fvTail is no error: it gets the two bytes of fvHead and the first
    // one of fvTail.
    unsigned char shorter[3] = {};
    ASSERT_EQ(db.GetDataFromProjDBSForFileIndexX(3, 1, 1, kType, 4, 3, shorter), 1);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(shorter), 3).toHex(), QByteArray("0102a1"));
    EXPECT_EQ(db.GetDataFromProjDBSForFileIndexX(3, 1, 1, kType, 7, 6, file), 0) << "no FV in that file";
    EXPECT_EQ(db.GetDataFromProjDBSForFileIndexX(3, 1, 2, kType, 4, 6, file), 0) << "a controller without them";
    EXPECT_EQ(db.GetDataFromProjDBSForFileIndexX(3, 1, 1, kType, 4, 6, nullptr), 0);
}

// Each file variable takes its catalogue length in the file: one stored short (an older release's)
// goes on with the catalogue's default, one stored long is cut, and no later byte moves. A controller
// without one of them gives no file, and its name.
TEST_F(FileVariables, ADeviceFileTakesEachFileVariableAtItsCatalogueLength)
{
    // File 4 is laid out as three bytes of fvHead at offset 0 and two of fvTail at offset 3. The
    // defaults differ from the stored values, so each byte of the result shows where it came from.
    fvInfo("fvHead", 4, 0, 3, 1, 1);
    templateFV("fvHead", "aabbcc");
    fvInfo("fvTail", 4, 3, 2, 1, 1);
    templateFV("fvTail", "dddd");
    gen.emplace();
    db.ExecuteSQL("INSERT INTO \"Controller_File_Variable_Data\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", "
                  "\"FileVarName\", \"FileVarData\") VALUES (3, 1, 1, 'fvHead', '01'), (3, 1, 1, 'fvTail', '020304'), "
                  "(3, 1, 2, 'fvHead', '010203')");
    unsigned char file[6] = {9, 9, 9, 9, 9, 9};
    QString missing;
    ASSERT_EQ(db.GetDataFromProjDBSForFileIndexX(3, 1, 1, kType, 4, 6, file, &missing), 1);
    // fvHead gives its stored 01 and then bb cc from the default aabbcc; fvTail gives 02 03 and
    // loses 04. The sixth byte belongs to no variable and is 0.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(file), 6).toHex(), QByteArray("01bbcc020300"));
    EXPECT_TRUE(missing.isEmpty());
    // Controller 2 has fvHead but no row at all of fvTail. Defaults complete a variable that is
    // stored short, but do not stand in for one that is absent.
    EXPECT_EQ(db.GetDataFromProjDBSForFileIndexX(3, 1, 2, kType, 4, 6, file, &missing), 0);
    EXPECT_EQ(missing, "fvTail");
}

// Decommissioning gives every row its own default by name and order within the FV, whatever order
// the project's rows lie in.
TEST_F(FileVariables, DecommissionResetPairsRowsByName)
{
    templateFV("fvA", "a0");
    templateFV("fvA", "a1");
    templateFV("fvB", "b0");
    // Names are mixed on purpose: pairing the rows by position alone would give the first one, an
    // fvB, the default a0. By name, the first two fvA rows get a0 and a1, and the third has no
    // partner and keeps ee.
    for (const char* name : {"fvB", "fvA", "fvExtra", "fvA", "fvA"})
        db.ExecuteSQL("INSERT INTO \"Controller_File_Variable_Data\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", "
                      "\"FileVarName\", \"FileVarData\") VALUES (3, 1, 1, ?, 'ee')",
                      {name});
    ASSERT_EQ(db.CopyDefaultFVValuesOnDecommision(3, 1, 1, kType), 1);
    EXPECT_EQ(image("fvA"), QString("a0a1ee")) << "a row past the defaults stays";
    EXPECT_EQ(image("fvB"), QString("b0"));
    EXPECT_EQ(image("fvExtra"), QString("ee"));
    // Only rows that received a default are flagged, so the third fvA row and fvExtra stay
    // unflagged.
    EXPECT_EQ(changedRows("fvA"), 2);
    EXPECT_EQ(changedRows("fvExtra"), 0);
    EXPECT_EQ(db.CopyDefaultFVValuesOnDecommision(3, 1, 1, 2), 0) << "a type without catalogue";
}

// The VAV II miscellaneous FV: old 40- and 64-byte images are moved into the 70-byte layout when
// read, once.
class Vav2Miscellaneous : public FileVariables {
protected:
    // The SQL texts of this fixture write the same number out as 3, so the two must change
    // together.
    static constexpr int kVav2 = 3;

    // The base fixture has to be set up first, as the catalogue and controller 5 are added to what
    // it creates. The description says 70 bytes, while the default is a single byte.
    void SetUp() override
    {
        FileVariables::SetUp();
        vav = &addCatalogue(kVav2);
        vav->ExecuteSQL("INSERT INTO \"Controller_File_Variable_Info\" (\"Type_ID\", \"Name\", \"FileVarLen\") "
                        "VALUES (3, 'Vav2Miscellaneous', 70)");
        vav->ExecuteSQL("INSERT INTO \"Controller_File_Variable_Data\" (\"Controller_Type_ID\", \"FileVarName\", "
                        "\"FileVarData\") VALUES (3, 'Vav2Miscellaneous', '00')");
        addController(3, 1, 5, "Vav", "000000000000", kVav2);
    }
    // The layout of the test's own in place of the catalogue's.
    void layout()
    {
        vav->ExecuteSQL("DELETE FROM \"Controller_Field\" WHERE \"NVName\" = 'Vav2Miscellaneous'");
        addField(*vav, kVav2, "Vav2Miscellaneous", "AsiaUnit", 0, 1);
        addField(*vav, kVav2, "Vav2Miscellaneous", "FlowPickupName", 2, 18);
        addField(*vav, kVav2, "Vav2Miscellaneous", "DuctAreaName", 22, 18);
        addField(*vav, kVav2, "Vav2Miscellaneous", "CalibrationFlag", 45, 1);
    }
    // Each piece becomes one row, and the order of the list becomes the order in which the pieces
    // are joined again.
    void storeRows(const QStringList& pieces, const QString& name = "Vav2Miscellaneous")
    {
        for (const QString& piece : pieces)
            db.ExecuteSQL("INSERT INTO \"Controller_File_Variable_Data\" (\"Network_ID\", \"Subnet_ID\", "
                          "\"Controller_ID\", \"Controller_Type_ID\", \"FileVarName\", \"FileVarData\") "
                          "VALUES (3, 1, 5, 3, ?, ?)",
                          {name, piece});
    }
    // An old image: unit, two names of up to 18 characters, calibration flag, two bytes more.
    static QByteArray oldImage(int size)
    {
        QByteArray bytes(size, '\0');
        bytes[0] = 7;
        bytes.replace(1, 6, "Pickup");
        bytes.replace(19, 18, "DuctAreaEighteen18");
        bytes[37] = 1;
        bytes[38] = char(0xAA);
        bytes[39] = char(0xBB);
        for (int i = 40; i < size; ++i)
            bytes[i] = char(0x40 + i);
        return bytes;
    }
    // The old image in the new layout: bytes not named by a field keep their places.
    static QByteArray converted(const QByteArray& old)
    {
        QByteArray bytes = old.left(70);
        bytes.resize(70, '\0');
        bytes[0] = 7;
        bytes.replace(2, 18, QByteArray("Pickup").leftJustified(18, '\0'));
        bytes.replace(22, 18, QByteArray("DuctAreaEighteen18"));
        bytes[45] = 1;
        return bytes;
    }
    // Reading is what triggers the conversion, so vavRows() shows the new rows only after this has
    // been called.
    QString vavImage()
    {
        QString value;
        EXPECT_EQ(db.GetFVDataFromProjDbs(3, 1, 5, "Vav2Miscellaneous", value), 1);
        return value;
    }
    QList<int> vavRows() { return rowLengths("Vav2Miscellaneous", 5); }

    // Points to the catalogue returned by addCatalogue in SetUp; the fixture does not delete it.
    CCorvexDatabase* vav = nullptr;
};

TEST_F(Vav2Miscellaneous, OldImagesAreConvertedOnceWhenRead)
{
    layout();
    gen.emplace();
    struct Case {
        int oldSize;
        QList<int> oldRows;
        QList<int> newRows;
    } cases[] = {
        {40, {80}, {64, 64, 12}},            // first row updated, two added
        {64, {64, 64}, {64, 64, 12}},
        {64, {32, 32, 32, 32}, {64, 64, 12, 0}},  // a row past the new image is emptied
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.oldRows.size());
        // Rows left by the case before would otherwise be joined in front of the new ones.
        db.ExecuteSQL("DELETE FROM \"Controller_File_Variable_Data\" WHERE \"Controller_ID\" = 5");
        QString old = QString::fromLatin1(oldImage(c.oldSize).toHex());
        QStringList pieces;
        qsizetype at = 0;
        for (int length : c.oldRows) {
            pieces << old.mid(at, length);
            at += length;
        }
        storeRows(pieces);
        QString expected = QString::fromLatin1(converted(oldImage(c.oldSize)).toHex());
        EXPECT_EQ(vavImage(), expected);
        EXPECT_EQ(vavRows(), c.newRows);
        // Each row is flagged, the emptied one too, so that the converted image counts as changed.
        EXPECT_EQ(count("SELECT count(*) FROM \"Controller_File_Variable_Data\" WHERE \"Controller_ID\" = 5 AND "
                        "\"ChangedOrNot\" = 1"),
                  c.newRows.size());
        // With the flags cleared, a second conversion would show itself by setting them again.
        db.ExecuteSQL("UPDATE \"Controller_File_Variable_Data\" SET \"ChangedOrNot\" = 0");
        EXPECT_EQ(vavImage(), expected) << "the second read finds the new layout";
        EXPECT_EQ(vavRows(), c.newRows);
        EXPECT_EQ(count("SELECT count(*) FROM \"Controller_File_Variable_Data\" WHERE \"ChangedOrNot\" = 1"), 0);
    }
}

TEST_F(Vav2Miscellaneous, OtherImagesAndOtherNamesAreReadAsStored)
{
    layout();
    gen.emplace();
    // 96 digits are 48 bytes, which is neither of the two old sizes, so the image and its rows of
    // 64 and 32 stay as they are.
    QString other = randomHex(96);
    storeRows({other.left(64), other.mid(64)});
    EXPECT_EQ(vavImage(), other);
    EXPECT_EQ(vavRows(), QList<int>({64, 32}));

    QString old = QString::fromLatin1(oldImage(40).toHex());
    // This image has an old size and would be converted under the exact name; only the letter case
    // of the name differs.
    storeRows({old}, "vav2miscellaneous");
    QString value;
    ASSERT_EQ(db.GetFVDataFromProjDbs(3, 1, 5, "vav2miscellaneous", value), 1);
    EXPECT_EQ(value, old) << "only the exact name is converted";
}

TEST_F(Vav2Miscellaneous, ImageStaysWhenTheCatalogueCannotPlaceTheFields)
{
    // No field layout: the stored old image is kept rather than moved into a wrong new one.
    vav->ExecuteSQL("DELETE FROM \"Controller_Field\" WHERE \"NVName\" = 'Vav2Miscellaneous'");
    gen.emplace();
    QString old = QString::fromLatin1(oldImage(40).toHex());
    storeRows({old});
    EXPECT_EQ(vavImage(), old);
    EXPECT_EQ(vavRows(), QList<int>({80}));
    QString value = old;
    // The direct call reports 0 and leaves the text alone, whereas the read above still succeeds
    // with the old image.
    EXPECT_EQ(db.ConvertVav2MiscValueToNewFormat(3, 1, 5, "Vav2Miscellaneous", value), 0);
    EXPECT_EQ(value, old);
}

// A row that cannot be stored fails the whole operation, and leaves no part of it behind.
TEST_F(FileVariables, FailuresToStoreAreReported)
{
    catalogueFV("fvA", 40);
    catalogueFV("fvB", 2);
    gen.emplace();
    // RAISE(ABORT) undoes only the statement that fired the trigger. Rows of fvA inserted earlier
    // in the same copy vanish only if the operation rolls back as a whole, which the count of 0
    // checks.
    db.ExecuteSQL("CREATE TRIGGER \"refuse\" BEFORE INSERT ON \"Controller_File_Variable_Data\" "
                  "WHEN NEW.\"FileVarName\" = 'fvB' BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    EXPECT_EQ(db.CopyFileVarsFromGenToProjDbs(3, 1, 1, kType), 0);
    EXPECT_EQ(count("SELECT count(*) FROM \"Controller_File_Variable_Data\""), 0);
    db.ExecuteSQL("DROP TRIGGER \"refuse\"");
    // The same copy succeeds once the trigger is gone, so the failed attempt leaves nothing behind
    // that blocks a retry.
    ASSERT_EQ(db.CopyFileVarsFromGenToProjDbs(3, 1, 1, kType), 1);

    db.ExecuteSQL("CREATE TRIGGER \"refuse\" BEFORE UPDATE ON \"Controller_File_Variable_Data\" "
                  "WHEN NEW.\"FileVarData\" LIKE 'ff%' BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    // Splits into a first row of 64 ones, which the trigger lets through, and a second row of 16 f
    // digits, which it refuses. The failure thus comes after a row has been updated.
    QString value = QString(64, QLatin1Char('1')) + QString(16, QLatin1Char('f'));
    EXPECT_EQ(db.SetFVDataInProjDbs(3, 1, 1, "fvA", value), 0);
    EXPECT_EQ(image("fvA"), QString(80, QLatin1Char('0'))) << "the first row is not left changed";
}

} // namespace
