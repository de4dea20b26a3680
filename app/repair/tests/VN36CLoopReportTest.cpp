// The VN36C's loop outputs that name a remote output without the plug-in's binding are reported;
// nothing in the project changes.
#include "RepairFixture.h"

using repairtest::Image;

namespace {

const QString kLog = QStringLiteral("vn36c.log");
// The value that marks a binding as made by the plug-in; the same binding with another value does
// not satisfy the check.
constexpr int kPluginBinding = -301;

// SetUp gives the VN36C "TDX" its remote outputs and prepares one image per loop configuration in
// memory. A test sets index bytes through Flexible, StartStop and Logic, writes the images with
// StoreImages, adds bindings and runs CheckVN36CLoopConfigurations. Bytes set after StoreImages do
// not reach the database.
class VN36CLoopReport : public RepairTest {
protected:
    void SetUp() override
    {
        RepairTest::SetUp();
        QFile::remove(platform::logFilePath(kLog));
        std::vector<repairtest::CatalogueNV> outputs;
        // The names count from 0, so the 24 outputs are nvoAnalogRemote_0 to nvoAnalogRemote_23,
        // although the loops number remote outputs from 1.
        repairtest::AddNumberedNVs(outputs, QStringLiteral("nvoAnalogRemote_"), 90, 24, true);
        repairtest::AddNumberedNVs(outputs, QStringLiteral("nvoDigitalRemote_"), 329, 24, true);
        repairtest::AddCatalogueNVs(ctype::VN36C, outputs);
        std::vector<repairtest::CatalogueNV> inputs;
        repairtest::AddNumberedNVs(inputs, QStringLiteral("nviRemote_"), 200, 8, false);
        repairtest::AddCatalogueNVs(ctype::VAVII, inputs);

        tdx = AddBindableController(12, QStringLiteral("TDX"), ctype::VN36C);
        AddBindableController(20, QStringLiteral("VAV1"), ctype::VAVII);
        Image names(ctype::VN36C, QStringLiteral("Object_Name_Table"));
        // Just the loops that the first test expects in the log get a name; the report shows it in
        // brackets after the loop number.
        names.Text("FlexibleControlLoopName_1", "AHU").Text("FlexibleControlLoopName_2", "Boiler");
        names.Text("SSControlLoopName_3", "Pump").Text("LogicLoopName_32", "Lights");
        StoreFV(tdx, names);
        // The order of the three loops matters: 10 flexible, 8 start/stop and 32 logic images lie
        // one after the other, and the accessors compute their positions from that.
        for (int n = 1; n <= 10; ++n)
            images.emplace_back(ctype::VN36C, QStringLiteral("Flexible_Loop_Config%1").arg(n));
        for (int n = 1; n <= 8; ++n)
            images.emplace_back(ctype::VN36C, QStringLiteral("Start_Stop_Config%1").arg(n));
        for (int n = 1; n <= 32; ++n)
            images.emplace_back(ctype::VN36C, QStringLiteral("Logic_Configuration%1").arg(n));
    }
    Image& Flexible(int n) { return images[size_t(n - 1)]; }
    // Loops count from 1, so start/stop loop 3 is at 10 + 3 - 1 = 12, behind the ten flexible
    // images.
    Image& StartStop(int n) { return images[size_t(10 + n - 1)]; }
    // Logic loop 32 is at 18 + 32 - 1 = 49, the last of the 50 images.
    Image& Logic(int n) { return images[size_t(18 + n - 1)]; }
    // Stores every image except the one named, which gives a project where exactly one
    // configuration is missing. Without an argument all are stored.
    void StoreImages(const QString& leftOut = {})
    {
        for (const Image& image : images)
            if (image.Name() != leftOut)
                StoreFV(tdx, image);
    }

