// The analog outputs' records in the project: the file variable and the attribute entries (an
// unconfigured output's entry left alone), the points they give the index tables, the kind-change
// rules with a declined unconfigure, and the report section.
#include "AnalogOutputs.h"
#include "CConfigImage.h"
#include "CImageSet.h"
#include "CIndexData.h"
#include "CPointIndexTables.h"
#include "CReportWriter.h"
#include "CRoleNameTable.h"
#include "NameTables.h"
#include "TestSupport.h"
#include "VN36CFixture.h"

#include <memory>

using namespace vn36c;

namespace {

// Puts an Owners object in the sheet's place, so that a test can answer the warning shown before a
// point in use is unconfigured and can see how often it was asked.
class AnalogOutputsData : public VN36CTest {
protected:
    void SetUp() override
    {
        VN36CTest::SetUp();
        // The context exists only once the base SetUp has begun the call, so the link is set after
        // it. It points at a member of the fixture, which lives through TearDown.
        context().m_pPropertySheet = &m_owners;
    }
    std::unique_ptr<AnalogOutputs> Read()
    {
        auto outputs = std::make_unique<AnalogOutputs>(context());
        pluginkit::CProjectImages images(VN36C());
        EXPECT_EQ(outputs->ReadFromDatabase(images), 1);
        return outputs;
    }
    void Write(AnalogOutputs& outputs)
    {
        // Unlike the inputs, the outputs need no separate step for their names: WriteToDatabase
        // covers the attribute entries too.
        pluginkit::CProjectImages images(VN36C());
        ASSERT_EQ(outputs.WriteToDatabase(images), 1);
        ASSERT_TRUE(images.Store());
    }
    bool Configured(short table, short category, int offset) { return Table(table).IsConfigured(category, offset); }

