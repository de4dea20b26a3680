// The digital inputs' records in the project: the file variable, record 208 and the attribute entries
// (contacts, counters and meters on their NVs, a third counter without one), the limits of two
// counters, meters and occupancy sensors, what a stored input becomes by its kind, a stored input the
// page cannot take, a declined unconfigure, and the report section.
#include "CConfigImage.h"
#include "CDigitalEnggUnits.h"
#include "CImageSet.h"
#include "CIndexData.h"
#include "CPointIndexTables.h"
#include "CReportWriter.h"
#include "CRoleNameTable.h"
#include "DigitalInputs.h"
#include "ExtensionLists.h"
#include "NameTables.h"
#include "TestSupport.h"
#include "VN36C.h"
#include "VN36CFixture.h"

#include <memory>

using namespace vn36c;

namespace {

const QString kConfig = QStringLiteral("Digital_Input_Config");

// Each Read() makes a new page object with new images, so what a test finds after a write comes
// from the project and not from the object that wrote it.
class DigitalInputsData : public VN36CTest {
protected:
    void SetUp() override
    {
        VN36CTest::SetUp();
        // The context gets only the address of m_owners; being a member, it lives as long as the
        // test that may be asked through it.
        context().m_pPropertySheet = &m_owners;
    }
    std::unique_ptr<DigitalInputs> Read()
    {
        auto inputs = std::make_unique<DigitalInputs>(context());
        pluginkit::CProjectImages images(VN36C());
        EXPECT_EQ(inputs->ReadFromDatabase(images), 1);
        return inputs;
    }
    // Store() is called even when the page refused to write and returned 0. A refusal therefore
    // has to leave the images unchanged, or the change would still reach the project.
    int Write(DigitalInputs& inputs)
    {
        pluginkit::CProjectImages images(VN36C());
        const int written = inputs.WriteToDatabase(images);
        EXPECT_TRUE(images.Store());
        return written;
    }
    void WriteEntries(const DigitalInputs& inputs)
    {
        nametables::UserAttributeTable table(Db(), VN36C());
        // Entry 9 is the first digital input's. All eight inputs move the number on, configured or
        // not, so it ends at 9 + 8 = 17 and the caller can go on from there.
        int next = 9;
        inputs.WriteUserAttributeNames(next, table);
        EXPECT_EQ(next, 17);
        ASSERT_TRUE(table.Store());
    }
    // Input n (from 1) as an earlier save or another program left it.
    void StoreInput(int n, short kind, short state, short type, float scale)
    {
        // Writes the fields straight into the image, past the page's own checks, so a test can
        // store values that the page would not take. The input number counts from 1 here, while
        // m_inputs counts from 0.
        EditStored(VN36C(), pluginkit::ImageKind::FV, kConfig, [&](pluginkit::CConfigImage& image) {
            image.SetBits(QStringLiteral("Kind%1").arg(n), kind);
            image.SetBits(QStringLiteral("State%1").arg(n), state);
            image.SetBits(QStringLiteral("Type%1").arg(n), type);
            image.SetFloat(QStringLiteral("KwScaleFactor%1").arg(n), scale);
        });
    }
    // An item is a name and a unit code with a '~' between them, such as Door~249. Fewer than
    // eight items make a short record.
    void StoreRecord(const QStringList& items)
    {
        ASSERT_EQ(extlists::StoreItems(Db(), VN36C(), models::vn36c::record::DigitalInputNames, items), 1);
    }
    QString Report(const DigitalInputs& inputs)
    {
        return QString::fromLocal8Bit(testsupport::written([&](std::FILE* file) {
            platform::CReportWriter writer(file, 8, 80, platform::ReportVariant::Plugin);
            inputs.WriteReport(writer);
        }));
    }

