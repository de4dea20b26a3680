// The fan-coil family's sheets, a change on every page (the model and the set-point knob with its
// extension record among them), and its room-temperature calibration against the simulated device.
#include "StoreSessions.h"

#include "CConfigImage.h"
#include "ControllerModels.h"

namespace {

using storetable::PageEdit;

storetable::Row SheetRow(const char* name, int model, const char* module, const char* controller,
                         std::vector<PageEdit> edits, int rows)
{
    return storetable::SheetRow(
        name, model, module, controller,
        [model, controller](storetable::StoreTable& t) {
            return storetable::AddToPlant(t, QLatin1String(controller), model, 10);
        },
        std::move(edits), rows);
}

// The CHC's and the HYD's pages from Equipment Control on (they have no Fan page).
const std::vector<PageEdit> kChcHydPages = {{2, 1305, "Reverse"}, {2, 1009, "120"},          {3, 1318, "10"},
                                            {4, 1327, "72.5"},    {5, 1284, "Network Wins"}, {5, 1314, "120"},
                                            {6, 1295, "40"}};

// The calibration of a controller that reads 21.00 °C: a reference of 22.00 °C stores the offset 1.00 K
// (raw 100) and the mark that the device holds it.
storetable::Row CalibrationRow(const char* name, int model, const char* module, const char* controller,
                               const char* device)
{
    return storetable::CalibrationRow(
        name, model, module, controller,
        [model, controller](storetable::StoreTable& t) {
            return storetable::AddToPlant(t, QLatin1String(controller), model, 10, 1, QStringLiteral("000000000010"));
        },
        {.enter = [](QWidget& d) { storetable::TypeInto(d, 1079, QStringLiteral("22.00")); },
         .stored =
             [](const ControllerData& r) {
                 return pluginkit::CConfigImage::NV(r, QStringLiteral("nciWallMod"))
                            .SignedWord(QStringLiteral("si_space_temp_zero_cal")) == 100;
             },
         .units = 1},
        QByteArray("device ") + device + " type=" + QByteArray::number(model) + " neuron=000000000010 state=4\n");
}

const bool kRegistered = storetable::AddRows({
    SheetRow("FcuSheet", ctype::FCU, "Fancoil", "FCU_1",
             {{0, 1299, "P2632E_G_J"}, {0, 1300, "Two Pipe"}, {1, 1006, "Absolute Middle"},
              {1, 1288, "LED Occupancy"}, {2, 1305, "Reverse"}, {2, 1009, "120"}, {3, 1003, "Continuous Mode"},
              {3, 1310, "10"}, {4, 1318, "10"}, {5, 1327, "72.5"}, {6, 1284, "Network Wins"}, {6, 1314, "120"},
              {7, 1295, "40"}},
             9),
    SheetRow("ChcSheet", ctype::CHC, "Chillceil", "CHC_1",
             storetable::Joined({{0, 1299, "No Condensation Protection"}, {0, 1011, "Two Stage"},
                                 {1, 1006, "Absolute Middle"}, {1, 1290, "Humidity"}, {4, 1068, "4.5"}},
                                kChcHydPages),
             7),
    SheetRow(
        "HydSheet", ctype::HYD, "Hydrix", "HYD_1",
        storetable::Joined(
            {{0, 1299, "P2640A"}, {0, 1011, "Two Stage"}, {1, 1006, "Absolute Middle"}, {1, 1288, "LED Occupancy"}},
            kChcHydPages),
        8),
    CalibrationRow("FcuCalibration", ctype::FCU, "Fancoil", "FCU_1", "FCU"),
    CalibrationRow("ChcCalibration", ctype::CHC, "Chillceil", "CHC_1", "CHC"),
    CalibrationRow("HydCalibration", ctype::HYD, "Hydrix", "HYD_1", "HYD"),
});

} // namespace
