#pragma once
// One file variable of one controller in the project database: the toolkit's configuration image
// under the names the shell's model uses. An image the project does not hold, or the catalogue does
// not know, is not loaded: every read fails and leaves the caller's value, so a caller starts from
// what an empty image means to it, never from what an earlier image held.
#include "CConfigImage.h"

#include <QString>
#include <cstdint>

class ControllerFileVariable : public pluginkit::CConfigImage {
public:
    ControllerFileVariable(CCorvexProjectDatabase& db, const ControllerData& controller, const QString& name)
        : CConfigImage(db, controller, pluginkit::ImageKind::FV, name)
    {
    }

    bool Loaded() const { return IsStored() && StoredSize() > 0 && IsKnown(); }

    bool GetText(const QString& field, QString& text) const { return Loaded() && Read(field, text); }
    bool SetText(const QString& field, const QString& text) { return Loaded() && CConfigImage::SetText(field, text); }
    bool GetByte(const QString& field, std::uint8_t& value) const { return Loaded() && Read(field, value); }
    bool SetByte(const QString& field, std::uint8_t value) { return Loaded() && CConfigImage::SetByte(field, value); }
    bool GetWord(const QString& field, unsigned short& value) const { return Loaded() && Read(field, value); }
    bool SetWord(const QString& field, unsigned short value) { return Loaded() && CConfigImage::SetWord(field, value); }
    bool GetBits(const QString& field, short& value) const { return Loaded() && ReadBits(field, value); }
    bool SetBits(const QString& field, short value) { return Loaded() && CConfigImage::SetBits(field, value); }
    // Bit 7 of a node-reference byte set to bit, bits 0 to 6 kept.
    bool SetDomainBit(const QString& field, std::uint8_t bit)
    {
        std::uint8_t value = 0;
        return GetByte(field, value) && SetByte(field, std::uint8_t((value & 0x7F) | bit));
    }

    // Stores the image as it is now; true when the database took it.
    bool Store() { return Loaded() && CConfigImage::Store(); }
};
