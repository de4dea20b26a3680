// LON file transfer: LonMark random-access and sequential transfers over the kit, memory files found
// through the file-directory NV, and the hand-over to the Tidewire driver and the VN36B controller,
// which run the whole transfer themselves.
#include "CCommunication.h"
#include "CCommunication_VN36B.h"

#include "Clock.h"
#include "CommState.h"
#include "CommStrings.h"
#include "KitRequest.h"
#include "MessageBox.h"
#include "TWireFileTransfer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>

using comm::connectionState;
using comm::kitExchange;
using comm::kitRequest;
using comm::kRetryAsSet;
using comm::kSendOnly;

namespace {

using Msg = TLonMessage*;
constexpr Msg kNoMsg = nullptr;

// Shared by every tool that works on these devices: the value another tool leaves in the in-use NV
// while it holds the device, and the seed of the claim values.
constexpr unsigned short kBusyMarker = CCommunication::kInUseBusyMarker;
constexpr unsigned kClaimSeed = 0x4C55;
constexpr unsigned char kCheckInUse = CCommunication::kCheckInUse;
constexpr quint64 kClaimRefreshMs = 45000;

constexpr unsigned char kDataCode = 0x3E;
constexpr int kPacketData = 32;
constexpr int kPacketsPerWindow = 6;
constexpr int kMaxWriteMisses = 5;
constexpr int kMaxReadMisses = 6;

enum FileStatus { kClosed = 0, kPositioned = 4, kRefused = 6, kOpen = 11 };
enum RequestType { kOpenWrite = 0, kOpenRead = 1, kClose = 2, kAbort = 3, kOpenSequential = 4 };
constexpr int kHandshakeFailed = -2;

bool onKit()
{
    return connectionState().backEnd == comm::kBackEndZazaDari;
}

bool isModem(CCommunication& comm)
{
    return comm.get_comm_parameters() && comm.get_comm_parameters()->m_nConnectionType == 1;
}

// A wait for the device, which a channel that has stopped answering is not given: the polls and
// handshakes around it then end at once.
void sleepMs(int ms)
{
    if (!comm::stoppedAnswering())
        platform::clock().sleep(ms);
}

quint64 now()
{
    return platform::clock().tickCount();
}

// The request as the 12-byte update of the request NV.
bool requestUpdate(const TLonSNVTFileReq& request, unsigned short selector, TLonNVUpdateMsg& update)
{
    ZAZADARI_CALL(LonNVUpdateMsgInit, (void)0, &update);
    update.nSelector = selector;
    const int n = ZAZADARI_CALL(LonSNVTFileReqToData, 0, &request, update.abData);
    if (n <= 0 || n > int(sizeof update.abData))
        return false;
    update.nLength = static_cast<unsigned char>(n);
    return true;
}

bool positionUpdate(const TLonSNVTFilePos& position, unsigned short selector, TLonNVUpdateMsg& update)
{
    ZAZADARI_CALL(LonNVUpdateMsgInit, (void)0, &update);
    update.nSelector = selector;
    const int n = ZAZADARI_CALL(LonSNVTFilePosToData, 0, &position, update.abData);
    if (n <= 0 || n > int(sizeof update.abData))
        return false;
    update.nLength = static_cast<unsigned char>(n);
    return true;
}

// The device's in-use NV, claimed with a random value for the length of a transfer.
class InUseClaim {
public:
    InUseClaim(CCommunication& comm, CEchelonBusAddress& address, short index, bool check)
        : m_comm(comm), m_address(address), m_index(index), m_check(check), m_random(kClaimSeed)
    {
    }
    bool fetchSelector() { return m_comm.FetchNVSelector(m_address, m_index, &m_selector) != 0; }
    void setSelector(short selector) { m_selector = selector; }
    // 1 claimed, 0 failed, -1 held by another tool.
    int claim()
    {
        unsigned short value = 0;
        do
            value = static_cast<unsigned short>(m_random() & 0xFFFF);
        while (m_check && value == 0);
        return write(value);
    }
    int write(unsigned short value)
    {
        if (m_check) {
            unsigned char current[32] = {};
            if (!m_comm.FetchNV(m_address, m_index, current))
                return 0;
            if (((current[0] << 8) | current[1]) == kBusyMarker)
                return -1;
        }
        const unsigned char bytes[2] = {static_cast<unsigned char>(value >> 8), static_cast<unsigned char>(value)};
        const bool written = m_comm.NV_Update(m_address, m_selector, 0, 2, bytes) != 0;
        // A value whose acknowledgement was lost may have landed all the same.
        if (m_address.LonForm().nMode == LON_ADDR_NEURON_ID)
            comm::noteInUseValue(QString::fromLatin1(m_address.LonForm().neuronId.szId), value, written);
        if (!written)
            return 0;
        m_claimedAt = now();
        return 1;
    }
    bool due() const { return now() - m_claimedAt >= kClaimRefreshMs; }
    void markClaimed() { m_claimedAt = now(); }

private:
    CCommunication& m_comm;
    CEchelonBusAddress& m_address;
    short m_index;
    short m_selector = 0;
    bool m_check;
    std::minstd_rand m_random;
    quint64 m_claimedAt = 0;
};

// Sends length bytes in windows of six packets; each window, and the last packet, closes with a
// request that the device answers with the number of packets it took. 1, 0 or -1 (busy).
struct WindowSender {
    TLonAddress* address = nullptr;
    const unsigned char* data = nullptr;
    int length = 0;
    InUseClaim* claim = nullptr;            // refreshed every 45 s when set
    std::function<int()> refresh;           // the refresh itself (claim or fixed value)
    unsigned closingTxTimer = 0;            // transmit timer of window-closing requests; 0 as set

