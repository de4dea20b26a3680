// Set points and start/stop loops configured on the shipped module's pages, commissioned by the
// program against the simulated VN36C in process and over UDP through lonsim: the device's
// "SetPoint_Config", "Start_Stop_Parameters", "Start_Stop_Config2" and user attribute table are the
// project's images byte for byte and an upload brings them back unchanged; a device that goes silent
// mid-run leaves them for the next run. Document Project writes the controller's section through the
// shipped module.
#include "CConfigImage.h"
#include "CDeviceAccess.h"
#include "CSpreadSheet.h"
#include "GridInput.h"
#include "NameTables.h"
#include "PollingClock.h"
#include "ProjectReport.h"
#include "PropertyPage.h"
#include "PropertySheet.h"
#include "VN36CFixture.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

const QString kSetpoints = QStringLiteral("SetPoint_Config");
const QString kParameters = QStringLiteral("Start_Stop_Parameters");
const QString kLoop2 = QStringLiteral("Start_Stop_Config2");
const QString kAttributes = QStringLiteral("User_Attribute_Name_Table");

template <class T> T* On(pluginkit::PropertySheet& sheet, int id)
{
    return sheet.GetActivePage()->Window()->findChild<T*>(QString::number(id));
}

void Choose(pluginkit::PropertySheet& sheet, int id, const QString& text)
{
    auto* list = On<QComboBox>(sheet, id);
    ASSERT_NE(list, nullptr) << id;
    const int item = list->findText(text);
    ASSERT_GE(item, 0) << text.toStdString() << " in " << id;
    list->setCurrentIndex(item);
    emit list->activated(item);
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

class LoopsEndToEnd : public VN36CTest {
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
        const pluginkit::CConfigImage setpoints = pluginkit::CConfigImage::FV(VN36C(), kSetpoints);
        ASSERT_NEAR(setpoints.Float("Setpoint1"), 20.0f, 1e-4) << "68 Deg F stored in Deg C";
        ASSERT_FLOAT_EQ(setpoints.Float("Setpoint5"), -12.25f);
        const pluginkit::CConfigImage loop = pluginkit::CConfigImage::FV(VN36C(), kLoop2);
        ASSERT_EQ(loop.Byte("DigitalOutSS"), 3);
        const pluginkit::CConfigImage parameters = pluginkit::CConfigImage::FV(VN36C(), kParameters);
        ASSERT_EQ(parameters.Byte("Override_Priority_2"), 1);
        ASSERT_EQ(parameters.Byte("MinOnTime_2"), 5);
        ASSERT_EQ(parameters.Word("BypassTime_2"), 90);
        nametables::UserAttributeTable table(Db(), VN36C());
        ASSERT_EQ(table.Entry(91)->name, "Supply SP");
        ASSERT_EQ(table.Entry(25)->nvIndex, 197) << "loop 2's manual command on its output's entry";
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
        pluginkit::CDeviceAccess device(VN36C());
        for (const QString& fv : {kSetpoints, kParameters, kLoop2, kAttributes}) {
            const pluginkit::CDeviceAccess::FileVariableRead read = device.ReadFileVariableReleasingInUse(fv);
            ASSERT_EQ(read.outcome, pluginkit::CDeviceAccess::FileVariableRead::Read) << fv.toStdString();
            EXPECT_EQ(read.bytes, Project(fv)) << fv.toStdString();
        }
    }
    void ExpectUploadBringsThemBack()
    {
        const QString setpoints = FV(kSetpoints), parameters = FV(kParameters), loop = FV(kLoop2);
        for (const QString& fv : {kSetpoints, kParameters, kLoop2})
            StoreFV(VN36C(), fv, QString(FV(fv).size(), '0'));
        ASSERT_EQ(m_vn36c->Upload(), 1) << messages().texts().join('\n').toStdString();
        EXPECT_EQ(FV(kSetpoints), setpoints);
        EXPECT_EQ(FV(kParameters), parameters);
        EXPECT_EQ(FV(kLoop2), loop);
    }
    int ChangedImages()
    {
        const ControllerData r = VN36C();
        QStringList names, images;
        Db().GetChangedConfigFVs(r.Network_ID, r.Subnet_ID, r.Controller_ID, names, images);
        return int(names.size());
    }
};

