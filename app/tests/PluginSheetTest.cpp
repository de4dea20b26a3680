// A plug-in's own screens run inside its export: the toolkit's test plug-in shows its property sheet
// modally while the host waits, and its applied change reaches the host.
#include "CSpreadSheet.h"
#include "Help.h"
#include "PluginHost.h"
#include "PluginHostFixture.h"
#include "ProjectFixture.h"
#include "PropertySheet.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using PluginSheetTest = PluginHostFixture<ProjectTest>;

namespace {
bool mappedInProcess(const QString& fileName)
{
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(fileName.toLocal8Bit());
}

// Types a text into a grid cell as the user does and commits it with Enter.
void typeIntoCell(pluginkit::CSpreadSheet* grid, int col, int row, const QString& text)
{
    grid->SetActiveCell(col, row);
    QTest::keyClick(grid->Table(), text.front().toLatin1());
    // The editor the key opened is the newest (closed ones linger until they are deleted).
    const QList<QLineEdit*> editors = grid->Table()->viewport()->findChildren<QLineEdit*>();
    ASSERT_FALSE(editors.isEmpty());
    QTest::keyClicks(editors.last(), text.mid(1));
    QTest::keyClick(editors.last(), Qt::Key_Return);
    QCoreApplication::processEvents();
}
} // namespace

// The toolkit's test plug-in, driven from timers while its sheet runs modally inside the export.
TEST_F(PluginSheetTest, ToolkitSheetRunsInsideTheExport)
{
    CController* fcu = Select("FCU_1");
    QStringList help;
    const platform::HelpHandler previousHelp =
        platform::setHelpHandler([&](const QString& file, const QString& keyword) { help << file << keyword; });
    bool driven = false;
    QTimer::singleShot(0, [&] {
        auto* sheet = qobject_cast<pluginkit::PropertySheet*>(QApplication::activeModalWidget());
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->GetActiveIndex(), 0);
        sheet->findChild<QLineEdit*>("1001")->setText("22.5");
        sheet->Button(pluginkit::IDHELP_BUTTON)->click();
        QTabWidget* tabs = sheet->TabControl();
        tabs->setCurrentIndex(1);
        auto* grid = sheet->findChild<pluginkit::CSpreadSheet*>("1003");
        ASSERT_NE(grid, nullptr);
        typeIntoCell(grid, 1, 3, "99:99");
        tabs->setCurrentIndex(0);
        EXPECT_EQ(tabs->currentIndex(), 1) << "the grid page refuses to be left";
        typeIntoCell(grid, 1, 3, "06:30");
        grid->SetCol(1);
        grid->SetRow(3);
        EXPECT_EQ(grid->Value(), "063000");
        EXPECT_TRUE(sheet->IsApplyEnabled());
        tabs->setCurrentIndex(0);
        tabs->setCurrentIndex(1);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(sheet));
        sheet->Button(pluginkit::IDOK_BUTTON)->click();
        driven = true;
    });
    ShowApplicationSelection(10);
    platform::setHelpHandler(previousHelp);
    ASSERT_TRUE(driven);

    QStringList steps;
    for (const QJsonObject& call : Calls())
        if (call.contains("step"))
            steps << QString("%1 %2").arg(call["page"].toInt()).arg(call["step"].toString());
    EXPECT_EQ(steps, QStringList({"1 OnInitDialog", "1 OnSetActive", "1 OnKillActive", "2 OnInitDialog",
                                  "2 OnSetActive", "2 OnKillActive", "2 OnKillActive", "1 OnSetActive",
                                  "1 OnKillActive", "2 OnSetActive", "2 OnKillActive", "1 OnOK", "2 OnOK"}));
    // The grid refuses the time as it is taken, so the page's own check of it never comes.
    EXPECT_EQ(testsupport::messages().texts(),
              QStringList({"Start Time of row 3: \"99:99\" is not a time as hh:mm; it was not taken."}));
    EXPECT_EQ(help, QStringList({testsupport::binDirectory() + "/Lumetra.hlp", "Configuring FCU2 Outputs"}));
    // The applied change reached the host: the controller's image changed, so it is not commissioned now.
    EXPECT_EQ(Value("SELECT \"NVValue\" FROM \"Config_NV\" WHERE \"NVName\" = 'nciFcuConfig'").toString(), "00e1");
    EXPECT_EQ(fcu->GetConfigState(), 1);
    EXPECT_EQ(StoredState("FCU_1"), 1);
    EXPECT_FALSE(mappedInProcess("CONTROLLERDLLS/standin_sheet.so")) << "the plug-in is gone after the call";

    // A second call works: cancelled, it changes nothing.
    QTimer::singleShot(0, [] {
        auto* sheet = qobject_cast<pluginkit::PropertySheet*>(QApplication::activeModalWidget());
        ASSERT_NE(sheet, nullptr);
        sheet->Button(pluginkit::IDCANCEL_BUTTON)->click();
    });
    ShowApplicationSelection(10);
    EXPECT_EQ(Calls().last()["result"].toInt(), 2);
    EXPECT_FALSE(mappedInProcess("CONTROLLERDLLS/standin_sheet.so"));
}

