#include "CEchelonBusAddress.h"

#include "CommState.h"
#include "ZazaDariKit.h"

#include <cstdio>
#include <cstring>
#include <optional>

namespace {

const char* const kAdapterName = "test";

// "0123456789AB" -> "01.23.45.67.89.AB"
void dottedNeuronId(const char* id, char* out, std::size_t size)
{
    std::string text;
    for (int i = 0; i < 12 && id && id[i]; ++i) {
        if (i > 0 && i % 2 == 0)
            text += '.';
        text += id[i];
    }
    std::snprintf(out, size, "%s", text.c_str());
}

void copyName(char* out, std::size_t size, const QString& name)
{
    std::snprintf(out, size, "%s", name.toLatin1().constData());
}

} // namespace

CEchelonBusAddress::CEchelonBusAddress()
{
    initLonForm();
}

void CEchelonBusAddress::initLonForm()
{
    // A missing kit leaves a cleared record; the connection itself reports the missing kit.
    std::memset(&m_lonAddress, 0, sizeof m_lonAddress);
    if (auto init = reinterpret_cast<decltype(&::LonAddressInit)>(comm::FindZazaDariFunction("LonAddressInit")))
        init(&m_lonAddress);
    if (auto init = reinterpret_cast<decltype(&::LonNeuronIdInit)>(comm::FindZazaDariFunction("LonNeuronIdInit")))
        init(&m_lonAddress.neuronId);
    if (auto init = reinterpret_cast<decltype(&::LonDomainInit)>(comm::FindZazaDariFunction("LonDomainInit")))
        init(&m_lonAddress.domain);
}

void CEchelonBusAddress::setNames()
{
    const QString& name = comm::connectionState().connectionName;
    switch (comm::connectionState().backEnd) {
    case comm::kBackEndZazaDari:
        std::snprintf(m_lonAddress.szAdapter, sizeof m_lonAddress.szAdapter, "%s", kAdapterName);
        break;
    case comm::kBackEndTidewire:
        copyName(m_twireAddress.portName, sizeof m_twireAddress.portName, name);
        break;
    case comm::kBackEndVN36B:
        // The field holds 19 characters; a longer host is cut (and refused when opened).
        vn36b::SetText(m_vnAddress.szHost, name.toLatin1().constData());
        break;
    }
}

// What one Make_LonBus_... call writes into the active form; fields left unset are not touched.
struct CEchelonBusAddress::Fill {
    std::optional<int> mode;        // ZazaDari and Tidewire forms
    std::optional<int> vn36bMode;   // VN36B form
    const char* neuronId = nullptr; // 12 hexadecimal characters
    bool clearVN36B = false;        // the other two forms are always started afresh
    bool domainIndex = false;       // the object's domain index
    std::optional<unsigned char> subnet, node, group, groupSize, member;
    bool requestService = false;    // retry count 3 and service type 3
    unsigned int transmitTimer = 0, repeatTimer = 0;
    int domain = 0;
};

namespace {

void apply(TLonAddress& a, const CEchelonBusAddress::Fill& f);
void apply(TWireAddress& a, const CEchelonBusAddress::Fill& f);
void apply(Vireon36BAddress& a, const CEchelonBusAddress::Fill& f);

} // namespace

void CEchelonBusAddress::fillActiveForm(Fill f)
{
    f.transmitTimer = m_nTransmitTimer;
    f.repeatTimer = m_nRepeatTimer;
    f.domain = m_nDomainIndex;
    switch (comm::connectionState().backEnd) {
    case comm::kBackEndZazaDari:
        initLonForm();
        apply(m_lonAddress, f);
        break;
    case comm::kBackEndTidewire:
        m_twireAddress.Reset();
        apply(m_twireAddress, f);
        break;
    case comm::kBackEndVN36B:
        if (f.clearVN36B)
            m_vnAddress.Reset();
        apply(m_vnAddress, f);
        break;
    default:
        return;
    }
    setNames();
}

