#pragma once
// The kit's state: the open link, the local network interface, clients, waiting incoming messages
// and the transactions under way.
#include "DOROZERA32.h"
#include "LonKit.h"

#include <QObject>
#include <QPointer>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace lonkit {

struct KitMessage : TLonMessage {
    lonproto::Bytes apdu;            // outgoing
    bool alwaysRequest = false;      // answered by nature (query ID): sent as a request whatever the address says
    bool hasResponse = false;
    lonproto::Bytes response;        // response APDU, code first
    lonproto::Packet packet;         // incoming: as heard
    int domainIndex = -1;            // incoming: local domain entry it arrived in
};

class Kit {
public:
    static Kit& instance();

    bool open(const std::string& adapterString);
    bool close();
    void reset();
    void setError(const std::string& text);
    std::string lastError();
    void useInProcess(lonproto::InProcessChannel* channel);
    void pullInterface(bool pulled);

    TLonClient newClient(void* window, int commandId);
    KitMessage* newMessage(lonproto::Bytes apdu);
    KitMessage* takeIncoming(int kind);
    bool isLive(const TLonMessage* msg);
    KitMessage* live(TLonMessage* msg);
    void free(TLonMessage* msg);
    bool send(KitMessage* msg, const TLonAddress& address);
    bool answerAwaited() const { return m_owedAnswers.load() > 0; }

    template <class F> void withLocal(F&& f)
    {
        std::lock_guard lock(m_mutex);
        f(m_local);
    }

private:
    Kit();
    struct Client {
        QPointer<QObject> window;
        int commandId = 0;
    };
    struct Pending {
        std::uint8_t transaction;
        lonproto::Domain domain;
        std::uint8_t subnet, node; // our address in that domain
        bool request;
        std::size_t expected = 1;  // distinct members that must answer (a group: each one)
        std::set<std::uint16_t> answered; // subnet << 8 | node of each member heard
        bool done = false;
        lonproto::Bytes reply;     // the first response
    };

    void initLocal();
    bool sendLocal(KitMessage* msg, const TLonAddress& address);
    bool respondToIncoming(KitMessage* msg);
    std::optional<lonproto::Packet> addressPacket(const TLonAddress& a);
    std::size_t expectedAnswers(const TLonAddress& a) const;
    // An acknowledgement or response to the incoming packet p that arrived in local domain entry
    // domainIndex (-1: none of ours).
    lonproto::Packet answerTo(const lonproto::Packet& p, int domainIndex, lonproto::PduFormat pdu,
                              std::uint8_t type, lonproto::Bytes apdu) const;
    void onPacket(const lonproto::Bytes& bytes);
    void queueIncoming(std::unique_ptr<KitMessage> msg);
    void transmit(const lonproto::Packet& p);

    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::shared_ptr<lonproto::Link> m_link;
    lonproto::InProcessChannel* m_inProcess = nullptr;
    bool m_interfacePulled = false; // a test pulled the network interface: nothing goes out
    lonproto::Node m_local;
    lonproto::TransactionNumbers m_transactions;
    lonproto::ReceiveRecords m_received;
    std::vector<Pending*> m_pending;
    std::atomic<int> m_owedAnswers{0}; // of m_pending, those to one node; read without the lock
    std::map<int, std::deque<std::unique_ptr<KitMessage>>> m_incoming;
    std::vector<KitMessage*> m_awaitingAnswer; // incoming requests handed out, not yet answered
    std::set<const TLonMessage*> m_live;
    std::vector<std::unique_ptr<Client>> m_clients;
    std::string m_error;
    std::mutex m_errorMutex;
};

} // namespace lonkit
