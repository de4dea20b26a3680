// The configuration sheet: through the shipped module as the host calls it (its caption and tabs, a
// point page shown on its own, Apply with the send and receive times and the table's header, the
// questions before changes are thrown away, the operator displays told), and in process with test
// pages for what the placeholders cannot show (a page that cannot read or write, the Enter key).
#include "CVN36CAnalogInputs.h"
#include "CVN36CFlexLoops.h"
#include "PluginCall.h"
#include "Paths.h"
#include "PointRecords.h"
#include "PropertySheet.h"
#include "Screenshot.h"
#include "StoreScope.h"
#include "TestPages.h"
#include "TestPlugins.h"
#include "VN36CFixture.h"
#include "VN36CStrings.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace vn36c;

namespace {

const QString kDiscard = "Closing the dialog will cause all the changes to be discarded. Do you want to proceed ?";
const QStringList kTabs = {"Analog Inputs", "Analog Outputs", "Digital Inputs", "Digital Outputs", "Setpoints",
                           "Math Functions", "Start/Stop Loops", "Control  Loops", "Logic Loops"};

QStringList Tabs(pluginkit::PropertySheet& sheet)
{
    QStringList tabs;
    for (int i = 0; i < sheet.TabControl()->count(); ++i)
        tabs << sheet.TabControl()->tabText(i);
    return tabs;
}

void Press(pluginkit::PropertySheet& sheet, int id)
{
    sheet.Button(id)->click();
}

class Sheet : public VN36CTest {
protected:
    void SetUp() override
    {
        VN36CTest::SetUp();
        // The module is found beside the program before the stand-ins take the plug-in folder.
        m_module = std::make_unique<pluginkit::PluginCall>("VN36CController");
        ASSERT_TRUE(m_module->Load());
        m_plugins = std::make_unique<TestPlugins>(m_dir);
    }
    void TearDown() override
    {
        m_plugins.reset();
        m_module.reset();
        VN36CTest::TearDown();
    }
    // The configuration screen through the module; *changed starts at -5.
    int Show(std::function<int(pluginkit::PropertySheet&)> steps, int units = 0)
    {
        return ShowConfigurationThroughModule(
            *m_module, plugintest::HostEntry(VN36C(), units), [steps](QDialog& shown) {
                auto* sheet = dynamic_cast<pluginkit::PropertySheet*>(&shown);
                return sheet ? steps(*sheet) : shown.result();
            });
    }
    // A change on a page, as the user's edit marks it.
    static void Change(pluginkit::PropertySheet& sheet) { sheet.GetActivePage()->SetModified(); }
    QList<QJsonObject> KeypaneCalls() const
    {
        QList<QJsonObject> calls;
        for (const QJsonObject& call : m_plugins->Calls())
            if (call["export"].toString() == QLatin1String(pluginexports::CheckIfNodeConfiguredInKP))
                calls << call;
        return calls;
    }
    // The sheet of the test binary, for the pages a test gives it.
    int Run(const CVN36CPropertySheet::PageFactory& pages, std::function<int(CVN36CPropertySheet&)> steps)
    {
        Drive([steps](QDialog& shown) {
            auto* sheet = dynamic_cast<CVN36CPropertySheet*>(&shown);
            return sheet ? steps(*sheet) : shown.result();
        });
        const int result = RunConfigurationScreen(context(), pages);
        pluginkit::SetModalDriver({});
        return result;
    }

