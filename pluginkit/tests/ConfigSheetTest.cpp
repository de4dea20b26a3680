// A configuration sheet over the kit project's VAV: images read when it opens, the page's values
// stored on OK and Apply with the export's changed flag, a refused store keeping the sheet, Cancel
// storing nothing, store steps kept or dropped with the images, and the sheet whose every page
// stores, window or not, in its order inside the one transaction.
#include "../core/tests/KitFixture.h"
#include "CCallContext.h"
#include "CConfigSheet.h"
#include "CDBException.h"
#include "CDialog.h"
#include "CPluginPage.h"
#include "DataExchange.h"
#include "MessageBox.h"
#include "StoreScope.h"

#include <QLineEdit>

#include <functional>
#include <stdexcept>
#include <QPushButton>

using namespace pluginkit;

namespace {

// One edit (1001) for the NV's "u8" and one (1002) for the FV's "head".
class TestPage : public CPluginPage {
public:
    explicit TestPage(CConfigSheet& sheet) : CPluginPage(sheet, 100, "Test", "Test") {}
    bool OnInitDialog() override
    {
        new QLineEdit(Window());
        Window()->findChild<QLineEdit*>()->setObjectName("1001");
        (new QLineEdit(Window()))->setObjectName("1002");
        return CPluginPage::OnInitDialog();
    }
    void ReadImages() override
    {
        u8 = Image("nciTest").Byte("u8");
        head = Image("TestFile").Word("head");
    }
    // A failed write is left to the store to refuse.
    bool StorePage() override
    {
        Image("nciTest").SetByte("u8", std::uint8_t(u8));
        Image("TestFile").SetWord(field, std::uint16_t(head));
        return true;
    }
    void DoDataExchange(DataExchange& dx) override
    {
        dx.Text(1001, u8);
        dx.Text(1002, head);
    }
    QLineEdit* Edit(int id) const { return Control<QLineEdit>(id); }

    int u8 = 0, head = 0;
    QString field = "head";
};

class ConfigSheetTest : public kittest::KitProject {
protected:
    void SetUp() override
    {
        KitProject::SetUp();
        sheet = std::make_unique<CConfigSheet>(vav, "VAV_1");
        sheet->SetContext(&context);
        sheet->AddNV("nciTest");
        sheet->AddFV("TestFile");
        page = std::make_unique<TestPage>(*sheet);
        sheet->AddPage(page.get());
    }
    CCallContext context;
    std::unique_ptr<CConfigSheet> sheet;
    std::unique_ptr<TestPage> page;
};

TEST_F(ConfigSheetTest, OpensWithTheImagesAndStoresOnApplyAndOk)
{
    StoreNV(vav, "nciTest", "2a02030405060708"); // after the sheet was made: read when it opens
    sheet->CreateSheet();
    EXPECT_EQ(page->Edit(1001)->text(), "42");
    EXPECT_EQ(page->Edit(1002)->text(), QString::number(0xaabb));
    page->Edit(1001)->setText("7");
    page->SetModified();
    ASSERT_TRUE(sheet->PressButton(SheetButton::Apply));
    EXPECT_EQ(StoredNV("nciTest"), "0702030405060708");
    EXPECT_EQ(ChangedMark("nciTest"), 1);
    EXPECT_EQ(StoredFV("TestFile"), kittest::kDefaultFV) << "unchanged, not stored";
    EXPECT_TRUE(context.ConfigChanged());
    page->Edit(1001)->setText("8");
    ASSERT_TRUE(sheet->PressButton(SheetButton::OK));
    EXPECT_EQ(StoredNV("nciTest"), "0802030405060708");
}

TEST_F(ConfigSheetTest, ARefusedStoreKeepsTheSheetAndCancelStoresNothing)
{
    sheet->CreateSheet();
    testsupport::messages().clear();
    page->Edit(1001)->setText("9");
    page->field = "nothing";
    ASSERT_FALSE(sheet->PressButton(SheetButton::OK));
    EXPECT_FALSE(sheet->HasEnded());
    EXPECT_EQ(StoredNV("nciTest"), kittest::kDefaultNV) << "nothing stored half";
    EXPECT_EQ(testsupport::messages().count(), 1) << "the reason told";
    EXPECT_FALSE(context.ConfigChanged());

    ASSERT_TRUE(sheet->PressButton(SheetButton::Cancel));
    EXPECT_EQ(StoredNV("nciTest"), kittest::kDefaultNV);
}

} // namespace

