// The device's own values against the simulated VAV II in process: a file variable read and written
// at the place the catalogue gives it in the memory file, nothing asked of the device for one the
// catalogue lacks or a buffer of another length, a silent device leaving the outputs, and the
// firmware version from NV 20.
#include "DeviceFileVariables.h"
#include "FlowboxFixture.h"

namespace {

using namespace flowbox;

class DeviceFileVariables : public FlowboxTest {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::InProcess; }
    QByteArray DeviceLines() const override { return VersionLines(1, 2, 13); }
    lonsim::Device& Device() { return *Devices().device(kName); }
    QByteArray MemoryFile()
    {
        const lonproto::Bytes file = Device().memoryFile(0);
        return QByteArray(reinterpret_cast<const char*>(file.data()), qsizetype(file.size()));
    }
};

TEST_F(DeviceFileVariables, AreReadAndWrittenAtTheirCataloguePlace)
{
    pluginkit::CDeviceAccess device(Vav());
    QString hex;
    int length = 0;
    ASSERT_EQ(ReadDeviceFileVariable(device, "nciFld3PtCal", hex, length), 1);
    EXPECT_EQ(hex, "9a9b9c9d9e9fa0a1a2a3a4a5") << "bytes 154 to 165 of memory file 0";
    EXPECT_EQ(length, 12);

    // 0, 820 and 3500 ft/min in eighths, actual equal to apparent.
    const QByteArray factory = QByteArray::fromHex("0000000019a019a06d606d60");
    const QByteArray before = MemoryFile();
    ASSERT_EQ(WriteDeviceFileVariable(device, "nciFld3PtCal", factory), 1);
    // The device re-zeroes its flow sensor on such a write: the correction behind the points is its own.
    EXPECT_EQ(MemoryFile().left(166), before.left(154) + factory);
    EXPECT_EQ(MemoryFile().mid(168), before.mid(168));
    bool read = false;
    const pluginkit::CConfigImage image = ReadDeviceImage(device, "nciFld3PtCal", &read);
    EXPECT_TRUE(read);
    EXPECT_EQ(image.SignedWord("CalActualMid"), 6560);
    EXPECT_EQ(image.SignedWord("CalApparentHi"), 28000);
}

TEST_F(DeviceFileVariables, NothingIsAskedForOneTheCatalogueLacksOrABufferOfAnotherLength)
{
    pluginkit::CDeviceAccess device(Vav());
    const size_t requests = Device().log.size();
    QString hex = "kept";
    int length = 5;
    EXPECT_EQ(ReadDeviceFileVariable(device, "nciNoSuchTable", hex, length), 0);
    EXPECT_EQ(WriteDeviceFileVariable(device, "nciNoSuchTable", QByteArray(12, '\0')), 0);
    for (int size : {11, 13})
        EXPECT_EQ(WriteDeviceFileVariable(device, "nciFld3PtCal", QByteArray(size, '\0')), 0) << size;
    EXPECT_EQ(hex, "kept");
    EXPECT_EQ(length, 5);
    EXPECT_EQ(Device().log.size(), requests);
}

TEST_F(DeviceFileVariables, ASilentDeviceLeavesTheOutputsAsTheyWere)
{
    Device().faults.noAnswer = true;
    pluginkit::CDeviceAccess device(Vav());
    QString hex;
    int length = 0;
    EXPECT_EQ(ReadDeviceFileVariable(device, "nciFlowVoltOffsetS12", hex, length), 1);
    EXPECT_TRUE(hex.isEmpty());
    EXPECT_EQ(length, 0);
    bool read = true;
    EXPECT_EQ(ReadDeviceImage(device, "nciFlowVoltOffsetS12", &read).SignedWord("ZeroFlowCorrection"), 0);
    EXPECT_FALSE(read);
    EXPECT_EQ(WriteDeviceFileVariable(device, "nciFlowVoltOffsetS12", QByteArray(2, '\0')), 0);
    int major = -1, minor = -1, build = -1;
    EXPECT_EQ(ReadFirmwareVersion(device, major, minor, build), 0);
    EXPECT_EQ(major, -1);
    EXPECT_EQ(minor, -1);
    EXPECT_EQ(build, -1);
}

TEST_F(DeviceFileVariables, TheFirmwareVersionIsBytesFourToSixOfNv20)
{
    pluginkit::CDeviceAccess device(Vav());
    int major = 0, minor = 0, build = 0;
    ASSERT_EQ(ReadFirmwareVersion(device, major, minor, build), 1);
    EXPECT_EQ(QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(build), "1.2.13");
    // The program's version NV that commissioning reads says the same.
    const std::optional<QByteArray> program = device.FetchNV(5);
    ASSERT_TRUE(program);
    EXPECT_EQ(program->toHex(), "000000000102");
}

} // namespace