    ControllerData tdx;
    std::vector<Image> images;
};

TEST_F(VN36CLoopReport, RemoteOutputsWithoutThePluginsBindingAreReported)
{
    // An analog index of 15 to 38 names a remote output, and 15 less gives the number in its name:
    // 15 is nvoAnalogRemote_0 and 38 is nvoAnalogRemote_23.
    Flexible(1).Byte("AO_Index1", 15).Byte("AO_Index2", 38); // analog remote outputs 1 and 24
    // 14 and 39 lie just outside that range on either side, so neither may be reported.
    Flexible(1).Byte("AO_Index3", 14).Byte("AO_Index4", 39); // not remote outputs
    // Digital remote outputs run from 42 to 65. Thus 41 and 66 are just outside, 65 is
    // nvoDigitalRemote_23 and the auxiliary output's 42 is nvoDigitalRemote_0; the last two have
    // no binding and are reported.
    Flexible(1).Byte("DO_Index1", 41).Byte("DO_Index2", 66).Byte("DO_Index3", 65).Byte("AuxIndex", 42);
    Flexible(1).Byte("DO_Index4", 40).Byte("DO_Index5", 39);
    // Digital output 6 is the second stage of the second analog output, hence "Stage2 Output of
    // Seq1(Heat) Output" in the log.
    Flexible(2).Byte("DO_Index6", 43);
    StartStop(3).Byte("DigitalOutSS", 50);
    // Analog 20 is nvoAnalogRemote_5, which is unbound and reported. Digital 60 is 60 - 42 = 18,
    // and nvoDigitalRemote_18 is bound by the plug-in below, so it stays out of the log.
    Logic(32).Byte("DCAO_AO", 20).Byte("OR_DO", 60);
    StoreImages();
    Bind("TDX", "nvoAnalogRemote_0", "VAV1", "nviRemote_0", kPluginBinding);
    Bind("TDX", "nvoAnalogRemote_23", "VAV1", "nviRemote_1", 1); // the user's binding does not count
    Bind("TDX", "nvoDigitalRemote_18", "VAV1", "nviRemote_2", kPluginBinding);
    const QStringList before = TableRows("Controller_File_Variable_Data");

    ASSERT_EQ(m_project->CheckVN36CLoopConfigurations(kLog), 1);

    EXPECT_EQ(
        LogLines(kLog),
        (QStringList{"", "Checking loop configurations for 'TDX':",
                     "    The Seq1(Heat) Output of Control Loop 1 ('AHU') has to be reconfigured, as there is no "
                     "binding associated with it.",
                     "    The Stage3 Output of Loop EPID Output of Control Loop 1 ('AHU') has to be reconfigured, as "
                     "there is no binding associated with it.",
                     "    The AuxOut of Control Loop 1 ('AHU') has to be reconfigured, as there is no binding "
                     "associated with it.",
                     "    The Stage2 Output of Seq1(Heat) Output of Control Loop 2 ('Boiler') has to be reconfigured, "
                     "as there is no binding associated with it.",
                     "    The digital output of Start Stop Loop 3 ('Pump') has to be reconfigured, as there is no "
                     "binding associated with it.",
                     "    The analog output of Logic Loop 32 ('Lights') has to be reconfigured, as there is no "
                     "binding associated with it."}));
    EXPECT_EQ(TableRows("Controller_File_Variable_Data"), before);
}

TEST_F(VN36CLoopReport, AConfigurationThatCannotBeReadIsShownAndEndsTheStep)
{
    // One case for each kind of loop. The messages are compared letter by letter, and the one for
    // logic loops reads "the data" where the others read "data".
    const struct {
        const char* leftOut;
        const char* message;
    } cases[] = {
        {"Flexible_Loop_Config4", "Failed to read data of 'Flexible_Loop_Config4' from the database"},
        {"Start_Stop_Config8", "Failed to read data of 'Start_Stop_Config8' from the database"},
        {"Logic_Configuration1", "Failed to read the data of 'Logic_Configuration1' from the database"},
    };
    for (const auto& c : cases) {
        // Clears what the previous round stored; otherwise the configuration left out now would
        // still be there from before. The name table stays, as the step ends early without it.
        Db().ExecuteSQL("DELETE FROM \"Controller_File_Variable_Data\" WHERE \"Controller_ID\" = 12 AND "
                        "\"FileVarName\" <> 'Object_Name_Table'");
        StoreImages(c.leftOut);
        testsupport::messages().clear();
        EXPECT_EQ(m_project->CheckVN36CLoopConfigurations(kLog), 0) << c.leftOut;
        EXPECT_EQ(testsupport::messages().texts(), QStringList{c.message});
    }
    // Without its name table the step ends at once, with no message.
    Db().ExecuteSQL("DELETE FROM \"Controller_File_Variable_Data\" WHERE \"FileVarName\" = 'Object_Name_Table'");
    // All fifty configurations are stored again, so the missing name table is the one thing that
    // can end the step.
    StoreImages();
    testsupport::messages().clear();
    EXPECT_EQ(m_project->CheckVN36CLoopConfigurations(kLog), 0);
    EXPECT_EQ(testsupport::messages().count(), 0);
}

// Sixteen digital outputs belong to four analog ones, four stages each. Output 12 gives (12 - 1) /
// 4 = 2, the third analog output, and the remainder 3, its fourth stage: "Stage4 Output of
// Seq2(Econ) Output".
TEST(VN36COutputLabel, AnalogOutputsAndTheirFourStagesEach)
{
    const struct {
        int output;
        int digital;
        const char* label;
    } cases[] = {
        {1, 0, "Loop EPID Output"},
        {4, 0, "Seq3(Cool) Output"},
        {1, 1, "Stage1 Output of Loop EPID Output"},
        {6, 1, "Stage2 Output of Seq1(Heat) Output"},
        {12, 1, "Stage4 Output of Seq2(Econ) Output"},
        {13, 1, "Stage1 Output of Seq3(Cool) Output"},
        {5, 0, "unchanged"},
        {17, 1, "unchanged"},
        {0, 1, "unchanged"},
    };
    for (const auto& c : cases) {
        // The label is filled beforehand because a number out of range (analog 5, digital 0 or 17)
        // has to leave the caller's text alone.
        QString label = "unchanged";
        CProject::GetVN36COutputLabel(c.output, c.digital, label);
        EXPECT_EQ(label, c.label) << c.output << " " << c.digital;
    }
}

} // namespace
