// The VAV II's sheet, a change on every page: the model (the controller's row) on the Configuration
// page, the set points (and record 212) on Control Parameters, the pickup table (the controller marked
// not commissioned) and a terminal moved on the Wiring page. And its calibration screen against the
// simulated box, commissioned first: the space sensor's offset, and the flow set points.
#include "StoreSessions.h"

#include "CConfigImage.h"
#include "ControllerModels.h"

namespace {

// A Standard/OEM box in Cool at 72.00 °F, its memory file holding bytes 0, 1, 2, ... but for the flow
// sensor's factory calibration.
QByteArray Box()
{
    QByteArray file(271, '\0');
    for (int i = 0; i < file.size(); ++i)
        file[i] = char(i);
    file.replace(264, 7, QByteArray::fromHex("0800299a480000"));
    return "device VAV_1 type=3 neuron=04A5C1000931\n  nv 44 nvoIO 31 03" + QByteArray(60, '0') + "\n  memfile 0 271 " +
           file.toHex() + "\n  nv 42 nvoData 31 0002240000000096500000" + QByteArray(40, '0') + "\n";
}

// The screen gives a new offset its time before it takes the next.
storetable::Row CalibrationRow(const char* name, storetable::ScreenStore store)
{
    store.settle = 2000;
    return storetable::CalibrationRow(
        name, ctype::VAVII, "Flowbox", "VAV_1",
        [](storetable::StoreTable& t) {
            return storetable::AddToPlant(t, QStringLiteral("VAV_1"), ctype::VAVII, 30, 0,
                                          QStringLiteral("04A5C1000931"), true);
        },
        std::move(store), Box());
}

int FlowField(const ControllerData& r, const char* image, const char* field)
{
    return pluginkit::CConfigImage::FV(r, QLatin1String(image)).Word(QLatin1String(field));
}

const bool kRegistered = storetable::AddRows({
    storetable::SheetRow(
        "FlowboxSheet", ctype::VAVII, "Flowbox", "VAV_1",
        [](storetable::StoreTable& t) {
            const QString name = storetable::AddToPlant(t, QStringLiteral("VAV_1"), ctype::VAVII, 10, 2);
            const ControllerData r = t.Record(name);
            // A Smart Actuator, made a Standard/OEM box on the sheet.
            EXPECT_TRUE(t.Db().UpdateControllerModelTypeInProjDbs(r.Network_ID, r.Subnet_ID, r.Controller_ID, 1));
            return name;
        },
        {{0, 1000, "Standard/OEM"}, {0, 1071, "80"}, {1, 1010, "Discharge Temp NTC"}, {2, 1018, "72.5"},
         {3, 1090, "2600"}, {4, 1017, "3000"}, {5, 1018, "120"}, {6, 1012, ""}, {6, 1366, ""}, {6, 1028, ""}},
        10),
    // The offset 1 °F (raw 128) on the temperature page.
    CalibrationRow("FlowboxTemperatureCalibration",
                   {.enter = [](QWidget& page) { storetable::TypeReferenceFor(page, 1); },
                    .stored =
                        [](const ControllerData& r) {
                            return pluginkit::CConfigImage::FV(r, QStringLiteral("nciConfig"))
                                       .SignedWord(QStringLiteral("SpaceTempZeroCal")) == 128;
                        },
                    .page = 0}),
    // 1000 and 300 CFM on the flow page: 472 and 142 l/s.
    CalibrationRow("FlowboxFlowSetPoints", {.enter =
                                                [](QWidget& page) {
                                                    storetable::TypeInto(page, 1002, QStringLiteral("1000"));
                                                    storetable::TypeInto(page, 1008, QStringLiteral("300"));
                                                },
                                            .stored =
                                                [](const ControllerData& r) {
                                                    return FlowField(r, "nciMaxFlow", "MaxFlow") == 472 &&
                                                           FlowField(r, "nciMinFlow", "MinFlow") == 142;
                                                },
                                            .page = 1,
                                            .button = 1085}),
});

} // namespace
