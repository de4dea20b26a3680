// The unit ventilator's sheet, a change on every page (a fan put on its terminals and moved on the
// Custom Wiring page among them), and its sensor calibration against the simulated device.
#include "StoreSessions.h"

#include "CConfigImage.h"
#include "ControllerModels.h"

namespace {

// Firmware 1.0.10, reading 72.00 °F in the space.
const char* const kSite = "device UV_1 type=19 neuron=04A5C1000713\n"
                          "  nv 5 nroPgmVer 7 0000000001000a\n"
                          "  nv 20 nvoIO 10 24000000000000000000\n"
                          "  memfile 0 103\n";

const bool kRegistered = storetable::AddRows({
    storetable::SheetRow(
        "VentrixSheet", ctype::UnitVent, "Ventrix", "UV_1",
        [](storetable::StoreTable& t) {
            return storetable::AddToPlant(t, QStringLiteral("UV_1"), ctype::UnitVent, 20, 1);
        },
        {{0, 1381, "FanSpeed1"}, {1, 1092, "OccSensor"}, {2, 1000, "72.5"}, {3, 1364, ""}, {3, 1366, ""},
         {3, 1028, ""}, {4, 1072, "2000"}, {5, 1143, "No"}, {6, 1129, "AutoFan"}, {7, 1000, "5"},
         {8, 1147, "120"}},
        4),
    // The offset 1 °F (raw 128).
    storetable::CalibrationRow(
        "VentrixCalibration", ctype::UnitVent, "Ventrix", "UV_1",
        [](storetable::StoreTable& t) {
            return storetable::AddToPlant(t, QStringLiteral("UV_1"), ctype::UnitVent, 20, 0,
                                          QStringLiteral("04A5C1000713"), true);
        },
        {.enter = [](QWidget& d) { storetable::TypeReferenceFor(d, 1); },
         .stored =
             [](const ControllerData& r) {
                 return pluginkit::CConfigImage::FV(r, QStringLiteral("nciConfig"))
                            .SignedWord(QStringLiteral("RmTempCal")) == 128;
             }},
        kSite),
});

} // namespace
