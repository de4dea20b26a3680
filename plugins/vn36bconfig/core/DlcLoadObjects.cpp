#include "DlcLoadObjects.h"

#include "CBinderDLL.h"
#include "CCorvexProjectDatabase.h"
#include "CDlcSheetData.h"
#include "CNVBindHelper.h"
#include "CVN36BContext.h"
#include "PluginRules.h"
#include "VN36BStrings.h"

namespace vn36b {

namespace {
enum FocusId { IDC_LOAD_NAME = 1004, IDC_MIN_SHED = 1005, IDC_MAX_SHED = 1006 };
enum ShedMethod { OffContinuous = 0, Rotating = 1, LastResort = 2 };

// The controller and, for an object text, the object that a text names.
struct ShedTarget {
    ControllerData controller;
    bool isObject = false;
    CObjectData object;
};

ShedTarget Resolve(int network, const QString& text)
{
    ShedTarget target;
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    target.isObject = colon > 0;
    if (!m_pDLLProjDbsPtr)
        return target;
    m_pDLLProjDbsPtr->GetControllerDetailsFromName(network, target.isObject ? text.left(colon) : text,
                                                   target.controller);
    if (target.isObject) {
        target.object.Network_ID = network;
        target.object.Subnet_ID = target.controller.Subnet_ID;
        target.object.Controller_ID = target.controller.Controller_ID;
        target.object.Object_Name = text.mid(colon + 1);
        m_pDLLProjDbsPtr->GetSingleObject(target.object);
    }
    return target;
}

int Network(const CDlcSheetData& sheet)
{
    return sheet.Context().m_CurrentController.Network_ID;
}

} // namespace

int FindLoadObjectEntry(const CDlcSheetData& sheet, const QString& text)
{
    const ShedTarget target = Resolve(Network(sheet), text);
    const uint8_t subnet = target.controller.Subnet_ID, node = target.controller.Controller_ID;
    const uint16_t objectId = target.isObject ? target.object.Object_ID : 0;
    for (int m = 0; m < kDlcLoadObjects; ++m) {
        const DlcLoadObjectEntry& entry = sheet.m_LoadObjects[m];
        if (entry.m_nLoadNumber != kDlcUnconfigured && entry.m_nSubnet == subnet && entry.m_nNode == node &&
            entry.m_nObjectId == objectId)
            return m + 1;
    }
    for (int m = 0; m < kDlcLoadObjects; ++m) {
        const DlcLoadObjectEntry& entry = sheet.m_LoadObjects[m];
        if (entry.m_nSubnet == 0 && entry.m_nNode == 0 && (!target.isObject || entry.m_nObjectId == 0))
            return m + 1;
    }
    return 0;
}

bool AllocateLoadObject(CDlcSheetData& sheet, const QString& text, int k)
{
    const int m = FindLoadObjectEntry(sheet, text);
    if (m == 0 || !m_pDLLProjDbsPtr)
        return false;
    const ShedTarget target = Resolve(Network(sheet), text);
    if (!target.isObject) {
        QString name = text;
        m_pDLLProjDbsPtr->Increment_DLCShed_In_Controllers_Table(Network(sheet), name);
    }
    DlcLoadObjectEntry& entry = sheet.m_LoadObjects[m - 1];
    entry.m_nLoadNumber = static_cast<uint16_t>(k);
    entry.m_nSubnet = target.controller.Subnet_ID;
    entry.m_nNode = target.controller.Controller_ID;
    entry.m_nObjectId = target.isObject ? target.object.Object_ID : 0;
    return true;
}

void ReleaseLoadObject(CDlcSheetData& sheet, const QString& text)
{
    if (!m_pDLLProjDbsPtr)
        return;
    if (text.indexOf(QLatin1Char(':')) <= 0) {
        QString name = text;
        m_pDLLProjDbsPtr->Decrement_DLCShed_In_Controllers_Table(Network(sheet), name);
    }
    if (const int m = FindLoadObjectEntry(sheet, text))
        sheet.m_LoadObjects[m - 1] = DlcLoadObjectEntry();
}

short UpdateShedBinding(CDlcSheetData& sheet, const QString& text, int k, bool add)
{
    if (!m_pDLLProjDbsPtr)
        return 0;
    const CVN36BContext& context = sheet.Context();
    const ControllerData& vn36b = context.m_CurrentController;
    pluginkit::CNVBindHelper helper(static_cast<short>(vn36b.Network_ID), context.m_pfnControllerChanged);
    const ShedTarget target = Resolve(vn36b.Network_ID, text);
    QString output, input;
    if (!target.isObject) {
        output = QStringLiteral("nvoDlcShed_%1_0").arg(k);
        input = QStringLiteral("nviDlcShed");
    } else {
        const int n = int(target.object.Object_ID) - 1;
        output = QStringLiteral("nvoDlcShed_%1_%2").arg(k).arg(n);
        input = QStringLiteral("nviDlcShedIn_%1").arg(n);
        CObjectData key = target.object, counted = target.object;
        counted.DLCShed = add ? std::max(target.object.DLCShed, 0) + 1 : std::max(target.object.DLCShed - 1, 0);
        m_pDLLProjDbsPtr->SetSingleObject(key, counted);
    }
    if (add)
        return helper.BindNVsMarkingControllers(&vn36b, &target.controller, output, input, kShedBindingGroup,
                                                CBinderDLL::kUnacknowledged, kShedBindingOrigin);
    return helper.UnbindNVsByNameMarkingControllers(&vn36b, &target.controller, output, input);
}

void SetLoadObjects(CDlcSheetData& sheet, int position, const QStringList& texts)
{
    if (position < 0 || position >= kDlcLoads)
        return;
    QStringList& objects = sheet.m_DlcData.m_aLoads[position].m_listObjects;
    for (const QString& text : texts)
        if (!text.isEmpty() && !objects.contains(text, Qt::CaseSensitive)) {
            objects << text;
            sheet.m_listAssignedObjects << text;
            sheet.m_listReleasedObjects.removeAll(text);
        }
    for (const QString& text : QStringList(objects))
        if (!texts.contains(text, Qt::CaseSensitive)) {
            objects.removeAll(text);
            sheet.m_listAssignedObjects.removeOne(text);
            if (!sheet.m_listReleasedObjects.contains(text, Qt::CaseSensitive))
                sheet.m_listReleasedObjects << text;
        }
}

void ApplyLoadObjectChanges(CDlcSheetData& sheet, QStringList* refused)
{
    for (int k = 0; k < kDlcLoads; ++k) {
        const CDlcLoadEntry& load = sheet.m_DlcData.m_aLoads[k];
        for (const QString& text : QStringList(load.m_listCommittedObjects))
            if (!load.m_listObjects.contains(text, Qt::CaseSensitive)) {
                ReleaseLoadObject(sheet, text);
                UpdateShedBinding(sheet, text, k, false);
            }
    }
    for (int k = 0; k < kDlcLoads; ++k) {
        CDlcLoadEntry& load = sheet.m_DlcData.m_aLoads[k];
        for (const QString& text : QStringList(load.m_listObjects)) {
            if (load.m_listCommittedObjects.contains(text, Qt::CaseSensitive))
                continue;
            if (!AllocateLoadObject(sheet, text, k)) {
                // No entry to hold it: the load does not claim it.
                load.m_listObjects.removeOne(text);
                sheet.m_listAssignedObjects.removeOne(text);
                if (refused)
                    *refused << text;
                continue;
            }
            if (!UpdateShedBinding(sheet, text, k, true) && refused)
                *refused << text;
        }
    }
}

void CommitObjectLists(CDlcSheetData& sheet)
{
    for (CDlcLoadEntry& load : sheet.m_DlcData.m_aLoads)
        load.m_listCommittedObjects = load.m_listObjects;
}

int IsLoadNameUnique(const CDlcConfigData& data, const QString& name, int p)
{
    for (int i = 0; i < kDlcLoads; ++i)
        if (i != p && data.m_aLoads[i].m_nLoadNumber != kDlcUnconfigured && data.m_aLoads[i].m_strLoadName == name)
            return 0;
    return 1;
}

LoadFault ValidateLoadValues(const CDlcConfigData& data, int p, const QString& name, int shedMethod, int minShedTime,
                             int maxShedTime)
{
    if (!pluginkit::IsValidName(name))
        return {IDS_LOAD_NAME_INVALID, IDC_LOAD_NAME, false};
    if (!IsLoadNameUnique(data, name, p))
        return {IDS_LOAD_NAME_EXISTS, IDC_LOAD_NAME, false};
    if (shedMethod == LastResort && minShedTime > 60)
        return {IDS_MIN_SHED_60, IDC_MIN_SHED, true};
    if (minShedTime < 0 || minShedTime > 99)
        return {IDS_MIN_SHED_99, IDC_MIN_SHED, true};
    if (shedMethod == Rotating && (maxShedTime > 99 || maxShedTime < 0))
        return {IDS_MAX_SHED_99, IDC_MAX_SHED, true};
    if (shedMethod == Rotating && maxShedTime <= minShedTime)
        return {IDS_MAX_NOT_ABOVE_MIN, IDC_MAX_SHED, true};
    return {};
}

} // namespace vn36b
