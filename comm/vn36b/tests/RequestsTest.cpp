// The request routines and entry points against the simulated VN36B and its nodes.
// The VN36B records are packed, so their number fields may sit at any address: they go into
// EXPECT_EQ, which binds references, as values (+field).
#include "VN36BServerFixture.h"

#include "Vireon36BEntryPoints.h"
#include "Vireon36BRequests.h"

#include "Paths.h"
#include "TestSupport.h"
#include "VN36BDevice.h"

#include <QDir>
#include <QFile>

#include <cstring>

using vn36bsim::SimController;
using vn36btest::VN36BTest;

namespace {

const char* const kNode = "0a0b0c0d0e0f";

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

class RequestsTest : public VN36BTest {
protected:
    void SetUp() override
    {
        VN36BTest::SetUp();
        serve(certs->server());
        device.attach(*server);
        vn36bsim::SimNode& n = device.addNode(kNode, 1, 10);
        n.nvs[300] = hex("01020304");
        n.nvs[12] = hex("0a28");
        n.files[2] = QByteArray("file two content");
        ASSERT_TRUE(Vireon36BOpenAdapter(kHost, "", "", "admin=secret")) << Vireon36BGetLastError();
        node.Reset();
        vn36b::SetText(node.szNeuronId, kNode);
        vn36b::SetText(node.szHost, kHost);
        node.nRetry = 3;
        node.nRptTimer = 8;
        local = node;
        local.nMode = 1;
    }
    void TearDown() override
    {
        vn36b::SetRequestHookForTests(nullptr);
        VN36BTest::TearDown();
    }
    // The last request record the controller got.
    QByteArray last()
    {
        QByteArray body;
        device.inspect([&](SimController& c) { body = c.bodies.empty() ? QByteArray() : c.bodies.back(); });
        return body;
    }
    std::size_t received()
    {
        std::size_t n = 0;
        device.inspect([&](SimController& c) { n = c.bodies.size(); });
        return n;
    }

    vn36bsim::VN36BDevice device;
    Vireon36BAddress node;
    Vireon36BAddress local;
};

} // namespace

TEST(WireAddressTest, EveryModeAndServiceEncodesAsTheControllerReadsIt)
{
    Vireon36BAddress a;
    vn36b::SetText(a.szNeuronId, "0123456789ab");
    a.nRetry = 3;
    a.nRptTimer = 8;
    struct Case {
        int mode, service, domain, subnet, node, group, size, member;
        const char* tail; // bytes 13 to 19
    };
    const Case cases[] = {
        {1, 3, 1, 5, 9, 0, 0, 0, "fe0060020883 08"},
        {3, 3, 1, 0, 0, 0, 0, 0, "ff0060020883 08"},
        {2, 0, 1, 7, 10, 0, 0, 0, "150700010883 08"},
        {4, 1, 0, 7, 0, 0, 0, 0, "fe0720030883 08"},
        {5, 2, 1, 0, 0, 9, 4, 3, "070940840883 08"},
        {3, 7, 0, 0, 0, 0, 0, 0, "fe0060020883 08"}, // a service type out of range keeps 0x60
    };
    for (const Case& c : cases) {
        a.nMode = c.mode;
        a.nServiceType = c.service;
        a.nDomainIndex = c.domain;
        a.nSubnet = c.subnet;
        a.nNode = c.node;
        a.nGroup = c.group;
        a.nGroupSize = c.size;
        a.nMember = c.member;
        std::uint8_t wire[20];
        vn36b::EncodeWireAddress(a, wire);
        EXPECT_EQ(QByteArray(reinterpret_cast<char*>(wire), 13), QByteArray("0123456789ab", 13)) << c.mode;
        EXPECT_EQ(QByteArray(reinterpret_cast<char*>(wire) + 13, 7).toHex(), QByteArray(c.tail).replace(" ", ""))
            << "mode " << c.mode;
    }
    a.nRetry = 0x13; // each taken as a byte
    a.nRptTimer = 0x21;
    std::uint8_t wire[20];
    vn36b::EncodeWireAddress(a, wire);
    EXPECT_EQ(wire[18], 0x13 | 0x10);
}