    int run()
    {
        int window = 0; // absolute; its low nibble travels
        int packet = 0;
        int misses = 0;
        for (;;) {
            if (claim && claim->due()) {
                const int r = refresh();
                if (r != 1)
                    return r;
            }
            const int start = (window * kPacketsPerWindow + packet) * kPacketData;
            const int remaining = length - start;
            if (remaining < 0)
                return 0;
            const int n = std::min(kPacketData, remaining);
            const bool last = remaining < kPacketData;
            unsigned char bytes[1 + kPacketData];
            bytes[0] = static_cast<unsigned char>(((window % 16) << 4) | packet);
            if (n > 0)
                std::memcpy(bytes + 1, data + start, size_t(n));
            Msg msg = ZAZADARI_CALL(LonNewAnyMsg, kNoMsg, kDataCode, bytes, n + 1);
            if (!msg)
                return 0;
            const bool closes = last || packet == kPacketsPerWindow - 1;
            if (!closes) {
                if (!kitRequest(msg, *address, LON_SERVICE_UNACKD, kRetryAsSet, kSendOnly))
                    return 0;
                ++packet;
                continue;
            }
            const unsigned txTimer = address->nTxTimer;
            if (closingTxTimer)
                address->nTxTimer = closingTxTimer;
            const comm::KitExchange answer = kitExchange(msg, *address, LON_SERVICE_REQUEST, kRetryAsSet);
            address->nTxTimer = txTimer;
            const int expected = last ? packet + 1 : kPacketsPerWindow;
            if (answer.sent && answer.response.nCode == expected) {
                misses = 0;
                if (last)
                    return 1;
                ++window;
                packet = 0;
                continue;
            }
            if (++misses > kMaxWriteMisses)
                return 0;
            // The device says where it wants to go on from; anything past this window's closing
            // packet is no place to resume, so the window goes again.
            int resume = answer.sent && answer.response.nLength >= 1 ? answer.response.abData[0] : 0;
            if (resume > packet)
                resume = 0;
            packet = resume;
        }
    }
};

} // namespace

int CCommunication::MakeReqMsg(int type, TLonSNVTFileReq& request, short fileIndex)
{
    if (!m_pParameters)
        return 0;
    switch (type) {
    case kOpenWrite:
        request.nRequest = 6;
        request.nTimeValue = 30000;
        break;
    case kOpenRead:
        request.nRequest = 5;
        request.nTimeValue = 7560;
        break;
    case kClose:
        request.nRequest = 2;
        break;
    case kAbort:
        request.nRequest = 3;
        break;
    default:
        return 0;
    }
    const comm::ConnectionState& state = connectionState();
    request.nFileIndex = static_cast<unsigned short>(fileIndex);
    request.nFlags = 1;
    request.nDomainIndex = static_cast<unsigned char>(state.domainIndex);
    request.nSubnet = state.localSubnet;
    request.nNode = state.localNode;
    request.nRetries = 3;
    request.nWindowSize = Parameters().m_nConnectionType == 1 ? 2048 : 256;
    request.abReserved[0] = request.abReserved[1] = 0;
    return 1;
}

