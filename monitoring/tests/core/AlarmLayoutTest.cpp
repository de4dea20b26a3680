// The alarm and temperature page's boxes around groups of points and its alarm words.
#include "AlarmLayout.h"

#include <gtest/gtest.h>

namespace {

// Column and row are narrowed to unsigned char, so a case must keep both within 0 to 255. Group 0
// stands for no group.
MonitorPointInfo Point(int column, int row, int group)
{
    MonitorPointInfo p;
    p.ColNo = static_cast<unsigned char>(column);
    p.RowNo = static_cast<unsigned char>(row);
    p.GroupBoxID = group;
    return p;
}

// The expected heights follow 15 + 17 per point: three points give 66, two give 49. A box further
// down the same column starts 3 below the one above, so the second one stands at 6 + 66 + 3 = 75.
// In the unnamed-group case the box is still 49 high, because the point of group 5 is counted into
// the box of group 7.
TEST(AlarmLayout, RunsOfOneGroupGetABoxStackedInTheirColumn)
{
    const QHash<unsigned, QString> names{{7, "Alarms"}, {8, "Temperatures"}, {9, "Right"}};
    const struct {
        const char* what;
        QList<MonitorPointInfo> points;
        QList<QRect> boxes;
        QStringList captions;
    } cases[] = {
        {"two groups in column 0",
         {Point(0, 0, 7), Point(0, 1, 7), Point(0, 2, 7), Point(0, 3, 8), Point(0, 4, 8)},
         {{4, 6, 258, 66}, {4, 75, 258, 49}},
         {"Alarms", "Temperatures"}},
        {"a group without a name draws nothing and its points count towards the next box",
         {Point(0, 0, 5), Point(0, 1, 7)},
         {{4, 6, 258, 49}},
         {"Alarms"}},
        {"a group in column 1 stands at x 272",
         {Point(1, 0, 9), Point(1, 1, 9)},
         {{272, 6, 258, 49}},
         {"Right"}},
        {"points of no group draw no box",
         {Point(0, 0, 0), Point(0, 1, 0)},
         {},
         {}},
    };
    // Places and captions are collected apart, so that a wrong caption and a wrong rectangle fail
    // separately.
    for (const auto& c : cases) {
        const QList<monitoring::GroupBox> boxes = monitoring::GroupBoxes(c.points, names);
        QList<QRect> places;
        QStringList captions;
        for (const auto& b : boxes) {
            places << b.place;
            captions << b.caption;
        }
        EXPECT_EQ(places, c.boxes) << c.what;
        EXPECT_EQ(captions, c.captions) << c.what;
    }
}

// Case does not matter to the match, and a text of neither set yields no word at all.
TEST(AlarmLayout, OnAndOffWordsBecomeAlarmAndNormal)
{
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {{"on", "ALARM"},  {"TRUE", "ALARM"},  {"Alarm", "ALARM"}, {"Off", "NORMAL"},
                 {"false", "NORMAL"}, {"NORMAL", "NORMAL"}, {"Auto", nullptr}, {"**FAIL**", nullptr}};
    for (const auto& c : cases) {
        const auto word = monitoring::AlarmWordOf(c.text);
        if (!c.shown) {
            EXPECT_FALSE(word) << c.text;
            continue;
        }
        // The assertion has to stop the test here, since the next lines dereference the result.
        ASSERT_TRUE(word) << c.text;
        EXPECT_EQ(word->text, c.shown);
        EXPECT_EQ(word->state, QString(c.shown) == "ALARM" ? monitoring::AlarmState::Alarm : monitoring::AlarmState::Normal);
    }
}

} // namespace
