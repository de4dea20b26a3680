// Site descriptions.
#include "SiteFile.h"
#include "Simulator.h"
#include "TestSupport.h"

#include "Clock.h"

#include <gtest/gtest.h>

using namespace lonsim;

// These tests hand a site text to parseSite, or to a Simulator, and then read the devices built
// from it: their NVs, files, memory and faults. When a text is wrong, parseSite returns a result
// that tests false and puts the reason in error, so a test asserts on the result before it touches
// a device. This text has two devices, one that uses the tables and the faults and one that gives
// its program ID as text.
TEST(SiteFile, ADeviceLineAndItsTables)
{
    std::string error;
    auto devices = parseSite(R"(
# a commented line
device VN-1 type=30 neuron=0123456789AB domain=2C subnet=3 node=4 state=12
  nv 5 nroPgmVer 6 000000000A02
  nv 8 nviInUse 2
  nv 9 nroFileDirectory 2
  file 1 300
  file 2 8 00
  bytes 2 A1A2
  bytes 6 B1B2
  memfile 0 25 AABB
  fault fail 0x73
  fault busy-in-use FA81
  fault drive-keeps-reading
  fault refuse-file-position 2
device RUDE program=RUDE10 neuron=050505050505
)",
                             &error);
    ASSERT_TRUE(devices) << error;
    ASSERT_EQ(devices->size(), 2u);
    Device& d = *(*devices)[0];
    EXPECT_EQ(d.name, "VN-1");
    EXPECT_EQ(d.type, 30);
    // The line gives a type and no program ID, so the ID is made from the type: 30 is 0x1e, its
    // last byte.
    EXPECT_EQ(lonproto::programIdText(d.programId()), "9:00000:0000:00:00:1e");
    EXPECT_EQ(d.memory[20], 30); // last program ID byte in the read-only structure
    EXPECT_EQ(d.state, 12);
    // The one-byte domain ID 2C is padded to six bytes; then come subnet 03, node 4 with its top
    // bit set (84) and the ID's length, 01.
    EXPECT_EQ(lonproto::hex(d.domains[0].bytes()), "2C0000000000038401000000000000");
    EXPECT_EQ(lonproto::hex(d.nvByIndex(5)->value), "000000000A02");
    EXPECT_TRUE(d.nvByIndex(5)->isOutput());
    // The NV line names no selector, so the NV has the one of an unbound NV: 0x3FFF less its
    // index.
    EXPECT_EQ(d.nvByIndex(5)->selector(), 0x3FFF - 5);
    // The nv line gives no value for nviInUse; what is read here comes from the busy-in-use fault
    // further down the text.
    EXPECT_EQ(lonproto::hex(d.nvByIndex(8)->value), "FA81"); // the busy value from the start
    EXPECT_EQ(d.files[1].size(), 300u);
    // A file given by its size alone is not left at zero: byte 299 holds the low byte of its own
    // position, 43.
    EXPECT_EQ(d.files[1][299], 299 & 0xFF);
    // File 2 is 8 bytes of zeros, and the two bytes lines patch it at offsets 2 and 6. The second
    // one ends exactly at the file's end, 6 + 2 = 8, which is still allowed.
    EXPECT_EQ(lonproto::hex(d.files[2]), "0000A1A20000B1B2") << "each bytes line into the file before it";
    // The two bytes given are followed by 23 zeros up to the size of 25, hence the 46 hex digits.
    EXPECT_EQ(lonproto::hex(d.memoryFile(0)), "AABB" + std::string(46, '0'));
    EXPECT_EQ(lonproto::hex(d.nvByIndex(9)->value), "2000"); // directory address
    EXPECT_TRUE(d.faults.failCodes.count(0x73));
    EXPECT_TRUE(d.faults.driveKeepsReading);
    EXPECT_EQ(d.faults.refuseFilePositions, 2);

    Device& rude = *(*devices)[1];
    EXPECT_EQ(lonproto::programIdText(rude.programId()), "RUDE10");
    EXPECT_EQ(rude.state, lonproto::kUnconfigured); // no domain given
}

