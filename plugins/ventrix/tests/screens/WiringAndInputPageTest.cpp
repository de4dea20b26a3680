// The Custom Wiring and Input pages in their sheet, offscreen: the terminal pool's buttons and the
// question when functions wait, an arrangement kept when the Output page is left, the Input page's
// duplicates, locked inputs, the warning on leaving and what its OK stores.
#include "CTerminalPool.h"
#include "CUvOutput.h"
#include "CUvPropertySheet.h"
#include "CListBox.h"
#include "Screenshot.h"
#include "SharedSettings.h"
#include "UvPages.h"
#include "VentrixFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using ventrix::CCustomWiring;
using ventrix::CInput;
using ventrix::CUvOutput;

// The "<" button, ">" button and edit of terminals 1 to 8.
constexpr int kTakeOff[8] = {1364, 1008, 1009, 1010, 1011, 1012, 1013, 1014};
constexpr int kPutOn[8] = {1365, 1023, 1024, 1025, 1026, 1027, 1028, 1029};
constexpr int kEdit[8] = {1163, 1164, 1165, 1166, 1167, 1168, 1169, 1016};

enum Page { kOutput, kInput, kWiring };

class Pages : public VentrixTest {
protected:
    void SetUp() override
    {
        VentrixTest::SetUp();
        context().g_OutputTerminals = {"FanSpeed1", "FanSpeed2", "HeatOpen", "HeatClose",
                                       "CoolPwmOut", "OccupancyStatus", "UnusedOut", "UnusedOut"};
        pluginkit::CProjectImages images(context().m_CurrentController);
        ventrix::SaveSharedSettings(context(), images);
        ASSERT_TRUE(images.Store());
    }
    void Open()
    {
        m_sheet = std::make_unique<ventrix::CUvPropertySheet>(context());
        m_output = std::make_unique<CUvOutput>(*m_sheet);
        m_input = std::make_unique<CInput>(*m_sheet);
        m_wiring = std::make_unique<CCustomWiring>(*m_sheet);
        for (pluginkit::PropertyPage* page : {static_cast<pluginkit::PropertyPage*>(m_output.get()),
                                              static_cast<pluginkit::PropertyPage*>(m_input.get()),
                                              static_cast<pluginkit::PropertyPage*>(m_wiring.get())})
            m_sheet->AddPage(page);
        m_sheet->CreateSheet();
    }
    void TearDown() override
    {
        m_output.reset();
        m_input.reset();
        m_wiring.reset();
        m_sheet.reset();
        VentrixTest::TearDown();
    }
    void Click(int id)
    {
        auto* button = m_wiring->Control<QPushButton>(id);
        ASSERT_NE(button, nullptr) << id;
        button->click();
    }
    QStringList Shown()
    {
        QStringList shown;
        for (int id : kEdit)
            shown << m_wiring->Control<QLineEdit>(id)->text();
        return shown;
    }
    pluginkit::CListBox* Pool() { return m_wiring->Control<pluginkit::CListBox>(CCustomWiring::IDC_POOL); }
    QStringList Waiting()
    {
        QStringList waiting;
        for (int i = 0; i < Pool()->GetCount(); ++i)
            waiting << Pool()->GetText(i);
        return waiting;
    }
    QStringList Terminals() const
    {
        return QStringList(m_context->g_OutputTerminals.begin(), m_context->g_OutputTerminals.end());
    }
    QComboBox* Combo(int id) { return m_input->Control<QComboBox>(id); }
    void Choose(int id, const char* text)
    {
        QComboBox* combo = Combo(id);
        ASSERT_NE(combo, nullptr) << id;
        const int index = combo->findText(QLatin1String(text));
        ASSERT_GE(index, 0) << text;
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }

    std::unique_ptr<ventrix::CUvPropertySheet> m_sheet;
    std::unique_ptr<CUvOutput> m_output;
    std::unique_ptr<CInput> m_input;
    std::unique_ptr<CCustomWiring> m_wiring;
};

