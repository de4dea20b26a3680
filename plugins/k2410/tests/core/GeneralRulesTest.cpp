// The General page's rules without its window: stage lists, control states, loop defaults and the
// room-temperature fields, as tables for both models and both equipment types.
#include "CConfigImage.h"
#include "ControllerModels.h"
#include "EnumLists.h"
#include "GeneralRules.h"
#include "K2410Fixture.h"

namespace {

// The stage rules translate between texts and numbers through this table, so it must be filled
// before they are called.
struct Lists {
    pluginkit::CEnumStringTable table{-1};
    Lists()
    {
        k2410::InitEnumTable(table);
        k2410::BuildEnumLists(table);
    }
};

const QStringList kNoneToTwo = {"None", "One Stage", "Two Stage"};
const QStringList kNoneToThree = {"None", "One Stage", "Two Stage", "Three Stage"};
const QStringList kNoneToFour = {"None", "One Stage", "Two Stage", "Three Stage", "Four Stage"};

// Heat and cool limit each other. On a standard H1009 three heat stages leave at most three for
// cooling, and four cool stages leave two for heating; on the H1017 two stages on one side leave
// one on the other. This matches the shared terminals, W3/Y4 and Aux, in the labels of the
// diagnostic screen.
TEST(GeneralRules, StageListsByModelAndEquipment)
{
    Lists l;
    const struct {
        const char *model, *equipment, *heat, *cool;
        QStringList heatList, coolList;
        // The heat text after the rules have run. With Three Stage heat and Four Stage cool it is
        // the heat that gives way and drops to Two Stage, which is why the cool list may still
        // offer four.
        const char* heatAfter;
    } cases[] = {
        {"K2410H1009", "Standard", "Three Stage", "Three Stage", kNoneToThree, kNoneToThree, "Three Stage"},
        {"K2410H1009", "Standard", "Two Stage", "Three Stage", kNoneToThree, kNoneToFour, "Two Stage"},
        {"K2410H1009", "Standard", "Three Stage", "Four Stage", kNoneToTwo, kNoneToFour, "Two Stage"},
        {"K2410H1009", "Standard", "One Stage", "Four Stage", kNoneToTwo, kNoneToFour, "One Stage"},
        {"K2410H1009", "Standard", "None", "None", kNoneToThree, kNoneToFour, "None"},
        {"K2410H1009", "Heat Pump", "One Stage", "Two Stage", kNoneToTwo, kNoneToTwo, "One Stage"},
        {"K2410H1017", "Standard", "Heat Enable", "Cool Enable", {"Heat Enable", "One Stage", "Two Stage"},
         {"Cool Enable", "One Stage", "Two Stage"}, "Heat Enable"},
        {"K2410H1017", "Standard", "Two Stage", "One Stage", {"Heat Enable", "One Stage", "Two Stage"},
         {"Cool Enable", "One Stage"}, "Two Stage"},
        {"K2410H1017", "Standard", "One Stage", "Two Stage", {"Heat Enable", "One Stage"},
         {"Cool Enable", "One Stage", "Two Stage"}, "One Stage"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.model << " " << c.equipment << " " << c.heat << "/" << c.cool);
        const k2410::StageLists lists = k2410::MakeStageLists(c.model, c.equipment, c.heat, c.cool, l.table);
        EXPECT_EQ(lists.heat, c.heatList);
        EXPECT_EQ(lists.cool, c.coolList);
        EXPECT_EQ(lists.heatText, c.heatAfter);
    }
}

// The H1017 has no choice of equipment: it is forced to Standard whatever text comes in, and shows
// the two actions where the H1009 shows the valve. Its auxiliary choice is disabled as soon as
// either side has two stages, since the Aux terminal then carries the second stage.
TEST(GeneralRules, ControlsByModelAndEquipment)
{
    Lists l;
    const struct {
        const char *model, *equipment, *heat, *cool;
        bool equipmentEnabled, valveShown, valveEnabled, actionsShown, auxEnabled, forcesStandard, activeCooling;
        const char *valveLabel, *heatLabel, *coolLabel;
    } cases[] = {
        {"K2410H1009", "Standard", "Three Stage", "Three Stage", true, true, false, false, true, false, true,
         "Heat Pump Rev Valve", "Heat Stages", "Cool Stages"},
        {"K2410H1009", "Heat Pump", "Two Stage", "Two Stage", true, true, true, false, true, false, false,
         "Heat Pump Rev Valve", "Aux Heat Stgs", "Compressor Stgs"},
        {"K2410H1017", "Heat Pump", "One Stage", "One Stage", false, false, false, true, true, true, false,
         "Heat Action", "Heat Stages", "Cool Stages"},
        {"K2410H1017", "Standard", "Two Stage", "Cool Enable", false, false, false, true, false, true, false,
         "Heat Action", "Heat Stages", "Cool Stages"},
        {"K2410H1017", "Standard", "Heat Enable", "Two Stage", false, false, false, true, false, true, false,
         "Heat Action", "Heat Stages", "Cool Stages"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.model << " " << c.equipment << " " << c.heat << "/" << c.cool);
        const k2410::GeneralControls g = k2410::MakeGeneralControls(c.model, c.equipment, c.heat, c.cool, l.table);
        EXPECT_EQ(g.equipmentEnabled, c.equipmentEnabled);
        EXPECT_EQ(g.reversingValveShown, c.valveShown);
        EXPECT_EQ(g.reversingValveEnabled, c.valveEnabled);
        EXPECT_EQ(g.heatActionShown, c.actionsShown);
        EXPECT_EQ(g.coolActionShown, c.actionsShown);
        EXPECT_EQ(g.auxEnabled, c.auxEnabled);
        EXPECT_EQ(g.forcesStandard, c.forcesStandard);
        EXPECT_EQ(g.forcesActiveCooling, c.activeCooling);
        EXPECT_EQ(g.valveOrActionLabel, c.valveLabel);
        EXPECT_EQ(g.heatStagesLabel, c.heatLabel);
        EXPECT_EQ(g.coolStagesLabel, c.coolLabel);
    }
}

// On the H1009 the stage count picks the pair: one gives 3 and 3100, two 4 and 2500, three 7 and
// 1650, four 8 and 1250. The H1017 rows get 5 and 1250 whatever their stages, even for "Cool
// Enable". A heat pump's heating counts both kinds of stage, so one auxiliary plus two compressor
// stages use the values for three.
TEST(GeneralRules, LoopDefaultsByStagesInBothUnitSystems)
{
    Lists l;
    const struct {
        const char *model, *equipment;
        bool cool;
        const char *heat, *coolText;
        // The metric band is converted as a difference and rounded, so different bands can meet: 3
        // and 4 both become 2, and 7 and 8 both become 4. The integral time is in seconds and
        // needs no conversion.
        int band, integral, metricBand; // band 0: nothing offered
    } cases[] = {
        {"K2410H1009", "Standard", true, "None", "One Stage", 3, 3100, 2},
        {"K2410H1009", "Standard", true, "None", "Two Stage", 4, 2500, 2},
        {"K2410H1009", "Standard", true, "None", "Three Stage", 7, 1650, 4},
        {"K2410H1009", "Standard", true, "None", "Four Stage", 8, 1250, 4},
        {"K2410H1009", "Standard", true, "Three Stage", "None", 0, 0, 0},
        {"K2410H1009", "Standard", false, "Two Stage", "Four Stage", 4, 2500, 2},
        {"K2410H1009", "Heat Pump", false, "One Stage", "Two Stage", 7, 1650, 4}, // aux plus compressor stages
        {"K2410H1009", "Heat Pump", false, "None", "None", 0, 0, 0},
        {"K2410H1017", "Standard", true, "Heat Enable", "Cool Enable", 5, 1250, 3},
        {"K2410H1017", "Standard", false, "Two Stage", "One Stage", 5, 1250, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.model << " " << c.equipment << (c.cool ? " cool " : " heat ") << c.heat
                                        << "/" << c.coolText);
        for (bool metric : {false, true}) {
            const std::optional<k2410::LoopDefaults> offer =
                k2410::OfferedLoopDefaults(c.model, c.equipment, c.cool, c.heat, c.coolText, metric, l.table);
            // No stages means no offer at all, not an offer of zeros, so callers have to test the
            // optional before they use it.
            if (c.band == 0) {
                EXPECT_FALSE(offer);
                continue;
            }
            ASSERT_TRUE(offer);
            EXPECT_EQ(offer->band, metric ? c.metricBand : c.band);
            EXPECT_EQ(offer->integralTime, c.integral);
        }
    }
}

class RoomTemperature : public K2410Test {};

// Three fields together encode the choice. A text that is none of the fixed choices, such as the
// name of a network variable, is stored as Network, and the name itself can't be read back from
// the image.
TEST_F(RoomTemperature, ChoicesAndTheirFields)
{
    const struct {
        const char* choice;
        short space, remote, k2461;
        const char* readBack;
    } cases[] = {
        {"Local", 0, 0, 0, "Local"},
        {"K2460A/D", 1, 0, 0, "K2460A/D"},
        {"K2460B/C", 1, 1, 0, "K2460B/C"},
        {"K2461", 1, 1, 1, "K2461"},
        {"Network", 2, 0, 0, "Network"},
        {"AHU_1:nvoSpaceTemp", 2, 0, 0, "Network"},
    };
    // One image serves all rows on purpose: the row with all three fields set is followed by
    // Network, which passes only if WriteRoomTemperature() also clears what the choice before it
    // had set.
    pluginkit::CConfigImage config = pluginkit::CConfigImage::FromHex(ctype::K2410, pluginkit::ImageKind::FV,
                                                                      "nciConfig", "831b01000700100200");
    ASSERT_TRUE(config.IsKnown());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        k2410::WriteRoomTemperature(config, c.choice);
        EXPECT_EQ(config.Bits("spaceSensor"), c.space);
        EXPECT_EQ(config.Bits("remoteSetPoint"), c.remote);
        EXPECT_EQ(config.Bits("K2461"), c.k2461);
        EXPECT_EQ(k2410::ReadRoomTemperature(config), c.readBack);
    }
    // A combination that WriteRoomTemperature() produces for none of the choices above. Without
    // the remote setpoint the last bit is ignored on reading, so a device holding it still shows a
    // valid choice.
    config.SetBits("spaceSensor", 1);
    config.SetBits("remoteSetPoint", 0);
    config.SetBits("K2461", 1);
    EXPECT_EQ(k2410::ReadRoomTemperature(config), "K2460A/D") << "the K2461 bit alone";
}

} // namespace
