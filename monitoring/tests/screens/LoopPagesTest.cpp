// The Loops button of the VN36A's monitor sheet against its simulated device: the loop configuration
// read from the device (or the project when its copy is the device's), the start/stop, control loop
// and logic function pages added for what is configured, once, and the button hidden afterwards; a
// configuration the device cannot give closes the sheet. The loop pages' values, and what their
// Apply writes.
#include "CCLoopMonPg.h"
#include "CConfigImage.h"
#include "CDeviceAccess.h"
#include "CErrorLog.h"
#include "CMonitorLFVN36A.h"
#include "CSSLoopMonPg.h"
#include "ControllerConfig.h"
#include "LocalInputs.h"
#include "MonitorFixture.h"
#include "MonitorLibrary.h"
#include "PointRecords.h"
#include "PointValues.h"
#include "PollingClock.h"
#include "Screenshot.h"
#include "WireLog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

using monitoring::CMonitorLFVN36A;
using monitoring::CMonitorPropSheet;

// Base fixture for the file's tests. It simulates one VN36A and leaves its project record
// uncommissioned, so the loop configuration has to come from the device's files. Derived fixtures
// change the source by overriding SiteText (which files or NVs the device has) and SetUp (what the
// project says). Test bodies put values into the simulated device first and then drive the sheet
// inside the callback given to Monitor.
class LoopPages : public MonitorTest {
protected:
    static constexpr const char* kHmr = "VN36A_1";
    // Appends to the base site text, so the base devices stay available; the last test in this
    // file uses one of them. Files 1 and 8 are given here because an uncommissioned controller is
    // read by file transfer.
    QByteArray SiteText() const override
    {
        return Site() + "device VN36A_1 type=5 neuron=04A5C1000513 state=4 domain=123456 subnet=1 node=19\n"
                        "  file 1 7935 defaults\n  file 8 3303 defaults\n";
    }
    // The base SetUp has to run first, as Add and the database call work on what it creates. A
    // fatal failure of the ASSERT ends SetUp, and googletest then does not run the test body.
    void SetUp() override
    {
        MonitorTest::SetUp();
        ASSERT_NE(Add(QLatin1String(kHmr), ctype::VN36A, 19, 2, 1, QStringLiteral("04A5C1000513")), nullptr);
        SetCommissioned(false);
    }
    // Moves the controller between the two configuration sources by writing the project database
    // directly. It must be called before Monitor opens the sheet for the test to see its effect
    // from the start.
    void SetCommissioned(bool on)
    {
        // State 2 makes the project's copy count as the device's own, so file variables come from
        // the project; state 1 sends the read to the device.
        Db().ExecuteSQL(QStringLiteral("UPDATE \"Controllers\" SET \"Config_State\" = %1 WHERE \"Controller_Name\" = 'VN36A_1'")
                            .arg(on ? 2 : 1));
    }
    // The pointer is dereferenced unchecked, so each SiteText override must keep a device line
    // with this name.
    lonsim::Device& Hmr() { return *Devices().device(kHmr); }
    // Decodes the whole of device file 8 as the attribute name table, changes one name and its
    // unit, and copies the bytes back. n counts from 1, whereas the page's own index counts from
    // 0: function 3 here is Group(2) there. Call it before Monitor, because the sheet reads this
    // table as it opens.
    void NameLogicFunction(int n, const QString& name, std::uint8_t unit)
    {
        lonproto::Bytes& file = Hmr().files[8];
        pluginkit::CConfigImage image = pluginkit::CConfigImage::FromBytes(
            ctype::VN36A, pluginkit::ImageKind::FV, QStringLiteral("User_Attribute_Name_Table"),
            QByteArray(reinterpret_cast<const char*>(file.data()), int(file.size())));
        image.SetText(QStringLiteral("Logic_Function_%1").arg(n), name);
        // Logic function units sit behind other entries in the shared unit array: function 1 is at
        // index 23 and function 3 at index 25.
        image.SetByte(pointrecords::Field(pointrecords::kVN36AAttributes.fields.unit, 22 + n), unit);
        const QByteArray bytes = image.Bytes();
        // The smaller of the two sizes bounds the copy, so neither the file nor the image is
        // overrun if their lengths differ.
        std::memcpy(file.data(), bytes.data(), std::min<size_t>(file.size(), size_t(bytes.size())));
    }
    // Logic outputs 1-4 (NV 358) as four floats.
    void SetLogicOutputs(std::array<float, 4> values)
    {
        // The NV carries floats high byte first, whatever the host's byte order. Each value's bits
        // are copied into an integer and shifted out from the top: 1.0f is 0x3F800000 and goes in
        // as 3F 80 00 00. Four values make 16 bytes.
        lonproto::Bytes bytes;
        for (float v : values) {
            std::uint32_t bits;
            std::memcpy(&bits, &v, 4);
            for (int s = 24; s >= 0; s -= 8)
                bytes.push_back(std::uint8_t(bits >> s));
        }
        // A failing ASSERT returns from this helper only; the calling test carries on.
        ASSERT_TRUE(Hmr().setOutput("nvoLogicOutput_0", bytes));
    }
    // The device was never asked for a file: its file request NV holds what it started with.
    bool FileRequested()
    {
        // This works because the request NV starts as zeros: no site text here gives it another
        // value, so a non-zero byte means that a file request was written to it.
        const lonproto::Bytes& request = Hmr().nvByName("nviFileReq")->value;
        return std::any_of(request.begin(), request.end(), [](std::uint8_t b) { return b != 0; });
    }
    // The button is found by its object name, the text "101". The result is null if the sheet has
    // no such child, and most callers use it without a check.
    static QPushButton* Loops(CMonitorPropSheet& sheet) { return sheet.findChild<QPushButton*>(QStringLiteral("101")); }
    // Returns the first logic function page, or null while Loops has not yet added one.
    static CMonitorLFVN36A* LogicPage(CMonitorPropSheet& sheet)
    {
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            if (auto* page = dynamic_cast<CMonitorLFVN36A*>(sheet.GetPage(i)))
                return page;
        return nullptr;
    }
};

