// The building manager's logs read from the simulated device: file variables as hex text with the
// retry rules of the read, the section listings and the decoded logs; the trend decoder on images
// that are short, long or inconsistent.
#include "CDeviceAccess.h"
#include "HmrFixture.h"
#include "LogReader.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Puts known bytes into simulated devices and checks what the log reader makes of them: hex text,
// section lists, decoded values and the messages told to the user. The first fixture writes file
// variables to an in-process device at the places the catalogue gives, and the reader then fetches
// them through the context. The trend decoder is also called directly with images that need no
// device. The last fixture reads through a VN36B and counts the requests, because retries are
// handled differently there.
const QString kReadFailed = "Unable to Read the Log from the Controller";

// High byte first, the order in which the log files hold their numbers: Word(0x0301) gives the
// bytes 03 01.
QByteArray Word(unsigned v) { return QByteArray(1, char(v >> 8)) + char(v & 0xFF); }
// Two words, the upper one first, so that the high byte leads here as well.
QByteArray Long(std::uint32_t v) { return Word(v >> 16) + Word(v & 0xFFFF); }
QByteArray Float(float f)
{
    // Copies the bit pattern instead of converting the value, then writes it high byte first: 1.0f
    // becomes 3F 80 00 00.
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    return Long(bits);
}
// A trend block: kind, count, start, order word, end, interval (10 s), then the samples as given.
QByteArray Block(int kind, int count, std::uint32_t start, std::uint32_t order, std::uint32_t end, int interval,
                 const QByteArray& samples = {})
{
    // The header takes 8 + 1 + 2 + 4 + 4 + 4 + 2 = 25 bytes. The count is written as given and is
    // not derived from the samples, which lets a test claim more samples than it supplies.
    return QByteArray(8, '\0') + char(kind) + Word(unsigned(count)) + Long(start) + Long(order) + Long(end) +
           Word(unsigned(interval)) + samples;
}
// Blocks of kind 1 with a count of 0, so 25 bytes each. They fill an image up to its 16 trends.
QByteArray EmptyBlocks(int n) { return Block(1, 0, 0, 0, 0, 0).repeated(n); }

// Shared by the tests that read over the in-process site. The helpers hide the reader's calls, and
// each creates a new reader, so no state passes from one read to the next through it.
class LogReaderTest : public HmrTest {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::InProcess; }
    // The device on line in the plant's domain, where the project puts it.
    QByteArray SiteText() const override
    {
        // Inserts the state and address in front of the neuron entry of the base fixture's text
        // and keeps the rest as it is.
        return DeviceSiteText().replace("neuron=", "state=4 domain=123456 subnet=1 node=10 neuron=");
    }
    void SetUp() override
    {
        HmrTest::SetUp();
        // Drops what the base setup may have told, since the tests compare the complete list of
        // messages.
        messages().clear();
    }
    // Dereferences the lookup, so it may be called only while the site has a device of this name.
    lonsim::Device& Device() { return *Devices().device(kName); }
    // The file variable's bytes into the device's file at the catalogue's place.
    void PutOnDevice(const QString& fv, const QByteArray& bytes)
    {
        // The catalogue gives file index, offset and length for the variable. A fatal assertion
        // here leaves only this helper; the calling test goes on.
        pluginkit::CDeviceAccess access(Hmr());
        const auto place = access.PlaceOf(fv, QStringLiteral("2.4"));
        ASSERT_TRUE(place) << fv.toStdString();
        ASSERT_LE(bytes.size(), place->length);
        lonproto::Bytes& file = Device().files[std::uint16_t(place->fileIndex)];
        // Checks the room in the device's file before the raw iterator writes below, which do no
        // checking of their own.
        ASSERT_GE(int(file.size()), place->offset + place->length);
        // Clears the variable's whole length first, so shorter data is followed by zeros and
        // nothing of an earlier case remains.
        std::fill(file.begin() + place->offset, file.begin() + place->offset + place->length, 0);
        std::copy(bytes.begin(), bytes.end(), file.begin() + place->offset);
    }
    void SetClock(int year, int month, int day)
    {
        // The year takes two bytes, high one first: 2005 is 0x07D5, stored as 07 D5. Month, day
        // and the time 12:00:00 follow.
        Device().nvByIndex(10)->value = {std::uint8_t(year >> 8), std::uint8_t(year), std::uint8_t(month),
                                         std::uint8_t(day), 12, 0, 0};
    }
    int ReadFV(const QString& fv, QString* hex) { return vn36a::ReadFVValueFromController(context(), fv, hex); }
    int Sections(int kind, QByteArray& numbers, QStringList& names)
    {
        return vn36a::CHmrLogReader(context()).ReadConfiguredSections(kind, &numbers, &names);
    }
    int Fields(int kind, const QByteArray& selected, const QStringList& names, void* buffer)
    {
        // The request holds pointers to non-const lists, so the selection is copied into locals
        // that live until the call returns. The buffer is untyped: the caller must pass the
        // element type of the log kind and room for each selected entry.
        LogViewRequest request;
        request.Controller = Hmr();
        request.LogType = std::int16_t(kind);
        QByteArray numbers = selected;
        QStringList chosen = names;
        request.pSelectedNumbers = &numbers;
        request.pSelectedNames = &chosen;
        return vn36a::CHmrLogReader(context()).ReadLogFields(request, &buffer);
    }
};

