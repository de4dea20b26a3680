// A file variable read from a device by file transfer at the place its program version has, with the
// attempts the screens allow, and whether the project's copy of a configuration is the device's.
#include "CDeviceAccess.h"
#include "KitFixture.h"

#include "CCommunication.h"
#include "CCorvexDatabase.h"
#include "Clock.h"
#include "MessageRecorder.h"
#include "SimulatedDevices.h"
#include "WireLog.h"

#include <map>

using pluginkit::CDeviceAccess;
using Read = CDeviceAccess::FileVariableRead;

namespace {

// A building manager's "Analog_Input_Config" is its file 1 from byte 221 (136 bytes) in version 2.4
// and, in the test's own row of version 2.3, the file's first 6 bytes; "Analog_Output_Config" (18
// bytes after it) has no row of 2.3. The thermostat's "nciConfig" is its file 2.
constexpr int kFileOneBytes = 221 + 136 + 18;
QByteArray FileOne()
{
    QByteArray bytes(kFileOneBytes, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i % 251);
    return bytes;
}
QByteArray Site()
{
    const QByteArray file = " file 1 " + QByteArray::number(kFileOneBytes) + " " + FileOne().toHex() + "\n";
    return "device NEW type=5 neuron=000000000021 domain=123456 subnet=1 node=21\n"
           "  nv 5 nroPgmVer 7 00000000020400\n" + file +
           "device OLD type=5 neuron=000000000022 domain=123456 subnet=1 node=22\n"
           "  nv 5 nroPgmVer 7 00000000020300\n" + file +
           "device BUSY type=5 neuron=000000000023 domain=123456 subnet=1 node=23\n"
           "  nv 5 nroPgmVer 7 00000000020400\n" + file +
           "  fault refuse-file-position 2\n"
           "device DENY type=5 neuron=000000000024 domain=123456 subnet=1 node=24\n"
           "  nv 5 nroPgmVer 7 00000000020400\n"
           "  file 1 " + QByteArray::number(kFileOneBytes) + "\n"
           "  fault refuse-file-position 5\n"
           "device MUTE type=5 neuron=000000000025 domain=123456 subnet=1 node=25\n"
           "  fault no-answer\n"
           "device TSTAT type=46 neuron=000000000026 domain=123456 subnet=1 node=26\n"
           "  file 2 9\n"
           "  fault busy-in-use fa81\n"
           "  fault refuse-file-position 5\n"
           "device VAV type=3 neuron=000000000005 domain=123456 subnet=1 node=5\n"
           "  nv 51 nciApplVer 6 0a0b0c0d0000\n";
}
QString Hex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

class DeviceFileReadTest : public kittest::KitProject {
protected:
    void SetUp() override
    {
        KitProject::SetUp();
        // Private copies of the building manager's and the thermostat's catalogues beside the kit's.
        SetGenericDatabaseFolder({});
        for (int type : {ctype::VN36A, ctype::K2410}) {
            const QString shipped = GetGenericDatabasePath(static_cast<unsigned char>(type));
            const QString copy = catalogueDir.file(QFileInfo(shipped).fileName());
            ASSERT_TRUE(QFile::copy(shipped, copy)) << shipped.toStdString();
            QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            if (type == ctype::VN36A) {
                CCorvexDatabase file;
                file.OpenFile(copy);
                file.ExecuteSQL("INSERT INTO \"Controller_File_Variable_Info\" (\"Type_ID\", \"Name\", "
                                "\"FileIndex\", \"Class\", \"FileVarOffset\", \"FileVarLen\", \"Version\") VALUES "
                                "(5, 'Analog_Input_Config', 1, 1, 0, 6, '2.3')");
                file.CloseConnection();
            }
        }
        SetGenericDatabaseFolder(catalogueDir.path());
        // The stamps of the VAV's application version, a byte each.
        catalogueFile.ExecuteSQL("UPDATE \"Controller_Field\" SET \"Size\" = 1 WHERE \"NVName\" = 'nciApplVer' AND "
                                 "\"Field_Name\" = 'Time1'");
        for (int n = 2; n <= 4; ++n)
            catalogueFile.ExecuteSQL("INSERT INTO \"Controller_Field\" (\"Controller_Type_ID\", \"NVName\", "
                                     "\"Field_Name\", \"Byte_Offset\", \"Size\") VALUES (?, 'nciApplVer', ?, ?, 1)",
                                     {kittest::kType, QStringLiteral("Time%1").arg(n), n - 1});
        catalogue.UnInstallDatabase(static_cast<unsigned char>(kittest::kType)); // read again with the stamps
        std::string error;
        ASSERT_TRUE(devices.Load(Site().constData(), error)) << error;
        ASSERT_NE(CCommunication().OpenComm("", "", 0, 0x123456, 3), 0);
        ASSERT_NE(CCommunication().CreateLonChildWindow(&window), 0); // the file's packets come to it
    }
    int RefusalsLeft(const char* device) { return devices.Simulator().device(device)->faults.refuseFilePositions; }

