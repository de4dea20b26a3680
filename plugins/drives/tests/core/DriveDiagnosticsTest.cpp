// Diagnostics and reset against the simulated drives, on virtual time: the value each mode reads,
// the reset command until the value reads back 0, and a drive that does not answer.
#include "DriveDiagnostics.h"
#include "DriveFixture.h"

namespace {

using drives::CDriveDiagnostics;
using drives::DiagnosticsMode;

// Puts values straight into the simulated drives' network variables and reads back, from each
// device's log, what the code under test sent.
class DriveDiagnosticsTest : public drivetest::DriveTest {
protected:
    bool UseSite() const override { return true; }
    // The name has to be one of the simulated devices: the helper hands out a reference and has no
    // null case.
    lonsim::Device& Drive(const char* name) { return *Devices().device(name); }
    void SetValue(const char* device, int index, int value)
    {
        // The two bytes go in high byte first, so 0x1234 is stored as 12 34.
        lonproto::NvEntry* nv = Drive(device).nvByIndex(std::uint16_t(index));
        // A fatal assertion returns from this helper alone; the calling test runs on. It keeps the
        // next statement from using a null entry.
        ASSERT_NE(nv, nullptr) << index;
        nv->value = {std::uint8_t(value >> 8), std::uint8_t(value)};
    }
    // The NV updates the device took, as "index:hex".
    QStringList Updates(const char* device)
    {
        QStringList updates;
        lonsim::Device& d = Drive(device);
        // An update has 10 in the top two bits of its first byte, so 0x80 to 0xBF pass. More than
        // two bytes are required, as the first two hold the selector and the value follows.
        for (const lonsim::LogEntry& entry : d.log)
            if (!entry.apdu.empty() && (entry.apdu[0] & 0xC0) == 0x80 && entry.apdu.size() > 2) {
                // The selector is the low 14 bits of the first two bytes: 81 23 gives 0x0123.
                const std::uint16_t selector = std::uint16_t(((entry.apdu[0] & 0x3F) << 8) | entry.apdu[1]);
                const lonproto::NvEntry* nv = d.nvBySelector(selector, false);
                // A selector the device does not know shows as index -1, so a stray update fails
                // the comparison instead of vanishing from the list.
                updates << QString::number(nv ? nv->index : -1) + ':' +
                               QString::fromStdString(lonproto::hex(lonproto::Bytes(entry.apdu.begin() + 2, entry.apdu.end())));
            }
        return updates;
    }
};

// Diagnostics mode shows a fault code as the model's own text with the number after it, so 7 reads
// differently on the two drives. Reset mode shows the plain decimal number: 0x1234 is 4660. A
// value of 0 leaves Reset disabled in both modes.
TEST_F(DriveDiagnosticsTest, EachModeReadsItsValueAndShowsItInItsForm)
{
    const struct {
        const char* device;
        const drives::DriveModel& model;
        DiagnosticsMode mode;
        int index;
        int value;
        const char* shown;
        bool resetEnabled;
    } cases[] = {
        {"VFD", drives::VfdModel(), DiagnosticsMode::Diagnostics, 5, 7, "Unknown Fault (7)", true},
        {"TK", drives::TkModel(), DiagnosticsMode::Diagnostics, 37, 7, "Saturation trip (7)", true},
        {"VFD", drives::VfdModel(), DiagnosticsMode::Diagnostics, 5, 0, "No Fault (0)", false},
        {"TK", drives::TkModel(), DiagnosticsMode::Diagnostics, 37, 0, "No Fault (0)", false},
        {"VFD", drives::VfdModel(), DiagnosticsMode::Reset, 4, 0x1234, "4660", true},
        {"TK", drives::TkModel(), DiagnosticsMode::Reset, 36, 0, "0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " " + c.shown);
        SetValue(c.device, c.index, c.value);
        // The record has to belong to the device whose value was just set; the model's tk flag
        // picks it.
        CDriveDiagnostics diagnostics(c.model, c.mode, c.model.tk ? tk : vfd);
        EXPECT_EQ(diagnostics.Refresh(), CDriveDiagnostics::Outcome::Done);
        EXPECT_EQ(diagnostics.ValueText(), c.shown);
        EXPECT_EQ(diagnostics.ResetEnabled(), c.resetEnabled);
    }
}

// The variable written is not the one read: on the VFD, index 5 is read and index 10 takes the
// command. The VFD's commands are one byte, the TK's two.
TEST_F(DriveDiagnosticsTest, AResetSendsTheModelsCommandAndReadsBackZeroAfterItsWait)
{
    const struct {
        const char* device;
        const drives::DriveModel& model;
        DiagnosticsMode mode;
        int readIndex;
        const char* update;
        std::uint64_t waitMs;
    } cases[] = {
        {"VFD", drives::VfdModel(), DiagnosticsMode::Diagnostics, 5, "10:01", 1000},
        {"VFD", drives::VfdModel(), DiagnosticsMode::Reset, 4, "11:01", 1000},
        {"TK", drives::TkModel(), DiagnosticsMode::Diagnostics, 37, "11:0101", 10000},
        {"TK", drives::TkModel(), DiagnosticsMode::Reset, 36, "12:0001", 10000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.update);
        // Starting from 9 makes the 0 checked below a result of the reset, not of the starting
        // state.
        SetValue(c.device, c.readIndex, 9);
        // Cleared per case, as the two cases of a drive share one device and its log.
        Drive(c.device).log.clear();
        CDriveDiagnostics diagnostics(c.model, c.mode, c.model.tk ? tk : vfd);
        ASSERT_EQ(diagnostics.Refresh(), CDriveDiagnostics::Outcome::Done);
        // Taken after Refresh, so that the difference covers the reset alone.
        const std::uint64_t before = m_clock.tickCount();
        EXPECT_EQ(diagnostics.Reset(), CDriveDiagnostics::Outcome::Done);
        // A lower bound, because the exchanges with the drive may move the virtual clock as well.
        EXPECT_GE(m_clock.tickCount() - before, c.waitMs);
        EXPECT_EQ(Updates(c.device), QStringList{c.update});
        EXPECT_EQ(diagnostics.Value(), 0);
        EXPECT_FALSE(diagnostics.ResetEnabled());
    }
}

TEST_F(DriveDiagnosticsTest, ADriveThatKeepsItsValueGetsThreeCommandsThenTheResetFails)
{
    // With this fault the value does not return to 0 after a command, so each read back still
    // finds 7.
    Drive("VFD").faults.driveKeepsReading = true;
    SetValue("VFD", 5, 7);
    CDriveDiagnostics diagnostics(drives::VfdModel(), DiagnosticsMode::Diagnostics, vfd);
    ASSERT_EQ(diagnostics.Refresh(), CDriveDiagnostics::Outcome::Done);
    // Drops whatever Refresh left in the log; the three updates below are then the reset's own.
    Drive("VFD").log.clear();
    EXPECT_EQ(diagnostics.Reset(), CDriveDiagnostics::Outcome::ResetFailed);
    EXPECT_EQ(Updates("VFD"), QStringList({"10:01", "10:01", "10:01"}));
    EXPECT_EQ(diagnostics.ValueText(), "Unknown Fault (7)") << "the last value shown stays";
}

// Each call reports the silence in its own way: a false status, NotResponding with an empty text,
// and a reset that already ends at the selector.
TEST_F(DriveDiagnosticsTest, ASilentDriveAnswersNeitherTheStatusNorTheValue)
{
    Drive("TK").faults.noAnswer = true;
    CDriveDiagnostics diagnostics(drives::TkModel(), DiagnosticsMode::Diagnostics, tk);
    EXPECT_FALSE(diagnostics.QueryStatus());
    EXPECT_EQ(diagnostics.Refresh(), CDriveDiagnostics::Outcome::NotResponding);
    EXPECT_EQ(diagnostics.ValueText(), QString());
    EXPECT_EQ(diagnostics.Reset(), CDriveDiagnostics::Outcome::SelectorFailed);
}

} // namespace
