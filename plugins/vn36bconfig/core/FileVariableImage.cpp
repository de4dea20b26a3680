#include "FileVariableImage.h"

#include "CCorvexProjectDatabase.h"
#include "CNVUtility.h"

namespace vn36b {

FileVariableImage::FileVariableImage(int networkId, uint8_t subnetId, uint8_t controllerId, int controllerType,
                                     QString name)
    : m_networkId(networkId), m_subnetId(subnetId), m_controllerId(controllerId), m_name(std::move(name)),
      m_codec(std::make_unique<CNVUtility>())
{
    QString image;
    m_read = m_pDLLProjDbsPtr &&
             m_pDLLProjDbsPtr->GetFVDataFromProjDbs(networkId, subnetId, controllerId, m_name, image) != 0;
    const QByteArray text = image.toLatin1();
    m_codec->InitFV(static_cast<unsigned char>(controllerType), m_name, text.constData(), int(text.size() / 2));
}

FileVariableImage::~FileVariableImage() = default;

void FileVariableImage::Get(const QString& field, uint8_t& value)
{
    QString name = field;
    m_codec->GetIntFieldType(name, &value);
}

void FileVariableImage::Get(const QString& field, uint16_t& value)
{
    QString name = field;
    m_codec->GetLongFieldType(name, &value);
}

void FileVariableImage::Get(const QString& field, uint32_t& value)
{
    QString name = field;
    unsigned int read = value;
    if (m_codec->GetDoubleFieldType(name, &read))
        value = read;
}

void FileVariableImage::Get(const QString& field, float& value)
{
    QString name = field;
    m_codec->GetFloatFieldType(name, &value);
}

void FileVariableImage::Get(const QString& field, QString& value)
{
    QString name = field;
    m_codec->GetString(name, value);
}

void FileVariableImage::GetChar(const QString& field, uint8_t& value)
{
    QString name = field;
    m_codec->GetCharFieldType(name, &value);
}

void FileVariableImage::GetBits(const QString& field, short& value)
{
    QString name = field;
    m_codec->GetBitfield(name, &value);
}

void FileVariableImage::Set(const QString& field, uint8_t value)
{
    QString name = field;
    m_codec->SetIntFieldType(name, value);
}

void FileVariableImage::Set(const QString& field, uint16_t value)
{
    QString name = field;
    m_codec->SetLongFieldType(name, value);
}

void FileVariableImage::Set(const QString& field, uint32_t value)
{
    QString name = field;
    m_codec->SetDoubleFieldType(name, value);
}

void FileVariableImage::Set(const QString& field, float value)
{
    QString name = field;
    m_codec->SetFloatFieldType(name, value);
}

void FileVariableImage::Set(const QString& field, const QString& value)
{
    QString name = field, text = value;
    m_codec->SetString(name, text);
}

int FileVariableImage::Store()
{
    QString image;
    m_codec->GetFVResult(image);
    return m_pDLLProjDbsPtr ? m_pDLLProjDbsPtr->SetFVDataInProjDbs(m_networkId, m_subnetId, m_controllerId, m_name, image)
                            : 0;
}

} // namespace vn36b
