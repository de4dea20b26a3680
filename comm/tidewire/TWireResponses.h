#pragma once
// Decoders of responses and of the messages nodes send unasked. A decoder returns false for a
// missing response, for the request's failure code and for any other unexpected code; only bad
// arguments and data too long for the record are recorded as errors.
#include "TWireMessage.h"
#include "TWireRecords.h"

bool TWireMsgRespIsAny(const TWireMessage* message, TWireNVValue* value);
bool TWireMsgRespIsNVFetch(const TWireMessage* message, TWireNVValue* value);
bool TWireMsgRespIsQueryNVConfig(const TWireMessage* message, TWireNVConfig* config);
bool TWireMsgRespIsQueryAddress(const TWireMessage* message, TWireAddressEntry* entry);
bool TWireMsgRespIsQueryDomain(const TWireMessage* message, TWireDomainEntry* entry);
bool TWireMsgRespIsQueryStatus(const TWireMessage* message, TWireStatus* status);
// capacity: the size of data.
bool TWireMsgRespIsReadMemory(const TWireMessage* message, int* length, std::uint8_t* data, int capacity);
bool TWireMsgRespIsQueryId(const TWireMessage* message, TWireNodeId* id);
bool TWireMsgRespIsApplication(const TWireMessage* message, TWireNVValue* value);
bool TWireMsgRespIsLocalId(const TWireMessage* message, std::uint8_t* neuronId);

bool TWireMsgIsServicePin(const TWireMessage* message, TWireNodeId* id);
bool TWireMsgIsApplication(const TWireMessage* message, TWireNVValue* value);
// value->index is the selector.
bool TWireMsgIsNVUpdate(const TWireMessage* message, TWireNVValue* value);
bool TWireMsgIsAny(const TWireMessage* message, TWireNVValue* value);
bool TWireMsgGetAddress(const TWireMessage* message, TWireAddress* source, TWireAddress* destination);

// The failure code of a request code: network management answers code - 0x60, diagnostics
// code - 0x40; -1 for other codes.
int TWireFailureCode(int requestCode);
