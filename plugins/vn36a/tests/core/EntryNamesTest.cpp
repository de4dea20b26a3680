// The object names of "Object_Name_Table" and the entry names of records 102 to 107: what a read
// takes, what it replaces with the defaults, and what a write stores.
#include "EntryNames.h"
#include "HmrFixture.h"

#include "NameTables.h"
#include "Paths.h"

#include <QFile>

namespace {

namespace vn = models::vn36a;

class EntryNamesTest : public HmrTest {
protected:
    QStringList Names(short record)
    {
        const std::span<QString> names = context().m_names.OfRecord(record);
        return QStringList(names.begin(), names.end());
    }
    void SetNames(short record, const QStringList& names)
    {
        std::span<QString> table = context().m_names.OfRecord(record);
        for (std::size_t k = 0; k < table.size(); ++k)
            table[k] = names.value(qsizetype(k));
    }
    static QStringList Numbered(const QString& base, int count)
    {
        QStringList names;
        for (int n = 1; n <= count; ++n)
            names << base + QString::number(n);
        return names;
    }
    QString Trace()
    {
        QFile file(platform::logFilePath(QStringLiteral("database.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};

TEST_F(EntryNamesTest, ARecordIsTakenWholeOrReplacedByTheDefaults)
{
    const QStringList sixteen = Numbered("AHU", 16);
    QStringList seventhEmpty = sixteen;
    seventhEmpty[6].clear();
    const QStringList defaults = vn::DefaultNames(vn::record::TrendNames);
    const struct {
        const char* what;
        std::optional<QString> stored;
        QStringList expected;
        bool traced;
    } cases[] = {
        {"sixteen names", Joined(sixteen), sixteen, false},
        {"more items than trends: the first sixteen", Joined(Numbered("AHU", 20)), sixteen, true},
        {"the seventh empty", Joined(seventhEmpty), defaults, true},
        {"fifteen names", Joined(Numbered("AHU", 15)), defaults, true},
        {"the last item without its ':'", Joined(Numbered("AHU", 15)) + "AHU16", defaults, true},
        {"no record", std::nullopt, defaults, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Begin();
        const ControllerData r = Hmr();
        Db().DeleteExtensionRecord(r.Network_ID, r.Subnet_ID, r.Controller_ID, vn::record::TrendNames);
        if (c.stored)
            StoreNameRecord(vn::record::TrendNames, *c.stored);
        const qsizetype traced = Trace().size();
        context().m_names.m_strTrendName.fill("left over");
        EXPECT_EQ(vn36a::ReadTrendNames(context()), 1);
        EXPECT_EQ(Names(vn::record::TrendNames), c.expected);
        EXPECT_EQ(Trace().size() > traced, c.traced);
        EXPECT_EQ(NameRecord(vn::record::TrendNames), c.stored.value_or("<none>")) << "a read stores nothing";
    }
}

TEST_F(EntryNamesTest, EveryRecordHasItsCountAndDefaults)
{
    const struct {
        short record;
        int (*read)(vn36a::CHmrContext&);
        QStringList defaults;
    } records[] = {
        {vn::record::ExceptionNames, vn36a::ReadExceptionNames, Numbered("EXCEPTION", 20)},
        {vn::record::RuntimeNames, vn36a::ReadRuntimeNames, Numbered("RUNTIME_", 15)},
        {vn::record::TrendNames, vn36a::ReadTrendNames, Numbered("TREND_", 16)},
        {vn::record::BypassLogNames, vn36a::ReadBypassLogNames, Numbered("TODBypass_", 20)},
    };
    for (const auto& r : records) {
        SCOPED_TRACE(r.record);
        r.read(context());
        EXPECT_EQ(Names(r.record), r.defaults);
        // Written with all defaults, the record reads back as the same names.
        EXPECT_EQ(vn36a::WriteNameRecord(context(), r.record), 1);
        EXPECT_EQ(NameRecord(r.record), Joined(r.defaults));
        SetNames(r.record, {});
        r.read(context());
        EXPECT_EQ(Names(r.record), r.defaults);
    }
}

TEST_F(EntryNamesTest, AStoredNameLosesTheCharactersThatWouldSplitIt)
{
    QStringList names = Numbered("TREND_", 16);
    names[0] = "AHU:1";
    names[1] = "Boiler~2,north";
    SetNames(vn::record::TrendNames, names);
    EXPECT_EQ(vn36a::WriteTrendNames(context()), 1);
    QStringList stored = names;
    stored[0] = "AHU1";
    stored[1] = "Boiler2north";
    EXPECT_EQ(NameRecord(vn::record::TrendNames), Joined(stored));
    SetNames(vn::record::TrendNames, {});
    vn36a::ReadTrendNames(context());
    EXPECT_EQ(Names(vn::record::TrendNames), stored);
}

TEST_F(EntryNamesTest, TheAlarmSnapshotsHoldWhatTheRecordsHeld)
{
    // No records: the live names are the defaults, the snapshots stay empty, so the names count as
    // changed.
    vn36a::AlarmNameSnapshot snapshot;
    vn36a::ReadAlarmNames(context(), snapshot);
    EXPECT_EQ(Names(vn::record::DigitalAlarmNames), vn::DefaultNames(vn::record::DigitalAlarmNames));
    EXPECT_EQ(Names(vn::record::AnalogAlarmNames), vn::DefaultNames(vn::record::AnalogAlarmNames));
    for (const QString& name : snapshot.m_strAnalogAlarmSnapshot)
        EXPECT_TRUE(name.isEmpty());

    // The copy stops at the first empty name, that one included; the live names take the defaults.
    QStringList digital = Numbered("Door ", 20);
    digital[2].clear();
    digital[3] = "after the gap";
    StoreNameRecord(vn::record::DigitalAlarmNames, Joined(digital));
    StoreNameRecord(vn::record::AnalogAlarmNames, Joined(Numbered("Temp ", 20)));
    Begin();
    snapshot = {};
    snapshot.m_strDigitalAlarmSnapshot.fill("untouched");
    vn36a::ReadAlarmNames(context(), snapshot);
    EXPECT_EQ(Names(vn::record::DigitalAlarmNames), vn::DefaultNames(vn::record::DigitalAlarmNames));
    EXPECT_EQ(Names(vn::record::AnalogAlarmNames), Numbered("Temp ", 20));
    EXPECT_EQ(QStringList(snapshot.m_strDigitalAlarmSnapshot.begin(), snapshot.m_strDigitalAlarmSnapshot.begin() + 4),
              QStringList({"Door 1", "Door 2", "", "untouched"}));
    EXPECT_EQ(QStringList(snapshot.m_strAnalogAlarmSnapshot.begin(), snapshot.m_strAnalogAlarmSnapshot.end()),
              Numbered("Temp ", 20));
}

TEST_F(EntryNamesTest, TheAnalogAlarmsAreStoredOnlyAfterTheDigitalOnes)
{
    vn36a::AlarmNameSnapshot snapshot;
    vn36a::ReadAlarmNames(context(), snapshot);
    Db().ExecuteSQL("CREATE TRIGGER \"refuse_106\" BEFORE INSERT ON \"ExtenRec_Data\" WHEN "
                    "NEW.\"ExtenRec_Type_Id\" = 106 BEGIN SELECT RAISE(ABORT, 'refused'); END");
    messages().clear();
    EXPECT_EQ(vn36a::WriteAlarmNames(context()), 0);
    EXPECT_EQ(NameRecord(vn::record::DigitalAlarmNames), "<none>");
    EXPECT_EQ(NameRecord(vn::record::AnalogAlarmNames), "<none>");
    Db().ExecuteSQL("DROP TRIGGER \"refuse_106\"");
    EXPECT_EQ(vn36a::WriteAlarmNames(context()), 1);
    EXPECT_EQ(NameRecord(vn::record::AnalogAlarmNames), Joined(vn::DefaultNames(vn::record::AnalogAlarmNames)));
}

TEST_F(EntryNamesTest, ObjectNamesTravelInTheirFieldsOfTheImage)
{
    const QString before = FV(nametables::kObjectNameTable);
    ASSERT_FALSE(before.isEmpty());
    // The controller's own name, a field the names do not cover, stays as it was.
    {
        nametables::ObjectNameTable table(Db(), Hmr());
        ASSERT_TRUE(table.SetNodeName("HMR OWN NAME"));
        ASSERT_TRUE(table.Store());
    }
    vn36a::EntryNames& names = context().m_names;
    for (int k = 0; k < 6; ++k)
        names.m_strFlexLoopName[std::size_t(k)] = QStringLiteral("Loop %1").arg(k);
    for (int k = 0; k < 8; ++k) {
        names.m_strSSLoopName[std::size_t(k)] = QStringLiteral("Fan %1").arg(k);
        names.m_strSchedName[std::size_t(k)] = QStringLiteral("Schedule %1").arg(k);
    }
    names.m_strSchedName[7] = "A name of more than eighteen characters";
    EXPECT_EQ(vn36a::WriteObjectNameTable(context()), 1);

    Begin();
    EXPECT_EQ(vn36a::ReadObjectNameTable(context()), 1);
    EXPECT_EQ(context().m_names.m_strFlexLoopName[5], "Loop 5");
    EXPECT_EQ(context().m_names.m_strSSLoopName[7], "Fan 7");
    EXPECT_EQ(context().m_names.m_strSchedName[0], "Schedule 0");
    EXPECT_EQ(context().m_names.m_strSchedName[7], "A name of more tha") << "cut to the field's 18 characters";
    const nametables::ObjectNameTable table(Db(), Hmr());
    EXPECT_EQ(table.Name(nametables::Loop::StartStop, 1), "Fan 0");
    EXPECT_EQ(FV(nametables::kObjectNameTable).size(), before.size());
    EXPECT_EQ(FV(nametables::kObjectNameTable).right(36), QString::fromLatin1(QByteArray("HMR OWN NAME").toHex()) +
                                                               QString(12, '0'));
}

TEST_F(EntryNamesTest, AMissingOrShortObjectTableLeavesTheNamesAndStoresNothing)
{
    {
        nametables::ObjectNameTable table(Db(), Hmr());
        ASSERT_TRUE(table.SetName(nametables::Loop::StartStop, 1, "Fan"));
        ASSERT_TRUE(table.SetName(nametables::Loop::Schedule, 1, "Office"));
        ASSERT_TRUE(table.Store());
    }
    const QString image = FV(nametables::kObjectNameTable);
    const struct {
        const char* what;
        QString stored;
        QString firstStartStop;
    } cases[] = {
        {"missing", QString(), QString()},
        {"cut inside the schedules' names", image.left(2 * 260), "Fan"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ControllerData r = Hmr();
        // Stored as an older or damaged project holds it, past the length check of a store.
        Db().ExecuteSQL("DELETE FROM \"Controller_File_Variable_Data\" WHERE \"Network_ID\" = ? AND "
                        "\"Controller_ID\" = ? AND \"FileVarName\" = 'Object_Name_Table'",
                        {r.Network_ID, r.Controller_ID});
        if (!c.stored.isEmpty())
            Db().ExecuteSQL("INSERT INTO \"Controller_File_Variable_Data\" (\"FileVarName\", \"FileVarData\", "
                            "\"Controller_Type_ID\", \"Controller_ID\", \"Network_ID\", \"Subnet_ID\") VALUES "
                            "('Object_Name_Table', ?, 5, ?, ?, ?)",
                            {c.stored, r.Controller_ID, r.Network_ID, r.Subnet_ID});
        Begin();
        const qsizetype traced = Trace().size();
        EXPECT_EQ(vn36a::ReadObjectNameTable(context()), 1);
        EXPECT_GT(Trace().size(), traced);
        EXPECT_EQ(context().m_names.m_strSSLoopName[0], c.firstStartStop);
        EXPECT_EQ(context().m_names.m_strSchedName[0], "") << "beyond the image's end";
        EXPECT_EQ(FV(nametables::kObjectNameTable), c.stored);
    }
}

} // namespace