TEST_F(LogReaderTest, AFileVariableComesAsTwoLowerCaseHexDigitsPerByte)
{
    // Values from 0xAB00 upwards contain hex letters, without which the check for lower case would
    // prove nothing. 15 words are 30 bytes, hence 60 digits.
    QByteArray runtime;
    for (int i = 0; i < 15; ++i)
        runtime += Word(unsigned(0xAB00 + i));
    PutOnDevice("RuntimeHistoryLog", runtime);
    QString hex;
    EXPECT_EQ(ReadFV("RuntimeHistoryLog", &hex), 1);
    EXPECT_EQ(hex, QString::fromLatin1(runtime.toHex()));
    EXPECT_EQ(hex.size(), 60);
    EXPECT_EQ(hex, hex.toLower());
    EXPECT_EQ(messages().texts(), QStringList());
}

TEST_F(LogReaderTest, AReadIsTriedThreeTimes)
{
    PutOnDevice("RuntimeHistoryLog", Word(42));
    // Two refusals still leave a third attempt that succeeds, with no message. With three refusals
    // the read fails and the message comes once, not once per attempt.
    const struct {
        const char* what;
        int refusedPositions;
        int result;
        QStringList told;
    } cases[] = {
        {"two refused, the third read", 2, 1, {}},
        {"three refused", 3, 0, {kReadFailed}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages().clear();
        // Clears the faults of the case before; the refusal count is then set anew.
        Device().faults = {};
        Device().faults.refuseFilePositions = c.refusedPositions;
        QString hex = "untouched";
        EXPECT_EQ(ReadFV("RuntimeHistoryLog", &hex), c.result);
        // The value 42 is 002a, followed by 56 zeros for the other 28 bytes. A failed read must
        // leave the caller's text alone.
        EXPECT_EQ(hex, c.result ? QString::fromLatin1(Word(42).toHex()) + QString(56, '0') : QString("untouched"));
        EXPECT_EQ(messages().texts(), c.told);
    }
}

TEST_F(LogReaderTest, AReadThatCannotStartSaysWhy)
{
    // The message depends on how far the read gets before it stops, and another program version
    // ends it without any message.
    const struct {
        const char* what;
        std::function<void(lonsim::Device&)> fault;
        QStringList told;
    } cases[] = {
        {"a silent device", [](lonsim::Device& d) { d.faults.noAnswer = true; },
         {"Unable to Fetch \"RuntimeHistoryLog\" data from the controller"}},
        {"another program version", [](lonsim::Device& d) { d.nvByIndex(5)->value = *lonproto::parseHex("00000000020500"); },
         {}},
        {"silent after the version", [](lonsim::Device& d) { d.faults.silentFrom = int(d.log.size()) + 2; },
         {"Node may be either offline or not responding, Aborting the operation."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages().clear();
        Device().faults = {};
        // Restores the program version, which the second case overwrites. The fault is applied
        // only after both resets, otherwise they would undo it.
        Device().nvByIndex(5)->value = *lonproto::parseHex("0000000002043c");
        c.fault(Device());
        QString hex = "untouched";
        EXPECT_EQ(ReadFV("RuntimeHistoryLog", &hex), 0);
        EXPECT_EQ(hex, "untouched");
        EXPECT_EQ(messages().texts(), c.told);
    }
}

TEST_F(LogReaderTest, EnergyDaysStepBackFromTheControllersClock)
{
    // The first of March makes the list cross a month's end in a year without a 29 February. 34
    // days back from there is 1/26/2005.
    SetClock(2005, 3, 1);
    QByteArray numbers;
    QStringList names;
    EXPECT_EQ(Sections(vn36a::logkind::Energy, numbers, names), 1);
    ASSERT_EQ(names.size(), 35);
    EXPECT_EQ(names.mid(0, 3), (QStringList{"3/1/2005", "2/28/2005", "2/27/2005"}));
    EXPECT_EQ(names.last(), "1/26/2005");
    EXPECT_EQ(numbers.at(34), 34);

    // Without the controller's clock the listing still succeeds and falls back to numbered names.
    // The outputs are cleared first, so the names seen are those of the second call.
    Device().faults.noAnswer = true;
    numbers.clear();
    names.clear();
    EXPECT_EQ(Sections(vn36a::logkind::Energy, numbers, names), 1);
    ASSERT_EQ(names.size(), 35);
    EXPECT_EQ(names.first(), "DAY1");
    EXPECT_EQ(names.last(), "DAY35");
}

TEST_F(LogReaderTest, BypassEntriesAreNamedAfterTheirGeneralPollController)
{
    // Node 7 is the address that the poll entry below points to; the project's name for it is the
    // section name expected.
    ASSERT_NE(Add("FCU_7", ctype::FCU, 7), nullptr);
    QByteArray poll(750, '\0');
    // General-poll entry 4 (index 3): subnet 1, node 7 with the domain bit.
    poll[15 * 3 + 0] = 1;
    // 0x87 is the node number 7 with the top bit set, which has to be masked off before the
    // controller is looked up.
    poll[15 * 3 + 1] = char(0x87);
    // Names are 18 bytes apart. PUMPS starts at 108 + 36 = 144, and 144 / 18 = 8 is the section
    // number expected for it.
    QByteArray objects(414, '\0');
    std::memcpy(objects.data(), "AHU LOOP", 8);
    std::memcpy(objects.data() + 108 + 18 * 2, "PUMPS", 5);
    // The high byte of the setup word is the index of the poll entry and the low byte says whether
    // it is configured. 0x0301 points to entry index 3 and node 7, 0x0401 to index 4, which is all
    // zeros. The section numbers need an explicit length because they begin with a zero byte.
    const struct {
        const char* what;
        QByteArray entry20;
        QByteArray numbers;
        QStringList names;
    } cases[] = {
        {"configured", Word(0x0301), QByteArray("\x00\x08\x13", 3), {"AHU LOOP", "PUMPS", "FCU_7"}},
        {"not configured", Word(0x0300), QByteArray("\x00\x08", 2), {"AHU LOOP", "PUMPS"}},
        {"a controller the project lacks", Word(0x0401), QByteArray("\x00\x08", 2), {"AHU LOOP", "PUMPS"}},
    };
    PutOnDevice("General_Poll_Config", poll);
    PutOnDevice("Object_Name_Table", objects);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // 38 zero bytes skip 19 words, so the word lands in entry 20, whose index 19 is the 0x13
        // among the numbers.
        PutOnDevice("TOD_Bypass_History_Log_Setup", QByteArray(38, '\0') + c.entry20);
        QByteArray numbers;
        QStringList names;
        EXPECT_EQ(Sections(vn36a::logkind::Bypass, numbers, names), 1);
        EXPECT_EQ(numbers, c.numbers);
        EXPECT_EQ(names, c.names);
    }
    // Unlike the energy days, these sections have no substitute names: without an answer the
    // listing fails and stays empty.
    Device().faults.noAnswer = true;
    QByteArray numbers;
    QStringList names;
    EXPECT_EQ(Sections(vn36a::logkind::Bypass, numbers, names), 0);
    EXPECT_TRUE(names.isEmpty());
}

TEST_F(LogReaderTest, RuntimeBypassAndEnergyLogsDecodeTheirSelectedEntries)
{
    // Entry i holds 100 + i, so the value read back shows which entry it came from.
    QByteArray runtime;
    for (int i = 0; i < 15; ++i)
        runtime += Word(unsigned(100 + i));
    PutOnDevice("RuntimeHistoryLog", runtime);
    std::uint16_t hours[2] = {};
    // Entries 4 and 14 are packed next to each other in the order selected, and the buffer needs
    // two values, not fifteen.
    EXPECT_EQ(Fields(vn36a::logkind::Runtime, QByteArray("\x04\x0e", 2), {"a", "b"}, hours), 1);
    EXPECT_EQ(hours[0], 104);
    EXPECT_EQ(hours[1], 114);

    QByteArray bypass;
    // Each of the 34 sections has four words and each word holds its own position. Section 19
    // therefore starts at 19 * 4 = 76.
    for (int i = 0; i < 34 * 4; ++i)
        bypass += Word(unsigned(i));
    PutOnDevice("BypassHistoryLog", bypass);
    std::uint16_t values[4] = {};
    EXPECT_EQ(Fields(vn36a::logkind::Bypass, QByteArray(1, char(19)), {"FCU_7"}, values), 1);
    EXPECT_EQ(std::vector<std::uint16_t>(values, values + 4), (std::vector<std::uint16_t>{76, 77, 78, 79}));

    QByteArray energy;
    // One day takes 2 + 4 + 4 + 2 + 4 = 16 bytes, in the order day, energy, peak power, peak time,
    // degree day.
    for (int d = 0; d < 35; ++d)
        energy += Word(unsigned(6000 + d)) + Float(1.5f * float(d)) + Float(2.25f) + Word(600) + Float(-3.0f);
    PutOnDevice("EnergyHistoryLog", energy);
    // The energy log fills 35 days although no selection is given, so the buffer must have room
    // for them all.
    std::vector<EnergyDayRecord> days(35);
    EXPECT_EQ(Fields(vn36a::logkind::Energy, {}, {}, days.data()), 1);
    EXPECT_EQ(days[0].Day, 6000);
    EXPECT_EQ(days[34].Day, 6034);
    EXPECT_FLOAT_EQ(days[2].Energy, 3.0f);
    EXPECT_FLOAT_EQ(days[2].PeakPower, 2.25f);
    EXPECT_EQ(days[2].PeakTime, 600);
    EXPECT_FLOAT_EQ(days[2].DegreeDay, -3.0f);

    // The alarm log is only read; a kind without a log reads nothing.
    int untouched = 7;
    EXPECT_EQ(Fields(vn36a::logkind::Alarm, {}, {}, &untouched), 1);
    // A kind the reader does not know returns 0 and, like the alarm log, must not write to the
    // buffer.
    EXPECT_EQ(Fields(9, {}, {}, &untouched), 0);
    EXPECT_EQ(untouched, 7);
}

TEST_F(LogReaderTest, TrendTimesFollowTheOrderWord)
{
    const std::uint32_t T = 1700000000, S = T - 1000;
    const QByteArray samples = Float(1) + Float(2) + Float(3);
    // The first two blocks differ only in the order word. An interval of 6 means 60 seconds. The
    // last block is of kind 2, where each sample is a value followed by its own time, so its
    // interval of 0 does not matter.
    PutOnDevice("TrendHistoryLog", Block(1, 3, S, 0, T, 6, samples) + Block(1, 3, S, 1, T, 6, samples) +
                                       Block(1, 2, S, 0, T, 6, Float(-INFINITY) + Float(5)) +
                                       Block(2, 2, S, 0, T, 0, Float(7) + Long(S + 5) + Float(NAN) + Long(S + 9)));
    std::vector<TrendPointData> points(4);
    EXPECT_EQ(Fields(vn36a::logkind::Trend, QByteArray("\x00\x01\x02\x03", 4), {"T1", "T2", "T3", "T4"},
                     points.data()),
              1);
    using vn36a::TrendTimeText;
    // With order word 0 the last sample is at the end time and the others count back from it: T -
    // 120, T - 60, T.
    EXPECT_EQ(points[0].TimeStamps, (QStringList{TrendTimeText(T - 120), TrendTimeText(T - 60), TrendTimeText(T)}));
    EXPECT_EQ(points[0].Values, (QStringList{"1", "2", "3"}));
    // With order word 1 the times count forward from the start, and the first sample is one
    // interval after it.
    EXPECT_EQ(points[1].TimeStamps, (QStringList{TrendTimeText(S + 60), TrendTimeText(S + 120), TrendTimeText(S + 180)}));
    // The first periodic sample from the end without data is dropped.
    EXPECT_EQ(points[2].Values, QStringList{"5"});
    // The 5 is the last sample and keeps the time T; the negative infinity before it leaves
    // neither a value nor a time.
    EXPECT_EQ(points[2].TimeStamps, QStringList{TrendTimeText(T)});
    // NaN without a periodic time base is kept as a text, so values and times stay equal in
    // number.
    EXPECT_EQ(points[3].Values, (QStringList{"7", "1.#QNAN0"}));
    EXPECT_EQ(points[3].TimeStamps, (QStringList{TrendTimeText(S + 5), TrendTimeText(S + 9)}));
    // The number is that moment in UTC, noon on 1 March 2005, with a line break between date and
    // time.
    EXPECT_EQ(TrendTimeText(1109678400), "03/01/2005\r\n12:00:00");
}

TEST(TrendImage, BadImagesAreRefusedWithoutReadingOutsideThem)
{
    const std::uint32_t T = 1700000000;
    // Refusal and an early end are different results. A count or header that reaches past the
    // image, or an image that is too long, gives no trends. A block that ends the walk still gives
    // a decoded result, in which the third trend has no samples although its block holds one.
    const struct {
        const char* what;
        QByteArray image;
        bool decoded;
        int samplesOfTrend2;
    } cases[] = {
        {"a count of 60000", Block(1, 60000, T, 0, T, 1, Float(1)), false, 0},
        {"longer than the device's log", QByteArray(vn36a::kTrendImageBytes + 1, '\0'), false, 0},
        {"a header cut short", Block(1, 1, T, 0, T, 1, Float(1)) + QByteArray(10, '\0'), false, 0},
        {"sample kind 0 ends the walk", Block(1, 0, 0, 0, 0, 0) + Block(0, 4, 0, 0, 0, 0) +
                                            Block(1, 1, T, 0, T, 1, Float(1)) + EmptyBlocks(13),
         true, 0},
        {"kind 0 without samples is skipped", EmptyBlocks(2) + Block(1, 1, T, 0, T, 1, Float(1)) + EmptyBlocks(13),
         true, 1},
        {"start after end ends the walk", Block(3, 1, T + 1, 0, T, 0, Float(1) + Long(T)) + EmptyBlocks(1) +
                                              Block(1, 1, T, 0, T, 1, Float(1)) + EmptyBlocks(13),
         true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto trends = vn36a::DecodeTrendImage(c.image);
        // The index below is used only when a result exists, and a result that differs from the
        // expected one ends the test here.
        ASSERT_EQ(trends.has_value(), c.decoded);
        if (trends) {
            EXPECT_EQ(int((*trends)[2].samples.size()), c.samplesOfTrend2);
        }
    }
}

TEST_F(LogReaderTest, AnInconsistentTrendLogReadsNothing)
{
    // 60000 samples of four bytes would need 240000 bytes, far more than the one block written.
    PutOnDevice("TrendHistoryLog", Block(1, 60000, 0, 0, 0, 1));
    std::vector<TrendPointData> points(1);
    // The refusal by the decoder reaches the caller as 0, with a single message and the output
    // left empty.
    EXPECT_EQ(Fields(vn36a::logkind::Trend, QByteArray(1, '\0'), {"T1"}, points.data()), 0);
    EXPECT_TRUE(points[0].Values.isEmpty());
    EXPECT_EQ(messages().count(), 1);
}

// Through a VN36B, which repeats a file transfer to its node itself: the read is asked of it once.
class LogReaderOverVN36BTest : public HmrTest {
protected:
    static constexpr int kReadFileRequest = 28; // the VN36B's file read from a node behind it
    plugintest::Site SiteKind() const override { return plugintest::Site::VN36B; }
    void SetUp() override
    {
        HmrTest::SetUp();
        // The place is looked up once and kept, because the node's file is built from it here and
        // the expected hex length is computed from it in the test.
        const auto place = pluginkit::CDeviceAccess(Hmr()).PlaceOf("RuntimeHistoryLog", QStringLiteral("2.4"));
        ASSERT_TRUE(place);
        m_place = *place;
        // The file ends exactly where the variable ends. Replacing two bytes by two keeps that
        // length and puts 42 into the first entry.
        QByteArray file(m_place.offset + m_place.length, '\0');
        file.replace(m_place.offset, 2, Word(42));
        vn36bsim::SimNode& node = device.addNode(QLatin1String(kNeuron), 1, kNode);
        // The program version the reader checks before it reads, the same bytes that the
        // in-process test restores for each case.
        node.nvs[5] = QByteArray::fromHex("0000000002043c");
        node.files[m_place.fileIndex] = file;
        messages().clear();
    }
    long FileReads()
    {
        long reads = 0;
        // The simulator's state is reached through the callback, and the count is carried out in a
        // local.
        device.inspect([&](vn36bsim::SimController& c) {
            reads = std::count(c.codes.begin(), c.codes.end(), kReadFileRequest);
        });
        return reads;
    }
    int ReadFV(const QString& fv, QString* hex) { return vn36a::ReadFVValueFromController(context(), fv, hex); }

    pluginkit::CDeviceAccess::FilePlace m_place;
};

TEST_F(LogReaderOverVN36BTest, AFailedReadIsNotTriedAgain)
{
    // Makes sure the read really goes through the VN36B; over another back end the count of
    // requests would mean something else.
    ASSERT_EQ(comm::connectionState().backEnd, comm::kBackEndVN36B);
    const struct {
        const char* what;
        bool refused;
        int result;
        QStringList told;
    } cases[] = {
        {"read", false, 1, {}},
        {"refused by the node", true, 0, {kReadFailed}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages().clear();
        device.inspect([&](vn36bsim::SimController& s) {
            // The recorded codes are cleared for each case so that the count covers one read, and
            // a refusal from an earlier case is lifted.
            s.codes.clear();
            s.refusedCodes.clear();
            if (c.refused)
                s.refusedCodes.insert(kReadFileRequest);
        });
        QString hex = "untouched";
        EXPECT_EQ(ReadFV("RuntimeHistoryLog", &hex), c.result);
        // The first word takes four digits, so 2 * length - 4 zeros fill the rest.
        EXPECT_EQ(hex, c.result ? QString::fromLatin1(Word(42).toHex()) + QString(2 * m_place.length - 4, '0')
                                : QString("untouched"));
        EXPECT_EQ(messages().texts(), c.told);
        // One request in both cases: a refusal is reported at once, where the in-process device
        // would have been asked three times.
        EXPECT_EQ(FileReads(), 1);
    }
}

} // namespace