int CCommunication::MakeReqMsgSequential(int type, TLonSNVTFileReq& request, short fileIndex)
{
    static const unsigned char codes[] = {6, 5, 2, 3, 1};
    if (type < 0 || type > kOpenSequential)
        return 0;
    // The local interface must answer before the device is asked for anything.
    TLonMessage* query = ZAZADARI_CALL(LonNewQueryDomainMsg, kNoMsg, 0);
    TLonAddress local;
    ZAZADARI_CALL(LonAddressInit, (void)0, &local);
    local.nMode = LON_ADDR_LOCAL;
    local.nRetry = 3;
    local.nTxTimer = 200;
    std::snprintf(local.szAdapter, sizeof local.szAdapter, "%s", comm::kAdapterName);
    TLonDomainEntry entry;
    if (!kitRequest(query, local, LON_SERVICE_REQUEST, kRetryAsSet, 0x2A, nullptr,
                    [&](Msg m) { return ZAZADARI_CALL(LonMsgRespIsQueryDomain, 0, m, &entry) != 0; }))
        return 0;
    std::memset(&request, 0, sizeof request);
    request.nRequest = codes[type];
    request.nFileIndex = static_cast<unsigned short>(fileIndex);
    request.nTimeValue = 0xFFFF;
    return 1;
}

int CCommunication::MakePosMsg(TLonSNVTFilePos& position, unsigned int offset, unsigned short length)
{
    position.nOffset = offset;
    position.nLength = length;
    return 1;
}

int CCommunication::GetStatus()
{
    Msg in = nullptr;
    for (int attempt = 0; attempt <= 12 && !in; ++attempt) {
        if (attempt)
            sleepMs(200);
        in = ZAZADARI_CALL(LonNewIncomingMsg, kNoMsg, connectionState().client, LON_INCOMING_NV_UPDATE);
    }
    if (!in)
        return -1;
    const int status = in->nLength > 0 ? in->abData[0] : -1;
    ZAZADARI_CALL(LonMsgFree, (void)0, in);
    return status;
}

int CCommunication::GetNVInUseIndexFromFTIndices(int& inUseNV, int requestNV, int positionNV, int statusNV)
{
    static const int table[][4] = {{2, 3, 4, 33}, {17, 16, 15, 11}, {15, 14, 13, 8}, {7, 6, 5, 11}, {6, 7, 17, 4}};
    for (const auto& row : table)
        if (row[0] == requestNV && row[1] == positionNV && row[2] == statusNV) {
            inUseNV = row[3];
            return 1;
        }
    return 0;
}

namespace {

// The open handshakes differ only in the status that means "open".
int openHandshake(CCommunication& comm, TLonAddress& address, TLonNVUpdateMsg& msg, short statusNV, int polling,
                  int wanted)
{
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (!comm.NV_Update(address, msg))
            return kHandshakeFailed;
        if (!polling && comm.GetStatus() == wanted)
            return wanted;
        const int status = comm.FetchNvSync(address, statusNV, nullptr);
        if (status == wanted)
            return wanted;
        if (status == 0)
            for (int i = 0; i < 50; ++i) {
                sleepMs(50);
                if (comm.FetchNvSync(address, statusNV, nullptr) == wanted)
                    return wanted;
            }
    }
    return kHandshakeFailed;
}

} // namespace

int CCommunication::Initiate_File_Open(TLonAddress& address, TLonNVUpdateMsg& msg, short statusNV, int flag)
{
    return openHandshake(*this, address, msg, statusNV, flag, kOpen);
}

int CCommunication::Initiate_File_Open_Sequential(TLonAddress& address, TLonNVUpdateMsg& msg, short statusNV,
                                                  int flag)
{
    return openHandshake(*this, address, msg, statusNV, flag, kPositioned);
}

int CCommunication::File_Position_Request(TLonAddress& address, TLonNVUpdateMsg& msg, short statusNV, int flag)
{
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (!NV_Update(address, msg))
            continue;
        if (flag)
            return kPositioned;
        for (int i = 0; i < 51; ++i) {
            if (FetchNvSync(address, statusNV, nullptr) == kPositioned)
                return kPositioned;
            sleepMs(1);
        }
    }
    return kHandshakeFailed;
}

