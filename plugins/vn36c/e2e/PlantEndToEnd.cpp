#include "PlantEndToEnd.h"

#include "CConfigImage.h"
#include "CSpreadSheet.h"
#include "GridInput.h"
#include "NameTables.h"
#include "PropertyPage.h"
#include "PropertySheet.h"
#include "VN36C.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// A control of the sheet's active page (the pages share ids).
template <class T> T* On(pluginkit::PropertySheet& sheet, int id)
{
    return sheet.GetActivePage()->Window()->findChild<T*>(QString::number(id));
}

// A page of the sheet made active, where its controls are looked for.
QWidget* Tab(pluginkit::PropertySheet& sheet, int tab)
{
    EXPECT_TRUE(sheet.SetActivePage(tab));
    return sheet.GetPage(tab)->Window();
}

void Choose(QWidget* in, int id, const QString& text)
{
    auto* list = in->findChild<QComboBox*>(QString::number(id));
    ASSERT_NE(list, nullptr) << id;
    const int item = list->findText(text);
    ASSERT_GE(item, 0) << text.toStdString() << " in " << id;
    list->setCurrentIndex(item);
    emit list->activated(item);
}

void Choose(pluginkit::PropertySheet& sheet, int id, const QString& text)
{
    Choose(sheet.GetActivePage()->Window(), id, text);
}

// A name typed into an editable name list, then the focus leaves it.
void TypeName(QComboBox* names, const QString& text)
{
    ASSERT_NE(names, nullptr);
    QLineEdit* name = names->lineEdit();
    name->setText(text);
    emit name->textEdited(text);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(name, &out);
}

// Types into a grid cell (its editor opened by a key, as the user opens it) and ends with Return.
void TypeInCell(pluginkit::CSpreadSheet& grid, int col, int row, const QString& text)
{
    grid.SetActiveCell(col, row);
    grid.Table()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(grid.Table(), 'x');
    auto* edit = plugintest::OpenEditor<QLineEdit>(grid);
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
    plugintest::Settle();
}

constexpr int kAnalogOutputsTab = 1;
constexpr int kDigitalInputsTab = 2;
constexpr int kDigitalOutputsTab = 3;

} // namespace

int PlantEndToEnd::ChangedImages()
{
    const ControllerData r = VN36C();
    QStringList names, images;
    Db().GetChangedConfigFVs(r.Network_ID, r.Subnet_ID, r.Controller_ID, names, images);
    return int(names.size());
}

void PlantEndToEnd::ConfigureAnalogInputs()
{
    const int changed = ShowConfigurationThroughModule(
        "VN36CController", plugintest::HostEntry(VN36C()), [](QDialog& shown) {
            auto& sheet = dynamic_cast<pluginkit::PropertySheet&>(shown);
            Choose(&shown, 1094, "Resistive");
            Choose(&shown, 1363, "Temp_PT3000");
            Choose(&shown, 205, "ODTemp");
            Choose(&shown, 1003, "Analog_Input_2");
            Choose(&shown, 1094, "Digital Active Short");
            Choose(&shown, 204, "Open/Closed");
            Choose(&shown, 1003, "Analog_Input_3");
            Choose(&shown, 1094, "Voltage");
            TypeName(shown.findChild<QComboBox*>("1003"), "Mixed Air~1");
            sheet.Button(pluginkit::IDOK_BUTTON)->click();
            return sheet.result();
        });
    ASSERT_EQ(changed, 1) << messages().texts().join('\n').toStdString();
    const pluginkit::CConfigImage config = pluginkit::CConfigImage::FV(VN36C(), QStringLiteral("Analog_Input_Config"));
    ASSERT_EQ(config.Bits("Kind1"), 1);
    ASSERT_EQ(config.Bits("Type1"), 1);
    ASSERT_FLOAT_EQ(config.Float("atod_output_high1"), 125);
    ASSERT_EQ(config.Bits("Kind2"), 4);
    ASSERT_EQ(config.Float("atod_input_low2"), 8000);
    ASSERT_EQ(config.Bits("Kind3"), 2);
    const QStringList units = ExtensionRecord(VN36C(), 200).split(':');
    ASSERT_EQ(units.value(1), "Analog_Input_2~DIGITAL_MEASURE~249~249~251");
    ASSERT_EQ(units.value(2), "Mixed Air~1~Unassigned~-1~-1~95");
    nametables::UserAttributeTable table(Db(), VN36C());
    QString name;
    ASSERT_TRUE(table.Name(3, name));
    ASSERT_EQ(name, "Mixed Air~1");
    ASSERT_EQ(table.Entry(2)->unit, 251);
}