    std::unique_ptr<pluginkit::PluginCall> m_module;
    std::unique_ptr<TestPlugins> m_plugins;
};

TEST_F(Sheet, NinePagesAndCancelWithoutChangesAsksNothing)
{
    QStringList tabs, help;
    const QStringList saved = SavedImages();
    const int changed = Show([&](pluginkit::PropertySheet& sheet) {
        EXPECT_EQ(sheet.windowTitle(), "Configuration Screen For VN36C_1");
        tabs = Tabs(sheet);
        for (int i = 0; i < sheet.GetPageCount(); ++i) {
            EXPECT_TRUE(sheet.SetActivePage(i));
            EXPECT_NE(sheet.GetPage(i)->Window()->findChild<QComboBox*>(), nullptr) << i << " shows its controls";
            Press(sheet, pluginkit::IDHELP_BUTTON);
        }
        testsupport::screenshot(&sheet, "vn36c-sheet");
        EXPECT_FALSE(sheet.IsApplyEnabled()) << "showing a page is no change";
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
        EXPECT_TRUE(sheet.HasEnded());
        return sheet.result();
    });
    EXPECT_EQ(changed, -5);
    EXPECT_EQ(tabs, kTabs);
    EXPECT_EQ(HelpKeywords(),
              QStringList({"Configuring Vireon 36C Plant Controller Analog Inputs", "Configure Vireon 36C Analog Output",
                           "Configure Vireon 36C Digital Inputs", "Configure Vireon 36C Digital Outputs",
                           "Configure Vireon 36C Setpoints", "Configure Vireon 36C Math Functions",
                           "Configuring Vireon 36C Start / Stop Loops", "Configure Vireon 36C Control Loops",
                           "Configure Vireon 36C Logic Loops"}));
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(SavedImages(), saved);
    EXPECT_TRUE(KeypaneCalls().isEmpty());
}

// The files' images a controller lacks, added as the sheet opens, are one store: refused at any row,
// none is kept, the controller is named once and the sheet, which cannot read its pages without them,
// is not shown.
TEST_F(Sheet, TheImagesAddedOnOpeningAreOneStore)
{
    Db().ExecuteSQL("DELETE FROM \"Controller_File_Variable_Data\" WHERE \"FileVarName\" IN "
                    "('Spare_Config', 'User_Attribute_Name_Table')");
    const auto added = [&] { return !StoredFV(VN36C(), "Spare_Config").isEmpty(); };
    const int rows = RefuseEachRowInTurn("VN36C_1", [&](const StoreTurn& turn) {
        bool opened = false;
        turn(
            [&] {
                Show([&](pluginkit::PropertySheet& sheet) {
                    opened = true;
                    Press(sheet, pluginkit::IDCANCEL_BUTTON);
                    return sheet.result();
                });
            },
            added);
        EXPECT_EQ(opened, added());
    });
    EXPECT_EQ(rows, 2);
}

TEST_F(Sheet, APointPageShownOnItsOwnComesBackAfterTheProgramPages)
{
    QStringList tabs;
    int shownPages = 0;
    Show([&](pluginkit::PropertySheet& sheet) {
        // The module's sheet answers the point boxes' "**New Analog Input**" through its link.
        pluginkit::SetModalDriver([&](QDialog& shown) -> std::optional<int> {
            ++shownPages;
            EXPECT_EQ(shown.windowTitle(), "Analog Inputs");
            return 1;
        });
        static_cast<CVN36CPropertySheet&>(static_cast<QDialog&>(sheet)).EditPointsModal(pointkind::AnalogInput);
        tabs = Tabs(sheet);
        EXPECT_FALSE(sheet.IsApplyEnabled()) << "the placeholder changed nothing";
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
        return sheet.result();
    });
    EXPECT_EQ(shownPages, 1);
    EXPECT_EQ(tabs, QStringList({"Math Functions", "Start/Stop Loops", "Control  Loops", "Logic Loops", "Analog Inputs",
                                 "Analog Outputs", "Digital Inputs", "Digital Outputs", "Setpoints"}));
}

TEST_F(Sheet, ApplyStoresTheSendTimesAndTheTablesHeader)
{
    ClearSendTimes();
    const QString table = FV("User_Attribute_Name_Table");
    const int changed = Show([&](pluginkit::PropertySheet& sheet) {
        Change(sheet);
        Press(sheet, pluginkit::ID_APPLY_NOW);
        EXPECT_FALSE(sheet.HasEnded());
        EXPECT_FALSE(sheet.IsApplyEnabled());
        EXPECT_EQ(NV("nciTdxSendT"), "0226");
        EXPECT_EQ(NV("nciNodeSendT"), "0226");
        EXPECT_EQ(NV("nciTdxRcvT"), "0bb8");
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
        EXPECT_TRUE(sheet.HasEnded()) << "nothing waits for Apply: no question";
        return sheet.result();
    });
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(StoredNVAndMark(VN36C(), "nciTdxRcvT"), "0bb8/1");
    const QString header = FV("User_Attribute_Name_Table").left(6);
    EXPECT_EQ(header, "01009b");
    // Besides, every save clears the remote I/O entries of the free slots (no name, no unit), the
    // entries of the unconfigured analog and digital inputs and set points and the last entry, which is
    // never written.
    pluginkit::CConfigImage expected =
        pluginkit::CConfigImage::FromHex(ctype::VN36C, pluginkit::ImageKind::FV, "User_Attribute_Name_Table", table);
    const auto* layout = pointrecords::AttributeLayout(ctype::VN36C);
    for (int entry = 31; entry <= 60; ++entry)
        ASSERT_TRUE(expected.SetByte(pointrecords::Field(layout->fields.unit, entry), 95));
    // and those of the unconfigured math functions.
    for (int entry = 61; entry <= 90; ++entry)
        ASSERT_TRUE(expected.SetByte(pointrecords::Field(layout->fields.unit, entry), 95));
    for (int entry : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 155})
        ASSERT_TRUE(expected.SetByte(pointrecords::Field(layout->fields.unit, entry), 95)) << entry;
    for (int entry = 91; entry <= 130; ++entry)
        ASSERT_TRUE(expected.SetByte(pointrecords::Field(layout->fields.unit, entry), 95)) << entry;
    EXPECT_EQ(FV("User_Attribute_Name_Table").mid(6), expected.Hex().mid(6));
}