TEST_F(Pages, TheWiringButtonsChangeOnlyWhatTheyMay)
{
    Open();
    ASSERT_TRUE(m_sheet->SetActivePage(kWiring));
    const QStringList start = Shown();
    EXPECT_EQ(start, Terminals());
    EXPECT_EQ(Pool()->GetCount(), 0) << "empty when the sheet opens";

    Click(kTakeOff[6]); // terminal 7 is free
    EXPECT_EQ(Shown(), start);
    EXPECT_EQ(Pool()->GetCount(), 0);

    Click(kTakeOff[0]); // FanSpeed1
    Click(kTakeOff[2]); // HeatOpen
    EXPECT_EQ(Waiting(), QStringList({"FanSpeed1", "HeatOpen"}));
    EXPECT_EQ(Pool()->GetCurSel(), 0);
    Click(kPutOn[1]); // terminal 2 holds FanSpeed2, even with an item selected
    EXPECT_EQ(Waiting(), QStringList({"FanSpeed1", "HeatOpen"}));
    EXPECT_EQ(Shown()[1], "FanSpeed2");

    Pool()->SetCurSel(1);
    Click(kPutOn[0]); // HeatOpen onto terminal 1
    EXPECT_EQ(Waiting(), QStringList{"FanSpeed1"});
    EXPECT_EQ(Shown()[0], "HeatOpen");

    Pool()->setCurrentRow(-1);
    Click(kPutOn[2]); // nothing selected
    EXPECT_EQ(Waiting(), QStringList{"FanSpeed1"});
    EXPECT_EQ(Shown()[2], "UnusedOut");

    // Leaving with FanSpeed1 waiting: No stays, Yes puts it on the first free terminal (3).
    messages().answer(platform::IDNO);
    EXPECT_FALSE(m_sheet->SetActivePage(kOutput));
    EXPECT_EQ(messages().lastText(), "All points are not assigned to the pins. Revert back to previous settings?");
    EXPECT_FALSE(m_sheet->PageValid());
    EXPECT_EQ(m_sheet->GetActiveIndex(), int(kWiring));
    messages().answer(platform::IDYES);
    ASSERT_TRUE(m_sheet->SetActivePage(kInput));
    EXPECT_EQ(Terminals(), QStringList({"HeatOpen", "FanSpeed2", "FanSpeed1", "HeatClose", "CoolPwmOut",
                                        "OccupancyStatus", "UnusedOut", "UnusedOut"}));
    EXPECT_EQ(messages().count(), 2);
}

TEST_F(Pages, AnArrangementSurvivesTheOutputPageAndIsStoredOnOK)
{
    Open();
    ASSERT_TRUE(m_sheet->SetActivePage(kWiring));
    Click(kTakeOff[0]); // FanSpeed1 onto terminal 8
    Click(kPutOn[7]);
    Click(kTakeOff[4]); // CoolPwmOut onto terminal 1
    Click(kPutOn[0]);
    const QStringList arranged{"CoolPwmOut", "FanSpeed2", "HeatOpen", "HeatClose",
                               "UnusedOut",  "OccupancyStatus", "UnusedOut", "FanSpeed1"};
    ASSERT_TRUE(m_sheet->SetActivePage(kOutput));
    EXPECT_EQ(Terminals(), arranged);
    ASSERT_TRUE(m_sheet->SetActivePage(kWiring)); // the Output page lays out and swaps back
    EXPECT_EQ(Terminals(), arranged);
    EXPECT_EQ(Shown(), arranged);
    EXPECT_EQ(Pool()->GetCount(), 0);

    ASSERT_TRUE(m_sheet->SetActivePage(kOutput));
    m_sheet->Button(pluginkit::IDOK_BUTTON)->click();
    EXPECT_EQ(FV("nciIoSelect").left(16), "0b02070800110001") << "T1 CoolPwmOut ... T8 FanSpeed1";
}