TEST(WireAddressTest, HexTextSkipsSeparatorsAndRefusesOtherCharacters)
{
    struct Case {
        const char* text;
        bool ok;
        const char* bytes;
    };
    const Case cases[] = {{"12-34-56 78.9A BC", true, "123456789abc"}, {"12,34", true, "123400000000"},
                          {"123", true, "123000000000"},               {"12G4", false, "000000000000"},
                          {"", true, "000000000000"}};
    for (const Case& c : cases) {
        std::uint8_t out[6];
        EXPECT_EQ(vn36b::HexTextToBytes(c.text, out, 6), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(QByteArray(reinterpret_cast<char*>(out), 6).toHex(), c.bytes) << c.text;
        }
    }
    const std::uint8_t two[6] = {1, 2, 0, 0, 0, 0}, none[6] = {};
    EXPECT_EQ(vn36b::DomainLength(two), 2);
    EXPECT_EQ(vn36b::DomainLength(none), 0);
}

TEST_F(RequestsTest, NVFetchAndConfigurationCarryTheirIndexFields)
{
    Vireon36BNVFetchResp value;
    Vireon36BAnyMsg raw;
    ASSERT_TRUE(Vireon36BMsgNVFetch(300, node, &value, &raw));
    EXPECT_EQ(last().mid(30, 2), hex("2c01"));
    EXPECT_EQ(+value.nLength, 4u) << "the 3-byte index field is not value";
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(value.abValue), 4), hex("01020304"));
    EXPECT_EQ(+raw.nLength, 4u);
    ASSERT_TRUE(Vireon36BMsgNVFetch(12, node, &value, &raw));
    EXPECT_EQ(+value.nLength, 2u);

    struct Case {
        int nv, selector, priority, direction, turnaround, service, index;
        const char* sent; // index field and entry
    };
    const Case cases[] = {{254, 0, 0, 0, 0, 0, 0, "fe0000000000"},
                          {255, 0, 0, 0, 0, 0, 0, "ffff00000000"},
                          {5, 0x1234, 1, 0, 1, 2, 5, "0500009234c5"}};
    for (const Case& c : cases) {
        Vireon36BUpdateNVConfigMsg m;
        m.nIndex = c.nv;
        m.nSelector = c.selector;
        m.uchPriority = std::uint8_t(c.priority);
        m.uchDirection = std::uint8_t(c.direction);
        m.uchTurnaround = std::uint8_t(c.turnaround);
        m.nServiceType = c.service;
        m.nAddressIndex = c.index;
        ASSERT_TRUE(Vireon36BMsgUpdateNVConfig(node, &m)) << c.nv;
        EXPECT_EQ(last().mid(30).toHex(), c.sent) << c.nv;
    }
    Vireon36BQueryNVConfigResp entry;
    ASSERT_TRUE(Vireon36BMsgQueryNVConfig(5, node, &entry, &raw));
    EXPECT_EQ(+entry.nSelector, 0x1234);
    EXPECT_EQ(+entry.nServiceType, 2);
    EXPECT_EQ(+entry.nAddressIndex, 5);
    EXPECT_EQ(entry.uchTurnaround, 1);

    Vireon36BUpdateNVConfigMsg tooBig;
    tooBig.nSelector = 0x4000;
    const std::size_t before = received();
    EXPECT_FALSE(Vireon36BMsgUpdateNVConfig(node, &tooBig));
    EXPECT_EQ(Vireon36BGetLastError(), VN36B_INVALID_ARGUMENTS);
    EXPECT_EQ(received(), before);
}