// With function 3 the only thing configured, exactly one page may be added. The test then follows
// that function's value through one poll to show that the page reads the right one of the four
// outputs.
TEST_F(LoopPages, OnlyANamedLogicFunctionBringsItsPageWithItsValueOnce)
{
    NameLogicFunction(3, QStringLiteral("Economizer"), 251);
    // Outputs 2 and 4 hold 6 and 7 and keep them when output 3 later drops to 0. A page reading a
    // neighbour's slot would therefore not follow the change from ON to OFF.
    SetLogicOutputs({5.0f, 6.0f, 1.0f, 7.0f});
    Monitor(kHmr, [&](CMonitorPropSheet& sheet) {
        QPushButton* loops = Loops(sheet);
        // Inside the callback a null pointer is handled by EXPECT followed by a return. The ASSERT
        // macros expand to a plain return without a value, which does not compile in a lambda that
        // returns int.
        EXPECT_NE(loops, nullptr);
        if (!loops)
            return 2;
        EXPECT_FALSE(loops->isHidden());
        const int pages = sheet.GetPageCount();
        // The answer is set before the click because the question is asked while click() runs; the
        // recorded text is checked directly after it.
        messages().answer(platform::IDYES);
        loops->click();
        EXPECT_EQ(messages().texts(), QStringList{"Do you want to add loop monitoring pages ?"});
        EXPECT_EQ(sheet.GetPageCount(), pages + 1);
        EXPECT_TRUE(loops->isHidden());
        CMonitorLFVN36A* page = LogicPage(sheet);
        EXPECT_NE(page, nullptr);
        if (!page)
            return 2;
        EXPECT_TRUE(sheet.SetActivePage(page));
        // k counts from 0, so function 3 is k == 2. The other groups must be disabled and without
        // a value, although their outputs hold non-zero numbers.
        for (int k = 0; k < monitoring::kLogicFunctions; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(page->Group(k)->isEnabled(), k == 2);
            EXPECT_EQ(page->Value(k)->text().isEmpty(), k != 2);
        }
        EXPECT_EQ(page->Name(2)->text(), QStringLiteral("Economizer"));
        EXPECT_EQ(page->Value(2)->text(), QStringLiteral("ON"));
        // Function 3 shows a state word, ON or OFF, in place of a number, and so has no unit text
        // beside it.
        EXPECT_TRUE(page->Unit(2)->text().isEmpty());
        EXPECT_EQ(page->Name(1)->text(), QString()); // in the table, without a name
        sheet.adjustSize();
        testsupport::screenshot(&sheet, QStringLiteral("monitor-logic-functions"));
        SetLogicOutputs({5.0f, 6.0f, 0.0f, 7.0f});
        // The simulated clock moves 31 s, one second past the 30 s poll, so one refresh has taken
        // place without any real waiting.
        m_clock.advance(31000);
        EXPECT_EQ(page->Value(2)->text(), QStringLiteral("OFF"));
        return 2;
    });
}

// The device's default files configure no loop and name no logic function. The button goes away
// here too, although no page was added, since pressing it again would find the same configuration.
TEST_F(LoopPages, NoNamedFunctionAddsNothingAndSaysSo)
{
    Monitor(kHmr, [&](CMonitorPropSheet& sheet) {
        const int pages = sheet.GetPageCount();
        messages().answer(platform::IDYES);
        Loops(sheet)->click();
        EXPECT_EQ(sheet.GetPageCount(), pages);
        EXPECT_TRUE(messages().texts().contains(QStringLiteral("No loops are configured in this device")));
        EXPECT_TRUE(Loops(sheet)->isHidden());
        return 2;
    });
}

// Declining must leave the sheet as it was, with the button still there to be pressed again.
TEST_F(LoopPages, NoAnswerAddsNothingAndKeepsTheButton)
{
    Monitor(kHmr, [&](CMonitorPropSheet& sheet) {
        messages().answer(platform::IDNO);
        Loops(sheet)->click();
        EXPECT_FALSE(sheet.LoopPagesAdded());
        EXPECT_FALSE(Loops(sheet)->isHidden());
        return 2;
    });
}

// Commissioned, with the device's Time1-Time4 the project's: every file variable from the project.
class LoopPagesFromProject : public LoopPages {
protected:
    // No file lines are given, so the device has nothing to deliver if the sheet were to ask for a
    // file.
    QByteArray SiteText() const override
    {
        return Site() + "device VN36A_1 type=5 neuron=04A5C1000513 state=4 domain=123456 subnet=1 node=19\n";
    }
    // The order matters: the base SetUp sets the record to uncommissioned, so it would undo the
    // change if it ran last.
    void SetUp() override
    {
        LoopPages::SetUp();
        SetCommissioned(true);
    }
};

// Three signs together show that the project was the source: the sheet completed its Loops step,
// no fetch error was told, and the device's file request NV was never written.
TEST_F(LoopPagesFromProject, ReadNoFileOfTheDevice)
{
    const int shown = Monitor(kHmr, [&](CMonitorPropSheet& sheet) {
        messages().answer(platform::IDYES);
        Loops(sheet)->click();
        EXPECT_TRUE(sheet.LoopPagesAdded());
        return 2;
    });
    // Monitor's result is not the callback's return value: the callback returns 2 and 1 is
    // expected here.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(m_shown, 1);
    EXPECT_FALSE(FileRequested());
    EXPECT_FALSE(messages().texts().contains(QStringLiteral("Unable to fetch the FV")));
}

// A device whose configuration file cannot be read: the object names fail, the sheet closes.
class LoopPagesWithoutConfiguration : public LoopPages {
protected:
    // File 8 stays, so the attribute names can still be read, but file 1 is left out. The object
    // names are then the first thing that cannot be had, and theirs is the only error told.
    QByteArray SiteText() const override
    {
        return Site() + "device VN36A_1 type=5 neuron=04A5C1000513 state=4 domain=123456 subnet=1 node=19\n"
                        "  file 8 3303 defaults\n";
    }
};

TEST_F(LoopPagesWithoutConfiguration, AFailedReadOfTheObjectNamesClosesTheSheet)
{
    Monitor(kHmr, [&](CMonitorPropSheet& sheet) {
        messages().answer(platform::IDYES);
        Loops(sheet)->click();
        EXPECT_EQ(messages().texts(),
                  (QStringList{"Do you want to add loop monitoring pages ?",
                               "Unable to fetch the FV Object_Name_Table of VN36A_1: the device did not complete "
                               "the file transfer."}));
        // The sheet is hidden as soon as the click returns, but its end is checked only after the
        // pending events have run.
        EXPECT_TRUE(sheet.isHidden());
        QCoreApplication::processEvents();
        EXPECT_TRUE(sheet.HasEnded());
        // The sheet has already ended by itself, so the callback passes on its result instead of
        // choosing one.
        return sheet.result();
    });
}

} // namespace