int CCommunication::File_Close(TLonAddress& address, TLonNVUpdateMsg& msg, short statusNV, int flag)
{
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (!NV_Update(address, msg))
            return kHandshakeFailed;
        sleepMs(10);
        if (!flag && GetStatus() == kClosed)
            return kClosed;
        int status = FetchNvSync(address, statusNV, nullptr);
        if (status == kRefused)
            return kHandshakeFailed;
        if (status == kClosed)
            return kClosed;
        for (int i = 0; i < 60; ++i) {
            sleepMs(500);
            status = FetchNvSync(address, statusNV, nullptr);
            if (status == kClosed)
                return kClosed;
            if (status == kRefused)
                return kHandshakeFailed;
        }
    }
    return kHandshakeFailed;
}

namespace {

// Waits for the device to report the file open again after the data: polled or as sent unasked.
bool finishedStatus(CCommunication& comm, TLonAddress& address, short statusNV, int polling, int wanted)
{
    if (polling) {
        for (int i = 0; i < 50; ++i) {
            if (comm.FetchNvSync(address, statusNV, nullptr) == wanted)
                return true;
            sleepMs(500);
        }
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        if (comm.GetStatus() == wanted)
            return true;
        sleepMs(100);
    }
    // The status may have been missed; ask once before calling the transfer failed.
    return comm.FetchNvSync(address, statusNV, nullptr) == wanted;
}

// Closes with the request; when the device does not report closed, aborts. The result stands only
// when the close went through.
int closeOrAbort(CCommunication& comm, TLonAddress& address, TLonSNVTFileReq& request, unsigned short selector,
                 short statusNV, short fileIndex, int result, int flag)
{
    TLonNVUpdateMsg update;
    address.nServiceType = LON_SERVICE_ACKD;
    if (requestUpdate(request, selector, update) && comm.File_Close(address, update, statusNV, flag) == kClosed)
        return result;
    comm.MakeReqMsg(kAbort, request, fileIndex);
    if (requestUpdate(request, selector, update))
        comm.File_Close(address, update, statusNV, flag);
    return 0;
}

// NV indexes of the transfer: selectors given are turned back into indexes.
int nvIndex(unsigned value, int selectorsGiven)
{
    return selectorsGiven ? 0x3FFF - int(value) : int(value);
}

TWireFileTiming twireTiming(CCommunication& comm, CEchelonBusAddress& address, bool sequential)
{
    TWireFileTiming t;
    t.useDefaults = 0;
    t.retryCount = 3;
    t.transmitTimer = isModem(comm) ? 2048 : 256;
    t.repeatTimer = static_cast<std::uint16_t>(address.get_Repeat_Timer());
    t.initRetries = 3;
    t.transferTimeValue = sequential || isModem(comm) ? 900 : 300;
    return t;
}

TWireFileRequest twireRequest(CCommunication& comm, int requestNV, int positionNV, int statusNV, int inUseNV,
                              int fileIndex, unsigned offset, unsigned length, int code)
{
    TWireFileRequest r;
    r.requestNV = requestNV;
    r.positionNV = positionNV;
    r.statusNV = statusNV;
    r.inUseNV = inUseNV;
    r.fileIndex = static_cast<std::uint8_t>(fileIndex);
    r.offset = offset;
    r.length = static_cast<std::uint16_t>(length);
    r.requestCode = code;
    if (code == 1) {
        r.timeValue = 0xFFFF;
        r.count = 0;
        r.windowSize = 0;
    } else {
        r.timeValue = code == 6 ? 30000 : 7560;
        r.count = 3;
        r.windowSize = isModem(comm) ? 2048 : 256;
    }
    return r;
}

} // namespace

