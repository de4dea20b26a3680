// A configuration sheet over the kit project's VAV: images read when it opens, the page's values
// stored on OK and Apply with the export's changed flag, a refused store keeping the sheet, Cancel
// storing nothing.
#include "../core/tests/KitFixture.h"
#include "CCallContext.h"
#include "CConfigSheet.h"
#include "DataExchange.h"

#include <QLineEdit>

using namespace pluginkit;

namespace {

// One edit (1001) for the NV's "u8" and one (1002) for the FV's "head".
class TestPage : public CConfigPage {
public:
    explicit TestPage(CConfigSheet& sheet) : CConfigPage(sheet, 100, "Test") {}
    bool OnInitDialog() override
    {
        new QLineEdit(Window());
        Window()->findChild<QLineEdit*>()->setObjectName("1001");
        (new QLineEdit(Window()))->setObjectName("1002");
        return CConfigPage::OnInitDialog();
    }
    void ReadImages() override
    {
        u8 = Image("nciTest").Byte("u8");
        head = Image("TestFile").Word("head");
    }
    // A failed write is left to the store to refuse.
    bool WriteImages() override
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
