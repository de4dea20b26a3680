#pragma once
// The General page's values without its window: loaded from the project and the shared
// configuration when the page opens, published into the shared configuration when it is left, and
// saved on OK ("nciConfig", "nciDayLghtSav", the time master, then the shared configuration).
#include "DaylightSaving.h"
#include "SensorInputs.h"

#include <QString>
#include <QStringList>

namespace pluginkit {
class CConfigImage;
}

namespace k2410 {

class CK2410Context;

struct GeneralSettings {
    QString model;
    QString equipment;
    QString heatStages; // the auxiliary heat stages with a heat pump
    QString coolStages;
    QString aux;
    QString reversingValve;
    QString heatAction;
    QString coolAction;
    QString roomTemperature;
    QString humidity;
    QString discharge;
    QString outdoor;
    QString occupancy;
    // The network-capable inputs as last saved (as loaded until the first OK), and whether opening
    // had to reset one whose source is gone, so the page asks to be saved.
    std::array<QString, kSensorInputCount> lastSaved;
    bool forceModified = false;
    bool timeMaster = false;
    bool wasTimeMaster = false;
    DaylightSaving daylight;

    // The defaults, the project's "nciConfig" and "nciDayLghtSav", the time master and the shared
    // texts (ReadSharedConfig ran before); the page also resolves the network sources.
    static GeneralSettings Load(CK2410Context& context, bool resolveSources = true);
    // Each input set to "Network" shows its source, or, without one, its message and reset value.
    void ResolveNetworkSources(const CK2410Context& context);
    std::array<QString, kSensorInputCount> SensorTexts() const;
    void SetSensorTexts(const std::array<QString, kSensorInputCount>& texts);

    // Leaving the page: the shared choices; a sensor set to "None" clears what needs it.
    void Publish(CK2410Context& context) const;
    // The page's "nciConfig" fields into an image (the working image or the one being saved).
    void StoreConfigFields(pluginkit::CConfigImage& config, const CK2410Context& context) const;
    // OK: the sensor bindings, "nciConfig", "nciDayLghtSav", the time master, the binding checks,
    // then the shared configuration. False when a read failed (what was stored until then stays);
    // failedBindings names the controllers whose time binding could not be made or removed, warning
    // is the Warning dialog's text (empty: nothing to show).
    bool Save(CK2410Context& context, QStringList& failedBindings, QString& warning);
};

} // namespace k2410