int CCommunication::Write_File_with_random_acsses(CEchelonBusAddress& address, unsigned requestNV,
                                                  unsigned positionNV, short statusNV, short fileIndex,
                                                  unsigned short offset, unsigned short length,
                                                  const unsigned char* data, unsigned char inUseCheck, int polling,
                                                  int selectorsGiven)
{
    if (!data && length)
        return 0;
    const int backEnd = connectionState().backEnd;
    if (backEnd != comm::kBackEndZazaDari) {
        const int request = nvIndex(requestNV, selectorsGiven);
        const int position = nvIndex(positionNV, selectorsGiven);
        int inUse = 0;
        if (!GetNVInUseIndexFromFTIndices(inUse, request, position, statusNV))
            return 0;
        if (backEnd == comm::kBackEndTidewire) {
            TWireFileTiming timing = twireTiming(*this, address, false);
            TWireFileRequest r = twireRequest(*this, request, position, statusNV, inUse, fileIndex, offset, length, 6);
            return TWireWriteFile(&timing, &r, &address.TWireForm(), data) ? 1 : 0;
        }
        return comm::vn::writeFile(address,
                                   comm::vn::fileRequest(request, position, statusNV, inUse, fileIndex, offset, length),
                                   data);
    }

    short requestSel = static_cast<short>(requestNV), positionSel = static_cast<short>(positionNV);
    int requestIndex = int(requestNV), positionIndex = int(positionNV);
    if (selectorsGiven) {
        requestIndex = nvIndex(requestNV, 1);
        positionIndex = nvIndex(positionNV, 1);
    } else if (!FetchNVSelector(address, short(requestNV), &requestSel)
               || !FetchNVSelector(address, short(positionNV), &positionSel)) {
        return 0;
    }
    TLonSNVTFileReq request{};
    TLonNVUpdateMsg update;
    if (!MakeReqMsg(kOpenWrite, request, fileIndex) || !requestUpdate(request, requestSel, update))
        return 0;
    int inUseIndex = 0;
    if (!GetNVInUseIndexFromFTIndices(inUseIndex, requestIndex, positionIndex, statusNV))
        return 0;
    InUseClaim claim(*this, address, short(inUseIndex), inUseCheck == kCheckInUse);
    if (!claim.fetchSelector())
        return 0;
    TLonAddress& lon = address.LonForm();
    lon.nServiceType = LON_SERVICE_ACKD;
    lon.nRetry = 3;

    const int claimed = claim.claim();
    if (claimed != 1)
        return claimed;

    int result = 1;
    if (Initiate_File_Open(lon, update, statusNV, polling) != kOpen) {
        MakeReqMsg(kClose, request, fileIndex);
        return closeOrAbort(*this, lon, request, requestSel, statusNV, fileIndex, 0, polling);
    }
    TLonSNVTFilePos position;
    MakePosMsg(position, offset, length);
    TLonNVUpdateMsg posUpdate;
    if (!positionUpdate(position, positionSel, posUpdate) || File_Position_Request(lon, posUpdate, statusNV, 0) != kPositioned) {
        MakeReqMsg(kAbort, request, fileIndex);
        return closeOrAbort(*this, lon, request, requestSel, statusNV, fileIndex, 0, polling);
    }
    WindowSender sender;
    sender.address = &lon;
    sender.data = data;
    sender.length = length;
    sender.claim = &claim;
    sender.refresh = [&] { return claim.claim(); };
    result = sender.run();
    if (result != 1) {
        MakeReqMsg(kAbort, request, fileIndex);
        const int closed = closeOrAbort(*this, lon, request, requestSel, statusNV, fileIndex, result, polling);
        return result == -1 ? -1 : closed;
    }
    sleepMs(200);
    if (!finishedStatus(*this, lon, statusNV, polling, kOpen))
        result = 0;
    MakeReqMsg(kClose, request, fileIndex);
    return closeOrAbort(*this, lon, request, requestSel, statusNV, fileIndex, result, polling);
}

int CCommunication::Write_File_with_random_acsses(CEchelonBusAddress& address, unsigned requestNV,
                                                  unsigned positionNV, short statusNV, short fileIndex,
                                                  unsigned short offset, unsigned short length,
                                                  const unsigned char* data, short continueWrite,
                                                  unsigned char inUseCheck, int polling)
{
    if (continueWrite == 0 || connectionState().backEnd == comm::kBackEndTidewire)
        return Write_File_with_random_acsses(address, requestNV, positionNV, statusNV, fileIndex, offset, length,
                                             data, inUseCheck, polling, 0);
    if (!onKit() || (!data && length))
        return 0;
    short positionSel = 0;
    TLonAddress& lon = address.LonForm();
    auto fail = [&] {
        CloseFile(address, short(requestNV), statusNV, fileIndex, 0, polling);
        return 0;
    };
    if (!FetchNVSelector(address, short(positionNV), &positionSel))
        return fail();
    TLonSNVTFilePos position;
    MakePosMsg(position, offset, length);
    TLonNVUpdateMsg posUpdate;
    lon.nServiceType = LON_SERVICE_ACKD;
    lon.nRetry = 3;
    if (!positionUpdate(position, positionSel, posUpdate)
        || File_Position_Request(lon, posUpdate, statusNV, polling ? 0 : 1) != kPositioned)
        return fail();
    WindowSender sender;
    sender.address = &lon;
    sender.data = data;
    sender.length = length;
    if (sender.run() != 1)
        return fail();
    sleepMs(100);
    if (!finishedStatus(*this, lon, statusNV, polling, kOpen))
        return fail();
    return 1;
}

