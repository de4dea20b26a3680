// The Run Times page through the shipped module: an own point chosen and written with the count of
// fifteen, a remote point that no longer resolves shown and written as unconfigured, a remote entry
// without a point kept from saving, names of unconfigured runtimes reset, and how it looks.
#include "HmrSheetFixture.h"
#include "PointRecords.h"
#include "PointTexts.h"
#include "RunTimesSetup.h"
#include "Screenshot.h"
#include "SheetPages.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

using pluginkit::PropertySheet;
constexpr int kPage = vn36a::page::RunTimes;

// The tests share one pattern: put a record into the stored setup where needed, work the page's
// controls inside Show, then read the stored setup again. Entries are counted from 1 here, while
// rows of the page's lists count from 0.
class RunTimesPageTest : public HmrSheetTest {
protected:
    pluginkit::CConfigImage Stored()
    {
        return pluginkit::CConfigImage::FromHex(ctype::VN36A, pluginkit::ImageKind::FV, vn36a::kRuntimeSetupFV,
                                                FV(vn36a::kRuntimeSetupFV));
    }
    // An entry that cannot be read comes back as a default record, so an empty optional is never
    // dereferenced.
    pointrecords::PointRecord StoredEntry(int n)
    {
        return pointrecords::Read(Stored(), pointrecords::kVN36ARuntime, n).value_or(pointrecords::PointRecord{});
    }
    // The whole image is read, one entry replaced and the image stored again, so the other entries
    // keep their values. A failed assertion leaves just this helper; the calling test goes on.
    void StoreEntry(int n, const pointrecords::PointRecord& record)
    {
        pluginkit::CConfigImage image = Stored();
        ASSERT_TRUE(pointrecords::Write(image, pointrecords::kVN36ARuntime, n, record, 0x80));
        ASSERT_TRUE(StoreFV(vn36a::kRuntimeSetupFV, image.Hex()));
    }
    static void Pick(PropertySheet& sheet, int id, int index)
    {
        auto* combo = OnShown<QComboBox>(sheet, kPage, id);
        combo->setCurrentIndex(index);
        // Qt emits activated for a user's choice only, not for setCurrentIndex, so it is sent by
        // hand. It also goes out when the row was current already, which the tests that pick row 0
        // again rely on.
        emit combo->activated(index);
    }
};

TEST_F(RunTimesPageTest, AnOwnPointIsWrittenWithTheCountOfFifteen)
{
    QString chosen;
    Show([&](PropertySheet& sheet) {
        // Row 2 of the runtime list is entry 3, the one read back below.
        Pick(sheet, 1356, 2);
        auto* point = OnShown<QComboBox>(sheet, kPage, 1364);
        ASSERT_GT(point->count(), 1);
        EXPECT_EQ(point->currentText(), vn36a::kUnconfiguredPoint);
        Pick(sheet, 1364, 1);
        // The text is kept for the second Show, so the test does not depend on what the catalogue
        // calls row 1.
        chosen = point->currentText();
        Press(sheet, pluginkit::IDOK_BUTTON);
    });
    const pointrecords::PointRecord written = StoredEntry(3);
    EXPECT_EQ(written.subnet, 1);
    EXPECT_EQ(written.node, kNode);
    EXPECT_NE(written.nvIndex, 0);
    std::uint16_t count = 0;
    EXPECT_TRUE(Stored().Read("NumOfRunTimeObjects", count));
    EXPECT_EQ(count, 15);
    // An entry that was not touched stays unconfigured, although the count covers all fifteen.
    EXPECT_EQ(StoredEntry(1).subnet, 0);
    // Shown again as chosen.
    Show([&](PropertySheet& sheet) {
        Pick(sheet, 1356, 2);
        EXPECT_EQ(OnShown<QComboBox>(sheet, kPage, 1364)->currentText(), chosen);
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
    });
}

TEST_F(RunTimesPageTest, ARemotePointThatIsGoneShowsAndIsWrittenUnconfigured)
{
    // This test adds no controller at node 44, so the address leads to no point.
    pointrecords::PointRecord gone;
    gone.subnet = 1;
    gone.node = 44;
    gone.nvIndex = 30;
    StoreEntry(1, gone);
    Show([&](PropertySheet& sheet) {
        EXPECT_FALSE(OnShown<QCheckBox>(sheet, kPage, 1357)->isChecked());
        EXPECT_EQ(OnShown<QComboBox>(sheet, kPage, 1364)->currentText(), vn36a::kUnconfiguredPoint);
        Pick(sheet, 1364, 0);
        Press(sheet, pluginkit::IDOK_BUTTON);
    });
    EXPECT_EQ(StoredEntry(1).subnet, 0);
    EXPECT_EQ(StoredEntry(1).nvIndex, 0);
}

