#include "CatalogueCopy.h"
#include "ControllerModels.h"

#include <optional>

namespace {

// The loop names of a VN36C come from its "Object_Name_Table" file variable: 18 names of 16
// characters, the ten flexible control loops first.
class VN36CObjectNames : public ProjectWithCatalogues {
protected:
    static constexpr int kNameSize = 16;

    void SetUp() override
    {
        ProjectWithCatalogues::SetUp();
        vn36c = &addCatalogue(ctype::VN36C);
        addController(3, 1, 7, "VN36C", "000000000000", ctype::VN36C);
        for (int i = 1; i <= 18; ++i)
            expected << QString("Loop '%1' name").arg(i);
    }
    void layout(int fields = 18)
    {
        CTransaction tx(*vn36c);
        // The test's own layout in place of the catalogue's.
        vn36c->ExecuteSQL("DELETE FROM \"Controller_Field\" WHERE \"NVName\" = 'Object_Name_Table'");
        for (int i = 0; i < fields; ++i)
            addField(*vn36c, ctype::VN36C, "Object_Name_Table",
                     i < 10 ? QString("FlexibleControlLoopName_%1").arg(i + 1)
                            : QString("SSControlLoopName_%1").arg(i - 9),
                     i * kNameSize, kNameSize);
        tx.Commit();
    }
    // The names in the FV's byte layout, stored in rows of 64 digits.
    void storeImage(const QStringList& names)
    {
        QByteArray bytes;
        for (const QString& name : names)
            bytes += name.toLatin1().leftJustified(kNameSize, '\0', true);
        QString hex = QString::fromLatin1(bytes.toHex());
        for (qsizetype at = 0; at < hex.size(); at += 64)
            db.ExecuteSQL("INSERT INTO \"Controller_File_Variable_Data\" (\"Network_ID\", \"Subnet_ID\", "
                          "\"Controller_ID\", \"Controller_Type_ID\", \"FileVarName\", \"FileVarData\") "
                          "VALUES (3, 1, 7, 30, 'Object_Name_Table', ?)",
                          {hex.mid(at, 64)});
    }
    QStringList stored()
    {
        QString names[18];
        if (!db.ReadNamesFromObjectTable(3, 1, 7, names))
            return {};
        return QStringList(std::begin(names), std::end(names));
    }
    QStringList standard()
    {
        QStringList names;
        for (int i = 1; i <= 10; ++i)
            names << QString("ControlLoop_%1").arg(i);
        for (int i = 1; i <= 8; ++i)
            names << QString("StartStopLoop_%1").arg(i);
        return names;
    }

    CCorvexDatabase* vn36c = nullptr;
    QStringList expected;
    std::optional<CCorvexGenericDatabase> gen;
};

TEST_F(VN36CObjectNames, NamesComeFromTheFileVariable)
{
    layout();
    gen.emplace();
    ASSERT_EQ(db.AddToObjectTable(3, 1, 7), 1);
    storeImage(expected);
    ASSERT_EQ(db.UpdateVN36CObjectNamesInObjectTable(3, 1, 7), 1);
    EXPECT_EQ(stored(), expected);
    EXPECT_EQ(db.UpdateVN36CObjectNamesInObjectTable(3, 1, 7), 1) << "the same names again";
    EXPECT_EQ(stored(), expected);
}

TEST_F(VN36CObjectNames, FailuresAreReportedAndWriteNothing)
{
    ASSERT_EQ(db.AddToObjectTable(3, 1, 7), 1);
    {
        // A layout without the last start/stop loop.
        layout(17);
        gen.emplace();
        storeImage(expected);
        EXPECT_EQ(db.UpdateVN36CObjectNamesInObjectTable(3, 1, 7), 0);
        EXPECT_EQ(stored(), standard());
        gen.reset();
    }
    addField(*vn36c, ctype::VN36C, "Object_Name_Table", "SSControlLoopName_8", 17 * kNameSize, kNameSize);
    gen.emplace();
    EXPECT_EQ(db.UpdateVN36CObjectNamesInObjectTable(3, 1, 8), 0) << "a controller without the file variable";

    // Too few object rows: no name is written.
    db.ExecuteSQL("DELETE FROM \"Objects\" WHERE \"Object_ID\" = 18");
    EXPECT_EQ(db.UpdateVN36CObjectNamesInObjectTable(3, 1, 7), 0);
    QSqlQuery q = db.Query("SELECT \"Object_Name\" FROM \"Objects\" ORDER BY \"ID\"");
    QStringList names;
    while (q.next())
        names << q.value(0).toString();
    EXPECT_EQ(names, standard().mid(0, 17));
}

TEST_F(VN36CObjectNames, ALoopWithoutANameIsShownAndFoundByItsDefaultName)
{
    layout();
    gen.emplace();
    ASSERT_EQ(db.AddToObjectTable(3, 1, 7), 1);
    // The device gave loop 3 and start/stop loop 2 no names.
    QStringList names = expected;
    names[2] = QString();
    names[11] = QString();
    storeImage(names);
    ASSERT_EQ(db.UpdateVN36CObjectNamesInObjectTable(3, 1, 7), 1);
    names[2] = "Control_Loop_3";
    names[11] = "SSControlLoopName_2";
    EXPECT_EQ(stored(), names) << "the names the VN36C's pages give them";

    // A row an older release left empty reads, and is found, by the same name.
    db.ExecuteSQL("UPDATE \"Objects\" SET \"Object_Name\" = '' WHERE \"Object_ID\" IN (4, 12)");
    const struct {
        int objectId;
        const char* name;
    } cases[] = {{4, "Control_Loop_4"}, {12, "SSControlLoopName_2"}, {1, "Loop '1' name"}};
    for (const auto& c : cases) {
        CObjectData byId;
        byId.Network_ID = 3;
        byId.Subnet_ID = 1;
        byId.Controller_ID = 7;
        byId.Object_ID = static_cast<unsigned char>(c.objectId);
        ASSERT_TRUE(db.GetSingleObject(byId)) << c.objectId;
        EXPECT_EQ(byId.Object_Name, c.name);
        CObjectData byName;
        byName.Network_ID = 3;
        byName.Subnet_ID = 1;
        byName.Controller_ID = 7;
        byName.Object_Name = c.name;
        ASSERT_TRUE(db.GetSingleObject(byName)) << c.name;
        EXPECT_EQ(byName.Object_ID, c.objectId);
    }
    CObjectData other;
    other.Network_ID = 3;
    other.Object_Name = "Control_Loop_5";
    EXPECT_FALSE(db.GetSingleObject(other)) << "loop 5 has a name of its own";
}

} // namespace
