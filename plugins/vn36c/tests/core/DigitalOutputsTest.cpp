// The digital outputs' records in the project (the file variable by its enumeration names, the
// attribute entries in metric units, an unreadable record), the points they give, the kind changes
// with the floating motors, the PWM range chain and refills, the name lookup and the report section.
#include "CConfigImage.h"
#include "CImageSet.h"
#include "CIndexData.h"
#include "CPointIndexTables.h"
#include "CReportWriter.h"
#include "CRoleNameTable.h"
#include "DigitalOutputs.h"
#include "NameTables.h"
#include "TestSupport.h"
#include "VN36CFixture.h"

#include <memory>

using namespace vn36c;

namespace {

// Read and Write each open project images of their own, so a round trip goes through the stored
// records and never compares an object with itself. The tests set the record fields directly and
// then call the method under test.
class DigitalOutputsData : public VN36CTest {
protected:
    void SetUp() override
    {
        VN36CTest::SetUp();
        // Questions that the outputs ask go to the property sheet in the context. With m_owners
        // there, a test chooses the answer beforehand and counts the questions afterwards.
        context().m_pPropertySheet = &m_owners;
    }
    // The result is checked with EXPECT because an ASSERT macro returns without a value and so
    // cannot stand in a function that returns one. A failed read is therefore reported, and the
    // test goes on with the object.
    std::unique_ptr<DigitalOutputs> Read()
    {
        auto outputs = std::make_unique<DigitalOutputs>(context());
        pluginkit::CProjectImages images(VN36C());
        EXPECT_EQ(outputs->ReadFromDatabase(images), 1);
        return outputs;
    }
    // WriteToDatabase fills the images and Store puts them into the project, so a test that
    // skipped Store would read back the old records. A failed ASSERT leaves this helper but not
    // the test that called it.
    void Write(DigitalOutputs& outputs)
    {
        pluginkit::CProjectImages images(VN36C());
        ASSERT_EQ(outputs.WriteToDatabase(images), 1);
        ASSERT_TRUE(images.Store());
    }
    pluginkit::CConfigImage Config() { return pluginkit::CConfigImage::FV(VN36C(), "Digital_Output_Config"); }
    // The stored record is loaded before fill edits it, so fields that fill does not name keep
    // their stored values. Field names count outputs from 1, while m_outputs counts from 0:
    // "Kind3" is m_outputs[2].
    void StoreConfig(const std::function<void(pluginkit::CConfigImage&)>& fill)
    {
        pluginkit::CConfigImage config = Config();
        fill(config);
        ASSERT_TRUE(config.Store()) << config.Error().toStdString();
    }
    bool Configured(short table, short category, int offset) { return Table(table).IsConfigured(category, offset); }
    // Motors count from 0 here: Motor(0) belongs to the Float1 kinds and Motor(1) to the Float2
    // kinds.
    bool Motor(int motor) { return Configured(table::AnalogOutputs, category::FloatingOutputs, motor); }
    // The outputs as read with those kinds, registered and marked as the page's set-up marks them.
    std::unique_ptr<DigitalOutputs> WithKinds(const std::map<int, QString>& kinds)
    {
        // The row loop of KindChangesMoveThePoints calls this once for each row on the same
        // context, so points of the row before have to go first.
        context().Tables().Clear();
        auto outputs = Read();
        for (const auto& [index, kind] : kinds)
            outputs->m_outputs[std::size_t(index)].kind = kind;
        // The kinds above were written straight into the records, without ChangeOutputKind. The
        // points and the marks of the float kinds have to be brought into line here, or a later
        // ChangeOutputKind would start from tables that do not match the records.
        outputs->RegisterPoints();
        outputs->MarkFloatKinds();
        return outputs;
    }

