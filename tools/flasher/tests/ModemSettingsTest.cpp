/*
 * Checks the modem settings from the country file to the frames on the wire.
 * ReadCountrySettingsFile gives the countries and their command texts, CommandBuffer packs one
 * text into a buffer, and DownloadModemSettings sends that buffer in pieces followed by a close.
 * The upload tests run against the simulated target on a virtual clock, so time-outs need no real
 * waiting. They need a file read and a connection opened before the first download.
 */
#include "CModemCountrySettings.h"
#include "FlasherFixture.h"
#include "FlasherPaths.h"
#include "ProgressControl.h"

using namespace flasher;
using namespace flashertest;

namespace {

class FlasherModemSettingsTest : public FlasherTest {
protected:
    void TearDown() override
    {
        // The progress bar is a local of the test and is already gone here, so the global pointer
        // to it is cleared before the flasher is taken down.
        ProgressControl() = nullptr;
        FlasherTest::TearDown();
    }
    QString writeFile(const QByteArray& text)
    {
        const QString path = dir.file("TWireCntyMdmSettings.mst");
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text);
        return path;
    }
    // Frames the target took for the modem, without the close.
    std::vector<QByteArray> dataFrames() const
    {
        std::vector<QByteArray> out;
        // Data and close share code 05 in byte 4. The close has a length byte of exactly 6, so
        // only a larger one means data; the size check comes first so that the bytes can be read.
        for (const auto& frame : target.frames())
            if (frame.bytes.size() > 7 && std::uint8_t(frame.bytes[4]) == 0x05 && std::uint8_t(frame.bytes[0]) > 6)
                out.push_back(frame.bytes);
        return out;
    }
    testsupport::TempDir dir;
    CModemCountrySettings settings;
};

TEST_F(FlasherModemSettingsTest, TheFileGivesCountriesInOrderWithLineEndsOfEitherKind)
{
    for (const char* end : {"\n", "\r\n"}) {
        CModemCountrySettings file;
        const QByteArray e = end;
        // Spain comes twice on purpose: the list keeps both entries in file order, while Settings
        // returns the later one. The name ends at the @, so " south" is not part of Chile.
        ASSERT_TRUE(file.ReadCountrySettingsFile(writeFile("[COUNTRY]" + e + "Spain@" + e + "ATZ\\AT&F\\" + e +
                                                           "[COUNTRY]" + e + "Chile@ south" + e + "ATZ\\" + e +
                                                           "[COUNTRY]" + e + "Spain@" + e + "ATZ\\ATX3\\" + e)));
        EXPECT_EQ(file.CountryList(), QStringList({"Spain", "Chile", "Spain"}));
        EXPECT_EQ(file.Settings("Spain"), "ATZ\\ATX3\\");
        EXPECT_EQ(file.Settings("Chile"), "ATZ\\");
        EXPECT_EQ(file.Result(), 0u);
    }
    // Has to come before the malformed files below, since the trace file goes on through the whole
    // test.
    EXPECT_FALSE(traceText().contains("Invalid file format"));

    // The tag is case-sensitive, a country line needs its @, and a tag needs a country after it. A
    // refused file leaves no countries behind, while an empty file is read without error.
    const std::pair<const char*, std::uint32_t> bad[] = {
        {"[country]\nSpain@\nATZ\\\n", FL_INVALID_FILE},
        {"[COUNTRY]\nSpain\nATZ\\\n", FL_INVALID_FILE},
        {"[COUNTRY]\n", FL_INVALID_FILE},
    };
    for (const auto& [text, result] : bad) {
        CModemCountrySettings file;
        EXPECT_FALSE(file.ReadCountrySettingsFile(writeFile(text))) << text;
        EXPECT_EQ(file.Result(), result) << text;
        EXPECT_TRUE(file.CountryList().isEmpty()) << text;
    }
    CModemCountrySettings empty;
    EXPECT_TRUE(empty.ReadCountrySettingsFile(writeFile("")));
    EXPECT_TRUE(empty.CountryList().isEmpty());
}

TEST_F(FlasherModemSettingsTest, AMissingFileIsSaidOnce)
{
    EXPECT_FALSE(settings.ReadCountrySettingsFile(dir.file("none.mst")));
    EXPECT_EQ(settings.Result(), std::uint32_t(FL_IMAGE_OPEN_FAILED));
    // Comparing the whole list also proves that the message appeared only once.
    EXPECT_EQ(testsupport::messages().texts(), QStringList{"Unable to Open the Country Settings file.."});
}

TEST_F(FlasherModemSettingsTest, TheShippedFileHasTheUnitedStates)
{
    ASSERT_TRUE(settings.ReadCountrySettingsFile());
    EXPECT_TRUE(settings.CountryList().contains("United States"));
    // Every shipped country must pack into a buffer, so a command over 48 characters in the
    // shipped file fails here.
    for (const QString& country : settings.CountryList())
        EXPECT_TRUE(CModemCountrySettings::CommandBuffer(settings.Settings(country).toLatin1())) << country.toStdString();
}

