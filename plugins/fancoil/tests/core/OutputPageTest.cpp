// The Output page without its window: the mode and system rules as one table over the three
// modules, the model byte it keeps or maps, the node settings it writes on every OK.
#include "CDeviceAccess.h"
#include "FamilyFixture.h"
#include "OutputPage.h"

using fancoil::Model;
using fancoil::OutputPage;

namespace {

// Adds nothing of its own: Use, Db, Fresh, images and StoredImage, on which the tests below lean,
// come from FamilyTest.
class OutputPageTest : public fancoiltest::FamilyTest {};

// What the rules leave: the members and the four lists (entries joined by "|", "-" for a disabled list).
struct Seen {
    // The order of these nine fields matters. SeenOf and the expected values in the rules table
    // both fill them by position, and since all are QString, two swapped entries would still
    // compile.
    QString system, mode1, mode2, type1, type2;
    QString modes1, types1, modes2, types2;
};

// Folds a list's entries and its enabling into one string, so a single comparison covers both: a
// disabled list holding one entry reads "-Not Used", the same list enabled reads "Not Used".
QString ListText(const fancoil::ListState& list)
{
    return (list.enabled ? QString() : QStringLiteral("-")) + list.entries.join(QLatin1Char('|'));
}

Seen SeenOf(const OutputPage& page)
{
    return {page.system,
            page.output1Mode,
            page.output2Mode,
            page.output1Type,
            page.output2Type,
            ListText(page.output1ModeList),
            ListText(page.output1TypeList),
            ListText(page.output2ModeList),
            ListText(page.output2TypeList)};
}

const QString kAllModes = QStringLiteral("Cool Mode|Heat Mode|Changeover Mode|Not Used");
const QString kTypes = QStringLiteral("Floating|One Stage|Two Stage|Three Stage|PWM|Thermal");
// Built from kTypes, which has to stay defined above it, because constants of one source file are
// initialised in the order they are written.
const QString kTypesMid = kTypes + QStringLiteral("|Floating Mid");

// The output whose mode was just chosen keeps it and the other one gives way. With output 1 on
// Heat Mode, choosing Heat Mode for output 2 turns output 1 to Not Used, disables its types and
// leaves it "Cool Mode|Not Used" to choose from. An unused output keeps its type text, as Two
// Stage does in the row "output 2 unused".
TEST_F(OutputPageTest, TheRulesKeepTheOutputsConsistent)
{
    // From the page as activation leaves it for a four-pipe sheet with output 1 heating and output 2
    // cooling: one choice, then what the lists and members show.
    enum Choice { System, Mode1, Mode2, Fill };
    // The first six strings are the members as they stand when the handler runs, with the new
    // choice already in place; the inner braces are what must be left afterwards. Activation is
    // gentler than a choice: with output 1 on changeover, choosing that mode cuts output 2's modes
    // to "Not Used", while filling the lists leaves all four.
    const struct {
        const char* name;
        QString system, mode1, mode2, type1, type2;
        Choice choice;
        Seen seen;
    } cases[] = {
        {"two pipe", "Two Pipe", "Heat Mode", "Cool Mode", "Floating", "Floating", System,
         {"Two Pipe", "Changeover Mode", "Not Used", "Floating", "Floating", "Changeover Mode|Not Used", kTypes,
          "-Not Used", "-" + kTypes}},
        {"four pipe again", "Four Pipe", "Changeover Mode", "Not Used", "Floating Mid", "Floating", System,
         {"Four Pipe", "Heat Mode", "Cool Mode", "Floating", "Floating", kAllModes, kTypes, kAllModes, kTypes}},
        {"output 2 heats too", "Four Pipe", "Heat Mode", "Heat Mode", "Floating", "Floating", Mode2,
         {"Four Pipe", "Not Used", "Heat Mode", "Floating", "Floating", "Cool Mode|Not Used", "-" + kTypes,
          kAllModes, kTypes}},
        {"output 1 changes over", "Four Pipe", "Changeover Mode", "Cool Mode", "Floating", "PWM", Mode1,
         {"Four Pipe", "Changeover Mode", "Not Used", "Floating", "PWM", kAllModes, kTypesMid, "Not Used",
          "-" + kTypes}},
        {"floating mid leaves with changeover", "Four Pipe", "Cool Mode", "Not Used", "Floating Mid", "Floating",
         Mode1, {"Four Pipe", "Cool Mode", "Not Used", "Floating", "Floating", kAllModes, kTypes,
                 "Heat Mode|Not Used", "-" + kTypes}},
        {"output 2 unused", "Four Pipe", "Heat Mode", "Not Used", "Floating", "Two Stage", Mode2,
         {"Four Pipe", "Heat Mode", "Not Used", "Floating", "Two Stage", kAllModes, kTypes, kAllModes,
          "-" + kTypes}},
        {"activation, four pipe changeover", "Four Pipe", "Changeover Mode", "Not Used", "Floating Mid", "Floating",
         Fill, {"Four Pipe", "Changeover Mode", "Not Used", "Floating Mid", "Floating", kAllModes, kTypesMid,
                kAllModes, "-" + kTypes}},
    };
    // The same rows hold for all three modules; the one difference between them, the order of a
    // two-pipe list at activation, has its own test below.
    for (Model model : fancoiltest::kModels) {
        fancoil::FamilyContext& context = Use(model);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(context.variant().module) + ": " + c.name);
            // A new page for each row, so no list or member carries over from the row before.
            OutputPage page(context);
            page.system = "Four Pipe";
            page.output1Mode = "Heat Mode";
            page.output2Mode = "Cool Mode";
            page.FillOutputLists();
            // Overwrites the members but not the lists, which still show the heating and cooling
            // start until the handler below runs.
            page.system = c.system;
            page.output1Mode = c.mode1;
            page.output2Mode = c.mode2;
            page.output1Type = c.type1;
            page.output2Type = c.type2;
            // A row that starts on Floating Mid also gets the entry in output 1's list, so that
            // member and list agree before the handler runs. The activation row then expects the
            // entry once, not twice.
            if (c.type1 == "Floating Mid")
                page.output1TypeList.entries << "Floating Mid";
            switch (c.choice) {
            case System: page.OnSelchangeSystem(); break;
            case Mode1: page.OnSelchangeOutputMode(1); break;
            case Mode2: page.OnSelchangeOutputMode(2); break;
            case Fill: page.FillOutputLists(); break;
            }
            const Seen seen = SeenOf(page);
            EXPECT_EQ(seen.system, c.seen.system);
            EXPECT_EQ(seen.mode1, c.seen.mode1);
            EXPECT_EQ(seen.mode2, c.seen.mode2);
            EXPECT_EQ(seen.type1, c.seen.type1);
            EXPECT_EQ(seen.type2, c.seen.type2);
            EXPECT_EQ(seen.modes1, c.seen.modes1);
            EXPECT_EQ(seen.types1, c.seen.types1);
            EXPECT_EQ(seen.modes2, c.seen.modes2);
            EXPECT_EQ(seen.types2, c.seen.types2);
        }
    }
}

