// The Equip Control page in its sheet offscreen: the rules on its controls, the loop-time spins and
// clamps, and OK writing its files.
#include "CEquipControlPage.h"
#include "CGenPage.h"
#include "CK2410CSPropSheet.h"
#include "CSpinButtonCtrl.h"
#include "K2410Fixture.h"
#include "Screenshot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using k2410::CEquipControlPage;

// Drives the Equip Control page through a real sheet and reads the result back from the project. A
// test edits the stored configuration first and then calls Open, because the pages take their
// values from it. Field edits go through Leave, which triggers the page's range check, and
// pressing OK in the sheet stores everything. The General page is in the sheet as well, and both
// work on the same context.
class EquipControlPageTest : public K2410Test {
protected:
    void Open()
    {
        m_sheet = std::make_unique<k2410::CK2410CSPropSheet>(context(), "Configuration Screen For RTU-1");
        m_general = std::make_unique<k2410::CGenPage>(*m_sheet);
        m_equip = std::make_unique<CEquipControlPage>(*m_sheet);
        m_sheet->AddK2410Page(m_general.get());
        m_sheet->AddK2410Page(m_equip.get());
        m_sheet->CreateSheet();
        m_sheet->SetActivePage(m_equip.get());
    }
    // The sheet was given plain pointers to the pages, so it goes first; left to the members' own
    // order, the pages would be destroyed before it. The fixture's TearDown comes last because the
    // sheet was built on its context.
    void TearDown() override
    {
        m_sheet.reset();
        m_equip.reset();
        m_general.reset();
        K2410Test::TearDown();
    }
    template <class T> T* Find(int id) { return m_sheet->findChild<T*>(QString::number(id)); }
    // setText does not move the focus, so the kill-focus notification that starts the page's range
    // check is sent by hand.
    void Leave(int id, const char* text)
    {
        Find<QLineEdit>(id)->setText(text);
        m_equip->OnCommand(id, pluginkit::EN_KILLFOCUS);
    }
    std::unique_ptr<k2410::CK2410CSPropSheet> m_sheet;
    std::unique_ptr<k2410::CGenPage> m_general;
    std::unique_ptr<CEquipControlPage> m_equip;
};

TEST_F(EquipControlPageTest, RulesSpinsClampsAndOk)
{
    // An H1009 "Standard" without heat stages, an outdoor sensor and no discharge sensor.
    EditConfig([](pluginkit::CConfigImage& c) {
        c.SetBits("maxHeatStgs", 0);
        c.SetBits("oDAirSensor", 1);
        c.SetBits("heatLockout", 1);
    });
    Open();
    EXPECT_TRUE(Find<QCheckBox>(CEquipControlPage::IDC_HEAT_LOCKOUT_ON)->isEnabled());
    EXPECT_TRUE(Find<QCheckBox>(CEquipControlPage::IDC_HEAT_LOCKOUT_ON)->isChecked());
    EXPECT_TRUE(Find<QLineEdit>(CEquipControlPage::IDC_HEAT_LOCKOUT)->isEnabled());
    EXPECT_FALSE(Find<QLineEdit>(CEquipControlPage::IDC_COOL_LOCKOUT)->isEnabled());
    // A disabled field still shows its stored value, as the 110 and "Med 6 cph" below do too.
    EXPECT_EQ(Find<QLineEdit>(CEquipControlPage::IDC_COOL_LOCKOUT)->text(), "35");
    EXPECT_FALSE(Find<QCheckBox>(CEquipControlPage::IDC_HI_LIMIT_ON)->isEnabled()) << "no discharge sensor";
    EXPECT_EQ(Find<QLineEdit>(CEquipControlPage::IDC_HI_LIMIT)->text(), "110");
    EXPECT_FALSE(Find<QComboBox>(CEquipControlPage::IDC_HEAT_RATE)->isEnabled());
    EXPECT_EQ(Find<QComboBox>(CEquipControlPage::IDC_HEAT_RATE)->currentText(), "Med 6 cph");

    Leave(CEquipControlPage::IDC_HEAT_DERIV, "0");
    auto* spin = Find<pluginkit::CSpinButtonCtrl>(2154);
    ASSERT_TRUE(spin);
    // One step leads from 0 straight to 10, and the step down returns to 0, so the spin skips the
    // values 1 to 9.
    spin->Step(true);
    EXPECT_EQ(Find<QLineEdit>(CEquipControlPage::IDC_HEAT_DERIV)->text(), "10");
    spin->Step(false);
    EXPECT_EQ(Find<QLineEdit>(CEquipControlPage::IDC_HEAT_DERIV)->text(), "0");
    // A value that is too low is raised to the lower limit, 50 becoming 100, and the lockout below
    // is cut to its upper limit, 150 becoming 120.
    Leave(CEquipControlPage::IDC_HEAT_INTEGRAL, "50");
    EXPECT_EQ(Find<QLineEdit>(CEquipControlPage::IDC_HEAT_INTEGRAL)->text(), "100");
    Leave(CEquipControlPage::IDC_HEAT_LOCKOUT, "150");
    EXPECT_EQ(Find<QLineEdit>(CEquipControlPage::IDC_HEAT_LOCKOUT)->text(), "120");
    // Here a value that is too high does not go to the nearest limit: 3001 becomes 10.
    Leave(CEquipControlPage::IDC_COOL_DERIV, "3001");
    EXPECT_EQ(Find<QLineEdit>(CEquipControlPage::IDC_COOL_DERIV)->text(), "10");
    Find<QCheckBox>(CEquipControlPage::IDC_HEAT_ONLY)->click();
    testsupport::screenshot(m_sheet.get(), QStringLiteral("k2410_equip_control_page"));

    m_sheet->Button(pluginkit::IDOK_BUTTON)->click();
    EXPECT_TRUE(m_sheet->HasEnded());
    // Read afresh from the project after OK, so these checks cover the corrected values that were
    // stored and not merely the text in the fields.
    const pluginkit::CConfigImage points = pluginkit::CConfigImage::FV(Thermostat(), "nciConfigPts");
    EXPECT_EQ(points.SignedByte("heatLockOutTemp"), 120);
    EXPECT_EQ(points.Word("coolDerivTime"), 10);
    EXPECT_EQ(points.Word("heatIntegralTime"), 100) << "through the shared configuration";
    const pluginkit::CConfigImage config = pluginkit::CConfigImage::FV(Thermostat(), "nciConfig");
    EXPECT_EQ(config.Bits("heatResponse"), 1);
    EXPECT_EQ(config.Bits("antAuthHeatAndCool"), 0);
    EXPECT_EQ(config.Bits("heatLockout"), 1);
}

} // namespace