    Owners m_owners;
};

TEST_F(AnalogOutputsData, StoredAndReadBackAnUnconfiguredOutputsEntryLeftAlone)
{
    {
        nametables::UserAttributeTable table(Db(), VN36C());
        ASSERT_TRUE(table.SetName(AnalogOutputEntry(2), "KEEP ME"));
        // A name and a type that no default would give, so that any write to this entry shows up
        // when it is read back.
        ASSERT_TRUE(table.SetByte("SNVTtype_", AnalogOutputEntry(2), 9));
        ASSERT_TRUE(table.Store());
    }
    auto outputs = Read();
    EXPECT_EQ(outputs->m_outputs[0].name, "Analog_Output_1") << "an empty entry gives the default name";
    EXPECT_EQ(outputs->m_outputs[2].name, "KEEP ME");
    outputs->m_outputs[0] = {"Valve", aokind::Analog, 4, 20, 81};
    outputs->m_outputs[1] = {"Fan", aokind::Digital, 0, 20, 95};
    // Name and type 0 must not reach the entry because the output is unconfigured, while the 7.5
    // mA must still reach the file variable.
    outputs->m_outputs[2] = {"Changed", aokind::Unconfigured, 0, 7.5f, 0};
    Write(*outputs);

    const pluginkit::CConfigImage config = pluginkit::CConfigImage::FV(VN36C(), "Analog_Output_Config");
    EXPECT_EQ(config.Bits("Kind1"), aokind::Analog);
    EXPECT_EQ(config.Bits("Kind2"), aokind::Digital);
    EXPECT_FLOAT_EQ(config.Float("MA_At_Zero1"), 4);
    EXPECT_FLOAT_EQ(config.Float("MA_At_Hund3"), 7.5f) << "written for every output";

    auto back = Read();
    EXPECT_EQ(back->m_outputs[0].name, "Valve");
    EXPECT_EQ(back->m_outputs[0].snvtType, 81);
    EXPECT_EQ(back->m_outputs[1].kind, aokind::Digital);
    EXPECT_FLOAT_EQ(back->m_outputs[0].maAtZero, 4);
    EXPECT_FLOAT_EQ(back->m_outputs[0].maAtHundred, 20);
    EXPECT_EQ(back->m_outputs[2].name, "KEEP ME");
    EXPECT_EQ(back->m_outputs[2].snvtType, 9);
    EXPECT_EQ(back->m_outputs[2].kind, aokind::Unconfigured);
}

TEST_F(AnalogOutputsData, KindChangesMoveThePointBetweenTheTables)
{
    // A change that ends in a configured kind resets the range to 0 to 20 mA; one that ends
    // unconfigured resets only the low end and leaves the 12.
    const struct {
        short before, after;
        bool analog, digital;
        float maAtHundred;
    } cases[] = {
        {aokind::Unconfigured, aokind::Analog, true, false, 20},
        {aokind::Unconfigured, aokind::Digital, false, true, 20},
        {aokind::Analog, aokind::Unconfigured, false, false, 12},
        {aokind::Analog, aokind::Digital, false, true, 20},
        {aokind::Digital, aokind::Unconfigured, false, false, 12},
        {aokind::Digital, aokind::Analog, true, false, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " -> " << c.after);
        // The outputs are read anew for each case, but the index tables belong to the context and
        // carry over from one case to the next.
        auto outputs = Read();
        // The starting range of 4 to 12 differs from the reset values, so a reset cannot be
        // mistaken for an untouched field.
        outputs->m_outputs[1] = {"AO", c.before, 4, 12, 0};
        // The point has to be in the table of its old kind before ChangeKind can move it.
        outputs->RegisterOutputPoints();
        EXPECT_TRUE(outputs->ChangeKind(1, c.before, c.after));
        EXPECT_EQ(Configured(table::AnalogOutputs, category::AnalogOutputs, 1), c.analog);
        EXPECT_EQ(Configured(table::DigitalOutputs, category::AnalogDigitalOutputs, 1), c.digital);
        EXPECT_FLOAT_EQ(outputs->m_outputs[1].maAtZero, 0);
        EXPECT_FLOAT_EQ(outputs->m_outputs[1].maAtHundred, c.maAtHundred);
        EXPECT_EQ(outputs->m_outputs[1].kind, c.before) << "the kind is the caller's to take over";
    }
    EXPECT_EQ(Table(table::AnalogOutputs).GetPointIndex(category::AnalogOutputs, 0), 1);
    // The same output has a different index in each table: 1 as an analog output, 36 as a digital
    // one.
    EXPECT_EQ(Table(table::DigitalOutputs).GetPointIndex(category::AnalogDigitalOutputs, 0), 36);
}

TEST_F(AnalogOutputsData, ADeclinedUnconfigureChangesNothing)
{
    auto outputs = Read();
    outputs->m_outputs[0] = {"Valve", aokind::Analog, 4, 16, 0};
    outputs->RegisterOutputPoints();
    std::uint16_t loopOutput = 1;
    // The reference makes the point one that something depends on, which is what brings up the
    // warning. The 1 in loopOutput is the point index of the first analog output.
    ASSERT_EQ(Table(table::AnalogOutputs).AddReference(&loopOutput, 0, role::EpidOutput), status::Success);
    m_owners.answer = 2;
    // Going from analog to digital first takes the point out of the analog table, so the No given
    // here stops the whole change, and the false result tells the caller to keep the old kind.
    EXPECT_FALSE(outputs->ChangeKind(0, aokind::Analog, aokind::Digital));
    EXPECT_EQ(m_owners.warnings.size(), 1u);
    EXPECT_TRUE(Configured(table::AnalogOutputs, category::AnalogOutputs, 0));
    EXPECT_FALSE(Configured(table::DigitalOutputs, category::AnalogDigitalOutputs, 0));
    EXPECT_FLOAT_EQ(outputs->m_outputs[0].maAtZero, 4);
    EXPECT_FLOAT_EQ(outputs->m_outputs[0].maAtHundred, 16);
    // The table was given the address of this variable, so it could have changed it; a declined
    // change must leave the reference in place.
    EXPECT_EQ(loopOutput, 1);
}

TEST_F(AnalogOutputsData, ReportSection)
{
    auto outputs = Read();
    // Each call writes the report again from the current state of the outputs, so the same lambda
    // serves before and after an edit.
    const auto report = [&] {
        return QString::fromLocal8Bit(testsupport::written([&](std::FILE* file) {
            platform::CReportWriter writer(file, 8, 80, platform::ReportVariant::Plugin);
            outputs->WriteReport(writer);
        }));
    };
    EXPECT_TRUE(report().isEmpty()) << "nothing when all six are unconfigured";

    outputs->m_outputs[0] = {"Analog_Output_1", aokind::Analog, 4, 20, 0};
    const QString one = report();
    // The exact size pins the whole layout, so any change to a heading, a column width or a line
    // end fails here even when the texts below are still found.
    EXPECT_EQ(one.toLocal8Bit().size(), 971) << one.toStdString();
    for (const char* part : {"VN36C Analog Outputs", "End VN36C Analog Outputs", "ANALOG_OUPUT_1", "0 Percent",
                             "100 Percent", "4 mA", "20 mA", "Analog"})
        EXPECT_TRUE(one.contains(part)) << part << "\n" << one.toStdString();

    outputs->m_outputs[3] = {"Fan", aokind::Digital, 0, 20, 0};
    const QString two = report();
    // Rows are labelled by output number, one above the index, so m_outputs[3] appears as number
    // 4. The unconfigured outputs between get no row.
    EXPECT_TRUE(two.contains("ANALOG_OUPUT_4"));
    EXPECT_TRUE(two.contains("Digital"));
    EXPECT_FALSE(two.contains("ANALOG_OUPUT_2"));
}

} // namespace
