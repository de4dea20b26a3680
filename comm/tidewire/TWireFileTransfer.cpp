// The driver's side of the transfers the device runs: one handler per transfer collects the packets
// the dispatcher routes to its slot; the transfer itself runs on the caller's thread.
#include "TWireFileTransfer.h"

#include "CErrorReporter.h"
#include "Clock.h"

#include <QtGlobal>

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace {

constexpr int kCloseWaitMs = 25000;
constexpr int kUploadCloseWaitMs = 10000;
constexpr std::uint8_t kCloseSuccess = 0x10;
constexpr std::uint8_t kDeviceClosed = 0x11;
constexpr int kDataAt = 6;

std::uint64_t now()
{
    return platform::clock().tickCount();
}

void pause(int ms)
{
    platform::clock().sleep(ms);
}

struct TWireFileHandler {
    std::mutex mutex;
    std::deque<std::unique_ptr<TWireMessage>> queue;
    std::uint64_t start = 0;
    std::uint64_t period = 0;
};

class TWireFileTransferMgr : public TWireMultiPacketHandler {
public:
    static TWireFileTransferMgr& Instance()
    {
        static TWireFileTransferMgr manager;
        // The connection manager may have been made again since the last transfer.
        TWireConnectionMgr::Instance()->SetMultiPacketHandler(&manager);
        return manager;
    }

    int CreateHandler(const std::string& connection, int* slot, std::string* name)
    {
        int taken = twirefile::kNoSlot;
        if (TWireConnectionMgr::Instance()->TakeMultiPacketSlot(connection, &taken) != TWIRE_NO_ERROR)
            return TWireGetLastError();
        const std::string handlerName = connection + std::to_string(taken);
        std::lock_guard lock(m_mutex);
        if (m_handlers.count(handlerName)) {
            TWireConnectionMgr::Instance()->ReleaseSlot(connection, taken);
            return TWIRE_INTERNAL_ERROR;
        }
        m_handlers[handlerName] = std::make_shared<TWireFileHandler>();
        *slot = taken;
        *name = handlerName;
        return TWIRE_NO_ERROR;
    }

    void ReleaseHandler(const std::string& connection, int slot)
    {
        TWireConnectionMgr::Instance()->ReleaseSlot(connection, slot);
        std::lock_guard lock(m_mutex);
        m_handlers.erase(connection + std::to_string(slot));
    }

    int Send(TWireMessage* message, bool wait)
    {
        const std::string name = message->address.PortName() + std::to_string(message->Slot());
        if (!Find(name)) {
            char text[CErrorReporter::kTextSize] = {};
            TWireGetErrorString(text, TWIRE_SEND_FAILED);
            TWireTrace(TWIRE_TRACE_ERROR, "%sFor Multi Transaction %s", text, name.c_str());
            return TWIRE_SEND_FAILED;
        }
        message->response.reset();
        TWireConnectionMgr& manager = *TWireConnectionMgr::Instance();
        int rc = manager.SendAndWait(message);
        if (rc != TWIRE_NO_ERROR || !wait)
            return rc;
        int txTimer = std::max(message->address.transmitTimer, TWireConnectionMgr::kMinTransmitTimer);
        int retry = message->address.retryCount ? message->address.retryCount : TWireConnectionMgr::kDefaultRetry;
        rc = manager.WaitOnSlot(message->address.PortName(), message->Slot(), (retry + 5) * txTimer);
        if (rc == TWIRE_TIMED_OUT) {
            TWireTrace(TWIRE_TRACE_ERROR, "Failed request message - %s\n",
                       BytesToHex(message->frame.data(), message->FrameSize()).c_str());
            return TWIRE_TIMED_OUT;
        }
        return rc;
    }

    bool Deliver(std::unique_ptr<TWireMessage>& message) override
    {
        const std::string connection = message->address.PortName();
        const int slot = message->Slot();
        std::shared_ptr<TWireFileHandler> handler = Find(connection + std::to_string(slot));
        if (!handler) {
            TWireReport(TWIRE_INVALID_MESSAGE);
            TWireTrace(TWIRE_TRACE_FILE_TRANSFER, "%s",
                       "File Transfer Thread has timed out or connection doesn't exists\n");
            return false;
        }
        const int service = message->frame[4] >> 4;
        const bool response = (message->frame[5] & 0xC0) == 0xC0;
        if (service >= 1 && service <= 3 && response)
            return TWireConnectionMgr::Instance()->DeliverToSlot(connection, slot, message);
        if (service >= 1 && service <= 4) {
            std::lock_guard lock(handler->mutex);
            handler->queue.push_back(std::move(message));
            return true;
        }
        TWireReport(TWIRE_INVALID_MESSAGE);
        TWireTrace(TWIRE_TRACE_FILE_TRANSFER, "Received Invalid Message from %s\n", connection.c_str());
        return false;
    }

    void RemoveHandlers(const std::string& connection) override
    {
        std::lock_guard lock(m_mutex);
        for (int slot = 0; slot < 32; ++slot)
            m_handlers.erase(connection + std::to_string(slot));
    }

    // 0 with the oldest packet (or none), 29 for an unknown handler.
    int NextPacket(const std::string& name, std::unique_ptr<TWireMessage>* out)
    {
        std::shared_ptr<TWireFileHandler> handler = Find(name);
        if (!handler)
            return TWIRE_ENTRY_NOT_FOUND;
        std::lock_guard lock(handler->mutex);
        if (!handler->queue.empty()) {
            *out = std::move(handler->queue.front());
            handler->queue.pop_front();
        }
        return TWIRE_NO_ERROR;
    }

    int SetTimer(const std::string& name, std::uint64_t period)
    {
        std::shared_ptr<TWireFileHandler> handler = Find(name);
        if (!handler)
            return TWIRE_ENTRY_NOT_FOUND;
        std::lock_guard lock(handler->mutex);
        handler->start = now();
        handler->period = period;
        return TWIRE_NO_ERROR;
    }

    // 0 running, 25 expired.
    int CheckTimer(const std::string& name)
    {
        std::shared_ptr<TWireFileHandler> handler = Find(name);
        if (!handler)
            return TWIRE_ENTRY_NOT_FOUND;
        std::lock_guard lock(handler->mutex);
        const std::uint64_t t = now();
        if (handler->start + handler->period < handler->start) {
            handler->start = t;
            return TWIRE_NO_ERROR;
        }
        if (t >= handler->start + handler->period) {
            TWireTrace(TWIRE_TRACE_FILE_TRANSFER, "File Transfer Thread %s timed out\n", name.c_str());
            return TWIRE_FILE_TRANSFER_TIMEOUT;
        }
        return TWIRE_NO_ERROR;
    }

private:
    std::shared_ptr<TWireFileHandler> Find(const std::string& name)
    {
        std::lock_guard lock(m_mutex);
        auto it = m_handlers.find(name);
        return it == m_handlers.end() ? nullptr : it->second;
    }

    std::mutex m_mutex;
    std::map<std::string, std::shared_ptr<TWireFileHandler>> m_handlers;
};

// One transfer: its handler, its reusable message and where it stands.
struct Transfer {
    int kind = 0;
    const char* label = "File Transfer";
    TWireFileTiming timing;
    TWireFileRequest request;
    std::uint8_t* in = nullptr;
    const std::uint8_t* out = nullptr;
    int total = 0;
    int remaining = 0;
    int block = 0;
    int window = 0;
    int packet = 0;
    int lastCompleted = -1;
    std::string connection;
    std::string handler;
    int slot = twirefile::kNoSlot;
    int initRetries = 0;
    TWireMessage message;
    int result = TWIRE_NO_ERROR;

    ~Transfer()
    {
        if (slot != twirefile::kNoSlot)
            TWireFileTransferMgr::Instance().ReleaseHandler(connection, slot);
    }

    const char* name() const { return handler.c_str(); }
    std::uint64_t windowPeriod() const
    {
        return std::uint64_t(timing.transmitTimer) * (timing.retryCount + 5) * (timing.retryCount + 1) + 500;
    }
    int send(bool wait) { return TWireFileTransferMgr::Instance().Send(&message, wait); }

    bool setUp(const TWireAddress& address)
    {
        connection = address.PortName();
        if (TWireConnectionMgr::Instance()->OpenCount(connection) <= 0) {
            TWireTrace(TWIRE_TRACE_FILE_TRANSFER, "%s> Connection doesn't exist\n", label);
            result = TWIRE_NO_CONNECTION;
            return false;
        }
        int rc = TWireFileTransferMgr::Instance().CreateHandler(connection, &slot, &handler);
        if (rc != TWIRE_NO_ERROR) {
            slot = twirefile::kNoSlot;
            TWireTrace(TWIRE_TRACE_FILE_TRANSFER, "%s> Unable to create message handler\n", label);
            result = rc;
            return false;
        }
        message.address = address;
        rc = BuildFileInit(&message, kind, slot, timing, request);
        if (rc != TWIRE_NO_ERROR) {
            TWireTrace(TWIRE_TRACE_FILE_TRANSFER, "%s> Invalid Parameters passed\n", name());
            result = rc;
            return false;
        }
        return true;
    }

    bool sendInit()
    {
        for (;;) {
            TWireTrace(TWIRE_TRACE_FILE_TRANSFER, "%s> Sending File Initiation Request\n", name());
            const int rc = send(true);
            if (rc == TWIRE_TIMED_OUT) {
                TWireTrace(TWIRE_TRACE_FILE_TRANSFER, "%s> No Response - File Initiation Timed out\n", name());
                TWireTrace(TWIRE_TRACE_ERROR, "%s> Timed out while waiting for INIT response\n", name());
                if (initRetries > 0) {
                    --initRetries;
                    continue;
                }
                result = TWIRE_TIMED_OUT;
                return false;
            }
            if (rc != TWIRE_NO_ERROR || !message.response) {
                result = rc != TWIRE_NO_ERROR ? rc : TWIRE_INTERNAL_ERROR;
                return false;
            }
            initRetries = timing.initRetries;
            if (message.response->frame[kDataAt] != 0) {
                TWireTrace(TWIRE_TRACE_FILE_TRANSFER,
                           "%s> Received a failed response for File Initiation request\n", name());
                TWireTrace(TWIRE_TRACE_ERROR, "%s> Received a failed response for file initiation request\n",
                           name());
                result = TWIRE_FAILED_FILE_INIT;
                return false;
            }
            TWireTrace(TWIRE_TRACE_FILE_TRANSFER, "%s> Received File Initiation Success Response\n", name());
            return true;
        }
    }

    // Waits for the packet with which the device closes the file.
    void waitForClose(std::uint64_t period)
    {
        TWireTrace(TWIRE_TRACE_FILE_TRANSFER, "%s> Waiting for file close...\n", name());
        TWireFileTransferMgr& manager = TWireFileTransferMgr::Instance();
        manager.SetTimer(handler, period);
        for (;;) {
            if (manager.CheckTimer(handler) != TWIRE_NO_ERROR) {
                TWireTrace(TWIRE_TRACE_FILE_TRANSFER | TWIRE_TRACE_ERROR,
                           "%s> File Timeout while waiting for close packet\n", name());
                result = TWIRE_FILE_TRANSFER_TIMEOUT;
                return;
            }
            std::unique_ptr<TWireMessage> packet;
            if (manager.NextPacket(handler, &packet) != TWIRE_NO_ERROR) {
                result = TWIRE_ENTRY_NOT_FOUND;
                return;
            }
            if (!packet) {
                pause(1);
                continue;
            }
            if (packet->frame[kDataAt] == kCloseSuccess) {
                TWireTrace(TWIRE_TRACE_FILE_TRANSFER, "%s> Received a success file close response\n", name());
                return;
            }
            TWireTrace(TWIRE_TRACE_FILE_TRANSFER | TWIRE_TRACE_ERROR, "%s> Received a failed file close response\n",
                       name());
            result = TWIRE_FAILED_FILE_CLOSE;
            return;
        }
    }

    void nextWindow()
    {
        if (++window == twirefile::kWindowsPerBlock) {
            window = 0;
            ++block;
        }
    }

    int offsetOf(int p) const { return twirefile::PacketOffset(block, window, p); }

    void download()
    {
        for (;;) {
            // Send the window from the current packet; the packet that asks for an answer ends it.
            int expected = 0;
            bool lastSent = false;
            int rc = TWIRE_NO_ERROR;
            for (int p = packet;; ++p) {
                const int offset = offsetOf(p);
                const int rest = total - offset;
                const bool last = rest <= twirefile::kPacketSize;
                const int length = last ? std::max(rest, 0) : twirefile::kPacketSize;
                const bool ask = p == 1 || last;
                rc = BuildFileDataPacket(&message, window, p, ask, out + offset, length);
                if (rc != TWIRE_NO_ERROR) {
                    result = rc;
                    return;
                }
                if (ask) {
                    expected = last ? p + 1 : 2;
                    lastSent = last;
                    TWireTrace(TWIRE_TRACE_FILE_TRANSFER, "%s> Send Request -- %d-%d\n", name(), window, p);
                    rc = send(true);
                    packet = p;
                    break;
                }
                rc = send(false);
                if (rc != TWIRE_NO_ERROR) {
                    result = rc;
                    return;
                }
                remaining = total - (offset + twirefile::kPacketSize);
                TWireTrace(TWIRE_TRACE_FILE_TRANSFER, "%s> Send Unack -- %d-%d\tLength Sent -- %d, Remaining -- %d\n",
                           name(), window, p, length, remaining);
            }
            while (rc == TWIRE_TIMED_OUT && initRetries > 0) {
                --initRetries;
                TWireTrace(TWIRE_TRACE_FILE_TRANSFER, "%s> Send Request -- %d-%d\n", name(), window, packet);
                rc = send(true);
            }
            if (rc != TWIRE_NO_ERROR || !message.response) {
                result = rc != TWIRE_NO_ERROR ? rc : TWIRE_INTERNAL_ERROR;
                return;
            }
            const int number = message.response->frame[kDataAt];
            if (number == kDeviceClosed) {
                TWireTrace(TWIRE_TRACE_FILE_TRANSFER, "%s> Received file close while waiting for window response\n",
                           name());
                TWireTrace(TWIRE_TRACE_ERROR,
                           "%s> Received file close while waiting for window response, Length left = %d\n", name(),
                           remaining);
                // The device gave up before it had the whole file.
                result = TWIRE_FAILED_FILE_CLOSE;
                return;
            }
            if (number == expected) {
                initRetries = timing.initRetries;
                TWireTrace(TWIRE_TRACE_FILE_TRANSFER, "%s> Received Success Response -- %d\n", name(), number);
                if (lastSent) {
                    remaining = 0;
                    waitForClose(kCloseWaitMs);
                    return;
                }
                remaining = total - (offsetOf(packet) + twirefile::kPacketSize);
                packet = 0;
                nextWindow();
                continue;
            }
            if (number > expected) {
                TWireTrace(TWIRE_TRACE_FILE_TRANSFER, "%s> Invalid Response code\n", name());
                TWireTrace(TWIRE_TRACE_ERROR,
                           "%s> Invalid Response code, Response received = %d, Expected response = %d, Length left = "
                           "%d\n",
                           name(), number, expected, remaining);
                result = TWIRE_INVALID_FILE_PACKET;
                return;
            }
            packet = number;
            remaining = total - offsetOf(number);
        }
    }

    bool acknowledge(int number)
    {
        if (BuildFileAcknowledgement(&message, kind, number) != TWIRE_NO_ERROR || send(false) != TWIRE_NO_ERROR) {
            TWireTrace(TWIRE_TRACE_FILE_TRANSFER, "%s> Sending response failed...\n", name());
            TWireTrace(TWIRE_TRACE_ERROR, "%s> Sending response failed.\n", name());
            result = TWIRE_SEND_FAILED;
            return false;
        }
        TWireTrace(TWIRE_TRACE_FILE_TRANSFER, "%s> Sent response = %d\n", name(), number);
        return true;
    }

    void upload()
    {
        TWireFileTransferMgr& manager = TWireFileTransferMgr::Instance();
        manager.SetTimer(handler, windowPeriod());
        for (;;) {
            if (manager.CheckTimer(handler) != TWIRE_NO_ERROR) {
                TWireTrace(TWIRE_TRACE_ERROR, "%s>File Transfer timed out, Expected pkt = %d, Expected Window = %d\n",
                           name(), packet, window);
                result = TWIRE_FILE_TRANSFER_TIMEOUT;
                return;
            }
            std::unique_ptr<TWireMessage> p;
            if (manager.NextPacket(handler, &p) != TWIRE_NO_ERROR) {
                result = TWIRE_ENTRY_NOT_FOUND;
                return;
            }
            if (!p) {
                pause(1);
                continue;
            }
            const auto& f = p->frame;
            if ((f[4] >> 4) != kind)
                continue;
            const int w = (f[5] >> 3) & 7;
            const int n = f[0] - 5;
            const bool ask = f[5] & 0x80;
            const int number = f[5] & 7;
            if (n < 0)
                continue;
            TWireTrace(TWIRE_TRACE_FILE_TRANSFER, "%s> Received Packets -- %d/%d Service = %d\t\tLength Left = %d\n",
                       name(), w, number, ask ? 1 : 0, remaining - n);
            const bool newAfterWrap = lastCompleted == twirefile::kWindowsPerBlock - 1 && w == 0;
            if ((lastCompleted >= 0 && w <= lastCompleted && !newAfterWrap) || w > window)
                continue; // a repeat or out of place
            if (number != packet) {
                if (ask && !acknowledge(packet))
                    return;
                manager.SetTimer(handler, windowPeriod());
                continue;
            }
            if (n > remaining) {
                TWireTrace(TWIRE_TRACE_FILE_TRANSFER | TWIRE_TRACE_ERROR, "%s> Unexpected error occured...\n",
                           name());
                result = TWIRE_INVALID_FILE_PACKET;
                return;
            }
            const int offset = offsetOf(packet);
            if (n > 0)
                std::memcpy(in + offset, &f[kDataAt], size_t(n));
            if (n == remaining) {
                // The last packet: its data count whether or not it asks for an answer.
                remaining = 0;
                if (ask && !acknowledge(packet + 1))
                    return;
                if (kind == twirefile::FileUpload)
                    waitForClose(kUploadCloseWaitMs);
                return;
            }
            remaining = total - (offset + twirefile::kPacketSize);
            if (ask) {
                lastCompleted = window;
                nextWindow();
                if (!acknowledge(packet + 1))
                    return;
                packet = 0;
            } else {
                ++packet;
            }
            manager.SetTimer(handler, windowPeriod());
        }
    }

    TWireBool run(const TWireAddress& address)
    {
        TWireTrace(TWIRE_TRACE_FILE_TRANSFER, "%s> Start Time = %d\n", label, int(now()));
        if (setUp(address) && sendInit()) {
            if (kind == twirefile::Download)
                download();
            else
                upload();
        }
        CErrorReporter::Instance()->SetLastError(result);
        TWireTrace(TWIRE_TRACE_FILE_TRANSFER, "%s> Exiting with %d return code\n", name()[0] ? name() : label,
                   result);
        TWireTrace(TWIRE_TRACE_FILE_TRANSFER, "%s> End Time = %d\n", label, int(now()));
        return result == TWIRE_NO_ERROR;
    }
};

TWireBool refuse(const char* text, int code)
{
    TWireTrace(TWIRE_TRACE_FILE_TRANSFER | TWIRE_TRACE_ERROR, "%s", text);
    CErrorReporter::Instance()->SetLastError(code);
    return 0;
}

void prepare(Transfer& t, int kind, const TWireFileTiming* timing, const TWireFileRequest* request)
{
    t.kind = kind;
    t.timing = EffectiveFileTiming(*timing);
    t.request = *request;
    t.total = request->length;
    t.remaining = t.total;
    t.initRetries = t.timing.retryCount & 0xFF;
}

} // namespace

