#include "RFSensors.h"

#include "CConfigImage.h"
#include "CCorvexProjectDatabase.h"
#include "MonitorLibrary.h"
#include "MonitorStrings.h"
#include "PointValues.h"
#include "UnitView.h"

#include <optional>

namespace monitoring {

namespace {
constexpr int kTemperatureUnit = 62;
constexpr int kInvalidRaw = 32767;

QString temperature(const PointAccess& access, const QByteArray& value)
{
    // A temperature in hundredths of a degree C, signed: below freezing is below 0.
    const int raw = std::int16_t((std::uint8_t(value[0]) << 8) | std::uint8_t(value[1]));
    if (raw == kInvalidRaw)
        return QLatin1String(kInvalid);
    const int unit = access.DisplayUnit(kTemperatureUnit);
    return ValueView(kTemperatureUnit, unit).Text(raw * 0.01);
}
} // namespace

QList<RFModule> ReadRFModules(const CControllerDBListAndUpdate& receiver)
{
    QList<RFModule> modules(kRFModules);
    if (!m_pDLLProjDbsPtr)
        return modules;
    QStringList names;
    m_pDLLProjDbsPtr->GetExtensionRecord(receiver.NetworkId(), receiver.SubnetId(), receiver.ControllerId(),
                                         kSensorNamesRecord, names, 0, 0);
    if (names.isEmpty())
        return modules;
    for (int i = 0; i < kRFModules && i < names.size(); ++i)
        modules[i].name = names[i];
    const pluginkit::CConfigImage nodes = pluginkit::CConfigImage::FV(receiver.Key(), QStringLiteral("NciRFNode"));
    for (int k = 1; k <= kRFModules; ++k) {
        RFModule& m = modules[k - 1];
        m.address = nodes.FieldHex(QStringLiteral("Address%1").arg(k));
        ControllerData assigned;
        assigned.Network_ID = receiver.NetworkId();
        assigned.Subnet_ID = nodes.Byte(QStringLiteral("Subnet%1").arg(k));
        assigned.Controller_ID = nodes.Byte(QStringLiteral("Node%1").arg(k));
        m.assigned = m_pDLLProjDbsPtr->Get_controller(assigned) ? assigned.Controller_Name : QStringLiteral("UnAssigned");
    }
    return modules;
}

QStringList RFHeaders(const PointAccess& access, bool withUnits)
{
    QStringList headers{QStringLiteral("Sensor"), QStringLiteral("Address"), QStringLiteral("Space Temp"),
                        QStringLiteral("SetPt"), QStringLiteral("Occ Cmd"), QStringLiteral("Assigned VN31")};
    if (withUnits) {
        const QString unit = PointAccess::UnitText(access.DisplayUnit(kTemperatureUnit));
        for (int i : {2, 3})
            headers[i] = QStringLiteral("%1\n (%2) ").arg(headers[i], unit);
    }
    return headers;
}

QString RFAddressText(const QString& address)
{
    const QString five = address.right(5).rightJustified(5, QLatin1Char('0'));
    return QStringLiteral("%1-%2%3-%4%5").arg(five[0]).arg(five[1]).arg(five[2]).arg(five[3]).arg(five[4]);
}

QString OccupancyText(int value)
{
    switch (value) {
    case 0: return QStringLiteral("Occupied");
    case 1: return QStringLiteral("Unoccupied");
    case 2: return QStringLiteral("Bypass");
    case 3: return QStringLiteral("StandBy");
    default: return QStringLiteral("Null");
    }
}

std::optional<RFValues> ReadRFValues(PointAccess& access, int module)
{
    const std::optional<QByteArray> occupancy = access.Device().FetchNV(3 * module);
    const std::optional<QByteArray> space = access.Device().FetchNV(3 * module + 1);
    const std::optional<QByteArray> setPoint = access.Device().FetchNV(3 * module + 2);
    if (!occupancy || !space || !setPoint || occupancy->isEmpty() || space->size() < 2 || setPoint->size() < 2)
        return std::nullopt;
    return RFValues{temperature(access, *space), temperature(access, *setPoint),
                    OccupancyText(std::uint8_t(occupancy->at(0)))};
}

} // namespace monitoring