TEST_F(RequestsTest, DomainEntriesGoAsBytesAndComeBackAsLowerCaseText)
{
    Vireon36BUpdateDomainMsg m;
    // The field holds 12 characters: separators take room from the digits.
    vn36b::SetText(m.szDomainId, "123456789aBC");
    vn36b::SetText(m.szAuthKey, "FFFFFFFFFFFF");
    m.nSubnet = 7;
    m.nNode = 10;
    ASSERT_TRUE(Vireon36BMsgUpdateDomain(node, &m));
    EXPECT_EQ(last().mid(30).toHex(), "00123456789abc078a06ffffffffffff");

    Vireon36BQueryDomainResp back;
    Vireon36BAnyMsg raw;
    ASSERT_TRUE(Vireon36BMsgQueryDomain(0, node, &back, &raw));
    EXPECT_STREQ(back.szDomainId, "123456789abc");
    EXPECT_EQ(+back.nSubnet, 7);
    EXPECT_EQ(+back.nNode, 0x8A) << "the whole node byte";
    EXPECT_STREQ(back.szAuthKey, "ffffffffffff");
    EXPECT_EQ(+raw.nLength, 15u);

    vn36b::SetText(m.szDomainId, "01-02-00.00");
    ASSERT_TRUE(Vireon36BMsgUpdateDomain(node, &m));
    EXPECT_EQ(last().mid(31, 6).toHex(), "010200000000");
    EXPECT_EQ(std::uint8_t(last()[10 + 20 + 1 + 8]), 2) << "domain length";

    const std::size_t before = received();
    vn36b::SetText(m.szDomainId, "12G4");
    EXPECT_FALSE(Vireon36BMsgUpdateDomain(node, &m));
    EXPECT_EQ(Vireon36BGetLastError(), VN36B_INVALID_ARGUMENTS);
    m.nIndex = 2;
    vn36b::SetText(m.szDomainId, "12");
    EXPECT_FALSE(Vireon36BMsgUpdateDomain(node, &m));
    EXPECT_EQ(received(), before) << "nothing was sent";
}

TEST_F(RequestsTest, AddressEntriesOfEveryKindComeBackAsTheyWereWritten)
{
    struct Case {
        const char* what;
        int type, domain, subnet, node, group, size, member, backlog;
        const char* bytes;
        int readType;
    };
    const Case cases[] = {
        {"subnet/node", 1, 1, 4, 9, 0, 0, 0, 0, "89000004", 1},
        {"broadcast", 3, 1, 7, 0, 0, 0, 0, 2, "82000007", 3},
        {"group", 4, 0, 0, 0, 9, 5, 1, 0, "01000009", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Vireon36BUpdateAddressMsg m;
        m.nIndex = 3;
        m.nType = c.type;
        m.nDomainIndex = c.domain;
        m.nSubnet = c.subnet;
        m.nNode = c.node;
        m.nGroup = c.group;
        m.nGroupSize = c.size;
        m.nMember = c.member;
        m.nBacklog = c.backlog;
        ASSERT_TRUE(Vireon36BMsgUpdateAddress(node, &m));
        device.inspect([&](SimController& s) {
            EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(s.nodes[0].addressTable[3].data()), 5).mid(1).toHex(),
                      QByteArray(c.bytes));
            EXPECT_EQ(s.nodes[0].addressTable[3][0], c.type == 4 ? 0x80 + c.size : c.type) << "the type byte";
        });
        Vireon36BQueryAddressResp back;
        Vireon36BAnyMsg raw;
        ASSERT_TRUE(Vireon36BMsgQueryAddress(3, node, &back, &raw));
        EXPECT_EQ(+back.nType, c.readType);
        EXPECT_EQ(+back.nDomainIndex, c.domain);
        EXPECT_EQ(+back.nSubnet, c.subnet);
        EXPECT_EQ(+back.nNode, c.node);
    }
}