TEST(SiteFile, WhatTheStatusReportsTheAliasesAndTheDeviceName)
{
    std::string error;
    auto devices = parseSite(R"(
device FCU-1 type=10 neuron=010203040506 counters=1,2,3,4,65535 resetcause=0x14 errorlog=147 devicename=AHU_NORTH
  nv 18 nciDeviceName 18
device FCU-2 type=10 neuron=010203040507 model=14 minormodel=3 version=20 aliases=2
)",
                             &error);
    ASSERT_TRUE(devices) << error;
    // The five counters are read in the order of the list, so a change of that order would show
    // here as swapped values.
    const lonproto::NodeStatus& s = (*devices)[0]->status;
    EXPECT_EQ(s.transmitErrors, 1);
    EXPECT_EQ(s.transactionTimeouts, 2);
    EXPECT_EQ(s.receiveTransactionsFull, 3);
    EXPECT_EQ(s.lostMessages, 4);
    EXPECT_EQ(s.missedMessages, 65535);
    EXPECT_EQ(s.resetCause, 0x14);
    EXPECT_EQ(s.errorLog, 147);
    EXPECT_EQ(s.model, 0) << "a Neuron 3150 unless the site says";
    EXPECT_EQ((*devices)[0]->aliases.size(), lonproto::Node::kDefaultAliases);
    const Device& other = *(*devices)[1];
    EXPECT_EQ(other.status.model, 14);
    EXPECT_EQ(other.minorModel, 3);
    EXPECT_EQ(other.status.version, 20);
    EXPECT_EQ(other.aliases.size(), 2u);
    // The nine characters of AHU_NORTH are followed by nine zeros, filling the 18 bytes of the NV.
    // The name stands on the device line, before the NV that takes it is declared.
    EXPECT_EQ(lonproto::hex((*devices)[0]->nvByIndex(18)->value), "4148555F4E4F52544800000000000000" "0000");
    EXPECT_EQ((*devices)[1]->status.resetCause, lonproto::kResetPowerUp) << "the defaults stay";
    // The dump writes the reset cause in decimal: the 0x14 of the site text appears as 20.
    EXPECT_NE((*devices)[0]->dump().find("errorLog=147 resetCause=20 counters=1,2,3,4,65535 requests=0"),
              std::string::npos);

    const std::pair<const char*, const char*> mistakes[] = {
        {"device A counters=1,2,3,4", "line 1: bad value: counters=1,2,3,4"},
        {"device A counters=1,2,3,4,5,6", "line 1: bad value: counters=1,2,3,4,5,6"},
        {"device A counters=1,2,3,4,65536", "line 1: bad value: counters=1,2,3,4,65536"},
        {"device A errorlog=256", "line 1: bad value: errorlog=256"},
        {"device A model=256", "line 1: bad value: model=256"},
        {"device A minormodel=16", "line 1: bad value: minormodel=16"},
        {"device A aliases=-1", "line 1: bad value: aliases=-1"},
        {"device A devicename=X", "line 1: devicename: no nciDeviceName NV that holds X"},
        {"device A devicename=ABC\nnv 18 nciDeviceName 2", "line 1: devicename: no nciDeviceName NV that holds ABC"},
    };
    for (const auto& [text, why] : mistakes) {
        EXPECT_FALSE(parseSite(text, &error)) << text;
        EXPECT_EQ(error, why);
    }
}

TEST(SiteFile, MistakesNameTheirLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"nv 1 x 2", "line 1: nv before any device"},
        {"device", "line 1: device needs a name"},
        {"device A type=x", "line 1: bad value: type=x"},
        {"device A domain=1234", "line 1: bad value: domain=1234"},
        {"device A\nnv 1 nviX 300", "line 2: bad nv index or size"},
        {"device A\nnv 1 nviX 2 XYZ", "line 2: bad nv value: XYZ"},
        {"device A\nfault explode", "line 2: unknown fault: explode"},
        {"device A\nfault busy-in-use 12", "line 2: busy-in-use takes 4 hex digits"},
        {"device A\nwidget", "line 2: unknown line: widget"},
        {"device A\nbytes 0 AA", "line 2: bytes before any file line"},
        {"device A\nfile 1 4\nmemfile 0 4\nbytes 0 AA", "line 4: bytes before any file line"},
        {"device A\nfile 1 4\nbytes 3 AABB", "line 3: bytes past the end of file 1"},
        {"device A\nfile 1 4\nbytes 1", "line 3: bytes OFFSET HEX"},
        // The directory has entries for indices 0 to 254 only.
        {"device A\nmemfile 255 4", "line 2: memory file does not fit"},
        {"device A\nmemfile 55555 64", "line 2: memory file does not fit"},
    };
    for (const auto& [text, expected] : cases) {
        std::string error;
        EXPECT_FALSE(parseSite(text, &error)) << text;
        EXPECT_EQ(error, expected) << text;
    }
}

TEST(SiteFile, TheDemoSiteLoads)
{
    // The path is taken from the source tree, so the site shipped with the simulator is the one
    // tested: a mistake made when editing it fails here.
    const std::string path = testsupport::sourcePath("sim/sites/demo.site").toStdString();
    Simulator sim;
    std::string error;
    ASSERT_TRUE(sim.loadSiteFile(path, &error)) << error;
    EXPECT_NE(sim.device("VN36A-Main"), nullptr);
    EXPECT_EQ(sim.device("Adapter-1")->state, lonproto::kUnconfigured);
}