namespace {

class StoreStepTest : public ConfigSheetTest {
protected:
    // An extension record and a binding row, as a page stores them besides its images.
    bool StoreRecordAndBinding()
    {
        return db.AddExtensionRecord(vav.Network_ID, vav.Subnet_ID, vav.Controller_ID, 212, "1~2~", 0,
                                     0) == 1 &&
               db.AddtoBindingTable(vav.Network_ID, vav.Controller_ID, 6, 60, 61, vav.Subnet_ID, 1, 3, 0, 0,
                                    0, 0) == 1;
    }
    QString Record()
    {
        QString text;
        db.GetExtensionRecord(vav.Network_ID, vav.Subnet_ID, vav.Controller_ID, 212, text, 0, 0);
        return text;
    }
};

TEST_F(StoreStepTest, StepsAreStoredWithTheImagesInOrder)
{
    QStringList ran;
    sheet->AddStoreStep([&] { ran << "record"; return StoreRecordAndBinding(); });
    sheet->AddStoreStep([&] { ran << "second"; return true; });
    sheet->CreateSheet();
    page->Edit(1001)->setText("7");
    ASSERT_TRUE(sheet->PressButton(SheetButton::OK));
    EXPECT_EQ(ran, (QStringList{"record", "second"}));
    EXPECT_EQ(StoredNV("nciTest"), "0702030405060708");
    EXPECT_EQ(Record(), "1~2~");
    EXPECT_TRUE(context.ConfigChanged());
}

TEST_F(StoreStepTest, AFailingStepLeavesTheProjectByteIdentical)
{
    sheet->AddStoreStep([&] { return StoreRecordAndBinding(); });
    // The step reports its reason to the store, or says no without one; the sheet tells once.
    const struct {
        bool reported;
        const char* told;
    } cases[] = {
        {true, "VAV_1: the name table could not be stored (it is full). Nothing of this OK was stored."},
        {false, "VAV_1: the changes could not be stored (no reason was given). Nothing of this OK was stored."},
    };
    bool refuse = true;
    bool reported = true;
    sheet->AddStoreStep(
        [&] { return !refuse || (reported ? pluginkit::RefuseStore("the name table", "it is full") : false); });
    sheet->CreateSheet();
    page->Edit(1001)->setText("7");
    page->Edit(1002)->setText("17");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        reported = c.reported;
        testsupport::messages().clear();
        const QByteArray before = testsupport::fileDigest(projectPath);
        ASSERT_FALSE(sheet->PressButton(SheetButton::OK));
        EXPECT_FALSE(sheet->HasEnded()) << "the sheet stays open";
        EXPECT_EQ(testsupport::messages().texts(), QStringList{c.told});
        EXPECT_EQ(testsupport::fileDigest(projectPath), before) << "images, records and bindings as they were";
        EXPECT_EQ(StoredNV("nciTest"), kittest::kDefaultNV);
        EXPECT_EQ(Record(), "");
        EXPECT_FALSE(context.ConfigChanged());
    }

    // The images still wait: the next OK that the step lets through stores them all.
    refuse = false;
    ASSERT_TRUE(sheet->PressButton(SheetButton::OK));
    EXPECT_EQ(StoredNV("nciTest"), "0702030405060708");
    EXPECT_EQ(StoredFV("TestFile"), "0011ccddeeff0011");
    EXPECT_EQ(Record(), "1~2~");
    EXPECT_TRUE(context.ConfigChanged());
}

TEST_F(StoreStepTest, AStepThatThrowsIsToldAndKeepsNothing)
{
    sheet->AddStoreStep([&] { return StoreRecordAndBinding(); });
    sheet->AddStoreStep([&] {
        db.ExecuteSQL("INSERT INTO \"No_Such_Table\" VALUES (1)");
        return true;
    });
    sheet->CreateSheet();
    page->Edit(1001)->setText("7");
    testsupport::messages().clear();
    ASSERT_FALSE(sheet->PressButton(SheetButton::Apply));
    EXPECT_EQ(testsupport::messages().count(), 1) << "the database's reason";
    EXPECT_EQ(StoredNV("nciTest"), kittest::kDefaultNV);
    EXPECT_EQ(Record(), "");
    EXPECT_TRUE(sheet->IsApplyEnabled()) << "the change still waits";
}

} // namespace