    // Stands in for the property sheet. Its answer decides whether an input in use may be
    // unconfigured, and its warnings count how often it was asked.
    Owners m_owners;
};

TEST_F(DigitalInputsData, StoredAndReadBackWithTheirEntries)
{
    auto inputs = Read();
    EXPECT_EQ(inputs->m_inputs[0].name, "Digital_Input_1") << "an empty entry gives the default name";
    EXPECT_FLOAT_EQ(inputs->m_inputs[0].kwScaleFactor, 0) << "a new controller's image is zeros";
    // The two units go to different places: 251 is the attribute entry's, 249 is the displayed one
    // and goes into the record as Door~249.
    inputs->m_inputs[0] = {"Door", {}, 251, 249, dikind::Maintained, 1, ditype::Occupancy, 0.05f};
    inputs->m_inputs[2] = {"Boiler Pulses", {}, 95, 95, dikind::CounterFast, 0, ditype::Plain, 0.05f};
    // This name and "Bell:Push" contain the record's own separators, '~' inside an item and ':'
    // between items.
    inputs->m_inputs[3] = {"Main~Meter", {}, 48, 48, dikind::PulseMeter, 0, ditype::Plain, 2.5f};
    inputs->m_inputs[5] = {"Bell:Push", {}, 251, 251, dikind::Momentary, 0, ditype::Plain, 0.05f};
    // Write() stores the file variable and the record. The attribute entries are a separate step,
    // and without it the names and NV places checked below would not be there.
    ASSERT_EQ(Write(*inputs), 1);
    WriteEntries(*inputs);

    const pluginkit::CConfigImage config = pluginkit::CConfigImage::FV(VN36C(), kConfig);
    EXPECT_EQ(config.Bits("Kind1"), dikind::Maintained);
    EXPECT_EQ(config.Bits("State1"), 1);
    EXPECT_EQ(config.Bits("Type1"), ditype::Occupancy);
    EXPECT_EQ(config.Bits("Kind3"), dikind::CounterFast);
    EXPECT_FLOAT_EQ(config.Float("KwScaleFactor4"), 2.5f);
    EXPECT_FLOAT_EQ(config.Float("KwScaleFactor2"), 0) << "every input written as it is";
    // A colon in a name would split an item in two, so it is dropped and Bell:Push becomes
    // BellPush. A '~' may stay, because reading takes the last one. An unconfigured input keeps
    // its default name and 95 in the record.
    const QStringList record = ExtensionRecord(VN36C(), models::vn36c::record::DigitalInputNames).split(':');
    EXPECT_EQ(record.mid(0, 6), QStringList({"Door~249", "Digital_Input_2~95", "Boiler Pulses~95", "Main~Meter~48",
                                             "Digital_Input_5~95", "BellPush~251"}));

    nametables::UserAttributeTable table(Db(), VN36C());
    const auto entry = [&](int n) { return *table.Entry(n); };
    // Input n has entry n + 8. A contact's byte within its NV follows the input number: input 1 is
    // at offset 0, input 6 at offset 5.
    EXPECT_EQ(entry(9).name, "Door");
    EXPECT_EQ(entry(9).nvIndex, 34);
    EXPECT_EQ(entry(9).byteOffset, 0);
    EXPECT_EQ(entry(9).unit, 251);
    EXPECT_EQ(entry(9).objectId, 100);
    EXPECT_EQ(entry(14).byteOffset, 5) << "input 6 is on_off[6], its sixth byte";
    EXPECT_EQ(entry(14).attributeId, 22);
    // Counters are numbered among themselves, not by input: input 3 is the first counter and so
    // gets NV 184.
    EXPECT_EQ(entry(11).nvIndex, 184) << "the first counter";
    EXPECT_EQ(entry(11).unit, 95);
    EXPECT_EQ(entry(11).attributeId, 26);
    EXPECT_EQ(entry(12).nvIndex, 290);
    EXPECT_EQ(entry(12).unit, 48);
    EXPECT_EQ(entry(12).attributeId, 25);
    EXPECT_EQ(entry(10).nvIndex, 0);
    EXPECT_TRUE(entry(10).name.isEmpty()) << "an unconfigured input's entry is blanked";

    auto back = Read();
    EXPECT_EQ(back->m_inputs[0].name, "Door");
    EXPECT_EQ(back->m_inputs[0].attributeUnit, 251);
    EXPECT_EQ(back->m_inputs[0].displayUnit, 249);
    EXPECT_EQ(back->m_inputs[0].state, 1);
    EXPECT_EQ(back->m_inputs[0].type, ditype::Occupancy);
    EXPECT_EQ(back->m_inputs[3].recordName, "Main~Meter") << "the name is what stands before the last '~'";
    EXPECT_FLOAT_EQ(back->m_inputs[3].kwScaleFactor, 2.5f);
    EXPECT_EQ(back->m_inputs[5].name, "Bell:Push") << "the attribute table's name until the window is set up";
    // Until this call the record's names are only kept beside the others. It puts them in place,
    // so the colon is gone from the sixth name.
    back->TakeRecordNames();
    EXPECT_EQ(back->m_inputs[5].name, "BellPush");
    EXPECT_EQ(back->m_inputs[1].name, "Digital_Input_2");
}

TEST_F(DigitalInputsData, AMissingOrShortRecordGivesTheUnitsOfTheEntriesAndKinds)
{
    StoreInput(1, dikind::Maintained, 0, 0, 0.05f);
    StoreInput(7, dikind::PulseMeter, 0, 0, 1);
    {
        auto inputs = Read();
        // The unit is set on the page and only the entries are written, so the project has an
        // entry with 251 but no record.
        inputs->m_inputs[0].attributeUnit = 251;
        WriteEntries(*inputs);
    }
    auto none = Read();
    EXPECT_EQ(none->m_inputs[0].displayUnit, 251) << "no record: the entry's unit";
    EXPECT_TRUE(none->m_inputs[0].recordName.isEmpty());

    // Two items for eight inputs. For input 1 the record's 249 now goes before the entry's 251,
    // while input 7 has no item and gets 48 from its kind.
    StoreRecord({"Door~249", "Two~95"});
    auto shortRecord = Read();
    EXPECT_EQ(shortRecord->m_inputs[0].displayUnit, 249);
    EXPECT_EQ(shortRecord->m_inputs[1].recordName, "Two");
    EXPECT_EQ(shortRecord->m_inputs[6].displayUnit, 48) << "beyond the record: the kind's unit";
    EXPECT_TRUE(shortRecord->m_inputs[6].recordName.isEmpty());
    // A missing or short record is a normal state: the units are filled in and the user is not
    // told.
    EXPECT_TRUE(messages().texts().isEmpty());
}

TEST_F(DigitalInputsData, TwoOfEachAreOfferedAndAThirdStoredCounterReadsWithoutAnNv)
{
    // Three counters are stored directly, one more than the page would offer. Reading takes them
    // all without a message, so the limit is one on choosing, not on reading.
    for (int n : {1, 2, 3})
        StoreInput(n, dikind::CounterSlow, 0, 0, 0.05f);
    StoreInput(5, dikind::Maintained, 0, ditype::Occupancy, 0.05f);
    StoreInput(6, dikind::Momentary, 1, ditype::Occupancy, 0.05f);
    StoreInput(7, dikind::PulseMeter, 0, 0, 1);
    auto inputs = Read();
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(inputs->CounterCount(), 3);
    EXPECT_FALSE(inputs->OffersCounters(3)) << "a fourth input";
    EXPECT_TRUE(inputs->OffersCounters(2)) << "a counter keeps its kinds";
    // Inputs 5 and 6 already hold the two occupancy sensors, so input 1 is not offered another.
    // Input 5 still is, or its own setting would be missing from its choices.
    EXPECT_FALSE(inputs->OffersOccupancy(0));
    EXPECT_TRUE(inputs->OffersOccupancy(4));
    EXPECT_TRUE(inputs->OffersPulseMeter(0)) << "one meter: another may be";
    inputs->m_inputs[7].kind = dikind::PulseMeter;
    EXPECT_FALSE(inputs->OffersPulseMeter(0));
    EXPECT_TRUE(inputs->OffersPulseMeter(7));

    inputs->m_inputs[2].name = "Third";
    WriteEntries(*inputs);
    nametables::UserAttributeTable table(Db(), VN36C());
    EXPECT_EQ(table.Entry(9)->nvIndex, 184);
    EXPECT_EQ(table.Entry(10)->nvIndex, 185);
    // The counters get 184 and 185 in turn; the third keeps its entry and its name but has NV
    // index 0.
    EXPECT_EQ(table.Entry(11)->nvIndex, 0) << "the numbering gives a third counter no NV";
    EXPECT_EQ(table.Entry(11)->name, "Third");
    EXPECT_EQ(table.Entry(15)->nvIndex, 290);
    EXPECT_EQ(table.Entry(16)->nvIndex, 290) << "both meters on the cascade chain";
}

TEST_F(DigitalInputsData, AStoredInputTakesWhatItsKindKeeps)
{
    // Each row says what is left of the input given by the kind. Only a meter takes the new scale
    // 9; contacts and counters keep the 3.5 from before, and Unconfigured goes back to 0.05.
    // Counters are shown in 95 and meters in 48, whatever unit is passed. A contact takes 249 but
    // turns -1 into 251.
    const struct {
        short kind;
        int unitCode;
        short state, type;
        float scale;
        DigitalInputRecord expected; // name, record name and attribute unit are not compared
    } cases[] = {
        // kind 7 -> 0: back to the defaults
        {dikind::Unconfigured, 249, 1, ditype::Occupancy, 9, {{}, {}, 0, 95, dikind::Unconfigured, 0, 0, 0.05f}},
        {dikind::Maintained, 249, 1, ditype::Occupancy, 9, {{}, {}, 0, 249, dikind::Maintained, 1, 2, 3.5f}},
        {dikind::Momentary, -1, 0, ditype::Plain, 9, {{}, {}, 0, 251, dikind::Momentary, 0, 0, 3.5f}},
        {dikind::CounterSlow, 249, 1, ditype::Plain, 9, {{}, {}, 0, 95, dikind::CounterSlow, 1, 0, 3.5f}},
        {dikind::PulseMeter, 249, 0, ditype::Occupancy, 9, {{}, {}, 0, 48, dikind::PulseMeter, 0, 0, 9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        auto inputs = Read();
        // Every row starts from the same configured meter with state 1 and scale 3.5, so a value
        // that was kept can be told from one that was set.
        inputs->m_inputs[4] = {"Meter", {}, 48, 48, dikind::PulseMeter, 1, ditype::Plain, 3.5f};
        // A meter given the occupancy type drops it and ends with 0, while the maintained contact
        // keeps it.
        inputs->StoreInput(4, {c.kind, c.unitCode, c.state, c.type, c.scale});
        const DigitalInputRecord& stored = inputs->m_inputs[4];
        EXPECT_EQ(stored.kind, c.expected.kind);
        EXPECT_EQ(stored.displayUnit, c.expected.displayUnit);
        EXPECT_EQ(stored.state, c.expected.state);
        EXPECT_EQ(stored.type, c.expected.type);
        EXPECT_FLOAT_EQ(stored.kwScaleFactor, c.expected.kwScaleFactor);
        EXPECT_TRUE(inputs->m_bConfigChanged);
    }
}

TEST_F(DigitalInputsData, AnInputThePageCannotTakeReadsUnconfiguredAndIsNeverWritten)
{
    // Each of the first three has one value the page does not take: scale 1000.5, type 1 and kind
    // 3. The fourth has scale 1000, the largest value still taken.
    StoreInput(2, dikind::Maintained, 0, 0, 1000.5f);
    StoreInput(3, dikind::Momentary, 1, 1, 1);
    StoreInput(4, 3, 0, 0, 1);
    StoreInput(5, dikind::Maintained, 1, 0, 1000);
    auto inputs = Read();
    // One message for each refused input, in the order of the inputs, so message 0 names DI_2.
    ASSERT_EQ(messages().texts().size(), 3);
    for (int i : {0, 1, 2})
        EXPECT_TRUE(messages().texts()[i].contains(QStringLiteral("DI_%1").arg(i + 2))) << i;
    for (int i : {1, 2, 3}) {
        EXPECT_EQ(inputs->m_inputs[std::size_t(i)].kind, dikind::Unconfigured) << i;
        EXPECT_EQ(inputs->m_inputs[std::size_t(i)].state, 0) << i;
        EXPECT_FLOAT_EQ(inputs->m_inputs[std::size_t(i)].kwScaleFactor, 0.05f) << i;
    }
    EXPECT_EQ(inputs->m_inputs[4].kind, dikind::Maintained) << "1000 is still a scale factor";

    ASSERT_EQ(Write(*inputs), 1) << "stored again as read";
    const QString stored = FV(kConfig);
    // Writing replaces the refused 1000.5 by the default 0.05, so the project no longer holds the
    // value that was read.
    EXPECT_FLOAT_EQ(pluginkit::CConfigImage::FV(VN36C(), kConfig).Float("KwScaleFactor2"), 0.05f);
    // A bad scale set on the page itself is different: the write returns 0 and stores nothing,
    // neither the file variable nor the record. The name is there to be searched for in the
    // record.
    inputs->m_inputs[6].kind = dikind::PulseMeter;
    inputs->m_inputs[6].kwScaleFactor = 1000.5f;
    inputs->m_inputs[6].name = "Not stored";
    EXPECT_EQ(Write(*inputs), 0);
    EXPECT_EQ(FV(kConfig), stored);
    EXPECT_FALSE(ExtensionRecord(VN36C(), models::vn36c::record::DigitalInputNames).contains("Not stored"));
}

TEST_F(DigitalInputsData, KindChangesConfigureThePointAndADeclinedUnconfigureKeepsIt)
{
    auto inputs = Read();
    inputs->m_inputs[1] = {"Door", {}, 251, 251, dikind::Maintained, 0, 0, 0.05f};
    inputs->RegisterPoints();
    // Offsets count from 0 and table indexes from 1, so input 2 is offset 1 and index 2.
    EXPECT_EQ(Table(table::DigitalPoints).GetPointIndex(category::DigitalInputs, 0), 1);
    EXPECT_TRUE(Table(table::DigitalPoints).IsConfigured(category::DigitalInputs, 1));
    EXPECT_FALSE(Table(table::DigitalPoints).IsConfigured(category::DigitalInputs, 2));
    EXPECT_TRUE(inputs->ChangeKind(2, dikind::Unconfigured, dikind::CounterSlow));
    EXPECT_TRUE(Table(table::DigitalPoints).IsConfigured(category::DigitalInputs, 2));

    // A loop input that holds index 2 refers to the door contact. With this reference the point is
    // in use, and unconfiguring it has to be asked about. The table is given the variable's
    // address, so a removed reference would show in its value.
    std::uint16_t loopInput = 2;
    ASSERT_EQ(Table(table::DigitalPoints).AddReference(&loopInput, 0, role::LoopOccupancy), status::Success);
    m_owners.answer = 2;
    // Declining undoes nothing because nothing was changed yet: the point stays configured, the
    // reference stays 2 and the kind stays Maintained. The caller learns it from the false result.
    EXPECT_FALSE(inputs->ChangeKind(1, dikind::Maintained, dikind::Unconfigured));
    EXPECT_EQ(m_owners.warnings.size(), 1u);
    EXPECT_TRUE(Table(table::DigitalPoints).IsConfigured(category::DigitalInputs, 1));
    EXPECT_EQ(loopInput, 2);
    EXPECT_EQ(inputs->m_inputs[1].kind, dikind::Maintained);

    // The answer 1 accepts, and the same call now goes through and the point is no longer
    // configured.
    m_owners.answer = 1;
    EXPECT_TRUE(inputs->ChangeKind(1, dikind::Maintained, dikind::Unconfigured));
    EXPECT_FALSE(Table(table::DigitalPoints).IsConfigured(category::DigitalInputs, 1));
}

TEST_F(DigitalInputsData, ReportSection)
{
    auto inputs = Read();
    EXPECT_TRUE(Report(*inputs).isEmpty()) << "nothing when all eight are unconfigured";

    // The inputs are set in memory and never written; the report prints the page as it stands. The
    // gaps between them show that each is titled by its own number, 2, 5 and 7.
    inputs->m_inputs[1] = {"Door", {}, 251, 249, dikind::Maintained, 1, ditype::Occupancy, 0.05f};
    inputs->m_inputs[4] = {"Pulses", {}, 95, 95, dikind::CounterSlow, 0, 0, 0.05f};
    inputs->m_inputs[6] = {"Meter", {}, 48, 48, dikind::PulseMeter, 0, 0, 0.25f};
    const QString report = Report(*inputs);
    for (const char* part : {"VN36C Digital Inputs", "End VN36C Digital Inputs", "DIGITAL_INPUT_2", "DIGITAL_INPUT_5",
                             "DIGITAL_INPUT_7", "Engineering Unit", "ScaleFactor", "Maintained", "Counter Slow",
                             "Pulse Meter", "Normally Closed", "Normally Open", "Sensor Occupancy", "Not Assigned",
                             "kW", "0.25 KW Hr/Pulse", "Door", "Meter"})
        EXPECT_TRUE(report.contains(part)) << part << "\n" << report.toStdString();
    EXPECT_FALSE(report.contains("DIGITAL_INPUT_1"));
    QString unit;
    // The unit's text is looked up instead of being spelled out here. It is that of the displayed
    // unit 249, not of the entry's 251.
    ASSERT_TRUE(CDigitalEnggUnits().GetString(249, unit));
    EXPECT_TRUE(report.contains(unit)) << unit.toStdString();
}

} // namespace
