// Registry side of the connection settings.
#include "CCommParameters.h"

#include "CommStrings.h"
#include "Settings.h"

namespace {

bool readDword(const QVariantMap& key, const char* name, unsigned mask, int* out)
{
    auto value = key.constFind(QLatin1String(name));
    if (value == key.constEnd())
        return false;
    bool ok = false;
    const unsigned number = value->toUInt(&ok);
    if (!ok)
        return false;
    *out = int(number & mask);
    return true;
}

bool readText(const QVariantMap& key, const char* name, QString* out)
{
    auto value = key.constFind(QLatin1String(name));
    if (value == key.constEnd())
        return false;
    QByteArray bytes = value->toString().toLatin1();
    bytes.truncate(50);
    const int end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    *out = QString::fromLatin1(bytes);
    return true;
}

} // namespace

int CCommParameters::Update_from_registry()
{
    bool exists = false;
    const QVariantMap key = platform::readSettingsKey(comm::kCommSettingsKey, platform::Hive::LocalMachine, &exists);
    if (!exists)
        return 0;
    return readDword(key, "Port", 0xFF, &m_nCommPortNo) && readDword(key, "Baud", 0xFFFFFF, &m_nBaudRate) &&
                   readDword(key, "Connect", 0xFF, &m_nConnectionType) &&
                   readDword(key, "NInterface", 0xFF, &m_nNetworkInterface) &&
                   readText(key, "PCCName", &m_strPCCardName) && readText(key, "ProxyAddress", &m_strProxyAddress)
               ? 1
               : 0;
}

int CCommParameters::Write_to_registry() const
{
    // The key is made by the installer; a missing one is not created here.
    if (!platform::settingsKeyExists(comm::kCommSettingsKey, platform::Hive::LocalMachine))
        return 0;
    auto put = [](const char* name, const QVariant& value) {
        return platform::writeSetting(comm::kCommSettingsKey, name, value, platform::Hive::LocalMachine);
    };
    return put("Port", unsigned(m_nCommPortNo)) && put("Baud", unsigned(m_nBaudRate)) &&
                   put("Connect", unsigned(m_nConnectionType)) && put("NInterface", unsigned(m_nNetworkInterface)) &&
                   put("PCCName", m_strPCCardName.left(49)) && put("ProxyAddress", m_strProxyAddress.left(49))
               ? 1
               : 0;
}
