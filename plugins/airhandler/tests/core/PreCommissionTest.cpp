// The check before commissioning, against the simulated device in process on the virtual clock: the
// firmware read, the questions and refusals of options, the LCD wall module and the humidity sensors
// the firmware cannot run, the download of a P2630C's output currents with its pending mark, and the
// knob record brought in line.
#include "AirhandlerFixture.h"
#include "CustomWiring.h"
#include "PreCommission.h"

namespace {

class PreCommission : public AirhandlerTest {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::InProcess; }
    QByteArray SiteText() const override { return Site(0, 0, true); }

    lonsim::Device& Device() { return *Devices().device(kName); }
    void Firmware(int major, int minor, int revision)
    {
        Device().nvByName("nroPgmVer")->value = {0, 0, 0, std::uint8_t(major), std::uint8_t(minor),
                                                 std::uint8_t(revision)};
    }
    // nciIoSelect: the eight terminals, AI 3 and AI 4, and the byte of the equipment, line frequency and
    // space sensor bits.
    void Configure(int model, const char* terminals, const char* voltage = "ffff", const char* bits = "00")
    {
        SetModel(model);
        ASSERT_TRUE(StoreNV("nciIoSelect", QString(terminals) + "ffffffff" "ffff" + voltage + "01" + bits));
    }
    int Run(int answer = platform::IDYES)
    {
        messages().clear();
        messages().answer(answer);
        Device().log.clear();
        Begin();
        return airhandler::PreCommission(context());
    }
    // The NVs of the output download the device was asked for or sent, in order, repeats collapsed.
    QList<int> Exchanged()
    {
        QList<int> indexes;
        for (const lonsim::LogEntry& entry : Device().log) {
            if (entry.apdu.size() < 2)
                continue;
            int index = -1;
            if ((entry.apdu[0] & 0xC0) == 0x80) {
                const auto selector = std::uint16_t(((entry.apdu[0] & 0x3F) << 8) | entry.apdu[1]);
                if (const lonproto::NvEntry* nv = Device().nvBySelector(selector, false))
                    index = nv->index;
            } else if (entry.apdu[0] == 0x73 || entry.apdu[0] == 0x68) {
                index = entry.apdu[1];
            }
            if ((index == airhandler::kOutputSetupNv || index == airhandler::kModeNv) &&
                (indexes.isEmpty() || indexes.last() != index))
                indexes << index;
        }
        return indexes;
    }
    // The project's time-base mark: 1 for a controller never commissioned (or with a new Neuron ID),
    // 0 after a commissioning.
    void TimeBase(int value)
    {
        const ControllerData r = Ahu();
        Db().SetResetTimeBaseFieldOfTheController(r.Subnet_ID, r.Network_ID, r.Controller_ID, value);
    }
};

TEST_F(PreCommission, TheFirmwareDecidesWhichConfigurationsMayBeCommissioned)
{
    const char* const kPackaged = "0a050617ffffffff";
    const char* const kPlain = "0a0506ffffffffff";
    const QString lcd = "The current firmware version of AHU_001 does not support LCD Wall Module.";
    const QString sensors = "The sensors RtnHumidityS4431/32 and OdHumidityS4431/32 are supported by DEZAD firmware "
                            "version 2.1.103 and above.Please change the Analog Inputs configuration and try "
                            "commissioning again";
    const struct {
        const char* what;
        int model;
        const char *terminals, *voltage, *bits;
        int major, minor, revision;
        int answer;
        int result;
        QStringList messages;
    } cases[] = {
        {"EconPackaged on a P2630C at 2.1.102", 3, kPackaged, "ffff", "00", 2, 1, 102, platform::IDYES, 1, {}},
        {"EconPackaged on a P2630C at 2.1.101, No", 3, kPackaged, "ffff", "00", 2, 1, 101, platform::IDNO, 0,
         {"The current firmware version of AHU_001 does not support EconPackaged option.\nDo you want to proceed?"}},
        {"both options on an Enhanced at 2.0.200, Yes", 2, "0a05061718ffffff", "ffff", "00", 2, 0, 200,
         platform::IDYES, 1,
         {"The current firmware version of AHU_001 does not support DeHumidification and EconPackaged "
          "options.\nDo you want to proceed?"}},
        {"EconPackaged on a P2630B is not asked about", 1, kPackaged, "ffff", "00", 1, 0, 0, platform::IDNO, 1, {}},
        {"the LCD wall module on a P2630B", 1, kPlain, "ffff", "08", 9, 9, 200, platform::IDYES, 0, {lcd}},
        {"the LCD wall module on a P2630A at 2.1.12", 0, kPlain, "ffff", "08", 2, 1, 12, platform::IDYES, 0, {lcd}},
        {"the LCD wall module on a P2630A at 2.1.13", 0, kPlain, "ffff", "08", 2, 1, 13, platform::IDYES, 1, {}},
        {"the LCD wall module on a P2630C at 2.1.102", 3, kPlain, "ffff", "08", 2, 1, 102, platform::IDYES, 0, {lcd}},
        {"an S4431/32 on AI 3 of an Enhanced at 2.1.102", 2, kPlain, "09ff", "00", 2, 1, 102, platform::IDYES, 0,
         {sensors}},
        {"an S4431/32 on AI 4 of a P2630C at 2.1.103", 3, kPlain, "ff0a", "00", 2, 1, 103, platform::IDYES, 1, {}},
    };
    for (const auto& c : cases) {
        Configure(c.model, c.terminals, c.voltage, c.bits);
        Firmware(c.major, c.minor, c.revision);
        EXPECT_EQ(Run(c.answer), c.result) << c.what;
        EXPECT_EQ(messages().texts(), c.messages) << c.what;
    }
}

