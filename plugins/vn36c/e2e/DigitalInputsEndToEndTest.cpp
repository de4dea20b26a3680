// Digital inputs configured on the shipped module's page (two counters, a contact with its state unit
// and occupancy, a pulse meter with its kWh per pulse) with an analog and a digital output in the same
// save, commissioned by the program against the simulated VN36C in process and over UDP through
// lonsim: the device's "Analog_Output_Config", "Digital_Input_Config" and "Digital_Output_Config" are
// the project's images byte for byte, an upload brings them back unchanged and the shell's Reset
// Counters & Runtimes dialog offers the two counters by the names the page gave them. A device that
// goes silent mid-run leaves the images as stored and marked for the next run.
#include "CConfigImage.h"
#include "CDeviceAccess.h"
#include "CVN36CResetCountersRuntimesDlg.h"
#include "ExtensionLists.h"
#include "NameTables.h"
#include "PollingClock.h"
#include "PropertyPage.h"
#include "PropertySheet.h"
#include "VN36C.h"
#include "VN36CFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString kInputs = QStringLiteral("Digital_Input_Config");
const QStringList kConfigs = {QStringLiteral("Analog_Output_Config"), kInputs, QStringLiteral("Digital_Output_Config")};
constexpr int kAnalogOutputsTab = 1;
constexpr int kDigitalInputsTab = 2;
constexpr int kDigitalOutputsTab = 3;

// A page of the sheet made active, where its controls are looked for: the pages share ids.
QWidget* Tab(pluginkit::PropertySheet& sheet, int tab)
{
    EXPECT_TRUE(sheet.SetActivePage(tab));
    return sheet.GetPage(tab)->Window();
}

QWidget* InputsPage(QDialog& shown)
{
    return Tab(dynamic_cast<pluginkit::PropertySheet&>(shown), kDigitalInputsTab);
}

void Choose(QWidget* page, int id, const QString& text)
{
    auto* list = page->findChild<QComboBox*>(QString::number(id));
    ASSERT_NE(list, nullptr) << id;
    const int item = list->findText(text);
    ASSERT_GE(item, 0) << text.toStdString() << " in " << id;
    list->setCurrentIndex(item);
    emit list->activated(item);
}

void TypeName(QWidget* page, const QString& text)
{
    QLineEdit* name = page->findChild<QComboBox*>("1000")->lineEdit();
    name->setText(text);
    emit name->textEdited(text);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(name, &out);
}

