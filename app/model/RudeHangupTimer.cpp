/*
 * Reads and writes the hang-up minutes as one named field inside a configuration image stored in
 * the project database. The three public functions build that image through the same helper and
 * differ in the type used for decoding and in what a missing image means: a default, an empty
 * optional, or a new row made from the catalogue. Writing goes from the stored row to a changed
 * image in memory and back through Store.
 */
#include "RudeHangupTimer.h"

#include "CController.h"
#include "CCorvexProjectDatabase.h"
#include "CDBException.h"
#include "CConfigImage.h"
#include "CCorvexGenericDatabase.h"
#include "CatalogueRecords.h"
#include "ControllerModels.h"

namespace rude {

namespace {

const QString imageName = QStringLiteral("OtherInfo");
const QString fieldName = QStringLiteral("HangupTimer");

// The adapter's image; it counts only when the project holds it and the catalogue knows it.
pluginkit::CConfigImage image(CCorvexProjectDatabase& db, const CController& adapter, int type = ctype::RUDE)
{
    // The type is passed separately from the adapter because it selects how the image is decoded;
    // ReadHangupTimer leaves it at RUDE whatever type the controller has.
    ControllerData record;
    record.Network_ID = adapter.GetNetworkID();
    record.Subnet_ID = adapter.GetSubnetID();
    record.Controller_ID = adapter.GetNodeID();
    record.Controller_Type = type;
    record.Controller_Name = adapter.GetName();
    return pluginkit::CConfigImage(db, record, pluginkit::ImageKind::NV, imageName);
}

bool usable(const pluginkit::CConfigImage& image)
{
    return image.StoredSize() > 0 && image.IsKnown();
}

} // namespace

std::uint8_t ReadHangupTimer(CCorvexProjectDatabase& db, const CController& adapter)
{
    const pluginkit::CConfigImage otherInfo = image(db, adapter);
    std::uint8_t minutes = 0;
    // The default stands in for an unreadable value alone; a stored 0 is returned as 0.
    if (!usable(otherInfo) || !otherInfo.Read(fieldName, minutes))
        return kDefaultHangupMinutes;
    return minutes;
}

std::optional<std::uint8_t> FindHangupTimer(CCorvexProjectDatabase& db, const CController& device)
{
    const pluginkit::CConfigImage otherInfo = image(db, device, device.GetControllerType());
    std::uint8_t minutes = 0;
    if (!usable(otherInfo) || !otherInfo.Read(fieldName, minutes))
        return std::nullopt;
    return minutes;
}

void StoreHangupTimer(CCorvexProjectDatabase& db, const CController& device, std::uint8_t minutes, bool fromCatalogue)
{
    const int type = device.GetControllerType();
    if (!image(db, device, type).IsStored()) {
        if (!fromCatalogue)
            return;
        // The device's configuration screen has not stored the image yet: it starts from the
        // catalogue's default.
        NetworkVariableDetails details;
        // Type and name are the lookup key; the call fills in the Offline and Default_NVData
        // values inserted below.
        details.Controller_TypeID = type;
        details.NV_Name = imageName;
        if (!m_pDLLGenDbsPtr || !m_pDLLGenDbsPtr->GetNVDetailsFromGenDBS(details))
            return;
        try {
            // The seven bound values follow the column order, and the literal 1 goes into
            // ChangedOrNot.
            db.ExecuteSQL(QStringLiteral("INSERT INTO \"Config_NV\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", "
                                         "\"Controller_Type\", \"NVName\", \"Offline\", \"NVValue\", \"ChangedOrNot\") "
                                         "VALUES (?, ?, ?, ?, ?, ?, ?, 1)"),
                          {device.GetNetworkID(), device.GetSubnetID(), device.GetNodeID(), int(type), imageName,
                           details.Offline, details.Default_NVData});
        } catch (const CDBException&) {
            return;
        }
    }
    // Built again, because the image tested above was made before the row was inserted. If the
    // field cannot be set, an inserted row stays with the catalogue's default.
    pluginkit::CConfigImage otherInfo = image(db, device, type);
    if (usable(otherInfo) && otherInfo.SetByte(fieldName, minutes))
        otherInfo.Store();
}

} // namespace rude
