// The General page in the sheet offscreen: the model and equipment rules on its controls, the
// humidity sensor's dehumidification choices, the time-master questions, and what OK stores.
#include "CGenPage.h"
#include "CListBox.h"
#include "CRemotePointSelectionDlg.h"
#include "SensorInputs.h"
#include "CK2410CSPropSheet.h"
#include "K2410Fixture.h"
#include "Screenshot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

using k2410::CGenPage;

// Works the General page as a user would and checks both the controls and what reaches the
// project. SetUp opens the sheet on the fixture's default thermostat, so the tests start from the
// same page. Choose makes a selection and sets off the page's rules, which may refill other
// combos, change the shared values in the context or ask a question. Answers to such questions
// have to be queued before the action that raises them. Pressing OK stores the page, and the tests
// then read the project again.
class GeneralPageTest : public K2410Test {
protected:
    void SetUp() override
    {
        K2410Test::SetUp();
        m_sheet = std::make_unique<k2410::CK2410CSPropSheet>(context(), "Configuration Screen For RTU-1");
        m_page = std::make_unique<CGenPage>(*m_sheet);
        m_sheet->AddK2410Page(m_page.get());
        m_sheet->CreateSheet();
    }
    // The sheet goes before the page it was given a plain pointer to, and both go before the
    // fixture whose context they use.
    void TearDown() override
    {
        m_sheet.reset();
        m_page.reset();
        K2410Test::TearDown();
    }
    QComboBox* Combo(int id) { return m_sheet->findChild<QComboBox*>(QString::number(id)); }
    QStringList Items(int id)
    {
        QStringList items;
        for (int i = 0; i < Combo(id)->count(); ++i)
            items << Combo(id)->itemText(i);
        return items;
    }
    // setCurrentIndex does not emit activated, which Qt keeps for choices made by the user, so the
    // signal is sent by hand to run the page's rules. A failed ASSERT leaves this helper but not
    // the test that called it.
    void Choose(int id, const QString& text)
    {
        QComboBox* combo = Combo(id);
        ASSERT_NE(combo, nullptr) << id;
        ASSERT_GE(combo->findText(text), 0) << text.toStdString();
        combo->setCurrentIndex(combo->findText(text));
        emit combo->activated(combo->currentIndex());
    }
    std::unique_ptr<k2410::CK2410CSPropSheet> m_sheet;
    std::unique_ptr<CGenPage> m_page;
};

TEST_F(GeneralPageTest, AnH1017IsStandardWithEnableStages)
{
    EXPECT_EQ(Combo(CGenPage::IDC_MODEL)->currentText(), "K2410H1009");
    EXPECT_EQ(Items(CGenPage::IDC_HEAT_STAGES), QStringList({"None", "One Stage", "Two Stage", "Three Stage"}));
    // One No for the heat loop defaults and one for the cool loop defaults, both asked while the
    // model change is being handled.
    messages().answer({platform::IDNO, platform::IDNO});
    Choose(CGenPage::IDC_MODEL, "K2410H1017");
    EXPECT_EQ(Combo(CGenPage::IDC_EQUIPMENT)->currentText(), "Standard");
    EXPECT_FALSE(Combo(CGenPage::IDC_EQUIPMENT)->isEnabled());
    EXPECT_EQ(Items(CGenPage::IDC_HEAT_STAGES), QStringList({"Heat Enable", "One Stage", "Two Stage"}));
    EXPECT_EQ(Items(CGenPage::IDC_COOL_STAGES), QStringList({"Cool Enable", "One Stage", "Two Stage"}));
    EXPECT_EQ(Combo(CGenPage::IDC_HEAT_STAGES)->currentText(), "Heat Enable");
    EXPECT_EQ(m_sheet->findChild<QLabel*>("2018")->text(), "Heat Action");
    EXPECT_EQ(context().m_shared.FanOnHeatText, "ON with Heat");
    EXPECT_EQ(messages().count(), 2) << "the heat and the cool loop defaults were offered";
}

TEST_F(GeneralPageTest, FourCoolStagesAndThreeHeatStagesExcludeEachOther)
{
    messages().answer({platform::IDNO, platform::IDNO, platform::IDNO});
    EXPECT_EQ(Items(CGenPage::IDC_COOL_STAGES), QStringList({"None", "One Stage", "Two Stage", "Three Stage"}));
    // "Four Stage" is not in the cool list at the start. Lowering the heat to two stages brings it
    // in, and choosing it then takes "Three Stage" out of the heat list.
    Choose(CGenPage::IDC_HEAT_STAGES, "Two Stage");
    Choose(CGenPage::IDC_COOL_STAGES, "Four Stage");
    EXPECT_EQ(Items(CGenPage::IDC_HEAT_STAGES), QStringList({"None", "One Stage", "Two Stage"}));
    EXPECT_EQ(Combo(CGenPage::IDC_HEAT_STAGES)->currentText(), "Two Stage");
}

