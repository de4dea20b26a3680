#pragma once
// The LON interface kit: records and functions that callers resolve by name from "DOROZERA32".
// Every function is extern "C" and never throws. Messages are created by a LonNew...Msg function,
// sent with LonMsgSend (which returns once the answer is in or the retries are spent), decoded with
// the LonMsgRespIs... function of their kind and freed with LonMsgFree.
#include <cstdint>

extern "C" {

#define LON_MAX_DATA 255

typedef struct TLonMessage TLonMessage;
typedef void* TLonClient;

// Addressing modes of TLonAddress.nMode.
enum { LON_ADDR_LOCAL = 1, LON_ADDR_SUBNET_NODE = 2, LON_ADDR_NEURON_ID = 3, LON_ADDR_BROADCAST = 4, LON_ADDR_GROUP = 5 };
// Service types of TLonAddress.nServiceType.
enum { LON_SERVICE_ACKD = 0, LON_SERVICE_UNACKD_RPT = 1, LON_SERVICE_UNACKD = 2, LON_SERVICE_REQUEST = 3 };
// Kinds of incoming message for LonNewIncomingMsg.
enum { LON_INCOMING_APPLICATION = 1, LON_INCOMING_SERVICE_PIN = 8, LON_INCOMING_NV_UPDATE = 9 };

typedef struct TLonNeuronId {
    char szId[18]; // "01.23.45.67.89.AB"
} TLonNeuronId;

typedef struct TLonDomain {
    int nIndex; // entry of the local interface's domain table the message travels in (0 or 1)
} TLonDomain;

typedef struct TLonAddress {
    int nMode;
    TLonNeuronId neuronId;
    TLonDomain domain;
    unsigned char nSubnet; // subnet/node form, and the subnet of a broadcast (0: whole domain)
    unsigned char nNode;
    unsigned char nGroup;
    unsigned char nGroupSize;
    unsigned char nMember;
    unsigned int nRetry;
    unsigned int nTxTimer;  // ms per attempt
    unsigned int nRptTimer; // ms between repeats
    int nServiceType;
    char szAdapter[32];
} TLonAddress;

// Raw code, length and data of any message or response.
typedef struct TLonAnyMsg {
    unsigned char nCode;
    unsigned char nLength;
    unsigned char abData[LON_MAX_DATA];
} TLonAnyMsg;

// The part of a message the caller may read; the kit keeps the rest.
struct TLonMessage {
    int nKind;                 // 0 outgoing, else the LON_INCOMING_... kind
    unsigned char nCode;       // message code (first APDU byte; 0x80 for an NV update)
    unsigned short nSelector;  // NV updates
    unsigned char nLength;
    unsigned char abData[LON_MAX_DATA];
    int nServiceType;          // how an incoming message was sent
};

typedef struct TLonNVFetchResp {
    unsigned short nIndex;
    unsigned char nLength;
    unsigned char abValue[LON_MAX_DATA];
} TLonNVFetchResp;

typedef struct TLonNVUpdateMsg {
    unsigned short nSelector;
    unsigned char nLength;
    unsigned char abData[32];
} TLonNVUpdateMsg;

// One NV configuration entry.
typedef struct TLonQueryNVConfigResp {
    unsigned char nPriority;
    unsigned char nDirection;  // 1 output
    unsigned short nSelector;
    unsigned char nTurnaround;
    unsigned char nService;
    unsigned char nAuthenticated;
    unsigned char nAddressIndex; // 15: none
} TLonQueryNVConfigResp;

typedef struct TLonUpdateNVConfigMsg {
    short nIndex;
    TLonQueryNVConfigResp entry;
} TLonUpdateNVConfigMsg;

typedef struct TLonStatus {
    unsigned short nTransmitErrors;
    unsigned short nTransactionTimeouts;
    unsigned short nReceiveTransactionsFull;
    unsigned short nLostMessages;
    unsigned short nMissedMessages;
    unsigned char nResetCause;
    unsigned char nNodeState;
    unsigned char nVersion;
    unsigned char nErrorLog;
    unsigned char nModel;
} TLonStatus;

typedef struct TLonWinkMsg {
    unsigned char nReserved;
} TLonWinkMsg;

typedef struct TLonQueryIdMsg {
    unsigned char nSelector;  // 0 unconfigured nodes, 1 nodes told to respond to queries, 2 both
    int bMemoryCondition;     // with a condition only nodes whose memory matches answer
    unsigned char nMemoryMode;
    unsigned short nMemoryAddress;
    unsigned char nMemoryCount;
    unsigned char abMemoryData[8];
} TLonQueryIdMsg;

typedef struct TLonIdString {
    char szText[32]; // program ID: "9:00000:0000:00:00:05" or a text ID such as "RUDE10"
} TLonIdString;

typedef struct TLonQueryIdResp {
    TLonNeuronId neuronId;
    TLonIdString programId;
} TLonQueryIdResp;

typedef struct TLonServicePinMsg {
    TLonNeuronId neuronId;
    TLonIdString programId;
} TLonServicePinMsg;

// Address-table entry. nType is the entry's first byte (0 free, or a turnaround entry with
// nTurnaround set; 1 subnet/node; 3 broadcast; 0x80 plus the group size for a group); another type
// makes no message. The timers are the 4-bit codes of the table; the receive timer belongs to groups.
typedef struct TLonUpdateAddressMsg {
    unsigned char nIndex;
    unsigned char nType;
    unsigned char nDomainIndex;
    unsigned char nSubnet;
    unsigned char nNode;
    unsigned char nGroup;
    unsigned char nMember;
    unsigned char nTurnaround;
    unsigned char nBacklog;
    unsigned char nRptTimer;
    unsigned char nRetry;
    unsigned char nRcvTimer;
    unsigned char nTxTimer;
} TLonUpdateAddressMsg;

typedef struct TLonAddressEntry {
    unsigned char abEntry[5];
} TLonAddressEntry;

typedef struct TLonAuthKey {
    unsigned char abKey[6];
} TLonAuthKey;

typedef struct TLonUpdateDomainMsg {
    unsigned char nIndex;
    unsigned char abId[6];
    unsigned char nLength;
    unsigned char nSubnet;
    // The entry's node byte as it is written: node in bits 0-6, bit 7 set for an ordinary entry
    // (clear, the entry is a clone domain's, which takes no subnet/node message).
    unsigned char nNode;
    TLonAuthKey key;
} TLonUpdateDomainMsg;

typedef struct TLonDomainEntry {
    unsigned char abEntry[15]; // ID (6), subnet, node byte, length, key (6)
} TLonDomainEntry;

typedef struct TLonReadMemoryMsg {
    unsigned char nMode; // 0 absolute, 1 read-only relative, 2 configuration relative
    unsigned short nAddress;
    unsigned char nCount;
} TLonReadMemoryMsg;

typedef struct TLonReadMemoryResp {
    unsigned char nCount;
    unsigned char abData[LON_MAX_DATA];
} TLonReadMemoryResp;

typedef struct TLonWriteMemoryMsg {
    unsigned char nMode;
    unsigned short nAddress;
    unsigned char nCount;
    unsigned char nForm;
    unsigned char abData[LON_MAX_DATA];
} TLonWriteMemoryMsg;

// LonMark file transfer records, turned into NV values by LonSNVTFileReqToData (12 bytes) and
// LonSNVTFilePosToData (6 bytes).
typedef struct TLonSNVTFileReq {
    unsigned char nRequest;   // 1 open sequential write, 2 close, 3 abort, 5 open read, 6 open write
    unsigned short nTimeValue;
    unsigned short nFileIndex;
    unsigned char nFlags;
    unsigned char nDomainIndex;
    unsigned char nSubnet;    // requester: where the device sends status and data
    unsigned char nNode;
    unsigned char nRetries;
    unsigned short nWindowSize;
    unsigned char abReserved[2];
} TLonSNVTFileReq;

typedef struct TLonSNVTFilePos {
    unsigned int nOffset;
    unsigned short nLength;
} TLonSNVTFilePos;

typedef struct TLonRoutingAlgorithm {
    unsigned char nAlgorithm;
} TLonRoutingAlgorithm;

typedef struct TLonRouterMode {
    unsigned char nMode;
} TLonRouterMode;

typedef struct TLonTableReport {
    unsigned int nWord0;
    unsigned int nWord1;
} TLonTableReport;

// Adapter and clients. A client's window, when not null, is a QObject: the kit invokes its
// "OnCommand(int)" (queued) with the client's command id whenever a message for it arrives.
int LonOpenLonTalkAdapter(const char* adapterName, const char* adapterString);
int LonCloseLonTalkAdapter(const char* adapterName);
void LonGetLastErrorString(char* buffer, int size);
TLonClient LonNewClient(void* window, int commandId, void* moduleInstance);

// Record initialisers.
void LonAddressInit(TLonAddress* address);
void LonNeuronIdInit(TLonNeuronId* id);
void LonDomainInit(TLonDomain* domain);
void LonAnyMsgInit(TLonAnyMsg* msg);
void LonNVFetchRespInit(TLonNVFetchResp* resp);
void LonNVUpdateMsgInit(TLonNVUpdateMsg* msg);
void LonQueryNVConfigRespInit(TLonQueryNVConfigResp* resp);
void LonUpdateNVConfigMsgInit(TLonUpdateNVConfigMsg* msg);
void LonWinkMsgInit(TLonWinkMsg* msg);
void LonQueryIdMsgInit(TLonQueryIdMsg* msg);
void LonQueryIdRespInit(TLonQueryIdResp* resp);
void LonIdStringInit(TLonIdString* id);
void LonUpdateAddressMsgInit(TLonUpdateAddressMsg* msg);
void LonUpdateDomainMsgInit(TLonUpdateDomainMsg* msg);
void LonAuthKeyInit(TLonAuthKey* key);
void LonReadMemoryMsgInit(TLonReadMemoryMsg* msg);
void LonWriteMemoryMsgInit(TLonWriteMemoryMsg* msg);
void LonServicePinMsgInit(TLonServicePinMsg* msg);

// Message creators; null when the arguments do not make a message.
TLonMessage* LonNewAnyMsg(unsigned char code, const unsigned char* data, int length);
TLonMessage* LonNewApplicationMsg(const TLonAnyMsg* msg);
TLonMessage* LonNewNVFetchMsg(short index);
TLonMessage* LonNewNVUpdateMsg(const TLonNVUpdateMsg* msg);
TLonMessage* LonNewQueryNVConfigMsg(short index);
TLonMessage* LonNewUpdateNVConfigMsg(const TLonUpdateNVConfigMsg* msg);
TLonMessage* LonNewQueryStatusMsg(void);
TLonMessage* LonNewClearStatusMsg(void);
TLonMessage* LonNewSetNodeModeMsg(unsigned char mode, unsigned char state);
TLonMessage* LonNewWinkMsg(const TLonWinkMsg* msg);
TLonMessage* LonNewRespondToQueryMsg(int on);
TLonMessage* LonNewQueryIdMsg(const TLonQueryIdMsg* msg);
TLonMessage* LonNewQueryAddressMsg(unsigned char index);
TLonMessage* LonNewUpdateAddressMsg(const TLonUpdateAddressMsg* msg);
TLonMessage* LonNewQueryDomainMsg(unsigned char index);
TLonMessage* LonNewUpdateDomainMsg(const TLonUpdateDomainMsg* msg);
TLonMessage* LonNewLeaveDomainMsg(unsigned char index);
TLonMessage* LonNewReadMemoryMsg(const TLonReadMemoryMsg* msg);
TLonMessage* LonNewWriteMemoryMsg(const TLonWriteMemoryMsg* msg);
TLonMessage* LonNewSetRouterModeMsg(unsigned char mode);
TLonMessage* LonNewGroupTableClearMsg(unsigned char a, unsigned char b);
TLonMessage* LonNewSubnetTableClearMsg(unsigned char a, unsigned char b);
TLonMessage* LonNewGroupTableDownloadMsg(unsigned char a, unsigned char b, const unsigned char* data);
TLonMessage* LonNewSubnetTableDownloadMsg(unsigned char a, unsigned char b, const unsigned char* data);
TLonMessage* LonNewGroupTableReportMsg(unsigned char a, unsigned char b, int flag);
TLonMessage* LonNewSubnetTableReportMsg(unsigned char a, unsigned char b, int flag);
TLonMessage* LonNewGroupForwardMsg(unsigned char a, unsigned char b, int flag);
TLonMessage* LonNewSubnetForwardMsg(unsigned char a, unsigned char b, int flag);
TLonMessage* LonNewGroupNoForwardMsg(unsigned char a, unsigned char b, int flag);
TLonMessage* LonNewSubnetNoForwardMsg(unsigned char a, unsigned char b, int flag);
TLonMessage* LonNewRouterStatusMsg(void);
TLonMessage* LonNewFarSideEscapeCodeMsg(const TLonMessage* inner);
TLonMessage* LonNewSetRoutingAlgorithmMsg(TLonRoutingAlgorithm algorithm);
TLonMessage* LonNewSetBufferSizesMsg(unsigned char a, unsigned char b);
TLonMessage* LonNewSetPOBQueueCountMsg(unsigned char count);
TLonMessage* LonNewSetINPOBQueueCountsMsg(unsigned char a, unsigned char b);
// The oldest waiting incoming message of a kind, or null; the caller frees it.
TLonMessage* LonNewIncomingMsg(TLonClient client, int kind);

// Sending and freeing.
int LonMsgSend(TLonMessage* msg, TLonAddress* address);
void LonMsgFree(TLonMessage* msg);

// Response decoders: non-zero when the message got the successful response of its kind.
int LonMsgRespIsAny(TLonMessage* msg, TLonAnyMsg* out);
int LonMsgRespIsNVFetch(TLonMessage* msg, TLonNVFetchResp* out);
int LonMsgRespIsQueryNVConfig(TLonMessage* msg, TLonQueryNVConfigResp* out);
int LonMsgRespIsQueryStatus(TLonMessage* msg, TLonStatus* out);
int LonMsgRespIsQueryId(TLonMessage* msg, TLonQueryIdResp* out);
int LonMsgRespIsQueryAddress(TLonMessage* msg, TLonAddressEntry* out);
int LonMsgRespIsQueryDomain(TLonMessage* msg, TLonDomainEntry* out);
int LonMsgRespIsReadMemory(TLonMessage* msg, TLonReadMemoryResp* out);
int LonMsgRespIsGroupTableReport(TLonMessage* msg, TLonTableReport* out);
int LonMsgRespIsSubnetTableReport(TLonMessage* msg, TLonTableReport* out);
int LonMsgRespIsRouterStatus(TLonMessage* msg, TLonRoutingAlgorithm* algorithm, TLonRouterMode* mode);

// Incoming messages.
int LonMsgIsServicePin(TLonMessage* msg, TLonServicePinMsg* out);
int LonMsgIsApplication(TLonMessage* msg, TLonAnyMsg* out);
// Source of an incoming message: mode subnet/node (or Neuron ID for a service pin), domain index and
// the service type it was sent with.
int LonMsgGetReceiveAddress(TLonMessage* msg, TLonAddress* out);

// File transfer values; the result is the number of bytes written (12 or 6).
int LonSNVTFileReqToData(const TLonSNVTFileReq* req, unsigned char* data);
int LonSNVTFilePosToData(const TLonSNVTFilePos* pos, unsigned char* data);

} // extern "C"