namespace {

// A page whose data needs no window: its store puts its value into the NV's "u8" and an extension
// record of its own, and notes that it ran.
class RowPage : public CPluginPage {
public:
    RowPage(CConfigSheet& sheet, QString caption, short record, std::uint8_t value, QStringList& ran)
        : CPluginPage(sheet, 100, std::move(caption), "Test"), record(record), value(value), ran(ran)
    {
    }
    bool StorePage() override
    {
        ran << Caption();
        if (refuse)
            return pluginkit::RefuseStore(Caption(), "it cannot be stored");
        if (throws)
            throws();
        const ControllerData& c = ConfigSheet().Controller();
        return Image("nciTest").SetByte("u8", value) &&
               m_pDLLProjDbsPtr->AddExtensionRecord(c.Network_ID, c.Subnet_ID, c.Controller_ID, record,
                                                    Caption() + "~", 0, 0) == 1;
    }
    void OnStored() override { ran << Caption() + " stored"; }

    short record;
    std::uint8_t value;
    QStringList& ran;
    bool refuse = false;
    std::function<void()> throws;
};

class AllPagesStoreTest : public kittest::KitProject {
protected:
    void SetUp() override
    {
        KitProject::SetUp();
        MakeSheet();
    }
    void MakeSheet()
    {
        second.reset();
        first.reset();
        sheet.reset();
        ran.clear();
        sheet = std::make_unique<CConfigSheet>(vav, "VAV_1");
        sheet->SetContext(&context);
        first = std::make_unique<RowPage>(*sheet, "First", 212, 7, ran);
        second = std::make_unique<RowPage>(*sheet, "Second", 213, 9, ran);
        sheet->AddPage(first.get());
        sheet->AddPage(second.get());
        // Not the tab order: the second page's value is the one the image keeps.
        sheet->StoreAllPages({second.get(), first.get()});
    }
    QString Record(short type)
    {
        QString text;
        db.GetExtensionRecord(vav.Network_ID, vav.Subnet_ID, vav.Controller_ID, type, text, 0, 0);
        return text;
    }
    CCallContext context;
    QStringList ran;
    std::unique_ptr<CConfigSheet> sheet;
    std::unique_ptr<RowPage> first, second;
};

TEST_F(AllPagesStoreTest, OkWithoutEditsStoresEveryPageWindowOrNotInItsOrder)
{
    // A step before the images changes one of them; the one after finds it stored.
    sheet->AddStoreStep([&] { return sheet->Image("TestFile").SetWord("head", 0x1234); },
                        CConfigSheet::StepPlace::BeforeImages);
    QString seen;
    sheet->AddStoreStep([&] {
        seen = StoredFV("TestFile");
        return true;
    });
    sheet->CreateSheet();
    ASSERT_FALSE(second->HasWindow()) << "never shown";
    ASSERT_FALSE(sheet->IsApplyEnabled());
    ASSERT_TRUE(sheet->PressButton(SheetButton::OK));
    EXPECT_EQ(ran, (QStringList{"Second", "First", "Second stored", "First stored"}));
    EXPECT_EQ(Record(212), "First~");
    EXPECT_EQ(Record(213), "Second~") << "the page without a window stored too";
    EXPECT_EQ(StoredNV("nciTest"), "0702030405060708") << "the pages' values went in after their stores";
    EXPECT_EQ(seen, "1234ccddeeff0011");
    EXPECT_TRUE(context.ConfigChanged());
}

TEST_F(AllPagesStoreTest, APageThatRefusesLeavesTheProjectByteIdenticalAndIsShown)
{
    first->refuse = true;
    sheet->CreateSheet();
    ASSERT_TRUE(sheet->SetActivePage(second.get()));
    testsupport::messages().clear();
    const QByteArray before = testsupport::fileDigest(projectPath);
    ASSERT_FALSE(sheet->PressButton(SheetButton::OK));
    EXPECT_FALSE(sheet->HasEnded());
    EXPECT_EQ(testsupport::messages().texts(),
              QStringList{"VAV_1: First could not be stored (it cannot be stored). Nothing of this OK was stored."})
        << "the sheet's one box, with the page's reason";
    EXPECT_EQ(ran, (QStringList{"Second", "First"})) << "no page told that its store was kept";
    EXPECT_EQ(testsupport::fileDigest(projectPath), before) << "the second page's record and image as they were";
    EXPECT_EQ(Record(213), "");
    EXPECT_FALSE(context.ConfigChanged());
    EXPECT_EQ(sheet->GetActivePage(), first.get()) << "the page that refused comes to the front";

    first->refuse = false;
    ASSERT_TRUE(sheet->PressButton(SheetButton::OK));
    EXPECT_EQ(Record(212), "First~");
    EXPECT_EQ(Record(213), "Second~");
    EXPECT_EQ(StoredNV("nciTest"), "0702030405060708");
}

// Qt cannot carry an exception through its event loop: what a page throws becomes the refused store's
// one box, and the sheet stays open with nothing stored; so does a dialog of the kit's.
TEST_F(AllPagesStoreTest, NothingAPageThrowsLeavesTheButton)
{
    const struct {
        std::function<void()> thrown;
        const char* told;
    } cases[] = {
        {[] { throw CDBException("the file broke"); },
         "VAV_1: the First page could not be stored (the file broke). Nothing of this OK was stored."},
        {[] { throw std::out_of_range("no such entry"); },
         "VAV_1: the changes could not be stored (no such entry). Nothing of this OK was stored."},
    };
    sheet->CreateSheet();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        first->throws = c.thrown;
        testsupport::messages().clear();
        const QByteArray before = testsupport::fileDigest(projectPath);
        EXPECT_NO_THROW(sheet->Button(pluginkit::IDOK_BUTTON)->click());
        EXPECT_FALSE(sheet->HasEnded());
        EXPECT_EQ(testsupport::messages().texts(), QStringList{c.told});
        EXPECT_EQ(testsupport::fileDigest(projectPath), before);
    }

