#pragma once
// A file variable's hex image decoded under a controller type for a look or a change, given as hex
// text or read from the project: the toolkit's configuration image under the names the repair steps use.
// An image that cannot be decoded reads as fields of 0 and empty texts and is handed back as it was.
#include "CConfigImage.h"

#include <QString>

namespace repair {

class DecodedImage : public pluginkit::CConfigImage {
public:
    DecodedImage(int controllerType, const QString& name, const QString& hex)
        : CConfigImage(FromHex(controllerType, pluginkit::ImageKind::FV, name, hex)), m_decoded(!hex.isEmpty() && IsKnown())
    {
    }

    // The project's image of the controller's file variable; not decoded when the project holds none.
    DecodedImage(CCorvexProjectDatabase& db, const ControllerData& controller, const QString& name)
        : CConfigImage(db, controller, pluginkit::ImageKind::FV, name), m_decoded(StoredSize() > 0 && IsKnown())
    {
    }

    bool Decoded() const { return m_decoded; }
    unsigned short Word(const QString& field) const { return m_decoded ? CConfigImage::Word(field) : 0; }
    void SetWord(const QString& field, unsigned short value)
    {
        if (m_decoded)
            CConfigImage::SetWord(field, value);
    }
    unsigned char Byte(const QString& field) const { return m_decoded ? CConfigImage::Byte(field) : 0; }
    void SetByte(const QString& field, unsigned char value)
    {
        if (m_decoded)
            CConfigImage::SetByte(field, value);
    }
    QString Text(const QString& field) const { return m_decoded ? CConfigImage::Text(field) : QString(); }
    // Writes the image as it is now over hex; leaves hex alone when it was not decoded.
    void EncodeInto(QString& hex) const
    {
        if (m_decoded)
            hex = Hex();
    }

private:
    bool m_decoded;
};

} // namespace repair
