#pragma once
// The choice of a network source for one of the thermostat's sensor inputs, without the window: a
// controller's free outputs of the input's standard type (pluginkit::RemoteSourceControllers gives
// the controllers that may feed it).
#include <QString>
#include <QStringList>

namespace k2410 {

class CK2410Context;

// The outputs of the controller with the input's standard type that no other input of the thermostat
// and neither the room-temperature nor the outdoor-air source already takes; the current source's
// output stays offered. The failure's text id, 0 when none.
struct RemoteOutputs {
    QStringList points;
    int errorId = 0;
    QString error; // a text without an id
};
// current: the input's present text ("controller:point" or any other); roomTemperature and outdoor:
// the General page's present texts of those inputs.
RemoteOutputs CompatibleOutputs(const CK2410Context& context, const QString& controller, int snvt,
                                const QString& current, const QString& roomTemperature, const QString& outdoor);

} // namespace k2410
