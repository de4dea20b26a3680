#pragma once
// One file variable of a controller in the project database: the toolkit's configuration image
// under the names the VN36B's data classes use. A field that cannot be read leaves the value as it was.
#include "CConfigImage.h"

#include <QString>
#include <cstdint>

namespace vn36b {

class FileVariableImage : public pluginkit::CConfigImage {
public:
    FileVariableImage(int networkId, uint8_t subnetId, uint8_t controllerId, int controllerType, const QString& name);

    // Whether the project holds the file variable.
    bool IsRead() const { return IsStored(); }

    // uint8_t: 8 bits, uint16_t: 16, uint32_t: 32, float: a 32-bit float, QString: a text.
    template <class T> void Get(const QString& field, T& value) const { Read(field, value); }
    void GetChar(const QString& field, uint8_t& value) const { Read(field, value); }
    void GetBits(const QString& field, short& value) const { ReadBits(field, value); }
    // A field that cannot be set keeps the image from being stored (Store says why).
    template <class T> void Set(const QString& field, const T& value) { Write(field, value); }
};

} // namespace vn36b
