// The air handler's sheet, a change on every page: on a P2630A the model (the controller's row), the
// set point knob (record 212) and a terminal moved on the Custom Wiring page; on a P2630C the output
// currents of the Advanced Output Settings (record 100). And its sensor calibration against the
// simulated node.
#include "StoreSessions.h"

#include "CConfigImage.h"
#include "ControllerModels.h"

namespace {

using storetable::PageEdit;

// Fan, Cool1, Cool2, OccStatus, a free terminal, HeatAO, EconAO, Free1AO.
constexpr const char* kP2630cOutputs = "0a01020cff1e1d19"
                                       "0205ffff"
                                       "0004"
                                       "0903"
                                       "01"
                                       "08";

QString SetUpAirhandler(storetable::StoreTable& t, int model, const char* io)
{
    const QString name =
        storetable::AddToPlant(t, QStringLiteral("AHU_1"), ctype::DEZAD, 10, 1, QStringLiteral("04A5C1000811"));
    const ControllerData r = t.Record(name);
    EXPECT_TRUE(
        t.Db().UpdateControllerModelTypeInProjDbs(r.Network_ID, r.Subnet_ID, r.Controller_ID, std::uint8_t(model)));
    if (io) {
        pluginkit::CConfigImage select = pluginkit::CConfigImage::NV(r, QStringLiteral("nciIoSelect"));
        select.SetHex(QLatin1String(io));
        EXPECT_TRUE(select.Store());
    }
    return name;
}

// The pages after Outputs and Inputs, the same on both models.
const std::vector<PageEdit> kOtherPages = {{2, 1000, "5"},    {3, 1142, "70"},        {4, 1129, "ContinuousFan"},
                                           {5, 1000, "72.5"}, {6, 1146, "Last Wins"}, {8, 1072, "2000"}};

storetable::Row SheetRow(const char* name, int model, const char* io, std::vector<PageEdit> edits,
                         std::function<int(QDialog&)> nested, int rows)
{
    return storetable::SheetRow(
        name, ctype::DEZAD, "Airhandler", "AHU_1",
        [model, io](storetable::StoreTable& t) { return SetUpAirhandler(t, model, io); }, std::move(edits), rows,
        std::move(nested));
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
             storetable::Joined({{0, 1003, "P2630B"}, {1, 1092, "OccSensor"}, {6, 1151, "Yes"}, {7, 1364, ""},
                                 {7, 1366, ""}, {7, 1028, ""}},
                                kOtherPages),
             {}, 7),
    SheetRow("AirhandlerP2630cSheet", 3, kP2630cOutputs,
             storetable::Joined({{0, 1112, "AuxEcon"}, {1, 1094, "OccSensor"}, {7, 1015, ""}}, kOtherPages),
             &ZeroMilliampsOnAo1, 7),
    // The space sensor of a node reading 72.00 °F, calibrated to 73.00 °F: the offset 1 °F (raw 128).
    storetable::CalibrationRow(
        "AirhandlerCalibration", ctype::DEZAD, "Airhandler", "AHU_1",
        [](storetable::StoreTable& t) { return SetUpAirhandler(t, 3, kP2630cOutputs); },
        {.enter = [](QWidget& d) { storetable::TypeInto(d, 1079, QStringLiteral("73.00")); },
         .stored =
             [](const ControllerData& r) {
                 return pluginkit::CConfigImage::NV(r, QStringLiteral("nciConfig"))
                            .SignedWord(QStringLiteral("SpaceTempZeroCal")) == 128;
             }},
        QByteArray("device AHU_1 type=1 neuron=04A5C1000811\n  nv 52 nvoIO 28 01002400") + QByteArray(46, '0') +
            "03\n  nv 5 nroPgmVer 6 000000020167\n"),
});

} // namespace
