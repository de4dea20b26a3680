#include "RemotePoints.h"

#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CK2410Context.h"
#include "K2410Strings.h"

#include <vector>

namespace k2410 {

namespace {

constexpr unsigned char kOutput = 1;

// Taken: bound into any input of the thermostat, or the room-temperature or outdoor-air source.
bool InUse(const ControllerData& source, const QString& point, const ControllerData& thermostat,
           const QString& roomTemperature, const QString& outdoor, bool& failed)
{
    NetworkVariableDetails nv;
    nv.Controller_TypeID = source.Controller_Type;
    nv.AliasNVName = point;
    if (!m_pDLLGenDbsPtr->GetNVDetailsFromGenDBSUsingAlias(nv)) {
        failed = true;
        return false;
    }
    CNVBindDetails pattern;
    pattern.Network_ID = source.Network_ID;
    pattern.Output_Controller_ID = source.Controller_ID;
    pattern.Output_Subnet_ID = source.Subnet_ID;
    pattern.Output_NV_Index = nv.NV_Index;
    pattern.Input_Controller_ID = thermostat.Controller_ID;
    pattern.Input_Subnet_ID = thermostat.Subnet_ID;
    std::vector<CNVBindDetails> rows;
    m_pDLLProjDbsPtr->QueryForBindingDetails(pattern, rows, 0);
    if (!rows.empty())
        return true;
    const QString text = source.Controller_Name + QLatin1Char(':') + point;
    return text == outdoor || text == roomTemperature;
}

} // namespace

RemoteOutputs CompatibleOutputs(const CK2410Context& context, const QString& controller, int snvt,
                                const QString& current, const QString& roomTemperature, const QString& outdoor)
{
    RemoteOutputs result;
    CCorvexProjectDatabase* db = m_pDLLProjDbsPtr;
    if (controller.isEmpty()) {
        result.error = QLatin1String(kNoNVList);
        return result;
    }
    const ControllerData& thermostat = context.m_CurrentController;
    ControllerData source;
    if (!db || !m_pDLLGenDbsPtr || !db->GetControllerDetailsFromName(thermostat.Network_ID, controller, source)) {
        result.error = QLatin1String(kNoSourceDetails);
        return result;
    }
    QStringList aliases;
    m_pDLLGenDbsPtr->GetSNVT_NVAliaslist(static_cast<unsigned char>(source.Controller_Type), kOutput, short(snvt),
                                         aliases);
    if (aliases.isEmpty()) {
        result.errorId = IDS_NO_COMPATIBLE_POINTS;
        return result;
    }
    const int colon = current.indexOf(QLatin1Char(':'));
    const QString currentPoint = colon < 0 ? QString() : current.mid(colon + 1);
    for (const QString& alias : aliases) {
        bool failed = false;
        const bool used = InUse(source, alias, thermostat, roomTemperature, outdoor, failed);
        if (failed) {
            result.errorId = IDS_DB_FETCH_FAILURE;
            return result;
        }
        if (!used || alias.compare(currentPoint, Qt::CaseInsensitive) == 0)
            result.points << alias;
    }
    if (result.points.isEmpty())
        result.errorId = IDS_NO_COMPATIBLE_POINTS;
    return result;
}

} // namespace k2410