TEST_F(RequestsTest, LoginSplitsAtTheFirstEqualsSignAndARefusalLeavesNoConnection)
{
    device.inspect([](SimController& c) { c.password = "pa=ss"; });
    ASSERT_TRUE(Vireon36BCloseAdapter(kHost));
    ASSERT_TRUE(Vireon36BOpenAdapter(kHost, "", "", "admin=pa=ss"));
    QByteArray login;
    device.inspect([&](SimController& c) { login = c.bodies.back(); });
    ASSERT_EQ(login.size(), 72);
    EXPECT_EQ(login.mid(10, 31), QByteArray("admin") + '\0' + QByteArray(25, ' '));
    EXPECT_EQ(login.mid(41, 31), QByteArray("pa=ss") + '\0' + QByteArray(25, ' '));
    ASSERT_TRUE(Vireon36BCloseAdapter(kHost));

    std::shared_ptr<Connection> c;
    EXPECT_FALSE(Vireon36BOpenAdapter(kHost, "", "", "admin=wrong"));
    EXPECT_EQ(Vireon36BGetLastError(), 7);
    EXPECT_EQ(manager().GetConnection(kHost, &c), VN36B_NO_CONNECTION);

    device.inspect([](SimController& c) { c.locked = true; });
    EXPECT_FALSE(Vireon36BOpenAdapter(kHost, "", "", "admin=pa=ss"));
    EXPECT_EQ(Vireon36BGetLastError(), 34);

    const std::size_t before = received();
    EXPECT_FALSE(Vireon36BOpenAdapter(kHost, "", "", "adminpass"));
    EXPECT_EQ(Vireon36BGetLastError(), VN36B_INVALID_ARGUMENTS);
    EXPECT_EQ(received(), before) << "no login was sent";
    EXPECT_EQ(manager().GetConnection(kHost, &c), VN36B_NO_CONNECTION);
    EXPECT_FALSE(Vireon36BOpenAdapter(kHost, "", "", (QByteArray(31, 'u') + "=p").constData()));
    EXPECT_EQ(Vireon36BGetLastError(), VN36B_INVALID_ARGUMENTS);
    EXPECT_FALSE(Vireon36BOpenAdapter("", "", "", "admin=secret"));
    EXPECT_EQ(Vireon36BGetLastError(), VN36B_INVALID_ARGUMENTS);
}

TEST_F(RequestsTest, ACloseThatCannotLogOutStillClosesAndReportsTheLogout)
{
    server->setResponder([](const QByteArray& body) {
        vn36bsim::Answer a;
        a.body = vn36bsim::responseRecord(body[0] == 2 ? 4 : 0, std::uint8_t(body[1]));
        return a;
    });
    EXPECT_FALSE(Vireon36BCloseAdapter(kHost));
    EXPECT_EQ(Vireon36BGetLastError(), 4);
    std::shared_ptr<Connection> c;
    EXPECT_EQ(manager().GetConnection(kHost, &c), VN36B_NO_CONNECTION);
}

