#pragma once
// Back-end 1: the requests of the communication library through the Tidewire driver, with the
// Tidewire form of the address. Results as the kit forms of the same operations.
#include "CEchelonBusAddress.h"
#include "DOROZERA32.h"

#include <QString>
#include <QStringList>

class QObject;

namespace comm::tw {

bool active();
int openAdapter(const QString& name, const QString& adapter);
int closeAdapter(const QString& name);
int newClient(QObject* window);

int fetchNV(CEchelonBusAddress& address, short nvIndex, unsigned char* value, int* length = nullptr);
int updateNV(CEchelonBusAddress& address, short selector, unsigned char length, const unsigned char* data);
int fetchSelector(CEchelonBusAddress& address, short nvIndex, short* selector);
int updateNVConfig(CEchelonBusAddress& address, short nvIndex, const TLonQueryNVConfigResp& entry);

// A network-management request as code and data: success when the response carries successCode
// (-1: any response; -2: the send alone); its data go to out when they fit outSize.
int request(CEchelonBusAddress& address, unsigned char code, const unsigned char* data, int length,
            int successCode, unsigned char* out = nullptr, int outSize = 0, int* outLength = nullptr,
            int serviceType = 3);

// Discovery through the interface: the nodes that answer a query ID, one after the other; each is
// told to stop answering once it has. The messages and result as the kit form.
int findNodes(QStringList& neuronIds, QStringList& programIds);
// The oldest service-pin message of the registered window: Neuron ID as 12 digits (no terminator),
// program ID without its colons; 0 when there is none.
int serviceMessage(char* neuronId, char* programId);

} // namespace comm::tw
