// The diagnosis screen's rules against simulated devices: the order on the wire at opening and in a
// poll, the decode of the status and sensor bytes, the Set encodings and every check, the interlock
// check at opening, closing, and a device that goes silent between two polls.
#include "Diagnosis.h"
#include "FamilyFixture.h"
#include "WireLog.h"

using fancoil::CDiagnosis;
using fancoil::Model;

namespace {

const char* const kSite = R"(
device FCU type=10 neuron=000000000010 state=4
device CHC type=22 neuron=000000000011 state=4
device HYD type=11 neuron=000000000012 state=4
)";

const char* DeviceOf(Model model)
{
    return model == Model::Fcu ? "FCU" : model == Model::Chc ? "CHC" : "HYD";
}

class DiagnosisTest : public fancoiltest::FamilyTest {
public:
    void Put(Model model, const char* nv, int at, std::initializer_list<int> bytes)
    {
        lonproto::Bytes& value = Nv(model, nv);
        for (int b : bytes)
            value.at(std::size_t(at++)) = std::uint8_t(b);
    }

protected:
    void SetUp() override
    {
        site = plugintest::Site::InProcess;
        siteText = kSite;
        FamilyTest::SetUp();
    }
    lonsim::Device& Device(Model model) { return *Devices().device(DeviceOf(model)); }
    lonproto::Bytes& Nv(Model model, const char* nv) { return Device(model).nvByName(nv)->value; }
    QStringList Wire(Model model)
    {
        QStringList words = plugintest::WireWords(Device(model));
        Device(model).log.clear();
        return words;
    }
    // The screen's core on the module's controller, opened.
    CDiagnosis& Open(Model model, int units = 1)
    {
        diagnosis.reset();
        Device(model).log.clear();
        diagnosis = std::make_unique<CDiagnosis>(Use(model, units));
        diagnosis->Open();
        return *diagnosis;
    }
    QString TestHex(Model model) { return QString::fromStdString(lonproto::hex(Nv(model, "nviTest"))).toLower(); }
    int ManualMode(Model model) { return Nv(model, "nviManualMode").at(0); }
    void TearDown() override
    {
        diagnosis.reset();
        FamilyTest::TearDown();
    }
    std::unique_ptr<CDiagnosis> diagnosis;
};

const QStringList kManualModeWrite = {"fetch nviTest", "selector nviTest", "update nviTest", "selector nviManualMode",
                                      "update nviManualMode"};

