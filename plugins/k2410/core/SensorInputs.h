#pragma once
// The four sensor inputs another controller may feed over the network: room temperature, humidity,
// outdoor air and occupancy. A source is shown as "controller:point" (the output's point text); its
// binding into the thermostat's input carries the input's tag, by which it is found again.
#include "ProjectRecords.h"

#include <QString>
#include <QStringList>

#include <array>

namespace k2410 {

class CK2410Context;

enum SensorInput { RoomTempInput, HumidityInput, OutdoorInput, OccupancyInput, kSensorInputCount };

struct SensorInputSpec {
    const char* nv;     // the thermostat's input
    int tag;            // the binding's explicit-binding value
    int resetId;        // what the input falls back to
    int deletedId;      // the source is gone (opening the page)
    int unbindFailedId;
    int bindFailedId;
    int warningId;      // the report's line for a gone source
};
const SensorInputSpec& InputSpec(int input);

enum SourceResult { SourceFound = 0, SourceUnknown = 1, SourceGone = 2 };
// The input's current network source as "controller:point".
SourceResult FindNetworkSource(const ControllerData& thermostat, const QString& nv, QString& text, int tag);

// "controller:point" read back: the controller's record and its output NV, by point text or name.
struct NetworkSource {
    ControllerData controller;
    QString nv;
};
bool ReadNetworkSource(int networkId, const QString& text, NetworkSource& source);

bool BindNetworkSource(CK2410Context& context, const QString& nv, const QString& text, int tag);
bool UnbindNetworkSource(CK2410Context& context, const QString& nv, const QString& text);

// OK, inside its store: each input whose text differs from its last saved one loses its old source
// and gets the new one. A failed unbind's message goes to unbindFailures (told once the store is
// kept), a failed bind's text to errors; either resets the input (also the shared humidity and
// outdoor texts). False when anything failed.
bool UpdateSensorBindings(CK2410Context& context, std::array<QString, kSensorInputCount>& texts,
                          const std::array<QString, kSensorInputCount>& lastSaved, QString& errors,
                          QStringList& unbindFailures);

// After the save: the inputs' bindings that cannot work, as the Warning dialog lists them.
QString CheckSensorBindings(CK2410Context& context);

// The Warning dialog's text from the OK step's errors and the findings; empty: nothing to show.
QString BindingWarningText(const QString& errors, const QString& findings);

} // namespace k2410