TEST_F(Pages, TheInputPageRefusesDuplicatesAndLocksTheInputsAfterAnUnusedOne)
{
    Open();
    ASSERT_TRUE(m_sheet->SetActivePage(kInput));
    Choose(CInput::IDC_D1, "ProofAirFlow");
    Choose(CInput::IDC_D1 + 1, "TimeClock");
    Choose(CInput::IDC_D1 + 2, "OccSensor");
    EXPECT_EQ(messages().count(), 0);
    Choose(CInput::IDC_D1 + 2, "ProofAirFlow");
    ASSERT_EQ(messages().count(), 1);
    const platform::MessageRequest shown = messages().messages()[0];
    EXPECT_EQ(shown.text, "'ProofAirFlow' is Duplicate");
    EXPECT_EQ(shown.caption, "Error");
    EXPECT_EQ(shown.type & platform::MB_ICONMASK, platform::MB_ICONERROR);
    EXPECT_EQ(Combo(CInput::IDC_D1 + 2)->currentText(), "OccSensor");

    Choose(CInput::IDC_D1 + 6, "UnusedVai");
    Choose(CInput::IDC_D1 + 7, "UnusedVai");
    EXPECT_EQ(messages().count(), 1) << "unused keys are no duplicates";

    Choose(CInput::IDC_D1, "UnusedDi");
    for (int n = 1; n < 4; ++n) {
        EXPECT_EQ(Combo(CInput::IDC_D1 + n)->currentText(), "UnusedDi") << n;
        EXPECT_FALSE(Combo(CInput::IDC_D1 + n)->isEnabled()) << n;
    }
    Choose(CInput::IDC_D1, "Shutdown");
    EXPECT_TRUE(Combo(CInput::IDC_D1 + 1)->isEnabled());
    EXPECT_FALSE(Combo(CInput::IDC_D1 + 2)->isEnabled());
}

TEST_F(Pages, LeavingTheInputPageWarnsOfAMissingDischargeSensorAndItsOKStores)
{
    Open();
    ASSERT_TRUE(m_sheet->SetActivePage(kInput));
    ASSERT_EQ(context().g_EconEnableType, "OdTemp");
    Choose(CInput::IDC_D1 + 6, "RtnHumidityS4431/32");
    ASSERT_TRUE(m_sheet->SetActivePage(kOutput)) << "a warning only";
    EXPECT_EQ(messages().texts(), QStringList{"Warning! Missing discharge temperature sensor analog input. Required "
                                              "to support Low temperature protection with economizer"});
    EXPECT_EQ(context().g_DischargeTempSensor, 0);
    EXPECT_EQ(context().g_Voltage1Kind, "RtnHumidityS4431/32");

    ASSERT_TRUE(m_sheet->SetActivePage(kInput));
    Choose(CInput::IDC_D1 + 4, "FanSwitch");
    Choose(CInput::IDC_D1 + 5, "DischargeTemp20kntc");
    Choose(CInput::IDC_SPACE, "NetworkOnly");
    messages().clear();
    m_sheet->Button(pluginkit::IDOK_BUTTON)->click();
    EXPECT_EQ(messages().count(), 0);
    EXPECT_EQ(context().g_DischargeTempSensor, 1);
    pluginkit::CProjectImages stored(Record(kName));
    ventrix::CInputSelections s;
    s.Load(stored);
    EXPECT_EQ(s.spaceSensor, "NetworkOnly");
    EXPECT_EQ(s.inputs[ventrix::CInputSelections::Resistive1], "FanSwitch");
    EXPECT_EQ(s.inputs[ventrix::CInputSelections::Resistive2], "DischargeTemp20kntc");
    EXPECT_EQ(s.inputs[ventrix::CInputSelections::Voltage1], "RtnHumidityS4431/32");
}

TEST_F(Pages, Look)
{
    Open();
    ASSERT_TRUE(m_sheet->SetActivePage(kWiring));
    Click(kTakeOff[5]);
    m_sheet->adjustSize();
    testsupport::screenshot(m_sheet.get(), "ventrix-custom-wiring");
    messages().answer(platform::IDYES);
    ASSERT_TRUE(m_sheet->SetActivePage(kInput));
    Choose(CInput::IDC_D1, "AqstatBreakTmpRise");
    Choose(CInput::IDC_D1 + 6, "RtnHumidityS4431/32");
    m_sheet->adjustSize();
    testsupport::screenshot(m_sheet.get(), "ventrix-input");
}

} // namespace