void PlantEndToEnd::ConfigureDigitalInputs()
{
    const int changed = ShowConfigurationThroughModule(
        "VN36CController", plugintest::HostEntry(VN36C()), [](QDialog& shown) {
            auto& sheet = dynamic_cast<pluginkit::PropertySheet&>(shown);
            QWidget* page = Tab(sheet, kDigitalInputsTab);
            Choose(page, 1001, "Counter Slow");
            TypeName(page->findChild<QComboBox*>("1000"), "Boiler Pulses");
            Choose(page, 1000, "Digital_Input_2");
            Choose(page, 1001, "Maintained");
            Choose(page, 208, "Open/Closed");
            page->findChild<QRadioButton*>("1004")->click();
            page->findChild<QRadioButton*>("1008")->click();
            Choose(page, 1000, "Digital_Input_4");
            Choose(page, 1001, "Pulse Meter");
            page->findChild<QLineEdit*>("1009")->setText("2.5");
            Choose(page, 1000, "Digital_Input_6");
            Choose(page, 1001, "Counter Fast");
            TypeName(page->findChild<QComboBox*>("1000"), "Water Meter");
            // An output of each kind of page beside them, in the same save.
            QWidget* analog = Tab(sheet, kAnalogOutputsTab);
            Choose(analog, 1118, "Analog");
            analog->findChild<QLineEdit*>("1218")->setText("4");
            Choose(Tab(sheet, kDigitalOutputsTab), 1117, "Digital");
            sheet.Button(pluginkit::IDOK_BUTTON)->click();
            return sheet.result();
        });
    ASSERT_EQ(changed, 1) << messages().texts().join('\n').toStdString();
    const pluginkit::CConfigImage config = pluginkit::CConfigImage::FV(VN36C(), QStringLiteral("Digital_Input_Config"));
    ASSERT_EQ(config.Bits("Kind1"), 5);
    ASSERT_EQ(config.Bits("Kind2"), 2);
    ASSERT_EQ(config.Bits("State2"), 1);
    ASSERT_EQ(config.Bits("Type2"), 2);
    ASSERT_EQ(config.Bits("Kind4"), 7);
    ASSERT_FLOAT_EQ(config.Float("KwScaleFactor4"), 2.5f);
    ASSERT_FLOAT_EQ(config.Float("KwScaleFactor3"), 0) << "an input never shown is kept as read";
    ASSERT_EQ(config.Bits("Kind6"), 6);
    const QStringList record = ExtensionRecord(VN36C(), models::vn36c::record::DigitalInputNames).split(':');
    ASSERT_EQ(record.mid(0, 6), QStringList({"Boiler Pulses~95", "Digital_Input_2~249", "Digital_Input_3~95",
                                             "Digital_Input_4~48", "Digital_Input_5~95", "Water Meter~95"}));
    const pluginkit::CConfigImage analog = pluginkit::CConfigImage::FV(VN36C(), QStringLiteral("Analog_Output_Config"));
    ASSERT_EQ(analog.Bits("Kind1"), 1);
    ASSERT_FLOAT_EQ(analog.Float("MA_At_Zero1"), 4);
    ASSERT_EQ(pluginkit::CConfigImage::FV(VN36C(), QStringLiteral("Digital_Output_Config")).BitsEnumName("Kind1"),
              "Boolean");
    nametables::UserAttributeTable table(Db(), VN36C());
    ASSERT_EQ(table.Entry(9)->name, "Boiler Pulses");
    ASSERT_EQ(table.Entry(9)->nvIndex, 184);
    ASSERT_EQ(table.Entry(14)->nvIndex, 185);
    ASSERT_EQ(table.Entry(12)->nvIndex, 290);
}

