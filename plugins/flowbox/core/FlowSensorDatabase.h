#pragma once
// The flow-sensor database "LumtMisc.mdb" that every project shares: table "Vav2FlowPickup", one row a
// named sensor type with its ten differential pressures (inches of water) and velocities (ft/min),
// numbers as "%f" text. An installed program's folder is not the user's to write, so the user works on
// a copy in the data folder, made from the one shipped beside the libraries on first use (or made
// empty when none is shipped). Each operation opens its own connection and closes it again; names
// reach the database only as bound values, and a name is one sensor type whatever its letter case.
//
//     CFlowSensorDatabase sensors;
//     if (const std::optional<SensorTable> table = sensors.Find(name))
//         ... the sensor type's points
#include "FlowLinearisation.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace flowbox {

struct SensorTable {
    std::array<float, kPickupPoints> pressure{};
    std::array<float, kPickupPoints> velocity{};
    bool operator==(const SensorTable&) const = default;
};

class CFlowSensorDatabase {
public:
    static QString FileName() { return QStringLiteral("LumtMisc.mdb"); }
    // The user's copy, and the one shipped beside the database library.
    static QString Path();
    static QString ShippedPath();

    // The sensor types in the order they were added; empty when the database cannot be read.
    QStringList Names();
    std::optional<SensorTable> Find(const QString& name);
    bool Contains(const QString& name) { return Find(name).has_value(); }
    // A new row; false (nothing stored) when the name is taken or the database refuses.
    bool Add(const QString& name, const SensorTable& table);
    // The row of that name overwritten, or added when there is none.
    bool Store(const QString& name, const SensorTable& table);
    // false when there was no such row or the database refused.
    bool Remove(const QString& name);

    // Why the last operation failed; empty after one that worked.
    const QString& Error() const { return m_strError; }

private:
    bool Fail(const QString& why);
    QString m_strError;
};

} // namespace flowbox
