// A logic loop the project holds (two analog inputs compared, an AND of the comparison, an OR of the
// AND, a DCAO choosing between the inputs), renamed on the shipped module's logic loops page, its OR
// and ACDO blocks changed in their dialogs, saved with OK and commissioned by the program against the
// simulated VN36C, in process and over UDP through lonsim: the device's "Logic_Configuration4" is the
// project's bytes and an upload brings them back unchanged. A device that goes silent mid-run leaves
// the images as stored and marked.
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

const QString kConfig = QStringLiteral("Logic_Configuration4");
// Loop 4's ACDO 1 and AND 1 outputs in the digital points.
constexpr int kAcdo1Output = 259 + 6 * 3;
constexpr int kAnd1Output = 259 + 6 * 3 + 3;

class LogicLoopsEndToEnd : public VN36CTest {
protected:
    QByteArray SiteText() const override
    {
        return "device VN36C_1 type=30 neuron=04A5C1000C36\n  file 1 7734\n  file 3 5118\n";
    }
    // Loop 4 as an earlier save left it; then its name, the OR block's delays and the ACDO block's
    // comparison on the page and in the dialogs, and OK.
    void Configure()
    {
        EditStored(VN36C(), pluginkit::ImageKind::FV, kConfig, [](pluginkit::CConfigImage& image) {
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
                QLineEdit* name = loops->lineEdit();
                name->setText("Boiler Logic");
                emit name->textEdited(name->text());
                QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
                QApplication::sendEvent(name, &out);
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
        const pluginkit::CConfigImage config = pluginkit::CConfigImage::FV(VN36C(), kConfig);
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
    int Commission()
    {
        messages().clear();
        return m_vn36c->Commission(1, 0);
    }
    QByteArray Project(const QString& fv) { return QByteArray::fromHex(FV(fv).toLatin1()); }
    void ExpectTheDeviceHoldsTheLoop()
    {
        ExpectDeviceHoldsTheProject(VN36C());
        ExpectDeviceFileHoldsTheProject(VN36C(), 1);
        pluginkit::CDeviceAccess device(VN36C());
        const pluginkit::CDeviceAccess::FileVariableRead read = device.ReadFileVariableReleasingInUse(kConfig);
        ASSERT_EQ(read.outcome, pluginkit::CDeviceAccess::FileVariableRead::Read);
        EXPECT_EQ(read.bytes.toHex(), Project(kConfig).toHex());
        EXPECT_EQ(read.bytes.size(), 112);
    }
    void ExpectUploadBringsItBack()
    {
        const QString config = FV(kConfig);
        StoreFV(VN36C(), kConfig, QString(config.size(), '0'));
        ASSERT_EQ(m_vn36c->Upload(), 1) << messages().texts().join('\n').toStdString();
        EXPECT_EQ(FV(kConfig), config);
    }
    int ChangedImages()
    {
        const ControllerData r = VN36C();
        QStringList names, images;
        Db().GetChangedConfigFVs(r.Network_ID, r.Subnet_ID, r.Controller_ID, names, images);
        return int(names.size());
    }
};

using LogicLoopsInProcess = plugintest::AtSite<LogicLoopsEndToEnd, plugintest::Site::InProcess>;
class LogicLoopsOverUdp : public plugintest::AtSite<LogicLoopsEndToEnd, plugintest::Site::Udp> {
protected:
    testsupport::PollingClock m_pollingClock{[this] { return LonsimAnswerAwaited(); }};
};

TEST_F(LogicLoopsInProcess, TheDeviceHoldsTheLoopAndAnUploadBringsItBack)
{
    Configure();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    ExpectTheDeviceHoldsTheLoop();
    ExpectUploadBringsItBack();
}

TEST_F(LogicLoopsInProcess, ADeviceThatGoesSilentMidRunLeavesTheLoopForTheNextRun)
{
    lonsim::Device& device = *Devices().device(kName);
    const int start = int(device.log.size());
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    const int run = int(device.log.size()) - start;
    Configure();
    const QString config = FV(kConfig);
    device.faults.silentFrom = int(device.log.size()) + run / 2;
    EXPECT_NE(Commission(), 1);
    EXPECT_NE(VN36C().Config_State, 2);
    EXPECT_EQ(FV(kConfig), config);
    EXPECT_GT(ChangedImages(), 0) << "the changed marks stay";
    device.faults = {};
    if (auto* inUse = device.nvByName("nviInUse"))
        inUse->value = {0, 0}; // the lock the broken run took has timed out on the device
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(ChangedImages(), 0);
    ExpectTheDeviceHoldsTheLoop();
}

TEST_F(LogicLoopsOverUdp, TheDeviceHoldsTheLoopAndAnUploadBringsItBack)
{
    Configure();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    ExpectTheDeviceHoldsTheLoop();
    ExpectUploadBringsItBack();
}

} // namespace