namespace {

// Over the real transport against lonsim: the sheet reads the device's user attribute table as it
// opens, the error log shows the bits the device holds, and Loops reads the loop configuration by
// file transfer from lonsim's own process.
class LoopPagesOverUdp : public LoopPages {
protected:
    // This one override moves the fixture from the in-process simulation to the UDP site; the
    // tests otherwise use the same helpers.
    plugintest::Site SiteKind() const override { return plugintest::Site::Udp; }
    QByteArray SiteText() const override
    {
        // The error log NV holds two bytes, 09 and 02. Two bits are set in the first and one in
        // the second, which gives the count of 3 that the test expects.
        return Site() + "device VN36A_1 type=5 neuron=04A5C1000513 state=4 domain=123456 subnet=1 node=19\n"
                        "  file 1 7935 defaults\n  file 8 3303 defaults\n  nv 300 nvoErrorLog 2 0902\n";
    }
    // Its callback asks the base fixture whether an answer from lonsim is awaited. As a member of
    // the derived class it is built after the base part and destroyed before it, so the captured
    // pointer is valid for as long as the clock exists.
    testsupport::PollingClock m_pollingClock{[this] { return LonsimAnswerAwaited(); }};
};

TEST_F(LoopPagesOverUdp, TheErrorsAndTheLoopConfigurationComeFromTheDevice)
{
    const int result = Monitor(kHmr, [&](CMonitorPropSheet& sheet) {
        monitoring::CErrorLog* errors = nullptr;
        // The loop ends at the first error log page. The assignment inside the condition sets
        // errors, and the loop header tests it before going on.
        for (int i = 0; i < sheet.GetPageCount() && !errors; ++i) {
            if ((errors = dynamic_cast<monitoring::CErrorLog*>(sheet.GetPage(i)))) {
                EXPECT_TRUE(sheet.SetActivePage(i));
            }
        }
        EXPECT_NE(errors, nullptr);
        if (errors) {
            EXPECT_EQ(errors->ErrorCount(), 3);
        }
        messages().answer(platform::IDYES);
        Loops(sheet)->click();
        EXPECT_TRUE(sheet.LoopPagesAdded());
        return 2;
    });
    EXPECT_EQ(result, 1);
    // The whole list is compared, so a file transfer error would show up as an extra text. The
    // default files hold no loops, hence the second message.
    EXPECT_EQ(messages().texts(), (QStringList{"Do you want to add loop monitoring pages ?",
                                               "No loops are configured in this device"}));
}

} // namespace