namespace {

// The request NV update of one request, and the device's address set for the acknowledged
// handshake that sends it; nullptr when the request cannot be made.
TLonAddress* requestHandshake(CCommunication& comm, CEchelonBusAddress& address, short requestNV, int type,
                              short fileIndex, TLonNVUpdateMsg& update)
{
    short selector = 0;
    TLonSNVTFileReq request{};
    if (!comm.FetchNVSelector(address, requestNV, &selector) || !comm.MakeReqMsg(type, request, fileIndex)
        || !requestUpdate(request, selector, update))
        return nullptr;
    TLonAddress& lon = address.LonForm();
    lon.nServiceType = LON_SERVICE_ACKD;
    lon.nRetry = 3;
    return &lon;
}

} // namespace

int CCommunication::OpenFileForRandomAccess(CEchelonBusAddress& address, short requestNV, short statusNV,
                                            short fileIndex, int polling)
{
    if (!onKit())
        return 0;
    TLonNVUpdateMsg update;
    TLonAddress* lon = requestHandshake(*this, address, requestNV, kOpenWrite, fileIndex, update);
    return lon && Initiate_File_Open(*lon, update, statusNV, polling) == kOpen ? 1 : 0;
}

int CCommunication::CloseFile(CEchelonBusAddress& address, short requestNV, short statusNV, short fileIndex,
                              int /*unused*/, int polling)
{
    if (!onKit())
        return 0;
    TLonNVUpdateMsg update;
    TLonAddress* lon = requestHandshake(*this, address, requestNV, kClose, fileIndex, update);
    return lon && File_Close(*lon, update, statusNV, polling) == kClosed ? 1 : 0;
}

