// Remote I/O modules associated with the plant controller and its remote outputs: the slot a module
// takes with its bindings, rows and command outputs, an association the binding library refuses
// half-way, the module's points from its names and selection, the attribute entries they write, and
// the remote output tables from binding to save.
#include "CNVBindHelper.h"
#include "NameTables.h"
#include "QueryRows.h"
#include "RemoteIOSlots.h"
#include "RemoteAssociation.h"
#include "RemoteInputTable.h"
#include "RemoteOutputTable.h"
#include "VN36CFixture.h"

#include <memory>

using namespace vn36c;

namespace {

// The four bases are slot 0's variable indexes in the VN36C. A slot holds four sensor inputs, one
// analog input variable and eight commands, so slot 1 begins at 124 + 4 = 128, 136 + 1 = 137 and
// 90 + 8 = 98, the offsets the first test adds.
constexpr int kSensorBase = 124; // "nviRemoteSensor_0"
constexpr int kRioAiBase = 136;  // "nviRioAi_0"
constexpr int kCommandBase = 90; // "nvoRemoteCmd_0"
constexpr int kFreeBase = 329;   // "nvoDigCmdFree_0"
constexpr int kDlcShed = 35;     // the fan coil's "nviDlcShed"

// One VN36C with four remote I/O modules and a fan coil. Tests act through Associate and Bind,
// then compare what Bindings, Rows and EveryRow read from the project with what the in-memory
// output table says. Associate hands that same table to the association, so a test can prepare
// entries in it beforehand and look for command marks in it afterwards.
class RemotePoints : public VN36CTest {
protected:
    void SetUp() override
    {
        VN36CTest::SetUp();
        for (int i = 0; i < 4; ++i)
            ASSERT_NE(Add(QStringLiteral("RIO%1").arg(i + 1), ctype::RIO, 20 + i), nullptr);
        ASSERT_NE(Add("FCU1", ctype::FCU, 30), nullptr);
        // The second argument picks the kind of output: 1 for the analog table here, 0 for the
        // digital table that RemoteOutputs builds.
        m_analogTable = std::make_unique<CRemoteOutputTable>(context(), 1);
        context().SetCallback(plugintest::HostCallback<>::Notify);
        // The report list belongs to a static function, so it outlives a test. Emptying it and the
        // messages last lets the tests compare whole lists and exact counts without entries from
        // setup or an earlier test.
        Reports().clear();
        messages().clear();
    }
    static QStringList& Reports() { return plugintest::HostCallback<>::Reports(); }

