#include "ControllerFileVariable.h"

#include "CCorvexProjectDatabase.h"

ControllerFileVariable::ControllerFileVariable(CCorvexProjectDatabase& db, const ControllerData& controller,
                                               const QString& name)
    : m_db(db), m_controller(controller), m_name(name)
{
    QString image;
    if (!db.GetFVDataFromProjDbs(controller.Network_ID, controller.Subnet_ID, controller.Controller_ID, m_name, image)
        || image.isEmpty())
        return;
    const QByteArray hex = image.toLatin1();
    m_loaded = m_codec.InitFV(std::uint8_t(controller.Controller_Type), m_name, hex.constData(), int(hex.size() / 2)) != 0;
}

bool ControllerFileVariable::GetText(const QString& field, QString& text)
{
    QString name = field;
    QString value;
    if (!m_loaded || !m_codec.GetString(name, value))
        return false;
    text = value;
    return true;
}

bool ControllerFileVariable::SetText(const QString& field, const QString& text)
{
    QString name = field;
    QString value = text;
    return m_loaded && m_codec.SetString(name, value) != 0;
}

bool ControllerFileVariable::GetByte(const QString& field, std::uint8_t& value)
{
    QString name = field;
    unsigned char read = 0;
    if (!m_loaded || !m_codec.GetIntFieldType(name, &read))
        return false;
    value = read;
    return true;
}

bool ControllerFileVariable::SetByte(const QString& field, std::uint8_t value)
{
    QString name = field;
    return m_loaded && m_codec.SetIntFieldType(name, value) != 0;
}

bool ControllerFileVariable::GetWord(const QString& field, unsigned short& value)
{
    QString name = field;
    unsigned short read = 0;
    if (!m_loaded || !m_codec.GetLongFieldType(name, &read))
        return false;
    value = read;
    return true;
}

bool ControllerFileVariable::SetWord(const QString& field, unsigned short value)
{
    QString name = field;
    return m_loaded && m_codec.SetLongFieldType(name, value) != 0;
}

bool ControllerFileVariable::GetBits(const QString& field, short& value)
{
    QString name = field;
    short read = 0;
    if (!m_loaded || !m_codec.GetBitfield(name, &read))
        return false;
    value = read;
    return true;
}

bool ControllerFileVariable::SetBits(const QString& field, short value)
{
    QString name = field;
    return m_loaded && m_codec.SetBitfield(name, value) != 0;
}

bool ControllerFileVariable::SetDomainBit(const QString& field, std::uint8_t bit)
{
    std::uint8_t value = 0;
    if (!GetByte(field, value))
        return false;
    return SetByte(field, std::uint8_t((value & 0x7F) | bit));
}

bool ControllerFileVariable::Store()
{
    QString result;
    if (!m_loaded || !m_codec.GetFVResult(result))
        return false;
    return m_db.SetFVDataInProjDbs(m_controller.Network_ID, m_controller.Subnet_ID, m_controller.Controller_ID,
                                   m_name, result) != 0;
}
