// The fan-coil family's sheets, a change on every page (the model and the set-point knob with its
// extension record among them), and its room-temperature calibration against the simulated device.
#include "SheetSession.h"

#include "CConfigImage.h"
#include "ControllerModels.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

using storetable::PageEdit;

storetable::Row SheetRow(const char* name, int model, const char* module, const char* controller,
                         std::vector<PageEdit> edits, int rows)
{
    return {name, model,
            [model, controller](storetable::StoreTable& t) {
                t.Add(QLatin1String(controller), model, 10);
                return QLatin1String(controller);
            },
            [module, controller, edits](storetable::StoreTable& t, const storetable::Turn& turn) {
                storetable::SheetSession(t, turn, QLatin1String(module), QLatin1String(controller), edits);
            },
            rows};
}

// The calibration of a controller that reads 21.00 °C: a reference of 22.00 °C stores the offset 1.00 K
// (raw 100) and the mark that the device holds it.
storetable::Row CalibrationRow(const char* name, int model, const char* module, const char* controller,
                               const char* device)
{
    storetable::Row row{name, model,
                        [model, controller](storetable::StoreTable& t) {
                            t.Add(QLatin1String(controller), model, 10, 1, 1, QStringLiteral("000000000010"));
                            return QLatin1String(controller);
                        },
                        [module, controller](storetable::StoreTable& t, const storetable::Turn& turn) {
                            const ControllerData record = t.Record(QLatin1String(controller));
                            const auto offset = [record] {
                                return pluginkit::CConfigImage::NV(record, QStringLiteral("nciWallMod"))
                                    .SignedWord(QStringLiteral("si_space_temp_zero_cal"));
                            };
                            t.ShowScreenThroughModule(module, "ShowCalibrationScreen", record, 1, [&](QDialog& d) {
                                auto* measured = d.findChild<QLineEdit*>(QStringLiteral("1079"));
                                EXPECT_NE(measured, nullptr);
                                if (!measured)
                                    return 0;
                                turn(
                                    [&] {
                                        measured->setText(QStringLiteral("22.00"));
                                        d.findChild<QPushButton*>(QStringLiteral("1074"))->click();
                                    },
                                     [&] { return offset() == 100; });
                                d.findChild<QPushButton*>(QStringLiteral("8"))->click();
                                return d.result();
                            });
                        },
                        2, plugintest::Site::InProcess};
    row.siteText = QByteArray("device ") + device + " type=" + QByteArray::number(model) +
                   " neuron=000000000010 state=4\n";
    return row;
}

const bool kRegistered = storetable::AddRows({
    SheetRow("FcuSheet", ctype::FCU, "Fancoil", "FCU_1",
             {{0, 1299, "P2632E_G_J"},
              {0, 1300, "Two Pipe"},
              {1, 1006, "Absolute Middle"},
              {1, 1288, "LED Occupancy"},
              {2, 1305, "Reverse"},
              {2, 1009, "120"},
              {3, 1003, "Continuous Mode"},
              {3, 1310, "10"},
              {4, 1318, "10"},
              {5, 1327, "72.5"},
              {6, 1284, "Network Wins"},
              {6, 1314, "120"},
              {7, 1295, "40"}},
             9),
    SheetRow("ChcSheet", ctype::CHC, "Chillceil", "CHC_1",
             {{0, 1299, "No Condensation Protection"},
              {0, 1011, "Two Stage"},
              {1, 1006, "Absolute Middle"},
              {1, 1290, "Humidity"},
              {2, 1305, "Reverse"},
              {2, 1009, "120"},
              {3, 1318, "10"},
              {4, 1327, "72.5"},
              {4, 1068, "4.5"},
              {5, 1284, "Network Wins"},
              {5, 1314, "120"},
              {6, 1295, "40"}},
             7),
    SheetRow("HydSheet", ctype::HYD, "Hydrix", "HYD_1",
             {{0, 1299, "P2640A"},
              {0, 1011, "Two Stage"},
              {1, 1006, "Absolute Middle"},
              {1, 1288, "LED Occupancy"},
              {2, 1305, "Reverse"},
              {2, 1009, "120"},
              {3, 1318, "10"},
              {4, 1327, "72.5"},
              {5, 1284, "Network Wins"},
              {5, 1314, "120"},
              {6, 1295, "40"}},
             8),
    CalibrationRow("FcuCalibration", ctype::FCU, "Fancoil", "FCU_1", "FCU"),
    CalibrationRow("ChcCalibration", ctype::CHC, "Chillceil", "CHC_1", "CHC"),
    CalibrationRow("HydCalibration", ctype::HYD, "Hydrix", "HYD_1", "HYD"),
});

} // namespace
