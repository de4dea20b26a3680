// The configuration sheet of each shipped module as the host calls it, and through the program's
// Application Selection: the changed flag, the discard question, help, and what OK and Apply store.
#include "CDeviceAccess.h"
#include "PluginHelp.h"
#include "PluginHost.h"
#include "ScreensFixture.h"

#include "MessageBox.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>

using namespace fancoil;
using namespace fancoiltest;

namespace {

const QString kDiscard = QStringLiteral(
    "Closing the property sheet will cause all the changes to be discarded. Do you want to proceed ?.");

class ExportedSheet : public SheetTest {
protected:
    // ShowConfigurationScreen of the model's module, with steps run on the sheet in place of its loop;
    // the changed int as the export left it, preset 7.
    int Show(Model model, std::function<void(pluginkit::PropertySheet&)> steps)
    {
        return ShowConfigurationThroughModule(
            QLatin1String(VariantOf(model).module), plugintest::HostEntry(Record(NameOf(model)), 1),
            [&](QDialog& dialog) {
                auto& sheet = static_cast<pluginkit::PropertySheet&>(dialog);
                EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Configuration Screen For ") + NameOf(model));
                steps(sheet);
                EXPECT_TRUE(sheet.HasEnded());
                return sheet.result();
            },
            7);
    }
    static QWidget& Output(pluginkit::PropertySheet& sheet) { return *sheet.GetPage(0)->Window(); }
};

TEST_F(ExportedSheet, CancelAsksOnlyWhileApplyIsEnabledAndTheFlagFollowsApply)
{
    for (Model model : kModels) {
        SCOPED_TRACE(NameOf(model));
        messages().clear();
        // Cancel right after opening: no question, the caller's int untouched.
        EXPECT_EQ(Show(model, [](pluginkit::PropertySheet& sheet) { Press(sheet, 2); }), 7);
        EXPECT_EQ(messages().count(), 0);

        // A change and Apply: applied, so Cancel asks nothing and the flag is set.
        EXPECT_EQ(Show(model,
                       [](pluginkit::PropertySheet& sheet) {
                           Choose(Output(sheet), 1300, "Two Pipe");
                           EXPECT_TRUE(sheet.IsApplyEnabled());
                           Press(sheet, kApply);
                           EXPECT_FALSE(sheet.IsApplyEnabled());
                           Press(sheet, 2);
                       }),
                  1);
        EXPECT_EQ(messages().count(), 0);
        EXPECT_EQ(pluginkit::CConfigImage::NV(Record(NameOf(model)), "nciNumValve").Word("NumValve"), 1);

        // A change not applied: the question; No keeps the sheet, Yes closes it and nothing is stored.
        messages().answer({platform::IDNO, platform::IDYES});
        EXPECT_EQ(Show(model,
                       [](pluginkit::PropertySheet& sheet) {
                           Choose(Output(sheet), 1300, "Four Pipe");
                           Press(sheet, 2);
                           EXPECT_FALSE(sheet.HasEnded());
                           Press(sheet, 2);
                       }),
                  7);
        EXPECT_EQ(messages().texts(), QStringList({kDiscard, kDiscard}));
        EXPECT_EQ(pluginkit::CConfigImage::NV(Record(NameOf(model)), "nciNumValve").Word("NumValve"), 1);
    }
}

// OK without a change stores the node settings from the project's times (55 s, 300 s) and the
// controller's name; images that already hold them are not changed, nor is the caller's int.
TEST_F(ExportedSheet, OkWithoutAChangeStoresTheNodeSettingsAndChangesNothingElse)
{
    for (Model model : kModels) {
        SCOPED_TRACE(NameOf(model));
        const ControllerData record = Record(NameOf(model));
        const auto stored = [&](const char* nv) { return pluginkit::CConfigImage::NV(record, nv); };
        EXPECT_EQ(Show(model, [](pluginkit::PropertySheet& sheet) { Press(sheet, 1); }), 7);
        EXPECT_EQ(stored("nciSndHrtBt").Word("SndHrtBt"), 550);
        EXPECT_EQ(stored("nciRcvHrtBt").Word("RcvHrtBt"), 3000);
        EXPECT_EQ(stored("nciApplVer").Byte("ApplicationType"), 0);
        EXPECT_EQ(stored("nciDeviceName").Bytes(), pluginkit::CDeviceAccess::DeviceNameImage(NameOf(model)));
    }
}

TEST_F(ExportedSheet, HelpButtonOpensThePagesKeywordAndF1OpensNothing)
{
    const struct {
        Model model;
        const char* output;
        const char* wiring;
    } cases[] = {
        {Model::Fcu, "Configuring FCU2 Outputs", "Configuring FCU2 Wiring"},
        {Model::Chc, "Configuring CHC Outputs", "Configuring CHC Wiring"},
        {Model::Hyd, "Configuring HYD2 Outputs", "Configuring HYD2 Wiring"},
    };
    const QString helpFile = pluginkit::HelpFilePath();
    for (const auto& c : cases) {
        SCOPED_TRACE(NameOf(c.model));
        const int before = int(HelpCalls().size());
        Show(c.model, [&](pluginkit::PropertySheet& sheet) {
            Press(sheet, 9);
            QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
            QCoreApplication::sendEvent(Output(sheet).findChild<QComboBox*>("1300"), &f1);
            sheet.SetActivePage(sheet.GetPageCount() - 1);
            Press(sheet, 9);
            Press(sheet, 2);
        });
        QStringList expected{helpFile + "|" + c.output};
        // The HYD's Output page opens its topic on F1 too.
        if (c.model == Model::Hyd)
            expected << helpFile + "|" + c.output;
        expected << helpFile + "|" + c.wiring;
        EXPECT_EQ(HelpCalls().mid(before), expected);
    }
}

TEST_F(SheetTest, ShowingPagesAndTheWiringPageChangesNoFlag)
{
    for (Model model : kModels) {
        SCOPED_TRACE(NameOf(model));
        FamilySheet& s = Open(model);
        for (int i = 0; i < s.GetPageCount(); ++i)
            ASSERT_TRUE(s.SetActivePage(i)) << i;
        ASSERT_TRUE(s.SetActivePage(0));
        ASSERT_TRUE(s.SetActivePage(s.GetPageCount() - 1));
        EXPECT_FALSE(s.IsApplyEnabled());
        EXPECT_EQ(context->m_PageModified, 0);
    }
}

// Through the program: the host's Application Selection on an FCU of the project, a change on two
// pages, Apply and OK.
TEST_F(SheetTest, ApplicationSelectionStoresWhatThePagesShow)
{
    Use(Model::Fcu);
    CController* fcu = m_network->FindController(NameOf(Model::Fcu));
    ASSERT_NE(fcu, nullptr);
    Current()->SetCurrentController(fcu);
    Drive([](QDialog& dialog) {
        auto& sheet = static_cast<pluginkit::PropertySheet&>(dialog);
        QWidget& output = *sheet.GetPage(0)->Window();
        Choose(output, 1301, "One Speed");
        Choose(output, 1010, "Cool Mode");
        Press(sheet, kApply);
        EXPECT_TRUE(sheet.SetActivePage(1));
        QWidget& inputs = *sheet.GetPage(1)->Window();
        Choose(inputs, 1006, "Absolute Middle");
        Type(inputs, 1285, "59"); // the project shows British units: 15 °C
        Press(sheet, 1);
        return sheet.result();
    });
    ShowApplicationSelection(ctype::FCU);
    const pluginkit::CConfigImage config = StoredImage("nciFcuConfig");
    EXPECT_EQ(config.Byte("fan_config"), 1);
    EXPECT_EQ(config.Byte("output_mode_0"), 0);
    EXPECT_EQ(config.Byte("output_mode_1"), 0xFF) << "Heat becomes Not Used beside Cool";
    const pluginkit::CConfigImage wall = StoredImage("nciWallMod");
    EXPECT_EQ(wall.Bits("use_wall_mod_st_pt"), 1);
    EXPECT_EQ(wall.Bits("set_pnt_knob"), 2);
    EXPECT_EQ(short(wall.Word("si_low_setpt")), 1500);
    EXPECT_EQ(short(wall.Word("si_high_setpt")), 3000);
    EXPECT_EQ(ExtensionText(), QStringLiteral("TempName~Temperature~-1~-1~62~12~30:"));
}

} // namespace
