#include "RudeHangupTimer.h"

#include "CController.h"
#include "CCorvexProjectDatabase.h"
#include "CNVUtility.h"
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

void StoreHangupTimer(CCorvexProjectDatabase& db, const CController& adapter, std::uint8_t minutes)
{
    CNVUtility codec;
    QString field = fieldName;
    QString image;
    if (!loadImage(db, adapter, codec) || !codec.SetIntFieldType(field, minutes) || !codec.GetResult(image))
        return;
    db.SetNVDataInProjDbs(adapter.GetNetworkID(), adapter.GetSubnetID(), adapter.GetNodeID(), imageName, image);
}

} // namespace rude
