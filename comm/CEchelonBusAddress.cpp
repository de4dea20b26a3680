#include "CEchelonBusAddress.h"

#include "CommState.h"
#include "ZazaDariKit.h"

#include <cstdio>
#include <cstring>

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
        copyName(m_vnAddress.szHost, sizeof m_vnAddress.szHost, name);
        break;
    }
}

void CEchelonBusAddress::Make_LonBus_Address(const char* neuronId)
{
    switch (comm::connectionState().backEnd) {
    case comm::kBackEndZazaDari:
        initLonForm();
        dottedNeuronId(neuronId, m_lonAddress.neuronId.szId, sizeof m_lonAddress.neuronId.szId);
        m_lonAddress.nMode = 3;
        m_lonAddress.nTxTimer = m_nTransmitTimer;
        m_lonAddress.nRptTimer = m_nRepeatTimer;
        m_lonAddress.nRetry = 3;
        m_lonAddress.nServiceType = 3;
        break;
    case comm::kBackEndTidewire:
        m_twireAddress.Reset();
        dottedNeuronId(neuronId, m_twireAddress.neuronId, sizeof m_twireAddress.neuronId);
        m_twireAddress.transmitTimer = int(m_nTransmitTimer);
        m_twireAddress.repeatTimer = int(m_nRepeatTimer);
        m_twireAddress.addressingMode = 3;
        m_twireAddress.retryCount = 3;
        m_twireAddress.serviceType = 3;
        break;
    case comm::kBackEndVN36B:
        m_vnAddress = TVireon36BAddress();
        std::snprintf(m_vnAddress.szNeuronId, sizeof m_vnAddress.szNeuronId, "%.12s", neuronId ? neuronId : "");
        m_vnAddress.nMode = 3;
        m_vnAddress.nTxTimer = m_nTransmitTimer;
        m_vnAddress.nRptTimer = m_nRepeatTimer;
        m_vnAddress.nRetry = 3;
        m_vnAddress.nServiceType = 3;
        break;
    default:
        return;
    }
    setNames();
}

void CEchelonBusAddress::Make_LonBus_Address(AddrType type)
{
    const int mode = type == AddrTypeLocal ? 1 : 4;
    switch (comm::connectionState().backEnd) {
    case comm::kBackEndZazaDari:
        initLonForm();
        m_lonAddress.nMode = mode;
        m_lonAddress.nTxTimer = m_nTransmitTimer;
        m_lonAddress.nRptTimer = m_nRepeatTimer;
        m_lonAddress.nRetry = 3;
        m_lonAddress.nServiceType = 3;
        break;
    case comm::kBackEndTidewire:
        m_twireAddress.Reset();
        m_twireAddress.addressingMode = mode;
        m_twireAddress.transmitTimer = int(m_nTransmitTimer);
        m_twireAddress.repeatTimer = int(m_nRepeatTimer);
        m_twireAddress.retryCount = 3;
        m_twireAddress.serviceType = 3;
        break;
    case comm::kBackEndVN36B:
        // This form is not cleared: an unknown kind keeps the mode it had.
        if (type == AddrTypeBroadcast)
            m_vnAddress.nMode = 4;
        else if (type == AddrTypeLocal)
            m_vnAddress.nMode = 1;
        m_vnAddress.nTxTimer = m_nTransmitTimer;
        m_vnAddress.nRptTimer = m_nRepeatTimer;
        m_vnAddress.nRetry = 3;
        m_vnAddress.nServiceType = 3;
        break;
    default:
        return;
    }
    setNames();
}

void CEchelonBusAddress::Make_LonBus_Address(unsigned char node, unsigned char subnet)
{
    switch (comm::connectionState().backEnd) {
    case comm::kBackEndZazaDari:
        initLonForm();
        m_lonAddress.nMode = 2;
        m_lonAddress.domain.nIndex = m_nDomainIndex;
        m_lonAddress.nSubnet = subnet;
        m_lonAddress.nNode = node;
        m_lonAddress.nTxTimer = m_nTransmitTimer;
        m_lonAddress.nRptTimer = m_nRepeatTimer;
        break;
    case comm::kBackEndTidewire:
        m_twireAddress.Reset();
        m_twireAddress.addressingMode = 2;
        m_twireAddress.domainIndex = m_nDomainIndex;
        m_twireAddress.subnet = subnet;
        m_twireAddress.node = node;
        m_twireAddress.transmitTimer = int(m_nTransmitTimer);
        m_twireAddress.repeatTimer = int(m_nRepeatTimer);
        break;
    case comm::kBackEndVN36B:
        m_vnAddress.nMode = 2;
        m_vnAddress.nDomainIndex = m_nDomainIndex;
        m_vnAddress.nSubnet = subnet;
        m_vnAddress.nNode = node;
        m_vnAddress.nTxTimer = m_nTransmitTimer;
        m_vnAddress.nRptTimer = m_nRepeatTimer;
        break;
    default:
        return;
    }
    setNames();
}

void CEchelonBusAddress::Make_LonBus_GroupAddress(unsigned char group, unsigned char groupSize, unsigned char member)
{
    switch (comm::connectionState().backEnd) {
    case comm::kBackEndZazaDari:
        initLonForm();
        m_lonAddress.nMode = 5;
        m_lonAddress.domain.nIndex = m_nDomainIndex;
        m_lonAddress.nGroup = group;
        m_lonAddress.nGroupSize = groupSize;
        m_lonAddress.nMember = member;
        m_lonAddress.nTxTimer = m_nTransmitTimer;
        m_lonAddress.nRptTimer = m_nRepeatTimer;
        break;
    case comm::kBackEndTidewire:
        m_twireAddress.Reset();
        m_twireAddress.addressingMode = 5;
        m_twireAddress.domainIndex = m_nDomainIndex;
        m_twireAddress.group = group;
        m_twireAddress.groupSize = groupSize;
        m_twireAddress.member = member;
        m_twireAddress.transmitTimer = int(m_nTransmitTimer);
        m_twireAddress.repeatTimer = int(m_nRepeatTimer);
        break;
    case comm::kBackEndVN36B:
        m_vnAddress.nMode = 5;
        m_vnAddress.nDomainIndex = m_nDomainIndex;
        m_vnAddress.nGroup = group;
        m_vnAddress.nGroupSize = groupSize;
        m_vnAddress.nMember = member;
        m_vnAddress.nTxTimer = m_nTransmitTimer;
        m_vnAddress.nRptTimer = m_nRepeatTimer;
        break;
    default:
        return;
    }
    setNames();
}
