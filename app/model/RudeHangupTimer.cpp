#include "RudeHangupTimer.h"

#include "CController.h"
#include "CCorvexProjectDatabase.h"
#include "CDBException.h"
#include "CNVUtility.h"
#include "CCorvexGenericDatabase.h"
#include "CatalogueRecords.h"
#include "ControllerModels.h"

namespace rude {

namespace {

const QString imageName = QStringLiteral("OtherInfo");
const QString fieldName = QStringLiteral("HangupTimer");

// The adapter's image in the codec; false when it has none the codec can take.
bool loadImage(CCorvexProjectDatabase& db, const CController& adapter, CNVUtility& codec,
               std::uint8_t type = std::uint8_t(ctype::RUDE))
{
    QString image;
    if (!db.GetNVDataFromProjDbs(adapter.GetNetworkID(), adapter.GetSubnetID(), adapter.GetNodeID(), imageName, image) ||
        image.isEmpty())
        return false;
    QString name = imageName;
    const QByteArray hex = image.toLatin1();
    return codec.Init(type, name, hex.constData()) != 0;
}

} // namespace

std::uint8_t ReadHangupTimer(CCorvexProjectDatabase& db, const CController& adapter)
{
    CNVUtility codec;
    unsigned char minutes = 0;
    QString field = fieldName;
    if (!loadImage(db, adapter, codec) || !codec.GetIntFieldType(field, &minutes))
        return kDefaultHangupMinutes;
    return minutes;
}

std::optional<std::uint8_t> FindHangupTimer(CCorvexProjectDatabase& db, const CController& device)
{
    CNVUtility codec;
    unsigned char minutes = 0;
    QString field = fieldName;
    if (!loadImage(db, device, codec, std::uint8_t(device.GetControllerType())) || !codec.GetIntFieldType(field, &minutes))
        return std::nullopt;
    return minutes;
}

void StoreHangupTimer(CCorvexProjectDatabase& db, const CController& device, std::uint8_t minutes, bool fromCatalogue)
{
    const auto type = std::uint8_t(device.GetControllerType());
    QString image;
    if (!db.GetNVDataFromProjDbs(device.GetNetworkID(), device.GetSubnetID(), device.GetNodeID(), imageName, image)) {
        if (!fromCatalogue)
            return;
        // The device's configuration screen has not stored the image yet: it starts from the
        // catalogue's default.
        NetworkVariableDetails details;
        details.Controller_TypeID = type;
        details.NV_Name = imageName;
        if (!m_pDLLGenDbsPtr || !m_pDLLGenDbsPtr->GetNVDetailsFromGenDBS(details))
            return;
        try {
            db.ExecuteSQL(QStringLiteral("INSERT INTO \"Config_NV\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", "
                                         "\"Controller_Type\", \"NVName\", \"Offline\", \"NVValue\", \"ChangedOrNot\") "
                                         "VALUES (?, ?, ?, ?, ?, ?, ?, 1)"),
                          {device.GetNetworkID(), device.GetSubnetID(), device.GetNodeID(), int(type), imageName,
                           details.Offline, details.Default_NVData});
        } catch (const CDBException&) {
            return;
        }
    }
    CNVUtility codec;
    QString field = fieldName;
    if (!loadImage(db, device, codec, type) || !codec.SetIntFieldType(field, minutes) || !codec.GetResult(image))
        return;
    db.SetNVDataInProjDbs(device.GetNetworkID(), device.GetSubnetID(), device.GetNodeID(), imageName, image);
}

} // namespace rude