    platform::VirtualClock clock;
    SimulatedDevices devices;
    QObject window;
};

TEST_F(DeviceFileReadTest, TheFileIsReadAtThePlaceOfTheDevicesOwnVersion)
{
    CDeviceAccess newer("000000000021", ctype::VN36A), older("000000000022", ctype::VN36A);
    EXPECT_EQ(newer.DeviceVersion(), "2.4");
    EXPECT_EQ(older.DeviceVersion(), "2.3");
    EXPECT_EQ(newer.PlaceOf("Analog_Input_Config", "2.3")->length, 6);
    EXPECT_FALSE(newer.PlaceOf("Analog_Output_Config", "2.3"));

    const Read inputs = newer.ReadFileVariableOfDevice("Analog_Input_Config");
    EXPECT_EQ(inputs.outcome, Read::Read);
    EXPECT_EQ(Hex(inputs.bytes), Hex(FileOne().mid(221, 136)));
    EXPECT_EQ(Hex(newer.ReadFileVariableOfDevice("Analog_Output_Config").bytes), Hex(FileOne().mid(357, 18)));
    EXPECT_EQ(Hex(older.ReadFileVariableOfDevice("Analog_Input_Config").bytes), Hex(FileOne().left(6)));
    EXPECT_EQ(older.ReadFileVariableOfDevice("Analog_Output_Config").outcome, Read::NotInCatalogue)
        << "the entry is another version's";
    EXPECT_EQ(CDeviceAccess("000000000025", ctype::VN36A).ReadFileVariableOfDevice("Analog_Input_Config").outcome,
              Read::NoVersion);
}

TEST_F(DeviceFileReadTest, ThreeAttemptsAndAnotherToolsClaimEndsAtOnce)
{
    const Read third = CDeviceAccess("000000000023", ctype::VN36A).ReadFileVariableOfDevice("Analog_Input_Config");
    EXPECT_EQ(third.outcome, Read::Read) << "refused twice, read the third time";
    EXPECT_EQ(Hex(third.bytes), Hex(FileOne().mid(221, 136)));

    EXPECT_EQ(CDeviceAccess("000000000024", ctype::VN36A).ReadFileVariableOfDevice("Analog_Input_Config").outcome,
              Read::Failed);
    EXPECT_EQ(RefusalsLeft("DENY"), 2) << "three attempts, no more";

    const Read held = CDeviceAccess("000000000026", ctype::K2410).ReadFileVariableOfDevice("nciConfig");
    EXPECT_EQ(held.outcome, Read::HeldByAnotherTool);
    EXPECT_EQ(RefusalsLeft("TSTAT"), 5) << "no file was positioned";
}

// The transfer claims the in-use NV; the read gives it back as it was, whatever its outcome, and a
// device another tool holds is neither asked for its file nor written.
TEST_F(DeviceFileReadTest, TheInUseNVHoldsAfterTheReadWhatItHeldBefore)
{
    const struct {
        const char* device;
        std::uint16_t before;
        Read::Outcome outcome;
        bool claimed; // a claim of the transfer's own went to the in-use NV
    } cases[] = {
        {"NEW", 0x0000, Read::Read, true},
        {"NEW", 0x1234, Read::Read, true}, // inside a run of ours that holds the device
        {"NEW", 0xFFFF, Read::Read, true},
        {"DENY", 0x0000, Read::Failed, true},
        {"NEW", 0xFA81, Read::HeldByAnotherTool, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.device << " " << std::hex << c.before);
        lonsim::Device& device = *devices.Simulator().device(c.device);
        device.faults.refuseFilePositions = std::string(c.device) == "DENY" ? 5 : 0;
        device.nvByName("nviInUse")->value = {std::uint8_t(c.before >> 8), std::uint8_t(c.before)};
        const std::size_t from = device.log.size();
        CDeviceAccess access(QString::fromLatin1(c.device == std::string("NEW") ? "000000000021" : "000000000024"),
                             ctype::VN36A);
        const Read read = access.ReadFileVariableOfDevice("Analog_Input_Config");
        EXPECT_EQ(read.outcome, c.outcome);
        const lonproto::Bytes& held = device.nvByName("nviInUse")->value;
        EXPECT_EQ((held[0] << 8) | held[1], c.before) << "the in-use NV after the read";
        const QStringList words = plugintest::WireWords(device, from);
        EXPECT_EQ(words.contains("update nviInUse"), c.claimed) << words.join(", ").toStdString();
        EXPECT_EQ(words.contains("update nviFileReq"), c.outcome != Read::HeldByAnotherTool)
            << words.join(", ").toStdString();
    }
}

// The reads that tell: the outcome's own text once (none for an outcome given no text), the image only
// when it was read whole, and on every outcome the in-use NV as it was before the read; a device
// another tool holds, or whose file has no place, is asked for no file.
TEST_F(DeviceFileReadTest, TheTellingReadsSayTheOutcomeAndGiveTheClaimBack)
{
    CDeviceAccess::ReadMessages texts;
    texts.heldByAnotherTool = "held";
    texts.failed = "failed";
    texts.shortImage = [](int sent, int length) { return QString("short: %1 of %2").arg(sent).arg(length); };
    texts.noVersion = "no version";
    texts.notInCatalogue = "not placed";
    texts.silentNode = "silent";
    QStringList told;
    texts.tell = [&](const QString& text) { told << text; };
    const struct {
        const char* what;
        const char* device;
        const char* fv;
        std::uint16_t before;
        bool silentAfterVersion;
        const char* told;
        int bytes; // of the whole image; -1 none
        bool image; // the catalogue's image
        bool fileAsked;
    } cases[] = {
        {"read", "NEW", "Analog_Input_Config", 0x0000, false, "", 136, true, true},
        {"read inside a run of ours", "NEW", "Analog_Input_Config", 0x1234, false, "", 136, true, true},
        {"shorter than the catalogue's", "OLD", "Analog_Input_Config", 0x0000, false, "short: 6 of 136", 6, false, true},
        {"refused three times", "DENY", "Analog_Input_Config", 0x0000, false, "failed", -1, false, true},
        {"another tool's claim", "NEW", "Analog_Input_Config", 0xFA81, false, "held", -1, false, false},
        {"no place in the device's version", "OLD", "Analog_Output_Config", 0x0000, false, "not placed", -1, false, false},
        {"silent after its version", "NEW", "Analog_Input_Config", 0x0000, true, "silent", -1, false, false},
    };
    const std::map<std::string, QString> neuron{{"NEW", "000000000021"}, {"OLD", "000000000022"}, {"DENY", "000000000024"}};
    for (const auto& c : cases) {
        for (const bool decoded : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.what << (decoded ? ", decoded" : ", whole"));
            lonsim::Device& device = *devices.Simulator().device(c.device);
            device.faults.refuseFilePositions = std::string(c.device) == "DENY" ? 5 : 0;
            device.nvByName("nviInUse")->value = {std::uint8_t(c.before >> 8), std::uint8_t(c.before)};
            const std::size_t from = device.log.size();
            device.faults.silentFrom = c.silentAfterVersion ? int(from) + 2 : 0;
            told.clear();
            CDeviceAccess access(neuron.at(c.device), ctype::VN36A);
            int bytes = -1;
            if (decoded) {
                const std::optional<pluginkit::CConfigImage> image = access.ReadFileVariableOrTell(c.fv, texts);
                EXPECT_EQ(image.has_value(), c.image);
                if (image) {
                    EXPECT_EQ(Hex(image->Bytes()), Hex(FileOne().mid(221, 136)));
                }
            } else if (const std::optional<QByteArray> whole = access.FetchFileImageOrTell(c.fv, texts)) {
                bytes = int(whole->size());
            }
            if (!decoded) {
                EXPECT_EQ(bytes, c.bytes);
            }
            const QString expected = QString::fromLatin1(decoded || c.bytes < 0 ? c.told : "");
            EXPECT_EQ(told, expected.isEmpty() ? QStringList() : QStringList{expected});
            device.faults.silentFrom = 0;
            const lonproto::Bytes& held = device.nvByName("nviInUse")->value;
            EXPECT_EQ((held[0] << 8) | held[1], c.before) << "the in-use NV after the read";
            const QStringList words = plugintest::WireWords(device, from);
            EXPECT_EQ(words.contains("update nviFileReq"), c.fileAsked) << words.join(", ").toStdString();
        }
    }

