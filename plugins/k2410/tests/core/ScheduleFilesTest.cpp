// The shipped layouts of the weekly schedule and the holiday table: an event lands where the
// schedule control puts its cell, and a fresh thermostat holds no event and no holiday.
#include "CConfigImage.h"
#include "ControllerModels.h"
#include "K2410Fixture.h"
#include "ScheduleFiles.h"

#include <gtest/gtest.h>

namespace {

using pluginkit::CConfigImage;
using pluginkit::ImageKind;

// On the shipped catalogue.
class ScheduleFiles : public K2410Test {};

// Checks the bit layout of the weekly schedule by setting single fields by name and reading the
// raw hex. The days in the field names count from 0 for Sunday to 7 for the holiday, the events
// from 1 to 4.
TEST_F(ScheduleFiles, EventsSitWhereTheScheduleControlKeepsTheirCells)
{
    // No hex text is given, so the image holds what the shipped catalogue lays down for a new
    // thermostat.
    CConfigImage schedule = CConfigImage::FromHex(ctype::K2410, ImageKind::FV, "nciDaySchedule", QString());
    ASSERT_TRUE(schedule.IsKnown());
    // Eight rows of four events at two bytes each. An empty cell is 0007: time 0 with state 7,
    // which means no event.
    ASSERT_EQ(schedule.Size(), 64);
    EXPECT_EQ(schedule.Hex(), QString("0007").repeated(32)) << "no event in any cell";
    // Monday's first event occupied at 08:30 (510 minutes), the holiday's fourth standby at 23:59.
    ASSERT_TRUE(schedule.SetByte("event1TimeLow_1", 510 % 256));
    // The time has 11 bits, the low 8 in the first byte and the high 3 above the state in the
    // second. 510 is 1 * 256 + 254, so the cell is fe, then 1 shifted left by 5, or 20, with state
    // 0.
    ASSERT_TRUE(schedule.SetBits("event1TimeHigh_1", 510 / 256));
    ASSERT_TRUE(schedule.SetBits("event1State_1", 0));
    ASSERT_TRUE(schedule.SetByte("event4TimeLow_7", 1439 % 256));
    ASSERT_TRUE(schedule.SetBits("event4TimeHigh_7", 1439 / 256));
    ASSERT_TRUE(schedule.SetBits("event4State_7", 3));
    // A row holds its events last first: Monday's first event is the row's last cell.
    const QString hex = schedule.Hex();
    // There are two digits to a byte, so Monday's row of 8 bytes starts at digit 16 and is 16
    // digits long.
    EXPECT_EQ(hex.mid(2 * 8, 16), "000700070007fe20");
    // The holiday row starts at byte 56. 1439 is 5 * 256 + 159, so the fourth event is 9f, then a0
    // plus state 3, and it stands first in the row.
    EXPECT_EQ(hex.mid(2 * 56, 16), "9fa3000700070007");
    // Sunday's first event still has state 7, so the writes to other rows did not reach it.
    EXPECT_EQ(schedule.Bits("event1State_0"), 7);
}

TEST_F(ScheduleFiles, TenHolidaySlotsOfThreeBytes)
{
    CConfigImage holidays = CConfigImage::FromHex(ctype::K2410, ImageKind::FV, "nciHolSched", QString());
    ASSERT_TRUE(holidays.IsKnown());
    // Ten slots of month, day code and duration. Unlike the days of the schedule, the slots are
    // numbered from 1 in the field names.
    ASSERT_EQ(holidays.Size(), 30);
    EXPECT_EQ(holidays.Hex(), QString(60, '0'));
    ASSERT_TRUE(holidays.SetByte("holiday1Month", 12));
    ASSERT_TRUE(holidays.SetByte("holiday1Day", 25));
    ASSERT_TRUE(holidays.SetByte("holiday1Duration", 2));
    ASSERT_TRUE(holidays.SetByte("holiday10Month", 11));
    ASSERT_TRUE(holidays.SetByte("holiday10Day", 54 + 4)); // FOURTH_THU
    ASSERT_TRUE(holidays.SetByte("holiday10Duration", 1));
    // 12, 25 and 2 give 0c1902 and 11, 58 and 1 give 0b3a01; the eight slots between are 48 zero
    // digits.
    EXPECT_EQ(holidays.Hex(), "0c1902" + QString(48, '0') + "0b3a01");
}

// The files' bytes, and what a restore refuses.
TEST(ScheduleFileFormat, BytesAndRefusals)
{
    using k2410::ScheduleFileKind;
    // A schedule payload is ten digits followed by the 64 bytes of the week, 138 digits in all.
    const QString schedule = "0001010004" + QString("0007").repeated(32);
    const QByteArray bytes = k2410::ScheduleFileBytes("4.2", schedule);
    // One header line, then the payload with nothing after it.
    EXPECT_EQ(bytes, "Application:Lumetra||Version:4.2\n" + schedule.toLatin1());
    EXPECT_EQ(k2410::PayloadOf(bytes, ScheduleFileKind::Schedule), schedule);
    // The application and version in the header are not compared; a holiday payload needs only its
    // 60 hex digits.
    EXPECT_EQ(k2410::PayloadOf("Application:Other||Version:9\n" + QByteArray(60, 'a'), ScheduleFileKind::Holiday),
              QString(60, 'a'))
        << "another version's file";
    // The payload must have the exact length for its kind and hold hex digits only, and the header
    // line must not be empty. Even a final line end, as an editor may add, makes it too long.
    const struct {
        const char* what;
        QByteArray bytes;
    } refused[] = {
        {"no line end", schedule.toLatin1()},
        {"an empty first line", "\n" + schedule.toLatin1()},
        {"a short payload", bytes.chopped(1)},
        {"a longer one", bytes + "0"},
        {"a line end after it", bytes + "\n"},
        {"not hex", bytes.chopped(1) + "g"},
    };
    for (const auto& r : refused)
        EXPECT_TRUE(k2410::PayloadOf(r.bytes, ScheduleFileKind::Schedule).isEmpty()) << r.what;
    EXPECT_TRUE(k2410::PayloadOf(bytes, ScheduleFileKind::Holiday).isEmpty()) << "a schedule is no holiday table";

    // The case of the extension is ignored, but it must be the last one in the name.
    EXPECT_TRUE(k2410::HasScheduleFileExtension("/tmp/a.QSS", ScheduleFileKind::Schedule));
    EXPECT_FALSE(k2410::HasScheduleFileExtension("/tmp/a.qss.bak", ScheduleFileKind::Schedule));
    EXPECT_TRUE(k2410::HasScheduleFileExtension("/tmp/a.qhs", ScheduleFileKind::Holiday));

    testsupport::TempDir dir;
    // Writing returns the error text, and an empty text means success. A folder that does not
    // exist is not created.
    EXPECT_FALSE(k2410::WriteScheduleFile(dir.file("missing/a.qss"), bytes).isEmpty()) << "the file system's error";
    ASSERT_TRUE(k2410::WriteScheduleFile(dir.file("a.qss"), bytes).isEmpty());
    EXPECT_EQ(k2410::ReadScheduleFile(dir.file("a.qss"), ScheduleFileKind::Schedule).payload, schedule);
    EXPECT_EQ(k2410::ReadScheduleFile(dir.file("b.qss"), ScheduleFileKind::Schedule).error.isEmpty(), false);
    // Writing does not check the content, so a file with an empty header can be made here; reading
    // is what refuses it, with a fixed message and not a system error.
    ASSERT_TRUE(k2410::WriteScheduleFile(dir.file("c.qss"), "\n" + schedule.toLatin1()).isEmpty());
    EXPECT_EQ(k2410::ReadScheduleFile(dir.file("c.qss"), ScheduleFileKind::Schedule).error,
              "Failed to read the data from the file.");
}

} // namespace
