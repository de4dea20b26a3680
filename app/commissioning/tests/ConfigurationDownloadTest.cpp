// The configuration download against simulated devices built from their models' catalogues, whose
// NVs stand at the indexes the tool addresses by number: the project's times and the whole files of
// a VN36C.
#include "CommissioningFixture.h"

#include "CCorvexProjectDatabase.h"
#include "CommissioningStrings.h"
#include "ControllerModels.h"

#include <functional>

using commissioningtest::CommissioningTest;

namespace {

const char* const kSite = R"(
device FCU type=10 neuron=04A5C1000601 domain=123456 subnet=1 node=1
  file 0 8
device TDX type=30 neuron=04A5C1000602 domain=123456 subnet=1 node=2
  file 1 7734
  file 3 5118
device THERMO type=46 neuron=04A5C1000603 domain=123456 subnet=1 node=3
  file 0 64
)";

class ConfigurationDownloadTest : public CommissioningTest {
protected:
    const char* Site() const override { return kSite; }
    static std::string Hex(const lonproto::NvEntry* nv) { return nv ? lonproto::hex(nv->value) : "none"; }
    // The device's in-use NV written: once at the start of each file transfer.
    static int Claims(lonsim::Device& device)
    {
        const std::uint16_t selector = device.nvByName(lonsim::kInUseNv)->selector();
        int claims = 0;
        for (const auto& entry : device.log)
            claims += entry.apdu.size() > 2 && (entry.apdu[0] & 0xC0) == 0x80
                      && (((entry.apdu[0] & 0x3F) << 8) | entry.apdu[1]) == selector;
        return claims;
    }
};

} // namespace

TEST_F(ConfigurationDownloadTest, TheProjectsTimesGoInTenthsOfASecondHighByteFirst)
{
    CController* fcu = AddController("FCU_1", ctype::FCU, "04A5C1000601");
    ASSERT_NE(fcu, nullptr);
    ASSERT_EQ(Current()->GetRefreshTime(), 55);
    ASSERT_EQ(Current()->GetFailureDetectTime(), 300);
    ASSERT_EQ(fcu->WriteProjectTimeSettings(), 1);
    lonsim::Device& device = Device("FCU");
    EXPECT_EQ(Hex(device.nvByIndex(2)), "0226");
    EXPECT_EQ(Hex(device.nvByIndex(20)), "0226");
    EXPECT_EQ(Hex(device.nvByIndex(21)), "0BB8");

    // A node that does not give a selector: the message, and nothing more is sent.
    device.faults.refusals = {{lonproto::code::kQueryNvConfig, 1, 20}};
    device.nvByIndex(21)->value = {0, 0};
    EXPECT_EQ(fcu->WriteProjectTimeSettings(), 0);
    EXPECT_EQ(testsupport::messages().texts(), QStringList{QString::fromLatin1(commstr::FETCH_SELECTOR_FAILED)});
    EXPECT_EQ(Hex(device.nvByIndex(21)), "0000");

    struct Case {
        int type;
        int result;
    } cases[] = {{ctype::VAVII, 1}, {ctype::VFD, 1}, {ctype::RUDE, 1}, {ctype::FCU1, 0}, {99, 0}};
    for (const Case& c : cases) {
        CController other;
        other.SetControllerType(c.type);
        EXPECT_EQ(other.WriteProjectTimeSettings(), c.result) << c.type;
    }
}

TEST_F(ConfigurationDownloadTest, AVN36CGetsItsTwoFilesWholeWithTheLockRenewedBetween)
{
    CController* tdx = AddController("TDX_1", ctype::VN36C, "04A5C1000602");
    ASSERT_NE(tdx, nullptr);
    tdx->m_wInUseToken = 0x2345;
    g_strCurrentNeuronID = "04A5C1000602";
    g_nCurrentControllerType = ctype::VN36C;
    lonsim::Device& device = Device("TDX");
    device.log.clear();
    ASSERT_EQ(tdx->WriteFileIndices(), 1) << testsupport::messages().texts().join('\n').toStdString();

    CCorvexProjectDatabase& db = *Current()->ProjectDatabase();
    for (const auto& [file, length] : {std::pair{1, 7734}, std::pair{3, 5118}}) {
        std::vector<unsigned char> expected(std::size_t(length), 0xEE);
        ASSERT_EQ(db.GetDataFromProjDBSForFileIndexX(tdx->GetNetworkID(), tdx->GetSubnetID(), tdx->GetNodeID(),
                                                     ctype::VN36C, file, length, expected.data()),
                  1);
        EXPECT_EQ(device.files[std::uint16_t(file)], lonproto::Bytes(expected.begin(), expected.end()))
            << "file " << file;
    }
    // The token went to the in-use NV between the steps, and stays there.
    int renewals = 0;
    for (const auto& entry : device.log)
        renewals += (entry.apdu[0] & 0x80) && entry.apdu.size() == 4 && entry.apdu[2] == 0x23 && entry.apdu[3] == 0x45;
    EXPECT_GE(renewals, 5);
    EXPECT_EQ(Value16(device, "nviInUse"), 0x2345);
}

