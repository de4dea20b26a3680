// The table of controller models: model bytes, the limits per network and what an unknown number
// gets.
#include "ControllerModels.h"

#include <QHash>
#include <gtest/gtest.h>

TEST(ControllerModels, ModelBytesAreBroughtIntoRange)
{
    struct Case {
        int type, model, stored;
    } cases[] = {{3, 2, 3}, {3, 1, 1},  {10, 8, 4}, {10, 6, 6}, {22, 5, 5}, {22, 9, 3},
                 {11, 0, 2}, {11, 1, 1}, {46, 4, 4}, {46, 1, 3}, {5, 9, 9},  {77, 9, 9}};
    for (const Case& c : cases)
        EXPECT_EQ(models::CheckedModelByte(c.type, std::uint8_t(c.model)), c.stored) << "type " << c.type;
}

TEST(ControllerModels, LimitsCountTheModelOrEveryModelSharingIt)
{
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
    for (const Case& c : cases)
        EXPECT_EQ(models::LimitAllows(c.type, [&](int type) { return c.held.value(type); }), c.allowed)
            << models::Of(c.type).name << " with " << c.held.size() << " counts";
}

TEST(ControllerModels, NumbersOutsideTheTableAreUnknown)
{
    for (int type : {7, 12, 254, -1, 1000}) {
        const models::ControllerModel& model = models::Of(type);
        EXPECT_STREQ(model.name, "UNKNOWN") << type;
        EXPECT_EQ(model.plugin, nullptr) << type;
        EXPECT_EQ(model.catalogue, nullptr) << type;
        EXPECT_FALSE(model.Is(models::BuildingManager) || model.Is(models::NoDevice)) << type;
    }
    int type = 99;
    EXPECT_FALSE(models::TypeFromName("UNKNOWN", type));
    EXPECT_FALSE(models::TypeFromName("KQRS1", type));
    EXPECT_EQ(type, 99);
    EXPECT_TRUE(models::TypeFromName("RUDE", type));
    EXPECT_EQ(type, ctype::RUDE);
}
