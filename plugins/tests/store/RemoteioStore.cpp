// The remote I/O module's sheet, a change on each of its three pages, the module associated with a
// building manager whose table takes its point names; and its calibration screen against the
// simulated module, whose Calibrate stores the offset and then writes it to the device.
#include "SheetControls.h"

#include "CConfigImage.h"
#include "CDeviceAccess.h"
#include "ControllerModels.h"
#include "PluginExports.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr const char* kNeuron = "04A5C1000120";

// The module in the manager's slot 1: its inputs and its first command are bound there.
void Associate(storetable::StoreTable& t)
{
    const ControllerData module = t.Record("RIO_1"), master = t.Record("VN36A_1");
    const auto ms = std::uint8_t(master.Subnet_ID), mn = std::uint8_t(master.Controller_ID);
    const auto rs = std::uint8_t(module.Subnet_ID), rn = std::uint8_t(module.Controller_ID);
    EXPECT_EQ(t.Db().Add_Association_entry(module.Network_ID, ms, rs, mn, rn, "nviRioAi_1", "nvoRioAi", 0), 1);
    EXPECT_EQ(t.Db().Add_Association_entry(module.Network_ID, ms, rs, mn, rn, "nvoRemoteCmd_8", "nviRemoteCmd[0]", 0),
              1);
}

// The calibration screen's list and edits, on the dialog itself.
void Choose(QWidget& on, const char* id, const char* text)
{
    auto* list = on.findChild<QComboBox*>(QLatin1String(id));
    ASSERT_NE(list, nullptr) << id;
    const int at = list->findText(QLatin1String(text));
    ASSERT_GE(at, 0) << text;
    list->setCurrentIndex(at);
    emit list->activated(at);
}

void Type(QWidget& on, const char* id, const char* text)
{
    auto* edit = on.findChild<QLineEdit*>(QLatin1String(id));
    ASSERT_NE(edit, nullptr) << id;
    edit->setText(QLatin1String(text));
}

// The offset of analog input 2 ("OffsetCal2AI2" of "nciConfig") as the module holds it; nothing when
// it does not answer.
std::optional<int> DeviceOffset(const ControllerData& module)
{
    const std::optional<pluginkit::CConfigImage> config = pluginkit::CDeviceAccess(module).FetchImage("nciConfig");
    return config ? std::optional<int>(config->SignedWord("OffsetCal2AI2")) : std::nullopt;
}

const bool kRegistered = storetable::AddRows({
    {"RemoteioSheet", ctype::RIO,
     [](storetable::StoreTable& t) {
         t.Add("VN36A_1", ctype::VN36A, 10);
         t.Add("RIO_1", ctype::RIO, 20, 0, 1, kNeuron);
         Associate(t);
         return QStringLiteral("RIO_1");
     },
     [](storetable::StoreTable& t, const storetable::Turn& turn) {
         storetable::SheetSession(t, "Remoteio", "RIO_1", turn, [](pluginkit::PropertySheet& sheet) {
             // Inputs: AI1's sensor and name; Outputs: DO1 a discrete output with a name of its own;
             // Deltas: the first temperature's.
             storetable::Choose(sheet, 0, 1003, "SPACE_TEMP_K2450");
             storetable::Type(sheet, 0, 1022, "Space");
             storetable::Choose(sheet, 1, 1026, "DISCRETE2");
             storetable::Type(sheet, 1, 1021, "Heat");
             storetable::Type(sheet, 2, 1350, "2.0");
         });
     },
     5},
    {"RemoteioCalibration", ctype::RIO,
     [](storetable::StoreTable& t) {
         t.Add("RIO_1", ctype::RIO, 20, 0, 1, kNeuron);
         pluginkit::CConfigImage select = pluginkit::CConfigImage::NV(t.Record("RIO_1"), "nciIoSelect");
         EXPECT_TRUE(select.SetEnumName("Ai2ResistiveInput", "RETURN_TEMP_PT3000"));
         EXPECT_TRUE(select.Store());
         return QStringLiteral("RIO_1");
     },
     [](storetable::StoreTable& t, const storetable::Turn& turn) {
         const ControllerData module = t.Record("RIO_1");
         // Each session starts from a module without an offset, as the project does.
         ASSERT_TRUE(pluginkit::CDeviceAccess(module).UpdateNV("nciConfig", QByteArray(12, '\0')));
         t.ShowScreenThroughModule("Remoteio", pluginexports::ShowCalibrationScreen, module, 0, [&](QDialog& shown) {
             Choose(shown, "1005", "RETURN_TEMP_PT3000");
             // The module reads 0 degrees C: 2.50 DDF above its 32.00 F, 320 in the module's steps.
             // The reference is typed again for each Calibrate: a read back shows the reading there.
             turn(
                 [&] {
                     Type(shown, "1079", "34.50");
                     shown.findChild<QPushButton*>("1074")->click();
                 },
                 [&] { return DeviceOffset(module) == 320; });
             return shown.result();
         });
     },
     1, plugintest::Site::InProcess, QByteArray("device RIO_1 type=6 state=4 neuron=") + kNeuron + "\n"},
});

} // namespace
