#pragma once
// What more than one page of the thermostat's sheet shows, or what a choice on one page restricts on
// another: read from the project when the sheet opens (and for the report), written back when the
// General page stores the configuration.
#include "CConfigImage.h"
#include "CImageSet.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace k2410 {

class CK2410Context;

struct SharedConfig {
    // The working copy of "nciConfig": pages write their fields into it when they are left.
    std::optional<pluginkit::CConfigImage> ConfigImage;
    QString ModelTypeText;
    QString EquipmentTypeText;
    QString FanOnHeatText;
    QString HumiditySensorText;
    QString DischargeSensorText;
    QString OutdoorSensorText;
    QString HeatStagesText;
    QString CoolStagesText;
    QString AuxHeatStagesText;
    int dehumidMinOn = 0;
    int dehumidReheat = 0;
    int dehumidReset = 0;
    int heatLockout = 0;
    int enableDAHiLimit = 0;
    int coolLockout = 0;
    int enableDALoLimit = 0;
    // In whole degrees of the project's units (differences), and as last read or written.
    int heatControlBand = 0;
    int coolControlBand = 0;
    int HeatControlBandStored = 0;
    int CoolControlBandStored = 0;
    int heatIntegralTime = 0;
    int cooIIntegralTime = 0;
    // 0 OFF, 1 Auto, 2 Cool, 3 Heat, 4 Emerg Heat.
    int SystemSwitchIndex = 0;
    // The stored "nviApplicMode" when the table has no choice for it, with the index it showed as:
    // written back as it was unless the user picks another System Switch choice.
    std::optional<std::uint8_t> UnlistedApplicMode;
    int UnlistedShownAs = 0;
};

// The System Switch choice and the thermostat's "nviApplicMode": OFF 6, Auto 0, Cool 3, Heat 1,
// Emerg Heat 8. An index outside the table gives 0, a value outside it the index 0.
std::uint8_t SystemSwitchIndexToMode(int index);
int SystemSwitchModeToIndex(std::uint8_t mode);
bool IsListedApplicMode(std::uint8_t mode);

// Fills the context's shared configuration from the project (steps stop at the first failed read,
// what was read until then stays); 1 when every read succeeded.
int ReadSharedConfig(CK2410Context& context);
// Writes it back inside the store that runs: the model type, and into the images the shared
// "nciConfig" fields, the loop values of "nciConfigPts" (a control band only when it differs from its
// stored copy; the copies come back with a refused store), the System Switch and the two heartbeats.
// False when the store was refused.
bool WriteSharedConfig(CK2410Context& context, pluginkit::CImageSet& images);

// The Configuration ID of an image: its bytes from the last to the first as hex pairs, "." between.
QString ConfigurationIdText(const QByteArray& image);

} // namespace k2410