// A VN36C added before its catalogue had one of the file variables of file 1: neither file goes, and
// the message names what is missing.
TEST_F(ConfigurationDownloadTest, AVN36CWithoutAFileVariableOfItsFilesWritesNeither)
{
    CController* tdx = AddController("TDX_1", ctype::VN36C, "04A5C1000602");
    ASSERT_NE(tdx, nullptr);
    CCorvexProjectDatabase& db = *Current()->ProjectDatabase();
    db.ExecuteSQL("DELETE FROM \"Controller_File_Variable_Data\" WHERE \"FileVarName\" = 'Start_Stop_Parameters'");
    g_strCurrentNeuronID = "04A5C1000602";
    g_nCurrentControllerType = ctype::VN36C;
    lonsim::Device& device = Device("TDX");
    const auto before = device.files;
    testsupport::messages().clear();
    EXPECT_EQ(tdx->WriteFileIndices(), 0);
    EXPECT_EQ(device.files, before);
    EXPECT_EQ(testsupport::messages().texts(),
              QStringList{QString(commstr::FILE_INDEX_LACKS_FILE_VARIABLE).arg(1).arg("Start_Stop_Parameters")});
}

TEST_F(ConfigurationDownloadTest, FileVariablesTheCatalogueDoesNotPlaceOrThatAreTooShortSendNothing)
{
    CController* tdx = AddController("TDX_1", ctype::VN36C, "04A5C1000602");
    ASSERT_NE(tdx, nullptr);
    CEchelonBusAddress address;
    address.Make_LonBus_Address("04A5C1000602");
    lonsim::Device& device = Device("TDX");
    device.log.clear();
    // Not in the catalogue: counts as written. Shorter than its catalogue length: fails quietly.
    EXPECT_EQ(tdx->WriteFileVariables("No_Such_FV", "0102", address, 15, 14, 13, 6, 0), 1);
    EXPECT_EQ(tdx->WriteFileVariables("SetPoint_Config", "0102", address, 15, 14, 13, 6, 0), 0);
    EXPECT_TRUE(device.log.empty());
    EXPECT_EQ(testsupport::messages().count(), 0);
    // Too long for an NV: refused before anything goes out.
    EXPECT_EQ(tdx->UpdateNetworkVariables("nciDeviceName", QString(66, '4'), address), 0);
    EXPECT_TRUE(device.log.empty());
    EXPECT_EQ(testsupport::messages().count(), 1);
}

TEST_F(ConfigurationDownloadTest, AFileVariableThatDoesNotGoIsTriedThreeTimesAndNotAgainOnceAnotherToolHoldsTheDevice)
{
    CController* fcu = AddController("FCU_1", ctype::FCU, "04A5C1000601");
    CController* thermo = AddController("THERMO_1", ctype::K2410, "04A5C1000603", 3);
    ASSERT_TRUE(fcu && thermo);
    const struct Case {
        const char* what;
        CController* controller;
        const char* device;
        const char* fv;
        std::function<void(lonsim::Device&)> fault;
        int claims;
        QString message;
    } cases[] = {
        {"written", fcu, "FCU", "FCU_Parameters", [](lonsim::Device&) {}, 1, {}},
        {"refused at its close", fcu, "FCU", "FCU_Parameters", [](lonsim::Device& d) { d.faults.refuseClose = true; }, 3,
         QString::fromLatin1(commstr::UNABLE_TO_WRITE) + "FCU_Parameters"},
        // The K2410 checks its in-use NV before it claims it: another tool's busy mark ends the step.
        {"another tool logged on", thermo, "THERMO", "nciDaySchedule",
         [](lonsim::Device& d) {
             d.faults.busyInUse = 0xFA81;
             d.nvByName(lonsim::kInUseNv)->value = {0xFA, 0x81};
         }, 0, QString::fromLatin1(commstr::K2410_LOST_LOGON)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::messages().clear();
        lonsim::Device& device = Device(c.device);
        device.faults = {};
        c.fault(device);
        device.log.clear();
        CEchelonBusAddress address;
        address.Make_LonBus_Address(c.controller->GetNeuronID().toLatin1().constData());
        QString image;
        ASSERT_EQ(CurrentProject()->ProjectDatabase()->GetFVDataFromProjDbs(
                      c.controller->GetNetworkID(), c.controller->GetSubnetID(), c.controller->GetNodeID(), c.fv, image),
                  1);
        // Each model's file-transfer NVs: request, position, status.
        const bool k2410 = c.controller == thermo;
        EXPECT_EQ(c.controller->WriteFileVariables(c.fv, image, address, k2410 ? 6 : 17, k2410 ? 7 : 16, k2410 ? 17 : 15, 0, 0),
                  c.message.isEmpty() ? 1 : 0);
        EXPECT_EQ(Claims(device), c.claims);
        EXPECT_EQ(testsupport::messages().texts(), c.message.isEmpty() ? QStringList{} : QStringList{c.message});
    }
}