TEST_F(Sheet, ChangesAreThrownAwayOnlyAfterYes)
{
    ClearSendTimes();
    const QStringList saved = SavedImages();
    const struct {
        const char* how;
        std::function<void(pluginkit::PropertySheet&)> close;
    } ways[] = {
        {"Cancel", [](pluginkit::PropertySheet& sheet) { Press(sheet, pluginkit::IDCANCEL_BUTTON); }},
        {"Escape", [](pluginkit::PropertySheet& sheet) { QTest::keyClick(&sheet, Qt::Key_Escape); }},
        {"close box", [](pluginkit::PropertySheet& sheet) { sheet.close(); }},
        {"close message",
         [](pluginkit::PropertySheet& sheet) {
             static_cast<CVN36CPropertySheet&>(static_cast<QDialog&>(sheet)).OnClose();
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        messages().clear();
        const int changed = Show([&](pluginkit::PropertySheet& sheet) {
            Change(sheet);
            messages().answer(platform::IDNO);
            way.close(sheet);
            EXPECT_FALSE(sheet.HasEnded());
            EXPECT_TRUE(sheet.IsApplyEnabled()) << "the change still waits";
            messages().answer(platform::IDYES);
            way.close(sheet);
            EXPECT_TRUE(sheet.HasEnded());
            return sheet.result();
        });
        EXPECT_EQ(changed, -5);
        EXPECT_EQ(messages().texts(), QStringList({kDiscard, kDiscard}));
        EXPECT_EQ(SavedImages(), saved);
    }
    // The close message asks even with nothing to throw away.
    messages().clear();
    Show([&](pluginkit::PropertySheet& sheet) {
        messages().answer(platform::IDNO);
        static_cast<CVN36CPropertySheet&>(static_cast<QDialog&>(sheet)).OnClose();
        EXPECT_FALSE(sheet.HasEnded());
        sheet.close();
        EXPECT_TRUE(sheet.HasEnded()) << "the close box does not ask then";
        return sheet.result();
    });
    EXPECT_EQ(messages().texts(), QStringList{kDiscard});
}

TEST_F(Sheet, TheDisplaysAreToldOnceWhatTheyShowChanged)
{
    const auto saveWithOk = [&] {
        return Show(
            [&](pluginkit::PropertySheet& sheet) {
                Change(sheet);
                Press(sheet, pluginkit::IDOK_BUTTON);
                EXPECT_TRUE(sheet.HasEnded());
                return sheet.result();
            },
            1);
    };
    // The first save gives the user attribute table its header: a changed image the displays show.
    EXPECT_EQ(saveWithOk(), 1);
    const QList<QJsonObject> calls = KeypaneCalls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0]["record"].toObject()["Controller_Name"].toString(), kName);
    EXPECT_EQ(calls[0]["warn"].toInt(), 1);
    EXPECT_EQ(calls[0]["units"].toInt(), 1);
    // The second changes none of them; the host still hears of the pages that applied.
    EXPECT_EQ(saveWithOk(), 1);
    EXPECT_EQ(KeypaneCalls().size(), 1);
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
}