void PlantEndToEnd::ConfigureSetpointsAndStartStopLoop()
{
    const int changed = ShowConfigurationThroughModule(
        "VN36CController", plugintest::HostEntry(VN36C()), [](QDialog& shown) {
            auto& sheet = dynamic_cast<pluginkit::PropertySheet&>(shown);
            sheet.show();
            sheet.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&sheet));
            EXPECT_TRUE(sheet.SetActivePage(3));
            Choose(sheet, 1003, "Digital_Output_3");
            Choose(sheet, 1117, "Digital");

            EXPECT_TRUE(sheet.SetActivePage(4));
            EXPECT_EQ(sheet.GetActivePage()->Caption(), "Setpoints");
            // The grid's editors open only in an active window showing the page.
            sheet.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&sheet));
            plugintest::Settle();
            auto* grid = On<pluginkit::CSpreadSheet>(sheet, 206);
            TypeInCell(*grid, 1, 1, "Supply SP");
            TypeInCell(*grid, 2, 1, "68");
            grid->SetActiveCell(1, 1);
            Choose(sheet, 231, "Temperature");
            TypeInCell(*grid, 2, 5, "-12.25");

            EXPECT_TRUE(sheet.SetActivePage(6));
            EXPECT_EQ(sheet.GetActivePage()->Caption(), "Start/Stop Loops");
            Choose(sheet, 1003, "SSControlLoopName_2");
            Choose(sheet, 1006, "Digital_Output_3");
            On<QRadioButton>(sheet, 205)->click();
            On<QLineEdit>(sheet, 1226)->setText("5");
            On<QLineEdit>(sheet, 1228)->setText("90");
            sheet.Button(pluginkit::IDOK_BUTTON)->click();
            return sheet.result();
        });
    ASSERT_EQ(changed, 1) << messages().texts().join('\n').toStdString();
    const pluginkit::CConfigImage setpoints = pluginkit::CConfigImage::FV(VN36C(), QStringLiteral("SetPoint_Config"));
    ASSERT_NEAR(setpoints.Float("Setpoint1"), 20.0f, 1e-4) << "68 Deg F stored in Deg C";
    ASSERT_FLOAT_EQ(setpoints.Float("Setpoint5"), -12.25f);
    const pluginkit::CConfigImage loop = pluginkit::CConfigImage::FV(VN36C(), QStringLiteral("Start_Stop_Config2"));
    ASSERT_EQ(loop.Byte("DigitalOutSS"), 3);
    const pluginkit::CConfigImage parameters =
        pluginkit::CConfigImage::FV(VN36C(), QStringLiteral("Start_Stop_Parameters"));
    ASSERT_EQ(parameters.Byte("Override_Priority_2"), 1);
    ASSERT_EQ(parameters.Byte("MinOnTime_2"), 5);
    ASSERT_EQ(parameters.Word("BypassTime_2"), 90);
    nametables::UserAttributeTable table(Db(), VN36C());
    ASSERT_EQ(table.Entry(91)->name, "Supply SP");
    ASSERT_EQ(table.Entry(25)->nvIndex, 197) << "loop 2's manual command on its output's entry";
}

void PlantEndToEnd::ConfigureLogicLoop()
{
    // Loop 4's ACDO 1 and AND 1 outputs in the digital points.
    constexpr int kAcdo1Output = 259 + 6 * 3;
    constexpr int kAnd1Output = 259 + 6 * 3 + 3;
    const QString configName = QStringLiteral("Logic_Configuration4");
    EditStored(VN36C(), pluginkit::ImageKind::FV, configName, [](pluginkit::CConfigImage& image) {
        image.SetWord("ACDO1_AI1", 1);
        image.SetWord("ACDO1_AI2", 2);
        image.SetFloat("ACDO1_Deadband", 0.5f);
        image.SetWord("AND1_DI1", kAcdo1Output);
        image.SetByte("AND1_DI1_Neg", 1);
        image.SetWord("OR_DI2", kAnd1Output);
        image.SetWord("DCAO_DI", kAnd1Output);
        image.SetWord("DCAO_AI1", 1);
        image.SetWord("DCAO_AI2", 2);
        image.SetWord("DCAO_Off_Delay_Time", 600);
    });
    int dialogs = 0;
    const int changed = ShowConfigurationThroughModule(
        "VN36CController", plugintest::HostEntry(VN36C()), [&](QDialog& shown) {
            auto* sheet = dynamic_cast<pluginkit::PropertySheet*>(&shown);
            if (!sheet) {
                ++dialogs;
                if (auto* delay = shown.findChild<QLineEdit*>("1080")) // the OR block's on delay
                    delay->setText("30");
                if (auto* compare = shown.findChild<QComboBox*>("1034")) // the ACDO's comparison
                    compare->setCurrentIndex(1);
                shown.findChild<QPushButton*>("1")->click();
                return shown.result();
            }
            sheet->SetActivePage(8);
            QComboBox* loops = nullptr;
            for (QComboBox* box : shown.findChildren<QComboBox*>(QStringLiteral("1014")))
                if (box->isEditable())
                    loops = box;
            if (!loops) {
                ADD_FAILURE() << "no loop-name box";
                return 0;
            }
            loops->setCurrentIndex(3);
            emit loops->activated(3);
            TypeName(loops, "Boiler Logic");
            // The OR and ACDO1 block buttons (other pages hold controls of the same ids).
            for (const char* block : {"1027", "1013"})
                for (QWidget* button : shown.findChildren<QWidget*>(QLatin1String(block)))
                    if (button->metaObject()->indexOfSignal("Click()") >= 0)
                        QMetaObject::invokeMethod(button, "Click");
            EXPECT_TRUE(sheet->IsApplyEnabled());
            sheet->Button(pluginkit::IDOK_BUTTON)->click();
            return sheet->result();
        });
    ASSERT_EQ(changed, 1) << messages().texts().join('\n').toStdString();
    ASSERT_EQ(dialogs, 2);
    const pluginkit::CConfigImage config = pluginkit::CConfigImage::FV(VN36C(), configName);
    ASSERT_EQ(config.Word("OR_On_Delay_Time"), 30);
    ASSERT_EQ(config.Byte("ACDO1_Operator"), 1);
    ASSERT_EQ(config.Byte("OR_DO"), 255) << "the OR block in use drives its own point";
    ASSERT_EQ(config.Byte("DCAO_AO"), 255);
    ASSERT_EQ(config.Byte("AND1_DI1_Neg"), 1);
    ASSERT_EQ(config.Word("DCAO_Off_Delay_Time"), 600);
    ASSERT_FLOAT_EQ(config.Float("ACDO1_Deadband"), 0.5f);
    nametables::ObjectNameTable objects(Db(), VN36C());
    ASSERT_EQ(objects.Name(nametables::Loop::Logic, 4), "Boiler Logic");
}