TWireBool TWireReadFile(const TWireFileTiming* timing, const TWireFileRequest* request, const TWireAddress* address,
                        std::uint8_t* buffer, int kind)
{
    if (!timing || !request || !address)
        return refuse("FileUpload> Invalid Pointer...\n", TWIRE_INVALID_POINTER);
    if (!buffer)
        return refuse("FileUpload> Invalid Pointer...\n", TWIRE_INVALID_POINTER);
    if (kind != 0 && kind != 1)
        return refuse("FileUpload> Invalid Adapter Name is passed\n", TWIRE_INVALID_PARAMETERS);
    Transfer t;
    prepare(t, kind == 0 ? twirefile::FileUpload : twirefile::AlarmUpload, timing, request);
    t.label = kind == 0 ? "FileUpload" : "Alarm";
    t.in = buffer;
    return t.run(*address);
}

TWireBool TWireWriteFile(const TWireFileTiming* timing, const TWireFileRequest* request, const TWireAddress* address,
                         const std::uint8_t* buffer)
{
    if (!timing || !request || !address)
        return refuse("File Transfer> Invalid Adapter Name is passed\n", TWIRE_INVALID_POINTER);
    if (!buffer)
        return refuse("File Transfer> Invalid parameter, NULL data is passed in file download\n",
                      TWIRE_INVALID_PARAMETERS);
    Transfer t;
    prepare(t, twirefile::Download, timing, request);
    t.out = buffer;
    return t.run(*address);
}

