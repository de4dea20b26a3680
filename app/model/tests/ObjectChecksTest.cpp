// The object dialogs' checks over the values they read, without a dialog.
#include "DialogStrings.h"
#include "MessageBox.h"
#include "ObjectChecks.h"
#include "TestSupport.h"
#include "strings.h"

#include <gtest/gtest.h>

using objchk::Check;
using objchk::Field;
using objchk::Refusal;

namespace {

// The icon and the flag behind it stay at Refusal's own defaults here, while the expectations
// built below with MB_ICONWARNING or MB_ICONERROR name theirs.
Check refused(int messageId, Field field = Field::None)
{
    return Refusal{dlgstr::text(messageId), field};
}

// The message text is built from the same limits the check is expected to apply, so a check
// working with another range differs in its text even when it refuses the same input.
Check outOfRange(long minimum, long maximum, Field field)
{
    return Refusal{dlgstr::integerRangeMessage(minimum, maximum), field, platform::MB_ICONWARNING, true};
}

} // namespace

TEST(ObjectChecks, IntegerFieldsAndNewNames)
{
    // Spaces around a number are ignored, so " 600 " gives 600, and 600 itself is still inside the
    // range while 601 is not. Empty text, trailing letters and a negative number all get the same
    // range message.
    const struct {
        const char* text;
        Check expected;
        int value;
    } integers[] = {
        {"0", std::nullopt, 0},   {" 600 ", std::nullopt, 600},          {"601", outOfRange(0, 600, Field::Refresh), -1},
        {"", outOfRange(0, 600, Field::Refresh), -1}, {"12a", outOfRange(0, 600, Field::Refresh), -1},
        {"-1", outOfRange(0, 600, Field::Refresh), -1},
    };
    for (const auto& c : integers) {
        // Starts outside 0 to 600 in each round, so an output the check left alone (-1) can be
        // told from a parsed "0". The refused rows expect -1, which means a refusal must not write
        // to value.
        int value = -1;
        EXPECT_EQ(objchk::CheckInteger(c.text, 0, 600, Field::Refresh, value), c.expected) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }

    const QStringList taken{"NORTH", "SOUTH"};
    // The name is trimmed before it is judged: "  " counts as empty, and " NORTH " collides with
    // the stored NORTH. The refusal for an empty name carries no field, the one for a taken name
    // points at Name.
    const struct {
        const char* name;
        Check expected;
    } names[] = {
        {"  ", refused(dlgstr::INVALID_NETWORK_NAME)},
        {" NORTH ", refused(dlgstr::NETWORK_NAME_TAKEN, Field::Name)},
        {"North", std::nullopt}, // letter case counts
        {"EAST", std::nullopt},
    };
    // The caller passes both message ids, first the one for an unusable name, then the one for a
    // taken name, so swapping them would show up in the refusal's text.
    for (const auto& c : names)
        EXPECT_EQ(objchk::CheckNewName(c.name, taken, dlgstr::INVALID_NETWORK_NAME, dlgstr::NETWORK_NAME_TAKEN),
                  c.expected)
            << c.name;
}

TEST(ObjectChecks, ProjectNamesAndTimes)
{
    // Project names are not trimmed, unlike the names above. A space at either end is refused with
    // its own message, an inner one as in "PLANT 2" passes, and a lone " " gets the space message
    // rather than the empty one.
    const struct {
        const char* name;
        Check expected;
    } names[] = {
        {"PLANT 2", std::nullopt},
        {"PLANT_2", std::nullopt},
        {" PLANT", refused(dlgstr::EDIT_PROJECT_NAME_SPACE)},
        {"PLANT ", refused(dlgstr::EDIT_PROJECT_NAME_SPACE)},
        {"PLANT-2", refused(dlgstr::EDIT_PROJECT_NAME_CHARS)},
        {"PLÄNT", refused(dlgstr::EDIT_PROJECT_NAME_CHARS)},
        {"", refused(dlgstr::PROJECT_NAME_EMPTY)},
        {" ", refused(dlgstr::EDIT_PROJECT_NAME_SPACE)},
    };
    // The names are decoded as UTF-8 so that the Ä in PLÄNT reaches the check as one letter
    // instead of separate bytes.
    for (const auto& c : names)
        EXPECT_EQ(objchk::CheckProjectName(QString::fromUtf8(c.name)), c.expected) << c.name;

    objchk::ProjectTimes times;
    EXPECT_EQ(objchk::CheckProjectTimes("55", "1023", times), std::nullopt);
    EXPECT_EQ(times.refresh, 55);
    EXPECT_EQ(times.failure, 1023);
    // Both times are too large here, but the answer names Refresh: the refresh time is judged
    // first and the first refusal ends the check.
    EXPECT_EQ(objchk::CheckProjectTimes("601", "2000", times), outOfRange(0, 600, Field::Refresh));
    // With the refresh time exactly at its limit of 600, the failure time is judged, and 1024 is
    // one over its limit of 1023.
    EXPECT_EQ(objchk::CheckProjectTimes("600", "1024", times), outOfRange(0, 1023, Field::Failure));
}