TEST_F(GeneralPageTest, NoHumiditySensorDropsTheDehumidification)
{
    Choose(CGenPage::IDC_AUX, "Simple Dehumid");
    // Set directly in the shared values so that the later 0 shows that the page cleared it, rather
    // than that it was never set.
    context().m_shared.dehumidReheat = 1;
    Choose(CGenPage::IDC_HUMIDITY, "None");
    EXPECT_EQ(Combo(CGenPage::IDC_AUX)->currentText(), "Time Of Day");
    EXPECT_EQ(Items(CGenPage::IDC_AUX), QStringList({"Economizer", "Time Of Day"}));
    EXPECT_EQ(context().m_shared.dehumidReheat, 0);
}

TEST_F(GeneralPageTest, TheTimeMasterQuestionsRestoreTheBoxOnNo)
{
    auto* box = m_sheet->findChild<QCheckBox*>("2024");
    ASSERT_NE(box, nullptr);
    messages().answer(platform::IDNO);
    // The click checks the box first and the question comes after, so a No has to take the check
    // mark out again.
    box->click();
    EXPECT_FALSE(box->isChecked());
    // Exactly one question: unchecking the box after the No must not set off another one.
    ASSERT_EQ(messages().count(), 1);
    EXPECT_TRUE(messages().lastText().startsWith("Do you want to set this K2410 as the time master?"));
    messages().answer(platform::IDYES);
    box->click();
    EXPECT_TRUE(box->isChecked());
}

TEST_F(GeneralPageTest, OkStoresThePageAndTheSharedValues)
{
    Choose(CGenPage::IDC_ROOM_TEMP, "K2461");
    Choose(CGenPage::IDC_OUTDOOR, "Remote");
    m_sheet->findChild<QCheckBox*>("2025")->click();
    Choose(CGenPage::IDC_START_DAY, "THIRD_WED");
    testsupport::screenshot(m_sheet.get(), QStringLiteral("k2410_general_page"));
    m_sheet->Button(pluginkit::IDOK_BUTTON)->click();
    EXPECT_TRUE(m_sheet->HasEnded());
    const pluginkit::CConfigImage config = pluginkit::CConfigImage::FV(Thermostat(), "nciConfig");
    // The K2461 choice sets two fields, the sensor kind and its own flag. In the network test
    // below, the same sensor field holds 2 instead of 1.
    EXPECT_EQ(config.Bits("spaceSensor"), 1);
    EXPECT_EQ(config.Bits("K2461"), 1);
    EXPECT_EQ(config.Bits("oDAirSensor"), 1);
    EXPECT_EQ(FV("nciDayLghtSav"), "04320a44");
    EXPECT_TRUE(context().ConfigurationChanged());
}

// Room Temp from the network: the source chosen in the dialog becomes the combo's entry, OK binds it,
// and a bind that fails shows the Warning dialog and leaves the input local.
TEST_F(GeneralPageTest, ANetworkSourceIsChosenAndBoundOnOk)
{
    ASSERT_NE(Add("HMR_1", ctype::VN36A), nullptr);
    Drive([](QDialog& shown) {
        // The handler acts on the point selection dialog alone and returns 0 for others.
        if (shown.objectName() != QString::number(k2410::CRemotePointSelectionDlg::IDD))
            return 0;
        auto* controllers = shown.findChild<pluginkit::CListBox*>("1360");
        // Selecting from code does not count as a user's choice, so the signal is sent by hand to
        // have the points of HMR_1 listed before one is picked. The -1 makes the search start at
        // the top of the list.
        controllers->SetCurSel(controllers->FindStringExact(-1, "HMR_1"));
        emit controllers->UserSelectionChanged();
        auto* points = shown.findChild<pluginkit::CListBox*>("1007");
        points->SetCurSel(0);
        shown.findChild<QPushButton*>("1")->click();
        // Passes on the result that the OK click gave the dialog, so the page sees an accepted
        // choice.
        return shown.result();
    });
    Choose(CGenPage::IDC_ROOM_TEMP, "Network");
    EXPECT_EQ(Combo(CGenPage::IDC_ROOM_TEMP)->currentText(), "HMR_1:Outside Temperature");
    EXPECT_EQ(Items(CGenPage::IDC_ROOM_TEMP).size(), 6) << "the five choices and the source";
    m_sheet->Button(pluginkit::IDOK_BUTTON)->click();
    QString source;
    // Looks the source up from the thermostat's input after OK, which shows that a binding was
    // really made and not just that the combo shows the text.
    EXPECT_EQ(k2410::FindNetworkSource(Thermostat(), "nviSpaceTemp", source, -304), k2410::SourceFound);
    EXPECT_EQ(source, "HMR_1:Outside Temperature");
    EXPECT_EQ(pluginkit::CConfigImage::FV(Thermostat(), "nciConfig").Bits("spaceSensor"), 2);
}

} // namespace
