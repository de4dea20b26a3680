// The connection: settings, opening and closing, receive registration and the trace file.
#include "CCommunication.h"

#include "Clock.h"
#include "CommState.h"
#include "CCommunication_Tidewire.h"
#include "CCommunication_VN36B.h"
#include "CommStrings.h"
#include "KitRequest.h"
#include "Paths.h"
#include "TraceLog.h"
#include "Vireon36BErrorTable.h"

#include <QObject>

#include <cstring>

namespace comm {
namespace {

// Authentication key of the local interface's two domain entries.
const unsigned char kInterfaceKey[6] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
const int kStateConfigured = 4;

// The adapter as Communication Settings names it, for the reasons the user is shown.
QString adapterAsChosen(const CCommParameters& p, bool modem)
{
    if (modem)
        return QStringLiteral("Modem on COM%1").arg(p.m_nCommPortNo);
    switch (p.m_nNetworkInterface) {
    case 0: return QStringLiteral("RUDE on COM%1").arg(p.m_nCommPortNo);
    case 1: return QStringLiteral("PCMCIA in slot %1").arg(p.m_strPCCardName);
    case 2: return QStringLiteral("PCLTA in slot %1").arg(p.m_strPCCardName);
    case 3: return QStringLiteral("Tidewire on COM%1").arg(p.m_nCommPortNo);
    default: return QStringLiteral("Network interface %1").arg(p.m_nNetworkInterface);
    }
}

} // namespace

bool onKitCarrier()
{
    switch (connectionState().backEnd) {
    case kBackEndZazaDari:
        return true;
    case kBackEndVN36B:
        return vn::notCarried() != 0;
    case kBackEndTidewire:
        CCommunication::WriteCommTrace({QString::fromLatin1(kNoTidewireCarrier)});
        return false;
    default:
        return false;
    }
}

} // namespace comm

using comm::connectionState;

CCommunication::CCommunication() : m_pParameters(std::make_unique<CCommParameters>()) {}

CCommParameters& CCommunication::Parameters()
{
    if (!m_bParametersRead) {
        m_bParametersRead = true;
        // A failed read keeps the defaults.
        CCommParameters read;
        if (read.Update_from_registry())
            *m_pParameters = read;
    }
    return *m_pParameters;
}

CCommunication::~CCommunication() = default;

CCommParameters* CCommunication::get_comm_parameters_from_registry()
{
    Parameters().Update_from_registry();
    return m_pParameters.get();
}

int CCommunication::get_domain_index() const
{
    return connectionState().domainIndex;
}

void CCommunication::WriteCommTrace(std::initializer_list<QString> texts)
{
    QString line = QStringLiteral("\nLUMT Trace ") + platform::clock().now().toString("dd/MM/yyyy HH:mm:ss");
    for (const QString& text : texts)
        line += QStringLiteral(" : ") + text;
    platform::appendTraceLine(platform::traceFilePath(comm::kTraceFileName), line);
}

