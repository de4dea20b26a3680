// Back-end 1: every NV and network-management request through the Tidewire driver.
#include "CCommunication_Tidewire.h"

#include "CommState.h"
#include "CommStrings.h"
#include "MessageBox.h"
#include "Paths.h"
#include "TWireDriver.h"

#include <QObject>

#include <algorithm>
#include <cstring>
#include <memory>

namespace comm::tw {

namespace {

using Message = std::unique_ptr<TWireMessage, decltype(&TWireMsgFree)>;

constexpr int kTraceMask = 48;

Message wrap(TWireMessage* m)
{
    return Message(m, &TWireMsgFree);
}

// The address as the object holds it, with the service type and timers of this request.
TWireAddress addressFor(CEchelonBusAddress& address, int serviceType)
{
    TWireAddress a = address.TWireForm();
    a.serviceType = serviceType;
    if (a.retryCount == 0)
        a.retryCount = int(address.get_retry());
    if (a.transmitTimer == 0)
        a.transmitTimer = int(address.get_Transmit_timer());
    if (a.repeatTimer == 0)
        a.repeatTimer = int(address.get_Repeat_Timer());
    a.SetPortName(connectionState().connectionName.toStdString());
    return a;
}

} // namespace

bool active()
{
    return connectionState().backEnd == kBackEndTidewire;
}

int openAdapter(const QString& name, const QString& adapter)
{
    const QByteArray directory = (platform::logDirectory() + QLatin1Char('/')).toLocal8Bit();
    TWireSetTraceFile(directory.constData(), kTraceMask);
    return TWireOpenAdapter(name.toLatin1().constData(), adapter.toLatin1().constData()) ? 1 : 0;
}

int closeAdapter(const QString& name)
{
    return TWireCloseAdapter(name.toLatin1().constData()) ? 1 : 0;
}

int newClient(QObject* window)
{
    if (!TWireNewClient(window))
        return 0;
    connectionState().client = window;
    return 1;
}

int request(CEchelonBusAddress& address, unsigned char code, const unsigned char* data, int length,
            int successCode, unsigned char* out, int outSize, int* outLength, int serviceType)
{
    if (length < 0 || length > TWireNVValue::kRequestDataSize || (length > 0 && !data))
        return 0;
    TWireNVValue value;
    value.index = code;
    value.length = length;
    if (length)
        std::memcpy(value.data, data, size_t(length));
    Message msg = wrap(TWireNewAnyMsg(&value));
    if (!msg)
        return 0;
    const TWireAddress a = addressFor(address, serviceType);
    if (!TWireMsgSend(msg.get(), &a))
        return 0;
    if (successCode == -2)
        return 1;
    TWireNVValue answer;
    if (!msg->response || !TWireMsgRespIsAny(msg.get(), &answer))
        return 0;
    if (successCode >= 0 && answer.index != successCode)
        return 0;
    // An answer that does not fit the caller's buffer is refused.
    if (out && answer.length > outSize)
        return 0;
    if (out && answer.length > 0)
        std::memcpy(out, answer.data, size_t(answer.length));
    if (outLength)
        *outLength = answer.length;
    return 1;
}

int fetchNV(CEchelonBusAddress& address, short nvIndex, unsigned char* value, int* length)
{
    Message msg = wrap(TWireNewNVFetchMsg(nvIndex));
    if (!msg)
        return 0;
    const TWireAddress a = addressFor(address, 3);
    TWireNVValue fetched;
    if (!TWireMsgSend(msg.get(), &a) || !TWireMsgRespIsNVFetch(msg.get(), &fetched))
        return 0;
    if (fetched.length > 32 || fetched.length < 0)
        return 0;
    if (value && fetched.length)
        std::memcpy(value, fetched.data, size_t(fetched.length));
    if (length)
        *length = fetched.length;
    return 1;
}

int updateNV(CEchelonBusAddress& address, short selector, unsigned char length, const unsigned char* data)
{
    if (length > TWireNVUpdate::kDataSize || (length && !data))
        return 0;
    TWireNVUpdate update;
    update.selector = selector & 0x3FFF;
    update.length = length;
    if (length)
        std::memcpy(update.data, data, length);
    Message msg = wrap(TWireNewNVUpdateMsg(&update));
    if (!msg)
        return 0;
    const TWireAddress a = addressFor(address, 0);
    return TWireMsgSend(msg.get(), &a) ? 1 : 0;
}

int fetchSelector(CEchelonBusAddress& address, short nvIndex, short* selector)
{
    Message msg = wrap(TWireNewQueryNVConfigMsg(nvIndex));
    if (!msg)
        return 0;
    const TWireAddress a = addressFor(address, 3);
    TWireNVConfig config;
    if (!TWireMsgSend(msg.get(), &a) || !TWireMsgRespIsQueryNVConfig(msg.get(), &config))
        return 0;
    if (selector)
        *selector = static_cast<short>(config.selector);
    return 1;
}

int updateNVConfig(CEchelonBusAddress& address, short nvIndex, const TLonQueryNVConfigResp& entry)
{
    TWireNVConfig config;
    config.nvIndex = nvIndex;
    config.priority = entry.nPriority;
    config.direction = entry.nDirection;
    config.selector = entry.nSelector & 0x3FFF;
    config.turnaround = entry.nTurnaround;
    config.serviceType = entry.nService;
    config.authenticated = entry.nAuthenticated;
    config.addressTableIndex = entry.nAddressIndex & 0x0F;
    Message msg = wrap(TWireNewUpdateNVConfigMsg(&config));
    if (!msg)
        return 0;
    const TWireAddress a = addressFor(address, 3);
    TWireNVValue answer;
    return TWireMsgSend(msg.get(), &a) && TWireMsgRespIsAny(msg.get(), &answer) && answer.index == 0x2B ? 1 : 0;
}

namespace {

// The dotted Neuron ID text as 12 digits, in the letter case of the kit's.
QString plainNeuronId(const char* dotted)
{
    return QString::fromLatin1(dotted).remove(QLatin1Char('.')).toUpper();
}

bool sendRespondToQuery(bool on, const TWireAddress& address)
{
    Message msg = wrap(TWireNewRespondToQueryMsg(on ? 1 : 0));
    return msg && TWireMsgSend(msg.get(), &address);
}

} // namespace

int findNodes(QStringList& neuronIds, QStringList& programIds)
{
    // The interface's other domain entry, unacknowledged repeated.
    TWireAddress broadcast;
    broadcast.addressingMode = 4;
    broadcast.serviceType = 1;
    broadcast.retryCount = 3;
    broadcast.transmitTimer = 1000;
    broadcast.domainIndex = connectionState().domainIndex != 1 ? 1 : 0;
    broadcast.SetPortName(connectionState().connectionName.toStdString());
    if (!sendRespondToQuery(true, broadcast)) {
        platform::MessageBox(kRespondToQueryYes, platform::MB_OK | platform::MB_ICONINFORMATION);
        return 0;
    }
    for (;;) {
        Message query = wrap(TWireNewQueryIdMsg(1, nullptr));
        TWireAddress asked = broadcast;
        asked.serviceType = 3;
        TWireNodeId id;
        if (!query || !TWireMsgSend(query.get(), &asked) || !TWireMsgRespIsQueryId(query.get(), &id))
            break;
        const QString neuronId = plainNeuronId(id.neuronId);
        if (!neuronIds.contains(neuronId)) {
            neuronIds.append(neuronId);
            programIds.append(QString::fromLatin1(id.programId));
        }
        TWireAddress node = broadcast;
        node.addressingMode = 3;
        node.SetNeuronId(id.neuronId);
        if (!sendRespondToQuery(false, node)) {
            platform::MessageBox(kRespondToQueryNo, platform::MB_OK | platform::MB_ICONINFORMATION);
            break;
        }
    }
    return 0;
}

int serviceMessage(char* neuronId, char* programId)
{
    Message msg = wrap(TWireGetIncomingMsg(static_cast<QObject*>(connectionState().client), 101));
    TWireNodeId id;
    if (!msg || !TWireMsgIsServicePin(msg.get(), &id))
        return 0;
    if (neuronId) {
        const QByteArray digits = plainNeuronId(id.neuronId).toLatin1();
        std::memcpy(neuronId, digits.constData(), size_t(std::min<qsizetype>(12, digits.size())));
    }
    if (programId) {
        const QByteArray text = QByteArray(id.programId).replace(":", "").left(20);
        std::memcpy(programId, text.constData(), size_t(text.size()));
        programId[text.size()] = 0;
    }
    return 1;
}

} // namespace comm::tw
