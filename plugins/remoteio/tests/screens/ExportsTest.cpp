// The shipped module loaded by name as the host loads it: the configuration screen's changed flag,
// the report's header lines, the commissioning, de-commissioning, upload and repair exports.
#include "CRioInput.h"
#include "PluginCall.h"
#include "PluginExports.h"
#include "PropertySheet.h"
#include "RioFixture.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Drives the shipped module's exports from outside and checks what they return and what they leave
// in the project. The screen tests hand Show a callback that works the modal sheet while the
// export is still running; the export's changed value comes back when the callback's result ends
// the sheet. The other tests call exports directly and then read the project through the fixture's
// images.
class Exports : public RioTest {
protected:
    // The screen through the module; the driver works the sheet. *changed starts at -5.
    int Show(std::function<int(pluginkit::PropertySheet&)> steps)
    {
        return ShowConfigurationThroughModule("Remoteio", plugintest::HostEntry(Record(kModule)),
                                              [steps](QDialog& shown) {
                                                  return steps(static_cast<pluginkit::PropertySheet&>(shown));
                                              });
    }
    static void Press(pluginkit::PropertySheet& sheet, int id) { sheet.Button(id)->click(); }
    static void Choose(pluginkit::PropertySheet& sheet, int id, const char* text)
    {
        // The controls carry their numeric id as object name, so the id written in decimal finds
        // them.
        auto* combo = sheet.findChild<QComboBox*>(QString::number(id));
        ASSERT_NE(combo, nullptr);
        combo->setCurrentIndex(combo->findText(QLatin1String(text)));
        // Qt sends activated only for a user's choice, not for setCurrentIndex, so it is sent by
        // hand; without it the page would not learn of the new selection.
        emit combo->activated(combo->currentIndex());
    }
};

TEST_F(Exports, CancelAfterApplyStillReportsTheChange)
{
    QStringList tabs;
    const int changed = Show([&](pluginkit::PropertySheet& sheet) {
        // The tab texts are copied while the sheet exists; after Show returns there is no sheet to
        // ask.
        for (int i = 0; i < sheet.TabControl()->count(); ++i)
            tabs << sheet.TabControl()->tabText(i);
        Choose(sheet, 1003, "SPACE_TEMP_K2450");
        Press(sheet, pluginkit::ID_APPLY_NOW);
        Press(sheet, pluginkit::IDCANCEL_BUTTON); // nothing left to throw away: no question
        return sheet.result();
    });
    // The flag tells of the Apply, although the sheet itself ended with Cancel.
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(tabs, QStringList({"Inputs", "Outputs", "Deltas"}));
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(NV("nciIoSelect").EnumName("Ai1ResistiveInput"), "SPACE_TEMP_K2450");
}

TEST_F(Exports, ClosingWithNothingStoredLeavesTheFlag)
{
    const QString select = StoredNV("nciIoSelect");
    const int changed = Show([&](pluginkit::PropertySheet& sheet) {
        Choose(sheet, 1003, "SPACE_TEMP_K2450");
        Press(sheet, pluginkit::IDCANCEL_BUTTON); // asks; the recorder answers Yes
        return sheet.result();
    });
    EXPECT_EQ(changed, -5);
    EXPECT_EQ(messages().count(), 1);
    EXPECT_EQ(StoredNV("nciIoSelect"), select);
}

TEST_F(Exports, TheReportStartsWithItsHeaderLines)
{
    const QByteArray text = DocumentThroughModule("Remoteio", Record(kModule));
    // One slash, 71 stars and one slash make a line of 73 characters before the line feed.
    const QByteArray rule = "/" + QByteArray(71, '*') + "/\n";
    // Only the beginning is compared. The blank after RIO_1 and the empty line after it belong to
    // the expected text.
    EXPECT_TRUE(text.startsWith(rule + "CONFIGURATION SUMMARY FOR RIO_1 \n\n" + rule));
}

TEST_F(Exports, CommissioningAndTheCallsThatDoNothing)
{
    pluginkit::PluginCall call("Remoteio");
    ASSERT_TRUE(call.Load());
    auto commission = call.Resolve<CommissionControllerFn>(pluginexports::CommissionController);
    auto decommission = call.Resolve<DeCommissionControllerFn>(pluginexports::DeCommissionController);
    auto upload = call.Resolve<UploadControllerFn>(pluginexports::UploadController);
    auto repair = call.Resolve<RepairRestoredProjectFn>(pluginexports::RepairRestoredProject);
    // A null pointer from any Resolve stops the test here, before it could be called.
    ASSERT_TRUE(commission && decommission && upload && repair);
    EXPECT_EQ(commission(Record(kModule), 300, 3000, 0), 1);
    EXPECT_EQ(NV("nciRioSendT").Word("RioObjSendT"), 300);
    EXPECT_EQ(NV("nciRioRcvT").Word("RioObjRcvT"), 3000);
    EXPECT_EQ(NV("nciIoSelect").Bits("FiftySixtyHz"), 1);
    // For these three calls only the return value 1 is checked, not the state of the project.
    EXPECT_EQ(decommission(), 1);
    EXPECT_EQ(upload(), 1);
    EXPECT_EQ(repair(QStringLiteral("Plant")), 1);
}

} // namespace
