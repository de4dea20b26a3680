// The Output page in its sheet, offscreen: the selections and what they refuse, the optional points,
// the layout made when the page is left (also when a value is refused), an arrangement made elsewhere
// kept, and stored times out of range offered for their defaults.
#include "CUvOutput.h"
#include "CUvPropertySheet.h"
#include "Screenshot.h"
#include "SharedSettings.h"
#include "UvPages.h"
#include "VentrixFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using ventrix::CUvOutput;

class OutputPage : public VentrixTest {
protected:
    void Open()
    {
        m_sheet = std::make_unique<ventrix::CUvPropertySheet>(context());
        m_output = std::make_unique<CUvOutput>(*m_sheet);
        m_input = std::make_unique<ventrix::CInput>(*m_sheet);
        m_sheet->AddPage(m_output.get());
        m_sheet->AddPage(m_input.get());
        m_sheet->CreateSheet();
    }
    void TearDown() override
    {
        m_output.reset();
        m_input.reset();
        m_sheet.reset();
        VentrixTest::TearDown();
    }
    // The terminals set in the context as the project keeps them (the sheet loads them when it opens).
    void StoreTerminals()
    {
        pluginkit::CProjectImages images(context().m_CurrentController);
        ventrix::SaveSharedSettings(context(), images);
        ASSERT_TRUE(images.Store());
    }
    QComboBox* Combo(int id) { return m_output->Control<QComboBox>(id); }
    QLineEdit* Edit(int id) { return m_output->Control<QLineEdit>(id); }
    // The user picks the text in the list.
    void Choose(int id, const char* text)
    {
        QComboBox* combo = Combo(id);
        ASSERT_NE(combo, nullptr) << id;
        const int index = combo->findText(QLatin1String(text));
        ASSERT_GE(index, 0) << text;
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    QStringList Terminals() const
    {
        return QStringList(context().g_OutputTerminals.begin(), context().g_OutputTerminals.end());
    }
    ventrix::CUvContext& context() const { return *m_context; }

    std::unique_ptr<ventrix::CUvPropertySheet> m_sheet;
    std::unique_ptr<CUvOutput> m_output;
    std::unique_ptr<ventrix::CInput> m_input;
};

TEST_F(OutputPage, ASelectionThatNeedsANinthTerminalIsRefused)
{
    Open();
    Choose(CUvOutput::IDC_FAN, "FanSpeed3");
    Choose(CUvOutput::IDC_HEATING, "HeatingStage2");
    Choose(CUvOutput::IDC_COOLING, "CoolingStage2");
    EXPECT_EQ(messages().count(), 0);
    Choose(CUvOutput::IDC_ECONOMIZER, "EconoFloating");
    EXPECT_EQ(messages().texts(), QStringList{"No Pins are available to proceed with current selection"});
    EXPECT_EQ(Combo(CUvOutput::IDC_ECONOMIZER)->currentText(), "EconoNonePkgd");
    Choose(CUvOutput::IDC_ECONOMIZER, "EconPwmOut");
    EXPECT_EQ(messages().count(), 1);
    EXPECT_TRUE(Edit(CUvOutput::IDC_PERIOD)->isEnabled());
    EXPECT_FALSE(Edit(CUvOutput::IDC_HEAT_MOTOR)->isEnabled());
    ASSERT_TRUE(m_sheet->SetActivePage(1));
    EXPECT_EQ(Terminals(), QStringList({"FanSpeed1", "FanSpeed2", "FanSpeed3", "HeatingStage1", "HeatingStage2",
                                        "CoolingStage1", "CoolingStage2", "EconPwmOut"}));
    EXPECT_EQ(context().g_ModulatingHeatCool, 0);
}

TEST_F(OutputPage, OptionalPointsTakeEachFunctionOnceAndInOrder)
{
    Open();
    EXPECT_FALSE(Combo(CUvOutput::IDC_OPTIONAL2)->isEnabled());
    Choose(CUvOutput::IDC_OPTIONAL1, "Free1");
    EXPECT_TRUE(Combo(CUvOutput::IDC_OPTIONAL2)->isEnabled());
    Choose(CUvOutput::IDC_OPTIONAL2, "Free1");
    ASSERT_EQ(messages().count(), 1);
    const platform::MessageRequest shown = messages().messages()[0];
    EXPECT_EQ(shown.text, "'Free1' is Duplicate");
    EXPECT_EQ(shown.caption, "Error");
    EXPECT_EQ(shown.type & platform::MB_ICONMASK, platform::MB_ICONERROR);
    EXPECT_EQ(Combo(CUvOutput::IDC_OPTIONAL2)->currentText(), "UnusedOut");
    Choose(CUvOutput::IDC_OPTIONAL2, "AuxEcon");
    Choose(CUvOutput::IDC_OPTIONAL3, "OccupancyStatus");

    // The first point freed frees the others.
    Choose(CUvOutput::IDC_OPTIONAL1, "UnusedOut");
    for (int id : {int(CUvOutput::IDC_OPTIONAL2), int(CUvOutput::IDC_OPTIONAL3)}) {
        EXPECT_EQ(Combo(id)->currentText(), "UnusedOut") << id;
        EXPECT_FALSE(Combo(id)->isEnabled()) << id;
    }
}

TEST_F(OutputPage, ARefusedMotorTimeStillLaysOutTheTerminals)
{
    Open();
    Choose(CUvOutput::IDC_FAN, "FanSpeed1");
    Choose(CUvOutput::IDC_HEATING, "HeatingFloating");
    EXPECT_TRUE(Edit(CUvOutput::IDC_HEAT_MOTOR)->isEnabled());
    Edit(CUvOutput::IDC_HEAT_MOTOR)->setText("10");
    messages().clear();
    EXPECT_FALSE(m_sheet->SetActivePage(1));
    EXPECT_EQ(messages().count(), 1) << "the range message";
    EXPECT_FALSE(m_sheet->PageValid());
    EXPECT_EQ(Terminals().mid(0, 4), QStringList({"FanSpeed1", "HeatOpen", "HeatClose", "UnusedOut"}));
    EXPECT_EQ(context().g_ModulatingHeatCool, 1);
    EXPECT_EQ(m_sheet->GetActiveIndex(), 0);
}

TEST_F(OutputPage, AnArrangementMadeOnTheCustomWiringPageIsKept)
{
    context().g_OutputTerminals = {"HeatOpen", "UnusedOut", "FanSpeed1", "HeatClose",
                                   "UnusedOut", "CoolPwmOut", "UnusedOut", "UnusedOut"};
    StoreTerminals();
    Open();
    EXPECT_EQ(Combo(CUvOutput::IDC_HEATING)->currentText(), "HeatingFloating");
    const QStringList before = Terminals();
    ASSERT_TRUE(m_sheet->SetActivePage(1));
    EXPECT_EQ(Terminals(), before);
}

TEST_F(OutputPage, StoredTimesOutOfRangeAreOfferedTheirDefaults)
{
    pluginkit::CConfigImage config = pluginkit::CConfigImage::FV(context().m_CurrentController, "nciConfig");
    config.SetByte("ubCoolMtrTimeS0", 250);
    ASSERT_TRUE(config.Store());
    for (const auto& [answer, shown, apply] :
         {std::tuple{platform::IDNO, "250", false}, std::tuple{platform::IDYES, "90", true}}) {
        messages().clear();
        messages().answer(answer);
        Begin();
        Open();
        EXPECT_EQ(messages().texts(),
                  QStringList{"Some of the values are exceeding the range. Do you want to put them to default value ?"});
        EXPECT_EQ(Edit(CUvOutput::IDC_COOL_MOTOR)->text(), shown);
        EXPECT_EQ(m_sheet->IsApplyEnabled(), apply);
        m_output.reset();
        m_input.reset();
        m_sheet.reset();
    }
}

TEST_F(OutputPage, Looks)
{
    context().g_OutputTerminals = {"FanSpeed1", "FanSpeed2", "HeatOpen", "HeatClose",
                                   "CoolPwmOut", "OccupancyStatus", "UnusedOut", "UnusedOut"};
    StoreTerminals();
    Open();
    for (int id : {1381, 1101, 1102, 1103, 1000, 1001, 1002, 1110, 1111, 1112, 1107, 1108, 1109})
        EXPECT_NE(m_output->GetDlgItem(id), nullptr) << id;
    EXPECT_EQ(Edit(CUvOutput::IDC_PERIOD)->text(), "25.6");
    EXPECT_EQ(Edit(CUvOutput::IDC_ZERO_SCALE)->text(), "0.1");
    EXPECT_EQ(m_sheet->windowTitle(), "Configuration Screen For UV_001");
    m_sheet->adjustSize();
    testsupport::screenshot(m_sheet.get(), "ventrix-output");
}

} // namespace
