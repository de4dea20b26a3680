// The building manager's log exports of the shipped module as the logs viewer calls them, against
// the simulated device in process and over UDP: the runtime log's raw text and its hours, the runtime
// sections named from the device's set-up; a device that goes silent mid-read gives 0 and leaves the
// viewer's buffer as it was.
#include "CDeviceAccess.h"
#include "HmrFixture.h"
#include "PluginCall.h"
#include "PluginExports.h"

namespace {

// Hours 100 .. 114 of runtimes 1 .. 15.
QByteArray RuntimeHours()
{
    // Each hour is a two-byte word, high byte first: runtime 1 gives 00 64 and runtime 15 gives 00
    // 72. The high byte can stay a constant zero because 114 fits in one byte.
    QByteArray hours;
    for (int i = 0; i < 15; ++i)
        hours += QByteArray(1, '\0') + char(100 + i);
    return hours;
}

class LogsEndToEnd : public HmrTest {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::InProcess; }
    QByteArray SiteText() const override
    {
        // The replacements match plain text, so a marker that DeviceSiteText() no longer holds
        // would leave the site unchanged without an error. The hex appended to "file 5 30" stands
        // for 15 words, the 30 bytes that line names.
        QByteArray site = DeviceSiteText().replace("neuron=", "state=4 domain=123456 subnet=1 node=10 neuron=");
        return site.replace("file 5 30", "file 5 30 " + RuntimeHours().toHex());
    }
    void SetUp() override
    {
        HmrTest::SetUp();
        ASSERT_TRUE(module.Load());
        readLog = module.Resolve<ReadLogsFromControllerFn>(pluginexports::ReadLogsFromController);
        readFields = module.Resolve<ReadLogFieldsFromControllerFn>(pluginexports::ReadLogFieldsFromController);
        readSections = module.Resolve<ReadConfiguredLogSectionsFn>(pluginexports::ReadConfiguredLogSections);
        ASSERT_TRUE(readLog && readFields && readSections);
        // Whatever start-up reported is dropped here, so the tests' message counts cover their own
        // calls alone.
        messages().clear();
    }
    // Reads the chosen runtimes, given as zero-based entry numbers, into hours. Each slot starts
    // as 0xFFFF, so a caller can tell a buffer the module left alone from one it filled with
    // zeros.
    int RuntimeFields(const QByteArray& selected, std::vector<std::uint16_t>& hours)
    {
        LogViewRequest request;
        request.Controller = Hmr();
        request.LogType = 3;
        QByteArray numbers = selected;
        QStringList names;
        for (int i = 0; i < selected.size(); ++i)
            names << QString::number(i);
        request.pSelectedNumbers = &numbers;
        request.pSelectedNames = &names;
        hours.assign(std::size_t(selected.size()), 0xFFFF);
        // The export takes the address of a pointer to the buffer. The vector keeps the storage,
        // so it has to reach its full size before data() is taken.
        void* buffer = hours.data();
        return readFields(&request, &buffer);
    }

    void ExpectTheRuntimeLog()
    {
        QString hex;
        EXPECT_EQ(readLog(3, Hmr(), &hex), 1);
        EXPECT_EQ(hex, QString::fromLatin1(RuntimeHours().toHex()));
        QString untouched = "as it was";
        // Log type 7 is refused with 0, and the caller's string must keep its text.
        EXPECT_EQ(readLog(7, Hmr(), &untouched), 0);
        EXPECT_EQ(untouched, "as it was");

        std::vector<std::uint16_t> hours;
        // The length is given because the first byte is zero and a plain C string would end there.
        // Entries 0, 4 and 14 pick hours 100, 104 and 114.
        EXPECT_EQ(RuntimeFields(QByteArray("\x00\x04\x0e", 3), hours), 1);
        EXPECT_EQ(hours, (std::vector<std::uint16_t>{100, 104, 114}));
        EXPECT_EQ(readFields(nullptr, nullptr), 0);
    }

    pluginkit::PluginCall module{QStringLiteral("HMRDLL")};
    ReadLogsFromControllerFn readLog = nullptr;
    ReadLogFieldsFromControllerFn readFields = nullptr;
    ReadConfiguredLogSectionsFn readSections = nullptr;
};