using LoopsInProcess = plugintest::AtSite<LoopsEndToEnd, plugintest::Site::InProcess>;
class LoopsOverUdp : public plugintest::AtSite<LoopsEndToEnd, plugintest::Site::Udp> {
protected:
    testsupport::PollingClock m_pollingClock{[this] { return LonsimAnswerAwaited(); }};
};

TEST_F(LoopsInProcess, TheDeviceHoldsTheSetpointsAndLoopsAndAnUploadBringsThemBack)
{
    Configure();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    ExpectTheDeviceHoldsTheImages();
    ExpectUploadBringsThemBack();
}

TEST_F(LoopsInProcess, ADeviceThatGoesSilentMidRunLeavesTheImagesForTheNextRun)
{
    lonsim::Device& device = *Devices().device(kName);
    const int start = int(device.log.size());
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    const int run = int(device.log.size()) - start;
    Configure();
    const QString setpoints = FV(kSetpoints), loop = FV(kLoop2);
    device.faults.silentFrom = int(device.log.size()) + run / 2;
    EXPECT_NE(Commission(), 1);
    EXPECT_NE(VN36C().Config_State, 2);
    EXPECT_EQ(FV(kSetpoints), setpoints);
    EXPECT_EQ(FV(kLoop2), loop);
    EXPECT_GT(ChangedImages(), 0) << "the changed marks stay";
    device.faults = {};
    if (auto* inUse = device.nvByName("nviInUse"))
        inUse->value = {0, 0}; // the lock the broken run took has timed out on the device
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(ChangedImages(), 0);
    ExpectTheDeviceHoldsTheImages();
}

TEST_F(LoopsOverUdp, TheDeviceHoldsTheSetpointsAndLoopsAndAnUploadBringsThemBack)
{
    Configure();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    ExpectTheDeviceHoldsTheImages();
    ExpectUploadBringsThemBack();
}

TEST_F(LoopsInProcess, DocumentProjectWritesTheSectionThroughTheModule)
{
    Configure();
    const QString path = m_dir.file(QStringLiteral("report.txt"));
    FILE* file = std::fopen(QFile::encodeName(path).constData(), "w");
    ASSERT_NE(file, nullptr);
    DocumentSelection selection{{m_network->GetName(), std::nullopt}};
    EXPECT_EQ(Current()->WriteControllerSections(file, selection), 1);
    std::fclose(file);
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray text = in.readAll();
    const ControllerData r = VN36C();
    const QByteArray header = "/" + QByteArray(50, '*') + "/\n" + "CONFIGURATION SUMMARY FOR  VN36C_1 \n\n" +
                              QString::asprintf("Network ID          %03d\n", r.Network_ID).toLatin1() +
                              QString::asprintf("Subnet ID           %03d\n", int(r.Subnet_ID)).toLatin1() +
                              "Controller ID       012\n" + "Controller Type     VN36C\n\n";
    EXPECT_TRUE(text.contains(header)) << text.toStdString();
    EXPECT_TRUE(text.contains("VN36C Digital Outputs"));
    EXPECT_TRUE(text.contains("VN36C Setpoints"));
    EXPECT_TRUE(text.contains("Supply SP"));
    EXPECT_TRUE(text.contains("-12.25"));
    EXPECT_TRUE(text.contains("START_STOP_LOOP_2"));
    EXPECT_TRUE(text.contains("90 Min"));
    EXPECT_FALSE(text.contains("VN36C Control Loops")) << "no control loop is configured";
    EXPECT_LT(text.indexOf("VN36C Digital Outputs"), text.indexOf("VN36C Setpoints"));
    EXPECT_LT(text.indexOf("VN36C Setpoints"), text.indexOf("VN36C Start Stop Loops"));
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
}

} // namespace