TEST_F(RequestsTest, QueryStatusAsksTheControllerOrDecodesTheNode)
{
    ASSERT_TRUE(Vireon36BMsgQueryStatus(local, nullptr, nullptr));
    EXPECT_EQ(last()[0], 38);

    Vireon36BQueryStatusResp status;
    Vireon36BAnyMsg raw;
    ASSERT_TRUE(Vireon36BMsgQueryStatus(node, &status, &raw));
    EXPECT_EQ(last()[0], 6);
    EXPECT_EQ(+status.nTransmissionErrors, 0x0100u);
    EXPECT_EQ(+status.nResetCause, 2);
    EXPECT_EQ(+status.nNodeState, 4);
    EXPECT_EQ(+status.nModelNumber, 3);
    EXPECT_EQ(+raw.nLength, 15u);

    device.inspect([](SimController& c) { c.nodes[0].status[11] = 5; });
    Vireon36BQueryStatusResp fresh;
    ASSERT_TRUE(Vireon36BMsgQueryStatus(node, &fresh, nullptr));
    EXPECT_EQ(+fresh.nNodeState, 2) << "a state outside the list leaves the field";

    Vireon36BAddress nobody = node;
    vn36b::SetText(nobody.szNeuronId, "ffffffffffff");
    EXPECT_FALSE(Vireon36BMsgQueryStatus(nobody, &status, &raw));
    EXPECT_EQ(Vireon36BGetLastError(), 6);

    ASSERT_TRUE(QDir(platform::logDirectory()).mkpath("Log"));
    vn36b::SetRequestHookForTests([](int) { throw std::runtime_error("injected"); });
    EXPECT_FALSE(Vireon36BMsgQueryStatus(node, &status, &raw));
    EXPECT_EQ(Vireon36BGetLastError(), VN36B_EXCEPTION);
    QFile log(QDir(platform::logDirectory()).filePath("Log/Vireon36BDriverLog.txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    EXPECT_EQ(text.count("DAPI"), 1);
    EXPECT_TRUE(text.contains(" : DAPI : "));
    EXPECT_TRUE(text.endsWith(" : Unhandled Exception in Vireon36BMsgQueryStatus()"));
    EXPECT_FALSE(text.contains("secret")) << "credentials never reach the log";
}

TEST_F(RequestsTest, AnswersLongerThanTheirRoomAreRefusedAndNothingIsWritten)
{
    server->setResponder([](const QByteArray& body) {
        vn36bsim::Answer a;
        const int code = body[0];
        const int size = code == 19 ? 34 : code == 37 ? 607 : code == 41 ? 61 : code == 28 ? 5 : 16;
        a.body = vn36bsim::responseRecord(0, std::uint8_t(body[1]), QByteArray(size, 'x'));
        return a;
    });
    Vireon36BNVFetchResp value;
    Vireon36BAnyMsg raw;
    EXPECT_FALSE(Vireon36BMsgNVFetch(12, node, &value, &raw));
    EXPECT_EQ(Vireon36BGetLastError(), VN36B_INVALID_MESSAGE);
    EXPECT_EQ(+value.nLength, 0u);
    Vireon36BQueryDomainResp domain;
    EXPECT_FALSE(Vireon36BMsgQueryDomain(0, node, &domain, &raw));
    EXPECT_STREQ(domain.szDomainId, "");
    Vireon36BVersionResp version;
    EXPECT_FALSE(Vireon36BVersionValidate(local, &version));
    _Vireon36BAppsLastModifiedDates dates;
    EXPECT_FALSE(Vireon36BModifiedDateValidate(local, &dates));
    Vireon36BFileTransferReq file;
    file.nLength = 4;
    std::uint8_t data[4] = {};
    EXPECT_FALSE(Vireon36BMsgReadFile(node, &file, data));
    EXPECT_EQ(data[0], 0);
}

TEST_F(RequestsTest, TablesFilesMemoryModemAndVersionReachTheController)
{
    Vireon36BFileTransferReq file;
    file.uchFileIndex = 2;
    file.nOffset = 5;
    file.nLength = 3;
    file.nFirstNV = 11;
    file.nSecondNV = 12;
    file.nThirdNV = 13;
    file.nInUseNV = 14;
    std::uint8_t data[3];
    ASSERT_TRUE(Vireon36BMsgReadFile(node, &file, data));
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(data), 3), "two");
    EXPECT_EQ(last().mid(30).toHex(), "0200000005000000030000000e0000000c0000000b0000000d000000");
    EXPECT_FALSE(Vireon36BMsgReadFile(node, &file, nullptr));
    EXPECT_EQ(Vireon36BGetLastError(), VN36B_INVALID_POINTER);
    ASSERT_TRUE(Vireon36BMsgWriteFile(node, &file, reinterpret_cast<const std::uint8_t*>("TWO")));
    device.inspect([](SimController& c) { EXPECT_EQ(c.nodes[0].files[2], "file TWO content"); });

    Vireon36BWriteMemoryMsg write;
    write.nAddress = 0x120;
    write.nCount = 2;
    write.abData[0] = 0xAB;
    write.abData[1] = 0xCD;
    ASSERT_TRUE(Vireon36BMsgWriteMemory(node, &write));
    Vireon36BReadMemoryMsg read;
    read.nAddress = 0x120;
    read.nCount = 2;
    Vireon36BReadMemoryResp bytes;
    ASSERT_TRUE(Vireon36BMsgReadMemory(node, &read, nullptr, &bytes));
    EXPECT_EQ(+bytes.nLength, 2u);
    EXPECT_EQ(bytes.abData[1], 0xCD);

    const std::uint8_t hangup[4] = {18, 1, 13, 10};
    ASSERT_TRUE(Vireon36BMsgHangupTimer(node, hangup));
    ASSERT_TRUE(Vireon36BMsgModemCfgStr(node, 5, 7, 125, "AT&F0"));
    EXPECT_FALSE(Vireon36BMsgModemCfgStr(node, 51, 7, 125, QByteArray(51, 'x').constData()));
    device.inspect([](SimController& c) {
        ASSERT_EQ(c.modemMessages.size(), 2u);
        EXPECT_EQ(c.modemMessages[0].mid(20).toHex(), "12010d0a");
        const QByteArray cfg = c.modemMessages[1];
        ASSERT_EQ(cfg.size(), 75);
        EXPECT_EQ(cfg.mid(20, 5).toHex(), "7d010a0507");
        EXPECT_EQ(cfg.mid(25, 5), "AT&F0");
        EXPECT_EQ(cfg.mid(30), QByteArray(45, '\0'));
    });

    Vireon36BVersionResp version;
    ASSERT_TRUE(Vireon36BVersionValidate(local, &version));
    EXPECT_STREQ(version.szVersion, "VN36B 2.10.0042");

    Vireon36BDiscoveryList found;
    ASSERT_TRUE(Vireon36BMsgDevDiscovery(local, &found));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_STREQ(found[0]->szNeuronId, kNode);
    EXPECT_STREQ(found[0]->szProgramId, "9000010A0B0C0D0E");
}