    // Gives 1 when the module is associated, 0 when a binding was refused and -1 when no slot is
    // free. The slot is kept in m_slot on failure too, where the tests expect -1.
    int Associate(const QString& module)
    {
        CRemoteAssociation association(context(), VN36C(), Record(module), Analog());
        const int result = association.Associate();
        m_slot = association.Slot();
        return result;
    }
    // Both records are read at the time of the call. The explicit code tells who made a binding:
    // the tests pass 0 for an ordinary one, -301 for one like those the output table makes, and 1
    // for one made by the user.
    bool Bind(const QString& source, const QString& sourceNv, const QString& destination, const QString& destinationNv,
              int explicitBinding = 0)
    {
        const ControllerData s = Record(source), d = Record(destination);
        return pluginkit::CNVBindHelper(short(s.Network_ID)).BindNVs(s, d, sourceNv, destinationNv, 0, 2,
                                                                     explicitBinding) == 1;
    }
    // The bindings between the VN36C and the controller: output index, input index, explicit code.
    QStringList Bindings(const QString& other)
    {
        // The four parameters cover both directions: first the other controller feeding the VN36C,
        // then the VN36C feeding it. Sorting by ID makes the sequence of the bindings part of what
        // the tests compare, not just their presence.
        return testsupport::queryRows(
            Db(),
            "SELECT \"Output_NV_Index\", \"Input_NV_Index\", \"Explicit_Binding\" FROM \"Controller_Binding\" WHERE "
            "(\"Output_Controller_ID\" = ? AND \"Input_Controller_ID\" = ?) OR (\"Output_Controller_ID\" = ? AND "
            "\"Input_Controller_ID\" = ?) ORDER BY \"ID\"",
            {Record(other).Controller_ID, kNode, kNode, Record(other).Controller_ID});
    }
    QStringList Rows(const QString& module)
    {
        // The VN36C's variable comes first whichever way the data flows; the type tells the
        // direction, 1 for a value from the module and 0 for a command to it.
        return testsupport::queryRows(Db(),
                                      "SELECT \"Master_nv\", \"Remote_nv\", \"NV_Type\" FROM \"Associate\" WHERE "
                                      "\"Remote_id\" = ? ORDER BY \"ID\"",
                                      {Record(module).Controller_ID});
    }
    // Every row of every table of the project.
    QStringList EveryRow()
    {
        // A table name cannot be a bound parameter, so it goes quoted into the statement. Sorting
        // by rowid gives two snapshots the same order, so they can be compared as plain lists. A
        // temporary trigger is not in sqlite_master and so does not show up here.
        QStringList rows;
        for (const QString& table :
             testsupport::queryRows(Db(), "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))
            for (const QString& row : testsupport::queryRows(Db(), QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table)))
                rows << table + ": " + row;
        return rows;
    }
    QList<int> RioCommands()
    {
        // Scans the table the association was given, so it shows the marks left in memory rather
        // than the bindings in the project.
        QList<int> outputs;
        for (int k = 0; k < CRemoteOutputTable::kOutputs; ++k)
            if (Analog().IsRioCommand(k))
                outputs << k;
        return outputs;
    }

    CRemoteOutputTable& Analog() { return *m_analogTable; }

    std::unique_ptr<CRemoteOutputTable> m_analogTable;
    int m_slot = -1;
};

TEST_F(RemotePoints, ANewModuleTakesTheFirstFreeSlotUntilNoneIsLeft)
{
    // Slot 0's first sensor input is fed already: the module takes slot 1.
    ASSERT_TRUE(Bind("RIO4", "nvoRemoteDigIn[0]", kName, models::rioslots::SensorInput(0, 0)));
    // The table is filled from the project before the association receives it, as it would be for
    // a sheet that has just been opened.
    Analog().ReadFromBindings();
    ASSERT_EQ(Associate("RIO1"), 1);
    EXPECT_EQ(m_slot, 1);
    QStringList bindings, rows;
    for (int n = 0; n < 4; ++n) {
        // With slot 1 this runs from "11|128|0" to "14|131|0": the module's outputs 11 to 14 feed
        // the second group of four sensor inputs.
        bindings << QStringLiteral("%1|%2|0").arg(11 + n).arg(kSensorBase + 4 + n);
        rows << QStringLiteral("nviRemoteSensor_%1|nvoRemoteDigIn[%2]|1").arg(4 + n).arg(n);
    }
    // The analog inputs share one variable, so a slot needs just one binding for them, here
    // "26|137|0".
    bindings << QStringLiteral("26|%1|0").arg(kRioAiBase + 1);
    rows << "nviRioAi_1|nvoRioAi|1";
    for (int j = 0; j < 8; ++j) {
        // Commands flow the other way, so the VN36C's index is the output: "98|3|0" up to
        // "105|10|0". They come after the five inputs, which gives 13 bindings for a module.
        bindings << QStringLiteral("%1|%2|0").arg(kCommandBase + 8 + j).arg(3 + j);
        rows << QStringLiteral("nvoRemoteCmd_%1|nviRemoteCmd[%2]|0").arg(8 + j).arg(j);
    }
    EXPECT_EQ(Bindings("RIO1"), bindings);
    EXPECT_EQ(Rows("RIO1"), rows);
    EXPECT_EQ(RioCommands(), (QList<int>{8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(messages().count(), 0);

    // The project's bindings say the same when a sheet opens again: command outputs, never offered.
    CRemoteOutputTable reread(context(), 1);
    // This table has seen nothing but the project, so the marks on commands 8 to 15 must come from
    // the bindings. Output 7 belongs to slot 0, where only a sensor input is bound, and so it is
    // no command.
    reread.ReadFromBindings();
    EXPECT_EQ(reread.Entry(8).controller, "RIO1");
    EXPECT_TRUE(reread.IsRioCommand(8));
    EXPECT_FALSE(reread.IsRioCommand(7));

    // Slot 2 is the last one. With slot 0 blocked by a single bound input and slot 1 held by RIO1,
    // the next module finds nothing.
    ASSERT_EQ(Associate("RIO2"), 1);
    EXPECT_EQ(m_slot, 2);
    // A fourth module: nothing bound, nothing recorded.
    EXPECT_EQ(Associate("RIO3"), -1);
    EXPECT_EQ(m_slot, -1);
    // The query looks in both directions, so an empty list rules out inputs and commands alike.
    EXPECT_TRUE(Bindings("RIO3").isEmpty());
    EXPECT_TRUE(Rows("RIO3").isEmpty());
}

TEST_F(RemotePoints, ACommandOutputWithATargetIsLeftOutAndNamed)
{
    Analog().ReadFromBindings();
    // The target exists only in the table, as nothing is committed. The association therefore has
    // to heed entries not yet saved as well as the project's bindings.
    Analog().SetEntry({3, "FCU1", "DLC Shed", 98});
    Analog().SetConfigured(3, 1);
    // A busy command neither fails the association nor costs the module its slot: the result is
    // still 1, in slot 0, and the user learns of the gap from the message.
    ASSERT_EQ(Associate("RIO1"), 1);
    EXPECT_EQ(m_slot, 0);
    EXPECT_EQ(RioCommands(), (QList<int>{0, 1, 2, 4, 5, 6, 7}));
    // Four sensor inputs, the analog input and seven of the eight commands make 12; the command
    // left out gets no row.
    EXPECT_EQ(Rows("RIO1").size(), 12);
    EXPECT_EQ(messages().texts(),
              QStringList{"The following NVs :nvoRemoteCmd_3, can not be bound as they are used by other controllers. "
                          "The corresponding RIO DO points will not be displayed in the remote point selection dialog."});
}

TEST_F(RemotePoints, ABindingRefusedAtTheLastPairLeavesTheProjectAsItWas)
{
    // The VN36C is commissioned: an association that went through would tell the host.
    Db().SetControllerConfigState(VN36C().Network_ID, VN36C().Subnet_ID, kNode, 2);
    Analog().ReadFromBindings();
    // The trigger refuses output index 90 + 7 = 97, slot 0's last command and the last of the 13
    // pairs, so twelve bindings have already gone in when the failure comes. Being temporary, it
    // leaves the project's own schema as it is.
    Db().ExecuteSQL(QStringLiteral("CREATE TEMP TRIGGER \"refuse_last\" BEFORE INSERT ON main.\"Controller_Binding\" "
                                   "WHEN NEW.\"Output_NV_Index\" = %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                        .arg(kCommandBase + 7));
    // Taken after the configuration state was changed, so the only thing that could make a
    // difference is the association itself.
    const QStringList before = EveryRow();
    // 0 is a refused binding, unlike the -1 of a full controller. All traces have to go: the rows,
    // the slot, the command marks in the table and the report to the host.
    EXPECT_EQ(Associate("RIO1"), 0);
    EXPECT_EQ(m_slot, -1);
    EXPECT_EQ(EveryRow(), before);
    EXPECT_TRUE(Reports().isEmpty());
    EXPECT_TRUE(RioCommands().isEmpty());
    EXPECT_EQ(messages().count(), 0);

    Db().ExecuteSQL("DROP TRIGGER temp.\"refuse_last\"");
    // The same association succeeds in slot 0 once the trigger is gone, which shows that the
    // failed attempt left no slot or command taken, in the project or in memory. The host is told
    // now, once.
    ASSERT_EQ(Associate("RIO1"), 1);
    EXPECT_EQ(m_slot, 0);
    EXPECT_EQ(Reports(), QStringList{"VN36C_1|1"});
}

// A module of slot 0 whose names and I/O selection the tests set.
class RemoteInputs : public RemotePoints {
protected:
    void SetUp() override
    {
        RemotePoints::SetUp();
        Analog().ReadFromBindings();
    }
    // A failed ASSERT leaves only this helper, not the test that called it; the same goes for the
    // other void helpers.
    void AssociateModule() { ASSERT_EQ(Associate("RIO1"), 1); }
    // Names "AIn"/"DIn"/"DOn" with units: analog inputs 60 + n, digital 240 + n, outputs 230 + n.
    void StoreNames(const QString& module = "RIO1")
    {
        // All the edits go into one image, which reaches the project with the Store at the end.
        // Each kind has its own unit range, so a mixed-up unit shows: AI1 gets 61, DI1 gets 241
        // and DO8 gets 238.
        pluginkit::CConfigImage names = pluginkit::CConfigImage::FV(Record(module), "InputNameInfo");
        for (int n = 1; n <= 6; ++n) {
            names.SetText(QStringLiteral("Ai%1Name").arg(n), QStringLiteral("AI%1").arg(n));
            names.SetByte(QStringLiteral("Ai%1Unit").arg(n), std::uint8_t(60 + n));
        }
        for (int n = 1; n <= 4; ++n) {
            names.SetText(QStringLiteral("Di%1Name").arg(n), QStringLiteral("DI%1").arg(n));
            names.SetByte(QStringLiteral("Di%1Unit").arg(n), std::uint8_t(240 + n));
        }
        for (int n = 1; n <= 8; ++n) {
            names.SetText(QStringLiteral("Do%1Name").arg(n), QStringLiteral("DO%1").arg(n));
            names.SetByte(QStringLiteral("Do%1Unit").arg(n), std::uint8_t(230 + n));
        }
        ASSERT_TRUE(names.Store());
    }
    // Values are given by their enumeration names, and a name that is not accepted fails the test
    // with the field shown. Fields that are not listed keep what the stored image holds.
    void Select(const std::vector<std::pair<const char*, const char*>>& values)
    {
        pluginkit::CConfigImage select = pluginkit::CConfigImage::NV(Record("RIO1"), "nciIoSelect");
        for (const auto& [field, value] : values)
            ASSERT_TRUE(select.SetEnumName(field, value)) << field;
        ASSERT_TRUE(select.Store());
    }
    int Import(CRemoteInputTable& inputs)
    {
        // The import finds the module by subnet and node, not by name; the leading 0 is the slot
        // that receives the names.
        const ControllerData module = Record("RIO1");
        return inputs.ImportRioPointNames(0, std::uint8_t(module.Subnet_ID), std::uint8_t(module.Controller_ID));
    }
    AttributeEntry EntryOf(int entry)
    {
        const nametables::UserAttributeTable table(Db(), VN36C());
        // An entry that is not there reads as an empty one, so the tests can compare fields
        // without checking first.
        return table.Entry(entry).value_or(AttributeEntry{});
    }
    // The entries as a save writes them.
    void Save(CRemoteInputTable& inputs)
    {
        nametables::UserAttributeTable table(Db(), VN36C());
        // 31 is the first entry of the remote inputs: slot 0's six analog inputs take 31 to 36,
        // slot 1 begins at 37, and the digital inputs follow the three slots' 18 analog ones at
        // 49.
        int entry = 31;
        ASSERT_EQ(inputs.WriteUserAttributeEntries(entry, table), 1);
        ASSERT_TRUE(table.Store());
    }
};

TEST_F(RemoteInputs, TheModulesSelectionConfiguresItsPoints)
{
    StoreNames();
    // Command output 3 drives the fan coil: the module's DO4, on command 4, stays out.
    Analog().SetEntry({3, "FCU1", "DLC Shed", 98});
    AssociateModule();
    // The association has just named nvoRemoteCmd_3 as in use; that message is not part of what
    // follows.
    messages().clear();
    Select({{"Ai1ResistiveInput", "OUTDOOR_TEMP_PT3000"}, {"Ai2ResistiveInput", "UNUSED_RAI"},
            {"Ai5VoltageInput", "SPACE_CO2_AI"}, {"Ai6VoltageInput", "UNUSED_VAI"}, {"DigitalIn1Sel1", "UNUSED_DI"},
            {"DigitalIn2Sel1", "ACTIVE_OPEN"}, {"DigitalOut1Select", "DISCRETE3"}, {"DigitalOut2Select", "UNUSED_OUT"},
            {"DigitalOut3Select", "FLOAT1_CLOSE"}, {"DigitalOut4Select", "MODULATE4"},
            {"DigitalOut5Select", "FLOAT2_OPEN"}, {"DigitalOut6Select", "MODULATE6"}});
    // Opened after Select has stored its values, so this second edit builds on them. The byte is
    // set directly because 99 has no enumeration name to set it by.
    pluginkit::CConfigImage select = pluginkit::CConfigImage::NV(Record("RIO1"), "nciIoSelect");
    ASSERT_TRUE(select.SetByte("Ai3ResistiveInput", 99)); // no such value: the point is left as it was
    ASSERT_TRUE(select.Store());

    // The order counts: the points are registered, the names imported, the controller named, and
    // the selection applied last, because it replaces the imported names of unused points with the
    // unconfigured text.
    CRemoteInputTable inputs(context(), Analog());
    inputs.RegisterPoints();
    ASSERT_EQ(Import(inputs), 1);
    inputs.SetControllerName(0, "RIO1");
    ASSERT_EQ(inputs.ApplyRioIoSelection(0, "RIO1"), 1);

    const QString unused = "**Unconfigured Remote Point**";
    // Taken after the selection was applied, which is what sets the configured state being
    // checked. Input 2, with the value 99, differs from an unused one: it is not configured
    // either, yet it keeps its imported name "AI3".
    const CIndexData analog = Table(table::AnalogPoints), digital = Table(table::DigitalPoints);
    const struct {
        int input;
        bool configured;
        QString name;
    } analogInputs[] = {{0, true, "AI1"}, {1, false, unused}, {2, false, "AI3"},
                        {3, false, unused}, {4, true, "AI5"}, {5, false, unused}};
    for (const auto& c : analogInputs) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(analog.IsConfigured(category::RemoteAnalogInputs, c.input), c.configured);
        EXPECT_EQ(inputs.Slot(0).analogNames[std::size_t(c.input)], c.name);
    }
    EXPECT_EQ(inputs.Slot(0).analogUnits[0], 61);
    EXPECT_FALSE(digital.IsConfigured(category::RemoteDigitalInputs, 0));
    EXPECT_EQ(inputs.Slot(0).digitalNames[0], unused);
    EXPECT_TRUE(digital.IsConfigured(category::RemoteDigitalInputs, 1));
    EXPECT_EQ(inputs.Slot(0).digitalUnits[1], 242);
    // DO1 runs on command 3 as a digital output, DO5 and DO6 as analog ones; DO3 closes a pair.
    const CIndexData analogOutputs = Table(table::AnalogOutputs), digitalOutputs = Table(table::DigitalOutputs);
    // Command numbers in the selection count from 1 and table outputs from 0. DISCRETE3 is thus
    // output 2 and free, while MODULATE4 is output 3, which the fan coil has, so DO4 appears in
    // neither list.
    QList<int> asDigital, asAnalog;
    for (int j = 0; j < 8; ++j) {
        if (digitalOutputs.IsConfigured(category::RemoteIoDigitalOutputs, j))
            asDigital << j;
        if (analogOutputs.IsConfigured(category::RemoteIoAnalogOutputs, j))
            asAnalog << j;
    }
    EXPECT_EQ(asDigital, QList<int>{0});
    EXPECT_EQ(asAnalog, (QList<int>{4, 5}));
    // The outputs' names went into the VN36C's entries at once.
    EXPECT_EQ(EntryOf(131).name, "DO1");
    // Entries 131 to 138 are DO1 to DO8. No save has run, so the import wrote them, and DO8 is
    // there although the test gave it no selection.
    EXPECT_EQ(EntryOf(138).name, "DO8");
    EXPECT_EQ(EntryOf(138).unit, 238);
}

TEST_F(RemoteInputs, AModuleImageStoredBeforeTheDigitalUnitsReadsNoUnit)
{
    AssociateModule();
    // 330 bytes: names and analog units only.
    QString image(2 * 330, QLatin1Char('0'));
    image.replace(0, 4, "4f41"); // "OA"
    // The image is hex text with two characters for a byte, so byte 108, the first analog unit,
    // starts at character 216.
    image.replace(2 * 108, 2, "40");
    ASSERT_TRUE(StoreFV(Record("RIO1"), "InputNameInfo", image));
    CRemoteInputTable inputs(context(), Analog());
    inputs.RegisterPoints();
    ASSERT_EQ(Import(inputs), 1);
    EXPECT_EQ(inputs.Slot(0).analogNames[0], "OA");
    EXPECT_EQ(inputs.Slot(0).analogUnits[0], 0x40);
    // 95 is the code for no unit. Units that lie beyond the end of a short image get it, rather
    // than a zero, and the import carries it on into the outputs' entries.
    EXPECT_EQ(inputs.Slot(0).digitalUnits, (std::array<std::uint8_t, 4>{95, 95, 95, 95}));
    EXPECT_EQ(inputs.Slot(0).outputUnits[7], 95);
    EXPECT_EQ(EntryOf(138).unit, 95);
}

TEST_F(RemoteInputs, TheEntriesASaveWritesAndWhatTheNextSheetReadsFromThem)
{
    AssociateModule();
    StoreNames();
    // AI2 and DI4 are unused, so the save has both an analog and a digital entry to clear between
    // entries it fills.
    Select({{"Ai1ResistiveInput", "OUTDOOR_TEMP_PT3000"}, {"Ai2ResistiveInput", "UNUSED_RAI"},
            {"Ai3ResistiveInput", "RETURN_TEMP_PT3000"}, {"Ai4ResistiveInput", "RETURN_TEMP_PT3000"},
            {"Ai5VoltageInput", "SPACE_CO2_AI"}, {"Ai6VoltageInput", "SPACE_CO2_AI"}, {"DigitalIn1Sel1", "ACTIVE_OPEN"},
            {"DigitalIn2Sel1", "ACTIVE_OPEN"}, {"DigitalIn3Sel1", "ACTIVE_OPEN"}, {"DigitalIn4Sel1", "UNUSED_DI"}});
    // Slot 1 is free, yet its entries hold a name.
    {
        nametables::UserAttributeTable table(Db(), VN36C());
        ASSERT_TRUE(table.SetName(37, "LEFT OVER"));
        ASSERT_TRUE(table.Store());
    }
    {
        // The first sheet lives in its own block, so it is gone before the second one reads the
        // project.
        CRemoteInputTable inputs(context(), Analog());
        inputs.RegisterPoints();
        ASSERT_EQ(Import(inputs), 1);
        inputs.SetControllerName(0, "RIO1");
        ASSERT_EQ(inputs.ApplyRioIoSelection(0, "RIO1"), 1);
        Save(inputs);
    }
    const ControllerData module = Record("RIO1");
    const AttributeEntry first = EntryOf(31);
    EXPECT_EQ(first.name, "AI1");
    EXPECT_EQ(first.subnet, module.Subnet_ID);
    EXPECT_EQ(first.node, module.Controller_ID);
    // The entry points at the source in the module: 26 is the output index of nvoRioAi, and 11
    // further down that of nvoRemoteDigIn[0], the same indexes the bindings use.
    EXPECT_EQ(first.nvIndex, 26);
    EXPECT_EQ(first.byteOffset, 0);
    // The analog inputs are four bytes apart within the one variable, so AI6 is at 5 * 4 = 20.
    EXPECT_EQ(EntryOf(36).byteOffset, 20);
    EXPECT_EQ(EntryOf(32).name, "") << "an unused input's entry is cleared";
    EXPECT_EQ(EntryOf(32).nvIndex, 0);
    const AttributeEntry digital = EntryOf(49);
    EXPECT_EQ(digital.name, "DI1");
    EXPECT_EQ(digital.nvIndex, 11);
    // The module's own unit for DI1 is 240 + 1 = 241, while the entry holds 251: a digital input's
    // unit is not copied unchanged into its entry.
    EXPECT_EQ(digital.unit, 251);
    EXPECT_EQ(EntryOf(52).name, "");
    EXPECT_EQ(EntryOf(37).name, "") << "a free slot's entries are cleared";

    // The module renamed since: the next sheet finds it by its address.
    Db().ExecuteSQL("UPDATE \"Controllers\" SET \"Controller_Name\" = 'RIO1B' WHERE \"Controller_Name\" = 'RIO1'");
    // Drops what the first sheet registered, so the configured states checked below can only come
    // from the new reading.
    context().Tables().Clear();
    CRemoteInputTable reread(context(), Analog());
    reread.RegisterPoints();
    // No import and no call to set the name is needed here: subnet and node in the entries lead to
    // the module, and its present name is taken from there.
    ASSERT_EQ(reread.ReadFromUserAttributes(), 1);
    QString name;
    ASSERT_EQ(reread.GetName(0, name), 1);
    EXPECT_EQ(name, "RIO1B");
    // Names read back from the entries carry the controller's name in front, unlike the bare "AI1"
    // that an import leaves in the slot.
    EXPECT_EQ(reread.Slot(0).analogNames[0], "RIO1B:AI1");
    EXPECT_EQ(reread.Slot(0).digitalNames[1], "RIO1B:DI2");
    EXPECT_EQ(reread.Slot(0).outputNames[0], "RIO1B:DO1");
    // The entries hold names but no selection; the module's stored selection is applied again as
    // part of the reading, so AI1 is configured and the unused AI2 is not.
    EXPECT_TRUE(Table(table::AnalogPoints).IsConfigured(category::RemoteAnalogInputs, 0));
    EXPECT_FALSE(Table(table::AnalogPoints).IsConfigured(category::RemoteAnalogInputs, 1));
    EXPECT_TRUE(reread.Slot(1).controller.isEmpty());
}

TEST_F(RemoteInputs, AModuleWhoseSelectionCannotBeReadKeepsItsEntriesAndIsNamed)
{
    AssociateModule();
    StoreNames();
    Select({{"Ai1ResistiveInput", "OUTDOOR_TEMP_PT3000"}});
    {
        // A complete first sheet fills entry 31, so there is something to lose later.
        CRemoteInputTable inputs(context(), Analog());
        inputs.RegisterPoints();
        ASSERT_EQ(Import(inputs), 1);
        inputs.SetControllerName(0, "RIO1");
        inputs.ApplyRioIoSelection(0, "RIO1");
        Save(inputs);
    }
    ASSERT_EQ(EntryOf(31).name, "AI1");
    const ControllerData module = Record("RIO1");
    Db().ExecuteSQL(QStringLiteral("DELETE FROM \"Config_NV\" WHERE \"NVName\" = 'nciIoSelect' AND \"Controller_ID\" = %1")
                        .arg(module.Controller_ID));
    messages().clear();
    context().Tables().Clear();
    CRemoteInputTable inputs(context(), Analog());
    inputs.RegisterPoints();
    // A selection that cannot be read does not fail the reading; it costs the module its
    // configured points and yields one message.
    ASSERT_EQ(inputs.ReadFromUserAttributes(), 1);
    EXPECT_EQ(messages().texts(), QStringList{"The I/O selection (nciIoSelect) of the remote I/O module RIO1 cannot be "
                                              "read: its points stay unconfigured."});
    EXPECT_FALSE(Table(table::AnalogPoints).IsConfigured(category::RemoteAnalogInputs, 0));
    const AttributeEntry before = EntryOf(31);
    // A save clears the entries of unconfigured inputs, as it does for an unused one. Here the
    // state is unknown rather than unused, so the entries stay, or one unreadable image would wipe
    // the module's names from the project.
    Save(inputs);
    EXPECT_EQ(EntryOf(31).name, before.name);
    EXPECT_EQ(EntryOf(31).nvIndex, before.nvIndex);
}

// The remote output tables: a digital output from assignment to its binding, a release and a cancel,
// the outputs bound by the user, and a binding that cannot be made.
class RemoteOutputs : public RemotePoints {
protected:
    void SetUp() override
    {
        RemotePoints::SetUp();
        m_digitalTable = std::make_unique<CRemoteOutputTable>(context(), 0);
        Digital().ReadFromBindings();
    }
    QStringList FanCoilBindings() { return Bindings("FCU1"); }
    // A reference of a loop to remote digital output k, as a page adds it.
    void Use(int k)
    {
        m_fields.push_back(std::make_unique<std::uint16_t>(std::uint16_t(kFirstRemoteDigitalOutput + k)));
        ASSERT_EQ(Table(table::DigitalOutputs).AddReference(m_fields.back().get(), 0, 1), status::Success);
    }

    CRemoteOutputTable& Digital() { return *m_digitalTable; }

    std::unique_ptr<CRemoteOutputTable> m_digitalTable;
    std::vector<std::unique_ptr<std::uint16_t>> m_fields;
};

TEST_F(RemoteOutputs, AnAssignedOutputIsBoundOnceWhenSaved)
{
    Digital().SetEntry({0, "FCU1", "DLC Shed", 95});
    Digital().SetConfigured(0, 1);
    EXPECT_EQ(Digital().DisplayName(0), "FCU1:DLC Shed");
    Use(0);
    // Commit writes the bindings, and Committed then settles which outputs still count as changed,
    // so the two are called in that order.
    ASSERT_EQ(Digital().Commit(), 1);
    Digital().Committed();
    // The expected row is "329|35|-301"; -301 is the code the table gives its own bindings, which
    // sets them apart from the user's.
    const QStringList bound{QStringLiteral("%1|%2|-301").arg(kFreeBase).arg(kDlcShed)};
    EXPECT_EQ(FanCoilBindings(), bound);
    // The row's content would look the same if the binding had been removed and made again, so the
    // IDs are compared instead.
    const QString row = testsupport::queryRows(Db(), "SELECT \"ID\" FROM \"Controller_Binding\"").join(',');
    // A second save leaves the binding as it stands.
    ASSERT_EQ(Digital().Commit(), 1);
    EXPECT_EQ(testsupport::queryRows(Db(), "SELECT \"ID\" FROM \"Controller_Binding\"").join(','), row);

    // The next sheet reads it back configured.
    context().Tables().Clear();
    CRemoteOutputTable reread(context(), 0);
    reread.ReadFromBindings();
    EXPECT_TRUE(reread.IsConfigured(0));
    EXPECT_EQ(reread.DisplayName(0), "FCU1:DLC Shed");
    // The lookup goes by the full display name, controller and input together, and gives -1 when
    // no output has it.
    EXPECT_EQ(reread.FindOutput("FCU1:DLC Shed"), 0);
    EXPECT_EQ(reread.FindOutput("FCU1:Other"), -1);
}

TEST_F(RemoteOutputs, AReleasedOutputComesBackOnCancelUnlessItsLastUserLetItGo)
{
    ASSERT_NE(Add("FCU2", ctype::FCU, 31), nullptr);
    ASSERT_TRUE(Bind(kName, "nvoDigCmdFree_0", "FCU1", "nviDlcShed", -301));
    ASSERT_TRUE(Bind(kName, "nvoDigCmdFree_1", "FCU2", "nviDlcShed", -301));
    context().Tables().Clear();
    // A table of its own, because the fixture's digital table was read before these two bindings
    // were made.
    CRemoteOutputTable outputs(context(), 0);
    outputs.ReadFromBindings();
    // Output 1 released by its last user, output 0 replaced in a choice, and the dialog cancelled:
    // output 0 comes back, output 1 has nothing to come back to.
    outputs.SetConfigured(1, 0);
    // An entry without a controller is what marks a final release. Output 0 is merely set
    // unconfigured and keeps its entry, so there is something for the cancel to restore.
    outputs.SetEntry({1, QString(), "UNCONFIGURED", 0});
    outputs.SetConfigured(0, 0);
    EXPECT_EQ(outputs.DisplayName(0), "**Unconfigured Remote Point**");
    // This is the cancel. Output 0 gets back its name and its configured state, while output 1,
    // with no controller in its entry, shows the bare text without a "controller:" in front.
    outputs.RefreshAll(0);
    EXPECT_EQ(outputs.DisplayName(0), "FCU1:DLC Shed");
    EXPECT_TRUE(Table(table::DigitalOutputs).IsConfigured(category::RemoteDigitalOutputs, 0));
    EXPECT_EQ(outputs.DisplayName(1), "UNCONFIGURED");
    EXPECT_FALSE(Table(table::DigitalOutputs).IsConfigured(category::RemoteDigitalOutputs, 1));
    // Saved: output 1's binding goes and none is made for it; output 0 is bound again.
    ASSERT_EQ(outputs.Commit(), 1);
    EXPECT_TRUE(Bindings("FCU2").isEmpty());
    EXPECT_EQ(FanCoilBindings(), QStringList{QStringLiteral("%1|%2|-301").arg(kFreeBase).arg(kDlcShed)});
}

TEST_F(RemoteOutputs, AnOutputTheUserBoundIsNeverOfferedNorUnbound)
{
    ASSERT_TRUE(Bind(kName, "nvoDigCmdFree_0", "FCU1", "nviDlcShed", 1));
    context().Tables().Clear();
    CRemoteOutputTable outputs(context(), 0);
    outputs.ReadFromBindings();
    // The code 1 makes the output the user's, so the search for a free output skips it and offers
    // output 1.
    EXPECT_EQ(outputs.HasExplicitBinding(0), 1);
    EXPECT_EQ(outputs.FindFreeOutput(), 1);
    outputs.RefreshAll(1);
    EXPECT_TRUE(Table(table::DigitalOutputs).IsConfigured(category::RemoteDigitalOutputs, 0)) << "no point uses it";
    // Releasing the output has no effect on the project: the commit succeeds, and the binding is
    // still there with its code 1 rather than -301.
    outputs.SetConfigured(0, 0);
    ASSERT_EQ(outputs.Commit(), 1);
    EXPECT_EQ(FanCoilBindings(), QStringList{QStringLiteral("%1|%2|1").arg(kFreeBase).arg(kDlcShed)});
}

TEST_F(RemoteOutputs, ABindingThatCannotBeMadeFailsTheSaveAndStaysChanged)
{
    Digital().SetEntry({2, "FCU1", "No Such Input", 95});
    Digital().SetConfigured(2, 1);
    EXPECT_EQ(Digital().Commit(), 0);
    EXPECT_EQ(Digital().Failures(), QStringList{"nvoDigCmdFree_2 -> FCU1:No Such Input"});
    // Called after a failed commit on purpose: it must not settle the output that failed. Still
    // marked as changed, the output can be tried again by a later save.
    Digital().Committed();
    EXPECT_TRUE(Digital().IsChanged(2));
    EXPECT_TRUE(FanCoilBindings().isEmpty());
}

TEST_F(RemoteOutputs, TheModulesCommandOutputsAreLeftAlone)
{
    ASSERT_EQ(Associate("RIO1"), 1);
    context().Tables().Clear();
    CRemoteOutputTable outputs(context(), 1);
    outputs.ReadFromBindings();
    // RIO1 is in slot 0 and holds outputs 0 to 7, so 8 is the first one free for a point.
    EXPECT_EQ(outputs.FindFreeOutput(), 8);
    // The display name of a command output does not find it again, so a page cannot pick it by its
    // text.
    EXPECT_EQ(outputs.FindOutput(outputs.DisplayName(0)), -1);
    // Neither a release nor a cancel may touch a command output: it does not become changed, so
    // the commit finds nothing to do and all 13 bindings (4 + 1 + 8) stay.
    outputs.SetConfigured(0, 0);
    outputs.RefreshAll(0);
    EXPECT_FALSE(outputs.IsChanged(0));
    ASSERT_EQ(outputs.Commit(), 1);
    EXPECT_EQ(Bindings("RIO1").size(), 13);
    EXPECT_TRUE(Table(table::AnalogOutputs).GetPointNameAt(category::RemoteAnalogOutputs, 0).isEmpty())
        << "never registered";
}

} // namespace