namespace {

using monitoring::CCLoopMonPg;
using monitoring::CSSLoopMonPg;

// The loop pages against a VN36A whose control loop 1 modulates, loop 4 is staged, start/stop loop 7
// drives an output, and the rest are not configured.
class LoopMonitorPages : public LoopPages {
protected:
    // Edits the device's files before any sheet opens. Numbering differs between the variables:
    // the configurations count from 1 and the names from 0, so Flex_ThermSt_Config4 goes with
    // FTLoopName_3 and Start_Stop_Config7 with SSLoopName_6. Loop 8 gets a name but no output, to
    // show that a name alone does not make a loop configured.
    void SetUp() override
    {
        LoopPages::SetUp();
        // Each loop's sensor in Deg C: the British project shows Deg F.
        SetDeviceFV(QStringLiteral("Flex_ThermSt_Config1"), [](pluginkit::CConfigImage& fv) {
            // A non-zero Type makes the loop configured. With ModStage at 0 loop 1 modulates and
            // its page shows a command percent; loop 4's Type of 5 makes it staged and its page
            // shows a number of stages.
            fv.SetBits(QStringLiteral("Type"), 1);
            fv.SetBits(QStringLiteral("ModStage"), 0);
            fv.SetByte(QStringLiteral("EU_index_control_ai"), 62);
        });
        SetDeviceFV(QStringLiteral("Flex_ThermSt_Config4"), [](pluginkit::CConfigImage& fv) {
            fv.SetBits(QStringLiteral("Type"), 5);
            fv.SetByte(QStringLiteral("EU_index_control_ai"), 62);
        });
        // The output word is what makes a start/stop loop count as configured; loop 8's is left at
        // its default.
        SetDeviceFV(QStringLiteral("Start_Stop_Config7"),
                    [](pluginkit::CConfigImage& fv) { fv.SetWord(QStringLiteral("DigitalOutSS"), 0x0101); });
        SetDeviceFV(QStringLiteral("Object_Name_Table"), [](pluginkit::CConfigImage& fv) {
            fv.SetText(QStringLiteral("FTLoopName_0"), QStringLiteral("AHU Supply"));
            fv.SetText(QStringLiteral("FTLoopName_3"), QStringLiteral("Boiler"));
            fv.SetText(QStringLiteral("SSLoopName_6"), QStringLiteral("Exhaust Fan"));
            fv.SetText(QStringLiteral("SSLoopName_7"), QStringLiteral("Spare"));
        });
    }
    // Changes one file variable inside the device's file. CDeviceAccess gives the file, offset and
    // length for the device's version; only that stretch is decoded, changed and written back, so
    // the variables around it keep their bytes.
    void SetDeviceFV(const QString& fvName, const std::function<void(pluginkit::CConfigImage&)>& change)
    {
        pluginkit::CDeviceAccess access(QStringLiteral("04A5C1000513"), ctype::VN36A);
        // The version comes first because the place of a variable in the file is looked up for
        // that version.
        const std::optional<QString> version = access.DeviceVersion();
        ASSERT_TRUE(version);
        const std::optional<pluginkit::CDeviceAccess::FilePlace> place = access.PlaceOf(fvName, *version);
        ASSERT_TRUE(place);
        lonproto::Bytes& file = Hmr().files[place->fileIndex];
        // Checked before the pointer is moved by the offset, so that neither the read nor the copy
        // back can run past the end of the file.
        ASSERT_GE(file.size(), size_t(place->offset + place->length));
        pluginkit::CConfigImage image = pluginkit::CConfigImage::FromBytes(
            ctype::VN36A, pluginkit::ImageKind::FV, fvName,
            QByteArray(reinterpret_cast<const char*>(file.data()) + place->offset, place->length));
        change(image);
        const QByteArray bytes = image.Bytes();
        std::memcpy(file.data() + place->offset, bytes.data(), size_t(place->length));
    }
    // Builds the NV from zeros, not from what the device holds, so a field the caller does not set
    // becomes 0. A second call for the same NV therefore wipes the fields set by the first.
    void SetStatus(const QString& nvName, const std::function<void(pluginkit::CConfigImage&)>& change)
    {
        // The present value is used only for its length, so the new one has the size the device
        // expects.
        const lonproto::NvEntry* nv = Hmr().nvByName(nvName.toStdString());
        ASSERT_NE(nv, nullptr);
        pluginkit::CConfigImage image = pluginkit::CConfigImage::FromBytes(
            ctype::VN36A, pluginkit::ImageKind::NV, nvName, QByteArray(int(nv->value.size()), '\0'));
        change(image);
        const QByteArray bytes = image.Bytes();
        ASSERT_TRUE(Hmr().setOutput(nvName.toStdString(), lonproto::Bytes(bytes.begin(), bytes.end())));
    }
    // Reads straight from the simulated device, past the sheet and the wire, so a check made with
    // it cannot be satisfied by what the page merely displays.
    std::uint8_t DeviceByte(const char* nvName) { return Hmr().nvByName(nvName)->value.at(0); }
    // Loops pressed and answered Yes.
    static void AddLoopPages(CMonitorPropSheet& sheet, platform::MessageRecorder& messages)
    {
        messages.answer(platform::IDYES);
        Loops(sheet)->click();
    }
    // Both the type and the caption must match, since several pages of one type can be in the
    // sheet. Returns null if none does. The cast is tested before Caption is called.
    template <class Page> static Page* PageCaptioned(CMonitorPropSheet& sheet, const QString& caption)
    {
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            if (auto* page = dynamic_cast<Page*>(sheet.GetPage(i)); page && page->Caption() == caption)
                return page;
        return nullptr;
    }
    // Selected as the user selects it.
    static void Choose(QComboBox* combo, const QString& text)
    {
        // setCurrentIndex alone does not emit activated, which Qt keeps for a choice made by the
        // user, so the signal is emitted by hand. A text not in the list gives index -1 and clears
        // the selection.
        combo->setCurrentIndex(combo->findText(text));
        emit combo->activated(combo->currentIndex());
    }
    // Keeps the order of the list, so comparisons made with it check the order as well as the
    // entries.
    static QStringList Items(const QComboBox* combo)
    {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }
    // When the device was asked for the NV.
    std::vector<std::uint64_t> FetchTimes(std::uint8_t nvIndex, size_t from)
    {
        // Scans the device's log from the given position and returns the time of each matching
        // request. The size check keeps requests of a single byte from being read past their end.
        // Only an index that fits one byte can be asked for.
        std::vector<std::uint64_t> times;
        for (size_t i = from; i < Hmr().log.size(); ++i) {
            const lonproto::Bytes& apdu = Hmr().log[i].apdu;
            if (apdu.size() >= 2 && apdu[0] == lonproto::code::kNvFetch && apdu[1] == nvIndex)
                times.push_back(Hmr().log[i].at);
        }
        return times;
    }
    int Fetches(const QString& nvName, size_t from = 0)
    {
        // Whole entries are compared, so nviManOcc_1 does not also count fetches of nviManOcc_12.
        // Callers pass the log size taken before an action to count only what that action caused.
        return int(plugintest::WireWords(Hmr(), from).count(QStringLiteral("fetch ") + nvName));
    }
};

// One configured loop is enough to bring the page of its pair: 7 brings 7-8, 1 brings 1-2 and 4
// brings 3-4. The start/stop page comes first although its loop numbers are higher.
TEST_F(LoopMonitorPages, LoopsAddsAPagePerConfiguredPairStartStopFirst)
{
    Monitor(kHmr, [&](CMonitorPropSheet& sheet) {
        const int before = sheet.GetPageCount();
        AddLoopPages(sheet, messages());
        QStringList added;
        for (int i = before; i < sheet.GetPageCount(); ++i)
            added << sheet.GetPage(i)->Caption();
        EXPECT_EQ(added, (QStringList{"StartStop Loops 7-8", "Control Loops 1-2", "Control Loops 3-4"}));
        EXPECT_FALSE(messages().texts().contains(QStringLiteral("No loops are configured in this device")));
        return 2;
    });
}

TEST_F(LoopMonitorPages, AStagedLoopBesideAnUnconfiguredOneIsShownInTheDisplayUnit)
{
    // Loop 4 is index 3 in both the NV name and its fields. The values are stored in Deg C and
    // shown in Deg F: 20.0 becomes 68.0 and 21.5 becomes 70.7. The reset amount is a difference,
    // so it is scaled without the offset of 32: 5.0 becomes 9.0, not 41.0.
    SetStatus(QStringLiteral("nvoFTStatusP_3"), [](pluginkit::CConfigImage& s) {
        s.SetFloat(QStringLiteral("FTStatEffSetPt3"), 20.0f);
        s.SetFloat(QStringLiteral("FTStatCntrlSensor3"), 21.5f);
        s.SetFloat(QStringLiteral("FTStatResetAmnt3"), 5.0f);
        s.SetWord(QStringLiteral("FTStaP_BPRem3"), 30);
        s.SetBits(QStringLiteral("FTStatManualMode3"), 2);
        s.SetBits(QStringLiteral("FTStatEffOcc3"), 2);
        s.SetBits(QStringLiteral("FTStatP_SchedOcc3"), 1);
        s.SetBits(QStringLiteral("FTStatP_SensorOcc3"), 255);
        s.SetBits(QStringLiteral("FTStatSysMode3"), 1);
        s.SetBits(QStringLiteral("FTStatDLCStat3"), 1);
        s.SetBits(QStringLiteral("FTStatAuxStatus3"), 1);
        s.SetBits(QStringLiteral("FTStatStagesActive3"), 2);
    });
    ASSERT_TRUE(Hmr().setOutput("nviManOcc_3", {3}));
    Monitor(kHmr, [&](CMonitorPropSheet& sheet) {
        AddLoopPages(sheet, messages());
        CCLoopMonPg* page = PageCaptioned<CCLoopMonPg>(sheet, QStringLiteral("Control Loops 3-4"));
        EXPECT_NE(page, nullptr);
        if (!page)
            return 2;
        // Taken before the page is activated, so the fetch counts below cover this page's reading
        // and not the earlier traffic.
        const size_t from = Hmr().log.size();
        EXPECT_TRUE(sheet.SetActivePage(page));
        // Loop 4 on the right; loop 3 is not configured.
        using R = monitoring::ControlLoopRow;
        // The first argument of Value is the side of the page, 1 being the right one. The code 255
        // for the sensor's occupancy is shown as Null, like the 0xFF of a manual occupancy.
        const std::vector<std::pair<R, QString>> shown = {
            {R::EffectiveSetpoint, "68.0"}, {R::ControlSensor, "70.7"}, {R::ResetAmount, "9.0"},
            {R::BypassRemaining, "30.00"},  {R::LoopControl, "Manual"},  {R::EffectiveOccupancy, "Bypass"},
            {R::ScheduledOccupancy, "Unoccupied"}, {R::SensorOccupancy, "Null"}, {R::SystemMode, "Heat"},
            {R::DlcStatus, "Shed"}, {R::AuxStatus, "On"}, {R::StagesOrCommand, "2"}};
        for (const auto& [row, text] : shown)
            EXPECT_EQ(page->Value(1, row)->text(), text) << row;
        EXPECT_EQ(page->Unit(1, 0)->text(), QStringLiteral("Deg F"));
        EXPECT_EQ(page->Unit(1, 2)->text(), QStringLiteral("DDF"));
        EXPECT_EQ(page->Unit(1, 3)->text(), QStringLiteral("Min"));
        EXPECT_EQ(page->LastLabel(1)->text(), QStringLiteral("No Of Active Stages"));
        EXPECT_EQ(page->Occupancy(1)->currentText(), QStringLiteral("Standby"));
        // This list is sorted by text, so a position in it is not the value sent: Bypass stands at
        // index 0 but is written as 2. The start/stop page lists the same names in the order of
        // their values.
        EXPECT_EQ(Items(page->Occupancy(1)), (QStringList{"Bypass", "Null", "Occupied", "Standby", "Unoccupied"}));
        EXPECT_EQ(page->Group(1)->title(), QStringLiteral("Boiler"));

        // The title is the loop's name followed by two spaces and the word. Loop 3 has no name, so
        // only the spaces precede it; compare "Spare  Unconfigured" on the start/stop page.
        EXPECT_EQ(page->Group(0)->title(), QStringLiteral("  Unconfigured"));
        EXPECT_FALSE(page->Occupancy(0)->isEnabled());
        EXPECT_FALSE(page->LastLabel(0)->isEnabled());
        EXPECT_FALSE(page->Unit(0, 3)->isEnabled());
        EXPECT_TRUE(page->Unit(0, 0)->text().isEmpty());
        EXPECT_EQ(page->Occupancy(0)->currentIndex(), -1);
        EXPECT_TRUE(page->Value(0, R::EffectiveSetpoint)->text().isEmpty());
        // An unconfigured control loop costs no traffic: neither its status nor its manual
        // occupancy is fetched. Start/stop loops differ, and are read even when greyed.
        EXPECT_EQ(Fetches(QStringLiteral("nvoFTStatusP_2"), from), 0);
        EXPECT_EQ(Fetches(QStringLiteral("nviManOcc_2"), from), 0);
        EXPECT_GE(Fetches(QStringLiteral("nvoFTStatusP_3"), from), 1);
        sheet.adjustSize();
        testsupport::screenshot(&sheet, QStringLiteral("monitor-control-loops"));
        return 2;
    });
}

// What Apply writes reaches the device, and the page keeps its 30 s refresh.
TEST_F(LoopMonitorPages, StandbyAppliedIsOnTheDeviceAndThePollGoesOn)
{
    // A NaN setpoint and a bypass time of 65535 are the two forms in which a status can lack a
    // value. Both must be shown as Invalid, not as numbers.
    SetStatus(QStringLiteral("nvoFTStatusP_0"), [](pluginkit::CConfigImage& s) {
        s.SetFloat(QStringLiteral("FTStatCmdPercent0"), 12.5f);
        s.SetFloat(QStringLiteral("FTStatEffSetPt0"), std::numeric_limits<float>::quiet_NaN());
        s.SetWord(QStringLiteral("FTStaP_BPRem0"), 65535);
    });
    Monitor(kHmr, [&](CMonitorPropSheet& sheet) {
        AddLoopPages(sheet, messages());
        CCLoopMonPg* page = PageCaptioned<CCLoopMonPg>(sheet, QStringLiteral("Control Loops 1-2"));
        EXPECT_NE(page, nullptr);
        if (!page)
            return 2;
        EXPECT_TRUE(sheet.SetActivePage(page));
        using R = monitoring::ControlLoopRow;
        EXPECT_EQ(page->Group(0)->title(), QStringLiteral("AHU Supply"));
        EXPECT_EQ(page->Value(0, R::StagesOrCommand)->text(), QStringLiteral("12.500"));
        EXPECT_EQ(page->LastLabel(0)->text(), QStringLiteral("Command Percent"));
        EXPECT_EQ(page->Unit(0, 4)->text(), QStringLiteral("%"));
        EXPECT_EQ(page->Value(0, R::EffectiveSetpoint)->text(), QStringLiteral("Invalid"));
        EXPECT_EQ(page->Value(0, R::BypassRemaining)->text(), QStringLiteral("Invalid"));
        EXPECT_EQ(page->Occupancy(0)->currentText(), QStringLiteral("Null")); // the device's 0xFF
        EXPECT_TRUE(sheet.PollTimerRunning());

        // A choice not applied gives way to the device's value; the page stays marked.
        Choose(page->Occupancy(0), QStringLiteral("Occupied"));
        EXPECT_TRUE(page->IsModified());
        // Runs a refresh by hand. It puts the device's value back into the list but leaves the
        // modified mark, so Apply stays available.
        sheet.OnUpdate();
        EXPECT_EQ(page->Occupancy(0)->currentText(), QStringLiteral("Null"));
        EXPECT_TRUE(page->IsModified());

        // The choice has to be made anew, because the refresh above dropped the first one.
        Choose(page->Occupancy(0), QStringLiteral("Standby"));
        EXPECT_TRUE(sheet.PressButton(pluginkit::SheetButton::Apply));
        EXPECT_EQ(DeviceByte("nviManOcc_0"), 3); // "Standby" in nviManOcc1
        // Loop 2 shares the page but was not chosen, so its occupancy must keep the 0xFF it
        // started with.
        EXPECT_EQ(DeviceByte("nviManOcc_1"), 0xFF);
        EXPECT_EQ(page->Occupancy(0)->currentText(), QStringLiteral("Standby"));
        EXPECT_FALSE(page->IsModified());
        EXPECT_TRUE(page->Notice()->isHidden());
        EXPECT_TRUE(sheet.PollTimerRunning());

        // The poll goes on every 30 s and shows what the device holds then.
        SetStatus(QStringLiteral("nvoFTStatusP_0"),
                  [](pluginkit::CConfigImage& s) { s.SetFloat(QStringLiteral("FTStatCmdPercent0"), 40.0f); });
        // Marks the log after the status has changed, so only the two polls that follow are
        // counted.
        const size_t from = Hmr().log.size();
        m_clock.advance(30000);
        EXPECT_EQ(page->Value(0, R::StagesOrCommand)->text(), QStringLiteral("40.000"));
        m_clock.advance(30000);
        // 220 is the index of nvoFTStatusP_0, the status of loop 1. Two advances of 30 s must give
        // exactly two fetches.
        const std::vector<std::uint64_t> polls = FetchTimes(220, from);
        EXPECT_EQ(polls.size(), 2u);
        // EXPECT does not stop the test, so the size is tested again before both entries are used.
        if (polls.size() == 2) {
            // The lower bound shows that a full period passes between polls; the upper one leaves
            // less than a second for the exchange itself.
            EXPECT_GE(polls[1] - polls[0], 30000u);
            EXPECT_LT(polls[1] - polls[0], 31000u);
        }
        return 2;
    });
    EXPECT_FALSE(messages().texts().contains(QStringLiteral("Failed in Fetch NV Selector")));
}

// Apply on any page writes what the user chose on the pages since they showed it, nothing else: a
// value the device took in between stays; a write the device refuses names the point and the
// controller.
TEST_F(LoopMonitorPages, ApplyWritesOnlyTheChoicesMadeAndARefusalSaysWhichPointOfWhichController)
{
    // Both occupancies start at 0, Occupied, which differs from the 3, 2 and 1 that follow, so
    // each later value can be told from the starting one. nviManOcc_12 belongs to start/stop loop
    // 7.
    ASSERT_TRUE(Hmr().setOutput("nviManOcc_0", {0}));
    ASSERT_TRUE(Hmr().setOutput("nviManOcc_12", {0}));
    Monitor(kHmr, [&](CMonitorPropSheet& sheet) {
        AddLoopPages(sheet, messages());
        CCLoopMonPg* loops = PageCaptioned<CCLoopMonPg>(sheet, QStringLiteral("Control Loops 1-2"));
        CSSLoopMonPg* fans = PageCaptioned<CSSLoopMonPg>(sheet, QStringLiteral("StartStop Loops 7-8"));
        EXPECT_TRUE(loops && fans);
        if (!loops || !fans)
            return 2;
        // Both pages are shown once, so each holds the device's value before any choice is made.
        // Apply works across pages, so the one not in front matters as well.
        EXPECT_TRUE(sheet.SetActivePage(loops));
        EXPECT_TRUE(sheet.SetActivePage(fans));
        // Drops the question asked by Loops, so that the message checks below see only what Apply
        // causes.
        messages().clear();
        // Nothing chosen: Apply (enabled by another change of the page) sends nothing.
        size_t from = Hmr().log.size();
        // Enables Apply without a choice in either list. Apply must go by the choices made, not by
        // the modified mark alone.
        fans->SetModified(true);
        EXPECT_TRUE(sheet.PressButton(pluginkit::SheetButton::Apply));
        EXPECT_EQ(plugintest::WireWords(Hmr(), from).filter(QStringLiteral("update nviManOcc")), QStringList());

        // Standby on loop 1, applied; the device then takes another value by itself.
        EXPECT_TRUE(sheet.SetActivePage(loops));
        Choose(loops->Occupancy(0), QStringLiteral("Standby"));
        // Once applied, the choice is used up. The device then changes to 1, and a later Apply
        // that sent loop 1's Standby again would turn it back to 3.
        EXPECT_TRUE(sheet.PressButton(pluginkit::SheetButton::Apply));
        EXPECT_EQ(DeviceByte("nviManOcc_0"), 3);
        EXPECT_TRUE(Hmr().setOutput("nviManOcc_0", {1}));
        // Bypass on start/stop loop 7, applied from its page: loop 1's is not sent again.
        EXPECT_TRUE(sheet.SetActivePage(fans));
        Choose(fans->Occupancy(0), QStringLiteral("Bypass"));
        from = Hmr().log.size();
        EXPECT_TRUE(sheet.PressButton(pluginkit::SheetButton::Apply));
        EXPECT_EQ(DeviceByte("nviManOcc_12"), 2);
        EXPECT_EQ(DeviceByte("nviManOcc_0"), 1) << "the device's own value stays";
        // The filter matches updates to any manual occupancy, so the single entry proves that loop
        // 7's was the only one sent.
        EXPECT_EQ(plugintest::WireWords(Hmr(), from).filter(QStringLiteral("update nviManOcc")),
                  QStringList{QStringLiteral("update nviManOcc_12")});
        EXPECT_EQ(messages().count(), 0) << messages().texts().join('|').toStdString();

        // The device takes no update: the user is told which point of which controller.
        Hmr().faults.refusals.push_back({lonsim::kNvUpdateCode, 1, std::nullopt});
        Choose(fans->Occupancy(0), QStringLiteral("Occupied"));
        EXPECT_TRUE(sheet.PressButton(pluginkit::SheetButton::Apply));
        // The message counts points from 1, so nviManOcc_12 appears as Manual Occupancy 13. The
        // device still holds the earlier Bypass, 2, as checked below.
        EXPECT_EQ(messages().texts(),
                  QStringList{QStringLiteral("Manual Occupancy 13 of VN36A_1 was not written: the device did not "
                                             "take the update.")});
        EXPECT_EQ(DeviceByte("nviManOcc_12"), 2);
        return 2;
    });
}

// The device falls silent: the values shown stay, the right loop is not asked for.
TEST_F(LoopMonitorPages, ASilentDeviceKeepsWhatWasShown)
{
    SetStatus(QStringLiteral("nvoFTStatusP_0"),
              [](pluginkit::CConfigImage& s) { s.SetFloat(QStringLiteral("FTStatCmdPercent0"), 12.5f); });
    Monitor(kHmr, [&](CMonitorPropSheet& sheet) {
        AddLoopPages(sheet, messages());
        CCLoopMonPg* page = PageCaptioned<CCLoopMonPg>(sheet, QStringLiteral("Control Loops 3-4"));
        CCLoopMonPg* first = PageCaptioned<CCLoopMonPg>(sheet, QStringLiteral("Control Loops 1-2"));
        EXPECT_TRUE(page && first);
        if (!page || !first)
            return 2;
        // Both pages are shown while the device still answers, so there are values that could be
        // lost once it stops.
        EXPECT_TRUE(sheet.SetActivePage(first));
        EXPECT_EQ(first->Value(0, monitoring::StagesOrCommand)->text(), QStringLiteral("12.500"));
        EXPECT_TRUE(sheet.SetActivePage(page));
        const QString stages = page->Value(1, monitoring::StagesOrCommand)->text();
        // silentFrom counts requests from 1 and the log is indexed from 0. With 40 entries logged
        // it is set to 41, so the next request is the first without an answer, and its log index
        // is 40, one less than silentFrom.
        Hmr().faults.silentFrom = int(Hmr().log.size()) + 1;
        EXPECT_TRUE(sheet.SetActivePage(first));
        // A refresh without an answer reports 0 and leaves the displayed texts alone instead of
        // blanking them.
        EXPECT_EQ(first->Refresh(), 0);
        EXPECT_EQ(first->Value(0, monitoring::StagesOrCommand)->text(), QStringLiteral("12.500"));
        EXPECT_TRUE(first->Notice()->isHidden());
        const size_t silent = size_t(Hmr().faults.silentFrom - 1);
        // Once the status of loop 1 gets no answer, the refresh does not go on to its manual
        // occupancy, so a silent device does not cost a wait for each point.
        EXPECT_EQ(Fetches(QStringLiteral("nviManOcc_0"), silent), 0);
        EXPECT_EQ(Fetches(QStringLiteral("nvoFTStatusP_1"), silent), 0);
        EXPECT_EQ(page->Value(1, monitoring::StagesOrCommand)->text(), stages);
        return 2;
    });
}

TEST_F(LoopMonitorPages, AStartStopLoopWithoutOutputIsGreyedButStillRead)
{
    // Here the NV name counts from 0 and its fields from 1: nvoSSStatusP_6 holds the fields ending
    // in 7, both for loop 7. The control loop NVs use the same number in both places.
    SetStatus(QStringLiteral("nvoSSStatusP_6"), [](pluginkit::CConfigImage& s) {
        s.SetWord(QStringLiteral("SSStatBypassRem7"), 20);
        s.SetBits(QStringLiteral("SSStatSchedOcc7"), 0);
        s.SetBits(QStringLiteral("SSStatSysMode7"), 3);
        s.SetBits(QStringLiteral("SSStatOutStatus7"), 1);
        s.SetBits(QStringLiteral("SSStatEffOcc7"), 3);
        s.SetBits(QStringLiteral("SSStatSensorOcc7"), 1);
        s.SetBits(QStringLiteral("SSStatDLCStat7"), 0);
        s.SetBits(QStringLiteral("SSStatManualMode7"), 1);
    });
    // Only two fields are set for loop 8; the others stay 0, which is why its output is expected
    // to read Off below.
    SetStatus(QStringLiteral("nvoSSStatusP_7"), [](pluginkit::CConfigImage& s) {
        s.SetWord(QStringLiteral("SSStatBypassRem8"), 65535);
        s.SetBits(QStringLiteral("SSStatEffOcc8"), 1);
    });
    ASSERT_TRUE(Hmr().setOutput("nviManOcc_13", {2}));
    Monitor(kHmr, [&](CMonitorPropSheet& sheet) {
        AddLoopPages(sheet, messages());
        CSSLoopMonPg* page = PageCaptioned<CSSLoopMonPg>(sheet, QStringLiteral("StartStop Loops 7-8"));
        EXPECT_NE(page, nullptr);
        if (!page)
            return 2;
        EXPECT_TRUE(sheet.SetActivePage(page));
        using R = monitoring::StartStopRow;
        const std::vector<std::pair<R, QString>> left = {
            {R::SSBypassRemaining, "20.00"}, {R::SSScheduledOccupancy, "Occupied"}, {R::SSSystemMode, "Cool"},
            {R::SSOutput, "On"}, {R::SSEffectiveOccupancy, "Standby"}, {R::SSSensorOccupancy, "Unoccupied"},
            {R::SSDlcStatus, "Normal"}, {R::SSLoopControl, "Disable"}};
        for (const auto& [row, text] : left)
            EXPECT_EQ(page->Value(0, row)->text(), text) << row;
        EXPECT_EQ(page->Group(0)->title(), QStringLiteral("Exhaust Fan"));
        // Listed by value: 0 Occupied, 1 Unoccupied, 2 Bypass, 3 Standby, with Null last. The
        // control loop page sorts the same names by text.
        EXPECT_EQ(Items(page->Occupancy(0)), (QStringList{"Occupied", "Unoccupied", "Bypass", "Standby", "Null"}));
        EXPECT_EQ(page->Occupancy(0)->currentText(), QStringLiteral("Null"));

        // Loop 8 drives no output: greyed, and read all the same.
        EXPECT_EQ(page->Group(1)->title(), QStringLiteral("Spare  Unconfigured"));
        // In Qt, disabling a group box disables the widgets inside it too, hence the value and the
        // list are checked along with the group.
        EXPECT_FALSE(page->Group(1)->isEnabled());
        EXPECT_FALSE(page->Value(1, R::SSEffectiveOccupancy)->isEnabled());
        EXPECT_FALSE(page->Occupancy(1)->isEnabled());
        EXPECT_EQ(page->Value(1, R::SSBypassRemaining)->text(), QStringLiteral("Invalid"));
        EXPECT_EQ(page->Value(1, R::SSEffectiveOccupancy)->text(), QStringLiteral("Unoccupied"));
        EXPECT_EQ(page->Value(1, R::SSOutput)->text(), QStringLiteral("Off"));
        EXPECT_EQ(page->Occupancy(1)->currentText(), QStringLiteral("Bypass"));
        sheet.adjustSize();
        testsupport::screenshot(&sheet, QStringLiteral("monitor-startstop-loops"));

        // Loop 7's choice goes to nviManOcc_12; the poll keeps running.
        Choose(page->Occupancy(0), QStringLiteral("Bypass"));
        EXPECT_TRUE(sheet.PressButton(pluginkit::SheetButton::Apply));
        EXPECT_EQ(DeviceByte("nviManOcc_12"), 2);
        EXPECT_TRUE(sheet.PollTimerRunning());
        return 2;
    });
}

// Which NV and field each loop reads, where an off-by-one would read its neighbour's.
TEST(LoopPoints, EachLoopsStatusAndManualOccupancy)
{
    // One row gives the points computed for a loop and the three names they must equal.
    struct Case {
        monitoring::LoopPoints points;
        const char* status;
        const char* occupancy;
        const char* field;
    };
    // The two functions count differently: ControlLoopPoints takes the loop from 0,
    // StartStopLoopPoints from 1. Start/stop loop n uses status n-1, occupancy NV n+5 and field
    // n+6, as the manual occupancies of the start/stop loops come after the first six. Loop 8
    // gives nvoSSStatusP_7, nviManOcc_13 and nviManOcc14.
    const Case cases[] = {
        {monitoring::ControlLoopPoints(0), "nvoFTStatusP_0", "nviManOcc_0", "nviManOcc1"},
        {monitoring::ControlLoopPoints(3), "nvoFTStatusP_3", "nviManOcc_3", "nviManOcc4"},
        {monitoring::StartStopLoopPoints(1), "nvoSSStatusP_0", "nviManOcc_6", "nviManOcc7"},
        {monitoring::StartStopLoopPoints(3), "nvoSSStatusP_2", "nviManOcc_8", "nviManOcc9"},
        {monitoring::StartStopLoopPoints(8), "nvoSSStatusP_7", "nviManOcc_13", "nviManOcc14"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.points.status, QLatin1String(c.status));
        EXPECT_EQ(c.points.occupancy, QLatin1String(c.occupancy));
        EXPECT_EQ(c.points.occupancyField, QLatin1String(c.field));
    }
}

// A reset amount is a difference and needs a unit of its own where the scale has one. For percent
// the difference has the same unit as the value, so both texts agree; an index without a unit text
// gives an empty one.
TEST(LoopUnits, TheResetAmountTakesTheDifferenceUnit)
{
    const std::pair<int, const char*> cases[] = {{62, "DDK"}, {63, "DDK"}, {64, "DDF"}, {125, "DKK"}, {148, "DBP"}};
    for (const auto& [unit, reset] : cases)
        EXPECT_EQ(monitoring::ControlLoopUnitTexts(unit).reset, QLatin1String(reset)) << unit;
    const monitoring::LoopUnitTexts percent = monitoring::ControlLoopUnitTexts(98);
    EXPECT_EQ(percent.reset, percent.unit);
    EXPECT_FALSE(percent.unit.isEmpty());
    EXPECT_TRUE(monitoring::ControlLoopUnitTexts(95).unit.isEmpty());
}

} // namespace