TEST(SiteFile, TheLastMemoryFileIndexHasItsDirectoryEntry)
{
    std::string error;
    auto devices = parseSite("device A\n  memfile 254 3 0102\n  memfile 0 2\n", &error);
    ASSERT_TRUE(devices) << error;
    Device& d = *(*devices)[0];
    EXPECT_EQ(d.memory[Device::kDirectoryAddress + 1], 255); // the count covers index 254
    EXPECT_EQ(lonproto::hex(d.memoryFile(254)), "010200");
    // The directory starts with two bytes for the count, and then has five bytes per index. The
    // entry of index 254 is therefore 1272 bytes into it, also when the indices before it have no
    // file.
    const std::size_t entry = Device::kDirectoryAddress + 2 + 5u * 254;
    EXPECT_EQ(d.memory[entry + 1], 3);
    // An entry ends with the file's address, high byte first. File 254 stands first in the text
    // and so gets the first place in the file area, ahead of file 0: places go by the order of the
    // lines, not by index.
    EXPECT_EQ((d.memory[entry + 3] << 8) | d.memory[entry + 4], Device::kMemoryFilesAddress);
}

// A file given as "defaults" holds what a new device of the model holds: each file variable's
// catalogue default at its place, zeros between; a live device's sensors move with the clock.
TEST(SiteFile, FactoryFilesAndLiveReadings)
{
    // The clock is not passed to the simulator; its devices follow the platform clock. Being
    // declared first, it is also destroyed last.
    platform::VirtualClock clock;
    Simulator sim;
    std::string error;
    ASSERT_TRUE(sim.loadSite("device UV type=19 neuron=000000000041\n  memfile 0 103 defaults\n"
                             "device K2410 type=46 neuron=000000000042 live=1\n"
                             "device K2410-STILL type=46 neuron=000000000043\n",
                             &error))
        << error;
    const lonproto::Bytes file = sim.device("UV")->memoryFile(0);
    ASSERT_EQ(file.size(), 103u);
    EXPECT_EQ(lonproto::hex(lonproto::Bytes(file.begin() + 83, file.begin() + 85)), "00B4"); // bypass 180 min
    EXPECT_EQ(lonproto::hex(lonproto::Bytes(file.begin() + 79, file.begin() + 81)), "0320"); // CO2 800 ppm

    // Fetches nvoData1 as the network would and takes the temperature from the reply. Two bytes,
    // the code and the index, come before the value, so reply bytes 4 and 5 are value bytes 2 and
    // 3. The cast to 16 bits signed keeps a reading below zero negative.
    auto spaceTemp = [&](const char* name) {
        Device& d = *sim.device(name);
        lonproto::Packet in;
        in.apdu = {lonproto::code::kNvFetch, std::uint8_t(d.nvByName("nvoData1")->index)};
        const std::optional<lonproto::Bytes> reply = d.process(in);
        EXPECT_TRUE(reply && reply->size() >= 6);
        return reply && reply->size() >= 6 ? std::int16_t(((*reply)[4] << 8) | (*reply)[5]) : std::int16_t(0);
    };
    const int first = spaceTemp("K2410");
    clock.advance(120000);
    const int later = spaceTemp("K2410");
    EXPECT_NE(first, later);
    for (int t : {first, later}) {
        EXPECT_GE(t, 2140); // hundredths of a degree C about 22
        EXPECT_LE(t, 2260);
    }
    EXPECT_EQ(spaceTemp("K2410-STILL"), 0);
    clock.advance(120000);
    EXPECT_EQ(spaceTemp("K2410-STILL"), 0);
}

// A device that drops off the channel for a moment: from the N-th request COUNT requests go
// unanswered, the retries of the last one too, and then it answers again.
TEST(SiteFile, ASilenceOfSomeRequestsEndsAfterThem)
{
    std::string error;
    auto devices = parseSite("device A type=1 neuron=000000000001 domain=12 subnet=1 node=5\n"
                             "  fault silent-from 2 2\n",
                             &error);
    ASSERT_TRUE(devices) << error;
    Device& d = *(*devices)[0];
    EXPECT_EQ(d.faults.silentFor, 2);
    lonproto::Packet request;
    // The request is addressed by neuron ID and goes in through receive, not process, because the
    // transaction number, which tells a retry from a new request, belongs to the packet and not to
    // its APDU.
    request.pdu = lonproto::PduFormat::Session;
    request.type = lonproto::kRequest;
    request.format = lonproto::AddressFormat::NeuronId;
    request.neuronId = d.neuronId();
    request.srcSubnet = 1;
    request.srcNode = 1;
    request.apdu = {lonproto::code::kQueryStatus};
    // Sends the same request under the given transaction number and returns how many entries the
    // log has; an unanswered request adds none.
    const auto logged = [&](std::uint8_t transaction) {
        request.transaction = transaction;
        d.receive(request);
        return d.log.size();
    };
    EXPECT_EQ(logged(1), 1u);
    // The silence is counted in requests, not in packets. If the retry of transaction 2 counted as
    // well, the two would be used up and transaction 3 would already be answered.
    EXPECT_EQ(logged(2), 1u) << "the second request";
    EXPECT_EQ(logged(2), 1u) << "its retry";
    EXPECT_EQ(logged(3), 1u) << "the third";
    EXPECT_EQ(logged(3), 1u) << "its retry";
    EXPECT_EQ(logged(4), 2u) << "answered again";

    EXPECT_FALSE(parseSite("device A\nfault silent-from 2 x", &error));
}
