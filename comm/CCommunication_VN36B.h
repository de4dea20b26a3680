#pragma once
// Back-end 2: the requests of the communication library through the VN36B driver's entry points,
// with the VN36B form of the address. Results as the kit forms of the same operations; the reason of
// a failure is the driver's last error.
#include "CEchelonBusAddress.h"
#include "DOROZERA32.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstring>
#include <memory>
#include <set>

namespace comm::vn {

bool active();
// The connection's host, cut to the address record's host field.
int openAdapter(const QString& host, const QString& proxy, const QString& userPart);
int closeAdapter(const QString& host);
// A request the VN36B connection does not carry: the reason goes to the trace and the caller fails.
int notCarried();

int fetchNV(CEchelonBusAddress& address, short nvIndex, unsigned char* value, int* length = nullptr);
int updateNV(CEchelonBusAddress& address, short selector, unsigned char length, const unsigned char* data);
int fetchSelector(CEchelonBusAddress& address, short nvIndex, short* selector);
int fetchSelectorRaw(CEchelonBusAddress& address, short nvIndex, unsigned char* raw);
int updateNVConfig(CEchelonBusAddress& address, short nvIndex, const TLonQueryNVConfigResp& entry);

int queryStatus(CEchelonBusAddress& address, unsigned char* status, int bufferSize);
int clearStatus(CEchelonBusAddress& address);
int setNodeState(CEchelonBusAddress& address, unsigned char mode, unsigned char state);
int respondToQuery(CEchelonBusAddress& address, unsigned char on);
int findNodes(QStringList& neuronIds, QStringList& programIds);
int queryAddress(CEchelonBusAddress& address, unsigned char index, unsigned char* entry, int bufferSize);
int updateAddress(CEchelonBusAddress& address, const unsigned char entry[6]);
int updateAddress(CEchelonBusAddress& address, const Vireon36BUpdateAddressMsg& entry);
int queryDomain(CEchelonBusAddress& address, unsigned char index, unsigned char* entry);
int updateDomain(CEchelonBusAddress& address, const unsigned char entry[16]);
int updateDomain(CEchelonBusAddress& address, unsigned char index, unsigned char subnet, unsigned char node);
int readMemory(CEchelonBusAddress& address, unsigned short memoryAddress, unsigned char count, unsigned char mode,
               unsigned char* buffer);
int writeMemory(CEchelonBusAddress& address, unsigned short memoryAddress, unsigned char count, unsigned char mode,
                unsigned char form, const unsigned char* data);

// The controller runs the whole LON file transfer to the device behind it.
Vireon36BFileTransferReq fileRequest(int requestNV, int positionNV, int statusNV, int inUseNV, int fileIndex,
                                     unsigned offset, unsigned length);
int readFile(CEchelonBusAddress& address, const Vireon36BFileTransferReq& request, unsigned char* buffer);
int writeFile(CEchelonBusAddress& address, const Vireon36BFileTransferReq& request, const unsigned char* data);

// Tool texts into a driver record's text field (Latin-1, cut to the field) and back.
template <std::size_t N>
void setText(char (&field)[N], const QString& text)
{
    vn36b::SetText(field, text.toLatin1().constData());
}
template <std::size_t N>
QString text(const char (&field)[N])
{
    return QString::fromLatin1(field, qsizetype(strnlen(field, N)));
}

// Enters an uploaded record under its name, replacing what the map holds there. Two records of one
// name from the same controller keep the later; the dropped one is named in the trace.
class UploadNames {
public:
    explicit UploadNames(const char* what) : m_what(what) {}
    template <typename Map, typename Record>
    void enter(Map& map, const QString& name, std::unique_ptr<Record> record)
    {
        if (!m_seen.insert(name).second)
            traceDropped(name);
        map[name] = std::move(record);
    }

private:
    void traceDropped(const QString& name) const;
    const char* m_what;
    std::set<QString> m_seen;
};

// Converts every record of a tool map into a new driver record appended to the list (direction
// non-zero), or every driver record into a new tool record entered under its name. copy(driver,
// tool, direction) gives 0 for a record it cannot convert; 0 then, and on any exception.
template <typename Map, typename List, typename Copy, typename NameOf>
int convertRecords(Map& map, List& list, int direction, const char* what, Copy copy, NameOf nameOf)
{
    using Driver = typename List::value_type::element_type;
    using Tool = typename Map::mapped_type::element_type;
    try {
        if (direction) {
            for (auto& [name, tool] : map) {
                if (!tool)
                    continue;
                auto record = std::make_unique<Driver>();
                if (!copy(*record, *tool, direction))
                    return 0;
                list.push_back(std::move(record));
            }
        } else {
            UploadNames names(what);
            for (auto& record : list) {
                if (!record)
                    continue;
                auto tool = std::make_unique<Tool>();
                copy(*record, *tool, direction);
                const QString name = nameOf(*tool);
                names.enter(map, name, std::move(tool));
            }
        }
        return 1;
    } catch (...) {
        return 0;
    }
}

// The VN36B's code of one of the tool's controller types (0 for a type it does not know), and the
// tool's type of a VN36B code (0 likewise).
uint16_t toVN36BDevice(uint16_t toolType);
uint16_t toToolDevice(uint16_t code);

// The address of the controller itself (the local interface of the connection).
CEchelonBusAddress controllerAddress();

// Runs one VN36B operation of the communication object: an exception gives 0.
template <typename Operation>
int guarded(Operation&& operation)
{
    try {
        return operation() ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

} // namespace comm::vn
