// The table of controller models: model bytes, the limits per network, what an unknown number gets,
// a row a test puts in, and each row's agreement with its model's catalogue.
#include "CCorvexDatabase.h"
#include "CCorvexGenericDatabase.h"
#include "ControllerModels.h"
#include "QueryRows.h"

#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <vector>
#include <gtest/gtest.h>

TEST(ControllerModels, ModelBytesAreBroughtIntoRange)
{
    // Each row is a type, the byte given and the byte expected back: for type 10 a model of 8
    // becomes 4, while 6 passes as it is. Types 5 and 77 hand back the 9 they were given.
    struct Case {
        int type, model, stored;
    } cases[] = {{3, 2, 3}, {3, 1, 1},  {10, 8, 4}, {10, 6, 6}, {22, 5, 5}, {22, 9, 3},
                 {11, 0, 2}, {11, 1, 1}, {46, 4, 4}, {46, 1, 3}, {5, 9, 9},  {77, 9, 9}};
    for (const Case& c : cases)
        EXPECT_EQ(models::CheckedModelByte(c.type, std::uint8_t(c.model)), c.stored) << "type " << c.type;
}

TEST(ControllerModels, LimitsCountTheModelOrEveryModelSharingIt)
{
    // The counts already held decide whether one more may be added: with three VN36A a fourth is
    // allowed, with four a fifth is not. RUDE and Tidewire share one limit, so 3 + 2 = 5 leaves
    // room and 3 + 3 = 6 does not, and six RUDE alone shut out a Tidewire.
    struct Case {
        int type;
        QHash<int, int> held;
        bool allowed;
    } cases[] = {
        {ctype::VN36A, {{ctype::VN36A, 3}}, true},
        {ctype::VN36A, {{ctype::VN36A, 4}}, false},
        {ctype::VN36A, {{ctype::VN36C, 9}}, true},
        {ctype::RUDE, {{ctype::RUDE, 3}, {ctype::Tidewire, 2}}, true},
        {ctype::RUDE, {{ctype::RUDE, 3}, {ctype::Tidewire, 3}}, false},
        {ctype::Tidewire, {{ctype::RUDE, 6}}, false},
        {ctype::Tidewire, {{ctype::Tidewire, 5}}, true},
        {ctype::VN36B, {}, true},
        {ctype::VN36B, {{ctype::VN36B, 1}}, false},
        {ctype::FCU, {{ctype::FCU, 500}}, true},
    };
    // LimitAllows asks for its counts through the callback. QHash::value answers 0 for a type the
    // case leaves out, so an empty hash means nothing is held.
    for (const Case& c : cases)
        EXPECT_EQ(models::LimitAllows(c.type, [&](int type) { return c.held.value(type); }), c.allowed)
            << models::Of(c.type).name << " with " << c.held.size() << " counts";
}

TEST(ControllerModels, NumbersOutsideTheTableAreUnknown)
{
    // Small numbers without a row, a negative one and one too big for a byte get the same answer:
    // a row named UNKNOWN with null pointers, so callers have to test plugin and catalogue before
    // using them.
    for (int type : {7, 12, 254, -1, 1000}) {
        const models::ControllerModel& model = models::Of(type);
        EXPECT_STREQ(model.name, "UNKNOWN") << type;
        EXPECT_EQ(model.plugin, nullptr) << type;
        EXPECT_EQ(model.catalogue, nullptr) << type;
        EXPECT_FALSE(model.Is(models::BuildingManager) || model.Is(models::NoDevice)) << type;
    }
    // Starting from 99 shows that a failed look-up leaves its output alone. The placeholder's own
    // name is no key either: UNKNOWN does not resolve to a type.
    int type = 99;
    EXPECT_FALSE(models::TypeFromName("UNKNOWN", type));
    EXPECT_FALSE(models::TypeFromName("KQRS1", type));
    EXPECT_EQ(type, 99);
    EXPECT_TRUE(models::TypeFromName("RUDE", type));
    EXPECT_EQ(type, ctype::RUDE);
}

TEST(ControllerModels, AScopedRowStandsInOrJoinsInTypeOrderUntilItsScopeEnds)
{
    const std::size_t rows = models::All().size();
    {
        // Type 77 has no row of its own, so this one joins the table as one row more and must land
        // at its place by type, not simply at the end.
        models::ScopedModel added({.type = 77, .name = "Fake", .plugin = "FakePlugin", .roles = models::PointSource});
        EXPECT_EQ(models::All().size(), rows + 1);
        EXPECT_TRUE(models::Of(77).Is(models::PointSource));
        EXPECT_EQ(models::Of(77).Plugin(), "FakePlugin");
        EXPECT_TRUE(std::is_sorted(models::All().begin(), models::All().end(),
                                   [](const auto& a, const auto& b) { return a.type < b.type; }));
        // FCU has a row already: the scoped one stands in for it, and the count stays at rows + 1.
        models::ScopedModel replaced({.type = ctype::FCU, .name = "Other"});
        EXPECT_STREQ(models::Of(ctype::FCU).name, "Other");
        EXPECT_EQ(models::All().size(), rows + 1);
    }
    // Both scoped rows are gone here, the later one first, as locals are destroyed in reverse
    // order. Anything left over would leak into the tests that follow.
    EXPECT_EQ(models::All().size(), rows);
    EXPECT_STREQ(models::Of(77).name, "UNKNOWN");
    EXPECT_STREQ(models::Of(ctype::FCU).name, "VN31 FCU2");
}