    // In these tests answer 1 accepts a question and 2 declines it; warnings collects the
    // questions asked.
    Owners m_owners;
};

// The word PW_At_Zero has two meanings: the 0 % time of a PWM output and the motor speed of the
// other kinds. The three records filled here cover both, and changing the kind of output 2 back
// and forth shows that the kind at the time of saving decides which value goes there.
TEST_F(DigitalOutputsData, EnumerationNamesAndTimesReadAndWrittenBack)
{
    StoreConfig([](pluginkit::CConfigImage& c) {
        c.SetBitsEnumName("Kind1", "Boolean");
        c.SetBitsEnumName("State1", "Energized_Off");
        // Times are stored in tenths of a second, so 300 is a motor speed of 30 s.
        c.SetWord("PW_At_Zero1", 300);
        c.SetBitsEnumName("Sync_Kind1", "SYNC_NONE");
        c.SetBitsEnumName("Kind2", "Pulse_Width_Modulated");
        c.SetWord("PW_At_Zero2", 7);
        c.SetWord("PW_At_Hund2", 50);
        c.SetWord("PW_Period2", 100);
        c.SetBitsEnumName("Kind3", "Float1 Open");
        c.SetWord("PW_At_Zero3", 450);
        c.SetBitsEnumName("Sync_Kind3", "SYNC_OPEN");
    });
    auto outputs = Read();
    const DigitalOutputRecord& digital = outputs->m_outputs[0];
    EXPECT_EQ(digital.kind, dokind::Digital);
    EXPECT_EQ(digital.state, kEnergizedOff);
    EXPECT_EQ(digital.motorSpeed, 300) << "any kind but PWM holds a motor speed";
    EXPECT_EQ(digital.sync, kSyncNone);
    // The stored 300 went to motorSpeed, so the PWM times take the ends of their range instead: 1
    // is 0.1 s and 65535 is 6553.5 s.
    EXPECT_EQ(digital.pwAtZero, 1);
    EXPECT_EQ(digital.pwAtHundred, 65535);
    EXPECT_EQ(digital.pwPeriod, 65535);
    const DigitalOutputRecord& pwm = outputs->m_outputs[1];
    EXPECT_EQ(pwm.kind, dokind::Pwm);
    EXPECT_EQ(pwm.pwAtZero, 7);
    EXPECT_EQ(pwm.pwAtHundred, 50);
    EXPECT_EQ(pwm.pwPeriod, 100);
    // The stored 7 is the 0 % time here, so the motor speed falls back to 900, which is 90 s, and
    // the sync stays empty.
    EXPECT_EQ(pwm.motorSpeed, 900);
    EXPECT_TRUE(pwm.sync.isEmpty());
    EXPECT_EQ(outputs->m_outputs[2].kind, dokind::Float1Open);
    EXPECT_EQ(outputs->m_outputs[2].motorSpeed, 450);
    EXPECT_EQ(outputs->m_outputs[2].sync, kSyncOpen);
    // Nothing was stored for output 4, and it reads as unconfigured with its numbered default name
    // and no message.
    EXPECT_EQ(outputs->m_outputs[3].kind, dokind::Unconfigured);
    EXPECT_EQ(outputs->m_outputs[3].name, "Digital_Output_4");
    EXPECT_TRUE(messages().texts().isEmpty());

    outputs->m_outputs[1].pwAtZero = Tenths(0.7);
    outputs->m_outputs[1].kind = dokind::Digital; // read as PWM: no sync of its own
    outputs->m_bConfigChanged = outputs->m_bNamesChanged = true;
    Write(*outputs);
    // A successful write clears both changed flags set above.
    EXPECT_FALSE(outputs->IsModified());
    EXPECT_EQ(context().DataWritten(), 1);
    const pluginkit::CConfigImage config = Config();
    EXPECT_EQ(config.BitsEnumName("Kind1"), "Boolean");
    EXPECT_EQ(config.BitsEnumName("State1"), "Energized_Off");
    EXPECT_EQ(config.BitsEnumName("Kind2"), "Boolean");
    EXPECT_EQ(config.Word("PW_At_Zero2"), 900) << "a digital output stores its motor speed there";
    // The sync was empty because the output was read as PWM; saved as a digital output, it is
    // stored as SYNC_CLOSE.
    EXPECT_EQ(config.BitsEnumName("Sync_Kind2"), "SYNC_CLOSE");
    EXPECT_EQ(config.BitsEnumName("Sync_Kind3"), "SYNC_OPEN");

    // No changed flag is set again, so this write also shows that the configuration is stored
    // without one. The record still holds pwAtZero 7 in memory, although the project now has 900
    // in that word.
    outputs->m_outputs[1].kind = dokind::Pwm;
    Write(*outputs);
    EXPECT_EQ(Config().Word("PW_At_Zero2"), 7) << "0.7 s is stored as 7 tenths";
    EXPECT_EQ(Config().Word("PW_At_Hund2"), 50);
    EXPECT_EQ(Read()->m_outputs[1].pwAtZero, 7);
}

// Output 1 is PWM, output 2 digital and output 6 unconfigured, one for each treatment of a stored
// attribute entry: converted, taken as stored, and left untouched on saving.
TEST_F(DigitalOutputsData, AttributeEntriesInMetricUnitsAnUnconfiguredOutputsEntryLeftAlone)
{
    {
        nametables::UserAttributeTable table(Db(), VN36C());
        ASSERT_TRUE(table.SetName(DigitalOutputEntry(0), "Valve"));
        ASSERT_TRUE(table.SetUnit(DigitalOutputEntry(0), 62));
        ASSERT_TRUE(table.SetName(DigitalOutputEntry(1), "Fan"));
        ASSERT_TRUE(table.SetUnit(DigitalOutputEntry(1), 62));
        ASSERT_TRUE(table.SetName(DigitalOutputEntry(5), "KEEP ME"));
        ASSERT_TRUE(table.SetUnit(DigitalOutputEntry(5), 62));
        ASSERT_TRUE(table.Store());
    }
    StoreConfig([](pluginkit::CConfigImage& c) {
        c.SetBitsEnumName("Kind1", "Pulse_Width_Modulated");
        c.SetBitsEnumName("Kind2", "Boolean");
    });
    auto outputs = Read(); // the host uses British units
    EXPECT_EQ(outputs->m_outputs[0].name, "Valve");
    // The stored 62 is a metric unit and reads as its British counterpart 64; the write below has
    // to turn 64 back into 62.
    EXPECT_EQ(outputs->m_outputs[0].unit, 64) << "a PWM output's unit in the host's system";
    EXPECT_EQ(outputs->m_outputs[1].unit, 62) << "a digital output's unit as stored";
    // No name was stored for output 3, so the default name with its number counted from 1 appears.
    EXPECT_EQ(outputs->m_outputs[2].name, "Digital_Output_3");
    outputs->m_outputs[0].name = "Valve 2";
    // Output 6 is unconfigured, so neither this name nor this unit may reach the table.
    outputs->m_outputs[5].name = "Changed";
    outputs->m_outputs[5].unit = 98;
    Write(*outputs);

    // A new table object reads the entries from the project, so the checks below see what was
    // stored and not what the outputs hold in memory.
    nametables::UserAttributeTable table(Db(), VN36C());
    QString name;
    std::uint8_t unit = 0;
    ASSERT_TRUE(table.Name(DigitalOutputEntry(0), name));
    EXPECT_EQ(name, "Valve 2");
    ASSERT_TRUE(table.Unit(DigitalOutputEntry(0), unit));
    EXPECT_EQ(unit, 62) << "stored metric";
    ASSERT_TRUE(table.Name(DigitalOutputEntry(5), name));
    EXPECT_EQ(name, "KEEP ME");
    ASSERT_TRUE(table.Unit(DigitalOutputEntry(5), unit));
    EXPECT_EQ(unit, 62);
}

// One unknown value makes its whole output unconfigured, even when the kind itself is valid, as in
// the Sync_Kind4 row. The stored record stays as it was until a save replaces it.
TEST_F(DigitalOutputsData, AnUnknownStoredValueReadsUnconfiguredUntilSaved)
{
    const struct {
        const char* field;
        short bits;
    } cases[] = {{"Kind4", 7}, {"Sync_Kind4", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        messages().clear();
        // The order matters: the valid kind is set first and the raw bits after it. In the first
        // row the bits replace the kind, and in the second the kind stays Float2 Open and the sync
        // alone is unknown. Setting the kind again also undoes what the pass before saved.
        StoreConfig([&](pluginkit::CConfigImage& config) {
            config.SetBitsEnumName("Kind4", "Float2 Open");
            config.SetBits(c.field, c.bits);
            config.SetBitsEnumName("Kind5", "Boolean");
        });
        const QString stored = FV("Digital_Output_Config");
        auto outputs = Read();
        ASSERT_EQ(messages().texts().size(), 1);
        // The message counts outputs from 1, so DO_4 is m_outputs[3].
        EXPECT_TRUE(messages().texts().front().contains("DO_4")) << messages().texts().front().toStdString();
        EXPECT_EQ(outputs->m_outputs[3].kind, dokind::Unconfigured);
        EXPECT_EQ(outputs->m_outputs[4].kind, dokind::Digital) << "the other outputs read as stored";
        EXPECT_EQ(FV("Digital_Output_Config"), stored) << "reading stores nothing";

        Write(*outputs);
        // The message of the first read is dropped, so the check below counts only what the read
        // after saving says.
        messages().clear();
        EXPECT_EQ(Read()->m_outputs[3].kind, dokind::Unconfigured);
        EXPECT_TRUE(messages().texts().isEmpty()) << "saved, the record reads without a message";
    }
}

// A digital output gives a point in the digital outputs' table and a PWM output one in the analog
// outputs' table. A floating pair gives one motor point in place of points of its own.
TEST_F(DigitalOutputsData, RegisteredPoints)
{
    auto outputs = WithKinds({{0, dokind::Digital}, {1, dokind::Pwm}, {2, dokind::Float2Open}, {3, dokind::Float2Close}});
    outputs->m_outputs[2].name = "Damper";
    // The name was changed after WithKinds had registered the points, so they are registered again
    // before the motor's name is looked up.
    outputs->RegisterPoints();
    EXPECT_TRUE(Configured(table::DigitalOutputs, category::DigitalOutputs, 0));
    EXPECT_FALSE(Configured(table::AnalogOutputs, category::PwmOutputs, 0));
    EXPECT_TRUE(Configured(table::AnalogOutputs, category::PwmOutputs, 1));
    EXPECT_FALSE(Configured(table::DigitalOutputs, category::DigitalOutputs, 1));
    // No output has a Float1 kind, so motor 1 has no point, while outputs 3 and 4 together make
    // motor 2.
    EXPECT_FALSE(Motor(0));
    EXPECT_TRUE(Motor(1));
    EXPECT_EQ(Table(table::AnalogOutputs).GetPointNameAt(category::FloatingOutputs, 1), "Damper")
        << "the open output names its motor";
    EXPECT_FALSE(Configured(table::DigitalOutputs, category::DigitalOutputs, 2));
    EXPECT_FALSE(Configured(table::AnalogOutputs, category::PwmOutputs, 3));
}

// Each row: the kinds before, the output changed and its new kind; then the four places after.
TEST_F(DigitalOutputsData, KindChangesMoveThePoints)
{
    // The columns digital and pwm are about output 5 (index 4) in each row, also where the row
    // changes output 2. In the last row output 5 goes from Float1 Close to Float2 Open: motor 1
    // loses its close output and goes, and motor 2, whose close output is output 7, is complete
    // and appears.
    const struct {
        std::map<int, QString> before;
        int index;
        QString kind;
        bool digital, pwm, motor1, motor2;
    } cases[] = {
        {{}, 4, dokind::Digital, true, false, false, false},
        {{{4, dokind::Digital}}, 4, dokind::Pwm, false, true, false, false},
        {{{4, dokind::Pwm}}, 4, dokind::Unconfigured, false, false, false, false},
        {{{1, dokind::Float1Open}}, 4, dokind::Float1Close, false, false, true, false},
        {{{4, dokind::Float1Close}}, 1, dokind::Float1Open, false, false, true, false},
        {{}, 4, dokind::Float2Close, false, false, false, false},
        {{{1, dokind::Float1Open}, {4, dokind::Float1Close}}, 4, dokind::Digital, true, false, false, false},
        // motor 1 goes; motor 2 waits for a close output
        {{{1, dokind::Float1Open}, {4, dokind::Float1Close}}, 4, dokind::Float2Open, false, false, false, false},
        {{{1, dokind::Float1Open}, {6, dokind::Float2Close}, {4, dokind::Float1Close}}, 4, dokind::Float2Open, false,
         false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind.toStdString() + " at " + std::to_string(c.index));
        auto outputs = WithKinds(c.before);
        // The flag is cleared before the change, so finding it set afterwards shows that
        // ChangeOutputKind set it.
        outputs->m_bConfigChanged = false;
        ASSERT_TRUE(outputs->ChangeOutputKind(c.index, c.kind));
        EXPECT_EQ(outputs->m_outputs[std::size_t(c.index)].kind, c.kind);
        EXPECT_TRUE(outputs->m_bConfigChanged);
        EXPECT_EQ(Configured(table::DigitalOutputs, category::DigitalOutputs, 4), c.digital);
        EXPECT_EQ(Configured(table::AnalogOutputs, category::PwmOutputs, 4), c.pwm);
        EXPECT_EQ(Motor(0), c.motor1);
        EXPECT_EQ(Motor(1), c.motor2);
    }
}

// Output 2 opens and output 5 closes motor 1. The pairing is valid with both halves or with
// neither, and the speed and sync of a pair are governed by its open output.
TEST_F(DigitalOutputsData, FloatKindsAreHeldOnceAndPaired)
{
    auto outputs = WithKinds({});
    EXPECT_TRUE(outputs->IsFloatPairingValid());
    ASSERT_TRUE(outputs->ChangeOutputKind(1, dokind::Float1Open));
    EXPECT_FALSE(outputs->IsFloatPairingValid()) << "an open output without its close output";
    ASSERT_TRUE(outputs->ChangeOutputKind(4, dokind::Float1Close));
    EXPECT_TRUE(outputs->IsFloatPairingValid());
    // m_holder is indexed by the float kind and gives the index of the output that has it.
    EXPECT_EQ(outputs->m_holder[int(FloatKind::Float1Close)], 4);

    std::uint16_t speed = 0;
    QString sync;
    outputs->FloatSettingsOf(4, speed, sync);
    EXPECT_EQ(speed, outputs->m_outputs[1].motorSpeed) << "the close output shows its open output's";
    // 455 tenths are 45.5 s. The call names the open output, and the close output has to follow.
    outputs->SetMotorSettings(1, 455, kSyncNone);
    EXPECT_EQ(outputs->m_outputs[4].motorSpeed, 455) << "copied to the close output";
    EXPECT_EQ(outputs->m_outputs[4].sync, kSyncNone);
    outputs->FloatSettingsOf(4, speed, sync);
    EXPECT_EQ(speed, 455);

    // Changing the open output alone leaves output 5 as a close output without partner.
    // FloatSettingsOf then gives the defaults 900 and SYNC_CLOSE, not the 455 and SYNC_NONE set
    // before.
    ASSERT_TRUE(outputs->ChangeOutputKind(1, dokind::Digital));
    EXPECT_FALSE(outputs->IsFloatPairingValid());
    outputs->FloatSettingsOf(4, speed, sync);
    EXPECT_EQ(speed, 900) << "without an open output: 90 s";
    EXPECT_EQ(sync, kSyncClose);
}

// The question has to come before anything is changed: after No, the kind, the float mark, the
// motor's point, the changed flag and the loop's reference are all as before.
TEST_F(DigitalOutputsData, ADeclinedUnconfigureLeavesTheCloseOutput)
{
    auto outputs = WithKinds({{1, dokind::Float1Open}, {4, dokind::Float1Close}});
    ASSERT_TRUE(Motor(0));
    // This variable plays the part of a control loop's output field. The table is given its
    // address, so that it can set the field to 0 when the motor's point goes.
    std::uint16_t loopOutput = Table(table::AnalogOutputs).GetPointIndex(category::FloatingOutputs, 0);
    ASSERT_EQ(Table(table::AnalogOutputs).AddReference(&loopOutput, 0, role::EpidOutput), status::Success);
    m_owners.answer = 2;
    outputs->m_bConfigChanged = false;
    EXPECT_FALSE(outputs->ChangeOutputKind(4, dokind::Digital));
    EXPECT_EQ(m_owners.warnings.size(), 1u) << "asked before the motor goes";
    EXPECT_EQ(outputs->m_outputs[4].kind, dokind::Float1Close);
    EXPECT_TRUE(outputs->m_inUse[int(FloatKind::Float1Close)]);
    EXPECT_TRUE(Motor(0));
    EXPECT_FALSE(Configured(table::DigitalOutputs, category::DigitalOutputs, 4));
    EXPECT_FALSE(outputs->m_bConfigChanged);
    EXPECT_NE(loopOutput, 0);

    // The same change is asked for again, now with Yes: the motor goes and the field that referred
    // to it is cleared.
    m_owners.answer = 1;
    EXPECT_TRUE(outputs->ChangeOutputKind(4, dokind::Digital));
    EXPECT_FALSE(Motor(0));
    EXPECT_EQ(loopOutput, 0) << "the loop lost the motor";
}

// The comparison minds case and trailing blanks, the lowest index wins among equal names, and -1
// means that no output has the name. Default names are found as well.
TEST_F(DigitalOutputsData, FindOutputByNameIsExact)
{
    auto outputs = Read();
    outputs->m_outputs[5].name = "Pump";
    outputs->m_outputs[6].name = "Pump";
    EXPECT_EQ(outputs->FindOutputByName("Pump"), 5);
    EXPECT_EQ(outputs->FindOutputByName("pump"), -1);
    EXPECT_EQ(outputs->FindOutputByName("Pump "), -1);
    EXPECT_EQ(outputs->FindOutputByName("Digital_Output_1"), 0);
}

TEST_F(DigitalOutputsData, ReportSection)
{
    auto outputs = Read();
    // Each call writes the section to a file and gives its text back. The outputs are captured by
    // reference, so every call reports the records as they are at that moment.
    const auto report = [&] {
        return QString::fromLocal8Bit(testsupport::written([&](std::FILE* file) {
            platform::CReportWriter writer(file, 8, 80, platform::ReportVariant::Plugin);
            outputs->WriteReport(writer);
        }));
    };
    EXPECT_TRUE(report().isEmpty()) << "nothing when all eight are unconfigured";

    outputs->m_outputs[2].kind = dokind::Digital;
    outputs->m_outputs[2].name = "Fan";
    outputs->m_outputs[5].kind = dokind::Float1Open;
    // 455 tenths have to appear as "45.5 Secs".
    outputs->m_outputs[5].motorSpeed = 455;
    outputs->m_outputs[5].sync = kSyncOpen;
    const QString two = report();
    for (const char* part : {"VN36C Digital Outputs", "End VN36C Digital Outputs", "DIGITAL_OUTPUT_3",
                             "DIGITAL_OUTPUT_6", "Position Startup Sync.", "Motor Speed", "45.5 Secs", "SYNC_OPEN",
                             "Energized_On", "Digital", "Float1 Open", "Fan"})
        EXPECT_TRUE(two.contains(part)) << part << "\n" << two.toStdString();
    EXPECT_FALSE(two.contains("DIGITAL_OUTPUT_1")) << two.toStdString();
    // The state of output 3 was never set in this test, so Energized_On is what an output without
    // stored state reads as. It counts once because output 6 is floating.
    EXPECT_EQ(two.count("Energized_On"), 1) << "a floating output has no state";

    // The same output is reported as PWM now, its times converted from tenths: 7 gives "0.7 Secs"
    // and 100 gives "10 Secs", without a decimal.
    outputs->m_outputs[2].kind = dokind::Pwm;
    outputs->m_outputs[2].pwAtZero = 7;
    outputs->m_outputs[2].pwAtHundred = 50;
    outputs->m_outputs[2].pwPeriod = 100;
    const QString pwm = report();
    for (const char* part : {"0.7 Secs", "5 Secs", "10 Secs"})
        EXPECT_TRUE(pwm.contains(part)) << part << "\n" << pwm.toStdString();
}

// Times are shown in seconds and stored as tenths in 16 bits, which makes 6553.5 s the longest
// one. 0.14 s is 1.4 tenths and is stored as 1.
TEST(DigitalOutputTimes, TenthsRangesAndRefills)
{
    EXPECT_EQ(Tenths(0.7), 7);
    EXPECT_EQ(Tenths(6553.5), 65535);
    EXPECT_EQ(Tenths(0.14), 1);
    EXPECT_DOUBLE_EQ(Seconds(7), 0.7);

    // The three times limit each other in a chain: 0 % runs from 0.1 s up to the 100 % time, 100 %
    // from the 0 % time up to the period, and the period from the 100 % time up to 6553.5 s.
    const PwmRanges ranges = PwmRangesOf(0.5, 10, 20);
    EXPECT_DOUBLE_EQ(ranges.zero.minimum, 0.1);
    EXPECT_DOUBLE_EQ(ranges.zero.maximum, 10);
    EXPECT_DOUBLE_EQ(ranges.hundred.minimum, 0.5);
    EXPECT_DOUBLE_EQ(ranges.hundred.maximum, 20);
    EXPECT_DOUBLE_EQ(ranges.period.minimum, 10);
    EXPECT_DOUBLE_EQ(ranges.period.maximum, 6553.5);

    // A refill gives the stored value, or a default when 0 is stored. An escape also checks the
    // stored value against its limits: a period of 50 is 5 s, below the 100 % time of 8 s, so 8 is
    // shown; a 0 % time of 150 is 15 s, above 10 s, so it falls to 0.1. A speed of 99 is 9.9 s,
    // under the 10 s minimum, and gives 90.
    const struct {
        const char* what;
        double shown, expected;
    } cases[] = {
        {"speed emptied, none stored", RefilledSpeed(0), 90},
        {"speed emptied", RefilledSpeed(455), 45.5},
        {"period emptied, none stored", RefilledPeriod(0), 6553.5},
        {"100 % emptied, none stored", RefilledHundred(0), 6553.5},
        {"0 % emptied, none stored", RefilledZero(0), 0.1},
        {"0 % emptied", RefilledZero(25), 2.5},
        {"speed escaped, under 10 s stored", EscapedSpeed(99), 90},
        {"speed escaped", EscapedSpeed(100), 10},
        {"period escaped below 100 %", EscapedPeriod(50, 8), 8},
        {"period escaped", EscapedPeriod(200, 8), 20},
        {"100 % escaped below 0 %", EscapedHundred(10, 2), 2},
        {"0 % escaped", EscapedZero(25, 10), 2.5},
        {"0 % escaped above 100 %", EscapedZero(150, 10), 0.1},
        {"0 % escaped, none stored", EscapedZero(0, 10), 0.1},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(c.shown, c.expected) << c.what;
}

TEST(DigitalOutputKinds, FloatKindsAndTheirMotors)
{
    // The order is checked along with the texts: the float kinds come as both open kinds and then
    // both close kinds, not pair by pair.
    EXPECT_EQ(DigitalOutputKinds(), QStringList({"Unconfigured", "Digital", "Pulse_Width_Modulated", "Float1 Open",
                                                 "Float2 Open", "Float1 Close", "Float2 Close"}));
    const struct {
        QString kind;
        int motor;
        QString partner;
    } cases[] = {{dokind::Float1Open, 0, dokind::Float1Close},
                 {dokind::Float1Close, 0, dokind::Float1Open},
                 {dokind::Float2Open, 1, dokind::Float2Close},
                 {dokind::Float2Close, 1, dokind::Float2Open}};
    for (const auto& c : cases) {
        FloatKind kind;
        // FloatKindOf fills kind when it succeeds, so ASSERT stops the test before a kind that was
        // not filled is used.
        ASSERT_TRUE(FloatKindOf(c.kind, kind));
        EXPECT_EQ(MotorOf(kind), c.motor);
        EXPECT_EQ(FloatKindText(PartnerOf(kind)), c.partner);
    }
    FloatKind none;
    // A kind without a motor gives false; the variable passed in is not looked at afterwards.
    EXPECT_FALSE(FloatKindOf(dokind::Digital, none));
    EXPECT_EQ(DigitalOutputLabel(7), "DO_8");
}

} // namespace
