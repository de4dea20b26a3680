#pragma once
// The process's Tidewire connections by name, their transaction tables, the queue of received
// messages with the thread that dispatches them, and the stores of the windows that asked for the
// messages the device sends unasked.
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class TWireConnection;
class TWireMessage;
class TWireTransactionTable;

// The window a client registers: it receives a TWireCommandEvent for each incoming message.
using TWireWindow = QObject*;

// The posted command: wParam = kind * 65536 + 200, lParam 0.
class TWireCommandEvent : public QEvent {
public:
    static QEvent::Type EventType();
    TWireCommandEvent(quint32 wParam, qintptr lParam);
    quint32 wParam;
    qintptr lParam;
};

// Takes the packets of multi-packet transfers; the file-transfer side implements it.
class TWireMultiPacketHandler {
public:
    virtual ~TWireMultiPacketHandler() = default;
    // True when the packet was taken (message then belongs to the handler).
    virtual bool Deliver(std::unique_ptr<TWireMessage>& message) = 0;
    virtual void RemoveHandlers(const std::string& connectionName) = 0;
};

// One registered window with a store per kind of incoming message.
struct TWireClientEntry {
    static constexpr int kKinds = 3;
    QPointer<QObject> window;
    struct Store {
        std::mutex mutex;
        std::deque<std::unique_ptr<TWireMessage>> messages;
    };
    Store stores[kKinds];
};

class TWireConnectionMgr {
public:
    enum MessageKind { Application = 100, ServicePin = 101, NetworkVariable = 102 };
    static constexpr int kOpenLockMs = 10000;
    static constexpr int kCloseLockMs = 30000;
    static constexpr int kSlotRetryMs = 2000;
    static constexpr int kMinTransmitTimer = 1024;
    static constexpr int kDefaultRetry = 3;
    static constexpr int kNotificationId = 200;
    static constexpr int kMaxConnectionName = 8;

    TWireConnectionMgr();
    ~TWireConnectionMgr();
    TWireConnectionMgr(const TWireConnectionMgr&) = delete;
    TWireConnectionMgr& operator=(const TWireConnectionMgr&) = delete;

    // The process-wide manager, created (with its dispatcher thread) on first use.
    static TWireConnectionMgr* Instance();
    static TWireConnectionMgr* Existing();
    static int Destroy();

    int Open(const char* name, const char* adapter);
    int Close(const char* name);
    // Sends a request and waits for its response, which is attached to message.
    int SendAndWait(TWireMessage* message);
    // The same for a command to the device itself (no failure trace of the response).
    int SendDeviceCommand(TWireMessage* message);

    // For multi-packet transfers.
    int TakeMultiPacketSlot(const std::string& name, int* slot);
    int AttachToSlot(const std::string& name, int slot, TWireMessage* message);
    int WaitOnSlot(const std::string& name, int slot, int milliseconds);
    int ReleaseSlot(const std::string& name, int slot);
    // The response to the packet waiting on a multi-packet slot; false (message kept) when none waits.
    bool DeliverToSlot(const std::string& name, int slot, std::unique_ptr<TWireMessage>& message);
    void SetMultiPacketHandler(TWireMultiPacketHandler* handler);

    int AddnewClienttoMap(TWireWindow window);
    int GetMessage(TWireWindow window, int kind, std::unique_ptr<TWireMessage>* message);
    int StoreMessage(TWireWindow window, int kind, std::unique_ptr<TWireMessage> message);
    int Deletemessages(const std::string& name);

    // From the checker threads: a good frame of a connection.
    bool AddIncoming(std::unique_ptr<TWireMessage> message);

    int OpenCount(const std::string& name) const;

private:
    using ConnectionPtr = std::shared_ptr<TWireConnection>;
    using TablePtr = std::shared_ptr<TWireTransactionTable>;
    struct NoCaseLess {
        bool operator()(const std::string& a, const std::string& b) const;
    };

    ConnectionPtr FindConnection(const std::string& name) const;
    TablePtr FindTable(const std::string& name) const;
    int Send(TWireMessage* message, bool traceFailedResponse);
    int RemoveConnection(const std::string& name);
    void DispatcherThread();
    void Dispatch(std::unique_ptr<TWireMessage> message);
    void Distribute(std::unique_ptr<TWireMessage> message);
    std::shared_ptr<TWireClientEntry> FindClient(TWireWindow window) const;

    mutable std::mutex m_connectionMutex;
    std::map<std::string, ConnectionPtr, NoCaseLess> m_connections;
    mutable std::mutex m_tableMutex;
    std::map<std::string, TablePtr, NoCaseLess> m_tables;

    std::mutex m_incomingMutex;
    std::condition_variable m_incomingCv;
    std::deque<std::unique_ptr<TWireMessage>> m_incoming;

    mutable std::mutex m_clientMutex;
    std::vector<std::pair<TWireWindow, std::shared_ptr<TWireClientEntry>>> m_clients;
    int m_clientCount = 0;

    std::mutex m_handlerMutex;
    TWireMultiPacketHandler* m_multiPacketHandler = nullptr;

    bool m_stopping = false; // guarded by m_incomingMutex
    std::mutex m_threadMutex;
    std::condition_variable m_threadCv;
    bool m_dispatcherRunning = false;
    std::thread m_dispatcher;
};
