// What the Groups page does to the configuration: group names and their limit, the objects the
// controller tree offers, an object created with its device when it joins its first group and gone
// with them when it leaves its last, the capacities of the stored lists, and the schedule check of
// Apply with its question.
#include "KeypaneFixture.h"

#include "GroupRules.h"
#include "NameTables.h"

using namespace keypane2;

namespace {

const QString kDuplicate = QStringLiteral("A group with the specified name already exists.\nSpecify a different name");

// Adds one controller each of five types. Four can be shown on the display; the M5170 is there to
// be left out of the tree.
class GroupRules : public KeypaneTest {
protected:
    void SetUp() override
    {
        KeypaneTest::SetUp();
        ASSERT_NE(Add("VN36A_1", ctype::VN36A, 5), nullptr);
        ASSERT_NE(Add("VN36C_1", ctype::VN36C, 6), nullptr);
        ASSERT_NE(Add("M5100_1", ctype::M5100, 7), nullptr);
        ASSERT_NE(Add("FCU_1", ctype::FCU, 8), nullptr);
        ASSERT_NE(Add("M5170_1", ctype::M5170, 9), nullptr);
    }
    // Adds a group that must be accepted and returns its position, which the other calls take in
    // place of the name.
    int NewGroup(const QString& name)
    {
        QString message;
        EXPECT_TRUE(AddGroup(kp(), name, message)) << message.toStdString();
        return GroupPosition(kp(), name);
    }
    // Returns the object so that tests can compare pointers: the same pointer after a second join
    // means a new membership, not a new object. A failed join is recorded without stopping the
    // test and gives null.
    LogicalObject* Join(int position, const QString& controller, const QString& object, int kind)
    {
        QString message;
        LogicalObject* joined = AddObjectToGroup(kp(), position, controller, object, kind, message);
        EXPECT_NE(joined, nullptr) << message.toStdString();
        return joined;
    }
    // A VN36C's flexible loop 1 named and configured.
    void ConfigureVN36CLoop(const QString& name)
    {
        // The loop needs both parts: its name in the name table and a type in the stored
        // configuration image. Both go to the project, so this has to run before the loop is
        // joined or listed.
        nametables::ObjectNameTable names(Db(), Record("VN36C_1"));
        ASSERT_TRUE(names.SetName(nametables::Loop::Control, 1, name));
        ASSERT_TRUE(names.Store());
        EditStored(Record("VN36C_1"), pluginkit::ImageKind::FV, "Flexible_Loop_Config1", [](auto& image) {
            image.SetBits("Type", 1);
            image.SetByte("DO_Index5", 3);
        });
    }
    // Adds up the objects of all devices, which is the number that kObjectCapacity limits.
    int Objects()
    {
        int count = 0;
        for (const auto& device : kp().Devices())
            count += int(device->objects.size());
        return count;
    }
};

TEST_F(GroupRules, GroupNamesAreTrimmedUniqueInAnyCaseAndNeverBlank)
{
    // The order matters: the first row stores "Plant room" without its blanks, and that makes the
    // next two duplicates. Text that is empty after trimming is invalid, not a duplicate.
    const struct {
        const char* text;
        const char* message; // empty: added
    } cases[] = {
        {"  Plant room ", ""},
        {"PLANT ROOM", "A group with the specified name already exists.\nSpecify a different name"},
        {"plant room  ", "A group with the specified name already exists.\nSpecify a different name"},
        {"   ", "Invalid Group Name"},
        {"", "Invalid Group Name"},
        {"Lobby", ""},
    };
    for (const auto& each : cases) {
        QString message;
        const bool added = AddGroup(kp(), QLatin1String(each.text), message);
        // A group is added exactly when the message stays empty, so one column of the table states
        // both results.
        EXPECT_EQ(added, *each.message == 0) << each.text;
        EXPECT_EQ(message, QLatin1String(each.message)) << each.text;
    }
    EXPECT_EQ(LiveGroupNames(kp()), (QStringList{"Plant room", "Lobby"}));
    EXPECT_EQ(kp().LiveGroups(), 2);
    EXPECT_TRUE(kp().GroupsChanged());
}

TEST_F(GroupRules, RenamingRefusesTheSameNameADuplicateAndABlankAndDoesNothingWithoutAnEdit)
{
    NewGroup("Plant room");
    NewGroup("Lobby");
    // " Lobby " is the selected name once trimmed and gets a message of its own, while "LOBBY"
    // differs in case and is refused as a duplicate of the very group being renamed. The row that
    // succeeds stands last, because the rows before it need a group called Lobby.
    const struct {
        const char* selected;
        const char* text;
        bool renamed;
        const char* message;
    } cases[] = {
        {"Lobby", "", false, ""},
        {"", "Hall", false, ""},
        {"Lobby", "  ", false, "Invalid Group Name"},
        {"Lobby", " Lobby ", false, "Please specify a different name"},
        {"Lobby", "plant ROOM", false, "A group with the specified name already exists.\nSpecify a different name"},
        {"Lobby", "LOBBY", false, "A group with the specified name already exists.\nSpecify a different name"},
        {"Lobby", " Hall", true, ""},
    };
    for (const auto& each : cases) {
        // Starts with text in it, so the rows that expect an empty message prove that RenameGroup
        // clears it even when it does nothing.
        QString message = QStringLiteral("left over");
        EXPECT_EQ(RenameGroup(kp(), QLatin1String(each.selected), QLatin1String(each.text), message), each.renamed)
            << each.text;
        EXPECT_EQ(message, QLatin1String(each.message)) << each.text;
    }
    EXPECT_EQ(LiveGroupNames(kp()), (QStringList{"Plant room", "Hall"}));
}

TEST_F(GroupRules, FiftyLiveGroupsAtMostAndAGroupAfterADeletionTakesANewPositionAtTheEnd)
{
    for (int g = 1; g <= kGroupCapacity; ++g)
        NewGroup(QStringLiteral("G%1").arg(g));
    QString message;
    EXPECT_FALSE(AddGroup(kp(), "G51", message));
    EXPECT_EQ(message, "50 groups have already been created.");

    // Joined to the fiftieth group, position 49; this membership has to survive while the list
    // grows below.
    LogicalObject* m5100 = Join(GroupPosition(kp(), "G50"), "M5100_1", "M5100_1", kind::M5100Object);
    ASSERT_TRUE(DeleteGroup(kp(), "G2"));
    EXPECT_EQ(kp().LiveGroups(), 49);
    // The limit counts live groups, the positions count deleted ones too. With G2 gone 49 are live
    // and 50 positions are used, so G51 fits and takes position 50.
    EXPECT_EQ(NewGroup("G51"), 50) << "the deleted group keeps its place";
    EXPECT_EQ(kp().Groups().size(), 51u);
    EXPECT_EQ(LiveGroupNames(kp()).size(), 50);
    EXPECT_FALSE(AddGroup(kp(), "G52", message));

    // Positions past the first 56 bits still work: the memberships grow.
    for (int g = 52; kp().Groups().size() < 60; ++g) {
        // Each turn frees one live group before adding another, so the limit is not hit while the
        // list grows by one. It runs from G52 to G60 and deletes G7 to G15, never the M5100's G50.
        ASSERT_TRUE(DeleteGroup(kp(), QStringLiteral("G%1").arg(g - 45)));
        NewGroup(QStringLiteral("G%1").arg(g));
    }
    const int last = int(kp().Groups().size()) - 1;
    // Sixty positions need eight bytes of bits; seven bytes end at 56.
    EXPECT_GE(m5100->groupBits.size() * 8, kp().Groups().size());
    ASSERT_EQ(Join(last, "M5100_1", "M5100_1", kind::M5100Object), m5100);
    EXPECT_TRUE(m5100->InGroup(last));
    // Counts G50 and the last group. The deletions of other groups left the object's memberships
    // alone.
    EXPECT_EQ(m5100->groupCount, 2);
}

TEST_F(GroupRules, AVN36CLoopJoiningItsFirstGroupCreatesItsDeviceAndGoesWithItsLastGroup)
{
    // The loop is configured before it joins, because its object is made from what the project
    // stores about it.
    ConfigureVN36CLoop("AHU_Supply");
    const int plant = NewGroup("Plant room");
    const int lobby = NewGroup("Lobby");
    LogicalObject* loop = Join(plant, "VN36C_1", "AHU_Supply", kind::TdxFlexibleLoop);
    ASSERT_NE(loop, nullptr);
    ASSERT_EQ(kp().Devices().size(), 1u);
    const PhysicalDevice& device = *kp().Devices().front();
    EXPECT_EQ(device.name, "VN36C_1");
    EXPECT_EQ(device.byNodeAddress, 6);
    EXPECT_EQ(device.byModelTypeIndex, ctype::VN36C);
    EXPECT_EQ(loop->eType, kind::TdxFlexibleLoop);
    EXPECT_EQ(loop->sName, "AHU_Supply");
    // The object index is the number under which the loop was configured, 1.
    EXPECT_EQ(loop->byObjectIndex, 1);
    EXPECT_EQ(loop->PrimaryNV_Index, 0);
    const PointList& points = kp().CataloguePoints(ctype::VN36C, kind::TdxFlexibleLoop);
    ASSERT_FALSE(points.Empty());
    // A newly joined object starts with every point of its catalogue selected, and NVCount has to
    // agree with the number of selected points.
    EXPECT_EQ(loop->NVCount, loop->SelectedCount());
    for (unsigned short index : points.indexes)
        EXPECT_TRUE(loop->Selected(index)) << index;

    EXPECT_EQ(Join(lobby, "VN36C_1", "AHU_Supply", kind::TdxFlexibleLoop), loop) << "one object of a kind a device";
    EXPECT_EQ(loop->groupCount, 2);
    QString message;
    // Names are matched in any case: "ahu_supply" finds the object already in the lobby, so the
    // call is refused instead of making a second one.
    EXPECT_EQ(AddObjectToGroup(kp(), lobby, "VN36C_1", "ahu_supply", kind::TdxFlexibleLoop, message), nullptr);
    EXPECT_EQ(message, "This Logical Object is already selected for this group");
    // Position -1 stands for no selected group.
    EXPECT_EQ(AddObjectToGroup(kp(), -1, "VN36C_1", "AHU_Supply", kind::TdxFlexibleLoop, message), nullptr);
    EXPECT_EQ(message, "Group not selected");
    ASSERT_EQ(GroupMembers(kp(), lobby).size(), 1u);
    EXPECT_EQ(GroupMembers(kp(), lobby).front().text, "VN36C_1:AHU_Supply");
    EXPECT_EQ(GroupMembers(kp(), lobby).front().kind, kind::TdxFlexibleLoop);

    // The splash row holds a plain pointer to the loop. When the object goes, the row must let go
    // of it or it would point to freed memory; it falls back to an empty text row with no NV
    // index.
    kp().SplashRows()[3].DataType = SplashRow::Point;
    kp().SplashRows()[3].object = loop;
    kp().SplashRows()[3].NVIndex = 2;
    // The loop is in two groups, so deleting the first lowers its count and leaves the object, its
    // device and the splash row as they are.
    ASSERT_TRUE(DeleteGroup(kp(), "Plant room"));
    EXPECT_EQ(kp().Devices().size(), 1u) << "still in the lobby";
    EXPECT_EQ(kp().SplashRows()[3].object, loop);
    ASSERT_TRUE(DeleteGroup(kp(), "Lobby"));
    EXPECT_TRUE(kp().Devices().empty());
    EXPECT_EQ(kp().SplashRows()[3].object, nullptr);
    EXPECT_EQ(kp().SplashRows()[3].DataType, SplashRow::Text);
    EXPECT_EQ(kp().SplashRows()[3].NVIndex, kNone);
    EXPECT_EQ(kp().LiveGroups(), 0);
    EXPECT_EQ(kp().Groups().size(), 2u) << "deleted groups keep their positions";
}

TEST_F(GroupRules, RemovingAnObjectFromItsLastGroupTakesAVN36ADeviceAndItsSource)
{
    const int plant = NewGroup("Plant room");
    QString message;
    // The two refusals differ in what is not selected, the group or the object; each has its own
    // message.
    EXPECT_FALSE(RemoveObjectFromGroup(kp(), -1, {"VN36A_1:VN36A_1", kind::HmrNode}, message));
    EXPECT_EQ(message, "Group not selected");
    EXPECT_FALSE(RemoveObjectFromGroup(kp(), plant, {"", kind::HmrNode}, message));
    EXPECT_EQ(message, "Logical Object not selected");

    Join(plant, "VN36A_1", "VN36A_1", kind::HmrNode);
    Join(plant, "M5100_1", "M5100_1", kind::M5100Object);
    // Joining a VN36A also makes its node data, so removal has two things to take away: the device
    // and this source.
    ASSERT_NE(kp().FindHmrNodeData("VN36A_1"), nullptr);
    EXPECT_EQ(kp().Groups()[plant].ObjectCount, 2);
    // Cleared because it still holds the last refusal; the check below then shows that a
    // successful removal writes no message.
    message.clear();
    EXPECT_TRUE(RemoveObjectFromGroup(kp(), plant, {"VN36A_1:VN36A_1", kind::HmrNode}, message));
    EXPECT_EQ(message, "");
    EXPECT_EQ(kp().FindHmrNodeData("VN36A_1"), nullptr);
    ASSERT_EQ(kp().Devices().size(), 1u);
    EXPECT_EQ(kp().Devices().front()->name, "M5100_1");
    EXPECT_EQ(kp().Groups()[plant].ObjectCount, 1);

    // Deleting its only group does the same.
    const int lobby = NewGroup("Lobby");
    Join(lobby, "VN36A_1", "VN36A_1", kind::HmrNode);
    ASSERT_NE(kp().FindHmrNodeData("VN36A_1"), nullptr);
    // The M5100 is in the plant room, so its device is the one still there after the lobby and the
    // VN36A are gone.
    ASSERT_TRUE(DeleteGroup(kp(), "Lobby"));
    EXPECT_EQ(kp().FindHmrNodeData("VN36A_1"), nullptr);
    EXPECT_EQ(kp().Devices().size(), 1u);
}

TEST_F(GroupRules, TheStoredListsCapacitiesRefuseNewObjectsButNotNewMemberships)
{
    const int plant = NewGroup("Plant room");
    const int lobby = NewGroup("Lobby");
    QString message;
    EXPECT_EQ(AddObjectToGroup(kp(), plant, "Nobody", "Nobody", kind::M5100Object, message), nullptr);
    EXPECT_EQ(message, "Invalid controller name.");

    // Four VN36As shown: a fifth is refused.
    for (int v = 2; v <= 5; ++v)
        ASSERT_NE(Add(QStringLiteral("VN36A_%1").arg(v), ctype::VN36A, 20 + v), nullptr);
    for (int v = 1; v <= 4; ++v)
        Join(plant, QStringLiteral("VN36A_%1").arg(v), QStringLiteral("VN36A_%1").arg(v), kind::HmrNode);
    // This limit is about different VN36A controllers and is reached with four devices shown, long
    // before those on objects and devices.
    EXPECT_EQ(AddObjectToGroup(kp(), plant, "VN36A_5", "VN36A_5", kind::HmrNode, message), nullptr);
    EXPECT_EQ(message, "4 different VN36A controllers already added to the PDL.\nCannot add this logical object.");

    LogicalObject* m5100 = Join(plant, "M5100_1", "M5100_1", kind::M5100Object);
    // Up to 270 objects on devices of no controller.
    while (Objects() < kObjectCapacity)
        Object(Device(2, Objects() % 200 + 1, ctype::M5100), kind::M5100Object, "filler");
    const std::size_t devices = kp().Devices().size();
    EXPECT_EQ(AddObjectToGroup(kp(), plant, "FCU_1", "FCU_1", 80, message), nullptr);
    EXPECT_EQ(message, "270 different logical objects have already been selected. Cannot add this logical object.");
    EXPECT_EQ(AddObjectToGroup(kp(), plant, "VN36A_1", "Loop", kind::HmrStartStopLoop, message), nullptr)
        << "a device shown takes no further object either";
    EXPECT_EQ(message, "270 different logical objects have already been selected. Cannot add this logical object.");
    // A refused object must not leave an empty device behind, so the number of devices is compared
    // as well.
    EXPECT_EQ(kp().Devices().size(), devices);
    EXPECT_EQ(Join(lobby, "M5100_1", "M5100_1", kind::M5100Object), m5100) << "an object shown joins more groups";

    // 204 devices.
    kp().Devices().resize(kDeviceCapacity);
    // Cutting the list took objects away with their devices. With fewer than the object limit
    // left, the next refusal can come from the device limit.
    EXPECT_LT(Objects(), kObjectCapacity);
    EXPECT_EQ(AddObjectToGroup(kp(), plant, "FCU_1", "FCU_1", 80, message), nullptr);
    EXPECT_EQ(message, "Logical objects from 204 physical devices have already been selected. Cannot add this logical "
                       "object.");
}

TEST_F(GroupRules, TheTreeShowsTheControllersOfDisplayedTypesAndTheirConfiguredLoops)
{
    ConfigureVN36CLoop("AHU_Supply");
    nametables::ObjectNameTable names(Db(), Record("VN36A_1"));
    // The loop numbers have to match the images edited below: control loops 2 and 3 and start/stop
    // loop 4.
    ASSERT_TRUE(names.SetName(nametables::Loop::Control, 2, "Zone_2"));
    ASSERT_TRUE(names.SetName(nametables::Loop::Control, 3, "Zone_3"));
    ASSERT_TRUE(names.SetName(nametables::Loop::StartStop, 4, "Fan"));
    ASSERT_TRUE(names.Store());
    EditStored(Record("VN36A_1"), pluginkit::ImageKind::FV, "Flex_ThermSt_Config2", [](auto& image) { image.SetBits("Type", 2); });
    EditStored(Record("VN36A_1"), pluginkit::ImageKind::FV, "Flex_ThermSt_Config3", [](auto& image) { image.SetBits("Type", 6); });
    EditStored(Record("VN36A_1"), pluginkit::ImageKind::FV, "Start_Stop_Config4", [](auto& image) { image.SetWord("DigitalOutSS", 3); });

    QStringList shown;
    for (const ControllerData& controller : TreeControllers(kp()))
        shown << QStringLiteral("%1=%2").arg(controller.Controller_Name).arg(DeviceObjectKind(controller.Controller_Type));
    EXPECT_EQ(shown, (QStringList{"VN36A_1=2", "VN36C_1=26", "M5100_1=23", "FCU_1=80"}))
        << "neither the Keypane nor the receiver";

    const auto loops = [&](const char* controller) {
        QStringList texts;
        for (const ObjectEntry& loop : LoopObjects(kp(), Record(controller)))
            texts << QStringLiteral("%1=%2").arg(loop.text).arg(loop.kind);
        return texts;
    };
    // The stored type decides the kind of a control loop: type 2 on Zone_2 gives kind 4 and type 6
    // on Zone_3 gives kind 11. Control loops are listed before the start/stop loop.
    EXPECT_EQ(loops("VN36A_1"), (QStringList{"Zone_2=4", "Zone_3=11", "Fan=18"}));
    EXPECT_EQ(loops("VN36C_1"), (QStringList{"AHU_Supply=27"}));
    EXPECT_TRUE(loops("M5100_1").isEmpty());
    EXPECT_TRUE(OffersLoops(ctype::VN36A) && OffersLoops(ctype::VN36C) && !OffersLoops(ctype::M5100));
}

TEST_F(GroupRules, ApplyAsksOnceAboutObjectsScheduledByControllersNotShown)
{
    ConfigureVN36CLoop("AHU_Supply");
    const int plant = NewGroup("Plant room");
    Join(plant, "VN36C_1", "AHU_Supply", kind::TdxFlexibleLoop);
    Join(plant, "M5100_1", "M5100_1", kind::M5100Object);
    const QString question = QStringLiteral(
        "Some of the selected logical objects are being scheduled by controllers whose objects are not present in any "
        "of the groups. Schedules for these objects cannot be seen in KP unless atleast one object from the scheduling "
        "controller is selected.\nDo you want to select these objects?");

    EXPECT_EQ(CheckSchedulesAsking(kp()), 1) << "nothing scheduled: no question";
    EXPECT_EQ(messages().count(), 0);

    // Something not shown schedules the loop and the M5100.
    Db().ExecuteSQL("UPDATE \"Objects\" SET \"Scheduled\" = 1 WHERE \"Subnet_ID\" = 1 AND \"Controller_ID\" = 6 AND "
                    "\"Object_ID\" = 1");
    // The M5100 stands for its whole controller, so its flag is in the controller's row, while
    // that of the loop is in the loop's own row of Objects.
    Db().ExecuteSQL("UPDATE \"Controllers\" SET \"Scheduled\" = 1 WHERE \"Controller_Name\" = 'M5100_1'");
    // The answer must be set before the call, since the question is asked and answered inside it.
    messages().answer(platform::IDYES);
    EXPECT_EQ(CheckSchedulesAsking(kp()), 0) << "Yes: the user goes on selecting";
    ASSERT_EQ(messages().count(), 1);
    EXPECT_EQ(messages().texts().front(), question);

    messages().clear();
    messages().answer(platform::IDNO);
    EXPECT_EQ(CheckSchedulesAsking(kp()), 1);
    EXPECT_EQ(messages().count(), 1) << "No is asked once for all";

    // The loop's row cannot be read: the user is told which object, and Apply is refused.
    Db().ExecuteSQL("DELETE FROM \"Objects\" WHERE \"Subnet_ID\" = 1 AND \"Controller_ID\" = 6 AND \"Object_ID\" = 1");
    messages().clear();
    // An unreadable row is not taken as "not scheduled". The result is 0, and the single message
    // shows that the question about the M5100 is not asked on top of it.
    EXPECT_EQ(CheckSchedulesAsking(kp()), 0);
    ASSERT_EQ(messages().count(), 1);
    EXPECT_EQ(messages().texts().front(),
              "Whether VN36C_1:AHU_Supply is scheduled could not be checked: the objects of VN36C_1 cannot be read.");
}

// A later opening asks again only when its OK adds an object, or changes the groups or the points
// of one, that a controller not shown schedules; it asks about nothing the project holds as it stands.
TEST_F(GroupRules, ApplyAsksOnlyAboutTheScheduledObjectsItChanges)
{
    ConfigureVN36CLoop("AHU_Supply");
    const int plant = NewGroup("Plant room");
    const int lobby = NewGroup("Lobby");
    LogicalObject* loop = Join(plant, "VN36C_1", "AHU_Supply", kind::TdxFlexibleLoop);
    Join(plant, "M5100_1", "M5100_1", kind::M5100Object);
    Db().ExecuteSQL("UPDATE \"Objects\" SET \"Scheduled\" = 1 WHERE \"Subnet_ID\" = 1 AND \"Controller_ID\" = 6 AND "
                    "\"Object_ID\" = 1");
    Db().ExecuteSQL("UPDATE \"Controllers\" SET \"Scheduled\" = 1 WHERE \"Controller_Name\" = 'M5100_1'");
    ASSERT_NE(loop, nullptr);
    messages().answer(platform::IDNO);
    EXPECT_EQ(CheckSchedulesAsking(kp()), 1);
    EXPECT_EQ(messages().count(), 1) << "both added by this OK";
    // The save sets the state that later checks compare with; after it the same two objects no
    // longer count as changed.
    ASSERT_EQ(kp().SaveKeypaneConfiguration(), 1);
    messages().clear();
    EXPECT_EQ(CheckSchedulesAsking(kp()), 1);
    EXPECT_EQ(messages().count(), 0) << "Apply again, nothing changed since the save";

    // The steps differ in what they touch. Renaming a group changes no object; a new membership
    // and a changed point selection each change one scheduled object.
    const struct {
        const char* change;
        std::function<void()> step;
        int questions;
    } openings[] = {
        {"nothing changed", [] {}, 0},
        {"a group renamed", [&] { kp().Groups()[0].GroupName = QStringLiteral("Boiler room"); }, 0},
        {"the M5100 also in the lobby", [&] { Join(lobby, "M5100_1", "M5100_1", kind::M5100Object); }, 1},
        {"a point of the loop taken out",
         [&] {
             // The loop is looked up again because Reload builds the configuration anew, and the
             // pointer taken before it must not be used.
             for (const auto& device : kp().Devices())
                 for (const auto& object : device->objects)
                     if (object->eType == kind::TdxFlexibleLoop)
                         object->SetSelected(0, !object->Selected(0));
         },
         1},
    };
    for (const auto& opening : openings) {
        SCOPED_TRACE(opening.change);
        // Goes back to the saved configuration. No step is saved, so none of them carries over
        // into the next opening.
        Reload();
        opening.step();
        messages().clear();
        messages().answer(platform::IDNO);
        // The result is 1 whether nothing was asked or the question was answered No, so the
        // message count below is what tells the openings apart.
        EXPECT_EQ(CheckSchedulesAsking(kp()), 1);
        EXPECT_EQ(messages().count(), opening.questions);
    }
}

} // namespace
