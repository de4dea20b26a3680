#pragma once
// A file variable's hex image decoded under a controller type for a look or a change, apart from
// where the image is kept. An image that cannot be decoded reads as fields of 0 and empty texts and
// is handed back as it was.
#include "CNVUtility.h"

#include <QByteArray>
#include <QString>

namespace repair {

class DecodedImage {
public:
    DecodedImage(int controllerType, const QString& name, const QString& hex)
    {
        const QByteArray digits = hex.toLatin1();
        QString fvName = name;
        m_decoded = !digits.isEmpty()
            && m_codec.InitFV(static_cast<unsigned char>(controllerType), fvName, digits.constData(),
                              int(digits.size() / 2));
    }
    DecodedImage(const DecodedImage&) = delete;
    DecodedImage& operator=(const DecodedImage&) = delete;

    bool Decoded() const { return m_decoded; }
    unsigned short Word(const QString& field)
    {
        QString name = field;
        unsigned short value = 0;
        return m_decoded && m_codec.GetLongFieldType(name, &value) ? value : 0;
    }
    void SetWord(const QString& field, unsigned short value)
    {
        QString name = field;
        if (m_decoded)
            m_codec.SetLongFieldType(name, value);
    }
    unsigned char Byte(const QString& field)
    {
        QString name = field;
        unsigned char value = 0;
        return m_decoded && m_codec.GetCharFieldType(name, &value) ? value : 0;
    }
    void SetByte(const QString& field, unsigned char value)
    {
        QString name = field;
        if (m_decoded)
            m_codec.SetCharFieldType(name, value);
    }
    QString Text(const QString& field)
    {
        QString name = field;
        QString text;
        if (!m_decoded || !m_codec.GetString(name, text))
            return QString();
        return text;
    }
    // Writes the image as it is now over hex; leaves hex alone when it was not decoded.
    void EncodeInto(QString& hex)
    {
        QString encoded;
        if (m_decoded && m_codec.GetFVResult(encoded))
            hex = encoded;
    }

private:
    CNVUtility m_codec;
    bool m_decoded = false;
};

} // namespace repair
