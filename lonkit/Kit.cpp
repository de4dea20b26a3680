// The kit's core: adapter and link, clients, message objects and the incoming side.
#include "Kit.h"

#include "Guard.h"
#include "KitMessages.h"
#include "Settings.h"

#include <QMetaObject>
#include <QString>

#include <cstring>

namespace lonkit {

using namespace lonproto;

namespace {

constexpr std::size_t kIncomingLimit = 64; // per kind; the oldest goes first

std::string setting(const std::string& name, const std::string& fallback)
{
    return platform::readSetting(kLinkSettingsKey, QString::fromStdString(name), QString::fromStdString(fallback),
                                 platform::Hive::LocalMachine)
        .toString()
        .toStdString();
}

// "RUDE COM1 38400 AUTOBAUD" -> "RUDE COM1"; "LON 1" -> "LON 1"; "RUDE COM1=5 38400 modem noinit" -> "RUDE COM1".
std::string adapterKind(const std::string& adapterString)
{
    std::string first, second;
    std::size_t pos = 0;
    auto word = [&]() {
        while (pos < adapterString.size() && adapterString[pos] == ' ')
            ++pos;
        std::size_t start = pos;
        while (pos < adapterString.size() && adapterString[pos] != ' ' && adapterString[pos] != '=')
            ++pos;
        std::string w = adapterString.substr(start, pos - start);
        while (pos < adapterString.size() && adapterString[pos] != ' ')
            ++pos;
        return w;
    };
    first = word();
    second = word();
    return second.empty() ? first : first + " " + second;
}

} // namespace

Kit& Kit::instance()
{
    static Kit kit;
    return kit;
}

Kit::Kit() { initLocal(); }

void Kit::initLocal()
{
    m_local = Node{};
    const std::string id = platform::readSetting(kInterfaceSettingsKey, "NeuronID", "05A1B2C3D4E5",
                                                 platform::Hive::LocalMachine)
                               .toString()
                               .toStdString();
    std::array<std::uint8_t, 8> program{'R', 'U', 'D', 'E', '1', '0', 0, 0};
    m_local.setIdentity(parseNeuronId(id).value_or(NeuronId{0x05, 0xA1, 0xB2, 0xC3, 0xD4, 0xE5}), program);
    m_local.state = kUnconfigured;
    m_local.configuredIsOnline = true;
}

void Kit::useInProcess(InProcessChannel* channel)
{
    std::lock_guard lock(m_mutex);
    m_inProcess = channel;
}

bool Kit::open(const std::string& adapterString)
{
    close();
    // Without a name there is no channel to choose: no default address stands in for one.
    if (adapterKind(adapterString).empty()) {
        setError("No adapter was named to open");
        return false;
    }
    std::shared_ptr<Link> link;
    {
        std::lock_guard lock(m_mutex);
        if (m_inProcess)
            link = m_inProcess->createPort();
    }
    if (!link) {
        const std::string kind = adapterKind(adapterString);
        std::string members = setting(kind, "");
        if (members.empty())
            members = setting("Members", "127.0.0.1:1628");
        UdpEndpoint bind;
        bind.host = setting("LocalAddress", "127.0.0.1");
        bind.port = static_cast<std::uint16_t>(std::stoi("0" + setting("LocalPort", "0")));
        auto udp = std::make_shared<UdpLink>(bind, parseEndpoints(members), false, true);
        std::string error;
        if (!udp->open(&error)) {
            setError("Unable to open the LON link: " + error);
            return false;
        }
        // A UDP socket opens whether or not anybody listens: the channel must answer first. A time-out
        // of 0 skips the question (a router that does not answer it).
        const int probeMs = std::stoi("0" + setting("ProbeTimeout", "1500"));
        bool answered = true;
        if (probeMs > 0) {
            // The channel owes its answer to the question as a node owes one to a request.
            ++m_owedAnswers;
            answered = udp->probe(probeMs);
            --m_owedAnswers;
        }
        if (!answered) {
            setError("No answer from the LON channel at " + members + " within " + std::to_string(probeMs) +
                     " ms; for a router that does not answer the status question, set the LON link's probe "
                     "time-out (\"ProbeTimeout\") to 0");
            return false;
        }
        link = udp;
    }
    link->setReceiver([this](const Bytes& packet) { onPacket(packet); });
    std::lock_guard lock(m_mutex);
    m_link = link;
    // A serial LON adapter is the interface itself: it takes the modem commands sent to the local node.
    if (adapterKind(adapterString).rfind("RUDE", 0) == 0) {
        if (!m_local.modem)
            m_local.modem = lonproto::ModemSettings{};
    } else {
        m_local.modem.reset();
    }
    return true;
}

bool Kit::close()
{
    std::shared_ptr<Link> link;
    {
        std::lock_guard lock(m_mutex);
        link.swap(m_link);
        m_clients.clear();
        m_incoming.clear();
        m_awaitingAnswer.clear();
    }
    if (!link)
        return false;
    link->setReceiver(nullptr);
    return true;
}

void Kit::reset()
{
    close();
    std::lock_guard lock(m_mutex);
    initLocal();
    m_received.clear();
    m_interfacePulled = false;
    setError("");
}

void Kit::pullInterface(bool pulled)
{
    std::lock_guard lock(m_mutex);
    m_interfacePulled = pulled;
}

void Kit::setError(const std::string& text)
{
    std::lock_guard lock(m_errorMutex);
    m_error = text;
}

std::string Kit::lastError()
{
    std::lock_guard lock(m_errorMutex);
    return m_error;
}

TLonClient Kit::newClient(void* window, int commandId)
{
    auto client = std::make_unique<Client>();
    client->window = static_cast<QObject*>(window);
    client->commandId = commandId;
    std::lock_guard lock(m_mutex);
    m_clients.push_back(std::move(client));
    return m_clients.back().get();
}

KitMessage* Kit::newMessage(Bytes apdu)
{
    auto* m = new KitMessage{};
    m->apdu = std::move(apdu);
    m->nCode = m->apdu.empty() ? 0 : m->apdu[0];
    m->nLength = copyData(m->apdu, 1, m->abData);
    std::lock_guard lock(m_mutex);
    m_live.insert(m);
    return m;
}

bool Kit::isLive(const TLonMessage* msg)
{
    std::lock_guard lock(m_mutex);
    return msg && m_live.count(msg);
}

KitMessage* Kit::live(TLonMessage* msg) { return isLive(msg) ? static_cast<KitMessage*>(msg) : nullptr; }

void Kit::free(TLonMessage* msg)
{
    std::lock_guard lock(m_mutex);
    if (!msg || !m_live.erase(msg))
        return;
    auto* m = static_cast<KitMessage*>(msg);
    std::erase(m_awaitingAnswer, m);
    delete m;
}

KitMessage* Kit::takeIncoming(int kind)
{
    std::lock_guard lock(m_mutex);
    auto& queue = m_incoming[kind];
    if (queue.empty())
        return nullptr;
    KitMessage* m = queue.front().release();
    queue.pop_front();
    m_live.insert(m);
    if (m->nServiceType == LON_SERVICE_REQUEST)
        m_awaitingAnswer.push_back(m);
    return m;
}

void Kit::transmit(const Packet& p)
{
    std::shared_ptr<Link> link;
    {
        std::lock_guard lock(m_mutex);
        link = m_link;
    }
    if (link)
        link->send(encode(p));
}

void Kit::onPacket(const Bytes& bytes)
{
    auto decoded = decode(bytes);
    if (!decoded)
        return;
    const Packet& p = *decoded;
    std::optional<Packet> toSend;
    std::vector<Client> notify;
    {
        std::unique_lock lock(m_mutex);
        const bool ack = p.pdu == PduFormat::Transport && p.type == kAck;
        const bool response = p.pdu == PduFormat::Session && p.type == kResponse;
        if (ack || response) {
            if (p.format != AddressFormat::SubnetNode)
                return;
            for (Pending* pending : m_pending) {
                if (!pending->done && pending->transaction == p.transaction && pending->request == response
                    && pending->domain == p.domain && pending->subnet == p.dstSubnet && pending->node == p.dstNode) {
                    if (pending->answered.empty())
                        pending->reply = p.apdu;
                    pending->answered.insert(static_cast<std::uint16_t>((p.srcSubnet << 8) | p.srcNode));
                    if (pending->answered.size() >= pending->expected) {
                        pending->done = true;
                        // The waiter wakes to a free lock rather than to this thread still holding it.
                        lock.unlock();
                        m_cv.notify_all();
                    }
                    return;
                }
            }
            return;
        }
        if (p.apdu.empty())
            return;
        // Service-pin messages come from nodes of any domain, configured or not.
        const bool servicePin = p.apdu[0] == code::kServicePin;
        int domainIndex = m_local.domainIndexFor(p.domain);
        bool forUs = servicePin;
        if (p.format == AddressFormat::NeuronId)
            forUs = p.neuronId == m_local.neuronId();
        else if (p.format == AddressFormat::Broadcast)
            forUs = true;
        else if (p.format == AddressFormat::SubnetNode)
            for (int i = 0; i < 2; ++i)
                if (m_local.domains[i].domain() == p.domain
                    && m_local.domains[i].takes(p.dstSubnet, p.dstNode)) {
                    forUs = true;
                    domainIndex = i;
                }
        if (!forUs)
            return;
        auto reply = [&](PduFormat pdu, std::uint8_t type, Bytes apdu) {
            return answerTo(p, domainIndex, pdu, type, std::move(apdu));
        };
        if (p.pdu != PduFormat::Application) {
            std::optional<Bytes> answered;
            if (m_received.isDuplicate(p, &answered)) {
                if (p.pdu == PduFormat::Transport && p.type == kAckd)
                    toSend = reply(PduFormat::Transport, kAck, {});
                else if (p.pdu == PduFormat::Session && answered)
                    toSend = reply(PduFormat::Session, kResponse, *answered);
                if (!toSend)
                    return;
            } else {
                m_received.remember(p, std::nullopt);
            }
        }
        if (!toSend) {
            int kind = 0;
            auto nv = parseNvApdu(p.apdu);
            if (servicePin)
                kind = LON_INCOMING_SERVICE_PIN;
            else if (nv && !nv->poll)
                kind = LON_INCOMING_NV_UPDATE;
            else if (apduKind(p.apdu[0]) == ApduKind::Application)
                kind = LON_INCOMING_APPLICATION;
            if (p.pdu == PduFormat::Transport && p.type == kAckd)
                toSend = reply(PduFormat::Transport, kAck, {});
            if (kind) {
                auto m = std::make_unique<KitMessage>();
                m->nKind = kind;
                m->packet = p;
                m->domainIndex = domainIndex;
                m->nCode = p.apdu[0];
                Bytes data(p.apdu.begin() + 1, p.apdu.end());
                if (nv) {
                    m->nCode = 0x80;
                    m->nSelector = nv->selector;
                    data = nv->value;
                }
                m->nLength = copyData(data, 0, m->abData);
                m->nServiceType = p.pdu == PduFormat::Session       ? LON_SERVICE_REQUEST
                                  : p.pdu == PduFormat::Application ? LON_SERVICE_UNACKD
                                  : p.type == kUnackdRpt            ? LON_SERVICE_UNACKD_RPT
                                                                    : LON_SERVICE_ACKD;
                auto& queue = m_incoming[kind];
                if (queue.size() >= kIncomingLimit)
                    queue.pop_front();
                queue.push_back(std::move(m));
                for (const auto& c : m_clients)
                    if (c->window)
                        notify.push_back(*c);
            }
        }
    }
    if (toSend)
        transmit(*toSend);
    for (const Client& c : notify)
        if (c.window)
            QMetaObject::invokeMethod(c.window.data(), "OnCommand", Qt::QueuedConnection, Q_ARG(int, c.commandId));
}

void useInProcessChannel(InProcessChannel* channel) { Kit::instance().useInProcess(channel); }

void withLocalInterface(const std::function<void(Node&)>& f) { Kit::instance().withLocal(f); }

void resetKit() { Kit::instance().reset(); }

void pullNetworkInterface(bool pulled) { Kit::instance().pullInterface(pulled); }

bool answerAwaited() { return Kit::instance().answerAwaited(); }

} // namespace lonkit

