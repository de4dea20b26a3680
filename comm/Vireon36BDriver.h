#pragma once
// The remote-access driver that carries back-end 2. Its implementation lives with the VN36B
// controller support and registers itself here; without one, a connection of that kind fails.
#include <QString>

// The driver's destination record.
struct TVireon36BAddress {
    int nMode = 0; // 1 local, 2 subnet/node, 3 Neuron ID, 4 broadcast, 5 group
    char szNeuronId[13] = {}; // 12 hexadecimal digits
    int nDomainIndex = 0;
    unsigned char nSubnet = 0;
    unsigned char nNode = 0;
    unsigned char nGroup = 0;
    unsigned char nGroupSize = 0;
    unsigned char nMember = 0;
    unsigned int nRetry = 0;
    unsigned int nTxTimer = 0;
    unsigned int nRptTimer = 0;
    int nServiceType = 0;
    char szHost[64] = {};
};

class IVireon36BDriver {
public:
    virtual ~IVireon36BDriver() = default;
    // proxy is empty for none; userPart is "user=password" and must never be logged.
    virtual bool Vireon36BOpenAdapter(const QString& host, const QString& proxy, const QString& userPart) = 0;
    virtual bool Vireon36BCloseAdapter(const QString& host) = 0;
    virtual QString LastError() const = 0;
};

namespace comm {

// The registered driver, or null. The driver outlives every connection made through it.
IVireon36BDriver* vireon36BDriver();
void setVireon36BDriver(IVireon36BDriver* driver);

} // namespace comm