TEST_F(DiagnosisTest, TheOpeningOnTheWire)
{
    const struct {
        Model model;
        QStringList poll;
    } cases[] = {
        {Model::Fcu, {"fetch nvoSensor", "fetch nvoFcuStatusP", "fetch nvoApplicMode"}},
        {Model::Chc, {"fetch nvoSensor", "fetch nvoSpaceDewPt", "fetch nvoChcStatusP"}},
        {Model::Hyd, {"fetch nvoSensor", "fetch nvoHydStatusP", "fetch nvoApplicMode"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(DeviceOf(c.model));
        Put(c.model, "nroPgmVer", 0, {'F', 'C', 'U', '2', 1, 2, 13});
        Open(c.model);
        const QString config = QString("fetch ") + fancoil::VariantOf(c.model).configNv;
        EXPECT_EQ(Wire(c.model), QStringList({config, "fetch nciWallMod", "fetch nroPgmVer", "fetch nviTest"}) +
                                     kManualModeWrite + c.poll);
        EXPECT_EQ(diagnosis->state.firmware, " Firmware Version FCU2 1.2 (13)");
        EXPECT_EQ(ManualMode(c.model), 2) << "the opening puts the device in manual mode";
        EXPECT_EQ(messages().count(), 0) << messages().texts().join("; ").toStdString();
    }

    // Nothing configured: the device is asked whether it is in manual mode.
    Put(Model::Hyd, "nciHydConfig", 4, {0xFF, 0xFF});
    Open(Model::Hyd);
    EXPECT_TRUE(Wire(Model::Hyd).contains("fetch nviManualMode"));
    EXPECT_TRUE(diagnosis->state.manualActive) << "the opening left it in manual mode";
}

TEST_F(DiagnosisTest, RowCaptionsFromTheConfiguration)
{
    // Output 1 changeover floating mid, output 2 unused, two-speed fan, free relay.
    Put(Model::Fcu, "nciFcuConfig", 3, {2, 2, 0xFF, 6, 0});
    Put(Model::Fcu, "nciFcuConfig", 17, {1});
    const fancoil::DiagnosisState& s = Open(Model::Fcu).state;
    EXPECT_EQ(QStringList({s.output1Caption, s.output2Caption, s.fanCaption, s.reheatCaption}),
              QStringList({"#1 Changeover Mid", "#2 Not Used", "Fan 2 Stages", "Free Relay"}));
    EXPECT_TRUE(s.output1Row);
    EXPECT_FALSE(s.output2Row);
    EXPECT_EQ(s.fanList, QStringList({"Fan Off", "Fan Speed One", "Fan Speed Two"}));
    EXPECT_EQ(s.reheatList, QStringList({"Relay Off", "Relay On"}));
}

TEST_F(DiagnosisTest, TheFanCoilStatusAndSensorDecode)
{
    const struct {
        const char* what;
        std::function<void(DiagnosisTest&)> set;
        int units;
        std::function<QString(const fancoil::DiagnosisState&)> shown;
        const char* expected;
    } cases[] = {
        {"fan 0xFF", [](DiagnosisTest& t) { t.Put(Model::Fcu, "nvoFcuStatusP", 11, {0xFF}); }, 1,
         [](const auto& s) { return s.fanText; }, "Fan Nul"},
        {"fan 0xFE", [](DiagnosisTest& t) { t.Put(Model::Fcu, "nvoFcuStatusP", 11, {0xFE}); }, 1,
         [](const auto& s) { return s.fanText; }, "Fan Auto"},
        {"fan 3", [](DiagnosisTest& t) { t.Put(Model::Fcu, "nvoFcuStatusP", 11, {3}); }, 1,
         [](const auto& s) { return s.fanText; }, "Fan Speed Three"},
        {"fan 0", [](DiagnosisTest& t) { t.Put(Model::Fcu, "nvoFcuStatusP", 11, {0}); }, 1,
         [](const auto& s) { return s.fanText; }, "Fan Off"},
        {"output 1 at 20000", [](DiagnosisTest& t) { t.Put(Model::Fcu, "nvoFcuStatusP", 12, {0x4E, 0x20}); }, 1,
         [](const auto& s) { return QString::asprintf("%.2f", double(s.output1)); }, "100.00"},
        {"room 327.67", [](DiagnosisTest& t) { t.Put(Model::Fcu, "nvoSensor", 10, {0x7F, 0xFF}); }, 1,
         [](const auto& s) { return s.roomTemp; }, "Invalid"},
        {"room -327.68", [](DiagnosisTest& t) { t.Put(Model::Fcu, "nvoSensor", 10, {0x80, 0x00}); }, 1,
         [](const auto& s) { return s.roomTemp; }, "Invalid"},
        {"room 21.00 British", [](DiagnosisTest& t) { t.Put(Model::Fcu, "nvoSensor", 10, {0x08, 0x34}); }, 0,
         [](const auto& s) { return s.roomTemp; }, "69.80"},
        {"relative knob 1.50 K British", [](DiagnosisTest& t) { t.Put(Model::Fcu, "nvoSensor", 8, {0x00, 0x96}); }, 0,
         [](const auto& s) { return s.knob; }, "2.70"},
        {"absolute knob 21.00 British",
         [](DiagnosisTest& t) {
             t.Put(Model::Fcu, "nciWallMod", 8, {0xC8});
             t.Put(Model::Fcu, "nvoSensor", 8, {0x08, 0x34});
         },
         0, [](const auto& s) { return s.knob; }, "69.80"},
        {"window open, contact closed",
         [](DiagnosisTest& t) {
             t.Put(Model::Fcu, "nciFcuConfig", 2, {4});
             t.Put(Model::Fcu, "nvoSensor", 0, {0x40});
         },
         1, [](const auto& s) { return s.diText + "|" + s.diCaption; }, "Opened|Window  ] / ["},
        {"override pressed", [](DiagnosisTest& t) { t.Put(Model::Fcu, "nvoSensor", 0, {0x80}); }, 1,
         [](const auto& s) { return s.overrideButton; }, "Pressed"},
        {"free relay on",
         [](DiagnosisTest& t) {
             t.Put(Model::Fcu, "nciFcuConfig", 17, {1});
             t.Put(Model::Fcu, "nvoFcuStatusP", 10, {0x08});
         },
         1, [](const auto& s) { return s.reheatText; }, "Relay On"},
        {"reheat relay on", [](DiagnosisTest& t) { t.Put(Model::Fcu, "nvoFcuStatusP", 16, {4}); }, 1,
         [](const auto& s) { return s.reheatText; }, "Relay On"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Nv(Model::Fcu, "nvoSensor").assign(Nv(Model::Fcu, "nvoSensor").size(), 0);
        Nv(Model::Fcu, "nvoFcuStatusP").assign(Nv(Model::Fcu, "nvoFcuStatusP").size(), 0);
        Put(Model::Fcu, "nciWallMod", 8, {0x88});
        Put(Model::Fcu, "nciFcuConfig", 2, {0xFF});
        Put(Model::Fcu, "nciFcuConfig", 17, {0});
        c.set(*this);
        EXPECT_EQ(c.shown(Open(Model::Fcu, c.units).state), c.expected);
    }

    // A fan byte of 4 keeps the text the last poll left.
    Put(Model::Fcu, "nvoFcuStatusP", 11, {2});
    CDiagnosis& d = Open(Model::Fcu);
    EXPECT_EQ(d.state.fanText, "Fan Speed Two");
    Put(Model::Fcu, "nvoFcuStatusP", 11, {4});
    d.PollDevice();
    EXPECT_EQ(d.state.fanText, "Fan Speed Two");
}

TEST_F(DiagnosisTest, TheChilledCeilingAndHydronicDecode)
{
    const struct {
        const char* what;
        Model model;
        std::function<void(DiagnosisTest&)> set;
        int units;
        std::function<QString(const fancoil::DiagnosisState&)> shown;
        const char* expected;
    } cases[] = {
        {"humidity 20000", Model::Chc, [](DiagnosisTest& t) { t.Put(Model::Chc, "nvoChcStatusP", 23, {0x4E, 0x20}); },
         1, [](const auto& s) { return s.humidity; }, "100.00"},
        {"humidity 20001", Model::Chc, [](DiagnosisTest& t) { t.Put(Model::Chc, "nvoChcStatusP", 23, {0x4E, 0x21}); },
         1, [](const auto& s) { return s.humidity; }, "Invalid"},
        {"humidity negative", Model::Chc,
         [](DiagnosisTest& t) { t.Put(Model::Chc, "nvoChcStatusP", 23, {0xFF, 0xFF}); }, 1,
         [](const auto& s) { return s.humidity; }, "Invalid"},
        {"condensation bit 0", Model::Chc, [](DiagnosisTest& t) { t.Put(Model::Chc, "nvoChcStatusP", 10, {0x00}); }, 1,
         [](const auto& s) { return s.condensation; }, "Condensation"},
        {"condensation bit 1", Model::Chc, [](DiagnosisTest& t) { t.Put(Model::Chc, "nvoChcStatusP", 10, {0x04}); }, 1,
         [](const auto& s) { return s.condensation; }, "No Condensation"},
        {"input 1 cold water, British", Model::Chc,
         [](DiagnosisTest& t) {
             t.Put(Model::Chc, "nciChcConfig", 2, {12});
             t.Put(Model::Chc, "nvoSensor", 18, {0x06, 0x40});
         },
         0, [](const auto& s) { return s.diCaption + "|" + s.diText; }, "#1 Cold Water|16.00"},
        {"input 2 condensation, contact closed", Model::Chc,
         [](DiagnosisTest& t) {
             t.Put(Model::Chc, "nciChcConfig", 3, {9});
             t.Put(Model::Chc, "nvoSensor", 0, {0x20});
         },
         1, [](const auto& s) { return s.ai2Caption + "|" + s.ai2Text; }, "#2 Condens ] / [|Condens"},
        {"input 3 humidity", Model::Chc, [](DiagnosisTest& t) { t.Put(Model::Chc, "nciChcConfig", 4, {0}); }, 1,
         [](const auto& s) { return s.ai3Caption; }, "#3 Humidity"},
        {"dew point British", Model::Chc, [](DiagnosisTest& t) { t.Put(Model::Chc, "nvoSpaceDewPt", 0, {0x03, 0xE8}); },
         0, [](const auto& s) { return s.dewPoint; }, "50.00"},
        {"hydronic window closed, contact open", Model::Hyd,
         [](DiagnosisTest& t) { t.Put(Model::Hyd, "nciHydConfig", 2, {0}); }, 1,
         [](const auto& s) { return s.diText + "|" + s.diCaption; }, "Opened|Window  ]   ["},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Put(Model::Chc, "nciChcConfig", 2, {0xFF, 0xFF, 0xFF});
        c.set(*this);
        EXPECT_EQ(c.shown(Open(c.model, c.units).state), c.expected);
    }
    // A cold-water input costs the poll one more fetch of nvoSensor.
    Put(Model::Chc, "nciChcConfig", 2, {12, 0});
    CDiagnosis& d = Open(Model::Chc);
    Wire(Model::Chc);
    d.PollDevice();
    EXPECT_EQ(Wire(Model::Chc), QStringList({"fetch nvoSensor", "fetch nvoSpaceDewPt", "fetch nvoChcStatusP",
                                             "fetch nvoSensor", "fetch nvoSensor"}));
}

TEST_F(DiagnosisTest, SetEncodingsAndChecks)
{
    using Steps = std::function<void(fancoil::DiagnosisState&)>;
    const struct {
        const char* what;
        int interlocks;   // byte 8 of nciFcuConfig
        int output1Type;  // byte 6
        Steps manual;
        QStringList refusals;
        const char* test; // nviTest after Set; nullptr: as before
    } cases[] = {
        {"output 1 at 100 %", 0, 0, [](auto& s) { s.output1Manual = true; s.output1 = 100.0f; }, {},
         "054e20000000000000"},
        {"output 1 at 33.33 %", 0, 0, [](auto& s) { s.output1Manual = true; s.output1 = 33.33f; }, {},
         "051a0a000000000000"},
        {"fan speed three", 0, 0, [](auto& s) { s.fanManual = true; s.fanText = "Fan Speed Three"; }, {},
         "000000000000000500"},
        {"reheat on with the fan on", 0, 0,
         [](auto& s) {
             s.reheatManual = s.fanManual = true;
             s.reheatText = "Relay On";
             s.fanText = "Fan Speed One";
         },
         {}, "000000000000040200"},
        {"reheat on with the fan off", 0, 0,
         [](auto& s) {
             s.reheatManual = s.fanManual = true;
             s.reheatText = "Relay On";
             s.fanText = "Fan Off";
         },
         {"The Reheat may be switched ON only if the Fan is manually switched ON!"}, nullptr},
        {"interlocked floating mid at 50 %, fan off", 0x20, 6,
         [](auto& s) {
             s.output1Manual = s.fanManual = true;
             s.output1 = 50.0f;
             s.fanText = "Fan Off";
         },
         {}, "052710000000000100"},
        {"interlocked floating mid at 49.99 %, fan off", 0x20, 6,
         [](auto& s) {
             s.output1Manual = s.fanManual = true;
             s.output1 = 49.99f;
             s.fanText = "Fan Off";
         },
         {"Invalid Settings for Interlock Output 1. Please switch On the Fan."}, nullptr},
        {"interlocked floating at 0 %, fan off", 0x20, 0,
         [](auto& s) {
             s.output1Manual = s.fanManual = true;
             s.output1 = 0.0f;
             s.fanText = "Fan Off";
         },
         {}, "050000000000000100"},
        {"interlocked floating at 0.01 %, fan off", 0x20, 0,
         [](auto& s) {
             s.output1Manual = s.fanManual = true;
             s.output1 = 0.01f;
             s.fanText = "Fan Off";
         },
         {"Invalid Settings for Interlock Output 1. Please switch On the Fan."}, nullptr},
        {"interlocked output 1, fan alone", 0x20, 0, [](auto& s) { s.fanManual = true; s.fanText = "Fan Off"; },
         {"The Fan may be switched only if the Interlock Output 1 is manually set!"}, nullptr},
        {"interlocked output 2 at 10 %, fan off", 0x10, 0,
         [](auto& s) {
             s.output2Manual = s.fanManual = true;
             s.output2 = 10.0f;
             s.fanText = "Fan Off";
         },
         {"Invalid Settings for Interlock Output 2. Please switch On the Fan."}, nullptr},
        {"interlocked output 2 without the fan", 0x10, 0, [](auto& s) { s.output2Manual = true; s.output2 = 10; },
         {"The Interlock Output 2 may be set only if the Fan is manually switched ON!"}, nullptr},
        {"both interlocked, fan alone, reheat on", 0x30, 0,
         [](auto& s) {
             s.fanManual = s.reheatManual = true;
             s.fanText = "Fan Off";
             s.reheatText = "Relay On";
         },
         {"The Reheat may be switched ON only if the Fan is manually switched ON!",
          "The Fan may be switched only if the Interlock Output 1 is manually set!",
          "The Fan may be switched only if the Interlock Output 2 is manually set!"},
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Put(Model::Fcu, "nciFcuConfig", 6, {c.output1Type, 0, c.interlocks});
        Nv(Model::Fcu, "nviTest").assign(9, 0);
        CDiagnosis& d = Open(Model::Fcu);
        const QString before = TestHex(Model::Fcu);
        c.manual(d.state);
        messages().clear();
        Wire(Model::Fcu);
        const bool sent = d.Set();
        EXPECT_EQ(messages().texts(), c.refusals);
        EXPECT_EQ(sent, c.refusals.isEmpty());
        if (c.test) {
            EXPECT_EQ(Wire(Model::Fcu), kManualModeWrite + QStringList({"fetch nviTest", "selector nviTest", "update nviTest"}));
            EXPECT_EQ(TestHex(Model::Fcu), c.test);
            EXPECT_EQ(ManualMode(Model::Fcu), 2);
            EXPECT_TRUE(d.state.manualActive);
        } else {
            EXPECT_EQ(Wire(Model::Fcu), QStringList()) << "nothing is written";
            EXPECT_EQ(TestHex(Model::Fcu), before);
        }
    }

    // No manual row: manual mode off without any check.
    Put(Model::Fcu, "nciFcuConfig", 8, {0x20});
    CDiagnosis& d = Open(Model::Fcu);
    messages().clear();
    EXPECT_TRUE(d.Set());
    EXPECT_EQ(messages().count(), 0);
    EXPECT_EQ(ManualMode(Model::Fcu), 0);
    EXPECT_FALSE(d.state.manualActive);

    // The chilled ceiling: output 1 at 50 %, no checks.
    Nv(Model::Chc, "nviTest").assign(6, 0);
    CDiagnosis& chc = Open(Model::Chc);
    chc.state.output1Manual = true;
    chc.state.output1 = 50.0f;
    EXPECT_TRUE(chc.Set());
    EXPECT_EQ(TestHex(Model::Chc), "052710000000");
}

TEST_F(DiagnosisTest, AnInvalidInterlockFoundAtOpeningPutsTheOutputsBackToAuto)
{
    // Output 1 interlocked; the device holds the fan in manual, output 1 not.
    Put(Model::Fcu, "nciFcuConfig", 8, {0x20});
    Put(Model::Fcu, "nviTest", 0, {0, 0, 0, 0, 0, 0, 0, 2, 0});
    CDiagnosis& d = Open(Model::Fcu);
    ASSERT_EQ(messages().count(), 1);
    EXPECT_TRUE(messages().texts().first().startsWith("The diagnostic screen configuration no longer holds good"));
    EXPECT_TRUE(messages().texts().first().contains("for the output 1 has been set"));
    EXPECT_FALSE(d.state.fanManual);
    EXPECT_FALSE(d.state.manualActive);
    EXPECT_EQ(TestHex(Model::Fcu), "000000000000000000");
    EXPECT_EQ(ManualMode(Model::Fcu), 0);
}

TEST_F(DiagnosisTest, ClosingAsksWheneverTheDeviceIsInManualMode)
{
    const struct {
        Model model;
        const char* manualTest; // what the device holds before opening
        const char* cleared;
    } cases[] = {
        {Model::Fcu, "05271005138804020f", "000000000000000000"},
        {Model::Chc, "052710051388", "000000000000"},
        {Model::Hyd, "052710051388", "000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(DeviceOf(c.model));
        const QByteArray manual = QByteArray::fromHex(c.manualTest);
        Nv(c.model, "nviTest").assign(manual.begin(), manual.end());
        CDiagnosis& d = Open(c.model);
        EXPECT_TRUE(d.state.output1Manual);
        EXPECT_TRUE(d.state.manualActive);
        messages().clear();
        d.Close([&](const QString& q) {
            messages().answer(platform::IDYES);
            return platform::MessageBox(q, platform::MB_YESNO) == platform::IDYES;
        });
        EXPECT_EQ(messages().texts(),
                  QStringList{"One or more outputs are put to manual mode.Do you want to put them to auto mode?"});
        EXPECT_EQ(TestHex(c.model).left(int(strlen(c.cleared))), c.cleared);
        EXPECT_EQ(ManualMode(c.model), 0);
    }

    // An opening that found nothing manual still left the device in manual mode: closing asks; No
    // leaves it so.
    Nv(Model::Fcu, "nviTest").assign(9, 0);
    CDiagnosis& d = Open(Model::Fcu);
    EXPECT_FALSE(d.state.manualActive);
    int asked = 0;
    d.Close([&](const QString&) {
        ++asked;
        return false;
    });
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(ManualMode(Model::Fcu), 2);
}

TEST_F(DiagnosisTest, APollOfASilentDeviceShowsNothingStale)
{
    Put(Model::Fcu, "nvoSensor", 10, {0x08, 0x34});
    Put(Model::Fcu, "nvoFcuStatusP", 1, {0});
    Put(Model::Fcu, "nvoFcuStatusP", 11, {1});
    Put(Model::Fcu, "nvoFcuStatusP", 12, {0x27, 0x10});
    CDiagnosis& d = Open(Model::Fcu);
    EXPECT_EQ(d.state.roomTemp, "21.00");
    EXPECT_EQ(d.state.fanText, "Fan Speed One");
    EXPECT_TRUE(d.state.output1Valid);
    Device(Model::Fcu).faults.noAnswer = true;
    d.PollDevice();
    EXPECT_EQ(d.state.roomTemp, "Invalid");
    EXPECT_EQ(d.state.knob, "Invalid");
    EXPECT_EQ(d.state.effSetpoint, "Invalid");
    EXPECT_EQ(d.state.fanText, "");
    EXPECT_EQ(d.state.effOccupancy, "");
    EXPECT_EQ(d.state.applicationMode, "");
    EXPECT_FALSE(d.state.output1Valid);
}

} // namespace
