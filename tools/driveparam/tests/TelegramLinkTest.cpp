/*
 * The serial link is tested from the calls that start an exchange down to the bytes a simulated
 * drive receives. Each test sets values or a fault in the simulator, starts a read or write, and
 * then compares the result, the status in state() and the payloads that arrived. Waiting runs on
 * the test's own clock in steps of 300 ms, so the elapsed time can be checked against the number
 * of timeouts. Status 508 stands for an exchange refused to the end, 509 for one that got no
 * answer.
 */
#include "ConfigFiles.h"
#include "DrivanaEvents.h"
#include "IniFile.h"
#include "DriveLinkFixture.h"
#include "SUGLOBAL.h"
#include "SUSERIAL.h"
#include "TestSupport.h"

#include <QRegularExpression>

namespace rotavel {
namespace {

using drivesim::DriveSimulator;
using drivesim::Faults;

// Adds a count of repetitions to the link fixture, whose simulated drive records each payload
// after the framing is taken off.
class TelegramLink : public test::DriveLinkTest {
protected:
    // The number of times one payload (sequence number aside) came in.
    int copiesOf(const QByteArray& payload)
    {
        // The first byte carries the sequence number, which the link may set itself; leaving it
        // out lets a test look for the payload it passed in.
        int n = 0;
        for (const auto& p : drive.payloads())
            if (p.payload.mid(1) == payload.mid(1))
                ++n;
        return n;
    }
};

TEST_F(TelegramLink, AReadOfAnAreaItemReturnsItsValue)
{
    drive.setArea(2, 10, 4321);
    drive.setArea(2, 11, -1);
    // ReadItemByArea takes the area in the top hex digit, 0x2000, while ReadDriveValue takes the
    // plain number 2.
    EXPECT_EQ(SUGLOBAL::ReadItemByArea(0x2000, 10), 4321);
    EXPECT_EQ(SUSERIAL::ReadDriveValue(2, 11), 65535) << "area 2 is read unsigned";
    drive.setArea(1, 7, -1);
    EXPECT_EQ(SUGLOBAL::ReadItemByArea(0x1000, 7), -1) << "area 1 is read signed";
    ASSERT_EQ(drive.payloadsOfService(2).size(), 2u);
    const QByteArray request = drive.payloadsOfService(2)[0];
    EXPECT_EQ(request.size(), 5);
    // After the sequence byte come the service 2, the item 0x000A and the number of values, 1.
    EXPECT_EQ(request.mid(1), QByteArray::fromHex("02000a01"));
    EXPECT_EQ(testsupport::messages().count(), 0);
}

TEST_F(TelegramLink, ABlockWriteOfSixtyFiveValuesArrivesWhole)
{
    auto& s = state();
    s.App.Area1Values.assign(100, 0);
    // Entry 3 consists of two DLE bytes and entry 4 of two 0xFF bytes, the patterns most likely to
    // be spoiled by framing or sign handling.
    for (int i = 0; i < 65; ++i)
        s.App.Area1Values[size_t(10 + i)] = std::int16_t(i == 3 ? 0x1010 : i == 4 ? -1 : 100 * i);
    // WriteValueBlock has no arguments: service, first index and count must be in state() before
    // the call, and the values come from Area1Values.
    s.WriteRecord.Service = 1;
    s.TransferValue = 10;
    s.TransferCount = 65;
    SUSERIAL::WriteValueBlock();
    EXPECT_EQ(s.WriteRecord.Status, 0);
    ASSERT_EQ(drive.payloadsOfService(1).size(), 1u);
    const QByteArray p = drive.payloadsOfService(1)[0];
    // Four bytes of sequence number, service and index, then 65 values of two bytes. Value 3
    // therefore starts at 4 + 2 * 3 = 10.
    EXPECT_EQ(p.size(), 4 + 130);
    EXPECT_EQ(p.mid(10, 4), QByteArray::fromHex("1010ffff")) << "DLE bytes arrive once, -1 as 0xFF 0xFF";
    const auto area1 = drive.areaValues(1);
    for (int i = 0; i < 65; ++i)
        EXPECT_EQ(area1[size_t(10 + i)], s.App.Area1Values[size_t(10 + i)]) << i;
}

TEST_F(TelegramLink, AReplySplitIntoThreeFramesIsTakenOnceWithEveryFrameAcknowledged)
{
    for (int i = 0; i < 15; ++i)
        drive.setArea(1, i, std::int16_t(1000 + i));
    drive.setFaults(Faults{.replyFrames = 3});
    auto& s = state();
    s.ReadRequest.Class = 0x40;
    s.ReadRequest.Service = 1;
    s.ReadRequest.Index = 0;
    s.ReadCount = 15;
    SUSERIAL::SendReadRequest();
    // Gives the last acknowledgement time to reach the drive before it is counted.
    pump(50);
    EXPECT_EQ(s.ReadRequest.ValueCount, 15);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(s.ReadRequest.Values[size_t(i)], 1000 + i);
    EXPECT_EQ(drive.acknowledgementsReceived(), 3);
    EXPECT_EQ(drive.payloads().size(), 1u) << "no repetition";
}

TEST_F(TelegramLink, NegativeAcknowledgementsRepeatUntilTheFifth)
{
    // Service 13 writes 0 to item 0x34, which is 52.
    const QByteArray write = QByteArray::fromHex("800d00340000");
    drive.setFaults(Faults{.naks = 4});
    EXPECT_TRUE(SUSERIAL::WriteExchange(write, 13));
    // The first transmission and one repetition for each of the four refusals.
    EXPECT_EQ(copiesOf(write), 5);
    EXPECT_EQ(testsupport::messages().count(), 0);

    drive.clearPayloads();
    drive.setFaults(Faults{.naks = 5});
    SUSERIAL::WriteExchange(write, 13);
    EXPECT_EQ(state().WriteRecord.Status, 508);
    EXPECT_EQ(copiesOf(write), 5) << "the fifth is not repeated";
    ASSERT_EQ(testsupport::messages().count(), 1);
    EXPECT_EQ(testsupport::messages().lastText(), SUGLOBAL::Text(52));
    EXPECT_EQ(testsupport::messages().messages()[0].caption, SUGLOBAL::Text(54));
}

TEST_F(TelegramLink, SilenceEndsWithNoAnswerOnVirtualTime)
{
    struct Case {
        Faults faults;
        int timeouts;
    };
    const std::vector<Case> cases = {
        {Faults{.silent = true}, 5},
        {Faults{.ackWithoutReply = true}, 6},
    };
    // Started a little before midnight: the deadlines are on the monotonic clock.
    clock.setNow(QDateTime(QDate(2026, 1, 5), QTime(23, 59, 59, 800)));
    for (const Case& c : cases) {
        drive.setFaults(c.faults);
        // Lets traffic from the case before run out, so that it is not counted after
        // clearPayloads().
        pump(100);
        drive.clearPayloads();
        testsupport::messages().clear();
        const std::uint64_t start = now();
        EXPECT_FALSE(SUSERIAL::ReadDriveValue(2, 5).has_value());
        const std::uint64_t elapsed = now() - start;
        EXPECT_EQ(state().ReadRequest.ReplyStatus, 509);
        // Five timeouts give 1500 to just under 1800 ms, six give 1800 to just under 2100 ms. The
        // upper bound is one timeout more, so an extra repetition would fail the test.
        EXPECT_GE(elapsed, std::uint64_t(300 * c.timeouts));
        EXPECT_LT(elapsed, std::uint64_t(300 * c.timeouts + 300));
        drive.waitForPayloads(size_t(c.timeouts), 200);
        EXPECT_EQ(int(drive.payloadsOfService(2).size()), c.timeouts) << "first transmission and repetitions";
        EXPECT_EQ(testsupport::messages().count(), 1);
    }
}

TEST_F(TelegramLink, AReadAcknowledgedEveryTimeStillEndsAfterSixTimeouts)
{
    // The drive acknowledges each repetition (closing the exchange) but never answers.
    drive.setFaults(Faults{.ackWithoutReply = true});
    const std::uint64_t start = now();
    EXPECT_FALSE(SUSERIAL::ReadDriveValue(1, 3).has_value());
    // If each acknowledgement started the count of timeouts again, this read would never end.
    EXPECT_LT(now() - start, std::uint64_t(6 * 300 + 300));
    EXPECT_EQ(state().ReadRequest.ReplyStatus, 509);
}

TEST_F(TelegramLink, AClosedOrVanishedPortWritesNothingAndEndsTheWait)
{
    state().COM_Drivana->close();
    EXPECT_FALSE(SUSERIAL::WriteExchange(QByteArray::fromHex("800d00330000"), 13));
    EXPECT_EQ(state().WriteRecord.Status, 509);
    pump(20);
    EXPECT_TRUE(drive.payloads().empty());

    SUSERIAL::OpenSerialPort();
    ASSERT_TRUE(state().COM_Drivana->isOpen());
    drive.hangUp();
    // The loss of the port is noticed while events are handled, so the loop has to run before
    // isOpen() is checked.
    pump(50);
    EXPECT_FALSE(state().COM_Drivana->isOpen()) << "the port that disappeared is closed";
    testsupport::messages().clear();
    const std::uint64_t start = now();
    EXPECT_FALSE(SUSERIAL::ReadDriveValue(2, 1).has_value());
    EXPECT_EQ(state().ReadRequest.ReplyStatus, 509);
    EXPECT_LT(now() - start, std::uint64_t(6 * 300 + 300));
    EXPECT_EQ(testsupport::messages().lastText(), SUGLOBAL::Text(52));
}

TEST_F(TelegramLink, AnUnopenablePortGoesToThePortDialogUntilCancelled)
{
    state().COM_Drivana->close();
    IniFile::writeString(settingsFile(), "PORTS", "COM3", test::userDirectory() + "/no-such-port-3");
    IniFile::writeString(settingsFile(), "PORTS", "COM4", test::userDirectory() + "/no-such-port-4");
    state().ProgramSettings.CommPort = 3;
    // Port 3 fails and the dialog picks 4; port 4 fails and the dialog is cancelled. That makes
    // two messages and two dialogs. The cancel flag has to be cleared afterwards, or the next
    // OpenSerialPort() could take it for a new cancel.
    int shown = 0;
    test::testWindows().portsDialog = [&] {
        if (++shown == 2)
            state().PortsDialogCancelled = true;
        else
            state().ProgramSettings.CommPort = 4;
    };
    SUSERIAL::OpenSerialPort();
    EXPECT_EQ(shown, 2);
    EXPECT_FALSE(state().COM_Drivana->isOpen());
    EXPECT_FALSE(state().PortsDialogCancelled) << "reset after it was seen";
    const auto texts = testsupport::messages().texts();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0], SUGLOBAL::Text(44) + " 3 " + SUGLOBAL::Text(45));
    EXPECT_EQ(texts[1], SUGLOBAL::Text(44) + " 4 " + SUGLOBAL::Text(45));