int CCommunication::OpenComm(const QString& phoneNumber, const QString& vn36bLogin, int domainIndex, int domainId,
                             int domainLength)
{
    comm::ConnectionState& state = connectionState();
    // One connection per process: a live one is closed before another is opened.
    if (state.open)
        CloseComm(1);

    state.domainIndex = domainIndex;
    state.domainId = domainId;
    state.domainLength = domainLength;
    state.openError.clear();
    // A new connection owes nothing of the silence of the last one.
    state.requestUnanswered = false;
    state.unansweredSince.reset();
    state.siteSilent = false;

    const CCommParameters& p = Parameters();
    const bool modem = p.m_nConnectionType == 1;
    QString host, userPart;
    QString adapter;
    if (modem) {
        // The remote detection of the call chooses the back-end and gives the adapter string.
        if (!DialForConnection(phoneNumber, &adapter))
            return 0;
    } else if (p.m_nConnectionType == 0) {
        if (p.m_nNetworkInterface == 3) {
            state.connectionName = QStringLiteral("COM%1").arg(p.m_nCommPortNo);
            state.backEnd = comm::kBackEndTidewire;
        } else {
            state.backEnd = comm::kBackEndZazaDari;
        }
        m_nOwnBackEnd = state.backEnd;
    } else if (p.m_nConnectionType == 2 && p.m_nNetworkInterface == 0) {
        state.backEnd = comm::kBackEndVN36B;
        const int split = vn36bLogin.indexOf(';');
        if (vn36bLogin.isEmpty() || split < 0) {
            SetLastDriverError(VN36B_INVALID_ARGUMENTS);
            return 0;
        }
        host = vn36bLogin.left(split);
        userPart = vn36bLogin.mid(split + 1);
        state.connectionName = host;
    } else {
        // A remote connection over anything but the network interface has no carrier.
        return 0;
    }

    // A setting that names no adapter is refused by name; the kit is never asked to guess one.
    auto refuse = [&](const QString& reason) {
        state.openError = reason;
        WriteCommTrace({reason});
        return 0;
    };
    switch (modem ? -1 : p.m_nNetworkInterface) {
    case -1:
        break;
    case 0:
        adapter = QStringLiteral("RUDE COM%1 %2 AUTOBAUD").arg(p.m_nCommPortNo).arg(p.m_nBaudRate);
        break;
    case 1:
    case 2:
        if (const int slot = PCCardSlotNumber(p.m_strPCCardName); slot != 0)
            adapter = QStringLiteral("LON %1").arg(slot);
        else
            return refuse(QString::fromLatin1(comm::kNoSuchCardSlot).arg(p.m_strPCCardName));
        break;
    case 3:
        adapter = QStringLiteral("Serial %1 115200").arg(state.connectionName);
        break;
    default:
        return refuse(QString::fromLatin1(comm::kNoSuchInterface).arg(p.m_nNetworkInterface));
    }

    if (state.backEnd == comm::kBackEndVN36B) {
        const QString proxy = p.m_strProxyAddress.isEmpty() || p.m_strProxyAddress == QLatin1String("0.0.0.0")
                                  ? QString()
                                  : p.m_strProxyAddress + QStringLiteral(":8080");
        state.open = comm::vn::openAdapter(host, proxy, userPart) != 0;
        return state.open ? 1 : 0;
    }
    // Once an adapter is open, the local interface must be made ready or the whole open undone.
    auto prepared = [&](int opened) {
        state.open = true;
        if (prepareLocalInterface(modem))
            return opened;
        closeAdapter();
        if (modem)
            DisconnectModemLine();
        return 0;
    };
    if (state.backEnd == comm::kBackEndTidewire) {
        if (!comm::tw::openAdapter(state.connectionName, adapter)) {
            if (modem)
                DisconnectModemLine();
            return 0;
        }
        return prepared(1);
    }

    CEchelonBusAddress local;
    local.Make_LonBus_Address(AddrTypeLocal);
    auto open = reinterpret_cast<decltype(&::LonOpenLonTalkAdapter)>(comm::LoadZazaDariFunction("LonOpenLonTalkAdapter"));
    if (!open)
        return 0;
    int opened = open(comm::kAdapterName, adapter.toLatin1().constData());
    if (!opened) {
        char error[256] = {};
        ZAZADARI_CALL(LonGetLastErrorString, (void)0, error, 255);
        const QString reason = QString::fromLatin1(error);
        state.openError = QString::fromLatin1(comm::kAdapterOpenFailed).arg(comm::adapterAsChosen(p, modem), reason);
        WriteCommTrace({QStringLiteral("LonOpenLonTalkAdapter(\"%1\") failed").arg(adapter), reason});
        if (modem) {
            DisconnectModemLine();
            return 0;
        }
        if (p.m_nNetworkInterface != 0)
            return 0;
        const QString again = QStringLiteral("RUDE COM%1 %2 AUTOBAUD NOINIT").arg(p.m_nCommPortNo).arg(p.m_nBaudRate);
        opened = open(comm::kAdapterName, again.toLatin1().constData());
        if (!opened)
            return 0;
    }
    return prepared(opened);
}

QString CCommunication::GetLastOpenError() const
{
    return connectionState().openError;
}

void CCommunication::closeAdapter()
{
    comm::ConnectionState& state = connectionState();
    if (state.backEnd == comm::kBackEndZazaDari)
        ZAZADARI_CALL(LonCloseLonTalkAdapter, 0, comm::kAdapterName);
    else if (state.backEnd == comm::kBackEndTidewire)
        comm::tw::closeAdapter(state.connectionName);
    state.open = false;
    state.client = nullptr;
}

bool CCommunication::prepareLocalInterface(bool modem)
{
    comm::ConnectionState& state = connectionState();
    CEchelonBusAddress local;
    local.Make_LonBus_Address(AddrTypeLocal);
    unsigned char status[255] = {};
    if (!QueryStatus(local, status, sizeof status))
        return false;
    if (status[11] != comm::kStateConfigured) {
        if (!modem) {
            for (unsigned char index = 0; index < 2; ++index) {
                unsigned char entry[16] = {index};
                entry[7] = index == 0 ? 231 : 25;
                entry[8] = 254;
                std::memcpy(entry + 10, comm::kInterfaceKey, 6);
                if (!UpdateDomainTable(local, entry))
                    return false;
            }
        }
        if (!SetNodeState(local, 3, 4))
            return false;
        if (state.backEnd == comm::kBackEndTidewire) {
            platform::clock().sleep(1000);
        } else {
            platform::clock().sleep(4000);
            unsigned char scratch[8];
            if (!Read_Memory(local, 0, 6, 0, scratch) || !Read_Memory(local, 13, 8, 0, scratch))
                return false;
        }
        if (!QueryStatus(local, status, sizeof status) || status[11] != comm::kStateConfigured)
            return false;
    }
    if (!SetupRUDE(modem))
        return false;
    unsigned char entry[15] = {};
    if (!QueryDomainTable(local, 1, entry))
        return false;
    if (entry[8] == 0 && (!QueryDomainTable(local, 0, entry) || entry[8] == 0))
        return false;
    state.localSubnet = entry[6];
    state.localNode = entry[7] & 0x7F;
    return true;
}