class DigitalInputsEndToEnd : public VN36CTest {
protected:
    QByteArray SiteText() const override
    {
        return "device VN36C_1 type=30 neuron=04A5C1000C36\n  file 1 7734\n  file 3 5118\n"
               "  nv 184 nvoCounter_0 2 0010\n  nv 185 nvoCounter_1 2 0020\n";
    }
    void Configure()
    {
        const int changed = ShowConfigurationThroughModule(
            "VN36CController", plugintest::HostEntry(VN36C()), [](QDialog& shown) {
                QWidget* page = InputsPage(shown);
                Choose(page, 1001, "Counter Slow");
                TypeName(page, "Boiler Pulses");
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
                TypeName(page, "Water Meter");
                // An output of each kind of page beside them, in the same save.
                auto& sheet = dynamic_cast<pluginkit::PropertySheet&>(shown);
                QWidget* analog = Tab(sheet, kAnalogOutputsTab);
                Choose(analog, 1118, "Analog");
                analog->findChild<QLineEdit*>("1218")->setText("4");
                Choose(Tab(sheet, kDigitalOutputsTab), 1117, "Digital");
                sheet.Button(pluginkit::IDOK_BUTTON)->click();
                return sheet.result();
            });
        ASSERT_EQ(changed, 1) << messages().texts().join('\n').toStdString();
        const pluginkit::CConfigImage config = pluginkit::CConfigImage::FV(VN36C(), kInputs);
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
        const pluginkit::CConfigImage analog = pluginkit::CConfigImage::FV(VN36C(), kConfigs[0]);
        ASSERT_EQ(analog.Bits("Kind1"), 1);
        ASSERT_FLOAT_EQ(analog.Float("MA_At_Zero1"), 4);
        ASSERT_EQ(pluginkit::CConfigImage::FV(VN36C(), kConfigs[2]).BitsEnumName("Kind1"), "Boolean");
        nametables::UserAttributeTable table(Db(), VN36C());
        ASSERT_EQ(table.Entry(9)->name, "Boiler Pulses");
        ASSERT_EQ(table.Entry(9)->nvIndex, 184);
        ASSERT_EQ(table.Entry(14)->nvIndex, 185);
        ASSERT_EQ(table.Entry(12)->nvIndex, 290);
    }
    int Commission()
    {
        messages().clear();
        return m_vn36c->Commission(1, 0);
    }
    QByteArray Project(const QString& fv) { return QByteArray::fromHex(FV(fv).toLatin1()); }
    void ExpectTheDeviceHoldsTheImages()
    {
        ExpectDeviceHoldsTheProject(VN36C());
        ExpectDeviceFileHoldsTheProject(VN36C(), 1);
        ExpectDeviceFileHoldsTheProject(VN36C(), 3);
        // Each read back alone by file transfer at its own place.
        pluginkit::CDeviceAccess device(VN36C());
        for (const QString& fv : kConfigs) {
            const pluginkit::CDeviceAccess::FileVariableRead read = device.ReadFileVariableReleasingInUse(fv);
            ASSERT_EQ(read.outcome, pluginkit::CDeviceAccess::FileVariableRead::Read) << fv.toStdString();
            EXPECT_EQ(read.bytes, Project(fv)) << fv.toStdString();
        }
    }
    void ExpectUploadBringsThemBack()
    {
        QStringList before;
        for (const QString& fv : kConfigs) {
            before << FV(fv);
            ASSERT_TRUE(StoreFV(VN36C(), fv, QString(FV(fv).size(), '0')));
        }
        ASSERT_EQ(m_vn36c->Upload(), 1) << messages().texts().join('\n').toStdString();
        for (int i = 0; i < kConfigs.size(); ++i)
            EXPECT_EQ(FV(kConfigs[i]), before[i]) << kConfigs[i].toStdString();
    }
    void ExpectTheResetDialogOffersTheCounters()
    {
        CVN36CResetCountersRuntimesDlg dialog{QString::fromLatin1(kName)};
        ASSERT_EQ(dialog.OnInitDialog(), 1) << messages().texts().join('\n').toStdString();
        for (const auto& [c, name, value] : {std::tuple{1, "Boiler Pulses", "16"}, std::tuple{2, "Water Meter", "32"}}) {
            auto* label = dialog.findChild<QLabel*>(QStringLiteral("CounterLabel%1").arg(c));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), name);
            EXPECT_TRUE(label->isEnabled()) << c;
            EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("CounterValue%1").arg(c))->text(), value);
        }
    }
    int ChangedImages()
    {
        const ControllerData r = VN36C();
        QStringList names, images;
        Db().GetChangedConfigFVs(r.Network_ID, r.Subnet_ID, r.Controller_ID, names, images);
        return int(names.size());
    }
};

using DigitalInputsInProcess = plugintest::AtSite<DigitalInputsEndToEnd, plugintest::Site::InProcess>;
class DigitalInputsOverUdp : public plugintest::AtSite<DigitalInputsEndToEnd, plugintest::Site::Udp> {
protected:
    testsupport::PollingClock m_pollingClock{[this] { return LonsimAnswerAwaited(); }};
};

TEST_F(DigitalInputsInProcess, TheDeviceHoldsTheInputsAndTheResetDialogOffersTheCounters)
{
    Configure();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    ExpectTheDeviceHoldsTheImages();
    ExpectUploadBringsThemBack();
    ExpectTheResetDialogOffersTheCounters();
}

TEST_F(DigitalInputsInProcess, ADeviceThatGoesSilentMidRunLeavesTheImagesForTheNextRun)
{
    lonsim::Device& device = *Devices().device(kName);
    const int start = int(device.log.size());
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    const int run = int(device.log.size()) - start;
    Configure();
    const QString inputs = FV(kInputs);
    device.faults.silentFrom = int(device.log.size()) + run / 2;
    EXPECT_NE(Commission(), 1);
    EXPECT_NE(VN36C().Config_State, 2);
    EXPECT_EQ(FV(kInputs), inputs);
    EXPECT_GT(ChangedImages(), 0) << "the changed marks stay";
    device.faults = {};
    if (auto* inUse = device.nvByName("nviInUse"))
        inUse->value = {0, 0}; // the lock the broken run took has timed out on the device
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(ChangedImages(), 0);
    ExpectTheDeviceHoldsTheImages();
}

TEST_F(DigitalInputsOverUdp, TheDeviceHoldsTheInputsAndTheResetDialogOffersTheCounters)
{
    Configure();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    ExpectTheDeviceHoldsTheImages();
    ExpectUploadBringsThemBack();
    ExpectTheResetDialogOffersTheCounters();
}

} // namespace