// Filling the lists of a two-pipe sheet puts Not Used first on the FCU and Changeover Mode first
// on the CHC and the HYD. Choosing Two Pipe by hand gives the second order on every module, as the
// first row of the rules table shows.
TEST_F(OutputPageTest, ActivationOfATwoPipeSheetOrdersOutput1ByModule)
{
    for (Model model : fancoiltest::kModels) {
        OutputPage page(Use(model));
        page.system = "Two Pipe";
        page.output1Mode = "Changeover Mode";
        page.output2Mode = "Not Used";
        page.FillOutputLists();
        EXPECT_EQ(ListText(page.output1ModeList),
                  model == Model::Fcu ? "Not Used|Changeover Mode" : "Changeover Mode|Not Used");
        EXPECT_EQ(ListText(page.output2ModeList), "-Not Used");
        EXPECT_EQ(ListText(page.output2TypeList), "-" + kTypes);
    }
}

TEST_F(OutputPageTest, TheModelChoiceSetsRelay4OrMarksTheInputsPage)
{
    OutputPage fcu(Use(Model::Fcu));
    fcu.model = "P2632E_G_J";
    fcu.OnSelchangeModel();
    // Both choices are made on one page, so the second also proves that the relay set by the first
    // is replaced.
    EXPECT_EQ(fcu.relay4, "Rel Not Used");
    fcu.model = "P2632D_F";
    fcu.OnSelchangeModel();
    EXPECT_EQ(fcu.relay4, "Reheat");

    fancoil::FamilyContext& hyd = Use(Model::Hyd);
    OutputPage page(hyd);
    page.OnSelchangeModel();
    // The mark is left on the shared context, not on the page, so it outlives the page that made
    // it.
    EXPECT_EQ(hyd.m_ModelChanged, 1);
}

