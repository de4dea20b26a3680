#pragma once
// The device operations of the two Reset Counters & Runtimes dialogs: find the controller, fetch an
// NV by index, learn an NV's selector, send an update, write a value by index, and read one field of
// an NV through the catalogue of the controller's type, each through the kit's device access.
#include "CConfigImage.h"

#include <QString>
#include <cstdint>
#include <optional>

class CController;

class CCounterDeviceAccess {
public:
    explicit CCounterDeviceAccess(QString controllerName);

    static constexpr std::uint16_t kNoSelector = 0xFFFF;

    // The controller of that name in the open project's current network, subnet by subnet.
    CController* FindController(const QString& name) const;
    CController* Controller() const { return FindController(m_strControllerName); }

    int FetchNVByIndex(const QString& neuronId, int nvIndex, unsigned char* buffer) const;
    // The selector, or kNoSelector when the node does not give it.
    std::uint16_t GetNVSelector(const QString& neuronId, int nvIndex) const;
    int SendNVUpdate(const QString& neuronId, std::uint16_t selector, int unused, std::uint8_t length,
                     const unsigned char* data) const;
    // Length 2: high byte, low byte; length 1: the low byte. 1 when the node took the update.
    int WriteNVByIndex(int nvIndex, int length, int value) const;

    // 1 when the controller's node answers a status query.
    int QueryStatus() const;

    // The 16-bit field, or the bit field, of the NV fetched by index and decoded with the layout of
    // nvName; nothing when the fetch or the decode failed.
    std::optional<std::uint16_t> ReadLongField(int nvIndex, const QString& nvName, const QString& field) const;
    std::optional<short> ReadBitField(int nvIndex, const QString& nvName, const QString& field) const;

private:
    // The NV fetched by index and decoded with the layout of nvName; nothing when the controller is
    // unknown, the fetch failed or the catalogue lacks the name.
    std::optional<pluginkit::CConfigImage> Fetch(int nvIndex, const QString& nvName) const;

    QString m_strControllerName;
};