using lonkit::Kit;
using lonkit::guarded;

extern "C" {

int LonOpenLonTalkAdapter(const char* adapterName, const char* adapterString)
{
    return guarded(0, [&] {
        (void)adapterName;
        return Kit::instance().open(adapterString ? adapterString : "") ? 1 : 0;
    });
}

int LonCloseLonTalkAdapter(const char* adapterName)
{
    return guarded(0, [&] {
        (void)adapterName;
        return Kit::instance().close() ? 1 : 0;
    });
}

void LonGetLastErrorString(char* buffer, int size)
{
    guarded(0, [&] {
        if (!buffer || size <= 0)
            return 0;
        const std::string text = Kit::instance().lastError();
        const std::size_t n = std::min<std::size_t>(text.size(), static_cast<std::size_t>(size - 1));
        std::memcpy(buffer, text.data(), n);
        buffer[n] = 0;
        return 0;
    });
}

TLonClient LonNewClient(void* window, int commandId, void* moduleInstance)
{
    return guarded<TLonClient>(nullptr, [&] {
        (void)moduleInstance;
        return Kit::instance().newClient(window, commandId);
    });
}

TLonMessage* LonNewIncomingMsg(TLonClient client, int kind)
{
    return guarded<TLonMessage*>(nullptr, [&]() -> TLonMessage* {
        if (!client)
            return nullptr;
        return Kit::instance().takeIncoming(kind);
    });
}

void LonMsgFree(TLonMessage* msg)
{
    guarded(0, [&] {
        Kit::instance().free(msg);
        return 0;
    });
}

int LonMsgIsServicePin(TLonMessage* msg, TLonServicePinMsg* out)
{
    return guarded(0, [&] {
        auto* m = Kit::instance().live(msg);
        if (!m || m->nKind != LON_INCOMING_SERVICE_PIN || m->nLength < 14)
            return 0;
        if (out) {
            lonproto::NeuronId id;
            std::array<std::uint8_t, 8> program;
            std::copy(m->abData, m->abData + 6, id.begin());
            std::copy(m->abData + 6, m->abData + 14, program.begin());
            std::snprintf(out->neuronId.szId, sizeof out->neuronId.szId, "%s", lonproto::neuronIdDotted(id).c_str());
            std::snprintf(out->programId.szText, sizeof out->programId.szText, "%s",
                          lonproto::programIdText(program).c_str());
        }
        return 1;
    });
}

int LonMsgIsApplication(TLonMessage* msg, TLonAnyMsg* out)
{
    return guarded(0, [&] {
        auto* m = Kit::instance().live(msg);
        if (!m || m->nKind != LON_INCOMING_APPLICATION)
            return 0;
        if (out) {
            out->nCode = m->nCode;
            out->nLength = m->nLength;
            std::memcpy(out->abData, m->abData, m->nLength);
        }
        return 1;
    });
}

int LonMsgGetReceiveAddress(TLonMessage* msg, TLonAddress* out)
{
    return guarded(0, [&] {
        auto* m = Kit::instance().live(msg);
        if (!m || !m->nKind || !out)
            return 0;
        LonAddressInit(out);
        out->nMode = LON_ADDR_SUBNET_NODE;
        out->nSubnet = m->packet.srcSubnet;
        out->nNode = m->packet.srcNode;
        out->domain.nIndex = m->domainIndex < 0 ? 0 : m->domainIndex;
        out->nServiceType = m->nServiceType;
        if (m->nKind == LON_INCOMING_SERVICE_PIN && m->nLength >= 6) {
            lonproto::NeuronId id;
            std::copy(m->abData, m->abData + 6, id.begin());
            out->nMode = LON_ADDR_NEURON_ID;
            std::snprintf(out->neuronId.szId, sizeof out->neuronId.szId, "%s", lonproto::neuronIdDotted(id).c_str());
        }
        return 1;
    });
}

} // extern "C"
