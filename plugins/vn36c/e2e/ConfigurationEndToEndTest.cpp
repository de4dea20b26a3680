// A plant controller whose loop names and point names the core stored, configured through the
// shipped module's sheet (OK after a page's change), commissioned by the program against the
// simulated VN36C, in process and over UDP through lonsim: the device holds the send and receive
// times the sheet stored in its NVs 2, 4 and 3 and files 1 (7734 bytes) and 3 (5118) byte for byte as
// the project joins them, names and the attribute table's header in them, and an upload brings every
// image back as it was.
#include "CDeviceAccess.h"
#include "IProgressObserver.h"
#include "ModuleSheet.h"
#include "NameTables.h"
#include "PlantEndToEnd.h"
#include "PollingClock.h"
#include "QueryRows.h"

#include <QRegularExpression>

#include <vector>

namespace {

class EndToEnd : public PlantEndToEnd {
protected:
    // Names in both files: a loop's and the controller's own in file 1, a point's in file 3; the
    // project's send times cleared, then the sheet's OK after a change on its first page.
    void Configure()
    {
        nametables::ObjectNameTable objects(Db(), VN36C());
        ASSERT_TRUE(objects.SetName(nametables::Loop::Control, 3, "BOILER LOOP"));
        ASSERT_TRUE(objects.SetName(nametables::Loop::Logic, 32, "LAST LOGIC"));
        ASSERT_TRUE(objects.SetNodeName("PLANT ROOM"));
        ASSERT_TRUE(objects.Store());
        // Input 1 is configured: the analog inputs page writes its entry with the name.
        EditStored(VN36C(), pluginkit::ImageKind::FV, "Analog_Input_Config",
                   [](pluginkit::CConfigImage& image) { image.SetBits("Kind1", 2); });
        nametables::UserAttributeTable attributes(Db(), VN36C());
        ASSERT_TRUE(attributes.SetName(1, "SUPPLY TEMP"));
        ASSERT_TRUE(attributes.SetName(130, "LAST SETPOINT"));
        ASSERT_TRUE(attributes.Store());
        ClearSendTimes();
        ASSERT_EQ(ShowConfigurationThroughModule("VN36CController", plugintest::HostEntry(VN36C()), OkAfterAChange), 1)
            << messages().texts().join('\n').toStdString();
        ASSERT_EQ(NV("nciTdxSendT"), "0226");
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
    // NVs 2, 4 and 3 of the device, and the header of its user attribute table (file 3).
    void ExpectTheDeviceHoldsTheTimesAndTheHeader(const std::function<QByteArray(int)>& nv, const QByteArray& file3)
    {
        EXPECT_EQ(nv(2).toHex(), "0226");
        EXPECT_EQ(nv(4).toHex(), "0226");
        EXPECT_EQ(nv(3).toHex(), "0bb8");
        EXPECT_EQ(file3.left(3).toHex(), "01009b");
        EXPECT_TRUE(file3.contains("SUPPLY TEMP"));
        EXPECT_TRUE(file3.contains("LAST SETPOINT"));
    }
    // Both files whole on the device as the project joins them, the names the core stored in them.
    void ExpectTheDeviceHoldsBothFiles(const QByteArray& file1)
    {
        ExpectDeviceFileHoldsTheProject(VN36C(), 1);
        ExpectDeviceFileHoldsTheProject(VN36C(), 3);
        EXPECT_EQ(file1.size(), 7734);
        for (const char* name : {"BOILER LOOP", "LAST LOGIC", "PLANT ROOM"})
            EXPECT_TRUE(file1.contains(name)) << name;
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
    testsupport::PollingClock m_pollingClock{[this] { return LonsimAnswerAwaited(); }};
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
    EXPECT_EQ(device.files[3].size(), 5118u);
    ExpectDeviceHoldsTheProject(VN36C());
    ExpectTheDeviceHoldsBothFiles(Bytes(device.files[1]));
    ExpectUploadBringsItBack();
}

// The device stops answering as the first file variable goes (after the run renewed its lock, or
// before): the steps say it does not answer while the attempts go on, and the failure names the
// controller and why. Silent halfway through the transfer, the attempt waits up to the channel's
// limit, past which nothing is tried again.
TEST_F(InProcess, ADeviceThatStopsAnsweringMidDownloadIsNamedWhileWaitedForAndWhenItFails)
{
    Configure();
    struct Steps : IProgressObserver {
        std::function<void(const QString&)> seen;
        void StepText(const QString& text) override { seen(text); }
    } steps;
    Workspace().AddObserver(&steps);
    const struct {
        int answered; // requests the device still answers once the first file variable is shown
        bool retried;
        bool waited; // silent halfway through the file transfer: the attempt waits long
    } cases[] = {{1, true, false}, {0, false, false}, {6, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answered);
        lonsim::Device& device = *Devices().device(kName);
        device.faults = {};
        if (auto* inUse = device.nvByName("nviInUse"))
            inUse->value = {0, 0};
        QStringList shown;
        steps.seen = [&](const QString& text) {
            shown << text;
            if (text.startsWith("Sending FV ") && device.faults.silentFrom == 0)
                device.faults.silentFrom = int(device.log.size()) + 1 + c.answered;
        };
        EXPECT_NE(Commission(), 1);
        const QString first = shown.filter(QRegularExpression("^Sending FV ")).value(0);
        ASSERT_FALSE(first.isEmpty()) << shown.join('\n').toStdString();
        for (int attempt : {2, 3})
            EXPECT_EQ(shown.contains(first + QStringLiteral(": VN36C_1 does not answer, trying again (%1 of 3)").arg(attempt)),
                      c.retried)
                << shown.join('\n').toStdString();
        // While an attempt waits, the step says the device does not answer.
        if (c.waited) {
            EXPECT_TRUE(shown.contains(first + ": VN36C_1 does not answer, waiting (attempt 1 of 3)"))
                << shown.join('\n').toStdString();
        }
        EXPECT_EQ(messages().texts(), QStringList("Unable to write " + first.mid(QStringLiteral("Sending FV ").size()) +
                                                  ": VN36C_1 does not answer (the controller or the network "
                                                  "interface stopped answering)"));
        EXPECT_NE(VN36C().Config_State, 2);
    }
    Workspace().RemoveObserver(&steps);
}

TEST_F(OverUdp, TheDeviceHoldsWhatTheSheetStoredAndAnUploadBringsItBack)
{
    Configure();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    // File 3 is the project's attribute table alone, file 1 its configuration images joined; the
    // device's files are the project's byte for byte.
    const QByteArray file3 = QByteArray::fromHex(FV("User_Attribute_Name_Table").toLatin1());
    pluginkit::CDeviceAccess device(VN36C());
    ExpectTheDeviceHoldsTheTimesAndTheHeader([&](int index) { return device.FetchNV(index).value_or(QByteArray()); },
                                             file3);
    ExpectDeviceHoldsTheProject(VN36C());
    std::vector<unsigned char> file1(7734);
    ASSERT_EQ(Db().GetDataFromProjDBSForFileIndexX(VN36C().Network_ID, VN36C().Subnet_ID, VN36C().Controller_ID,
                                                   ctype::VN36C, 1, int(file1.size()), file1.data()),
              1);
    ExpectTheDeviceHoldsBothFiles(QByteArray(reinterpret_cast<const char*>(file1.data()), qsizetype(file1.size())));
    ExpectUploadBringsItBack();
}

} // namespace
