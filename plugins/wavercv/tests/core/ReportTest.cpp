// The receiver's section of the project documentation.
#include "CWirelessReceiver.h"
#include "ReceiverReport.h"
#include "WavercvFixture.h"

#include <cstdio>

namespace {

// Compares the whole text of the section, spaces included. Written produces it through both ways
// of loading and expects the same result, so each test covers LoadForReport and Load together.
class Report : public WavercvTest {
protected:
    // The section as the export writes it, from the candidates at the used slots alone; it must be
    // the one the whole list of candidates gives.
    QString Written()
    {
        const QString section = WrittenAfter([](wavercv::CWirelessReceiver& receiver) { receiver.LoadForReport(); });
        EXPECT_EQ(section, WrittenAfter([](wavercv::CWirelessReceiver& receiver) { receiver.Load(); }));
        return section;
    }
    // Builds a new receiver on each call, so nothing from one load can carry over into the other.
    // The loader is a plain function pointer, which only lambdas without captures convert to.
    QString WrittenAfter(void (*load)(wavercv::CWirelessReceiver&))
    {
        wavercv::CWirelessReceiver receiver(context());
        load(receiver);
        return QString::fromLatin1(testsupport::written(
            [&](std::FILE* file) { wavercv::WriteReceiverReport(file, receiver, QLatin1String(kReceiver)); }));
    }
};

// Must stay above kHead, which is built from it: globals in one source file are initialised in
// order.
const QString kRule = QString(70, QLatin1Char('='));
const QString kHead = "\n\n" + kRule + "\n           Wireless Receiver Configuration Summary -- RF_1\n" + kRule +
                      "\n        \n        \n        Low battery alarm refresh rate        : ";

TEST_F(Report, AReceiverWithoutSensorsHasItsTitleAnEmptyHeadingAndItsRefreshRateOnly)
{
    EXPECT_EQ(Written(), kHead + "24 hrs.");
}

TEST_F(Report, UsedSlotsAreColumnsOfTheSensorsTable)
{
    // Gives UV_A an alarm manager, the source of HMR_X in the last line of the table.
    Bind("UV_A", "nvoAlarm", "HMR_X", "nviAlarm");
    // Slot 5 names the building manager's address: no controller a sensor feeds is there.
    StoreSlots({{0, "012345", 0, 0}, {3, "0abcde", 1, 5}, {5, "011111", 1, 20}});
    StoreNames({"Lobby", "", "", "Office", "", "Hall", "", "", "", "", "", "", "", ""});
    // The image is hex text, so 30 is 3 * 16 = 48 hours.
    StoreFV("nciAlarmRefreshRate", "30");
    const QString dashes(70, QLatin1Char('-')), stars(70, QLatin1Char('*'));
    // Slots 0, 3 and 5 appear as Sensor1, Sensor4 and Sensor6. Subnet 1, node 5 in slot 3 resolves
    // to UV_A, while node 20 in slot 5 is HMR_X itself, so that column stays blank below its
    // address.
    EXPECT_EQ(Written(), kHead + "48 hrs.\n\n" + kRule + "\n                         Sensors Information\n" + kRule +
                             "\n\n" + dashes +
                             "\n                | Sensor1          Sensor4          Sensor6          \n" + dashes +
                             "\nName            | Lobby            Office           Hall             "
                             "\nAddresss        | 1-23-45          a-bc-de          1-11-11          "
                             "\nAssigned VN31   |                  UV_A                              "
                             "\nAlarm VN36A     |                  HMR_X                             \n" +
                             dashes + "\n\n\n" + stars + "\n                      End - Sensors Information\n" + stars +
                             "\n\n");
}

} // namespace
