#pragma once
// Destination of a message, kept in the form of each carrier; the Make_LonBus_... operations fill
// only the form of the carrier that is active at the time.
#include "DOROZERA32.h"
#include "TWireMessage.h"
#include "Vireon36BRecords.h"

#include <QString>

enum AddrType : int {
    AddrTypeBroadcast = 3,
    AddrTypeLocal = 127,
};

class CEchelonBusAddress {
public:
    CEchelonBusAddress();
    CEchelonBusAddress(const CEchelonBusAddress&) = default;
    CEchelonBusAddress& operator=(const CEchelonBusAddress&) = default;
    ~CEchelonBusAddress() = default;

    // neuronId: 12 hexadecimal characters.
    void Make_LonBus_Address(const char* neuronId);
    void Make_LonBus_Address(AddrType type);
    void Make_LonBus_Address(unsigned char node, unsigned char subnet);
    void Make_LonBus_GroupAddress(unsigned char group, unsigned char groupSize, unsigned char member);

    void SetNonZeroLenDomainIndex(int index) { m_nDomainIndex = index; }
    int GetNonZeroLenDomainIndex() const { return m_nDomainIndex; }
    void set_retry(unsigned int v) { m_nRetry = v; }
    unsigned int get_retry() const { return m_nRetry; }
    void set_Repeat_Timer(unsigned int v) { m_nRepeatTimer = v; }
    unsigned int get_Repeat_Timer() const { return m_nRepeatTimer; }
    void set_Receive_timer(unsigned int v) { m_nReceiveTimer = v; }
    unsigned int get_Receive_timer() const { return m_nReceiveTimer; }
    void set_Transmit_timer(unsigned int v) { m_nTransmitTimer = v; }
    unsigned int get_Transmit_timer() const { return m_nTransmitTimer; }
    unsigned char* get_pointer_to_address() const { return m_pAddress; }

    // The carriers' forms, read and adjusted by the sending operations.
    TLonAddress& LonForm() { return m_lonAddress; }
    const TLonAddress& LonForm() const { return m_lonAddress; }
    TWireAddress& TWireForm() { return m_twireAddress; }
    const TWireAddress& TWireForm() const { return m_twireAddress; }
    Vireon36BAddress& VN36BForm() { return m_vnAddress; }
    const Vireon36BAddress& VN36BForm() const { return m_vnAddress; }

    struct Fill;

private:
    void initLonForm();
    void fillActiveForm(Fill fill);
    void setNames();

    unsigned char* m_pAddress = nullptr;
    int m_nSpare = 0;
    TWireAddress m_twireAddress;
    Vireon36BAddress m_vnAddress;
    TLonAddress m_lonAddress;
    unsigned int m_nRepeatTimer = 256;
    unsigned int m_nRetry = 3;
    unsigned int m_nReceiveTimer = 15;
    unsigned int m_nTransmitTimer = 256;
    int m_nDomainIndex = 0;
};
