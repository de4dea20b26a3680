// Back-end 2: every NV and network-management request through the VN36B driver's entry points.
#include "CCommunication_VN36B.h"

#include "CCommunication.h"
#include "CommState.h"
#include "CommStrings.h"
#include "Vireon36BEntryPoints.h"

#include <algorithm>
#include <cstring>

namespace comm::vn {

namespace {

// The VN36B form with the service type and, where the request sets one, the retry count.
Vireon36BAddress& form(CEchelonBusAddress& address, int serviceType, int retry = -1)
{
    Vireon36BAddress& a = address.VN36BForm();
    a.nServiceType = serviceType;
    if (retry >= 0)
        a.nRetry = retry;
    return a;
}

// Copies a raw answer into the caller's buffer when it fits room; a longer one is refused.
int copyRaw(const Vireon36BAnyMsg& raw, unsigned char* out, int room)
{
    if (int(raw.nLength) > room)
        return 0;
    if (out)
        std::memcpy(out, raw.abData, raw.nLength);
    return 1;
}

} // namespace

bool active()
{
    return connectionState().backEnd == kBackEndVN36B;
}

int openAdapter(const QString& host, const QString& proxy, const QString& userPart)
{
    const QByteArray hostText = host.toLatin1();
    // Every request names its host through the address record's field: a host it cannot hold
    // would open a connection that no request could reach.
    if (hostText.isEmpty() || hostText.size() >= qsizetype(sizeof Vireon36BAddress::szHost)) {
        SetLastDriverError(VN36B_INVALID_ARGUMENTS);
        return 0;
    }
    const QByteArray proxyText = proxy.toLatin1();
    QByteArray credentials = userPart.toLatin1();
    const bool opened = Vireon36BOpenAdapter(hostText.constData(), proxy.isEmpty() ? nullptr : proxyText.constData(),
                                             nullptr, credentials.constData());
    credentials.fill('\0');
    return opened ? 1 : 0;
}

int closeAdapter(const QString& host)
{
    return Vireon36BCloseAdapter(host.toLatin1().constData()) ? 1 : 0;
}

int notCarried()
{
    CCommunication::WriteCommTrace({QString::fromLatin1(kNoVN36BRequests)});
    return 0;
}

void UploadNames::traceDropped(const QString& name) const
{
    CCommunication::WriteCommTrace({QString::fromLatin1(kVN36BDuplicateName).arg(QLatin1String(m_what), name)});
}

CEchelonBusAddress controllerAddress()
{
    CEchelonBusAddress local;
    local.Make_LonBus_Address(AddrTypeLocal);
    return local;
}

int fetchNV(CEchelonBusAddress& address, short nvIndex, unsigned char* value, int* length)
{
    Vireon36BNVFetchResp fetched;
    Vireon36BAnyMsg raw;
    if (!Vireon36BMsgNVFetch(nvIndex, form(address, 3, 3), &fetched, &raw) || fetched.nLength >= 33)
        return 0;
    if (value)
        std::memcpy(value, fetched.abValue, fetched.nLength);
    if (length)
        *length = fetched.nLength;
    return 1;
}

int updateNV(CEchelonBusAddress& address, short selector, unsigned char length, const unsigned char* data)
{
    if (length > 32 || (length > 0 && !data))
        return 0;
    Vireon36BNVUpdateMsg update;
    update.nIndex = static_cast<unsigned short>(selector);
    update.nLength = length;
    if (length)
        std::memcpy(update.abValue, data, length);
    return Vireon36BMsgNVUpdate(form(address, 0, 3), &update) ? 1 : 0;
}

int fetchSelector(CEchelonBusAddress& address, short nvIndex, short* selector)
{
    Vireon36BQueryNVConfigResp entry;
    Vireon36BAnyMsg raw;
    if (!Vireon36BMsgQueryNVConfig(nvIndex, form(address, 3, 3), &entry, &raw))
        return 0;
    if (selector)
        *selector = static_cast<short>(entry.nSelector);
    return 1;
}

int fetchSelectorRaw(CEchelonBusAddress& address, short nvIndex, unsigned char* raw)
{
    Vireon36BQueryNVConfigResp entry;
    Vireon36BAnyMsg answer;
    if (!Vireon36BMsgQueryNVConfig(nvIndex, form(address, 3, 1), &entry, &answer))
        return 0;
    // An NV answers its 3-byte entry, an alias its 6 bytes.
    if (answer.nLength != 3 && answer.nLength != 6)
        return 0;
    return copyRaw(answer, raw, 6);
}

int updateNVConfig(CEchelonBusAddress& address, short nvIndex, const TLonQueryNVConfigResp& entry)
{
    Vireon36BUpdateNVConfigMsg msg;
    msg.nIndex = nvIndex;
    msg.nSelector = entry.nSelector;
    msg.nServiceType = entry.nService;
    msg.nAddressIndex = entry.nAddressIndex;
    msg.uchPriority = entry.nPriority;
    msg.uchDirection = entry.nDirection;
    msg.uchTurnaround = entry.nTurnaround;
    msg.uchAuthenticated = entry.nAuthenticated;
    return Vireon36BMsgUpdateNVConfig(form(address, 3), &msg) ? 1 : 0;
}

int queryStatus(CEchelonBusAddress& address, unsigned char* status, int bufferSize)
{
    Vireon36BQueryStatusResp decoded;
    Vireon36BAnyMsg raw;
    // The controller itself: the request only tells whether it is connected.
    if (address.VN36BForm().nMode == 1)
        return Vireon36BMsgQueryStatus(address.VN36BForm(), &decoded, &raw) ? 1 : 0;
    if (!Vireon36BMsgQueryStatus(form(address, 3), &decoded, &raw))
        return 0;
    return copyRaw(raw, status, std::min(bufferSize, 255));
}

int clearStatus(CEchelonBusAddress& address)
{
    return Vireon36BMsgClearStatus(form(address, 2)) ? 1 : 0;
}

int setNodeState(CEchelonBusAddress& address, unsigned char mode, unsigned char state)
{
    int service = 2;
    if (mode == 0 || mode == 1)
        service = 0;
    else if (mode == 3 && state == 4)
        service = 3;
    return Vireon36BMsgSetNodeMode(mode, state, form(address, service)) ? 1 : 0;
}

int respondToQuery(CEchelonBusAddress& address, unsigned char on)
{
    return Vireon36BRespondToQueryMsg(on ? 1 : 0, form(address, 2)) ? 1 : 0;
}

int findNodes(QStringList& neuronIds, QStringList& programIds)
{
    Vireon36BAddress controller;
    vn36b::SetText(controller.szHost, connectionState().connectionName.toLatin1().constData());
    Vireon36BDiscoveryList found;
    if (Vireon36BMsgDevDiscovery(controller, &found)) {
        for (const auto& device : found) {
            neuronIds.append(QString::fromLatin1(device->szNeuronId));
            programIds.append(QString::fromLatin1(device->szProgramId));
        }
    }
    return 0;
}

int queryAddress(CEchelonBusAddress& address, unsigned char index, unsigned char* entry, int bufferSize)
{
    Vireon36BQueryAddressResp decoded;
    Vireon36BAnyMsg raw;
    if (!Vireon36BMsgQueryAddress(index, form(address, 3, 3), &decoded, &raw))
        return 0;
    return copyRaw(raw, entry, bufferSize);
}

int updateAddress(CEchelonBusAddress& address, const unsigned char entry[6])
{
    Vireon36BAnyMsg msg;
    msg.nLength = 6;
    std::memcpy(msg.abData, entry, 6);
    return Vireon36BMsgUpdateAddress(form(address, 3), &msg) ? 1 : 0;
}

int updateAddress(CEchelonBusAddress& address, const Vireon36BUpdateAddressMsg& entry)
{
    return Vireon36BMsgUpdateAddress(form(address, 3), &entry) ? 1 : 0;
}

int queryDomain(CEchelonBusAddress& address, unsigned char index, unsigned char* entry)
{
    Vireon36BQueryDomainResp decoded;
    Vireon36BAnyMsg raw;
    if (!Vireon36BMsgQueryDomain(index, form(address, 3, 3), &decoded, &raw))
        return 0;
    return copyRaw(raw, entry, 15);
}

int updateDomain(CEchelonBusAddress& address, const unsigned char entry[16])
{
    Vireon36BAnyMsg msg;
    msg.nLength = 16;
    std::memcpy(msg.abData, entry, 16);
    return Vireon36BMsgUpdateDomain(form(address, 3, 3), &msg) ? 1 : 0;
}

int updateDomain(CEchelonBusAddress& address, unsigned char index, unsigned char subnet, unsigned char node)
{
    // Only subnet and node reach the entry: an empty domain ID and key.
    Vireon36BUpdateDomainMsg msg;
    msg.nIndex = index;
    msg.nSubnet = subnet;
    msg.nNode = node & 0x7F;
    return Vireon36BMsgUpdateDomain(form(address, 3, 3), &msg) ? 1 : 0;
}

int readMemory(CEchelonBusAddress& address, unsigned short memoryAddress, unsigned char count, unsigned char mode,
               unsigned char* buffer)
{
    Vireon36BReadMemoryMsg read;
    read.nMode = mode;
    read.nAddress = memoryAddress;
    read.nCount = count;
    Vireon36BAnyMsg raw;
    Vireon36BReadMemoryResp bytes;
    if (!Vireon36BMsgReadMemory(form(address, 3, 3), &read, &raw, &bytes))
        return 0;
    if (buffer)
        std::memcpy(buffer, bytes.abData, std::min<std::size_t>(count, bytes.nLength));
    return 1;
}

int writeMemory(CEchelonBusAddress& address, unsigned short memoryAddress, unsigned char count, unsigned char mode,
                unsigned char writeForm, const unsigned char* data)
{
    if (count > 0 && !data)
        return 0;
    Vireon36BWriteMemoryMsg write;
    write.nForm = writeForm;
    write.nMode = mode;
    write.nAddress = memoryAddress;
    write.nCount = count;
    if (count > sizeof write.abData)
        return 0;
    if (count)
        std::memcpy(write.abData, data, count);
    return Vireon36BMsgWriteMemory(form(address, 2, 3), &write) ? 1 : 0;
}

Vireon36BFileTransferReq fileRequest(int requestNV, int positionNV, int statusNV, int inUseNV, int fileIndex,
                                     unsigned offset, unsigned length)
{
    Vireon36BFileTransferReq r;
    r.nFirstNV = std::uint32_t(requestNV);
    r.nSecondNV = std::uint32_t(positionNV);
    r.nThirdNV = std::uint32_t(statusNV);
    r.nInUseNV = std::uint32_t(inUseNV);
    r.nOffset = offset;
    r.nLength = length;
    r.uchFileIndex = std::uint8_t(fileIndex);
    return r;
}

int readFile(CEchelonBusAddress& address, const Vireon36BFileTransferReq& request, unsigned char* buffer)
{
    return Vireon36BMsgReadFile(address.VN36BForm(), &request, buffer) ? 1 : 0;
}

int writeFile(CEchelonBusAddress& address, const Vireon36BFileTransferReq& request, const unsigned char* data)
{
    return Vireon36BMsgWriteFile(address.VN36BForm(), &request, data) ? 1 : 0;
}

} // namespace comm::vn