    // Port 0 is refused by its number alone, with a message of its own, and the dialog's choice is
    // then tried in the same call.
    state().ProgramSettings.CommPort = 0;
    test::testWindows().portsDialog = [&] { state().ProgramSettings.CommPort = 1; };
    testsupport::messages().clear();
    SUSERIAL::OpenSerialPort();
    EXPECT_EQ(testsupport::messages().lastText(), "Invalid port number");
    EXPECT_TRUE(state().COM_Drivana->isOpen()) << "opened with the port chosen in the dialog";
}

TEST_F(TelegramLink, SequenceNumbersRunZeroToFifteen)
{
    for (int i = 0; i < 17; ++i)
        SUGLOBAL::ClearCommandItem52();
    const auto writes = drive.payloadsOfService(13);
    ASSERT_EQ(writes.size(), 17u);
    // The number fills the low four bits below 0x80: 0x80 to 0x8F, and the seventeenth write is
    // 0x80 again. The test counts on no telegram having been sent before the loop.
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(std::uint8_t(writes[size_t(i)][0]), 0x80 + i % 16) << i;
}

TEST_F(TelegramLink, ABadCheckByteIsAnsweredWithANegativeAcknowledgementAndTheRepetitionTaken)
{
    drive.setArea(3, 4, 77);
    drive.setFaults(Faults{.badChecks = 1});
    // The damaged frame is refused once and the drive sends it again, so the caller sees only the
    // right value.
    EXPECT_EQ(SUSERIAL::ReadDriveValue(3, 4), 77);
    EXPECT_EQ(drive.negativeAcknowledgementsReceived(), 1);
}

