// The configuration sheet through the shipped module, loaded by name as the host loads it: the six
// pages, the changed flag after OK, Apply and Cancel, the question before changes are thrown away,
// and the Configuration ID button.
#include "CK2410CSPropSheet.h"
#include "K2410Fixture.h"
#include "PropertyPage.h"
#include "PropertySheet.h"
#include "Screenshot.h"

#include <QPushButton>
#include <QTest>
#include <QTabWidget>

namespace {

const QString kDiscard = "Closing the property sheet will cause all the changes to be discarded. Do you want to "
                         "proceed  with this action ?";

class SheetTest : public K2410Test {
protected:
    // The screen through the module; the steps work the sheet. *changed starts at -5.
    int Show(std::function<void(pluginkit::PropertySheet&)> steps, int units = 0)
    {
        return ShowConfigurationThroughModule(
            "K2410CSdll", {.record = Thermostat(), .refreshTime = 60, .failureDetectTime = 120, .unitsIndex = units},
            [steps](QDialog& shown) {
                auto& sheet = static_cast<pluginkit::PropertySheet&>(shown);
                steps(sheet);
                return sheet.result();
            });
    }
    static void Press(pluginkit::PropertySheet& sheet, int id) { sheet.Button(id)->click(); }
    // A change on the active page, as any edit of it makes one.
    static void Change(pluginkit::PropertySheet& sheet)
    {
        sheet.GetActivePage()->SetModified(true);
        ASSERT_TRUE(sheet.IsApplyEnabled());
    }
    // Every image of the thermostat, to see that nothing was written.
    QStringList Images()
    {
        QStringList images;
        for (const char* fv : {"nciConfig", "nciConfigPts"})
            images << FV(fv);
        for (const char* nv : {"nviApplicMode", "nciSndHrtBt", "nciRcvHrtBt"})
            images << NV(nv);
        images << QString::number(Model());
        return images;
    }
};

TEST_F(SheetTest, OkWithNothingChangedWritesNothing)
{
    const QStringList before = Images();
    QStringList tabs;
    QString caption;
    const int changed = Show([&](pluginkit::PropertySheet& sheet) {
        caption = sheet.windowTitle();
        for (int i = 0; i < sheet.TabControl()->count(); ++i)
            tabs << sheet.TabControl()->tabText(i);
        Press(sheet, pluginkit::IDOK_BUTTON);
        EXPECT_TRUE(sheet.HasEnded());
    });
    EXPECT_EQ(changed, -5);
    EXPECT_EQ(caption, "Configuration Screen For RTU-1");
    EXPECT_EQ(tabs, QStringList({"General", "KeyPd/Display", "Setpoints", "Equip Control", "Scheduling", "Holidays"}));
    EXPECT_EQ(Images(), before) << "the heartbeats of 60 s and 120 s were not written";
    EXPECT_EQ(messages().count(), 0);
}

TEST_F(SheetTest, ApplyThenCancelReportsTheChangeAndAsksNothing)
{
    const int changed = Show([&](pluginkit::PropertySheet& sheet) {
        Change(sheet);
        Press(sheet, pluginkit::ID_APPLY_NOW);
        EXPECT_FALSE(sheet.IsApplyEnabled());
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
        EXPECT_TRUE(sheet.HasEnded());
    });
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(NV("nciSndHrtBt"), "0258") << "the General page's store wrote the shared values";
    EXPECT_EQ(NV("nciRcvHrtBt"), "04b0");
}

TEST_F(SheetTest, OkWithAChangeStoresAndCloses)
{
    const int changed = Show([&](pluginkit::PropertySheet& sheet) {
        Change(sheet);
        Press(sheet, pluginkit::IDOK_BUTTON);
        EXPECT_TRUE(sheet.HasEnded());
        EXPECT_EQ(sheet.result(), 1);
    });
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(NV("nciSndHrtBt"), "0258");
}

TEST_F(SheetTest, PendingChangesAreThrownAwayOnlyWhenTheUserSaysSo)
{
    const struct {
        const char* what;
        std::function<void(pluginkit::PropertySheet&)> close;
    } ways[] = {
        {"Cancel", [](pluginkit::PropertySheet& sheet) { Press(sheet, pluginkit::IDCANCEL_BUTTON); }},
        {"Escape", [](pluginkit::PropertySheet& sheet) { QTest::keyClick(&sheet, Qt::Key_Escape); }},
        {"close box", [](pluginkit::PropertySheet& sheet) { sheet.close(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        messages().clear();
        const QStringList before = Images();
        const int changed = Show([&](pluginkit::PropertySheet& sheet) {
            sheet.show();
            Change(sheet);
            messages().answer(platform::IDNO);
            way.close(sheet);
            EXPECT_FALSE(sheet.HasEnded());
            messages().answer(platform::IDYES);
            way.close(sheet);
            EXPECT_TRUE(sheet.HasEnded());
        });
        EXPECT_EQ(changed, -5);
        EXPECT_EQ(messages().texts(), QStringList({kDiscard, kDiscard}));
        EXPECT_EQ(Images(), before);
    }
}

TEST_F(SheetTest, TheConfigurationIdButtonShowsTheWorkingImage)
{
    // Byte 3 a wall module the General page shows and writes back as it was (K2460B/C), byte 2 a
    // local humidity sensor.
    EditConfig([](pluginkit::CConfigImage& c) { c.SetHex("0102010505060708ff"); });
    Show([&](pluginkit::PropertySheet& sheet) {
        auto* button = sheet.findChild<QPushButton*>("20000");
        ASSERT_NE(button, nullptr);
        QPushButton* cancel = sheet.Button(pluginkit::IDCANCEL_BUTTON);
        sheet.show();
        EXPECT_EQ(button->text(), "Configuration ID");
        EXPECT_EQ(button->width(), cancel->width() + 60);
        EXPECT_EQ(button->height(), cancel->height());
        EXPECT_EQ(button->mapTo(&sheet, QPoint()).y(), cancel->mapTo(&sheet, QPoint()).y());
        EXPECT_EQ(button->mapTo(&sheet, QPoint()).x(), sheet.TabControl()->mapTo(&sheet, QPoint()).x());
        button->click();
        EXPECT_EQ(button->text(), "ff.08.07.06.05.05.01.02.01");
        button->click();
        EXPECT_EQ(button->text(), "Configuration ID");
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
    });
    EXPECT_EQ(messages().count(), 0);
}

// make screenshots: the sheet on its first page, the Configuration ID button under the tabs.
TEST_F(SheetTest, Looks)
{
    Show([&](pluginkit::PropertySheet& sheet) {
        testsupport::screenshot(&sheet, QStringLiteral("k2410_sheet"));
        auto* button = sheet.findChild<QPushButton*>("20000");
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible() || qEnvironmentVariable("LUMETRA_SCREENSHOT_DIR").isEmpty());
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
    });
}

} // namespace