// A damaged controller: every stored index of its control and start/stop loops names no point. The
// points the read resets are told in one box that lists them (as many as a screen holds, the rest
// counted), once for the screen and once for Document Project; each of them is in the trace.
TEST_F(Sheet, PointsADamagedControllerResetsAreToldInOneBoxAndEachInTheTrace)
{
    for (int loop = 1; loop <= 10; ++loop) {
        const QString name = QStringLiteral("Flexible_Loop_Config%1").arg(loop);
        ASSERT_TRUE(StoreFV(VN36C(), name, QString(FV(name).size(), 'f')));
    }
    for (int loop = 1; loop <= 8; ++loop) {
        const QString name = QStringLiteral("Start_Stop_Config%1").arg(loop);
        ASSERT_TRUE(StoreFV(VN36C(), name, QString(FV(name).size(), 'f')));
    }
    const QString trace = platform::traceFilePath(QStringLiteral("LumetraTraceDump.txt"));
    QFile::remove(trace);
    Show([&](pluginkit::PropertySheet& sheet) {
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
        return sheet.result();
    });
    ASSERT_EQ(messages().count(), 1) << messages().texts().join("\n---\n").toStdString();
    const QStringList lines = messages().lastText().split('\n');
    EXPECT_EQ(lines.front(),
              "These points of VN36C_1 in the project name no point of the controller and are now set to Unconfigured:");
    EXPECT_EQ(lines.size(), 1 + 20 + 1);
    EXPECT_EQ(lines[1], "The StartStop Loop1 Bypass has become unconfigured");
    EXPECT_TRUE(lines.back().startsWith("... and ")) << lines.back().toStdString();
    EXPECT_TRUE(lines.back().endsWith(" more, each named in the trace file LumetraTraceDump.txt."));
    const int more = lines.back().section(' ', 2, 2).toInt();
    QFile file(trace);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString traced = QString::fromUtf8(file.readAll());
    EXPECT_EQ(traced.count("VN36C_1 : Flex Loop") + traced.count("VN36C_1 : The StartStop Loop"), 20 + more);
    EXPECT_TRUE(traced.contains("VN36C_1 : Flex Loop10  Main Sensor has an invalid index."));
    for (const QString& line : lines.mid(1, 20))
        EXPECT_TRUE(traced.contains("VN36C_1 : " + line)) << line.toStdString();

    messages().clear();
    auto document = m_module->Resolve<DocumentControllerFn>(pluginexports::DocumentController);
    ASSERT_NE(document, nullptr);
    const QByteArray report = testsupport::written([&](std::FILE* out) { document(VN36C(), 0, out); });
    EXPECT_TRUE(report.contains("CONFIGURATION SUMMARY FOR  VN36C_1"));
    ASSERT_EQ(messages().count(), 1) << messages().texts().join("\n---\n").toStdString();
    EXPECT_EQ(messages().lastText().split('\n').size(), 22);
}

