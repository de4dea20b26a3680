// The temporary schedule editor: dates, the duplicate start times and what is stored.
#include "CSpreadSheet.h"
#include "Clock.h"
#include "SchedulesFixture.h"
#include "VN36BStrings.h"

#include <QDateEdit>

namespace {

// Drives the temporary schedule editor through its controls and compares the outcome with the row
// in the project database. Tests open the sheet, click a tree item, fill panel 224 and press its
// buttons; 226 saves. Refusals are read from the message list, and Stored then shows whether
// anything was written. Records a test needs in advance are added before Open.
class TemporaryEditorTest : public SchedulesTest {
protected:
    QString Stored(const QString& name)
    {
        QSqlQuery q = Db().Query("SELECT \"nStartYear\", \"nStartMonth\", \"nStartDay\", \"nEndYear\", \"nEndMonth\", "
                               "\"nEndDay\", \"StartTime1\", \"Mode1\", \"StartTime2\", \"Mode2\", \"StartTime3\", "
                               "\"Mode3\", \"StartTime6\", \"Mode6\" FROM \"TemporaryConfig\" WHERE \"szTemporaryName\" = ?",
                               {name});
        QStringList values;
        if (q.next())
            for (int i = 0; i < 14; ++i)
                values << q.value(i).toString();
        return values.isEmpty() ? QString("<none>") : values.join(' ');
    }
    void Dates(const QDate& start, const QDate& end)
    {
        Control<QDateEdit>("224", "1007")->setDate(start);
        Control<QDateEdit>("224", "233")->setDate(end);
    }
};

TEST_F(TemporaryEditorTest, CreatedScheduleStoresTheDefaultDayFromToday)
{
    Open();
    Click("Temporary Schedules");
    Press("224", "227");
    Type("224", "1042", "T1");
    Press("224", "226");
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().lastText().toStdString();
    const QDate today = platform::clock().now().date();
    // QString::arg replaces every occurrence of a marker, so three arguments fill both dates. The
    // default day has 480 (08:00) and 1020 (17:00); an event that is not used is stored as 9999
    // with mode 0.
    EXPECT_EQ(Stored("T1"), QString("%1 %2 %3 %1 %2 %3 480 1 1020 2 9999 0 9999 0")
                                .arg(today.year())
                                .arg(today.month())
                                .arg(today.day()));
    // The schedule also has to appear in the loaded data, with the first index given out.
    EXPECT_EQ(data->m_mapTemporaries.at("T1")->nTempArrayIndex, 1);
}

TEST_F(TemporaryEditorTest, DatesInOrderAndStartTimesWithoutRepeats)
{
    Open();
    Click("Temporary Schedules");
    Press("224", "227");
    Type("224", "1042", "T1");
    // The end lies one day before the start and is refused; the same day for both is accepted
    // further down.
    Dates(QDate(2024, 5, 11), QDate(2024, 5, 10));
    Press("224", "226");
    EXPECT_EQ(messages().texts(), QStringList{vn36b::LoadString(vn36b::IDS_TEMPORARY_DATE_ORDER)});

    // Rows 3 to 6 carry "NoEvent" at 00:00: row 6 Occupied at 00:00 repeats them, row 3 does not.
    Dates(QDate(2024, 5, 10), QDate(2024, 5, 10));
    SetEvent("224", 6, "00:00", vn36b::ModeOccupied);
    // Both buttons run the duplicate check, so each must give the message by itself.
    for (const char* button : {"229", "226"}) {
        messages().clear();
        Press("224", button);
        EXPECT_EQ(messages().texts(), QStringList{vn36b::LoadString(vn36b::IDS_TEMPORARY_DUPLICATE_TIMES)}) << button;
    }
    // None of the refused attempts may have left a row behind.
    EXPECT_EQ(Stored("T1"), "<none>");
    SetEvent("224", 6, "00:00", vn36b::ModeNoEvent);
    // The same time and mode now sit in row 3, ahead of the unused rows, and pass. They are stored
    // as "0 1", while the unused row 6 becomes "9999 0" although the grid shows 00:00.
    SetEvent("224", 3, "00:00", vn36b::ModeOccupied);
    messages().clear();
    Press("224", "229");
    Press("224", "226");
    EXPECT_TRUE(messages().texts().isEmpty());
    EXPECT_EQ(Stored("T1"), "2024 5 10 2024 5 10 480 1 1020 2 0 1 9999 0");
}

TEST_F(TemporaryEditorTest, FiftyFirstIsRefusedAndUpdatesStillWork)
{
    // The number is padded to two digits, T01 to T50, and fills the collection to its limit.
    for (int i = 1; i <= 50; ++i) {
        CTemporaryConfig temporary = Temporary(QString("T%1").arg(i, 2, 10, QChar('0')), 2024, 1, 1, 1);
        ASSERT_NE(Db().AddVN36BTemporarysInfo(context.m_lControllerIndex, &temporary, 1), 0);
    }
    // Links a global schedule to temporary index 3, which is T03 because indexes follow the order
    // of insertion from 1. The last step relies on it.
    AddGlobal(0, CGlobalScheduleConfig::Master, {}, {}, {3});
    Open();
    Click("T05");
    // Started from T05 with button 1032, the save counts as a new schedule and meets the limit.
    Press("224", "1032");
    Type("224", "1042", "T51");
    Press("224", "226");
    EXPECT_EQ(messages().texts(), QStringList{vn36b::LoadString(vn36b::IDS_TEMPORARY_LIMIT)});

    Click("T06");
    messages().clear();
    // Renaming T06 is an update of an existing schedule, so it passes with 50 stored and the count
    // stays the same.
    Type("224", "1042", "T06b");
    Press("224", "226");
    EXPECT_TRUE(messages().texts().isEmpty());
    EXPECT_EQ(Children("Temporary Schedules").size(), 50);
    EXPECT_EQ(Stored("T06b"), "2024 1 1 2024 1 1 9999 0 9999 0 9999 0 9999 0");

    Click("T03");
    messages().clear();
    // Deleting T03 is refused because the global schedule added above still uses it.
    Press("224", "234");
    EXPECT_EQ(messages().texts(), QStringList{vn36b::LoadString(vn36b::IDS_TEMPORARY_IN_USE)});
}

} // namespace
