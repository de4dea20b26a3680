// The plant controller's part of Document Project, in a program without a screen: every page's data
// read from the project, the points registered so that one page's section names another's points, the
// tables left empty for the next call, and a page that cannot be read said and left out.
#include "AnalogInputs.h"
#include "CImageSet.h"
#include "DocumentController.h"
#include "NameTables.h"
#include "StartStopLoops.h"
#include "TestSupport.h"
#include "VN36CFixture.h"
#include "VN36CStrings.h"

#include <QCoreApplication>

using namespace vn36c;

namespace {

class DocumentControllerData : public VN36CTest {
protected:
    // Analog input 2 a contact "Filter", and start/stop loop 2 bypassed by it, stored as the sheet stores
    // them; the point index of the contact.
    std::uint16_t StoreFilterAndFan()
    {
        pluginkit::CProjectImages images(VN36C());
        AnalogInputs inputs(context());
        EXPECT_EQ(inputs.ReadFromDatabase(images), 1);
        inputs.m_inputs[1].kind = aikind::DigitalActiveOpen;
        inputs.m_inputs[1].name = "Filter";
        inputs.m_inputs[1].nativeUnit = 251;
        inputs.m_units[1] = {"Off/On", "Off/On", "Off/On"};
        inputs.m_bConfigChanged = true;
        EXPECT_EQ(inputs.WriteToDatabase(images), 1);
        nametables::UserAttributeTable table(Db(), VN36C());
        int next = 1;
        inputs.WriteUserAttributeNames(next, table);
        EXPECT_TRUE(table.Store());
        inputs.RegisterOutputPoints();
        const std::uint16_t filter = Table(table::DigitalPoints).GetPointIndex(category::AnalogDigitalInputs, 1);

        StartStopLoops loops(context());
        EXPECT_EQ(loops.ReadFromDatabase(images), 1);
        loops.m_loops[1] = {"Exhaust Fan", 1, 5, 10, 90, filter, 0, kOwnStartStopOutput};
        EXPECT_EQ(loops.WriteToDatabase(images), 1);
        EXPECT_TRUE(images.Store());
        // A new call finds the tables empty.
        context().Tables().Clear();
        return filter;
    }
    QString Document()
    {
        return QString::fromLocal8Bit(
            testsupport::written([&](std::FILE* file) { DocumentController(context(), file); }));
    }
};

TEST_F(DocumentControllerData, EveryPageReadAndItsPointsNamedWithoutAScreen)
{
    ASSERT_FALSE(QCoreApplication::instance() && QCoreApplication::instance()->inherits("QGuiApplication"))
        << "a program without a screen";
    const std::uint16_t filter = StoreFilterAndFan();
    ASSERT_NE(filter, 0);

    const QString report = Document();
    for (const char* part : {"CONFIGURATION SUMMARY FOR  VN36C_1", "VN36C Analog Inputs", "ANALOG_INPUT_2",
                             "VN36C Start Stop Loops", "START_STOP_LOOP_2", "Exhaust Fan", "90 Min"})
        EXPECT_TRUE(report.contains(part)) << part << "\n" << report.toStdString();
    const QStringList lines = report.split('\n');
    const auto bypass = std::find_if(lines.begin(), lines.end(), [](const QString& l) { return l.contains("Bypass Input"); });
    ASSERT_NE(bypass, lines.end()) << report.toStdString();
    EXPECT_TRUE(bypass->contains("Filter")) << "the loop names the input page's point: " << bypass->toStdString();
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();

    // The tables pointed into the call's page data, which is gone.
    EXPECT_EQ(Table(table::DigitalPoints).IsConfigured(category::AnalogDigitalInputs, 1), 0);
    EXPECT_TRUE(Table(table::DigitalPoints).GetPointName(filter).isEmpty());
}

TEST_F(DocumentControllerData, APageThatCannotBeReadIsSaidAndLeftOut)
{
    StoreFilterAndFan();
    // A logic block operator the device does not have ends the logic loops' read.
    EditStored(VN36C(), pluginkit::ImageKind::FV, "Logic_Configuration5",
               [](pluginkit::CConfigImage& image) { image.SetByte("ACDO1_Operator", 3); });

    const QString report = Document();
    EXPECT_EQ(messages().texts(), QStringList{LoadString(IDS_READ_LOGIC_LOOPS_FAILED)});
    EXPECT_FALSE(report.contains("VN36C Logic Loops")) << report.toStdString();
    EXPECT_TRUE(report.contains("START_STOP_LOOP_2")) << "the other pages are written";
    EXPECT_TRUE(report.contains("ANALOG_INPUT_2"));
}

} // namespace
