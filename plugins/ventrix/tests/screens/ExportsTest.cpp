// The shipped module loaded by name as the host loads it: the configuration screen's changed flag,
// its questions before changes are thrown away, a page that refuses to be left, the nine pages, and
// the export that does nothing.
#include "CUvOutput.h"
#include "PluginCall.h"
#include "PluginExports.h"
#include "PropertySheet.h"
#include "VentrixFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

using ventrix::CUvOutput;

class Exports : public VentrixTest {
protected:
    // The screen through the module; the driver works the sheet. *changed starts at -5.
    int Show(std::function<int(pluginkit::PropertySheet&)> steps)
    {
        return ShowConfigurationThroughModule("Ventrix", plugintest::HostEntry(Record(kName)), [steps](QDialog& shown) {
            auto& sheet = static_cast<pluginkit::PropertySheet&>(shown);
            return steps(sheet);
        });
    }
    static void Press(pluginkit::PropertySheet& sheet, int id) { sheet.Button(id)->click(); }
    static void Choose(pluginkit::PropertySheet& sheet, int id, const char* text)
    {
        auto* combo = sheet.findChild<QComboBox*>(QString::number(id));
        ASSERT_NE(combo, nullptr);
        combo->setCurrentIndex(combo->findText(QLatin1String(text)));
        emit combo->activated(combo->currentIndex());
    }
    pluginkit::CConfigImage Image(const char* name)
    {
        return pluginkit::CConfigImage::FV(Record(kName), QLatin1String(name));
    }
};

TEST_F(Exports, CancelWithoutApplyLeavesTheFlagAndTheProjectAlone)
{
    const QString io = FV("nciIoSelect");
    QStringList tabs;
    const int changed = Show([&](pluginkit::PropertySheet& sheet) {
        for (int i = 0; i < sheet.TabControl()->count(); ++i)
            tabs << sheet.TabControl()->tabText(i);
        Choose(sheet, CUvOutput::IDC_FAN, "FanSpeed2");
        Press(sheet, pluginkit::IDCANCEL_BUTTON); // asks, Yes
        return sheet.result();
    });
    EXPECT_EQ(changed, -5);
    EXPECT_EQ(tabs, QStringList({"Output", "Input", "Zone Options", "Custom Wiring", "PID", "Economizer",
                                 "Equipment Control", "H/C Stages", "Misc"}));
    EXPECT_EQ(messages().texts(),
              QStringList{"Closing the property sheet will cause all the changes to be discarded. Do you want to "
                          "proceed ?."});
    EXPECT_EQ(FV("nciIoSelect"), io);
}

TEST_F(Exports, AnAppliedChangeIsStoredAndReported)
{
    const int changed = Show([&](pluginkit::PropertySheet& sheet) {
        Choose(sheet, CUvOutput::IDC_FAN, "FanSpeed2");
        Choose(sheet, CUvOutput::IDC_HEATING, "HeatPwmOut");
        Press(sheet, pluginkit::ID_APPLY_NOW);
        EXPECT_FALSE(sheet.IsApplyEnabled());
        Press(sheet, pluginkit::IDCANCEL_BUTTON); // nothing left to throw away: no question
        return sheet.result();
    });
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
    pluginkit::CConfigImage io = Image("nciIoSelect");
    EXPECT_EQ(io.EnumName("T1"), "FanSpeed1");
    EXPECT_EQ(io.EnumName("T2"), "FanSpeed2");
    EXPECT_EQ(io.EnumName("T3"), "HeatPwmOut");
    EXPECT_EQ(FV("nciDeviceName"), "55565f30303100" + QString("20").repeated(11));
    EXPECT_EQ(FV("nciRcvHrtBt"), "0bb8");
}

TEST_F(Exports, CancelAnsweredNoKeepsTheSheetOpen)
{
    const int changed = Show([&](pluginkit::PropertySheet& sheet) {
        Choose(sheet, CUvOutput::IDC_FAN, "FanSpeed1");
        messages().answer(platform::IDNO);
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
        EXPECT_FALSE(sheet.HasEnded());
        EXPECT_EQ(sheet.findChild<QComboBox*>("1381")->currentText(), "FanSpeed1");
        Press(sheet, pluginkit::IDOK_BUTTON);
        EXPECT_TRUE(sheet.HasEnded());
        return sheet.result();
    });
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(Image("nciIoSelect").EnumName("T1"), "FanSpeed1");
}

TEST_F(Exports, OkWithAValueOutOfRangeStaysOnThatPage)
{
    const int changed = Show([&](pluginkit::PropertySheet& sheet) {
        Choose(sheet, CUvOutput::IDC_COOLING, "CoolingFloating");
        sheet.findChild<QLineEdit*>("1001")->setText("300");
        Press(sheet, pluginkit::IDOK_BUTTON);
        EXPECT_FALSE(sheet.HasEnded());
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        sheet.findChild<QLineEdit*>("1001")->setText("200");
        Press(sheet, pluginkit::IDOK_BUTTON);
        EXPECT_TRUE(sheet.HasEnded());
        return sheet.result();
    });
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(Image("nciConfig").Byte("ubCoolMtrTimeS0"), 200);
    EXPECT_EQ(Image("nciIoSelect").EnumName("T2"), "CoolClose");
}

TEST_F(Exports, AStoredFullLengthAuxiliaryImageSurvivesOpeningAndCancel)
{
    const QString aux = "019900020198000050003c002a" "001046320803063200168000";
    ASSERT_EQ(aux.size(), 50);
    ASSERT_TRUE(StoreFV("nciAux1SetPt", aux));
    const int changed = Show([&](pluginkit::PropertySheet& sheet) {
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
        return sheet.result();
    });
    EXPECT_EQ(changed, -5);
    EXPECT_EQ(messages().count(), 0);
    EXPECT_EQ(FV("nciAux1SetPt"), aux);
}

TEST_F(Exports, EachPageOpensItsHelpKeyword)
{
    Show([&](pluginkit::PropertySheet& sheet) {
        for (int i = 0; i < sheet.GetPageCount(); ++i) {
            EXPECT_TRUE(sheet.SetActivePage(i)) << i;
            Press(sheet, pluginkit::IDHELP_BUTTON);
        }
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
        return sheet.result();
    });
    EXPECT_EQ(HelpKeywords(), QStringList({"Configuring Unit Vent Outputs Dialog Box",
                                           "Configuring Unit Ventilator Controller Inputs",
                                           "Configuring Unit Ventilator Controller Zone Options",
                                           "Configuring Unit Ventilator Controller Custom Wiring",
                                           "Configuring Unit Ventilator Controller PID",
                                           "Configuring Unit Ventilator Controller Economizer",
                                           "Configuring Unit Ventilator Controller Equipment Control",
                                           "Configuring Unit Ventilator Controller H/C Stages",
                                           "Configuring Unit Ventilator Controller Miscellaneous Options"}));
    for (const QString& call : HelpCalls())
        EXPECT_TRUE(call.section('|', 0, 0).endsWith("/Lumetra.hlp")) << call.toStdString();
}

TEST_F(Exports, TheExportWithoutAScreenOfItsOwn)
{
    pluginkit::PluginCall call("Ventrix");
    ASSERT_TRUE(call.Load());
    auto version = call.Resolve<GetVersionDataFn>(pluginexports::GetVersionData);
    ASSERT_NE(version, nullptr);
    version(1, 2, 3, 4, 5, 6, 7, 8, QStringLiteral("nine"), QStringLiteral("ten"));
    EXPECT_EQ(messages().count(), 0);
}

} // namespace