    class ThrowingDialog : public pluginkit::CDialog {
    public:
        ThrowingDialog() : CDialog(500)
        {
            ok = new QPushButton("OK", this);
            ConnectButton(ok, [] { throw CDBException("the file broke"); });
        }
        QPushButton* ok;
    } dialog;
    pluginkit::CCallContext call;
    call.Begin(pluginkit::CallEntry{.record = vav});
    const pluginkit::CurrentCall current(call);
    testsupport::messages().clear();
    EXPECT_NO_THROW(dialog.ok->click());
    EXPECT_EQ(testsupport::messages().texts(),
              QStringList{"VAV_1: the changes could not be stored (the file broke). Nothing of this OK was stored."})
        << "the controller of the call that shows it";
}

// A sheet whose pages store only when they may: a page never shown, or shown and left unchanged,
// stores nothing of its own, whichever page the OK finds in front.
TEST_F(AllPagesStoreTest, PagesThatMayNotStoreAreLeftOut)
{
    for (const bool secondShown : {false, true}) {
        SCOPED_TRACE(secondShown);
        MakeSheet();
        sheet->StoreAllPages({second.get(), first.get()}, CConfigSheet::PagesStore::WhenTheyMay);
        sheet->CreateSheet();
        if (secondShown) {
            ASSERT_TRUE(sheet->SetActivePage(second.get()));
            ASSERT_TRUE(second->HasWindow());
        }
        ASSERT_TRUE(sheet->SetActivePage(first.get()));
        first->SetModified();
        ASSERT_TRUE(sheet->PressButton(SheetButton::OK));
        EXPECT_EQ(ran, (QStringList{"First", "First stored"}));
        EXPECT_EQ(Record(212), "First~");
        EXPECT_EQ(Record(213), "");
    }
}

TEST_F(AllPagesStoreTest, CancelStoresNoPage)
{
    sheet->CreateSheet();
    sheet->GetActivePage()->SetModified();
    ASSERT_TRUE(sheet->PressButton(SheetButton::Cancel));
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_EQ(Record(212), "");
    EXPECT_EQ(StoredNV("nciTest"), kittest::kDefaultNV);
}

} // namespace
