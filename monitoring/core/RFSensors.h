#pragma once
// The wireless receiver's sensor page: the wall modules the project names (extension records of type
// 211) with their radio addresses and assigned controllers ("NciRFNode"), and each module's three
// outputs read from the receiver (NVs 3k, 3k + 1, 3k + 2).
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace monitoring {

class CControllerDBListAndUpdate;
class PointAccess;

inline constexpr int kRFModules = 14;
inline constexpr int kSensorNamesRecord = 211;

struct RFModule {
    QString name;     // empty: no name recorded
    QString address;  // hex text of "Address<k>"
    QString assigned; // the assigned controller, "UnAssigned"
};

// The modules 1 to 14 as the project holds them; names only when records exist (else none at all).
QList<RFModule> ReadRFModules(const CControllerDBListAndUpdate& receiver);
// The grid's column headers 1 to 6; the temperatures' with the display unit when names exist.
QStringList RFHeaders(const PointAccess& access, bool withUnits);
// "a-bc-de" of the address's last five hex digits.
QString RFAddressText(const QString& address);
QString OccupancyText(int value);

// One module's row of values (space temperature, set point, occupancy), or nothing when one of its
// three fetches fails.
struct RFValues {
    QString spaceTemp, setPoint, occupancy;
};
std::optional<RFValues> ReadRFValues(PointAccess& access, int module);

} // namespace monitoring
