// A plant controller configured through the shipped module's sheet (OK after a page's change),
// commissioned by the program against the simulated VN36C, in process and over UDP through lonsim:
// the device holds the send and receive times the sheet stored in its NVs 2, 4 and 3 and the user
// attribute table's header in file 3, and an upload brings every image back as it was.
#include "CDeviceAccess.h"
#include "PropertyPage.h"
#include "PollingClock.h"
#include "PropertySheet.h"
#include "QueryRows.h"
#include "VN36CFixture.h"

#include <QPushButton>

namespace {

class EndToEnd : public VN36CTest {
protected:
    QByteArray SiteText() const override
    {
        return "device VN36C_1 type=30 neuron=04A5C1000C36\n  file 1 7734\n  file 3 5118\n";
    }
    // The project's send times cleared, then the sheet's OK after a change on its first page.
    void Configure()
    {
        ClearSendTimes();
        const int changed = ShowConfigurationThroughModule("VN36CController", plugintest::HostEntry(VN36C()),
                                                           [](QDialog& shown) {
                                                               auto& sheet = dynamic_cast<pluginkit::PropertySheet&>(shown);
                                                               sheet.GetActivePage()->SetModified();
                                                               sheet.Button(pluginkit::IDOK_BUTTON)->click();
                                                               return sheet.result();
                                                           });
        ASSERT_EQ(changed, 1) << messages().texts().join('\n').toStdString();
        ASSERT_EQ(NV("nciTdxSendT"), "0226");
    }
    int Commission()
    {
        messages().clear();
        return m_vn36c->Commission(1, 0);
    }
    // Every image the project holds of the controller, by name.
    QStringList Images()
    {
        const ControllerData r = VN36C();
        QStringList images;
        for (const QString& name : testsupport::queryRows(
                 Db(), "SELECT DISTINCT \"FileVarName\" FROM \"Controller_File_Variable_Data\" WHERE \"Network_ID\" = ? "
                       "AND \"Subnet_ID\" = ? AND \"Controller_ID\" = ? ORDER BY 1",
                 {r.Network_ID, r.Subnet_ID, r.Controller_ID}))
            images << name + "=" + FV(name);
        // A configuration NV comes back as its 32 fetched bytes: its value is what the catalogue's length
        // of them holds.
        for (const QString& name : testsupport::queryRows(Db(),
                                                          "SELECT \"NVName\" FROM \"Config_NV\" WHERE \"Network_ID\" = ? "
                                                          "AND \"Subnet_ID\" = ? AND \"Controller_ID\" = ? ORDER BY 1",
                                                          {r.Network_ID, r.Subnet_ID, r.Controller_ID}))
            images << name + "=" + pluginkit::CConfigImage::NV(r, name).Hex();
        return images;
    }
    // NVs 2, 4 and 3 of the device, and bytes 256 to 258 of its user attribute table (file 3 from 72).
    void ExpectTheDeviceHoldsTheTimesAndTheHeader(const std::function<QByteArray(int)>& nv, const QByteArray& file3)
    {
        EXPECT_EQ(nv(2).toHex(), "0226");
        EXPECT_EQ(nv(4).toHex(), "0226");
        EXPECT_EQ(nv(3).toHex(), "0bb8");
        EXPECT_EQ(file3.mid(72 + 256, 3).toHex(), "01009b");
    }
    void ExpectUploadBringsItBack()
    {
        const QStringList before = Images();
        ASSERT_GT(before.size(), 50);
        messages().clear();
        ASSERT_EQ(m_vn36c->Upload(), 1) << messages().texts().join('\n').toStdString();
        EXPECT_EQ(Images(), before);
    }
};

using InProcess = plugintest::AtSite<EndToEnd, plugintest::Site::InProcess>;
// lonsim answers the windows of a file transfer from its own process: the program's polls for them
// take real time.
class OverUdp : public plugintest::AtSite<EndToEnd, plugintest::Site::Udp> {
protected:
    testsupport::PollingClock m_pollingClock;
};

QByteArray Bytes(const lonproto::Bytes& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

TEST_F(InProcess, TheDeviceHoldsWhatTheSheetStoredAndAnUploadBringsItBack)
{
    Configure();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    lonsim::Device& device = *Devices().device(kName);
    ExpectTheDeviceHoldsTheTimesAndTheHeader([&](int index) { return Bytes(device.nvByIndex(std::uint16_t(index))->value); },
                                             Bytes(device.files[3]));
    ExpectDeviceHoldsTheProject(VN36C());
    ExpectDeviceFileHoldsTheProject(VN36C(), 3);
    ExpectUploadBringsItBack();
}

TEST_F(OverUdp, TheDeviceHoldsWhatTheSheetStoredAndAnUploadBringsItBack)
{
    Configure();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    // File 3 as the project holds it, the header in it; the device's file is the project's byte for byte.
    const QByteArray file3 = QByteArray(72, '\0') + QByteArray::fromHex(FV("User_Attribute_Name_Table").toLatin1());
    pluginkit::CDeviceAccess device(VN36C());
    ExpectTheDeviceHoldsTheTimesAndTheHeader([&](int index) { return device.FetchNV(index).value_or(QByteArray()); },
                                             file3);
    ExpectDeviceHoldsTheProject(VN36C());
    ExpectDeviceFileHoldsTheProject(VN36C(), 3);
    ExpectUploadBringsItBack();
}

} // namespace
