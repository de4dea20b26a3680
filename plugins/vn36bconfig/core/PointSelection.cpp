#include "PointSelection.h"

#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CDigitalEnggUnits.h"
#include "ControllerModels.h"
#include "VN36BStrings.h"

namespace vn36b {

namespace {
constexpr int kDigitalUnit = 251;
constexpr int kSensorInputs = 12;
const char* const kHiddenNVs[] = {"nvoStatus",    "nvoFileStat",   "nvoCtlDataG1",
                                  "nvoCtlDataG2", "nvoFileStatus", "nvoCtlDataG"};
} // namespace

bool IsPointSourceType(int type)
{
    return models::Of(type).Is(models::PointSource);
}

QStringList OfferedPointNVs(const QStringList& catalogueNames, int type, int objectNumber)
{
    QStringList offered;
    for (const QString& name : catalogueNames) {
        if (!name.startsWith(QLatin1String("nvo")))
            continue;
        bool hidden = type == ctype::VN36C && name == QLatin1String("nvoAlarmNotifyS");
        for (const char* status : kHiddenNVs)
            hidden = hidden || name == QLatin1String(status);
        if (!hidden)
            offered << name;
    }
    if (type == ctype::VN36C && objectNumber == 0)
        for (int i = 0; i < kSensorInputs; ++i)
            offered << QStringLiteral("nviRemoteSensor_%1").arg(i);
    return offered;
}

int GetPointUnit(const ControllerData& pointController, NVFieldDetails& field, int unitsIndex, int& pointUnit)
{
    if (!m_pDLLProjDbsPtr || field.CAREFID <= 0)
        return 0;
    const int code = field.CAREFID;
    const short recordType = short(code & 0xFF);
    const int entry = (code >> 8) & 0xFF;
    const int format = (code >> 16) & 0xFF;
    const int kind = int(int8_t((code >> 24) & 0xFF));
    QStringList entries;
    // Addressed by the point controller's own subnet: a controller of another subnet has its record there.
    if (!m_pDLLProjDbsPtr->GetExtensionRecord(pointController.Network_ID, pointController.Subnet_ID,
                                              pointController.Controller_ID, recordType, entries, 0, 0) ||
        entry >= entries.size())
        return 0;
    const QString& text = entries[entry];
    if (format == 2) {
        const qsizetype tilde = text.lastIndexOf(QLatin1Char('~'));
        bool ok = false;
        const int unit = tilde < 0 ? 0 : text.mid(tilde + 1).toInt(&ok);
        if (!ok)
            return 0;
        if (kind == 0 || kind == 1) {
            QString digital;
            if (unit == kNoUnit)
                field.Engg_Units = kNoUnit;
            else if (CDigitalEnggUnits().GetString(unit, digital))
                field.Engg_Units = kDigitalUnit;
            else if (unit == 48)
                field.Engg_Units = 48;
            pointUnit = unit;
        }
        return 1;
    }
    if (format == 1) {
        const QStringList parts = text.split(QLatin1Char('~'));
        if (parts.size() < 5 || parts.last().isEmpty())
            return 0;
        const qsizetype n = parts.size();
        const QString unitClass = parts[n - 4];
        bool britishOk = false, metricOk = false, typeOk = false;
        const int british = parts[n - 3].toInt(&britishOk);
        const int metric = parts[n - 2].toInt(&metricOk);
        const int typeByte = parts[n - 1].toInt(&typeOk);
        if (!britishOk || !metricOk || !typeOk)
            return 0;
        int unit = unitsIndex == 1 ? metric : british;
        if (int16_t(unit) == -1) {
            unsigned char englishDefault = 0, metricDefault = 0;
            if (!m_pDLLProjDbsPtr->GetDefaultUnits(unitClass, englishDefault, metricDefault))
                return 0;
            unit = unitsIndex == 1 ? metricDefault : englishDefault;
        }
        if (kind == 0 || kind == 1)
            field.Engg_Units = typeByte;
        pointUnit = uint8_t(unit);
        return 1;
    }
    return 0;
}

PointNames ResolvePointNames(int networkId, int subnet, int node, int nvIndex, int fieldIndex)
{
    PointNames names;
    ControllerData controller;
    controller.Network_ID = networkId;
    controller.Subnet_ID = static_cast<unsigned char>(subnet);
    controller.Controller_ID = static_cast<unsigned char>(node);
    if (!m_pDLLProjDbsPtr || !m_pDLLProjDbsPtr->Get_controller(controller))
        return names;
    names.controller = controller.Controller_Name;
    names.type = controller.Controller_Type;
    NetworkVariableDetails nv;
    nv.Controller_TypeID = static_cast<unsigned char>(controller.Controller_Type);
    nv.NV_Index = nvIndex;
    if (!m_pDLLGenDbsPtr || !m_pDLLGenDbsPtr->GetNVDetailsFromGenDBSUsingIndex(nv))
        return names;
    names.nv = nv.NV_Name;
    NVFieldDetails field;
    field.Controller_Type_ID = nv.Controller_TypeID;
    field.NVName = nv.NV_Name;
    if (m_pDLLGenDbsPtr->GetNVFieldsDetailsFromGenDBSUsingFieldIndex(field, fieldIndex)) {
        names.field = field.Field_Name;
        names.fieldAlias = field.FieldAliasName;
    }
    return names;
}

int CheckOverrideLimits(double above, double below)
{
    if (above < -kOverrideLimit || above > kOverrideLimit)
        return IDS_OVERRIDE_ABOVE_RANGE;
    if (below < -kOverrideLimit || below > kOverrideLimit)
        return IDS_OVERRIDE_BELOW_RANGE;
    if (above < below)
        return IDS_OVERRIDE_ORDER;
    return 0;
}

} // namespace vn36b
