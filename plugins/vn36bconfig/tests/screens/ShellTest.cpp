// The plug-in through its module, loaded by name as the host loads it, and the main dialog.
#include "CVN36BConfigDlg.h"
#include "Help.h"
#include "PluginCall.h"
#include "PluginExports.h"
#include "VN36BPluginFixture.h"
#include "VN36BStrings.h"

#include <QPushButton>

namespace {

// Loads the plug-in module by name, calls its exported ShowConfigurationScreen and checks what
// comes back through the changed pointer, the stored flags record and the message list. ModuleTest
// wraps the normal run, in which a driver closes the dialog at once. The case of an unknown
// controller makes the call itself, and the last test builds the main dialog directly to check its
// button icons and help call.
int g_notified = 0;
void Notify(QString, std::uint32_t)
{
    ++g_notified;
}

class ModuleTest : public VN36BTest {
protected:
    // Calls the module's ShowConfigurationScreen; the dialog is closed untouched.
    int ShowConfiguration(int changedBefore)
    {
        // The driver is installed before the export is called because that call shows the dialog.
        // Name and title are copied into members here, as the dialog is out of reach once the call
        // has returned.
        Drive([this](QDialog& dialog) {
            dialogName = dialog.objectName();
            dialogTitle = dialog.windowTitle();
            dialog.findChild<QPushButton*>("2")->click();
            return dialog.result();
        });
        pluginkit::PluginCall call("vn36bconfig");
        EXPECT_TRUE(call.Load());
        auto show = call.Resolve<ShowConfigurationScreenFn>(pluginexports::ShowConfigurationScreen);
        EXPECT_NE(show, nullptr);
        // Starting from a value the caller picks makes "left alone" visible: a 7 that comes back
        // as 7 was not overwritten, whereas a 0 could not show the difference.
        int changed = changedBefore;
        if (show)
            show(vn36b, &changed, 30, 120, 1, 0, &Notify);
        // The module is released after its function has returned; the resolved pointer must not be
        // called from here on.
        call.Free();
        return changed;
    }
    // Puts a type 213 record into the project, as an earlier run would have left it. Its text is
    // three flags joined by "~".
    void StoreFlags(const QString& text)
    {
        Db().AddExtensionRecord(kNetwork, vn36b.Subnet_ID, vn36b.Controller_ID, 213, text, 0, 0);
    }

    QString dialogName, dialogTitle;
};

TEST_F(ModuleTest, ClosedUntouchedWritesTheFlagsItRead)
{
    EXPECT_EQ(ShowConfiguration(7), 7) << "nothing raised: *changed is left alone";
    EXPECT_EQ(dialogName, "207");
    EXPECT_EQ(dialogTitle, "VN36b Configuration");
    // No flags were stored beforehand, so closing the dialog writes all three as 0.
    EXPECT_EQ(ExtensionText(vn36b, 213), "0~0~0");

    StoreFlags("1~0~1");
    EXPECT_EQ(ShowConfiguration(0), 1) << "a flag raised in an earlier run still counts";
    EXPECT_EQ(ExtensionText(vn36b, 213), "1~0~1");
    EXPECT_TRUE(messages().texts().isEmpty());
}

TEST_F(ModuleTest, VN36BMissingFromTheProjectIsRefusedAndNothingWritten)
{
    // No controller in the project has this id, so the module must refuse before it shows
    // anything.
    vn36b.Controller_ID = 99;
    bool shown = false;
    // This driver merely records that a dialog appeared, which is why the test does not go through
    // ShowConfiguration and its own driver.
    Drive([&](QDialog&) {
        shown = true;
        return 0;
    });
    pluginkit::PluginCall call("vn36bconfig");
    ASSERT_TRUE(call.Load());
    int changed = 0;
    call.Resolve<ShowConfigurationScreenFn>(pluginexports::ShowConfigurationScreen)(vn36b, &changed, 30, 120, 1, 0,
                                                                                     nullptr);
    EXPECT_FALSE(shown);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(messages().texts(),
              QStringList{"The controller VN36B_1 is not in the project database. Its configuration cannot be shown."});
    // A normal close would have written "0~0~0" even with nothing changed, so a count of 0 proves
    // that the refusal comes before that write.
    EXPECT_EQ(Db().Scalar("SELECT COUNT(*) FROM \"ExtenRec_Data\" WHERE \"ExtenRec_Type_Id\" = 213").toInt(), 0);
}

TEST_F(VN36BTest, MainDialogButtonsAndHelp)
{
    vn36b::CVN36BConfigDlg dialog(context);
    for (const char* id : {"205", "206", "207", "213"}) {
        auto* button = dialog.findChild<QPushButton*>(id);
        ASSERT_NE(button, nullptr) << id;
        EXPECT_FALSE(button->icon().isNull()) << id;
    }
    QStringList help;
    // The handler is swapped so that the click is recorded instead of opening help, and put back
    // right after the click because the lambda refers to the local list. Each call adds two
    // strings, so the comparison below also proves there was exactly one call.
    const platform::HelpHandler previous =
        platform::setHelpHandler([&](const QString& file, const QString& keyword) { help << file << keyword; });
    dialog.findChild<QPushButton*>("9")->click();
    platform::setHelpHandler(previous);
    EXPECT_EQ(help, QStringList({testsupport::binDirectory() + "/Lumetra.hlp",
                                 "Intro and Links Configuring Vireon36B Velmora Building Manager"}));
}

} // namespace