TEST(ObjectChecks, NetworkConnectionFieldsAndDomainIds)
{
    // The telephone and host refusals take their text from the string table and show the error
    // icon. The address refusal below comes from dlgstr and keeps the default icon.
    const Check badPhone = Refusal{LoadString(IDS_PHONE_INVALID), Field::Telephone, platform::MB_ICONERROR};
    const Check blankPhone = Refusal{LoadString(IDS_PHONE_ONLY_SPACES), Field::Telephone, platform::MB_ICONERROR};
    const Check badHost = Refusal{LoadString(IDS_HOST_INVALID), Field::Host, platform::MB_ICONERROR};
    const Check badIp = refused(dlgstr::INVALID_IP_ADDRESS, Field::Address);
    // Columns: the network's entry, what New Network answers.
    const struct {
        // In order: site id, name, kind, telephone number, host, the count of filled address
        // parts, and the address. The kind decides which of them is checked: 0 the telephone
        // number, 1 the host, 2 the address. The part count separates a blank address (0,
        // accepted) from an unfinished one such as "10.0.0." (3, refused). With 4 parts, all zeros
        // and all 255 are still refused.
        objchk::NetworkEntry entry;
        Check expected;
    } cases[] = {
        {{"12", "WEST", 0, "9,555 0101#", "", 0, ""}, std::nullopt},
        {{"12", "WEST", 0, "", "", 0, ""}, std::nullopt}, // no number yet
        {{"12", "WEST", 0, "   ", "", 0, ""}, blankPhone},
        {{"12", "WEST", 0, "555-0101", "", 0, ""}, badPhone},
        {{"12", "WEST", 1, "", "plant.example.org", 0, ""}, std::nullopt},
        {{"12", "WEST", 1, "", "plant example", 0, ""}, badHost},
        {{"12", "WEST", 2, "", "", 0, ""}, std::nullopt}, // a blank address
        {{"12", "WEST", 2, "", "", 4, "10.0.0.7"}, std::nullopt},
        {{"12", "WEST", 2, "", "", 3, "10.0.0."}, badIp},
        {{"12", "WEST", 2, "", "", 4, "0.0.0.0"}, badIp},
        {{"12", "WEST", 2, "", "", 4, "255.255.255.255"}, badIp},
        // The site id and the name come first.
        {{"32768", "WEST", 2, "", "", 3, "10.0.0."}, outOfRange(0, 32767, Field::Id)},
        {{"12", "NORTH", 2, "", "", 3, "10.0.0."}, refused(dlgstr::NETWORK_NAME_TAKEN, Field::Name)},
        {{"12", " ", 1, "", "plant example", 0, ""}, refused(dlgstr::INVALID_NETWORK_NAME)},
    };
    for (const auto& c : cases) {
        int siteId = -1;
        // NORTH is the only name already taken, which makes the row with that name a duplicate.
        EXPECT_EQ(objchk::CheckNewNetwork(c.entry, {"NORTH"}, siteId), c.expected)
            << c.entry.name.toStdString() << " kind " << c.entry.kind;
        // The parsed id is compared for accepted entries only, and those rows all carry "12". What
        // a refusal leaves in siteId is not fixed by this test.
        if (!c.expected) {
            EXPECT_EQ(siteId, 12);
        }
    }

    const Check tooLong = Refusal{dlgstr::maxCharactersMessage(8), Field::DomainId, platform::MB_ICONWARNING, true};
    const Check range = Refusal{dlgstr::valueRangeMessage(1, 16777215), Field::DomainId, platform::MB_ICONWARNING, true};
    // Saving adds the upper limits: 16777216 is refused with true and passes with false.
    // "123456789" breaks both the length limit of 8 and the range, and gets the length message, so
    // length is judged first. "12abc" passes although it has letters after its digits, while "x1",
    // which starts with a letter, is refused by range.
    const struct {
        const char* id;
        bool saving;
        Check expected;
    } ids[] = {
        {"44", true, std::nullopt},       {"16777215", true, std::nullopt}, {"16777216", true, range},
        {"16777216", false, std::nullopt}, {"0", false, range},              {"x1", false, range},
        {"12abc", true, std::nullopt},    {"123456789", true, tooLong},    {"123456789", false, std::nullopt},
    };
    for (const auto& c : ids)
        EXPECT_EQ(objchk::CheckDomainId(c.id, c.saving), c.expected) << c.id << " saving " << c.saving;
}