TEST_F(RequestsTest, TheDatabaseGoesWholeAndComesBackWithoutHarmingTheOldFile)
{
    testsupport::TempDir dir;
    EXPECT_FALSE(Vireon36BDownLoadFile(local, dir.file("missing.mdb").toUtf8().constData()));
    EXPECT_EQ(Vireon36BGetLastError(), VN36B_INTERNAL_ERROR);
    EXPECT_FALSE(Vireon36BDownLoadFile(local, nullptr));
    EXPECT_EQ(Vireon36BGetLastError(), VN36B_INVALID_ARGUMENTS);

    QFile source(dir.file("project.mdb"));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    const QByteArray content = QByteArray(100000, 'd') + "end";
    source.write(content);
    source.close();
    ASSERT_TRUE(Vireon36BDownLoadFile(local, source.fileName().toUtf8().constData()));

    const QString target = dir.file("back.mdb");
    ASSERT_TRUE(Vireon36BUpLoadFile(local, target.toUtf8().constData()));
    QFile back(target);
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.readAll(), content);
    back.close();

    server->shutDown(); // the fetch fails: the file stays as it was
    EXPECT_FALSE(Vireon36BUpLoadFile(local, target.toUtf8().constData()));
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.readAll(), content);
    EXPECT_FALSE(Vireon36BUpLoadFile(local, dir.file("no/such/folder/x.mdb").toUtf8().constData()));
    EXPECT_EQ(Vireon36BGetLastError(), VN36B_INTERNAL_ERROR);
}

