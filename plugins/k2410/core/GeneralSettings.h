#pragma once
// The General page's values without its window: loaded from the project and the shared
// configuration when the page opens, published into the shared configuration when it is left, and
// saved in the sheet's store on OK ("nciConfig", "nciDayLghtSav", the time master, then the shared
// configuration).
#include "DaylightSaving.h"
#include "SensorInputs.h"

#include <QString>
#include <QStringList>

namespace pluginkit {
class CConfigImage;
class CImageSet;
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
    // What a save leaves to tell the user once its store is kept.
    struct SaveNotes {
        QStringList failedBindings; // the controllers whose time binding could not be made or removed
        QStringList unbindFailures; // the messages of sensor sources that could not be unbound
        QString warning;            // the Warning dialog's text (empty: nothing to show)
    };
    // OK, inside the sheet's store: the sensor bindings, "nciConfig" and "nciDayLghtSav" into the
    // images, the time master, the binding checks, then the shared configuration. False when the store
    // was refused (an image the project does not hold refuses it). What it changes here (the inputs'
    // last saved texts and a reset input, the time master mark) comes back with a refused store.
    bool Save(CK2410Context& context, pluginkit::CImageSet& images, SaveNotes& notes);
};

} // namespace k2410