// Several bytes can share one shown name: 6 opens as P2632D_F, but choosing P2632D_F stores 4.
// Save must therefore write the stored byte back when the name is unchanged, or an OK without
// edits would turn 6 into 4. A byte without a name, such as 9, opens as an empty text and is kept
// as well.
TEST_F(OutputPageTest, AStoredModelByteStaysUntilAnotherModelIsChosen)
{
    const struct {
        Model model;
        std::uint8_t stored;
        const char* shown;
        const char* chosen; // null: stored unchanged
        std::uint8_t saved;
    } cases[] = {
        {Model::Fcu, 6, "P2632D_F", nullptr, 6},      {Model::Fcu, 6, "P2632D_F", "P2632E_G_J", 5},
        {Model::Fcu, 8, "P2632E_G_J", "P2632D_F", 4}, {Model::Fcu, 9, "", nullptr, 9},
        {Model::Hyd, 0, "P2640B", nullptr, 0},        {Model::Hyd, 0, "P2640B", "P2640A", 1},
        {Model::Hyd, 1, "P2640A", "P2640B", 2},
    };
    for (const auto& c : cases) {
        fancoil::FamilyContext& context = Use(c.model);
        const ControllerData& r = context.Controller();
        ASSERT_TRUE(Db().UpdateControllerModelTypeInProjDbs(r.Network_ID, r.Subnet_ID, r.Controller_ID, c.stored));
        OutputPage page(context);
        // Comes after the byte is written to the project, since the page has to open on the row's
        // value.
        page.Load(Fresh());
        EXPECT_EQ(page.model, c.shown);
        if (c.chosen)
            page.model = c.chosen;
        page.Save(*images);
        // A value no row expects, so a read that reports success without filling the byte still
        // fails the comparison.
        std::uint8_t byte = 0xEE;
        ASSERT_TRUE(Db().ReadControllerModelTypeFromProjDbs(r.Network_ID, r.Subnet_ID, r.Controller_ID, byte));
        // The cast makes the byte print as a number; a std::uint8_t would be streamed as a
        // character.
        EXPECT_EQ(byte, c.saved) << int(c.stored) << " " << (c.chosen ? c.chosen : "unchanged");
    }
}

// Both times are stored multiplied by ten: 55 becomes 550 and 300 becomes 3000.
TEST_F(OutputPageTest, NodeSettingsFollowTheProjectsTimesAndName)
{
    fancoil::FamilyContext& context = Use(Model::Fcu);
    context.m_nRefreshTime = 55;
    context.m_nFailureDetectTime = 300;
    OutputPage page(context);
    page.SaveNodeSettings(*images);
    // SaveNodeSettings changes the images in memory. They must be stored before StoredImage can
    // find the new values in the project.
    ASSERT_TRUE(images->Store());
    EXPECT_EQ(StoredImage("nciSndHrtBt").Word("SndHrtBt"), 550);
    EXPECT_EQ(StoredImage("nciRcvHrtBt").Word("RcvHrtBt"), 3000);
    EXPECT_EQ(StoredImage("nciApplVer").Byte("ApplicationType"), 0);
    EXPECT_EQ(StoredImage("nciDeviceName").Bytes(), pluginkit::CDeviceAccess::DeviceNameImage("FCU_1"));
}

} // namespace
