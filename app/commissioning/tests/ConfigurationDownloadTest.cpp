// The configuration download against simulated devices built from their models' catalogues, whose
// NVs stand at the indexes the tool addresses by number: the project's times and the whole files of
// a VN36C.
#include "CommissioningFixture.h"

#include "CCorvexProjectDatabase.h"
#include "CommissioningStrings.h"
#include "ControllerModels.h"

using commissioningtest::CommissioningTest;

namespace {

const char* const kSite = R"(
device FCU type=10 neuron=04A5C1000601 domain=123456 subnet=1 node=1
device TDX type=30 neuron=04A5C1000602 domain=123456 subnet=1 node=2
  file 1 7734
  file 3 5118
)";

class ConfigurationDownloadTest : public CommissioningTest {
protected:
    const char* Site() const override { return kSite; }
    static std::string Hex(const lonproto::NvEntry* nv) { return nv ? lonproto::hex(nv->value) : "none"; }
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
    EXPECT_EQ(tdx->WriteFileVariables("Set_Point_Config", "0102", address, 15, 14, 13, 6, 0), 0);
    EXPECT_TRUE(device.log.empty());
    EXPECT_EQ(testsupport::messages().count(), 0);
    // Too long for an NV: refused before anything goes out.
    EXPECT_EQ(tdx->UpdateNetworkVariables("nciDeviceName", QString(66, '4'), address), 0);
    EXPECT_TRUE(device.log.empty());
    EXPECT_EQ(testsupport::messages().count(), 1);
}