namespace {

// Over the real transport: the project's copy current, the loop configuration comes from the project
// and the status and manual occupancy go over UDP to lonsim.
class LoopMonitorPagesOverUdp : public LoopPages {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::Udp; }
    // Gives no file lines, as the configuration comes from the project. The status NV has 24
    // bytes: 40 zero digits make the first 20, and 41480000 is 12.5 as a float with the high byte
    // first.
    QByteArray SiteText() const override
    {
        // Loop 1's command at 12.5 percent (bytes 20-23).
        return Site() + "device VN36A_1 type=5 neuron=04A5C1000513 state=4 domain=123456 subnet=1 node=19\n"
                        "  nv 220 nvoFTStatusP_0 24 " + QByteArray(40, '0') + "41480000\n";
    }
    // The record is commissioned after the base SetUp, which sets it otherwise, and the stored
    // copy is then edited so that loop 1 is configured. The ASSERT inside the lambda returns from
    // the lambda only.
    void SetUp() override
    {
        LoopPages::SetUp();
        SetCommissioned(true);
        EditStored(Record(QLatin1String(kHmr)), pluginkit::ImageKind::FV, QStringLiteral("Flex_ThermSt_Config1"),
                   [](pluginkit::CConfigImage& fv) { ASSERT_TRUE(fv.SetBits(QStringLiteral("Type"), 1)); });
    }
    testsupport::PollingClock m_pollingClock{[this] { return LonsimAnswerAwaited(); }};
};

