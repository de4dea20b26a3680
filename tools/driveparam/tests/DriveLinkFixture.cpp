/*
 * Connects the program's serial port to the simulated drive and lets both run on the virtual
 * clock. SetUp goes in a fixed order: the settings file names the simulator's device, then the
 * settings are loaded, then the port is opened. A test lets time pass with pump() and reads back
 * what arrived with commandsSent().
 */
#include "DriveLinkFixture.h"

#include "ConfigFiles.h"
#include "DrivePort.h"
#include "DrivanaEvents.h"
#include "IniFile.h"
#include "SUGLOBAL.h"
#include "SUSERIAL.h"

namespace rotavel::test {

void DriveLinkTest::SetUp()
{
    ASSERT_TRUE(drive.isOpen());
    // Time moves only while the program waits and no telegram or answer is under way, however slow
    // the machine: not while bytes one end sent have not reached the other, however long the system
    // takes to carry them.
    clock.setQuantum(2);
    // The port's counters are measured from here, the drive's from its construction with the
    // fixture. If the port has sent 8 bytes since and the drive has received 6, the clock stands
    // still.
    const qint64 sentBefore = state().COM_Drivana->bytesSent(), receivedBefore = state().COM_Drivana->bytesReceived();
    clock.setHold([this, sentBefore, receivedBefore] {
        const DrivePort& port = *state().COM_Drivana;
        return drive.busy() || port.bytesSent() - sentBefore > drive.bytesReceived()
            || drive.bytesSent() > port.bytesReceived() - receivedBefore;
    });
    useData();
    IniFile::writeString(settingsFile(), "PORTS", "COM1", drive.devicePath());
    loadSettingsAndTexts();
    state().WaitStepMilliseconds = 5;
    DrivanaEvents::Install();
    SUSERIAL::OpenSerialPort();
    ASSERT_TRUE(state().COM_Drivana->isOpen());
}

void DriveLinkTest::TearDown()
{
    // The hold reads the drive, which is destroyed before the clock, so it is taken off here.
    state().COM_Drivana->close();
    clock.setHold({});
}

void DriveLinkTest::pump(int milliseconds)
{
    // The loop ends only because DoEvents lets the virtual clock advance.
    const std::uint64_t end = clock.tickCount() + std::uint64_t(milliseconds);
    while (clock.tickCount() < end)
        SUSERIAL::DoEvents();
}

void DriveLinkTest::loadStandardApplication()
{
    SUGLOBAL::LoadFirmwareTable();
    state().App.AppFilePath = shippedDataDirectory() + "/APPLICAT/Standard/STANDRD.AP2";
    SUGLOBAL::LoadApplicationFile();
    ASSERT_FALSE(state().AppLoadFailed);
}

void PrintTo(const Command& c, std::ostream* out)
{
    *out << "{" << c.service << ", " << c.item << ", " << c.value << "}";
}

std::vector<Command> DriveLinkTest::commandsSent() const
{
    std::vector<Command> result;
    for (const auto& p : drive.payloads()) {
        const QByteArray& b = p.payload;
        // A payload that is not six bytes long gets service -1 and matches none of the three.
        const int service = b.size() == 6 ? std::uint8_t(b[1]) : -1;
        if ((std::uint8_t(b[0]) & 0xC0) == 0x80 && (service == 2 || service == 12 || service == 13))
            result.push_back({service, std::uint8_t(b[2]) * 256 + std::uint8_t(b[3]),
                              std::int16_t(std::uint8_t(b[4]) * 256 + std::uint8_t(b[5]))});
    }
    return result;
}

void DriveLinkTest::setDriveApplications()
{
    drive.setApplications({{0, "Basic", "BASICAP1", 10, "Basic speed control"},
                           {1, "Standard", "STANDRD1", 11, "Standard application"},
                           {2, "Pump", "PUMPFAN1", 12, "Pump and fan control"}});
    drive.setActiveApplication(1);
}

} // namespace rotavel::test