TEST_F(RequestsTest, SchedulesAlarmsAndTrendsGoWholeAndReadBackEqual)
{
    Vireon36BScheduleConfig set;
    for (int i = 0; i < 2; ++i) {
        auto g = std::make_unique<Vireon36BGlobalSchedule>();
        g->nKey = std::uint32_t(i + 1);
        vn36b::SetText(g->szName, i ? "Second" : "First");
        g->weekly[0] = {7, 1, 2};
        set.globals.push_back(std::move(g));
    }
    for (int i = 0; i < 3; ++i) {
        auto a = std::make_unique<Vireon36BSchedDeviceAssign>();
        vn36b::SetText(a->address.szNeuronId, kNode);
        a->address.nSubnet = 1;
        a->address.nNode = 10 + i;
        a->ushDeviceType = 15;
        a->ushIdentifier = std::uint16_t(i);
        a->nGlobalKey = std::uint32_t(1 + i % 2);
        set.assignments.push_back(std::move(a));
    }
    ASSERT_TRUE(Vireon36BUpdateSchedulesConfig(local, &set));
    const QByteArray sent = last();
    EXPECT_EQ(sent.mid(10, 20).toHex(), "0200000000000000000000000000000003000000");
    EXPECT_EQ(std::uint8_t(sent[6]) | std::uint8_t(sent[7]) << 8, 1541);
    EXPECT_EQ(sent.size(), 10 + 1541);
    EXPECT_EQ(sent.right(231), QByteArray(231, '\0'));

    Vireon36BScheduleConfig back;
    ASSERT_TRUE(Vireon36BGetSchedulesConfig(local, &back));
    ASSERT_EQ(back.globals.size(), 2u);
    ASSERT_EQ(back.assignments.size(), 3u);
    EXPECT_EQ(std::memcmp(back.globals[1].get(), set.globals[1].get(), sizeof(Vireon36BGlobalSchedule)), 0);
    EXPECT_STREQ(back.assignments[2]->address.szNeuronId, kNode);
    EXPECT_EQ(+back.assignments[2]->address.nNode, 12);
    EXPECT_EQ(+back.assignments[2]->address.nMode, 3);
    EXPECT_EQ(+back.assignments[2]->nGlobalKey, 1u);
    EXPECT_EQ(+back.assignments[1]->ushIdentifier, 1);

    const std::size_t before = received();
    set.assignments[1]->address.szNeuronId[0] = 0;
    EXPECT_FALSE(Vireon36BUpdateSchedulesConfig(local, &set));
    EXPECT_EQ(Vireon36BGetLastError(), VN36B_INVALID_ARGUMENTS);
    EXPECT_FALSE(Vireon36BUpdateAlarmsConfig(local, nullptr));
    EXPECT_EQ(received(), before);

    Vireon36BAlarmList alarms;
    auto alarm = std::make_unique<Vireon36BAlarmConfig>();
    vn36b::SetText(alarm->szAlarmName, "High temp");
    vn36b::SetText(alarm->szDisplayName, "High temp");
    vn36b::SetText(alarm->address.szNeuronId, kNode);
    alarm->address.nDomainIndex = 1;
    alarm->address.nNode = 10;
    alarm->address.nSubnet = 1;
    alarm->ushDeviceId = 27;
    alarms.push_back(std::move(alarm));
    ASSERT_TRUE(Vireon36BUpdateAlarmsConfig(local, &alarms));
    EXPECT_EQ(last().mid(10 + 13, 2).toHex(), "1501");
    Vireon36BAlarmList read;
    ASSERT_TRUE(Vireon36BGetAlarmsConfig(local, &read));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_STREQ(read[0]->szAlarmName, "High temp");
    EXPECT_EQ(+read[0]->ushDeviceId, 27);
    EXPECT_EQ(+read[0]->address.nDomainIndex, 1);
    EXPECT_EQ(+read[0]->address.nMode, 3);

    device.inspect([](SimController& c) { c.alarms = c.alarms + c.alarms + QByteArray(10, 'z'); });
    read.clear();
    ASSERT_TRUE(Vireon36BGetAlarmsConfig(local, &read));
    EXPECT_EQ(read.size(), 2u) << "250 bytes hold two records";

    alarms[0]->szDisplayName[0] = 'h';
    EXPECT_FALSE(Vireon36BUpdateAlarmsConfig(local, &alarms)) << "an alarm's names must match exactly";

    Vireon36BTrendList trends;
    auto trend = std::make_unique<Vireon36BTrendConfig>();
    vn36b::SetText(trend->szTrendName, "Zone temps");
    vn36b::SetText(trend->szDisplayName, "ZONE TEMPS");
    trend->nStartDate = 86401;
    vn36b::SetText(trend->points[3].address.szNeuronId, kNode);
    trend->points[3].address.nNode = 10;
    trend->points[3].nConfigured = 1;
    trends.push_back(std::move(trend));
    ASSERT_TRUE(Vireon36BUpdateTrendsConfig(local, &trends)) << "names agree without regard to case";
    Vireon36BTrendList readTrends;
    ASSERT_TRUE(Vireon36BGetTrendsConfig(local, &readTrends));
    ASSERT_EQ(readTrends.size(), 1u);
    EXPECT_EQ(+readTrends[0]->nStartDate, 86401);
    EXPECT_STREQ(readTrends[0]->points[3].address.szNeuronId, kNode);
    EXPECT_EQ(+readTrends[0]->points[3].nConfigured, 1);
    EXPECT_EQ(+readTrends[0]->points[3].address.nMode, 0);
    vn36b::SetText(trends[0]->szDisplayName, "Zone tempz");
    EXPECT_FALSE(Vireon36BUpdateTrendsConfig(local, &trends));
}

TEST_F(RequestsTest, ATableAboveTheControllersRoomIsRefused)
{
    device.inspect([](SimController& c) { c.maxTableRecords = 1; });
    Vireon36BAlarmList alarms;
    for (int i = 0; i < 2; ++i) {
        auto alarm = std::make_unique<Vireon36BAlarmConfig>();
        vn36b::SetText(alarm->address.szNeuronId, kNode);
        alarms.push_back(std::move(alarm));
    }
    EXPECT_FALSE(Vireon36BUpdateAlarmsConfig(local, &alarms));
    EXPECT_EQ(Vireon36BGetLastError(), 32);
}