TEST_F(Sheet, APageThatCannotReadKeepsTheSheetShut)
{
    const struct {
        int page;
        const char* message;
    } cases[] = {
        {page::AnalogInputs, "Error: Failed to read analog input data from the project database"},
        {page::AnalogOutputs, "Error: Failed to read analog output data from the project database"},
        {page::DigitalInputs, "Error: Failed to read digital input data from the project database"},
        {page::DigitalOutputs, "Error: Failed to read digital output data from the project database"},
        {page::Setpoints, "Error: Failed to read setpoint data from the project database"},
        {page::StartStopLoops, "Error: Failed to read start stop loop data from the project database"},
        {page::MathFunctions, "Error: Failed to read math function data from the project database"},
        {page::ControlLoops, "Error: Failed to read control loop data from the project database"},
        {page::LogicLoops, "Error: Failed to read logic loop data from the project database"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        messages().clear();
        QList<int> read;
        std::map<int, TestPageSteps> steps;
        for (int index = 0; index < page::Count; ++index)
            steps[index].read = [&read, index, &c] {
                read << index;
                return index == c.page ? 0 : 1;
            };
        bool shown = false;
        EXPECT_EQ(Run(TestPages(steps),
                      [&](CVN36CPropertySheet& sheet) {
                          shown = true;
                          return sheet.result();
                      }),
                  1);
        EXPECT_FALSE(shown);
        EXPECT_EQ(messages().texts(), QStringList{c.message});
        EXPECT_EQ(read.last(), c.page) << "the reads stop at the first that fails";
        EXPECT_FALSE(context().ConfigChanged());
    }
}

TEST_F(Sheet, AFailingPageWriteKeepsNothingOfTheSaveAndTheSheetOpen)
{
    ClearSendTimes();
    const QStringList saved = SavedImages();
    const QString inputs = FV("Digital_Input_Config");
    bool refuse = true;
    std::map<int, TestPageSteps> steps;
    // The first page writes a file variable and an extension record of its own; the second refuses.
    steps[page::AnalogInputs].write = [this] {
        EXPECT_TRUE(StoreFV(VN36C(), "Digital_Input_Config", "0505000000000000"));
        const ControllerData r = VN36C();
        EXPECT_TRUE(Db().AddExtensionRecord(r.Network_ID, r.Subnet_ID, r.Controller_ID, 208, "Door~251:", 0, 0));
        return 1;
    };
    // A writer says why it refuses through the store, which tells it once.
    steps[page::AnalogOutputs].write = [&refuse] {
        return refuse ? (pluginkit::RefuseStore("the analog outputs", "they could not be written") ? 1 : 0) : 1;
    };
    QStringList during;
    const int result = Run(TestPages(steps), [&](CVN36CPropertySheet& sheet) {
        sheet.GetPage(1)->SetModified();
        Press(sheet, pluginkit::IDOK_BUTTON);
        EXPECT_FALSE(sheet.HasEnded()) << "the sheet stays open after OK as after Apply";
        EXPECT_TRUE(sheet.IsApplyEnabled()) << "the change still waits";
        during = SavedImages() << FV("Digital_Input_Config") << ExtensionRecord(VN36C(), 208, "<none>");
        refuse = false;
        Press(sheet, pluginkit::IDOK_BUTTON);
        EXPECT_TRUE(sheet.HasEnded());
        return sheet.result();
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(during, saved + QStringList({inputs, "<none>"}));
    EXPECT_EQ(messages().texts(), QStringList{"VN36C_1: the analog outputs could not be stored (they could not be "
                                              "written). Nothing of this OK was stored."});
    EXPECT_EQ(NV("nciTdxRcvT"), "0bb8") << "the next OK stored it all";
    EXPECT_EQ(FV("Digital_Input_Config"), "0505000000000000");
    EXPECT_TRUE(context().ConfigChanged());
}

TEST_F(Sheet, AStoreRefusedHalfWayLeavesTheProjectByteIdentical)
{
    ClearSendTimes();
    const QString table = FV("User_Attribute_Name_Table");
    // The send times, the last of the store, after every page and the user attribute table went in.
    RefuseWrites("Config_NV", "NEW.\"NVName\" = 'nciTdxSendT'");
    const QByteArray before = ProjectDigest();
    Show([&](pluginkit::PropertySheet& sheet) {
        Change(sheet);
        messages().clear();
        Press(sheet, pluginkit::IDOK_BUTTON);
        EXPECT_FALSE(sheet.HasEnded());
        EXPECT_EQ(messages().count(), 1) << "the database's reason";
        EXPECT_EQ(ProjectDigest(), before) << "pages, table and times as they were";
        EXPECT_TRUE(sheet.IsApplyEnabled()) << "the change still waits";
        AllowWrites();
        Press(sheet, pluginkit::IDOK_BUTTON);
        EXPECT_TRUE(sheet.HasEnded());
        return sheet.result();
    });
    EXPECT_EQ(NV("nciTdxSendT"), "0226");
    EXPECT_NE(FV("User_Attribute_Name_Table"), table);
}

// An OK the project refused stored nothing, the analog inputs' part of it neither: the sheet closed
// after it without a store tells the host of no change.
TEST_F(Sheet, CancelAfterARefusedOkTellsTheHostNothing)
{
    bool refusedOkKeptTheChange = false;
    const int changed = Show([&](pluginkit::PropertySheet& sheet) {
        EXPECT_TRUE(sheet.SetActivePage(page::AnalogInputs));
        Change(sheet);
        ProjectRows().RefuseFrom(1);
        Press(sheet, pluginkit::IDOK_BUTTON);
        ProjectRows().RefuseNone();
        refusedOkKeptTheChange = !sheet.HasEnded() && sheet.IsApplyEnabled();
        messages().answer(platform::IDYES);
        sheet.close();
        return sheet.result();
    });
    EXPECT_TRUE(refusedOkKeptTheChange);
    EXPECT_EQ(changed, -5);
}

// Whichever row of the store the project refuses, a page's images, its extension records, the user
// attribute table or the send times, the sheet stays open with one box that says so and nothing of the
// OK is kept; the next OK stores what an OK that met no refusal stores.
TEST_F(Sheet, AStoreRefusedAtAnyRowKeepsNothingAndTellsItOnce)
{
    ClearSendTimes();
    const int rows = RefuseEachRowInTurn(VN36C().Controller_Name, [&](const StoreTurn& turn) {
        Show([&](pluginkit::PropertySheet& sheet) {
            Change(sheet);
            turn([&] { Press(sheet, pluginkit::IDOK_BUTTON); }, [&] { return sheet.HasEnded(); });
            return sheet.result();
        });
    });
    EXPECT_GT(rows, 5) << "the pages' records, the table and the times";
    EXPECT_EQ(NV("nciTdxSendT"), "0226") << "the last OK stored it all";
}

// The OK after a refused one stores all that the refused one tried, whichever row was refused: the
// writers' changed marks (a loop's name, parameters and set points, the inputs' configuration) and
// what a write converts in memory (the loops' units made native, the inputs' values) come back with
// the refused store.
TEST_F(Sheet, TheOkAfterARefusedOneStoresAllTheRefusedOneTried)
{
    const int rows = RefuseEachRowInTurn(VN36C().Controller_Name, [&](const StoreTurn& turn) {
        Begin();
        Run({}, [&](CVN36CPropertySheet& sheet) {
            // The pages were shown (their windows made, as the refused store shows its page), then
            // another; what their edits and their dialogs' OK leave of the second loop and input, which
            // they do not show.
            for (int shown : {page::ControlLoops, page::AnalogInputs, page::AnalogOutputs})
                EXPECT_TRUE(sheet.SetActivePage(sheet.Page(shown)));
            FlexLoops& loops = static_cast<CVN36CFlexLoops*>(sheet.Page(page::ControlLoops))->Data();
            loops.m_names[1] = "BOILER";
            loops.m_bNamesChanged = true;
            loops.m_params[1].Thrng = 4.5f;
            loops.m_bParametersChanged = true;
            loops.m_setpoints[1] = {21.5f, 19, 16};
            loops.m_setpointsChanged[1] = 1;
            loops.m_configs[1].EUIndexControlAI = 64; // Deg F, shown
            loops.m_mainUnits[1].british = "Deg F";
            AnalogInputs& inputs = static_cast<CVN36CAnalogInputs*>(sheet.Page(page::AnalogInputs))->Data();
            inputs.m_inputs[1].outputHigh = 77.7f;
            inputs.m_inputs[1].sensorName = "CUSTOM";
            inputs.m_bConfigChanged = true;
            Change(sheet);
            turn([&] { Press(sheet, pluginkit::IDOK_BUTTON); }, [&] { return sheet.HasEnded(); });
            return sheet.result();
        });
    });
    EXPECT_GT(rows, 5) << "the pages' images and records, the object table, the table and the times";
    nametables::ObjectNameTable objects(Db(), VN36C());
    EXPECT_EQ(objects.Name(nametables::Loop::Control, 2), "BOILER") << "the last OK stored it all";
}

// The host hears of a change a page flagged (applied, then cancelled) and of one a program page only
// stored; a save that stored nothing is no change.
TEST_F(Sheet, TheHostHearsOfWhatWasFlaggedOrStored)
{
    const auto apply = [&](std::map<int, TestPageSteps> steps) {
        Begin();
        Run(TestPages(std::move(steps)), [](CVN36CPropertySheet& sheet) {
            sheet.GetPage(0)->SetModified();
            Press(sheet, pluginkit::ID_APPLY_NOW);
            Press(sheet, pluginkit::IDCANCEL_BUTTON);
            return sheet.result();
        });
        return context().ConfigChanged();
    };
    EXPECT_TRUE(apply({})) << "the first save gives the user attribute table its header";
    EXPECT_FALSE(apply({})) << "the second stores nothing new";
    std::map<int, TestPageSteps> flagged;
    flagged[page::AnalogInputs].write = [this] {
        context().m_bConfigChanged = 1;
        return 1;
    };
    EXPECT_TRUE(apply(flagged));
    std::map<int, TestPageSteps> logic;
    logic[page::LogicLoops].write = [this] { return StoreFV(VN36C(), "Logic_Configuration1", "0100000000000000"); };
    EXPECT_TRUE(apply(logic));
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
}

// While the math page refuses to be left, OK and Apply store nothing and keep the sheet open.
TEST_F(Sheet, ARefusingMathPageBlocksOkAndApply)
{
    ClearSendTimes();
    const QStringList saved = SavedImages();
    Run(TestPages({}), [&](CVN36CPropertySheet& sheet) {
        sheet.GetPage(0)->SetModified();
        for (int button : {pluginkit::ID_APPLY_NOW, pluginkit::IDOK_BUTTON}) {
            sheet.Page(page::MathFunctions)->SetRefusal(true);
            Press(sheet, button);
            EXPECT_FALSE(sheet.HasEnded()) << button;
            EXPECT_TRUE(sheet.IsApplyEnabled()) << button;
            EXPECT_EQ(SavedImages(), saved) << button;
        }
        Press(sheet, pluginkit::IDOK_BUTTON);
        EXPECT_TRUE(sheet.HasEnded()) << "the refusal is taken once";
        return sheet.result();
    });
    EXPECT_NE(SavedImages(), saved);
}

TEST_F(Sheet, EnterMovesOnInAnEditAndNeverClosesTheSheet)
{
    std::map<int, TestPageSteps> steps;
    steps[page::AnalogInputs].controls = true;
    Run(TestPages(steps), [&](CVN36CPropertySheet& sheet) {
        sheet.show();
        QWidget* page = sheet.GetPage(0)->Window();
        auto* edit = page->findChild<QLineEdit*>("1001");
        auto* list = page->findChild<QListWidget*>("1002");
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_FALSE(sheet.HasEnded());
        EXPECT_NE(QApplication::focusWidget(), edit) << "the focus moved on as with Tab";
        list->setFocus();
        list->setCurrentRow(0);
        QTest::keyClick(list, Qt::Key_Return);
        EXPECT_FALSE(sheet.HasEnded());
        EXPECT_EQ(list->currentRow(), 0);
        sheet.Button(pluginkit::IDCANCEL_BUTTON)->setFocus();
        QTest::keyClick(sheet.Button(pluginkit::IDCANCEL_BUTTON), Qt::Key_Return);
        EXPECT_TRUE(sheet.HasEnded()) << "Enter on Cancel is Escape";
        return sheet.result();
    });
    EXPECT_EQ(messages().count(), 0);
}

} // namespace
