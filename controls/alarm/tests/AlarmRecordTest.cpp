// Parsing, sorting and the one-line text of alarm records.
#include "AlarmRecord.h"

#include <gtest/gtest.h>

#include "TestSupport.h"

namespace alarmctl {
namespace {

TEST(AlarmRecord, LineOfEachKind)
{
    struct Case {
        const char* alarm;
        const char* line;
    };
    const Case cases[] = {
        {"2$$9-20-1997$$13:05:09$$3$$Net$$Dev$$Pt$$90$$95$$Not Assigned$$High$$",
         "09/20/1997     01:05:09 pm     3     Net     Dev     Pt     90     95     No Units     High"},
        {"3$$1-2-2001$$0:0:5$$1$$N$$D$$Lost$$", "01/02/2001     00:00:05 am     1     N     D     Lost"},
        // Without the last separator the description is empty.
        {"3$$1-2-2001$$0:0:5$$1$$N$$D$$Lost", "01/02/2001     00:00:05 am     1     N     D     "},
        // Twelve o'clock carries " am"; a point alarm shows point and description.
        {"1$$12-31-2003$$12:30:00$$2$$Net$$Dev$$Fan$$Failed$$", "12/31/2003     12:30:00 am     2     Net     Dev     Fan     Failed"},
        // Any other kind shows the description only; fields behind the last one are ignored.
        {"7$$1-1-2000$$23:59:59$$4$$Net$$Dev$$Pt$$Desc$$extra$$", "01/01/2000     11:59:59 pm     4     Net     Dev     Desc"},
        // The unit compares without case; numbers read as atoi reads them.
        {"2$$3x-4-2002$$ 8:7:6$$05abc$$N$$D$$P$$1$$2$$not assigned$$d$$",
         "03/04/2002     08:07:06 am     5     N     D     P     1     2     No Units     d"},
        // A date that is no calendar date is still shown with the numbers it gave.
        {"3$$13-40-1997$$25:61:00$$1$$N$$D$$Odd$$", "13/40/1997     25:61:00 am     1     N     D     Odd"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatAlarmLine(ParseAlarmString(c.alarm)), c.line) << c.alarm;
}

TEST(AlarmRecord, FieldsByKind)
{
    const AlarmRecord limit = ParseAlarmString("2$$9-20-1997$$13:05:09$$3$$Net$$Dev$$Pt$$90$$95$$degF$$High$$");
    EXPECT_EQ(limit.kind, 2);
    EXPECT_EQ(limit.priority, 3);
    EXPECT_EQ(limit.point, "Pt");
    EXPECT_EQ(limit.limit, "90");
    EXPECT_EQ(limit.value, "95");
    EXPECT_EQ(limit.unit, "degF");
    EXPECT_EQ(limit.description, "High");
    EXPECT_EQ(limit.acknowledged, 0);
    EXPECT_EQ(limit.generated, QDateTime(QDate(1997, 9, 20), QTime(13, 5, 9)));

    const AlarmRecord device = ParseAlarmString("3$$1-2-2001$$0:0:5$$1$$N$$D$$Lost$$");
    EXPECT_TRUE(device.point.isEmpty());
    EXPECT_EQ(device.description, "Lost");

    // A missing separator empties that field and every one after it.
    const AlarmRecord cut = ParseAlarmString("2$$9-20-1997$$13:05:09$$3$$Net$$Dev$$Pt$$90");
    EXPECT_EQ(cut.point, "Pt");
    EXPECT_TRUE(cut.limit.isEmpty());
    EXPECT_TRUE(cut.description.isEmpty());
    EXPECT_FALSE(ParseAlarmString("").generated.isValid());
}

} // namespace
} // namespace alarmctl
