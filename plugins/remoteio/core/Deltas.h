#pragma once
// The nine deltas of "nciDelta" as the Deltas page shows them: the change of a reading that makes
// the module send it again. Temperatures are stored in delta F x 128 and pressure in in. wc x 1024;
// with metric units they are shown in delta C and kPa.
#include "KeptSteps.h"
#include "ProjectRecords.h"

#include <array>

namespace pluginkit {
class CImageSet;
}

namespace remoteio {

struct DeltaRange {
    double temperature, pressure, voltage, current, co2, humidity;
};

// The ranges of the shown values by units index: 0 inch-pound, 1 metric; others keep the wide
// ranges of a page that has not loaded.
DeltaRange DeltaRanges(int units);

struct CRioDeltas {
    std::array<double, 4> temperature{}; // shown units, one decimal
    int humidity = 0;                    // %
    double pressure = 0;                 // in. wc or kPa, three decimals
    double voltage = 0;                  // V
    double current = 0;                  // mA
    int co2 = 0;                         // ppm

    // The stored image, converted for units and rounded as the page shows it.
    void Load(const ControllerData& module, int units);
    // The shown values back into the stored units (the exact inverse of the load's conversion) to the
    // nearest step; a value still shown as loaded keeps its step. False when the image could not be
    // stored.
    bool Save(const ControllerData& module, int units) const;
    // The same into the image of a store to come (the sheet's).
    void Write(pluginkit::CImageSet& images, int units) const;

private:
    pluginkit::CKeptSteps m_kept;
};

} // namespace remoteio