// The VAV II's shipped module: its sheet runs inside the export; cancelled, it changes nothing.
TEST_F(PluginSheetTest, TheVavIISheetOfTheShippedModuleRunsInsideTheExport)
{
    TestPlugins::UseInstallation(testsupport::binDirectory());
    CController* vav = Select("VAV_1");
    QString title;
    int tabs = 0;
    QTimer::singleShot(0, [&] {
        auto* sheet = qobject_cast<pluginkit::PropertySheet*>(QApplication::activeModalWidget());
        ASSERT_NE(sheet, nullptr);
        title = sheet->windowTitle();
        tabs = sheet->TabControl()->count();
        sheet->Button(pluginkit::IDCANCEL_BUTTON)->click();
    });
    ShowApplicationSelection(3);
    EXPECT_EQ(title, "Configuration Screen For VAV_1");
    EXPECT_EQ(tabs, 7);
    EXPECT_EQ(vav->GetConfigState(), 2);
    EXPECT_EQ(StoredState("VAV_1"), 2);
    EXPECT_TRUE(testsupport::messages().texts().isEmpty()) << testsupport::messages().texts().join('\n').toStdString();
}

// The VN36A's shipped module: its sheet opens for the current controller inside the export; cancelled,
// it changes nothing.
TEST_F(PluginSheetTest, TheVN36ASheetOfTheShippedModuleRunsInsideTheExport)
{
    TestPlugins::UseInstallation(testsupport::binDirectory());
    CController* hmr = Select("VN36A_1");
    QString title, firstTab;
    int tabs = 0;
    QTimer::singleShot(0, [&] {
        auto* sheet = qobject_cast<pluginkit::PropertySheet*>(QApplication::activeModalWidget());
        ASSERT_NE(sheet, nullptr);
        title = sheet->windowTitle();
        tabs = sheet->TabControl()->count();
        firstTab = sheet->TabControl()->tabText(sheet->GetActiveIndex());
        sheet->Button(pluginkit::IDCANCEL_BUTTON)->click();
    });
    ShowApplicationSelection(ctype::VN36A);
    EXPECT_EQ(title, "Configuration Screen For VN36A_1");
    EXPECT_EQ(tabs, 18);
    EXPECT_EQ(firstTab, "General");
    EXPECT_EQ(hmr->GetConfigState(), 2);
    EXPECT_EQ(StoredState("VN36A_1"), 2);
    EXPECT_TRUE(testsupport::messages().texts().isEmpty()) << testsupport::messages().texts().join('\n').toStdString();
}

// The VN36C's shipped module: its sheet opens for the current controller inside the export with its
// nine pages; cancelled, it changes nothing.
TEST_F(PluginSheetTest, TheVN36CSheetOfTheShippedModuleRunsInsideTheExport)
{
    TestPlugins::UseInstallation(testsupport::binDirectory());
    CController* plant = Select("VN36C_1");
    ASSERT_NE(plant, nullptr);
    QString title;
    QStringList tabs;
    QTimer::singleShot(0, [&] {
        auto* sheet = qobject_cast<pluginkit::PropertySheet*>(QApplication::activeModalWidget());
        ASSERT_NE(sheet, nullptr);
        title = sheet->windowTitle();
        for (int i = 0; i < sheet->TabControl()->count(); ++i)
            tabs << sheet->TabControl()->tabText(i);
        sheet->Button(pluginkit::IDCANCEL_BUTTON)->click();
    });
    ShowApplicationSelection(ctype::VN36C);
    EXPECT_EQ(title, "Configuration Screen For VN36C_1");
    EXPECT_EQ(tabs, QStringList({"Analog Inputs", "Analog Outputs", "Digital Inputs", "Digital Outputs", "Setpoints",
                                 "Math Functions", "Start/Stop Loops", "Control  Loops", "Logic Loops"}));
    EXPECT_EQ(plant->GetConfigState(), 2);
    EXPECT_EQ(StoredState("VN36C_1"), 2);
    EXPECT_TRUE(testsupport::messages().texts().isEmpty()) << testsupport::messages().texts().join('\n').toStdString();
}
