// The Outputs and Inputs pages on an open sheet: the questions before a model or equipment change and
// what they refill, refused optional points and inputs, the stage labels of a heat pump, the range
// question at start, and the pages as a user sees them.
#include "AhPages.h"
#include "AirhandlerFixture.h"
#include "CCVAHUInput.h"
#include "CCVAHUOutput.h"
#include "CCVAHUPropSheet.h"
#include "Screenshot.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

using airhandler::CCVAHUInput;
using airhandler::CCVAHUOutput;

// Builds the sheet itself with two of its pages, without the module, so that a test can look at
// the boxes between steps while the sheet stays open.
class Pages : public AirhandlerTest {
protected:
    // The model and the NVs must be set before this call, as the tests below do, because the boxes
    // show the stored configuration as soon as the sheet is created. The sheet comes first since
    // both pages keep to it by reference. The order of AddPage makes Outputs page 0 and Inputs
    // page 1.
    void Open()
    {
        m_sheet = std::make_unique<airhandler::CCVAHUPropSheet>(context());
        m_output = std::make_unique<CCVAHUOutput>(*m_sheet);
        m_input = std::make_unique<CCVAHUInput>(*m_sheet);
        m_sheet->AddPage(m_output.get());
        m_sheet->AddPage(m_input.get());
        m_sheet->CreateSheet();
    }
    // The pages were built on the sheet, so they go before it, and all three go before the base
    // fixture, whose context the sheet was given. A reset of an empty pointer does nothing, so
    // this also works for a test that stopped before Open.
    void TearDown() override
    {
        m_output.reset();
        m_input.reset();
        m_sheet.reset();
        AirhandlerTest::TearDown();
    }
    // Controls carry their decimal id as object name. The result is null for an id without a combo
    // box; Items and Text use it unchecked and so need an id that exists on the open sheet.
    QComboBox* Combo(int id) { return m_sheet->findChild<QComboBox*>(QString::number(id)); }
    void Choose(int id, const char* text)
    {
        QComboBox* combo = Combo(id);
        ASSERT_NE(combo, nullptr) << id;
        const int index = combo->findText(QLatin1String(text));
        ASSERT_GE(index, 0) << text;
        // Both steps are needed: the first changes the shown entry, the second tells the page that
        // the user chose it. The page may then ask a question and put the old entry back.
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    QStringList Items(int id)
    {
        QStringList items;
        for (int i = 0; i < Combo(id)->count(); ++i)
            items << Combo(id)->itemText(i);
        return items;
    }
    QString Text(int id) { return Combo(id)->currentText(); }

    std::unique_ptr<airhandler::CCVAHUPropSheet> m_sheet;
    std::unique_ptr<CCVAHUOutput> m_output;
    std::unique_ptr<CCVAHUInput> m_input;
};

TEST_F(Pages, AModelChangeAsksAndRefillsTheChoices)
{
    Open();
    EXPECT_EQ(Items(CCVAHUOutput::IDC_ECONOMIZER), (QStringList{"EconNone", "EconFloating"}));
    // The prepared answer serves one question. The second choice of P2630C below has no answer
    // prepared and goes through.
    messages().answer(platform::IDNO);
    Choose(CCVAHUOutput::IDC_MODEL, "P2630C");
    EXPECT_EQ(messages().texts(),
              QStringList{"Changing the model will change the configuration. Do you want to proceed ?"});
    // After No the box itself must return to the old model, and the economizer choices must not
    // have been refilled.
    EXPECT_EQ(Text(CCVAHUOutput::IDC_MODEL), "P2630A");
    EXPECT_EQ(Items(CCVAHUOutput::IDC_ECONOMIZER).size(), 2);
    Choose(CCVAHUOutput::IDC_MODEL, "P2630C");
    EXPECT_EQ(Text(CCVAHUOutput::IDC_MODEL), "P2630C");
    EXPECT_TRUE(Items(CCVAHUOutput::IDC_HEATING).contains("HeatAORev"));
    EXPECT_TRUE(Items(CCVAHUOutput::IDC_OPTIONAL1).contains("Free2AO"));
    // Cooling is Cool2: a packaged economizer is offered second.
    EXPECT_EQ(Items(CCVAHUOutput::IDC_ECONOMIZER),
              (QStringList{"EconNone", "EconPackaged", "EconPwm", "EconPwmRev", "EconFloating", "EconAO", "EconAORev"}));
    // An analog output has no cooling stages for a packaged economizer to work with, so that entry
    // has to leave the list.
    Choose(CCVAHUOutput::IDC_COOLING, "CoolAO");
    EXPECT_FALSE(Items(CCVAHUOutput::IDC_ECONOMIZER).contains("EconPackaged"));
}

TEST_F(Pages, AHeatPumpRelabelsTheStagesAndTakesTheRelay)
{
    Open();
    Choose(CCVAHUOutput::IDC_EQUIPMENT, "HeatPump");
    EXPECT_EQ(messages().lastText(),
              "Changing the Equipment type will change the configuration. Do you want to proceed ?");
    EXPECT_EQ(m_sheet->findChild<QLabel*>("61502")->text(), "Compressor Stages:");
    EXPECT_EQ(m_sheet->findChild<QLabel*>("61503")->text(), "Aux. Heat Stages:");
    EXPECT_EQ(Text(CCVAHUOutput::IDC_CHANGEOVER), "Yes");
    // On a heat pump the IDC_HEATING box holds the compressor stages and the IDC_COOLING box the
    // auxiliary heat, so the id no longer tells what the box contains.
    EXPECT_EQ(Text(CCVAHUOutput::IDC_HEATING), "HeatCool2");
    EXPECT_EQ(Text(CCVAHUOutput::IDC_COOLING), "Heat2");
}

TEST_F(Pages, CoolingWithoutStagesAsksBeforeDroppingThePackagedEconomizer)
{
    SetModel(2);
    // Fan, Heat1, EconPackaged (on what was Cool1's terminal).
    ASSERT_TRUE(StoreNV("nciIoSelect", "0a0517ffffffffff" "ffffffff" "ffff" "ffff" "0100"));
    Open();
    // No output is stored as Cool1 here: the bytes 0a, 05 and 17 are Fan, Heat1 and EconPackaged.
    // The page has to derive the first cooling stage from the packaged economizer that took its
    // terminal.
    EXPECT_EQ(Text(CCVAHUOutput::IDC_COOLING), "Cool1");
    EXPECT_EQ(Text(CCVAHUOutput::IDC_ECONOMIZER), "EconPackaged");
    const QString question = "Current selection for Cooling will change Economizer to UnusedOut. Do you want proceed?";
    messages().answer(platform::IDNO);
    Choose(CCVAHUOutput::IDC_COOLING, "CoolPwm");
    EXPECT_EQ(messages().lastText(), question);
    // No must undo the cooling choice and leave the economizer alone, so that the two boxes still
    // agree.
    EXPECT_EQ(Text(CCVAHUOutput::IDC_COOLING), "Cool1");
    EXPECT_EQ(Text(CCVAHUOutput::IDC_ECONOMIZER), "EconPackaged");
    // The same choice again, now accepted: cooling changes, the economizer drops to none and its
    // packaged entry disappears from the list.
    Choose(CCVAHUOutput::IDC_COOLING, "CoolPwm");
    EXPECT_EQ(Text(CCVAHUOutput::IDC_COOLING), "CoolPwm");
    EXPECT_EQ(Text(CCVAHUOutput::IDC_ECONOMIZER), "EconNone");
    EXPECT_FALSE(Items(CCVAHUOutput::IDC_ECONOMIZER).contains("EconPackaged"));
    EXPECT_TRUE(m_sheet->findChild<QLineEdit*>("1107")->isEnabled()) << "a PWM output uses the times";
}

TEST_F(Pages, RefusedChoicesReturnToTheOldOne)
{
    Open();
    Choose(CCVAHUOutput::IDC_OPTIONAL1, "Free2");
    // A point already taken by the other optional box is refused, and the box goes back to what it
    // showed before.
    Choose(CCVAHUOutput::IDC_OPTIONAL2, "Free2");
    EXPECT_EQ(messages().lastText(), "'Free2' is Duplicate");
    EXPECT_EQ(Text(CCVAHUOutput::IDC_OPTIONAL2), "Unused Out");
    // Six terminals: Fan, two heat and two cool stages and one optional point.
    Choose(CCVAHUOutput::IDC_OPTIONAL2, "AuxEcon");
    // One fan, two heat stages, two cool stages and Free2 fill all six terminals, so AuxEcon would
    // need a seventh.
    EXPECT_EQ(messages().lastText(),
              "No more pins are available for this selection. To allow this selection either you have to change the "
              "controller type or other output configuration.");
    EXPECT_EQ(Text(CCVAHUOutput::IDC_OPTIONAL2), "Unused Out");

    // The refused choices left nothing invalid behind, so the Outputs page can be left.
    ASSERT_TRUE(m_sheet->SetActivePage(1));
    Choose(CCVAHUInput::IDC_DI1, "OccSensor");
    // The digital inputs have consecutive ids, counted from IDC_DI1.
    Choose(CCVAHUInput::IDC_DI1 + 1, "OccSensor");
    EXPECT_EQ(messages().lastText(), "'OccSensor' is Duplicate");
    EXPECT_EQ(Text(CCVAHUInput::IDC_DI1 + 1), "Unused DI");
    EXPECT_FALSE(Combo(CCVAHUInput::IDC_DI1 + 2)->isEnabled()) << "a P2630A has two digital inputs";
}

TEST_F(Pages, ThePulseOutputsAreChosenAsAPair)
{
    const QString pair = "Please ensure that both 'Free1PulseOn' and 'Free1PulseOff' are selected.";
    Open();
    // One heat stage frees a terminal: fan, one heat and two cool stages use four of the six,
    // which leaves exactly two for the pulse pair.
    Choose(CCVAHUOutput::IDC_HEATING, "Heat1");
    Choose(CCVAHUOutput::IDC_OPTIONAL1, "Free1PulseOn");
    EXPECT_EQ(messages().texts(), QStringList{pair}) << "the first of the pair is taken with a note";
    EXPECT_EQ(Text(CCVAHUOutput::IDC_OPTIONAL1), "Free1PulseOn");
    messages().clear();
    // While choosing, the message was just a note; on leaving the page the same text is a refusal,
    // and page 0 stays active.
    EXPECT_FALSE(m_sheet->SetActivePage(1));
    EXPECT_EQ(messages().texts(), QStringList{pair}) << "one pulse output alone does not leave the page";
    EXPECT_EQ(m_sheet->GetActiveIndex(), 0);

    messages().clear();
    Choose(CCVAHUOutput::IDC_OPTIONAL2, "Free1PulseOff");
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(Text(CCVAHUOutput::IDC_OPTIONAL2), "Free1PulseOff");
    ASSERT_TRUE(m_sheet->SetActivePage(1));
    // Looked at after the page change, when the Outputs page has handed its terminals to the
    // shared data. Both names must be there, whichever terminals they were given.
    const auto& terminals = context().Shared.DigitalOutText;
    EXPECT_NE(std::find(terminals.begin(), terminals.end(), "Free1PulseOn"), terminals.end());
    EXPECT_NE(std::find(terminals.begin(), terminals.end(), "Free1PulseOff"), terminals.end());
}

TEST_F(Pages, AStoredPeriodOutOfRangeIsOfferedItsDefault)
{
    SetModel(1);
    ASSERT_TRUE(StoreNV("nciAux1SetPt", "0820" "0001" "0198" "005046046446320302005a080628460000000032001680"));
    // An economizer on PWM uses the times.
    ASSERT_TRUE(StoreNV("nciIoSelect", "190a0201" "0605" "1dff" "ffffffff" "ffff" "ffff" "0100"));
    // The stored values are checked while the sheet is being created, so the question is already
    // in the list when Open returns.
    Open();
    EXPECT_EQ(messages().texts(), QStringList{"Some of the setpoint values are exceeding the range. Do you want to put "
                                              "them to default value ?"});
    // No answer was prepared, so the offer was accepted and the box shows the default in place of
    // the stored period.
    EXPECT_EQ(m_sheet->findChild<QLineEdit*>("1107")->text(), "25.6");
}

TEST_F(Pages, Look)
{
    SetModel(3);
    // Fan, Cool1, Cool2, OccStatus, a free terminal, HeatAO, EconAO, Free1AO; two digital inputs, a
    // discharge and a return sensor, return humidity and outdoor enthalpy, the LCD wall module.
    ASSERT_TRUE(StoreNV("nciIoSelect", "0a01020cff1e1d19" "0205ffff" "0004" "0903" "01" "08"));
    Open();
    // Fits the sheet to the page now showing before the picture is taken; it is repeated after the
    // page change because the second page has its own size.
    m_sheet->adjustSize();
    testsupport::screenshot(m_sheet.get(), "airhandler-outputs");
    EXPECT_EQ(Text(CCVAHUOutput::IDC_ECONOMIZER), "EconAO");
    EXPECT_EQ(Text(CCVAHUOutput::IDC_OPTIONAL2), "Free1AO");
    ASSERT_TRUE(m_sheet->SetActivePage(1));
    m_sheet->adjustSize();
    testsupport::screenshot(m_sheet.get(), "airhandler-inputs");
    // The ids of the analog inputs run on from IDC_AI1, so this is the third one, stored as 09 in
    // the text above.
    EXPECT_EQ(Text(CCVAHUInput::IDC_AI1 + 2), "RtnHumidityS4431/32");
}

} // namespace
