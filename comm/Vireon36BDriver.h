#pragma once
// The remote-access driver that carries back-end 2. Its implementation lives with the VN36B
// controller support and registers itself here; without one, a connection of that kind fails.
#include "Vireon36BRecords.h"

#include <QString>

// What the controller needs to run a LON file transfer to a device behind it.
struct TVireon36BFileRequest {
    int requestNV = 0;
    int positionNV = 0;
    int statusNV = 0;
    int inUseNV = 0;
    unsigned offset = 0;
    unsigned length = 0;
    int fileIndex = 0;
};

class IVireon36BDriver {
public:
    virtual ~IVireon36BDriver() = default;
    // proxy is empty for none; userPart is "user=password" and must never be logged.
    virtual bool Vireon36BOpenAdapter(const QString& host, const QString& proxy, const QString& userPart) = 0;
    virtual bool Vireon36BCloseAdapter(const QString& host) = 0;
    virtual QString LastError() const = 0;
    // The controller runs the whole transfer; true when it completed.
    virtual bool Vireon36BMsgReadFile(const Vireon36BAddress&, const TVireon36BFileRequest&, unsigned char*)
    {
        return false;
    }
    virtual bool Vireon36BMsgWriteFile(const Vireon36BAddress&, const TVireon36BFileRequest&, const unsigned char*)
    {
        return false;
    }
};

namespace comm {

// The registered driver, or null. The driver outlives every connection made through it.
IVireon36BDriver* vireon36BDriver();
void setVireon36BDriver(IVireon36BDriver* driver);

} // namespace comm
