#include "CDlcSheetData.h"

#include "CVN36BContext.h"
#include "FileVariableImage.h"
#include "ScheduleBindings.h"
#include "UnitView.h"

namespace vn36b {

namespace {
const QString kConfigFile = QStringLiteral("Demand_Limit_Control_Config");
const QString kLoadFile = QStringLiteral("Load_Assignment_File");

QString Numbered(const char* field, int n)
{
    return QLatin1String(field) + QString::number(n);
}

std::unique_ptr<FileVariableImage> OpenImage(const CVN36BContext& context, const QString& name)
{
    const ControllerData& vn36b = context.m_CurrentController;
    return std::make_unique<FileVariableImage>(vn36b.Network_ID, vn36b.Subnet_ID, vn36b.Controller_ID,
                                               vn36b.Controller_Type, name);
}

// The limits stay in the system unit while the data serve an image.
bool LimitsInDisplayUnit(const CVN36BContext& context)
{
    return context.m_nDlcDataMode != DlcCommissionImage && context.m_nDlcDataMode != DlcUploadedImage;
}

// The settings under their field names, one list for reading and writing. The schedule key and the
// pulse meter come from data, the others from settings (the same object when reading).
template <class Config, class Field> void SettingFields(Config& settings, Config& data, Field&& field)
{
    field(QStringLiteral("DlcServiceDisable"), settings.m_bServiceDisable);
    field(QStringLiteral("GlobalScheduleKey"), data.m_nGlobalScheduleKey);
    field(QStringLiteral("PulseMeterSubnetId"), data.m_nPulseMeterSubnet);
    field(QStringLiteral("PulseMeterNodeId"), data.m_nPulseMeterNode);
    field(QStringLiteral("OccupiedPeakSetPoint"), settings.m_nOccupiedPeakSetpoint);
    field(QStringLiteral("UnOccupiedPeakSetPoint"), settings.m_nUnOccupiedPeakSetpoint);
    field(QStringLiteral("StandByPeakSetPoint"), settings.m_nStandByPeakSetpoint);
    field(QStringLiteral("OccupiedDeadBand"), settings.m_nOccupiedDeadBand);
    field(QStringLiteral("UnOccupiedDeadBand"), settings.m_nUnOccupiedDeadBand);
    field(QStringLiteral("StandByDeadBand"), settings.m_nStandByDeadBand);
    field(QStringLiteral("DemandWindowPeriod"), settings.m_nDemandWindowPeriod);
    field(QStringLiteral("StagingInterval"), settings.m_nStagingInterval);
}

// The fields of load n that are stored as they are kept; the name, the coded types, the units and
// the limits have their own handling on each side.
template <class Load, class Field> void PlainLoadFields(Load& load, int n, Field&& field)
{
    auto& point = load.m_Override;
    field(Numbered("LoadNumber_", n), load.m_nLoadNumber);
    field(Numbered("MinShedTime_", n), load.m_nMinShedTime);
    field(Numbered("MaxShedTime_", n), load.m_nMaxShedTime);
    field(Numbered("MinOntime_", n), load.m_nMinOnTime);
    field(Numbered("IsEnabled_", n), point.m_bEnabled);
    field(Numbered("SubnetID_", n), point.m_nSubnet);
    field(Numbered("NodeID_", n), point.m_nNode);
    field(Numbered("ObjectID_", n), point.m_nObjectId);
    field(Numbered("NvIndex_", n), point.m_nNvIndex);
    field(Numbered("NvFieldIndex_", n), point.m_nFieldIndex);
}
} // namespace

CDlcSheetData::CDlcSheetData(CVN36BContext& context) : m_context(context)
{
    m_context.m_pCurrentDlcSheet = this;
}

CDlcSheetData::~CDlcSheetData()
{
    if (m_context.m_pCurrentDlcSheet == this)
        m_context.m_pCurrentDlcSheet = nullptr;
}

int CDlcSheetData::LoadDlcData(bool bSingleList, bool bIntoCommitted)
{
    auto config = OpenImage(m_context, kConfigFile);
    if (!config->IsRead())
        return 0;
    CDlcConfigData& data = m_DlcData;
    const auto get = [&config](const QString& field, auto& value) { config->Get(field, value); };
    SettingFields(data, data, get);
    for (int n = 1; n <= kDlcLoads; ++n) {
        CDlcLoadEntry& load = data.m_aLoads[n - 1];
        CDlcOverridePoint& point = load.m_Override;
        PlainLoadFields(load, n, get);
        config->Get(Numbered("LoadName_", n), load.m_strLoadName);
        load.m_strLoadName.truncate(kDlcLoadNameLength);
        uint8_t shedMethod = uint8_t(load.m_nShedMethod), dataType = uint8_t(point.m_nFieldDataType);
        config->Get(Numbered("ShedType_", n), shedMethod);
        load.m_nShedMethod = shedMethod;
        config->Get(Numbered("NvFieldDataType_", n), dataType);
        point.m_nFieldDataType = dataType;
        config->Get(Numbered("IsAbove_", n), point.m_fAboveLimit);
        config->Get(Numbered("IsBelow_", n), point.m_fBelowLimit);
        uint32_t sysUnit = uint32_t(point.m_nSysUnit), displayUnit = uint32_t(point.m_nDisplayUnit);
        config->Get(Numbered("SysUnit_", n), sysUnit);
        config->Get(Numbered("DisplayUnit_", n), displayUnit);
        point.m_nSysUnit = int32_t(sysUnit);
        point.m_nDisplayUnit = int32_t(displayUnit);
        if (LimitsInDisplayUnit(m_context))
            ConvertOverrideLimits(n - 1, true, &point.m_fAboveLimit, &point.m_fBelowLimit);
    }

    auto objects = OpenImage(m_context, kLoadFile);
    if (!objects->IsRead())
        return 0;
    for (int m = 1; m <= kDlcLoadObjects; ++m) {
        DlcLoadObjectEntry& entry = m_LoadObjects[m - 1];
        objects->Get(Numbered("LoadNumber_", m), entry.m_nLoadNumber);
        if (entry.m_nLoadNumber == kDlcUnconfigured)
            continue;
        objects->Get(Numbered("SubnetID_", m), entry.m_nSubnet);
        objects->Get(Numbered("NodeID_", m), entry.m_nNode);
        objects->Get(Numbered("ObjectID_", m), entry.m_nObjectId);
        if (entry.m_nSubnet == 0 || entry.m_nNode == 0)
            continue;
        const QString text =
            TargetText(m_context.m_CurrentController.Network_ID, entry.m_nSubnet, entry.m_nNode, entry.m_nObjectId);
        m_listAssignedObjects << text;
        // A load number past the last load belongs to no load.
        if (entry.m_nLoadNumber >= kDlcLoads)
            continue;
        CDlcLoadEntry& load = m_DlcData.m_aLoads[entry.m_nLoadNumber];
        if (!bSingleList) {
            load.m_listCommittedObjects << text;
            load.m_listObjects << text;
        } else if (bIntoCommitted) {
            load.m_listCommittedObjects << text;
        } else {
            load.m_listObjects << text;
        }
    }
    return 1;
}

int CDlcSheetData::SaveDlcConfigFile(const CDlcConfigData* pageValues)
{
    auto config = OpenImage(m_context, kConfigFile);
    const CDlcConfigData& data = m_DlcData;
    const CDlcConfigData& settings = pageValues ? *pageValues : data;
    const auto set = [&config](const QString& field, const auto& value) { config->Set(field, value); };
    SettingFields(settings, data, set);
    for (int n = 1; n <= kDlcLoads; ++n) {
        const CDlcLoadEntry& load = data.m_aLoads[n - 1];
        const CDlcOverridePoint& point = load.m_Override;
        PlainLoadFields(load, n, set);
        config->Set(Numbered("LoadName_", n), load.m_strLoadName.left(kDlcLoadNameLength));
        config->Set(Numbered("ShedType_", n), uint8_t(load.m_nShedMethod));
        config->Set(Numbered("NvFieldDataType_", n), uint8_t(point.m_nFieldDataType));
        config->Set(Numbered("DisplayUnit_", n), uint32_t(point.m_nDisplayUnit));
        config->Set(Numbered("SysUnit_", n), uint32_t(point.m_nSysUnit));
        float above = point.m_fAboveLimit, below = point.m_fBelowLimit;
        if (LimitsInDisplayUnit(m_context))
            ConvertOverrideLimits(n - 1, false, &above, &below);
        config->Set(Numbered("IsAbove_", n), above);
        config->Set(Numbered("IsBelow_", n), below);
    }
    return config->Store();
}

int CDlcSheetData::SaveLoadAssignmentFile()
{
    auto objects = OpenImage(m_context, kLoadFile);
    for (int m = 1; m <= kDlcLoadObjects; ++m) {
        const DlcLoadObjectEntry& entry = m_LoadObjects[m - 1];
        objects->Set(Numbered("LoadNumber_", m), entry.m_nLoadNumber);
        objects->Set(Numbered("SubnetID_", m), entry.m_nSubnet);
        objects->Set(Numbered("NodeID_", m), entry.m_nNode);
        objects->Set(Numbered("ObjectID_", m), entry.m_nObjectId);
    }
    return objects->Store();
}

int CDlcSheetData::ConvertOverrideLimits(int position, bool bToDisplay, float* above, float* below) const
{
    if (position < 0 || position >= kDlcLoads || !above || !below)
        return 0;
    const CDlcOverridePoint& point = m_DlcData.m_aLoads[position].m_Override;
    if (bToDisplay) {
        *below = pluginkit::Converted(point.m_fBelowLimit, point.m_nSysUnit, point.m_nDisplayUnit);
        *above = pluginkit::Converted(point.m_fAboveLimit, point.m_nSysUnit, point.m_nDisplayUnit);
        return 1;
    }
    // Stored as the exact inverse, rounded nowhere, so that a limit typed shows as typed again.
    const pluginkit::UnitView view = pluginkit::UnitView::Between(point.m_nSysUnit, point.m_nDisplayUnit);
    *below = float(view.Native(point.m_fBelowLimit));
    *above = float(view.Native(point.m_fAboveLimit));
    return 1;
}

} // namespace vn36b