TEST_F(PreCommission, ASilentNodeStopsBeforeAnyQuestion)
{
    Configure(3, "0a050617ffffffff");
    Device().faults.noAnswer = true;
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(messages().texts(), QStringList{"Failed to read ProgramVersion from Controller"});
    EXPECT_EQ(Record100(), "<none>") << "nothing was prepared for the download";
}

TEST_F(PreCommission, ChangedOutputCurrentsAreDownloadedOnce)
{
    Configure(3, "0a0506ffff1effff");
    Firmware(2, 1, 103);
    Device().nvByIndex(airhandler::kOutputSetupNv)->value = {1, 2, 3, 4, 0xC0, 6, 7, 8};
    StoreRecord100("01000001010001"); // F0, F3, F4 set; pending
    TimeBase(0);
    EXPECT_EQ(Run(), 1) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(Exchanged(), (QList<int>{33, 21, 33}));
    EXPECT_EQ(lonproto::hex(Device().nvByIndex(airhandler::kOutputSetupNv)->value), "01020304D9060708")
        << "bits 0, 3 and 4 set beside the two kept";
    EXPECT_EQ(lonproto::hex(Device().nvByIndex(airhandler::kModeNv)->value), "00");
    EXPECT_EQ(Record100(), "01000001010000");
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(Exchanged(), QList<int>{});
    // A controller not commissioned since it was added is sent them whatever the mark.
    TimeBase(1);
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(Exchanged(), (QList<int>{33, 21, 33}));
    TimeBase(0);

    // A missing record is made as the default, whose mark asks for the download.
    const ControllerData r = Ahu();
    Db().DeleteExtensionRecord(r.Network_ID, r.Subnet_ID, r.Controller_ID, 100);
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(Exchanged(), (QList<int>{33, 21, 33}));
    EXPECT_EQ(lonproto::hex(Device().nvByIndex(airhandler::kOutputSetupNv)->value), "01020304C0060708");
    EXPECT_EQ(Record100(), "00000000000000");
}

// The node holds the currents; a project that refuses to clear their mark says so once, naming the
// controller, keeps the mark (they go again at the next commissioning), and the run goes on.
TEST_F(PreCommission, ARefusedMarkIsToldOnceAndKeptForTheNextRun)
{
    Configure(3, "0a0506ffff1effff");
    Firmware(2, 1, 103);
    StoreRecord100("01000001010001");
    TimeBase(0);
    RefuseWrites("ExtenRec_Data", "1");
    EXPECT_EQ(Run(), 1);
    AllowWrites();
    EXPECT_EQ(Exchanged(), (QList<int>{33, 21, 33}));
    ASSERT_EQ(messages().count(), 1) << messages().texts().join('\n').toStdString();
    EXPECT_TRUE(messages().lastText().startsWith(QLatin1String(kName) + ": "))
        << messages().lastText().toStdString();
    EXPECT_EQ(Record100(), "01000001010001");
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(Exchanged(), (QList<int>{33, 21, 33})) << "sent again";
    EXPECT_EQ(Record100(), "01000001010000");
}

TEST_F(PreCommission, ADownloadTheNodeDoesNotHoldKeepsTheMarkAndStops)
{
    Configure(3, "0a0506ffff1effff");
    Firmware(2, 1, 103);
    StoreRecord100("01010101010101");
    Device().nvByIndex(airhandler::kOutputSetupNv)->value = {1, 2, 3, 4}; // answers short
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(messages().texts(),
              QStringList{"The analog output current settings could not be sent to AHU_001. Commissioning is "
                          "stopped; they are sent at the next try."});
    EXPECT_EQ(Record100(), "01010101010101");
    EXPECT_EQ(lonproto::hex(Device().nvByIndex(airhandler::kModeNv)->value), "00") << "the mode set back";
}

TEST_F(PreCommission, TheKnobRecordFollowsTheStoredKnob)
{
    Configure(0, "0a0506ffffffffff");
    Firmware(2, 1, 13);
    ASSERT_TRUE(StoreNV("nciConfig", "ff5a5a5a0603000000000a8a01")); // the knob bit set: Absolute Middle
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(KnobRecord(), "TempName~Temperature~-1~-1~64~50~90:");
    EXPECT_EQ(Exchanged(), QList<int>{}) << "only a P2630C has output currents";
}

} // namespace
