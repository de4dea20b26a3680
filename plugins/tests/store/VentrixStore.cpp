// The unit ventilator's sheet, a change on every page (a fan put on its terminals and moved on the
// Custom Wiring page among them), and its sensor calibration against the simulated device.
#include "SheetSession.h"

#include "CConfigImage.h"
#include "ControllerModels.h"
#include "PluginExports.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Firmware 1.0.10, reading 72.00 °F in the space.
const char* const kSite = "device UV_1 type=19 neuron=04A5C1000713\n"
                          "  nv 5 nroPgmVer 7 0000000001000a\n"
                          "  nv 20 nvoIO 10 24000000000000000000\n"
                          "  memfile 0 103\n";

const bool kRegistered = storetable::AddRows({
    {"VentrixSheet", ctype::UnitVent,
     [](storetable::StoreTable& t) {
         t.Add(QStringLiteral("UV_1"), ctype::UnitVent, 20, 1);
         return QStringLiteral("UV_1");
     },
     [](storetable::StoreTable& t, const storetable::Turn& turn) {
         storetable::SheetSession(t, turn, QStringLiteral("Ventrix"), QStringLiteral("UV_1"),
                                  {{0, 1381, "FanSpeed1"},
                                   {1, 1092, "OccSensor"},
                                   {2, 1000, "72.5"},
                                   {3, 1364, ""},
                                   {3, 1366, ""},
                                   {3, 1028, ""},
                                   {4, 1072, "2000"},
                                   {5, 1143, "No"},
                                   {6, 1129, "AutoFan"},
                                   {7, 1000, "5"},
                                   {8, 1147, "120"}});
     },
     4},
    // The reference that makes the offset 1 °F (raw 128): the device reads 72.00 °F whatever offset it
    // holds, and the screen adds the offset it reads from the device.
    {"VentrixCalibration", ctype::UnitVent,
     [](storetable::StoreTable& t) {
         CController* uv = t.Add(QStringLiteral("UV_1"), ctype::UnitVent, 20, 0, 1, QStringLiteral("04A5C1000713"));
         EXPECT_TRUE(uv && uv->Commission(1, 0) == 1) << t.messages().texts().join('\n').toStdString();
         t.messages().clear();
         return QStringLiteral("UV_1");
     },
     [](storetable::StoreTable& t, const storetable::Turn& turn) {
         const ControllerData record = t.Record(QStringLiteral("UV_1"));
         const auto offset = [record] {
             return pluginkit::CConfigImage::FV(record, QStringLiteral("nciConfig")).SignedWord(QStringLiteral("RmTempCal"));
         };
         t.ShowScreenThroughModule("Ventrix", pluginexports::ShowCalibrationScreen, record, 0, [&](QDialog& d) {
             const auto number = [&](int id) { return d.findChild<QLineEdit*>(QString::number(id))->text().toDouble(); };
             turn(
                 [&] {
                     d.findChild<QLineEdit*>(QStringLiteral("1079"))
                         ->setText(QString::number(number(1077) + 1 - number(1078), 'f', 2));
                     d.findChild<QPushButton*>(QStringLiteral("1074"))->click();
                 },
                 [&] { return offset() == 128; });
             d.findChild<QPushButton*>(QStringLiteral("8"))->click();
             return d.result();
         });
     },
     1, plugintest::Site::InProcess, kSite},
});

} // namespace