TEST(ObjectChecks, SubnetsOfANetwork)
{
    const QStringList names{"FLOOR_1", "FLOOR_2"};
    // Collects each id the check looks up, so the test can tell not just the answer but whether a
    // lookup took place.
    std::vector<int> asked;
    // Plays the database's part: id 5 is in use, all others are free.
    const auto idTaken = [&asked](int id) {
        asked.push_back(id);
        return id == 5;
    };

    int id = 0;
    // The flag lowers the highest id from 255 to 254. The lower limit of 1 holds without it too,
    // and the message then shows 1 to 255.
    EXPECT_EQ(objchk::CheckSubnetId("254", true, id), std::nullopt);
    EXPECT_EQ(objchk::CheckSubnetId("255", true, id), outOfRange(1, 254, Field::Id));
    EXPECT_EQ(objchk::CheckSubnetId("255", false, id), std::nullopt);
    EXPECT_EQ(objchk::CheckSubnetId("0", false, id), outOfRange(1, 255, Field::Id));

    // A new subnet may use neither a listed name nor a taken id. Letter case counts, so "floor_1"
    // is free beside FLOOR_1, and id 5 is refused through idTaken.
    const struct {
        objchk::SubnetEntry entry;
        Check expected;
    } added[] = {
        {{"FLOOR_3", 9}, std::nullopt},
        {{" ", 9}, refused(dlgstr::NO_SUBNET_NAME)},
        {{"FLOOR_1", 9}, refused(dlgstr::SUBNET_NAME_TAKEN, Field::Name)},
        {{"floor_1", 9}, std::nullopt},
        {{"FLOOR_3", 5}, refused(dlgstr::DUPLICATE_SUBNET_ID_ADD, Field::Id)},
    };
    for (const auto& c : added)
        EXPECT_EQ(objchk::CheckNewSubnet(c.entry, names, idTaken), c.expected) << c.entry.name.toStdString();

    // Editing FLOOR_1 with id 5: its own name and id pass, and the database is asked only for a new id.
    asked.clear();
    const objchk::SubnetEntry old{"FLOOR_1", 5};
    // FLOOR_1 is in names and idTaken answers true for 5, so the first row passes only because the
    // check compares the entry with old before it looks for duplicates.
    const struct {
        objchk::SubnetEntry entry;
        Check expected;
    } edited[] = {
        {{"FLOOR_1", 5}, std::nullopt},
        {{"LOBBY", 5}, std::nullopt},
        {{"", 5}, refused(dlgstr::NO_SUBNET_NAME)},
        {{"FLOOR_2", 5}, refused(dlgstr::SUBNET_NAME_TAKEN, Field::Name)},
        {{"FLOOR_1", 6}, std::nullopt},
    };
    for (const auto& c : edited)
        EXPECT_EQ(objchk::CheckSubnetChange(old, c.entry, names, idTaken), c.expected) << c.entry.name.toStdString();
    // One lookup for five rows, the one that changes the id to 6. The rows that keep 5 must not
    // ask, since the answer would be that it is taken.
    EXPECT_EQ(asked, std::vector<int>{6});
    // Moving from 6 to 5 is a real change of id, so it is looked up and refused, with a different
    // message from the one for adding a subnet.
    EXPECT_EQ(objchk::CheckSubnetChange({"FLOOR_1", 6}, {"FLOOR_1", 5}, names, idTaken),
              refused(dlgstr::DUPLICATE_SUBNET_ID_EDIT, Field::Id));
}