TEST_F(TelegramLink, RepliesForAnotherIndexOrServiceAndLateRepliesAreDropped)
{
    drive.setArea(2, 5, 55);
    drive.setFaults(Faults{.otherIndex = true});
    EXPECT_FALSE(SUSERIAL::ReadDriveValue(2, 5).has_value());
    drive.setFaults(Faults{.otherService = true});
    EXPECT_FALSE(SUSERIAL::ReadDriveValue(1, 5).has_value());

    // A reply that comes after the program repeated: the second copy answers the open read, the
    // first arrives for a read of another item and is dropped.
    drive.setFaults(Faults{.replyDelayMs = 400});
    drive.setArea(2, 6, 66);
    EXPECT_EQ(SUSERIAL::ReadDriveValue(2, 5), 55);
    drive.setFaults(Faults{});
    // A late answer carries index 5 and this read waits for index 6, so 55 must not be returned.
    // The pause that follows lets the rest arrive while no read is open.
    EXPECT_EQ(SUSERIAL::ReadDriveValue(2, 6), 66);
    pump(1000);
    EXPECT_EQ(SUSERIAL::ReadDriveValue(2, 6), 66);
}

TEST_F(TelegramLink, TheCaptureFileWritesOneLinePerTelegram)
{
    const QString path = test::userDirectory() + "/capture.txt";
    ASSERT_TRUE(DrivanaEvents::OpenCapture(path));
    drive.setArea(2, 16, 0x0410); // DLEs in the reply
    EXPECT_EQ(SUSERIAL::ReadDriveValue(2, 16), 0x0410);
    pump(20);
    DrivanaEvents::CloseCapture();
    const QString text = QString::fromLatin1(test::readFile(path));
    const QStringList lines = text.split("\r\n");
    ASSERT_GE(lines.size(), 2) << text.toStdString();
    // DLE ACK, then the reply 0xC0+seq, 2, 0, 16, 4, 16 with its 16s doubled on the wire; the line
    // ends after the check byte.
    EXPECT_TRUE(QRegularExpression("^ DLE  ACK  DLE  STX  \\d+  STX  0  DLE  DLE  4  DLE  DLE  DLE  ETX  \\d+ $")
                    .match(lines[0])
                    .hasMatch())
        << lines[0].toStdString();
    EXPECT_TRUE(QRegularExpression("^[0-9.]+  [0-9]+  [0-9]+  $").match(lines[1]).hasMatch()) << lines[1].toStdString();
    // DLE ACK is two characters. The reply is thirteen: DLE STX, six text bytes of which two are
    // doubled, DLE ETX and the check byte.
    EXPECT_EQ(state().ReceivedCharCount, 2 + 13);
}

TEST_F(TelegramLink, WithoutCaptureCharactersStillReachTheReceiverAndAreCounted)
{
    drive.setArea(2, 3, 9);
    EXPECT_EQ(SUSERIAL::ReadDriveValue(2, 3), 9);
    pump(20);
    // No byte of this reply is 16, so nothing is doubled and it is two characters shorter than the
    // one in the capture test.
    EXPECT_EQ(state().ReceivedCharCount, 2 + 11);
}

} // namespace
} // namespace rotavel