TEST_F(FlasherModemSettingsTest, CommandBuffers)
{
    const std::string long48(48, 'A'), long49(49, 'A');
    const struct {
        QByteArray settings;
        std::optional<QByteArray> buffer;
    } cases[] = {
        {"ATZ\\AT&F\\", hex("0009") + "\x03" "ATZ" "\x04" "AT&F"},
        {"ATZ\\AT&F", hex("0004") + "\x03" "ATZ"},
        {"ATZ", hex("0000")},
        {"ATZ\\\\", hex("0005") + "\x03" "ATZ" + QByteArray(1, '\0')},
        {QByteArray::fromStdString(long48 + "\\"), hex("0031") + "\x30" + QByteArray::fromStdString(long48)},
        {QByteArray::fromStdString(long49 + "\\"), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CModemCountrySettings::CommandBuffer(c.settings), c.buffer) << c.settings.toStdString();
}

TEST_F(FlasherModemSettingsTest, TheUploadSendsAcknowledgedFramesAndTheClose)
{
    useVirtualClock();
    QByteArray commands;
    for (int i = 0; i < 9; ++i)
        commands += "AT+GCI=B5S7=60X4&W" + QByteArray::number(i % 10) + QByteArray(23, 'Q') + "\\";
    // 9 commands of 42 characters: a buffer of 2 + 9 * 43 = 389 bytes.
    settings.ReadCountrySettingsFile(writeFile("[COUNTRY]\nTestland@\n" + commands + "\n"));
    struct Bar : CProgressBar {
        void SetRange(int lower, int upper) override { range = {lower, upper}; }
        void SetStep(int) override {}
        void StepIt() override { ++steps; }
        void SetPos(int) override {}
        std::pair<int, int> range;
        int steps = 0;
    } bar;
    ProgressControl() = &bar;
    ASSERT_EQ(open(), 0u);
    EXPECT_EQ(settings.DownloadModemSettings("Testland"), 0u);
    // The size is checked on its own because the expected buffer comes from the same function the
    // upload is tested with.
    const QByteArray buffer = *CModemCountrySettings::CommandBuffer(commands);
    ASSERT_EQ(buffer.size(), 389);
    EXPECT_EQ(target.modemBuffer(), buffer);
    EXPECT_TRUE(target.modemClosed());
    const auto frames = dataFrames();
    ASSERT_EQ(frames.size(), 3u);
    // 389 bytes go out as 190 + 190 + 9, and each offset is where its piece starts in the buffer.
    const int offsets[] = {0, 190, 380}, counts[] = {190, 190, 9};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(std::uint8_t(frames[size_t(i)][0]), counts[i] + 6);
        EXPECT_EQ(std::uint8_t(frames[size_t(i)][5]) << 8 | std::uint8_t(frames[size_t(i)][6]), offsets[i]);
    }
    EXPECT_EQ(target.frames().back().bytes.left(7), hex("06f9b14005aaaa"));
    EXPECT_EQ(bar.range, std::make_pair(0, 5));
    // The steps add up to the upper end of the range, so the bar is full exactly when the upload
    // is done: one for each of the three data frames and two more.
    EXPECT_EQ(bar.steps, 1 + 3 + 1);
    // The object runs again.
    target.clearFrames();
    // A second run must start again at the beginning of the buffer, so it sends three data frames
    // once more.
    EXPECT_EQ(settings.DownloadModemSettings("Testland"), 0u);
    EXPECT_EQ(dataFrames().size(), 3u);
}

TEST_F(FlasherModemSettingsTest, FailuresOfTheUpload)
{
    useVirtualClock();
    settings.ReadCountrySettingsFile(writeFile("[COUNTRY]\nShort@\nATZ\\\n[COUNTRY]\nLong@\n" +
                                               QByteArray(49, 'A') + "\\\n[COUNTRY]\nEmpty@\n\n"));
    ASSERT_EQ(open(), 0u);
    // A command that is too long, a country without commands and an unknown country are all
    // refused before anything is sent, as the empty frame list below shows.
    EXPECT_EQ(settings.DownloadModemSettings("Long"), std::uint32_t(FL_MODEM_DOWNLOAD_ERROR));
    EXPECT_EQ(settings.DownloadModemSettings("Empty"), std::uint32_t(FL_SYSTEM_ERROR));
    EXPECT_EQ(settings.DownloadModemSettings("Nowhere"), std::uint32_t(FL_SYSTEM_ERROR));
    EXPECT_TRUE(target.frames().empty());

    using flashsim::Answer;
    using flashsim::Request;
    const struct {
        Request request;
        Answer answer;
        std::uint32_t result;
    } cases[] = {
        {Request::ModemData, Answer::Silent, FL_NO_RESPONSE},
        {Request::ModemData, Answer::WrongCode, FL_INVALID_PACKET},
        {Request::ModemClose, Answer::Silent, FL_NO_RESPONSE},
        {Request::ModemClose, Answer::WrongCode, FL_INVALID_PACKET},
    };
    for (const auto& c : cases) {
        target.setAnswer(c.request, c.answer);
        EXPECT_EQ(settings.DownloadModemSettings("Short"), c.result) << int(c.request) << "/" << int(c.answer);
        // An answer left in the queue would be taken for the reply to the next case's request.
        EXPECT_EQ(connection().QueuedMessages(), 0);
        // Back to normal, because the close is only reached when the data frame before it is
        // answered properly.
        target.setAnswer(c.request, Answer::Normal);
    }
    EXPECT_EQ(settings.DownloadModemSettings("Short"), 0u);
}

} // namespace