int CCommunication::Read_File_with_random_acsses(CEchelonBusAddress& address, unsigned requestNV,
                                                 unsigned positionNV, short statusNV, unsigned char fileIndex,
                                                 unsigned short offset, unsigned short length,
                                                 unsigned char* buffer, unsigned char inUseCheck, int polling)
{
    if (!buffer && length)
        return 0;
    const int backEnd = connectionState().backEnd;
    if (backEnd != comm::kBackEndZazaDari) {
        int inUse = 0;
        if (!GetNVInUseIndexFromFTIndices(inUse, int(requestNV), int(positionNV), statusNV))
            return 0;
        if (backEnd == comm::kBackEndTidewire) {
            TWireFileTiming timing = twireTiming(*this, address, false);
            TWireFileRequest r =
                twireRequest(*this, int(requestNV), int(positionNV), statusNV, inUse, fileIndex, offset, length, 5);
            return TWireReadFile(&timing, &r, &address.TWireForm(), buffer, 0) ? 1 : 0;
        }
        return comm::vn::readFile(
            address, comm::vn::fileRequest(int(requestNV), int(positionNV), statusNV, inUse, fileIndex, offset, length),
            buffer);
    }

    short requestSel = 0, positionSel = 0;
    if (!FetchNVSelector(address, short(requestNV), &requestSel)
        || !FetchNVSelector(address, short(positionNV), &positionSel))
        return 0;
    TLonSNVTFileReq request{};
    TLonNVUpdateMsg update;
    if (!MakeReqMsg(kOpenRead, request, fileIndex) || !requestUpdate(request, requestSel, update))
        return 0;
    int inUseIndex = 0;
    if (!GetNVInUseIndexFromFTIndices(inUseIndex, int(requestNV), int(positionNV), statusNV))
        return 0;
    InUseClaim claim(*this, address, short(inUseIndex), inUseCheck == kCheckInUse);
    if (!claim.fetchSelector())
        return 0;
    TLonAddress& lon = address.LonForm();
    lon.nServiceType = LON_SERVICE_ACKD;
    lon.nTxTimer = 256;
    const int claimed = claim.claim();
    if (claimed != 1)
        return claimed;

    if (Initiate_File_Open(lon, update, statusNV, polling) != kOpen) {
        MakeReqMsg(kAbort, request, fileIndex);
        return closeOrAbort(*this, lon, request, requestSel, statusNV, fileIndex, 0, polling);
    }
    sleepMs(100);
    TLonSNVTFilePos position;
    MakePosMsg(position, offset, length);
    TLonNVUpdateMsg posUpdate;
    if (!positionUpdate(position, positionSel, posUpdate) || File_Position_Request(lon, posUpdate, statusNV, 1) != kPositioned) {
        MakeReqMsg(kAbort, request, fileIndex);
        return closeOrAbort(*this, lon, request, requestSel, statusNV, fileIndex, 0, polling);
    }

    // The packets of the current window are taken in whatever order they come; the window-closing
    // request is answered with the count taken, or with the first packet missing so that the device
    // sends again from there.
    int result = 1;
    int window = 0;
    int misses = 0;
    bool have[kPacketsPerWindow] = {};
    int lastPacket = -1; // of the current window, once the short packet arrived
    int received = 0;
    bool done = false;
    while (!done) {
        if (claim.due()) {
            const int r = claim.claim();
            if (r != 1) {
                result = r;
                break;
            }
        }
        TLonAnyMsg msg;
        TLonMessage* in = nullptr;
        if (!GetApplResp(msg, in)) {
            result = 0;
            break;
        }
        auto answer = [&](int number) {
            TLonAnyMsg reply;
            ZAZADARI_CALL(LonAnyMsgInit, (void)0, &reply);
            reply.abData[0] = static_cast<unsigned char>(number);
            if (!SendResponse(reply))
                platform::MessageBox(QStringLiteral("Error in Sending Response"), platform::MB_OK | platform::MB_ICONWARNING);
        };
        struct Free {
            TLonMessage* m;
            ~Free() { ZAZADARI_CALL(LonMsgFree, (void)0, m); }
        } freeIn{in};
        if (msg.nCode != kDataCode || msg.nLength < 1)
            continue;
        const int w = msg.abData[0] >> 4;
        const int p = msg.abData[0] & 0x0F;
        const int n = msg.nLength - 1;
        if (w != window % 16 || p >= kPacketsPerWindow || n > kPacketData) {
            // The device may not have heard the answer to the window before: tell it again.
            if (in && w == (window + 15) % 16)
                answer(kPacketsPerWindow);
            if (++misses > kMaxReadMisses) {
                result = 0;
                break;
            }
            continue;
        }
        const int at = (window * kPacketsPerWindow + p) * kPacketData;
        // What the device sends must fit the range asked for.
        if (at + n > length) {
            result = 0;
            break;
        }
        if (n)
            std::memcpy(buffer + at, msg.abData + 1, size_t(n));
        if (!have[p])
            received += n;
        have[p] = true;
        if (n < kPacketData)
            lastPacket = p;
        if (!in)
            continue;
        const int closing = lastPacket >= 0 ? lastPacket : kPacketsPerWindow - 1;
        int missing = 0;
        while (missing <= closing && have[missing])
            ++missing;
        if (missing <= closing) {
            if (++misses > kMaxReadMisses) {
                result = 0;
                break;
            }
            answer(missing);
            continue;
        }
        misses = 0;
        answer(closing + 1);
        if (lastPacket >= 0) {
            done = true;
            break;
        }
        ++window;
        std::fill(std::begin(have), std::end(have), false);
    }
    // Fewer bytes than asked for is no file: the transfer failed.
    if (result == 1 && (!done || received != length))
        result = 0;
    lon.nServiceType = LON_SERVICE_UNACKD;
    if (result == 1 && !polling)
        finishedStatus(*this, lon, statusNV, 0, kOpen);
    if (result == 1)
        MakeReqMsg(kClose, request, fileIndex);
    else
        MakeReqMsg(kAbort, request, fileIndex);
    const int closed = closeOrAbort(*this, lon, request, requestSel, statusNV, fileIndex, result, polling);
    sleepMs(100);
    return result == -1 ? -1 : closed;
}