TWireBool TWireClearSelectors(const TWireAddress* address, int firstSelector, int lastSelector)
{
    if (firstSelector >= lastSelector)
        return refuse("Invalid parameters are passed in ClearSelectors\n", TWIRE_INVALID_PARAMETERS);
    if (!address || address->PortName().empty())
        return refuse("Invalid address in function ClearSelectors\n", TWIRE_INVALID_PARAMETERS);
    const std::string connection = address->PortName();
    if (TWireConnectionMgr::Instance()->OpenCount(connection) <= 0)
        return refuse("Connection doesn't exist...In ClearSelectors..\n", TWIRE_NO_CONNECTION);
    TWireFileTransferMgr& manager = TWireFileTransferMgr::Instance();
    Transfer t; // owns the handler
    t.connection = connection;
    if (manager.CreateHandler(connection, &t.slot, &t.handler) != TWIRE_NO_ERROR) {
        t.slot = twirefile::kNoSlot;
        return refuse("Unable to create a message handler for clearing selectors...\n", TWireGetLastError());
    }
    t.message.address = *address;
    if (BuildClearSelectors(&t.message, t.slot, firstSelector, lastSelector) != TWIRE_NO_ERROR) {
        TWireTrace(TWIRE_TRACE_FILE_TRANSFER, "%s> Invalid Parameters passed\n", t.name());
        CErrorReporter::Instance()->SetLastError(TWIRE_INVALID_PARAMETERS);
        return 0;
    }
    if (t.send(false) != TWIRE_NO_ERROR) {
        TWireTrace(TWIRE_TRACE_FILE_TRANSFER, "%s> Unable to send the message in ClearSelector\n", t.name());
        CErrorReporter::Instance()->SetLastError(TWIRE_SEND_FAILED);
        return 0;
    }
    const int retry = address->retryCount;
    const std::uint64_t period = std::uint64_t(((((retry + 1) * address->transmitTimer) & 0x1FFF) * 8 + 1024) % 65536);
    manager.SetTimer(t.handler, period);
    int progress = firstSelector;
    int result = TWIRE_NO_ERROR;
    for (;;) {
        if (manager.CheckTimer(t.handler) != TWIRE_NO_ERROR) {
            TWireTrace(TWIRE_TRACE_FILE_TRANSFER, "%s> Timeout while Clearing Selectors, Cleared upto = %d\n",
                       t.name(), progress);
            result = TWIRE_FILE_TRANSFER_TIMEOUT;
            break;
        }
        std::unique_ptr<TWireMessage> p;
        if (manager.NextPacket(t.handler, &p) != TWIRE_NO_ERROR) {
            TWireTrace(TWIRE_TRACE_FILE_TRANSFER, "%s> Error in reading message from the queue in ClearSelector.\n",
                       t.name());
            result = TWIRE_ENTRY_NOT_FOUND;
            break;
        }
        if (!p) {
            pause(1);
            continue;
        }
        const auto& f = p->frame;
        if (f[3] & twireframe::kLastResponse) {
            if (f[6] == 0xFF) {
                progress = (f[7] << 8) | f[8];
            } else {
                TWireTrace(TWIRE_TRACE_FILE_TRANSFER, "%s> Failed in clearing selectors... failed at %d%d\n",
                           t.name(), f[7], f[8]);
                result = TWIRE_CLEAR_SELECTORS_FAILED;
            }
            break;
        }
        progress = (f[7] << 8) | f[8];
        manager.SetTimer(t.handler, period);
        pause(1);
    }
    CErrorReporter::Instance()->SetLastError(result);
    return result == TWIRE_NO_ERROR;
}
