// The air handler's sheet, a change on every page: on a P2630A the model (the controller's row), the
// set point knob (record 212) and a terminal moved on the Custom Wiring page; on a P2630C the output
// currents of the Advanced Output Settings (record 100). And its sensor calibration against the
// simulated node.
#include "SheetSession.h"

#include "CConfigImage.h"
#include "ControllerModels.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

using storetable::PageEdit;

// The pages after Outputs and Inputs, the same on both models.
std::vector<PageEdit> WithOtherPages(std::vector<PageEdit> edits)
{
    edits.insert(edits.end(), {{2, 1000, "5"},
                               {3, 1142, "70"},
                               {4, 1129, "ContinuousFan"},
                               {5, 1000, "72.5"},
                               {6, 1146, "Last Wins"},
                               {8, 1072, "2000"}});
    return edits;
}

// Fan, Cool1, Cool2, OccStatus, a free terminal, HeatAO, EconAO, Free1AO.
constexpr const char* kP2630cOutputs = "0a01020cff1e1d19" "0205ffff" "0004" "0903" "01" "08";

void SetUpAirhandler(storetable::StoreTable& t, int model, const char* io)
{
    t.Add(QStringLiteral("AHU_1"), ctype::DEZAD, 10, 1, 1, QStringLiteral("04A5C1000811"));
    const ControllerData r = t.Record(QStringLiteral("AHU_1"));
    EXPECT_TRUE(t.Db().UpdateControllerModelTypeInProjDbs(r.Network_ID, r.Subnet_ID, r.Controller_ID,
                                                          std::uint8_t(model)));
    if (!io)
        return;
    pluginkit::CConfigImage select = pluginkit::CConfigImage::NV(r, QStringLiteral("nciIoSelect"));
    select.SetHex(QLatin1String(io));
    EXPECT_TRUE(select.Store());
}

storetable::Row SheetRow(const char* name, int model, const char* io, std::vector<PageEdit> edits,
                         std::function<int(QDialog&)> nested, int rows)
{
    return {name, ctype::DEZAD,
            [model, io](storetable::StoreTable& t) {
                SetUpAirhandler(t, model, io);
                return QStringLiteral("AHU_1");
            },
            [edits, nested](storetable::StoreTable& t, const storetable::Turn& turn) {
                storetable::SheetSession(t, turn, QStringLiteral("Airhandler"), QStringLiteral("AHU_1"), edits,
                                         nested);
            },
            rows};
}

// AO 1 at 0 mA in the Advanced Output Settings.
int ZeroMilliampsOnAo1(QDialog& dialog)
{
    auto* zero = dialog.findChild<QAbstractButton*>(QStringLiteral("1017"));
    auto* ok = dialog.findChild<QAbstractButton*>(QStringLiteral("1"));
    EXPECT_TRUE(zero && ok && zero->isEnabled()) << "the Advanced Output Settings";
    if (zero && ok) {
        zero->click();
        ok->click();
    }
    return dialog.result();
}

const bool kRegistered = storetable::AddRows({
    SheetRow("AirhandlerSheet", 0, nullptr,
             WithOtherPages({{0, 1003, "P2630B"},
                             {1, 1092, "OccSensor"},
                             {6, 1151, "Yes"},
                             {7, 1364, ""},
                             {7, 1366, ""},
                             {7, 1028, ""}}),
             {}, 7),
    SheetRow("AirhandlerP2630cSheet", 3, kP2630cOutputs,
             WithOtherPages({{0, 1112, "AuxEcon"}, {1, 1094, "OccSensor"}, {7, 1015, ""}}), &ZeroMilliampsOnAo1, 7),
    // The space sensor of a node reading 72.00 °F, calibrated to 73.00 °F: the offset 1 °F (raw 128).
    {"AirhandlerCalibration", ctype::DEZAD,
     [](storetable::StoreTable& t) {
         SetUpAirhandler(t, 3, kP2630cOutputs);
         return QStringLiteral("AHU_1");
     },
     [](storetable::StoreTable& t, const storetable::Turn& turn) {
         const ControllerData record = t.Record(QStringLiteral("AHU_1"));
         t.ShowScreenThroughModule("Airhandler", "ShowCalibrationScreen", record, 0, [&](QDialog& d) {
             auto* reference = d.findChild<QLineEdit*>(QStringLiteral("1079"));
             EXPECT_NE(reference, nullptr);
             if (!reference)
                 return 0;
             // The reference typed again for each Calibrate: a refresh shows the reading in its place.
             turn(
                 [&] {
                     reference->setText(QStringLiteral("73.00"));
                     d.findChild<QPushButton*>(QStringLiteral("1074"))->click();
                 },
                  [&] {
                      return pluginkit::CConfigImage::NV(record, QStringLiteral("nciConfig"))
                                 .SignedWord(QStringLiteral("SpaceTempZeroCal")) == 128;
                  });
             d.findChild<QPushButton*>(QStringLiteral("8"))->click();
             return d.result();
         });
     },
     1, plugintest::Site::InProcess,
     QByteArray("device AHU_1 type=1 neuron=04A5C1000811\n  nv 52 nvoIO 28 01002400") + QByteArray(46, '0') +
         "03\n  nv 5 nroPgmVer 6 000000020167\n"},
});

} // namespace
