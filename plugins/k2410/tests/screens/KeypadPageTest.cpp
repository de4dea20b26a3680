// The KeyPd/Display page in its sheet offscreen: its radio groups loaded, "Emerg Heat" only with a
// heat pump each time the page is shown, and OK storing the page and the System Switch.
#include "CGenPage.h"
#include "CK2410CSPropSheet.h"
#include "CKeyPdDispPage.h"
#include "K2410Fixture.h"
#include "Screenshot.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

class KeypadPageTest : public K2410Test {
protected:
    void SetUp() override
    {
        K2410Test::SetUp();
        m_sheet = std::make_unique<k2410::CK2410CSPropSheet>(context(), "Configuration Screen For RTU-1");
        m_general = std::make_unique<k2410::CGenPage>(*m_sheet);
        m_keypad = std::make_unique<k2410::CKeyPdDispPage>(*m_sheet);
        m_sheet->AddK2410Page(m_general.get());
        m_sheet->AddK2410Page(m_keypad.get());
        m_sheet->CreateSheet();
    }
    void TearDown() override
    {
        m_sheet.reset();
        m_keypad.reset();
        m_general.reset();
        K2410Test::TearDown();
    }
    QRadioButton* Radio(int id) { return m_sheet->findChild<QRadioButton*>(QString::number(id)); }
    std::unique_ptr<k2410::CK2410CSPropSheet> m_sheet;
    std::unique_ptr<k2410::CGenPage> m_general;
    std::unique_ptr<k2410::CKeyPdDispPage> m_keypad;
};

TEST_F(KeypadPageTest, EmergHeatOnlyWithAHeatPumpAndOkStores)
{
    m_sheet->SetActivePage(m_keypad.get());
    ASSERT_NE(Radio(2042), nullptr);
    EXPECT_TRUE(Radio(2042)->isHidden()) << "a standard unit";
    EXPECT_TRUE(Radio(2030)->isChecked());
    EXPECT_TRUE(Radio(2039)->isChecked()) << "the System Switch the sheet read: Auto";
    EXPECT_TRUE(Radio(2043)->isChecked()) << "the shipped fan switch: ON";

    m_sheet->SetActivePage(m_general.get());
    auto* equipment = m_sheet->findChild<QComboBox*>("2001");
    messages().answer({platform::IDNO, platform::IDNO});
    equipment->setCurrentIndex(equipment->findText("Heat Pump"));
    emit equipment->activated(equipment->currentIndex());
    m_sheet->SetActivePage(m_keypad.get());
    EXPECT_FALSE(Radio(2042)->isHidden());

    Radio(2042)->click();
    Radio(2033)->click();
    Radio(2035)->click();
    Radio(2044)->click();
    testsupport::screenshot(m_sheet.get(), QStringLiteral("k2410_keypad_page"));
    m_sheet->Button(pluginkit::IDOK_BUTTON)->click();
    EXPECT_TRUE(m_sheet->HasEnded());
    const pluginkit::CConfigImage config = pluginkit::CConfigImage::FV(Thermostat(), "nciConfig");
    EXPECT_EQ(config.Bits("keyPadLockout"), 2);
    EXPECT_EQ(config.Bits("displayC"), 1);
    EXPECT_EQ(config.Bits("heatPump"), 1);
    EXPECT_EQ(NV("nviFanAuto"), "6401");
    EXPECT_EQ(NV("nviApplicMode"), "08") << "Emerg Heat";
}

} // namespace