    // Without a teller the text comes in an OK box; the device that does not answer gives no version.
    platform::MessageRecorder boxes;
    texts.tell = nullptr;
    EXPECT_FALSE(CDeviceAccess("000000000025", ctype::VN36A).FetchFileImageOrTell("Analog_Input_Config", texts));
    EXPECT_EQ(boxes.texts(), QStringList{"no version"});
}

TEST_F(DeviceFileReadTest, TheProjectsCopyIsCurrentWhenCommissionedWithTheDevicesStamps)
{
    CDeviceAccess device("000000000005", kittest::kType);
    const struct {
        const char* stored;
        int state;
        std::optional<bool> current;
    } cases[] = {
        {"0a0b0c0d0000", 2, true},
        {"0a0b0c0d0102", 2, true},  // only the stamps count
        {"0a0b0c0e0000", 2, false}, // Time4 differs
        {"0a0b0c0d0000", 1, false}, // not commissioned
    };
    for (const auto& c : cases) {
        StoreNV(vav, "nciApplVer", c.stored);
        ControllerData record = vav;
        record.Config_State = c.state;
        EXPECT_EQ(device.IsProjectCopyCurrent(record), c.current) << c.stored << " " << c.state;
    }
    StoreNV(vav, "nciApplVer", "0a0b0c0d0000");
    EXPECT_EQ(CDeviceAccess("000000000025", kittest::kType).IsProjectCopyCurrent(vav), std::nullopt)
        << "a device that does not answer";

    // The building manager's stamps are the four bytes of "Time1" to "Time4" too.
    ControllerData manager = vav;
    manager.Controller_ID = 21;
    manager.Controller_Name = "HMR_1";
    manager.Neuron_ID = "000000000021";
    manager.Controller_Type = ctype::VN36A;
    ASSERT_EQ(db.Add_controller_to_database(manager), 1);
    db.ExecuteSQL("UPDATE \"Config_NV\" SET \"NVValue\" = ? WHERE \"Controller_ID\" = 21 AND \"NVName\" = 'nciApplVer'",
                  {QStringLiteral("0a0b0c0d0000")});
    devices.Simulator().device("NEW")->nvByName("nciApplVer")->value = {0x0a, 0x0b, 0x0c, 0x0d, 0, 0};
    manager.Config_State = 2;
    EXPECT_EQ(CDeviceAccess(manager).IsProjectCopyCurrent(manager), true);
    devices.Simulator().device("NEW")->nvByName("nciApplVer")->value = {0x0a, 0x0b, 0x0c, 0x0e, 0, 0};
    EXPECT_EQ(CDeviceAccess(manager).IsProjectCopyCurrent(manager), false) << "Time4 differs";
}

} // namespace