TEST(ObjectChecks, ControllerNames)
{
    const struct {
        const char* name;
        bool valid;
    } characters[] = {
        {"AHU 1", true}, {"AHU_1", true}, {"AHU?", true}, {"AHU.1", false}, {"A,B", false}, {"A;B", false},
        {"A'B", false},  {"A`B", false},  {"A=B", false}, {"A\\B", false},  {"{AB}", false}, {"[AB]", false},
        {"~AB", false},  {"A-B", false},
    };
    for (const auto& c : characters) {
        EXPECT_EQ(objchk::IsControllerNameText(c.name), c.valid) << c.name;
        // Both functions run over the same rows, so the plain yes or no and the refusal built for
        // the dialog cannot drift apart.
        EXPECT_EQ(objchk::CheckControllerNameText(c.name),
                  c.valid ? std::nullopt : refused(dlgstr::INVALID_DEVICE_NAME, Field::Name))
            << c.name;
    }

    const QStringList controllers{"AHU", "VAV_1"};
    // A blank name, subnet or type gives the same message without a field. The name is trimmed
    // before the comparison, so " AHU " is a duplicate of AHU.
    const struct {
        const char* name;
        const char* subnet;
        const char* type;
        Check expected;
    } added[] = {
        {"RIO_1", "FLOOR_1", "VN31 RIO", std::nullopt},
        {" ", "FLOOR_1", "VN31 RIO", refused(dlgstr::INCOMPLETE_CONTROLLER_INFO)},
        {"RIO_1", "", "VN31 RIO", refused(dlgstr::INCOMPLETE_CONTROLLER_INFO)},
        {"RIO_1", "FLOOR_1", "", refused(dlgstr::INCOMPLETE_CONTROLLER_INFO)},
        {" AHU ", "FLOOR_1", "VN31 RIO", refused(dlgstr::CONTROLLER_NAME_TAKEN, Field::Name)},
    };
    for (const auto& c : added)
        EXPECT_EQ(objchk::CheckNewController(c.name, c.subnet, c.type, controllers), c.expected) << c.name;

    // "AHU" is in the list of taken names but is also the current name, so keeping it passes. An
    // empty name has its own message here, unlike the one for adding a controller.
    const struct {
        const char* name;
        Check expected;
    } renamed[] = {
        {"AHU", std::nullopt}, // its own name
        {"AHU_2", std::nullopt},
        {"", refused(dlgstr::CONTROLLER_NAME_EMPTY)},
        {"AHU.2", refused(dlgstr::INVALID_DEVICE_NAME, Field::Name)},
        {"VAV_1", refused(dlgstr::CONTROLLER_NAME_TAKEN, Field::Name)},
    };
    for (const auto& c : renamed)
        EXPECT_EQ(objchk::CheckControllerRename("AHU", c.name, controllers), c.expected) << c.name;
}

TEST(ObjectChecks, RoomInASubnetDependsOnTheVN36B)
{
    using objchk::SubnetRoom;
    // Without a VN36B the repeater note comes at 61 and the subnet is full from 120. With one, in
    // the network already or just being added, the note has another text and 120 still fits, so
    // full starts at 121. The note is not repeated at 119 or 120, and its first member stays false
    // because it does not stop the adding.
    const struct {
        int vn36bInNetwork;
        bool addingVn36b;
        int count;
        SubnetRoom expected;
    } cases[] = {
        {0, false, 60, {}},
        {0, false, 61, {false, dlgstr::REPEATER_NEEDED}},
        {0, false, 119, {}},
        {0, false, 120, {true, dlgstr::SUBNET_FULL}},
        {0, false, 130, {true, dlgstr::SUBNET_FULL}}, // somehow over the limit
        {0, true, 61, {false, dlgstr::REPEATER_NEEDED_WITH_VN36B}},
        {0, true, 120, {}},
        {0, true, 121, {true, dlgstr::SUBNET_FULL_WITH_VN36B}},
        {1, false, 61, {false, dlgstr::REPEATER_NEEDED_WITH_VN36B}},
        {1, false, 120, {}},
        {1, true, 121, {true, dlgstr::SUBNET_FULL_WITH_VN36B}},
        {2, false, 200, {}}, // the network's own limit keeps a second one out
    };
    // The call takes the count first, while the table lists it third.
    for (const auto& c : cases)
        EXPECT_EQ(objchk::CheckSubnetRoom(c.count, c.vn36bInNetwork, c.addingVn36b), c.expected)
            << "VN36B " << c.vn36bInNetwork << " adding " << c.addingVn36b << " count " << c.count;
}
