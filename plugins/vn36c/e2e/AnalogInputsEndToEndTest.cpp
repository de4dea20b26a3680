// Analog inputs configured on the shipped module's page (a PT3000 outdoor temperature, a digital input,
// a renamed custom voltage input), commissioned by the program against the simulated VN36C in process
// and over UDP through lonsim: the device's "Analog_Input_Config" and "User_Attribute_Name_Table" are
// the project's images byte for byte and an upload brings them back unchanged. A device that goes
// silent mid-run leaves the images as stored and marked for the next run.
#include "CConfigImage.h"
#include "CDeviceAccess.h"
#include "NameTables.h"
#include "PollingClock.h"
#include "PropertySheet.h"
#include "VN36CFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kConfig = QStringLiteral("Analog_Input_Config");
const QString kAttributes = QStringLiteral("User_Attribute_Name_Table");

void Choose(QDialog& sheet, int id, const QString& text)
{
    auto* list = sheet.findChild<QComboBox*>(QString::number(id));
    ASSERT_NE(list, nullptr) << id;
    const int item = list->findText(text);
    ASSERT_GE(item, 0) << text.toStdString();
    list->setCurrentIndex(item);
    emit list->activated(item);
}

void TypeName(QDialog& sheet, const QString& text)
{
    QLineEdit* name = sheet.findChild<QComboBox*>("1003")->lineEdit();
    name->setText(text);
    emit name->textEdited(text);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(name, &out);
}

class AnalogInputsEndToEnd : public VN36CTest {
protected:
    QByteArray SiteText() const override
    {
        return "device VN36C_1 type=30 neuron=04A5C1000C36\n  file 1 7734\n  file 3 5118\n";
    }
    void Configure()
    {
        const int changed = ShowConfigurationThroughModule(
            "VN36CController", plugintest::HostEntry(VN36C()), [](QDialog& shown) {
                auto& sheet = dynamic_cast<pluginkit::PropertySheet&>(shown);
                Choose(shown, 1094, "Resistive");
                Choose(shown, 1363, "Temp_PT3000");
                Choose(shown, 205, "ODTemp");
                Choose(shown, 1003, "Analog_Input_2");
                Choose(shown, 1094, "Digital Active Short");
                Choose(shown, 204, "Open/Closed");
                Choose(shown, 1003, "Analog_Input_3");
                Choose(shown, 1094, "Voltage");
                TypeName(shown, "Mixed Air~1");
                sheet.Button(pluginkit::IDOK_BUTTON)->click();
                return sheet.result();
            });
        ASSERT_EQ(changed, 1) << messages().texts().join('\n').toStdString();
        const pluginkit::CConfigImage config = pluginkit::CConfigImage::FV(VN36C(), kConfig);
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
        for (const QString& fv : {kConfig, kAttributes}) {
            const pluginkit::CDeviceAccess::FileVariableRead read = device.ReadFileVariableReleasingInUse(fv);
            ASSERT_EQ(read.outcome, pluginkit::CDeviceAccess::FileVariableRead::Read) << fv.toStdString();
            EXPECT_EQ(read.bytes, Project(fv)) << fv.toStdString();
        }
    }
    void ExpectUploadBringsThemBack()
    {
        const QString config = FV(kConfig), attributes = FV(kAttributes);
        StoreFV(VN36C(), kConfig, QString(config.size(), '0'));
        ASSERT_EQ(m_vn36c->Upload(), 1) << messages().texts().join('\n').toStdString();
        EXPECT_EQ(FV(kConfig), config);
        EXPECT_EQ(FV(kAttributes), attributes);
    }
    int ChangedImages()
    {
        const ControllerData r = VN36C();
        QStringList names, images;
        Db().GetChangedConfigFVs(r.Network_ID, r.Subnet_ID, r.Controller_ID, names, images);
        return int(names.size());
    }
};

using AnalogInputsInProcess = plugintest::AtSite<AnalogInputsEndToEnd, plugintest::Site::InProcess>;
class AnalogInputsOverUdp : public plugintest::AtSite<AnalogInputsEndToEnd, plugintest::Site::Udp> {
protected:
    testsupport::PollingClock m_pollingClock{[this] { return LonsimAnswerAwaited(); }};
};

TEST_F(AnalogInputsInProcess, TheDeviceHoldsTheInputsAndAnUploadBringsThemBack)
{
    Configure();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    lonsim::Device& device = *Devices().device(kName);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(device.files[1].data()), 136), Project(kConfig));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(device.files[3].data()), qsizetype(device.files[3].size())),
              Project(kAttributes));
    ExpectTheDeviceHoldsTheImages();
    ExpectUploadBringsThemBack();
}

TEST_F(AnalogInputsInProcess, ADeviceThatGoesSilentMidRunLeavesTheImagesForTheNextRun)
{
    // A whole run first, to know how long one is; then the inputs again and silence half way.
    lonsim::Device& device = *Devices().device(kName);
    const int start = int(device.log.size());
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    const int run = int(device.log.size()) - start;
    Configure();
    const QString config = FV(kConfig), attributes = FV(kAttributes);
    device.faults.silentFrom = int(device.log.size()) + run / 2;
    EXPECT_NE(Commission(), 1);
    EXPECT_NE(VN36C().Config_State, 2);
    EXPECT_EQ(FV(kConfig), config);
    EXPECT_EQ(FV(kAttributes), attributes);
    EXPECT_GT(ChangedImages(), 0) << "the changed marks stay";
    device.faults = {};
    if (auto* inUse = device.nvByName("nviInUse"))
        inUse->value = {0, 0}; // the lock the broken run took has timed out on the device
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(ChangedImages(), 0);
    ExpectTheDeviceHoldsTheImages();
}

TEST_F(AnalogInputsOverUdp, TheDeviceHoldsTheInputsAndAnUploadBringsThemBack)
{
    Configure();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    ExpectTheDeviceHoldsTheImages();
    ExpectUploadBringsThemBack();
}

} // namespace