// Runs the same fixture over UDP, so set-up and expectations are shared and a difference points at
// the transport.
class LogsOverUdp : public plugintest::AtSite<LogsEndToEnd, plugintest::Site::Udp> {};

TEST_F(LogsEndToEnd, TheRuntimeLogReadsThroughTheShippedModule)
{
    ExpectTheRuntimeLog();
    EXPECT_TRUE(messages().texts().isEmpty());
}

TEST_F(LogsEndToEnd, RuntimeSectionsComeFromTheDevicesSetUp)
{
    // Runtime entry 3 on the controller's own runtime 5 (NV 203), entry 6 on a controller the
    // project does not hold.
    QByteArray setup(227, '\0');
    setup[0] = 15;
    // Entries are 15 bytes long after a two-byte head, and n counts from 1: entry 3 starts at 2 +
    // 15 * 2 = 32. Fifteen of them end at byte 227, the size of setup.
    const auto entry = [&](int n, int subnet, int node, int nv) {
        const int at = 2 + 15 * (n - 1);
        setup[at] = char(subnet);
        setup[at + 1] = char(node | 0x80);
        setup[at + 6] = char(nv >> 8);
        setup[at + 7] = char(nv & 0xFF);
    };
    entry(3, 1, kNode, 203);
    entry(6, 1, 44, 30);
    entry(7, 1, 45, 30);
    pluginkit::CDeviceAccess access(Hmr());
    const auto place = access.PlaceOf("Runtime_History_Log_Setup", "2.4");
    ASSERT_TRUE(place);
    lonproto::Bytes& file = Devices().device(kName)->files[std::uint16_t(place->fileIndex)];
    std::copy(setup.begin(), setup.end(), file.begin() + place->offset);

    QByteArray numbers;
    QStringList names;
    // Entry 3 comes back as the zero-based number 2. Entries 6 and 7 both point at nodes outside
    // the project, yet together they raise one message.
    EXPECT_EQ(readSections(3, Hmr(), &numbers, &names), 1);
    EXPECT_EQ(numbers, QByteArray(1, char(2)));
    EXPECT_EQ(names, QStringList{"RUNTIME_5"});
    EXPECT_EQ(messages().count(), 1) << "the mismatch is told once";
}

TEST_F(LogsEndToEnd, ADeviceSilentMidReadGivesNothing)
{
    lonsim::Device& device = *Devices().device(kName);
    // The count includes the requests already logged, so three more are answered and the fourth is
    // met with silence.
    device.faults.silentFrom = int(device.log.size()) + 4;
    std::vector<std::uint16_t> hours;
    EXPECT_EQ(RuntimeFields(QByteArray("\x00", 1), hours), 0);
    EXPECT_EQ(hours, std::vector<std::uint16_t>{0xFFFF});
    EXPECT_FALSE(messages().texts().isEmpty());
}

// The module's table of exports, the file-variable read among them; called from outside it has no
// controller to read and says so.
TEST_F(LogsEndToEnd, TheModuleExportsItsTenEntryPoints)
{
    // The cast to void (*)() serves only to look the name up; nothing is called through it. The
    // one export that is called is resolved again with its real signature.
    for (const char* name : {pluginexports::ShowConfigurationScreen, pluginexports::ShowCalibrationScreen,
                             pluginexports::ShowTestScreen, pluginexports::PreCommission,
                             pluginexports::DocumentController, pluginexports::RepairRestoredProject,
                             pluginexports::ReadLogsFromController, pluginexports::ReadConfiguredLogSections,
                             pluginexports::ReadLogFieldsFromController, pluginexports::ReadFVValueFromController})
        EXPECT_NE(module.Resolve<void (*)()>(name), nullptr) << name;
    auto readFV = module.Resolve<ReadFVValueFromControllerFn>(pluginexports::ReadFVValueFromController);
    ASSERT_NE(readFV, nullptr);
    QString hex = "as it was";
    EXPECT_EQ(readFV(QStringLiteral("RuntimeHistoryLog"), &hex), 0);
    EXPECT_EQ(hex, "as it was");
    EXPECT_EQ(readFV(QStringLiteral("RuntimeHistoryLog"), nullptr), 0);
}

TEST_F(LogsOverUdp, TheRuntimeLogReadsTheSame)
{
    ExpectTheRuntimeLog();
    EXPECT_TRUE(messages().texts().isEmpty());
}

} // namespace
