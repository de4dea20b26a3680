/*
 * Checks how a controller's 22 local input flags and eight sensor rows are created, written and
 * read back through the project database. The tests add the rows for one network, subnet and
 * controller, call the read or write under test, and compare its return code with what direct SQL
 * finds in the table. Flags travel as a bare array, so position alone ties an element to its row;
 * the row order is therefore pinned along with the values.
 */
#include "OpenProjectFixture.h"

#include <array>

namespace {

using LocalInputs = OpenProject;

TEST_F(LocalInputs, FlagsFollowTheOrderOfTheInputGroups)
{
    ASSERT_EQ(db.AddHMRLocalInputData(1, 2, 3), 1);
    ASSERT_EQ(db.AddHMRLocalInputData(1, 2, 4), 1);
    EXPECT_EQ(Value("SELECT group_concat(\"InputType\" || ':' || \"Index\", ' ') FROM \"HMRLocalPoints\" "
                    "WHERE \"ControllerID\" = 3")
                  .toString(),
              "1:0 1:1 1:2 1:3 1:4 1:5 1:6 1:7 2:0 2:1 3:0 3:1 3:2 3:3 4:0 4:1 4:2 4:3 4:4 4:5 4:6 4:7");

    // 7 is no stored value, so an element the read skips would stay visible; afterwards all 22
    // must be 0.
    std::array<unsigned char, 22> flags;
    flags.fill(7);
    ASSERT_EQ(db.ReadLocalInputFromDatabase(1, 2, 3, flags.data()), 1);
    EXPECT_EQ(flags, (std::array<unsigned char, 22>{}));

    // Eight rows of group 1 come first, so position 8 is 2:0 and position 9 is 2:1; position 21 is
    // the last row, 4:7.
    flags[9] = 1;
    flags[21] = 1;
    ASSERT_EQ(db.WriteLocalInputToDatabase(1, 2, 3, flags.data()), 1);
    EXPECT_EQ(Count("HMRLocalPoints", "\"AssignedOrNot\" = 1"), 2);
    EXPECT_EQ(Count("HMRLocalPoints", "\"AssignedOrNot\" = 1 AND \"InputType\" = 2 AND \"Index\" = 1 AND "
                                      "\"ControllerID\" = 3"),
              1);

    std::array<unsigned char, 22> other;
    other.fill(7);
    ASSERT_EQ(db.ReadLocalInputFromDatabase(1, 2, 4, other.data()), 1);
    EXPECT_EQ(other, (std::array<unsigned char, 22>{})) << "the other controller keeps its flags";
}

TEST_F(LocalInputs, MissingOrShortRowsAreNeverWalkedPast)
{
    std::array<unsigned char, 22> flags;
    flags.fill(7);
    EXPECT_EQ(db.ReadLocalInputFromDatabase(1, 2, 3, flags.data()), 0);
    EXPECT_EQ(db.WriteLocalInputToDatabase(1, 2, 3, flags.data()), 0);
    EXPECT_EQ(flags[0], 7);
    EXPECT_EQ(Count("HMRLocalPoints"), 0);

    // A damaged project with only five rows for the controller.
    ASSERT_EQ(db.AddHMRLocalInputData(1, 2, 3), 1);
    db.ExecuteSQL("DELETE FROM \"HMRLocalPoints\" WHERE \"ID\" > 5");
    flags.fill(1);
    ASSERT_EQ(db.WriteLocalInputToDatabase(1, 2, 3, flags.data()), 1);
    EXPECT_EQ(Count("HMRLocalPoints"), 5);
    // Only the five rows left may be copied: flags[4] receives the stored 1 and flags[5] keeps its
    // 7.
    flags.fill(7);
    ASSERT_EQ(db.ReadLocalInputFromDatabase(1, 2, 3, flags.data()), 1);
    EXPECT_EQ(flags[4], 1);
    EXPECT_EQ(flags[5], 7);
}

TEST_F(LocalInputs, SensorsAreCreatedCustomAndUpdatedWhereANameIsGiven)
{
    ASSERT_EQ(db.AddHMRSensorsData(1, 2, 3), 1);
    QString sensors[8];
    ASSERT_EQ(db.ReadHMRSensorsData(1, 2, 3, sensors), 1);
    for (const QString& s : sensors)
        EXPECT_EQ(s, "CUSTOM");
    EXPECT_EQ(Count("Sensors", "\"Analog_Input_Name\" = 'ANALOG_INPUT_8'"), 1);

    QString inputs[8], newSensors[8];
    inputs[0] = "Outdoor";
    newSensors[0] = "NTC 10k";
    inputs[5] = "Return 'air'";
    newSensors[5] = "PT1000";
    newSensors[6] = "not written: its input name is empty";
    // An empty input name leaves its row alone. Rows 0 and 5 change, so six of the eight stay
    // CUSTOM, and the seventh keeps ANALOG_INPUT_7 although newSensors[6] was given.
    ASSERT_EQ(db.UpdateHMRSensorsData(1, 2, 3, inputs, newSensors), 1);
    ASSERT_EQ(db.ReadHMRSensorsData(1, 2, 3, sensors), 1);
    EXPECT_EQ(sensors[0], "NTC 10k");
    EXPECT_EQ(sensors[5], "PT1000");
    EXPECT_EQ(Count("Sensors", "\"Sensor_Name\" = 'CUSTOM'"), 6);
    EXPECT_EQ(Count("Sensors", "\"Analog_Input_Name\" = ?", {"Return 'air'"}), 1);
    EXPECT_EQ(Count("Sensors", "\"Analog_Input_Name\" = 'ANALOG_INPUT_7'"), 1);

    QString untouched[8] = {"x"};
    EXPECT_EQ(db.ReadHMRSensorsData(1, 2, 9, untouched), 1) << "no rows is no failure";
    EXPECT_EQ(untouched[0], "x");
    // Updating a controller without rows fails, while reading one succeeds and leaves the array as
    // it was.
    EXPECT_EQ(db.UpdateHMRSensorsData(1, 2, 9, inputs, newSensors), 0);
}

} // namespace
