// A module associated with slot 0 of a building manager, its inputs, outputs and deltas configured
// through the plug-in's core as the pages' OK stores them, commissioned by the program with the
// shipped module against the simulated device (in process and over UDP through lonsim): the device
// holds the project's configuration NVs and its "InputNameInfo" memory file byte for byte, the
// manager's user attribute entries point at the module's NVs and name its outputs. A calibration
// through the module's own screen then leaves the project's "nciConfig", with the new offset, on the
// device.
#include "CDeviceAccess.h"
#include "CatalogueFields.h"
#include "PluginExports.h"
#include "RioFixture.h"
#include "Deltas.h"
#include "RioInputs.h"
#include "RioOutputs.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

namespace {

class EndToEnd : public RioTest {
protected:
    void SetUp() override
    {
        RioTest::SetUp();
        Db().Query("UPDATE \"Associate\" SET \"Master_nv\" = 'nviRioAi_0' WHERE \"Master_nv\" = 'nviRioAi_1'");
        Db().Query("UPDATE \"Associate\" SET \"Master_nv\" = 'nvoRemoteCmd_0' WHERE \"Master_nv\" = 'nvoRemoteCmd_8'");
    }
    void Configure()
    {
        remoteio::CRioInputs inputs;
        inputs.Load(Record(kModule));
        inputs.analogTypes = {"DISCHARGE_TEMP_PT3000", "RETURN_TEMP_20KNTC", "OUTDOOR_TEMP_PT3000",
                              "SPACE_TEMP_K2450",      "SPACE_CO2_AI",       "RTN_HUM_S4420B_AI"};
        inputs.digitalStates = {"ACTIVE_SHORT", "ACTIVE_OPEN", "ACTIVE_SHORT", "ACTIVE_OPEN"};
        inputs.digitalModes = {"MAINTAINED", "MOMENTARY", "MAINTAINED", "MOMENTARY"};
        inputs.names = {"Supply", "Return", "Outdoor", "Space", "CO2", "Humidity", "Fan", "Pump", "Filter", "Alarm"};
        const remoteio::InputSaveResult saved = remoteio::SaveInputs(context(), inputs);
        ASSERT_TRUE(saved.stored) << saved.error.toStdString();
        ASSERT_TRUE(saved.entriesWritten);

        remoteio::CRioOutputs outputs;
        outputs.Load(Record(kModule));
        outputs.types = {"DISCRETE1", "MODULATE2", "FLOAT3_OPEN", "FLOAT3_CLOSE",
                         "MODULATE5", "DISCRETE6", "UNUSED_OUT", "DISCRETE8"};
        outputs.names = {"Heat", "Valve", "Open", "Close", "Cool", "Light", "", "Siren"};
        outputs.pwmPeriod[1] = 12.3;
        outputs.pwmFull[4] = 11.0;
        outputs.floatPeriod[2] = 150;
        const remoteio::SaveResult stored = remoteio::SaveOutputs(context(), outputs);
        ASSERT_TRUE(stored.stored) << stored.error.toStdString();
        ASSERT_TRUE(stored.entriesWritten);

        remoteio::CRioDeltas deltas;
        deltas.Load(Record(kModule), 0);
        deltas.temperature[2] = 1.5;
        deltas.co2 = 75;
        ASSERT_TRUE(deltas.Save(Record(kModule), 0));
    }
    int Commission()
    {
        messages().clear();
        return m_module->Commission(1, 0);
    }
    // The manager's entries of slot 1 name the module's NVs: its analog inputs' NV and each digital
    // input's own.
    void ExpectEntriesNameTheModulesNVs()
    {
        auto table = Table();
        for (int i = 1; i <= 6; ++i) {
            unsigned short nv = 0;
            ASSERT_TRUE(table->Word("Nvindex_", 30 + i, nv));
            EXPECT_EQ(nv, 26) << "analog input " << i;
        }
        for (int j = 1; j <= 4; ++j) {
            unsigned short nv = 0;
            ASSERT_TRUE(table->Word("Nvindex_", 48 + j, nv));
            EXPECT_EQ(nv, 10 + j) << "digital input " << j;
        }
        QString name;
        ASSERT_TRUE(table->Name(31, name));
        EXPECT_EQ(name, "Supply");
        const char* outputs[] = {"Heat", "Valve", "Open", "Close", "Cool", "Light", "", "Siren"};
        for (int k = 1; k <= 8; ++k) {
            ASSERT_TRUE(table->Name(60 + k, name)); // "Attribute_Name_61" to "_68"
            EXPECT_EQ(name, outputs[k - 1]) << "output " << k;
        }
    }
    // The first input (a temperature the device reads as 0 degrees C, 32 F) calibrated against 35 F
    // through the shipped module's screen: an offset of 3 DDF, 384 in the module's unit.
    void CalibrateTheFirstInput()
    {
        QString reading, offset;
        const auto calibrate = [&](QDialog& shown) {
            EXPECT_EQ(shown.findChild<QComboBox*>("1005")->currentText(), "DISCHARGE_TEMP_PT3000");
            reading = shown.findChild<QLineEdit*>("1077")->text();
            shown.findChild<QLineEdit*>("1079")->setText(QStringLiteral("35.00"));
            shown.findChild<QPushButton*>("1074")->click();
            offset = shown.findChild<QLineEdit*>("1078")->text();
            shown.findChild<QPushButton*>("8")->click();
            return shown.result();
        };
        messages().clear();
        ShowScreenThroughModule("Remoteio", pluginexports::ShowCalibrationScreen, Record(kModule), 0, calibrate);
        EXPECT_EQ(reading, "32.00");
        EXPECT_EQ(offset, "3.00") << "as the device holds it after the write";
        EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
        EXPECT_EQ(NV("nciConfig").SignedWord("OffsetCal1AI1"), 384);
    }
    // The shared proofs: the device's tables and NVs, and its "InputNameInfo" memory file. After the
    // calibration screen wrote "nciConfig" to the device it stays marked for the next run.
    void ExpectDeviceHoldsTheConfiguration(plugintest::ProjectMarks marks = plugintest::ProjectMarks::Commissioned)
    {
        ExpectDeviceHoldsTheProject(Record(kModule), marks);
        ExpectDeviceFileHoldsTheProject(Record(kModule), 1);
    }
};

using InProcess = plugintest::AtSite<EndToEnd, plugintest::Site::InProcess>;
using OverUdp = plugintest::AtSite<EndToEnd, plugintest::Site::Udp>;

TEST_F(InProcess, TheDeviceHoldsWhatThePagesStored)
{
    Configure();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(NV("nciRioSendT").Word("RioObjSendT"), 550);
    EXPECT_EQ(NV("nciDeviceName").Bytes(), pluginkit::CDeviceAccess::DeviceNameImage(kModule));
    EXPECT_EQ(NV("nciPWMConfig1").Word("DO2.PWM.period"), 123);
    EXPECT_EQ(NV("nciFloatConfig").Word("DO3.floatPeriod"), 150);
    EXPECT_EQ(NV("nciDelta").Word("deltatemp[2]"), 192);
    ExpectEntriesNameTheModulesNVs();
    ExpectDeviceHoldsTheConfiguration();
    CalibrateTheFirstInput();
    ExpectDeviceHoldsTheConfiguration(plugintest::ProjectMarks::AsTheyStand);
}

TEST_F(OverUdp, TheDeviceHoldsWhatThePagesStored)
{
    Configure();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    ExpectEntriesNameTheModulesNVs();
    ExpectDeviceHoldsTheConfiguration();
    CalibrateTheFirstInput();
    ExpectDeviceHoldsTheConfiguration(plugintest::ProjectMarks::AsTheyStand);
}

} // namespace