TEST_F(LoopMonitorPagesOverUdp, TheChosenOccupancyReachesTheDevice)
{
    Monitor(kHmr, [&](CMonitorPropSheet& sheet) {
        messages().answer(platform::IDYES);
        Loops(sheet)->click();
        CCLoopMonPg* page = nullptr;
        // Takes the first control loop page without looking at its caption; loop 1 is the one loop
        // this fixture configures.
        for (int i = 0; i < sheet.GetPageCount() && !page; ++i)
            page = dynamic_cast<CCLoopMonPg*>(sheet.GetPage(i));
        EXPECT_NE(page, nullptr);
        if (!page)
            return 2;
        EXPECT_TRUE(sheet.SetActivePage(page));
        EXPECT_EQ(page->Value(0, monitoring::StagesOrCommand)->text(), QStringLiteral("12.500"));
        QComboBox* occupancy = page->Occupancy(0);
        // The same two steps as Choose, which belongs to a fixture this one does not derive from.
        occupancy->setCurrentIndex(occupancy->findText(QStringLiteral("Standby")));
        emit occupancy->activated(occupancy->currentIndex());
        EXPECT_TRUE(sheet.PressButton(pluginkit::SheetButton::Apply));
        // Read back from lonsim by a fetch of its own.
        monitoring::PointAccess access(*monitoring::g_pMonitoredController);
        // Uses the monitored controller set while the sheet is open, so it must stay inside the
        // callback. A fetch separate from the page's shows that the value is in lonsim and not
        // merely in the list.
        const std::optional<pluginkit::CConfigImage> held =
            monitoring::FetchNamedNV(access, ctype::VN36A, QStringLiteral("nviManOcc_0"));
        EXPECT_TRUE(held);
        if (held) {
            EXPECT_EQ(held->EnumName(QStringLiteral("nviManOcc1")), QStringLiteral("Standby"));
        }
        EXPECT_TRUE(sheet.PollTimerRunning());
        return 2;
    });
    EXPECT_FALSE(messages().texts().contains(QStringLiteral("Failed in Fetch NV Selector")));
}