void PlantEndToEnd::ConfigureControlLoop()
{
    const QString configName = QStringLiteral("Flexible_Loop_Config3");
    const QString parametersName = QStringLiteral("Flexible_Loop_Parameters");
    EditStored(VN36C(), pluginkit::ImageKind::FV, configName, [](pluginkit::CConfigImage& image) {
        image.SetBits("Type", 1);
        image.SetBits("DirectReverse", 1);
        image.SetWord("SensorIndex", 1);
        image.SetWord("BypassIndex", 2);
        image.SetByte("AO_Index1", 2);
        image.SetByte("DO_Index5", 3);
        image.SetByte("DO_Index6", 4);
        image.SetByte("AuxIndex", 7);
    });
    EditStored(VN36C(), pluginkit::ImageKind::FV, parametersName, [](pluginkit::CConfigImage& image) {
        image.SetFloat("Thrng_3", 4);
        image.SetFloat("IGain_3", 300);
        image.SetWord("BypassTime_3", 90);
        image.SetByte("LeadLag2_3", 1);
        image.SetByte("MinOnTime2_3", 5);
        image.SetFloat("Seq_X2_1_3", 40);
    });
    EditStored(VN36C(), pluginkit::ImageKind::NV, QStringLiteral("nciFlexSetPt_2"), [](pluginkit::CConfigImage& image) {
        image.SetFloat("FlexSetPtOcc", 21.5f);
        image.SetFloat("FlexSetPtStby", 19);
        image.SetFloat("FlexSetPtUnOcc", 16);
    });
    const int changed = ShowConfigurationThroughModule(
        "VN36CController", plugintest::HostEntry(VN36C()), [](QDialog& shown) {
            auto& sheet = dynamic_cast<pluginkit::PropertySheet&>(shown);
            sheet.SetActivePage(7);
            auto* loops = shown.findChild<QComboBox*>("1016");
            loops->setCurrentIndex(2);
            emit loops->activated(2);
            TypeName(loops, "BOILER LOOP");
            shown.findChild<QRadioButton*>("1026")->click();
            EXPECT_TRUE(sheet.IsApplyEnabled());
            sheet.Button(pluginkit::IDOK_BUTTON)->click();
            return sheet.result();
        });
    ASSERT_EQ(changed, 1) << messages().texts().join('\n').toStdString();
    const pluginkit::CConfigImage config = pluginkit::CConfigImage::FV(VN36C(), configName);
    ASSERT_EQ(config.Byte("AO_Index1"), 2);
    ASSERT_EQ(config.Byte("DO_Index6"), 4);
    ASSERT_EQ(config.Byte("AuxIndex"), 7);
    ASSERT_EQ(config.Bits("DirectReverse"), 1);
    const pluginkit::CConfigImage parameters = pluginkit::CConfigImage::FV(VN36C(), parametersName);
    ASSERT_EQ(parameters.Bits("OverridePrio_3"), 1);
    ASSERT_FLOAT_EQ(parameters.Float("IGain_3"), 300);
    ASSERT_EQ(parameters.Word("BypassTime_1"), 180) << "loop 1 has no sensor: its defaults";
    nametables::ObjectNameTable objects(Db(), VN36C());
    ASSERT_EQ(objects.Name(nametables::Loop::Control, 3), "BOILER LOOP");
}
