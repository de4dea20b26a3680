#include "Repair.h"

#include "CCorvexProjectDatabase.h"
#include "ControllerModels.h"
#include "UvKeys.h"

namespace ventrix {

int RepairRestoredProject(CUvContext& context)
{
    CCorvexProjectDatabase* db = m_pDLLProjDbsPtr;
    if (!db)
        return 0;
    QStringList networks;
    db->GetNetworksInProjectFromProjectDatabase(networks);
    const QString name = QLatin1String(fv::Aux1SetPt);
    for (const QString& network : networks) {
        const int networkId = db->Get_NetworkID_From_Project_Database(network);
        QStringList controllers;
        // The database answers 0 for a network without any: nothing to repair there.
        if (!db->GetListOfControllersOfType(networkId, ctype::UnitVent, controllers) && controllers.isEmpty())
            continue;
        for (const QString& controllerName : controllers) {
            ControllerData record;
            if (!db->GetControllerDetailsFromName(networkId, controllerName, record))
                return 0;
            context.Begin(record);
            QString image;
            if (!db->GetFVDataFromProjDbs(record.Network_ID, std::uint8_t(record.Subnet_ID),
                                          std::uint8_t(record.Controller_ID), name, image))
                return 0;
            if (image.size() / 2 != 24)
                continue;
            const QString repaired = image.left(24) + QStringLiteral("00") + image.right(24);
            if (!db->SetFVDataInProjDbs(record.Network_ID, std::uint8_t(record.Subnet_ID),
                                        std::uint8_t(record.Controller_ID), name, repaired))
                return 0;
        }
    }
    return 1;
}

} // namespace ventrix