// Only a K2410 checks the in-use NV before a file transfer: another tool's claim there is told by
// message 94, once, and the read ends without the two further attempts.
TEST_F(LoopPages, AFileVariableAnotherToolHoldsIsToldOnce)
{
    // The thermostat comes from the base site, not from the lines this fixture adds. Both the
    // fault setting and the in-use NV get the same claim, the NV with its high byte first: 0xFA81
    // is FA 81.
    lonsim::Device& thermostat = *Devices().device(kK2410);
    thermostat.faults.busyInUse = 0xFA81;
    thermostat.nvByName("nviInUse")->value = {0xFA, 0x81};
    const ControllerData r = Record(QLatin1String(kK2410));
    monitoring::CControllerDBListAndUpdate controller(r.Network_ID, r.Subnet_ID, r.Controller_ID);
    QStringList told;
    // Collects the texts the configuration reader passes to its callback, so the test can count
    // them without a sheet.
    monitoring::ControllerConfig config(controller, [&](const QString& text) { told << text; });
    // A marker value: a failed read must leave the caller's string as it was, neither cleared nor
    // partly filled.
    QString hex = QStringLiteral("kept");
    const size_t from = thermostat.log.size();
    EXPECT_FALSE(config.ReadFileVariable(QStringLiteral("nciConfig"), hex));
    EXPECT_EQ(told, QStringList{"Some other external device has logged into the thermostat and hence Lumetra has "
                                "lost its logon session with the thermostat. Improper configuration status of the "
                                "variables might be displayed in the summary screen."});
    EXPECT_EQ(hex, QStringLiteral("kept"));
    // One fetch shows that the read ended at the first refusal; with the two further attempts
    // there would have been three.
    EXPECT_EQ(plugintest::WireWords(thermostat, from).count(QStringLiteral("fetch nviInUse")), 1);
}

} // namespace
