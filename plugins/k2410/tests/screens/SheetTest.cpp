// The configuration sheet through the shipped module, loaded by name as the host loads it: the six
// pages, the changed flag after OK, Apply and Cancel, the question before changes are thrown away,
// and the Configuration ID button.
#include "CEquipControlPage.h"
#include "CK2410CSPropSheet.h"
#include "CSetpointsPage.h"
#include "K2410Fixture.h"
#include "SetpointRules.h"
#include "PropertyPage.h"
#include "PropertySheet.h"
#include "Screenshot.h"

#include <QLineEdit>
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

// Once every page was shown Apply is enabled (the Setpoints page marks itself on leaving): an OK that
// finds the project holding what the pages show writes no row at all.
TEST_F(SheetTest, AnOkThatChangesNothingWritesNoRow)
{
    const auto visitAllAndOk = [&] {
        return Show([&](pluginkit::PropertySheet& sheet) {
            for (int page = 0; page < sheet.GetPageCount(); ++page)
                sheet.SetActivePage(page);
            sheet.SetActivePage(0);
            ASSERT_TRUE(sheet.IsApplyEnabled());
            Press(sheet, pluginkit::IDOK_BUTTON);
            EXPECT_TRUE(sheet.HasEnded());
        });
    };
    // The first stores the host's heartbeats.
    EXPECT_EQ(visitAllAndOk(), 1);
    testsupport::RowGate& rows = ProjectRows();
    ASSERT_TRUE(rows.Watching());
    rows.RefuseNone();
    visitAllAndOk();
    EXPECT_EQ(rows.Tried(), 0) << rows.Rows().join(", ").toStdString();
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
}

// The pages store a temperature or a band only when it differs from what they last stored. A refused
// OK keeps nothing, its marks of what it stored included: the OK after it stores all it tried.
TEST_F(SheetTest, TheOkAfterARefusedOneStoresEveryBandTheRefusedOneTried)
{
    using k2410::CEquipControlPage;
    using k2410::CSetpointsPage;
    using pluginkit::ImageKind;
    // An outdoor sensor with the heat lockout on: the lockout and the recovery take entries.
    EditConfig([](pluginkit::CConfigImage& c) {
        c.SetBits("oDAirSensor", 1);
        c.SetBits("heatLockout", 1);
    });
    const struct {
        int page;
        int edit;
        const char* text;
        ImageKind kind;
        const char* image;
        const char* field;
        int stored;
    } bands[] = {
        {3, CEquipControlPage::IDC_HEAT_BAND, "9", ImageKind::FV, "nciConfigPts", "heatControlBand", 9},
        {3, CEquipControlPage::IDC_COOL_BAND, "8", ImageKind::FV, "nciConfigPts", "coolControlBand", 8},
        {3, CEquipControlPage::IDC_HEAT_LOCKOUT, "60", ImageKind::FV, "nciConfigPts", "heatLockOutTemp", 60},
        {2, k2410::SetpointEdit(k2410::CoolOccupied), "76", ImageKind::NV, "nciSetpoints", "occupied_cool", 2444},
        {2, CSetpointsPage::IDC_COOL_OAT_MIN, "95", ImageKind::FV, "nciConfigPts", "clMinODTemp", 95},
    };
    const auto stored = [&](const auto& band) {
        const pluginkit::CConfigImage image(Thermostat(), band.kind, QLatin1String(band.image));
        return band.kind == ImageKind::NV ? int(image.Word(QLatin1String(band.field)))
                                          : int(image.SignedByte(QLatin1String(band.field)));
    };
    for (const auto& band : bands)
        ASSERT_NE(stored(band), band.stored) << band.field;
    RefuseWrites("Controller_File_Variable_Data", "NEW.\"FileVarName\" = 'nciConfigPts'");
    Show([&](pluginkit::PropertySheet& sheet) {
        for (const auto& band : bands) {
            sheet.SetActivePage(band.page);
            auto* edit = sheet.findChild<QLineEdit*>(QString::number(band.edit));
            ASSERT_NE(edit, nullptr) << band.field;
            edit->setText(QLatin1String(band.text));
        }
        Press(sheet, pluginkit::IDOK_BUTTON);
        EXPECT_FALSE(sheet.HasEnded());
        EXPECT_EQ(messages().texts(), QStringList{"RTU-1: nciConfigPts could not be stored (refused). Nothing of this "
                                                  "OK was stored."});
        AllowWrites();
        Press(sheet, pluginkit::IDOK_BUTTON);
        EXPECT_TRUE(sheet.HasEnded());
    });
    for (const auto& band : bands)
        EXPECT_EQ(stored(band), band.stored) << band.field;
    EXPECT_EQ(messages().count(), 1);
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