int CCommunication::WriteFileVariableSequentially(CEchelonBusAddress& address, short requestNV, short statusNV,
                                                  short inUseNV, short fileIndex, unsigned short offset,
                                                  unsigned short length, const unsigned char* data,
                                                  short claimValue, unsigned char inUseCheck)
{
    if (!data && length)
        return 0;
    const int backEnd = connectionState().backEnd;
    if (backEnd == comm::kBackEndTidewire) {
        TWireFileTiming timing = twireTiming(*this, address, true);
        TWireFileRequest r = twireRequest(*this, requestNV, 0, statusNV, inUseNV, fileIndex, offset, length, 1);
        return TWireWriteFile(&timing, &r, &address.TWireForm(), data) ? 1 : 0;
    }
    if (backEnd == comm::kBackEndVN36B) {
        return comm::vn::writeFile(
            address, comm::vn::fileRequest(requestNV, 0, statusNV, inUseNV, fileIndex, offset, length), data);
    }
    short requestSel = 0;
    InUseClaim claim(*this, address, inUseNV, inUseCheck == kCheckInUse);
    if (!FetchNVSelector(address, requestNV, &requestSel) || !claim.fetchSelector())
        return 0;
    TLonSNVTFileReq request{};
    TLonNVUpdateMsg update;
    if (!MakeReqMsgSequential(kOpenSequential, request, fileIndex) || !requestUpdate(request, requestSel, update))
        return 0;
    TLonAddress& lon = address.LonForm();
    lon.nServiceType = LON_SERVICE_ACKD;
    lon.nRetry = 3;
    auto close = [&](int type, int result) {
        MakeReqMsgSequential(type, request, fileIndex);
        TLonNVUpdateMsg closing;
        lon.nServiceType = LON_SERVICE_ACKD;
        if (!requestUpdate(request, requestSel, closing) || File_Close(lon, closing, statusNV, 1) != kClosed)
            return 0;
        return result;
    };
    if (Initiate_File_Open_Sequential(lon, update, statusNV, 1) != kPositioned)
        return close(kClose, 0);
    claim.markClaimed();
    WindowSender sender;
    sender.address = &lon;
    sender.data = data;
    sender.length = length;
    sender.claim = &claim;
    sender.refresh = [&] { return claim.write(static_cast<unsigned short>(claimValue)); };
    sender.closingTxTimer = 512;
    const int sent = sender.run();
    lon.nTxTimer = 256;
    if (sent != 1) {
        const int closed = close(kAbort, sent);
        return sent == -1 ? -1 : closed;
    }
    sleepMs(200);
    int result = 0;
    for (int i = 0; i < 50 && !result; ++i) {
        if (FetchNvSync(lon, statusNV, nullptr) == kPositioned)
            result = 1;
        else
            sleepMs(500);
    }
    return close(kClose, result);
}

namespace {

// Where a memory file's bytes start: the directory NV gives the directory's address, whose header
// holds the file count and whose 5-byte entries the start addresses. The read path asks for the
// first two header bytes, the write path for all ten, so the size is the caller's.
bool memoryFileStart(CCommunication& comm, CEchelonBusAddress& address, short directoryNV, short fileIndex,
                     unsigned char headerSize, unsigned& start)
{
    unsigned char directory[32] = {};
    if (!comm.FetchNV(address, directoryNV, directory))
        return false;
    const unsigned at = (directory[0] << 8) | directory[1];
    unsigned char head[10] = {};
    if (headerSize < 2 || headerSize > sizeof head)
        return false;
    if (!comm.Read_Memory(address, static_cast<unsigned short>(at), headerSize, 0, head) || fileIndex < 0
        || fileIndex >= head[1])
        return false;
    unsigned char entry[5] = {};
    if (!comm.Read_Memory(address, static_cast<unsigned short>(at + 2 + 5 * fileIndex), 5, 0, entry))
        return false;
    start = (entry[3] << 8) | entry[4];
    return true;
}

// Memory is read and written in pieces of at most 11 bytes.
template <typename Piece>
bool inPieces(unsigned start, short length, Piece piece)
{
    for (int done = 0; done < length;) {
        const int n = std::min(11, length - done);
        if (!piece(static_cast<unsigned short>(start + unsigned(done)), static_cast<unsigned char>(n), done))
            return false;
        done += n;
    }
    return true;
}

} // namespace

int CCommunication::ReadMemoryFile(CEchelonBusAddress& address, short directoryNV, short fileIndex, int offset,
                                   short length, unsigned char* buffer)
{
    if (length < 0 || offset < 0 || (length > 0 && !buffer))
        return 0;
    unsigned start = 0;
    if (!memoryFileStart(*this, address, directoryNV, fileIndex, 2, start))
        return 0;
    return inPieces(start + unsigned(offset), length, [&](unsigned short at, unsigned char n, int done) {
        return Read_Memory(address, at, n, 0, buffer + done) != 0;
    }) ? 1 : 0;
}

int CCommunication::WriteMemoryFile(CEchelonBusAddress& address, short directoryNV, short fileIndex, int offset,
                                    short length, unsigned char form, const unsigned char* data)
{
    if (length < 0 || offset < 0 || (length > 0 && !data))
        return 0;
    unsigned start = 0;
    if (!memoryFileStart(*this, address, directoryNV, fileIndex, 10, start))
        return 0;
    return inPieces(start + unsigned(offset), length, [&](unsigned short at, unsigned char n, int done) {
        return Write_Memory(address, at, n, 0, form, data + done) != 0;
    }) ? 1 : 0;
}
