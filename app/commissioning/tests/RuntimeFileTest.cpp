// The VN36C's run-time file read through the VN36B: at the place of the plant controller's own
// version, one transfer only (the VN36B repeats its own), the failure told once.
#include "VN36BFixture.h"

#include "CommissioningStrings.h"
#include "RuntimeFile.h"

#include <algorithm>

namespace {

constexpr int kFileRead = 28; // the simulated controller's request code of a node's file read
constexpr const char* kPlant = "0a0b0c0d0e20";

class RuntimeFileOverVN36BTest : public vn36btest::VN36BProjectTest {
protected:
    void SetUp() override
    {
        VN36BProjectTest::SetUp();
        device.inspect([](vn36bsim::SimController& c) {
            vn36bsim::SimNode node;
            node.neuronId = kPlant;
            node.subnet = 1;
            node.node = 40;
            node.nvs[5] = QByteArray::fromHex("000000000501"); // version 5.1
            c.nodes.push_back(node);
        });
        m_plant = Add("PLANT_1", ctype::VN36C, kPlant);
        ASSERT_NE(m_plant, nullptr);
        testsupport::messages().clear();
    }
    long FileReads(std::size_t from)
    {
        const std::vector<int> codes = Codes(from);
        return std::count(codes.begin(), codes.end(), kFileRead);
    }
    CController* m_plant = nullptr;
};

TEST_F(RuntimeFileOverVN36BTest, AFailedReadIsTriedOnceAndAGoodOneGivesTheFile)
{
    QString hex;
    std::size_t from = RequestCount();
    EXPECT_EQ(runtimefile::ReadFileVariable(*m_plant, runtimefile::kFileVariable, hex), 0) << "the node has no file 4";
    EXPECT_EQ(FileReads(from), 1);
    EXPECT_EQ(testsupport::messages().texts(), QStringList{commstr::RUNTIMES_FAILED});
    EXPECT_TRUE(hex.isEmpty());

    device.inspect([](vn36bsim::SimController& c) { c.nodes.back().files[4] = QByteArray(320, '\x07'); });
    testsupport::messages().clear();
    from = RequestCount();
    EXPECT_EQ(runtimefile::ReadFileVariable(*m_plant, runtimefile::kFileVariable, hex), 1);
    EXPECT_EQ(FileReads(from), 1);
    EXPECT_EQ(hex, QStringLiteral("07").repeated(320));
    EXPECT_TRUE(testsupport::messages().texts().isEmpty());
}

} // namespace