int CCommunication::SetupRUDE(bool modem)
{
    const comm::ConnectionState& state = connectionState();
    CEchelonBusAddress local;
    local.Make_LonBus_Address(AddrTypeLocal);
    const unsigned char wanted = state.backEnd == comm::kBackEndTidewire ? 128 : (modem ? 160 : 128);
    unsigned char current = 0;
    if (!Read_Memory(local, 24, 1, 2, &current))
        return 0;
    if (state.backEnd == comm::kBackEndTidewire ? current != wanted : current < wanted) {
        const unsigned char form = state.backEnd == comm::kBackEndTidewire ? 1 : 9;
        if (!Write_Memory(local, 24, 1, 2, form, &wanted))
            return 0;
    }

    unsigned char entries[2][16] = {};
    const int netEntry = state.domainIndex != 0 ? 1 : 0;
    unsigned char* net = entries[netEntry] + 1;
    if (state.domainLength == 3) {
        net[0] = static_cast<unsigned char>(state.domainId >> 16);
        net[1] = static_cast<unsigned char>(state.domainId >> 8);
        net[2] = static_cast<unsigned char>(state.domainId);
    } else if (state.domainLength == 1) {
        net[0] = static_cast<unsigned char>(state.domainId);
    }
    net[8] = static_cast<unsigned char>(state.domainLength);
    for (int i = 0; i < 2; ++i) {
        entries[i][0] = static_cast<unsigned char>(i);
        entries[i][7] = 121;
        entries[i][8] = 0xF9;
        std::memcpy(entries[i] + 10, comm::kInterfaceKey, 6);
    }
    if (modem)
        return 1;

    CEchelonBusAddress address;
    address.Make_LonBus_Address(AddrTypeLocal);
    unsigned char present[15] = {};
    if (!QueryDomainTable(address, state.domainIndex == 1 ? 1 : 0, present))
        return 0;
    int presentId = 0;
    if (state.domainLength == 3)
        presentId = (present[0] << 16) | (present[1] << 8) | present[2];
    else if (state.domainLength == 1)
        presentId = present[0];
    if (present[7] == 0xF9 && presentId == state.domainId && present[8] == net[8]) {
        // The other entry must hold no domain either, or the last network's domain would stay.
        unsigned char other[15] = {};
        if (!QueryDomainTable(address, state.domainIndex == 1 ? 0 : 1, other))
            return 0;
        if (other[8] == 0)
            return 1;
    }
    return UpdateDomainTable(address, entries[0]) && UpdateDomainTable(address, entries[1]) ? 1 : 0;
}

int CCommunication::CloseComm(int keepLine)
{
    comm::ConnectionState& state = connectionState();
    int result = 0;
    switch (state.backEnd) {
    case comm::kBackEndTidewire:
        result = comm::tw::closeAdapter(state.connectionName);
        WriteCommTrace({result ? QStringLiteral("TWireCloseAdapter succeeded") : QStringLiteral("TWireCloseAdapter failed")});
        state.client = nullptr;
        break;
    case comm::kBackEndVN36B: {
        result = comm::vn::closeAdapter(state.connectionName);
        WriteCommTrace({result ? QStringLiteral("Vireon36BCloseAdapter succeeded")
                               : QStringLiteral("Vireon36BCloseAdapter failed")});
        state.open = false;
        return result;
    }
    case comm::kBackEndZazaDari:
        result = ZAZADARI_CALL(LonCloseLonTalkAdapter, 0, comm::kAdapterName);
        state.client = nullptr;
        break;
    }
    state.open = false;
    if (keepLine == 0 && Parameters().m_nConnectionType == 1) {
        WriteCommTrace({QStringLiteral("Calling DisconnectLine in CloseComm")});
        DisconnectModemLine();
    }
    return result;
}

int CCommunication::CreateLonChildWindow(QObject* window)
{
    comm::ConnectionState& state = connectionState();
    if (state.backEnd == comm::kBackEndTidewire)
        return comm::tw::newClient(window);
    if (state.client)
        return 1;
    static const int moduleAnchor = 0;
    state.client = CreateLonClient(window, 101, const_cast<int*>(&moduleAnchor));
    return state.client ? 1 : 0;
}

TLonClient CCommunication::CreateLonClient(QObject* window, int commandId, void* moduleInstance)
{
    return ZAZADARI_CALL(LonNewClient, TLonClient(nullptr), static_cast<void*>(window), commandId, moduleInstance);
}
