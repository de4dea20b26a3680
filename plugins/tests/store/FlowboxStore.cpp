// The VAV II's sheet, a change on every page: the model (the controller's row) on the Configuration
// page, the set points (and record 212) on Control Parameters, the pickup table (the controller marked
// not commissioned) and a terminal moved on the Wiring page. And its calibration screen against the
// simulated box, commissioned first: the space sensor's offset, and the flow set points.
#include "SheetSession.h"

#include "CConfigImage.h"
#include "Clock.h"
#include "ControllerModels.h"
#include "PluginExports.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// A Standard/OEM box in Cool at 72.00 °F, its memory file holding bytes 0, 1, 2, ... but for the flow
// sensor's factory calibration.
QByteArray Box()
{
    QByteArray file(271, '\0');
    for (int i = 0; i < file.size(); ++i)
        file[i] = char(i);
    file.replace(264, 7, QByteArray::fromHex("0800299a480000"));
    return "device VAV_1 type=3 neuron=04A5C1000931\n  nv 44 nvoIO 31 03" + QByteArray(60, '0') +
           "\n  memfile 0 271 " + file.toHex() + "\n  nv 42 nvoData 31 0002240000000096500000" + QByteArray(40, '0') +
           "\n";
}

// A page of the calibration screen: what the user enters, again before each press of the button (the
// screen gives a new offset its time first), stored as the check says.
storetable::Row CalibrationRow(const char* name, int page, std::function<void(QWidget&)> enter, int button,
                               std::function<bool(const ControllerData&)> stored)
{
    return {name, ctype::VAVII,
            [](storetable::StoreTable& t) {
                CController* box = t.Add(QStringLiteral("VAV_1"), ctype::VAVII, 30, 0, 1, QStringLiteral("04A5C1000931"));
                EXPECT_TRUE(box && box->Commission(1, 0) == 1) << t.messages().texts().join('\n').toStdString();
                t.messages().clear();
                return QStringLiteral("VAV_1");
            },
            [page, enter, button, stored](storetable::StoreTable& t, const storetable::Turn& turn) {
                const ControllerData record = t.Record(QStringLiteral("VAV_1"));
                t.ShowScreenThroughModule("Flowbox", pluginexports::ShowCalibrationScreen, record, 0, [&](QDialog& d) {
                    auto& sheet = static_cast<pluginkit::PropertySheet&>(d);
                    EXPECT_TRUE(sheet.SetActivePage(page));
                    QWidget& window = *sheet.GetPage(page)->Window();
                    turn(
                        [&] {
                            platform::clock().sleep(2000);
                            enter(window);
                            window.findChild<QPushButton*>(QString::number(button))->click();
                        },
                        [&] { return stored(record); });
                    sheet.Button(pluginkit::IDCANCEL_BUTTON)->click();
                    return sheet.result();
                });
            },
            1, plugintest::Site::InProcess, Box()};
}

const bool kRegistered = storetable::AddRows({
    {"FlowboxSheet", ctype::VAVII,
     [](storetable::StoreTable& t) {
         t.Add(QStringLiteral("VAV_1"), ctype::VAVII, 10, 2);
         const ControllerData r = t.Record(QStringLiteral("VAV_1"));
         // A Smart Actuator, made a Standard/OEM box on the sheet.
         EXPECT_TRUE(t.Db().UpdateControllerModelTypeInProjDbs(r.Network_ID, r.Subnet_ID, r.Controller_ID, 1));
         return QStringLiteral("VAV_1");
     },
     [](storetable::StoreTable& t, const storetable::Turn& turn) {
         storetable::SheetSession(t, turn, QStringLiteral("Flowbox"), QStringLiteral("VAV_1"),
                                  {{0, 1000, "Standard/OEM"},
                                   {0, 1071, "80"},
                                   {1, 1010, "Discharge Temp NTC"},
                                   {2, 1018, "72.5"},
                                   {3, 1090, "2600"},
                                   {4, 1017, "3000"},
                                   {5, 1018, "120"},
                                   {6, 1012, ""},
                                   {6, 1366, ""},
                                   {6, 1028, ""}});
     },
     10},
    // The reference that makes the offset 1 °F (raw 128): the box reads 72.00 °F whatever offset it
    // holds, and the screen adds the offset it reads from the box.
    CalibrationRow("FlowboxTemperatureCalibration", 0,
                   [](QWidget& page) {
                       const auto number = [&](int id) { return page.findChild<QLineEdit*>(QString::number(id))->text().toDouble(); };
                       page.findChild<QLineEdit*>(QStringLiteral("1079"))
                           ->setText(QString::number(number(1077) + 1 - number(1078), 'f', 2));
                   },
                   1074,
                   [](const ControllerData& r) {
                       return pluginkit::CConfigImage::FV(r, QStringLiteral("nciConfig"))
                                  .SignedWord(QStringLiteral("SpaceTempZeroCal")) == 128;
                   }),
    // 1000 and 300 CFM: 472 and 142 l/s.
    CalibrationRow("FlowboxFlowSetPoints", 1,
                   [](QWidget& page) {
                       page.findChild<QLineEdit*>(QStringLiteral("1002"))->setText(QStringLiteral("1000"));
                       page.findChild<QLineEdit*>(QStringLiteral("1008"))->setText(QStringLiteral("300"));
                   },
                   1085,
                   [](const ControllerData& r) {
                       return pluginkit::CConfigImage::FV(r, QStringLiteral("nciMaxFlow")).Word(QStringLiteral("MaxFlow")) ==
                                  472 &&
                              pluginkit::CConfigImage::FV(r, QStringLiteral("nciMinFlow")).Word(QStringLiteral("MinFlow")) ==
                                  142;
                   }),
});

} // namespace