// What a row says of the NVs and file variables of its model, its catalogue says too.
TEST(ControllerModels, EachRowAgreesWithItsModelsCatalogue)
{
    // Counts the models compared, so that a loop which skipped every row could not pass for
    // agreement.
    int checked = 0;
    for (const models::ControllerModel& model : models::All()) {
        if (!model.catalogue || model.Is(models::NoDevice))
            continue;
        SCOPED_TRACE(model.name);
        const QString path = GetGenericDatabasePath(static_cast<unsigned char>(model.type));
        ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
        CCorvexDatabase db;
        db.OpenFile(path, true);
        // Puts the type before the other binds, so the type's placeholder must come first in each
        // statement. Text comes back only for exactly one row: none and two both read as empty, so
        // an entry listed twice fails just as a missing one does.
        auto one = [&](const char* sql, QVariantList binds) {
            binds.prepend(model.type);
            const QStringList rows = testsupport::queryRows(db, QString::fromLatin1(sql), binds);
            return rows.size() == 1 ? rows.front() : QString();
        };
        auto indexOf = [&](const char* nv) {
            return one("SELECT \"NV_Index\" FROM \"Controller_NV\" WHERE \"Controller_TypeID\" = ? AND \"NV_Name\" = ?",
                       {QString::fromLatin1(nv)});
        };
        auto hasIndex = [&](int index) {
            return !one("SELECT \"NV_Name\" FROM \"Controller_NV\" WHERE \"Controller_TypeID\" = ? AND \"NV_Index\" = ?",
                        {index})
                        .isEmpty();
        };
        auto hasField = [&](const char* holder, const char* field) {
            return !one("SELECT \"ID\" FROM \"Controller_Field\" WHERE \"Controller_Type_ID\" = ? AND \"NVName\" = ? "
                        "AND \"Field_Name\" = ?",
                        {QString::fromLatin1(holder), QString::fromLatin1(field)})
                        .isEmpty();
        };
        // The column holds the number of the fileTransfer value, so renumbering that enum would
        // break the match with the catalogues.
        EXPECT_EQ(one("SELECT \"HasFileVariables\" FROM \"Controller\" WHERE \"Type_ID\" = ?", {}),
                  QString::number(int(model.fileTransfer)));
        if (model.Is(models::InUseLock) && model.inUseNvIndex >= 0) {
            EXPECT_EQ(indexOf("nviInUse"), QString::number(model.inUseNvIndex));
        }
        // A VN36B moves its files over its own connection.
        if ((model.fileTransfer == models::FileTransfer::LonFileTransfer || model.fileTransfer == models::FileTransfer::Both)
            && !model.Is(models::VN36BDevice)) {
            EXPECT_FALSE(indexOf(model.fileStatusNv).isEmpty()) << model.fileStatusNv;
        }
        if (model.clock.Any()) {
            EXPECT_EQ(indexOf(model.clock.input), QString::number(model.clock.inputIndex));
            EXPECT_TRUE(hasIndex(model.clock.outputIndex)) << model.clock.outputIndex;
        }
        if (model.timeMaster.output) {
            EXPECT_FALSE(indexOf(model.timeMaster.output).isEmpty()) << model.timeMaster.output;
        }
        if (model.Is(models::Schedulable)) {
            // The Latin-1 bytes are a temporary that lives to the end of this expression: the
            // pointer may be used inside the call but not kept.
            EXPECT_FALSE(indexOf(model.ScheduleInput().toLatin1().constData()).isEmpty());
        }
        if (model.hardwareModel.nv) {
            EXPECT_TRUE(hasField(model.hardwareModel.nv, model.hardwareModel.field)) << model.hardwareModel.nv;
        }
        for (const models::HeartbeatImage& image : model.heartbeats)
            EXPECT_TRUE(hasField(image.fileVariable, image.field)) << image.fileVariable;
        if (model.projectTimes.Any()) {
            for (int index : {model.projectTimes.refreshA, model.projectTimes.refreshB, model.projectTimes.failure})
                EXPECT_TRUE(hasIndex(index)) << index;
        }
        if (model.wirelessSensor.Any()) {
            for (const char* nv : {"nviSpaceTemp", "nviSetPoint", model.wirelessSensor.occupancyInput, "nvoAlarm"})
                EXPECT_FALSE(indexOf(nv).isEmpty()) << nv;
        }
        db.CloseConnection();
        ++checked;
    }
    EXPECT_GT(checked, 15);
}

// The controllers a wireless receiver's sensor may feed, in the order its dialog offers them.
TEST(ControllerModels, WirelessSensorsFeedTheVN31sInTheirOrder)
{
    std::vector<std::pair<int, int>> targets;
    for (const models::ControllerModel& model : models::All())
        if (model.wirelessSensor.Any())
            targets.emplace_back(model.wirelessSensor.order, model.type);
    // Pairs compare by their first member, so the row's order number decides and the type only
    // breaks a tie.
    std::sort(targets.begin(), targets.end());
    std::vector<int> types;
    for (const auto& [order, type] : targets)
        types.push_back(type);
    EXPECT_EQ(types, (std::vector<int>{ctype::DEZAD, ctype::UnitVent, ctype::VAVII, ctype::CHC, ctype::HYD, ctype::FCU}));
    EXPECT_STREQ(models::Of(ctype::UnitVent).wirelessSensor.occupancyInput, "nviOccManCmd");
    EXPECT_STREQ(models::Of(ctype::VAVII).wirelessSensor.occupancyInput, "nviManOcc");
}
