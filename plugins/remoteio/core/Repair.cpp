#include "Repair.h"

#include "CCorvexProjectDatabase.h"
#include "CConfigImage.h"
#include "CCorvexDatabase.h"
#include "ControllerModels.h"
#include "MasterPoints.h"
#include "RioInputs.h"
#include "RioOutputs.h"

#include <vector>

namespace remoteio {

namespace {

// The images go back through the catalogue's layout: one restored from an older, shorter layout
// is stored whole, its missing bytes taken from the catalogue's default; a whole one is stored as it
// is (which changes nothing). One the project lacks is left out.
bool StoreAgain(CCorvexProjectDatabase& db, const ControllerData& module)
{
    using pluginkit::CConfigImage;
    std::vector<CConfigImage> images;
    images.push_back(CConfigImage::NV(module, QStringLiteral("nciIoSelect")));
    images.push_back(CConfigImage::FV(module, QStringLiteral("InputNameInfo")));
    for (const char* nv : {"nciPWMConfig1", "nciPWMConfig2", "nciDelta"})
        images.push_back(CConfigImage::NV(module, QLatin1String(nv)));
    const std::uint8_t subnet = std::uint8_t(module.Subnet_ID), node = std::uint8_t(module.Controller_ID);
    CTransaction transaction(db);
    for (const CConfigImage& image : images) {
        if (!image.IsStored() || image.StoredSize() >= image.Size())
            continue;
        const int stored = image.Kind() == pluginkit::ImageKind::NV
                               ? db.SetNVDataInProjDbs(module.Network_ID, subnet, node, image.Name(), image.Hex())
                               : db.SetFVDataInProjDbs(module.Network_ID, subnet, node, image.Name(), image.Hex());
        if (!stored)
            return false;
    }
    return transaction.Commit();
}

} // namespace

int RepairModule(CRioContext& context)
{
    CCorvexProjectDatabase* db = m_pDLLProjDbsPtr;
    if (!db)
        return 0;
    const ControllerData& module = context.m_CurrentController;
    const MasterLink link = FindMaster(*db, module, QLatin1String(kInputSlotNv), kInputSlotNvs);
    if (!link.associated)
        return 1;
    if (!link.read || !TakesPointNames(link.master.Controller_Type))
        return 0;
    if (link.slot >= 0) {
        CRioInputs inputs;
        inputs.Load(module);
        CRioOutputs outputs;
        outputs.Load(module);
        if (!WriteMasterInputEntries(context, link, inputs) || !WriteMasterOutputNames(link, outputs))
            return 0;
    }
    return StoreAgain(*db, module) ? 1 : 0;
}

int RepairRestoredProject(CRioContext& context)
{
    CCorvexProjectDatabase* db = m_pDLLProjDbsPtr;
    if (!db)
        return 0;
    QStringList networks;
    db->GetNetworksInProjectFromProjectDatabase(networks);
    int result = 1;
    for (const QString& network : networks) {
        const int networkId = db->Get_NetworkID_From_Project_Database(network);
        QStringList modules;
        // The database answers 0 for a network without modules: nothing to repair there.
        if (!db->GetListOfControllersOfType(networkId, ctype::RIO, modules) || modules.isEmpty())
            continue;
        for (const QString& name : modules) {
            ControllerData record;
            if (!db->GetControllerDetailsFromName(networkId, name, record)) {
                result = 0;
                continue;
            }
            context.Begin(record);
            if (!RepairModule(context))
                result = 0;
        }
    }
    return result;
}

} // namespace remoteio
