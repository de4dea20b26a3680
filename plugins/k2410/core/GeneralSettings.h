#pragma once
// The General page's values without its window: loaded from the project and the shared
// configuration when the page opens, published into the shared configuration when it is left, and
// saved on OK ("nciConfig", "nciDayLghtSav", the time master, then the shared configuration).
#include "DaylightSaving.h"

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
    bool timeMaster = false;
    bool wasTimeMaster = false;
    DaylightSaving daylight;

    // The defaults, the project's "nciConfig" and "nciDayLghtSav", the time master and the shared
    // texts (ReadSharedConfig ran before).
    static GeneralSettings Load(CK2410Context& context);
    // Leaving the page: the shared choices; a sensor set to "None" clears what needs it.
    void Publish(CK2410Context& context) const;
    // The page's "nciConfig" fields into an image (the working image or the one being saved).
    void StoreConfigFields(pluginkit::CConfigImage& config, const CK2410Context& context) const;
    // OK: "nciConfig", "nciDayLghtSav" and the time master, then the shared configuration. False when
    // a read failed (what was stored until then stays); failedBindings names the controllers whose
    // time binding could not be made or removed.
    bool Save(CK2410Context& context, QStringList& failedBindings);
};

} // namespace k2410
