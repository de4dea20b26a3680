// A plant controller whose files do not hold what the project last commissioned: over UDP, lonsim
// started afresh (the device reset, unconfigured, its files a byte pattern); in process, a
// commissioned device whose files were changed into what the plug-in cannot read. A quick commission
// sends the reset device everything; an upload never takes files the plug-in cannot read, and one of
// a device that holds the project leaves every row of the project as it was.
#include "CConfigImage.h"
#include "CController.h"
#include "CommissioningStrings.h"
#include "NameTables.h"
#include "PlantEndToEnd.h"
#include "PollingClock.h"
#include "QueryRows.h"

#include <functional>

namespace {

// Every row of the project but the controllers' (an upload marks its controller not commissioned).
QStringList RowsButTheControllers(CCorvexDatabase& db)
{
    return testsupport::everyRowBut(db, {QStringLiteral("Controllers")});
}

class ResetPlant : public PlantEndToEnd {
protected:
    // The analog inputs through the sheet (which writes the attribute table with its header) and a
    // control loop's name.
    void Configure()
    {
        ConfigureAnalogInputs();
        nametables::ObjectNameTable objects(Db(), VN36C());
        ASSERT_TRUE(objects.SetName(nametables::Loop::Control, 3, "BOILER LOOP"));
        ASSERT_TRUE(objects.Store());
    }
    int Commission(int fully)
    {
        messages().clear();
        return m_vn36c->Commission(fully, 1);
    }
    int Upload()
    {
        messages().clear();
        return m_vn36c->Upload();
    }
    // The names of the controller's objects in the object table, in order.
    QStringList ObjectNames()
    {
        const ControllerData r = VN36C();
        return testsupport::queryRows(Db(),
                                      "SELECT \"Object_Name\" FROM \"Objects\" WHERE \"Network_ID\" = ? AND \"Subnet_ID\" = ? "
                                      "AND \"Controller_ID\" = ? ORDER BY \"ID\"",
                                      {r.Network_ID, r.Subnet_ID, r.Controller_ID});
    }
};

class ResetPlantOverUdp : public plugintest::AtSite<ResetPlant, plugintest::Site::Udp> {
protected:
    testsupport::PollingClock m_pollingClock{[this] { return LonsimAnswerAwaited(); }};
};

TEST_F(ResetPlantOverUdp, AQuickCommissionSendsTheResetDeviceEverythingAndAnUploadThenBringsTheProjectBack)
{
    Configure();
    ASSERT_EQ(Commission(1), 1) << messages().texts().join('\n').toStdString();
    const QStringList commissioned = testsupport::everyRow(Db());
    const QStringList objects = ObjectNames();

    ASSERT_TRUE(LonsimRestart());
    EXPECT_NE(Upload(), 1);
    EXPECT_TRUE(messages().texts().join('\n').contains(QString::fromLatin1(commstr::NOT_CONFIGURED)))
        << messages().texts().join('\n').toStdString();
    EXPECT_EQ(testsupport::everyRow(Db()), commissioned) << "a refused upload changes nothing";

    ASSERT_EQ(Commission(0), 1) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
    ExpectDeviceHoldsTheProject(VN36C());
    ExpectDeviceFileHoldsTheProject(VN36C(), 1);
    ExpectDeviceFileHoldsTheProject(VN36C(), 3);

    const QStringList quick = RowsButTheControllers(Db());
    ASSERT_EQ(Upload(), 1) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(RowsButTheControllers(Db()), quick);
    EXPECT_EQ(ObjectNames(), objects);
    EXPECT_EQ(nametables::ObjectNameTable(Db(), VN36C()).Name(nametables::Loop::Control, 3), "BOILER LOOP");
}

TEST_F(ResetPlantOverUdp, UploadsOfTheCommissionedDeviceLeaveEveryRowAsTheCommissionLeftIt)
{
    Configure();
    ASSERT_EQ(Commission(1), 1) << messages().texts().join('\n').toStdString();
    const QStringList commissioned = RowsButTheControllers(Db());
    for (int upload = 1; upload <= 2; ++upload) {
        SCOPED_TRACE("upload " + std::to_string(upload));
        ASSERT_EQ(Upload(), 1) << messages().texts().join('\n').toStdString();
        EXPECT_EQ(RowsButTheControllers(Db()), commissioned);
        EXPECT_EQ(VN36C().Config_State, 1) << "uploaded: not commissioned";
    }
}

class ChangedPlant : public plugintest::AtSite<ResetPlant, plugintest::Site::InProcess> {
protected:
    void ChangeOnTheDevice(const QString& fileVariable, const std::function<void(pluginkit::CConfigImage&)>& change)
    {
        ChangeFileVariableOnDevice(VN36C(), fileVariable, m_vn36c->m_strVersion, change);
    }
};

// A device whose analog input 5 was made a voltage input behind the project: a quick commission
// leaves that to a device that otherwise holds what the project last sent, and sends everything to
// one that does not.
TEST_F(ChangedPlant, AQuickCommissionSendsEverythingOnlyToADeviceThatDoesNotHoldWhatTheProjectSent)
{
    Configure();
    ASSERT_EQ(Commission(1), 1) << messages().texts().join('\n').toStdString();
    lonsim::Device& device = *Devices().device(kName);
    const struct {
        const char* what;
        std::function<void()> reset;
        bool everything;
    } cases[] = {
        {"holds the project", [] {}, false},
        {"found not configured", [&] { device.state = lonproto::kUnconfigured; }, true},
        {"another program stamp", [&] { device.nvByName("nciApplVer")->value[0] ^= 0xFF; }, true},
        {"another attribute table header",
         [&] { ChangeOnTheDevice(QStringLiteral("User_Attribute_Name_Table"), [](pluginkit::CConfigImage& i) {
                   i.SetByte("TableType", 0);
               }); },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // What the project last sent, as the run before left the device, then the case's difference.
        ASSERT_EQ(Commission(1), 1) << messages().texts().join('\n').toStdString();
        const lonproto::Bytes sent = device.files[1];
        ChangeOnTheDevice(QStringLiteral("Analog_Input_Config"),
                          [](pluginkit::CConfigImage& i) { i.SetBits("Kind5", 2); });
        const lonproto::Bytes changed = device.files[1];
        ASSERT_NE(changed, sent);
        c.reset();
        ASSERT_EQ(Commission(0), 1) << messages().texts().join('\n').toStdString();
        if (c.everything) {
            ExpectDeviceFileHoldsTheProject(VN36C(), 1);
            ExpectDeviceFileHoldsTheProject(VN36C(), 3);
        } else {
            EXPECT_EQ(device.files[1], changed) << "only what the project marked changed was sent";
        }
    }
}

TEST_F(ChangedPlant, AnUploadOfWhatThePlugInCannotReadIsRefusedInOneBoxAndChangesNothing)
{
    using pluginkit::CConfigImage;
    Configure();
    ASSERT_EQ(Commission(1), 1) << messages().texts().join('\n').toStdString();
    const std::map<std::uint16_t, lonproto::Bytes> commissioned = Devices().device(kName)->files;
    const struct {
        const char* fileVariable;
        std::function<void(CConfigImage&)> change;
        const char* why;
    } cases[] = {
        {"User_Attribute_Name_Table", [](CConfigImage& i) { i.SetByte("TableType", 0); },
         "\"User_Attribute_Name_Table\" holds table type 0 with 155 entries, not table type 1 with 155"},
        {"User_Attribute_Name_Table", [](CConfigImage& i) { i.SetWord("Num_of_AttributeRecords", 100); },
         "\"User_Attribute_Name_Table\" holds table type 1 with 100 entries, not table type 1 with 155"},
        {"User_Attribute_Name_Table", [](CConfigImage& i) { i.SetText("Analog_Input_2", QStringLiteral("RETURN\x7f")); },
         "the name in \"Analog_Input_2\" holds characters that a name cannot hold"},
        {"User_Attribute_Name_Table", [](CConfigImage& i) { i.SetText("Setpoint_40", QStringLiteral("HOT:WATER")); },
         "the name in \"Setpoint_40\" holds characters that a name cannot hold"},
        {"Object_Name_Table", [](CConfigImage& i) { i.SetText("FlexibleControlLoopName_3", QStringLiteral("\x01\x02\x03")); },
         "the name in \"FlexibleControlLoopName_3\" holds characters that a name cannot hold"},
        {"Object_Name_Table", [](CConfigImage& i) { i.SetText("LogicLoopName_32", QStringLiteral("**LOOP")); },
         "the name in \"LogicLoopName_32\" holds characters that a name cannot hold"},
        {"Analog_Input_Config", [](CConfigImage& i) { i.SetBits("Kind3", 7); }, "AI_3 has an unknown kind or input type"},
        {"Analog_Input_Config", [](CConfigImage& i) { i.SetBits("Kind8", 6); }, "AI_8 has an unknown kind or input type"},
        {"Digital_Input_Config", [](CConfigImage& i) { i.SetFloat("KwScaleFactor2", -1); },
         "DI_2 has a kind, state, type or scale factor that the input cannot take"},
        {"Digital_Output_Config", [](CConfigImage& i) { i.SetBits("Kind4", 7); },
         "DO_4 has an unknown kind, state or synchronization"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Devices().device(kName)->files = commissioned;
        ChangeOnTheDevice(QLatin1String(c.fileVariable), c.change);
        const QStringList before = testsupport::everyRow(Db());
        EXPECT_EQ(Upload(), 0);
        EXPECT_EQ(messages().texts(), QStringList{QString::fromLatin1(commstr::FILES_HOLD_NO_CONFIGURATION)
                                                      .arg(kName, QString::fromLatin1(c.why))});
        EXPECT_EQ(testsupport::everyRow(Db()), before);
    }

    // What the pages read is taken, and what follows from it: the renamed loop's object.
    Devices().device(kName)->files = commissioned;
    ChangeOnTheDevice("Object_Name_Table",
                      [](CConfigImage& i) { i.SetText("FlexibleControlLoopName_3", QStringLiteral("BOILER 2, EAST")); });
    ASSERT_EQ(Upload(), 1) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(nametables::ObjectNameTable(Db(), VN36C()).Name(nametables::Loop::Control, 3), "BOILER 2, EAST");
    EXPECT_TRUE(ObjectNames().contains("BOILER 2, EAST"));
}

} // namespace
