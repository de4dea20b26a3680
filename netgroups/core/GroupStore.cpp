#include "GroupStore.h"

#include "CConfigImage.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CCorvexDatabase.h"
#include "ControllerModels.h"
#include "NameTables.h"
#include "PointRecords.h"
#include "StoreScope.h"
#include "UserDefinedPoints.h"

#include <algorithm>

namespace netgroups {

void ReadUnitSystem()
{
    ProjectData project;
    if (m_pDLLProjDbsPtr && m_pDLLProjDbsPtr->Get_project(project))
        g_nUnitSystem = project.Engg_Units == 1 ? 1 : 0;
}

QStringList GroupNames(int networkId)
{
    QStringList names;
    if (m_pDLLProjDbsPtr)
        m_pDLLProjDbsPtr->ReadNetworkGroupNames(networkId, names);
    return names;
}

bool ReadGroup(int networkId, const QString& name, std::vector<CNetworkGroupController>& group)
{
    return m_pDLLProjDbsPtr && m_pDLLProjDbsPtr->ReadNetworkGroupDetails(networkId, name, group);
}

bool ReplaceGroup(int networkId, const QString& removed, const QString& target, const QStringList& entries)
{
    if (!m_pDLLProjDbsPtr)
        return false;
    // The old rows go and the new ones come in one store: refused, it is told once and the stored
    // group stays as it was.
    return pluginkit::StoreProject(target, [&] {
        return m_pDLLProjDbsPtr->DeleteNetworkGroupDetails(networkId, removed)
            && m_pDLLProjDbsPtr->WriteNetworkGroupDetails(networkId, target, entries);
    });
}

bool DeleteGroup(int networkId, const QString& name)
{
    if (!m_pDLLProjDbsPtr)
        return false;
    return pluginkit::StoreProject(name, [&] { return m_pDLLProjDbsPtr->DeleteNetworkGroupDetails(networkId, name) != 0; });
}

void ControllerTypes(QList<unsigned short>& ids, QStringList& names)
{
    if (m_pDLLGenDbsPtr)
        m_pDLLGenDbsPtr->GetControllerTypesAndTypeNames(ids, names);
}

QStringList NetworkControllers(int networkId)
{
    QStringList names;
    if (m_pDLLProjDbsPtr)
        m_pDLLProjDbsPtr->GetControllersInNetworkFromProjectDatabaseExcludeVN36B(networkId, names);
    return names;
}

QStringList NVsOf(int controllerType)
{
    QStringList nvs;
    if (m_pDLLGenDbsPtr)
        m_pDLLGenDbsPtr->GetControllerNVs(static_cast<unsigned char>(controllerType), nvs);
    return nvs;
}

QStringList FieldAliasesOf(int controllerType, const QString& nvName)
{
    QStringList aliases;
    if (m_pDLLGenDbsPtr)
        m_pDLLGenDbsPtr->GetNVFieldAliasNames(static_cast<unsigned char>(controllerType), nvName, aliases);
    return aliases;
}

void RedirectDigitalInput(int networkId, const CNetworkGroupController& controller, CNetworkGroupPoint& point)
{
    if (!m_pDLLProjDbsPtr || !m_pDLLGenDbsPtr)
        return;
    ControllerData record;
    record.Network_ID = networkId;
    record.Subnet_ID = controller.Subnet_ID;
    record.Controller_ID = controller.Controller_ID;
    record.Controller_Type = controller.Controller_Type;
    const nametables::UserAttributeTable table(*m_pDLLProjDbsPtr, record);
    const int e = nametables::AttributeEntry(record.Controller_Type, QStringLiteral("Digital_Input_"),
                                             ((point.CAREFID >> 8) & 0xFF) + 1);
    const pointrecords::Layout* layout = pointrecords::AttributeLayout(record.Controller_Type);
    unsigned short index = 0;
    std::uint8_t byteOffset = 0, bitOffset = 0;
    if (!layout || !table.Word(QLatin1String(layout->fields.nvIndex), e, index)
        || !table.Byte(QLatin1String(layout->fields.byteOffset), e, byteOffset)
        || !table.Byte(QLatin1String(layout->fields.bitOffset), e, bitOffset))
        return;
    NetworkVariableDetails nv;
    nv.Controller_TypeID = controller.Controller_Type;
    nv.NV_Index = index;
    if (!m_pDLLGenDbsPtr->GetNVDetailsFromGenDBSUsingIndex(nv))
        return;
    NVFieldDetails field;
    field.Controller_Type_ID = controller.Controller_Type;
    field.NVName = nv.NV_Name;
    field.Byte_Offset = byteOffset;
    field.BitFieldOffset = bitOffset;
    if (!m_pDLLGenDbsPtr->GetNVFieldsDetails(field))
        return;
    TakeFieldDetails(point, nv, field);
}

bool KeepWrittenValue(int networkId, const CNetworkGroupController& controller, const CNetworkGroupPoint& point,
                      const pluginkit::CConfigImage& image)
{
    if (point.Config == 0 || !m_pDLLProjDbsPtr)
        return true;
    // The NV and the override time it sets are one store of the controller: refused, it is told once
    // and neither is kept.
    return pluginkit::StoreProject(controller.Controller_Name, [&] {
        if (!m_pDLLProjDbsPtr->SetNVDataInProjDbs(networkId, controller.Subnet_ID, controller.Controller_ID,
                                                  point.NV_Name, image.Hex()))
            return pluginkit::RefuseStore(point.NV_Name, QString());
        if (controller.Controller_Type != ctype::K2410 || point.NV_Name != QLatin1String("nciBypassTime")
            || point.Field_Name != QLatin1String("nciBypassTime"))
            return true;
        const int f = image.Word(point.Field_Name);
        // Never below 0: a bypass time under a minute keeps no override time.
        const int minutes = std::max(0, f % 60 <= 30 ? f / 60 - 1 : f / 60);
        ControllerData record;
        record.Network_ID = networkId;
        record.Subnet_ID = controller.Subnet_ID;
        record.Controller_ID = controller.Controller_ID;
        record.Controller_Type = controller.Controller_Type;
        pluginkit::CConfigImage config(*m_pDLLProjDbsPtr, record, pluginkit::ImageKind::FV, "nciConfig");
        if (!config.IsStored())
            return true;
        // A bit field of three bits among the configuration's others.
        config.SetBits("tempOvrdTime", static_cast<short>(std::min(minutes, 7)));
        return config.Store();
    });
}

} // namespace netgroups
