#pragma once
// Connection settings of the communication library. Header-only so that the database library, which
// copies the first four members to and from the project file, needs no communication library.
#include <QString>

class CCommParameters {
public:
    int m_nConnectionType = 0;    // 0 direct, 1 modem dial-up, 2 remote over IP
    int m_nCommPortNo = 1;        // serial port, "COM%d"
    int m_nBaudRate = 38400;
    int m_nNetworkInterface = 0;  // 0 serial LON adapter, 1 and 2 PC LON card, 3 remote serial interface
    QString m_strPCCardName = QStringLiteral("UNUSED");
    QString m_strProxyAddress;

    // Registry side, defined in the communication library: 1 when all six values were read or
    // written; a failure stops at the first value and keeps what was read so far.
    int Update_from_registry();
    int Write_to_registry() const;

    int get_connection_type() const { return m_nConnectionType; }
    void set_connection_type(int type) { m_nConnectionType = type; }
    int get_comm_port_no() const { return m_nCommPortNo; }
    void set_comm_port_no(int port) { m_nCommPortNo = port; }
    long get_baud_rate() const { return m_nBaudRate; }
    void set_baud_rate(long baud) { m_nBaudRate = int(baud); }
};

// The PC LON card slots the settings offer, "PCCLON1" to "PCCLON10"; slot n opens the kit's adapter
// "LON n".
inline constexpr int kPCCardSlotCount = 10;
inline QString PCCardSlotName(int slot)
{
    return QStringLiteral("PCCLON%1").arg(slot);
}
// The slot's number, 0 for a name that is no slot.
inline int PCCardSlotNumber(const QString& name)
{
    for (int slot = 1; slot <= kPCCardSlotCount; ++slot)
        if (name == PCCardSlotName(slot))
            return slot;
    return 0;
}