namespace {

// The kit's routing members.
template <typename Address>
void applyRouting(Address& a, const CEchelonBusAddress::Fill& f)
{
    a.nSubnet = f.subnet.value_or(a.nSubnet);
    a.nNode = f.node.value_or(a.nNode);
    a.nGroup = f.group.value_or(a.nGroup);
    a.nGroupSize = f.groupSize.value_or(a.nGroupSize);
    a.nMember = f.member.value_or(a.nMember);
    a.nTxTimer = f.transmitTimer;
    a.nRptTimer = f.repeatTimer;
    if (f.requestService) {
        a.nRetry = 3;
        a.nServiceType = 3;
    }
}

void apply(TLonAddress& a, const CEchelonBusAddress::Fill& f)
{
    if (f.neuronId)
        dottedNeuronId(f.neuronId, a.neuronId.szId, sizeof a.neuronId.szId);
    if (f.mode)
        a.nMode = *f.mode;
    if (f.domainIndex)
        a.domain.nIndex = f.domain;
    applyRouting(a, f);
}

void apply(TWireAddress& a, const CEchelonBusAddress::Fill& f)
{
    if (f.neuronId)
        dottedNeuronId(f.neuronId, a.neuronId, sizeof a.neuronId);
    if (f.mode)
        a.addressingMode = *f.mode;
    if (f.domainIndex)
        a.domainIndex = f.domain;
    a.subnet = f.subnet.value_or(a.subnet);
    a.node = f.node.value_or(a.node);
    a.group = f.group.value_or(a.group);
    a.groupSize = f.groupSize.value_or(a.groupSize);
    a.member = f.member.value_or(a.member);
    a.transmitTimer = int(f.transmitTimer);
    a.repeatTimer = int(f.repeatTimer);
    if (f.requestService) {
        a.retryCount = 3;
        a.serviceType = 3;
    }
}

void apply(Vireon36BAddress& a, const CEchelonBusAddress::Fill& f)
{
    if (f.neuronId)
        vn36b::SetText(a.szNeuronId, QByteArray(f.neuronId).left(12).constData());
    if (f.vn36bMode)
        a.nMode = *f.vn36bMode;
    if (f.domainIndex)
        a.nDomainIndex = f.domain;
    if (f.subnet)
        a.nSubnet = *f.subnet;
    if (f.node)
        a.nNode = *f.node;
    if (f.group)
        a.nGroup = *f.group;
    if (f.groupSize)
        a.nGroupSize = *f.groupSize;
    if (f.member)
        a.nMember = *f.member;
    a.nTxTimer = int32_t(f.transmitTimer);
    a.nRptTimer = int32_t(f.repeatTimer);
    if (f.requestService) {
        a.nRetry = 3;
        a.nServiceType = 3;
    }
}

} // namespace

void CEchelonBusAddress::Make_LonBus_Address(const char* neuronId)
{
    Fill f;
    f.mode = f.vn36bMode = 3;
    f.neuronId = neuronId ? neuronId : "";
    f.clearVN36B = true;
    f.requestService = true;
    fillActiveForm(f);
}

void CEchelonBusAddress::Make_LonBus_Address(AddrType type)
{
    Fill f;
    f.mode = type == AddrTypeLocal ? 1 : 4;
    // The VN36B form is not cleared: an unknown kind keeps the mode it had.
    if (type == AddrTypeBroadcast)
        f.vn36bMode = 4;
    else if (type == AddrTypeLocal)
        f.vn36bMode = 1;
    f.requestService = true;
    fillActiveForm(f);
}

// Retry count and service type are left to the sending operation.
void CEchelonBusAddress::Make_LonBus_Address(unsigned char node, unsigned char subnet)
{
    Fill f;
    f.mode = f.vn36bMode = 2;
    f.domainIndex = true;
    f.subnet = subnet;
    f.node = node;
    fillActiveForm(f);
}

void CEchelonBusAddress::Make_LonBus_GroupAddress(unsigned char group, unsigned char groupSize, unsigned char member)
{
    Fill f;
    f.mode = f.vn36bMode = 5;
    f.domainIndex = true;
    f.group = group;
    f.groupSize = groupSize;
    f.member = member;
    fillActiveForm(f);
}