TEST_F(RunTimesPageTest, ARemotePointShowsItsTextAndIsWrittenFromItsControllersCatalogue)
{
    ASSERT_NE(Add("FCU_7", ctype::FCU, 7), nullptr);
    pointrecords::PointRecord remote;
    // The record is resolved from the same text the page has to show, so the point's index need
    // not be written out here.
    ASSERT_TRUE(vn36a::ResolvePointNVFieldDetails(context(), "FCU_7:In Use", &remote, "RUNTIME"));
    StoreEntry(2, remote);
    Show([&](PropertySheet& sheet) {
        Pick(sheet, 1356, 1);
        EXPECT_TRUE(OnShown<QCheckBox>(sheet, kPage, 1357)->isChecked());
        EXPECT_EQ(OnShown<QLineEdit>(sheet, kPage, 1365)->text(), "FCU_7:In Use");
        // Made modified without touching the entry.
        Pick(sheet, 1356, 0);
        // This acts on entry 1, chosen just before. Entry 2 must come through the save with its
        // remote point intact.
        Pick(sheet, 1364, 0);
        Press(sheet, pluginkit::IDOK_BUTTON);
    });
    const pointrecords::PointRecord written = StoredEntry(2);
    EXPECT_EQ(written.subnet, 1);
    EXPECT_EQ(written.node, 7);
    EXPECT_EQ(written.nvIndex, remote.nvIndex);
    // The stored byte carries the domain bit together with the node, while the record read above
    // gives the plain node 7.
    EXPECT_EQ(Stored().Byte("node_2"), 7 | context().m_byDomainBit);
}

TEST_F(RunTimesPageTest, ARemoteEntryWithoutAPointIsNotSaved)
{
    const QString before = FV(vn36a::kRuntimeSetupFV);
    Show([&](PropertySheet& sheet) {
        OnShown<QAbstractButton>(sheet, kPage, 1357)->click();
        // isHidden tells whether the control itself was hidden, whatever the state of its parents.
        EXPECT_FALSE(OnShown<QLineEdit>(sheet, kPage, 1365)->isHidden());
        EXPECT_TRUE(OnShown<QComboBox>(sheet, kPage, 1364)->isHidden());
        Press(sheet, pluginkit::IDOK_BUTTON);
        EXPECT_EQ(messages().texts(), QStringList{"Remote point not selected"});
        // The refused OK leaves the sheet open, so Cancel has to end it.
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
    });
    EXPECT_EQ(FV(vn36a::kRuntimeSetupFV), before);
}

TEST_F(RunTimesPageTest, UnconfiguredRuntimesGetTheirDefaultNamesBack)
{
    // The names held in the context are emptied, so they cannot supply the ones checked below.
    context().m_names.m_strRuntimeName.fill({});
    // Two names differ from the default: entry 3 in its case only, entry 4 altogether.
    StoreNameRecord(models::vn36a::record::RuntimeNames,
                    Joined({"RUNTIME_1", "RUNTIME_2", "runtime_3", "Fan hours", "RUNTIME_5", "RUNTIME_6", "RUNTIME_7",
                            "RUNTIME_8", "RUNTIME_9", "RUNTIME_10", "RUNTIME_11", "RUNTIME_12", "RUNTIME_13",
                            "RUNTIME_14", "RUNTIME_15"}));
    Show([&](PropertySheet& sheet) {
        Pick(sheet, 1364, 0);
        Press(sheet, pluginkit::IDOK_BUTTON);
    });
    const QString names = NameRecord(models::vn36a::record::RuntimeNames);
    // The search is case-sensitive, so this shows that entry 3 kept its lower case: a name that
    // differs from the default in case alone is not rewritten. "Fan hours" does become RUNTIME_4.
    EXPECT_TRUE(names.contains("runtime_3:")) << names.toStdString();
    EXPECT_TRUE(names.contains("RUNTIME_4:")) << names.toStdString();
    EXPECT_FALSE(names.contains("Fan hours")) << names.toStdString();
}

TEST_F(RunTimesPageTest, Looks)
{
    Show([&](PropertySheet& sheet) {
        // The picture is of the whole sheet, so this page has to be in front.
        sheet.SetActivePage(kPage);
        Pick(sheet, 1364, 1);
        testsupport::screenshot(&sheet, QStringLiteral("hmrdll-run-times"));
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
    });
}

} // namespace
