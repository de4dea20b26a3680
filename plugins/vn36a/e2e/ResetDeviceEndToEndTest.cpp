// A building manager over UDP through lonsim whose files do not hold what the project last
// commissioned: the site started afresh (the device reset, unconfigured, its files a byte pattern), or
// a device that stands configured with files no plug-in wrote. A quick commission sends such a device
// everything; an upload never takes files the plug-in cannot read; an upload of a device that holds
// the project leaves every row of the project as it was.
#include "CommonConfiguration.h"
#include "HmrFixture.h"
#include "NameTables.h"
#include "QueryRows.h"

#include "CController.h"
#include "CommissioningStrings.h"
#include "PollingClock.h"

namespace {

// Every row of the project but the controllers' (an upload marks its controller not commissioned).
QStringList RowsButTheControllers(CCorvexDatabase& db)
{
    return testsupport::everyRowBut(db, {QStringLiteral("Controllers")});
}

class ResetHmr : public HmrTest {
protected:
    QByteArray SiteText() const override { return DeviceSiteText(); }
    // Names as the sheet stores them: a loop and a trend in their tables and records, and the supply
    // air's analog input in the user attribute table with the table's header.
    void Configure()
    {
        vn36a::AlarmNameSnapshot snapshot;
        vn36a::ReadCommonConfiguration(context(), snapshot);
        context().m_names.m_strFlexLoopName[0] = "AHU-1 supply";
        context().m_names.m_strTrendName[2] = "Return air";
        vn36a::SaveCommonConfiguration(context());
        nametables::UserAttributeTable attributes(Db(), Hmr());
        ASSERT_TRUE(attributes.SetHeader(1, 100));
        ASSERT_TRUE(attributes.SetName(nametables::AttributeEntry(ctype::VN36A, "Analog_Input_", 1), "Supply Air Temp"));
        ASSERT_TRUE(attributes.Store());
    }
    int Upload()
    {
        messages().clear();
        return m_hmr->Upload();
    }
};

class ResetDevice : public plugintest::AtSite<ResetHmr, plugintest::Site::Udp> {
protected:
    testsupport::PollingClock m_pollingClock{[this] { return LonsimAnswerAwaited(); }};
};

TEST_F(ResetDevice, AQuickCommissionSendsTheResetDeviceEverythingAndAnUploadThenBringsTheProjectBack)
{
    Configure();
    ASSERT_EQ(m_hmr->Commission(1, 1), 1) << messages().texts().join('\n').toStdString();
    const QStringList images = StoredImages();
    const QStringList commissioned = testsupport::everyRow(Db());

    ASSERT_TRUE(LonsimRestart());
    EXPECT_NE(Upload(), 1);
    EXPECT_TRUE(messages().texts().join('\n').contains(QString::fromLatin1(commstr::NOT_CONFIGURED))) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(testsupport::everyRow(Db()), commissioned) << "a refused upload changes nothing";

    messages().clear();
    ASSERT_EQ(m_hmr->Commission(0, 1), 1) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
    ExpectDeviceHoldsTheProject(Hmr());
    ExpectDeviceFileHoldsTheProject(Hmr(), 1);
    ExpectDeviceFileHoldsTheProject(Hmr(), 8);
    EXPECT_EQ(StoredImages(), images);

    const QStringList quick = RowsButTheControllers(Db());
    ASSERT_EQ(Upload(), 1) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(RowsButTheControllers(Db()), quick);
    EXPECT_EQ(StoredImages(), images);
    EXPECT_EQ(nametables::ObjectNameTable(Db(), Hmr()).Name(nametables::Loop::Control, 1), "AHU-1 supply");
    EXPECT_TRUE(NameRecord(models::vn36a::record::TrendNames).startsWith("TREND_1:TREND_2:Return air:"));
    QString name;
    EXPECT_TRUE(nametables::UserAttributeTable(Db(), Hmr()).Name(
        nametables::AttributeEntry(ctype::VN36A, "Analog_Input_", 1), name));
    EXPECT_EQ(name, "Supply Air Temp");
}

TEST_F(ResetDevice, UploadsOfTheCommissionedDeviceLeaveEveryRowAsTheCommissionLeftIt)
{
    Configure();
    ASSERT_EQ(m_hmr->Commission(1, 1), 1) << messages().texts().join('\n').toStdString();
    const QStringList commissioned = RowsButTheControllers(Db());
    for (int upload = 1; upload <= 2; ++upload) {
        SCOPED_TRACE("upload " + std::to_string(upload));
        ASSERT_EQ(Upload(), 1) << messages().texts().join('\n').toStdString();
        EXPECT_EQ(RowsButTheControllers(Db()), commissioned);
        EXPECT_EQ(Record(kName).Config_State, 1) << "uploaded: not commissioned";
    }
}

// The device stands configured on the project's domain with the files of a device that was never
// commissioned: no plug-in wrote its user attribute table.
class ConfiguredBlankDevice : public ResetDevice {
protected:
    QByteArray SiteText() const override
    {
        QByteArray site = DeviceSiteText();
        site.replace("neuron=", "state=4 domain=123456 subnet=1 node=10 domain1=123456 subnet1=1 node1=10 neuron=");
        return site;
    }
};

TEST_F(ConfiguredBlankDevice, AnUploadIsRefusedInOneBoxAndLeavesTheProjectAsItWas)
{
    Configure();
    const QStringList before = testsupport::everyRow(Db());
    EXPECT_EQ(Upload(), 0);
    EXPECT_EQ(messages().texts(),
              QStringList{"The files of VN36A_1 hold no configuration that Lumetra can read (\"User_Attribute_Name_Table\" "
                          "holds table type 0 with 258 entries, not table type 1 with 100). Nothing was uploaded: the "
                          "project is left as it was."});
    EXPECT_EQ(testsupport::everyRow(Db()), before);
}

// A commissioned device whose name tables were changed behind the project: the building manager's
// pages take a name that goes into its records' lists as it is, so no ':', '~' or ',' and no
// control character.
class ChangedHmr : public plugintest::AtSite<ResetHmr, plugintest::Site::InProcess> {};

TEST_F(ChangedHmr, AnUploadTakesOnlyNamesTheRecordsCanHold)
{
    Configure();
    ASSERT_EQ(m_hmr->Commission(1, 1), 1) << messages().texts().join('\n').toStdString();
    const std::map<std::uint16_t, lonproto::Bytes> commissioned = Devices().device(kName)->files;
    const QString input = nametables::AttributeNameField(ctype::VN36A, 1);
    const struct {
        const char* fileVariable;
        const char* field;
        const char* name;
    } refused[] = {
        {"User_Attribute_Name_Table", "Analog_Input_1", "Supply~Air"},
        {"User_Attribute_Name_Table", "Analog_Input_1", "Supply, Air"},
        {"User_Attribute_Name_Table", "Digital_Input_4", "Fan\tStatus"},
        {"Object_Name_Table", "FTLoopName_0", "AHU-1:supply"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        Devices().device(kName)->files = commissioned;
        ChangeFileVariableOnDevice(Hmr(), QLatin1String(c.fileVariable), m_hmr->m_strVersion,
                                   [&](pluginkit::CConfigImage& image) { image.SetText(c.field, c.name); });
        const QStringList before = testsupport::everyRow(Db());
        EXPECT_EQ(Upload(), 0);
        EXPECT_EQ(messages().texts(),
                  QStringList{QString::fromLatin1(commstr::FILES_HOLD_NO_CONFIGURATION)
                                  .arg(kName, QStringLiteral("the name in \"%1\" holds characters that a name cannot "
                                                             "hold")
                                                  .arg(c.field))});
        EXPECT_EQ(testsupport::everyRow(Db()), before);
    }

    Devices().device(kName)->files = commissioned;
    ChangeFileVariableOnDevice(Hmr(), nametables::kUserAttributeTable, m_hmr->m_strVersion,
                               [&](pluginkit::CConfigImage& image) { image.SetText(input, "Mixed Air (N)"); });
    ASSERT_EQ(Upload(), 1) << messages().texts().join('\n').toStdString();
    EXPECT_TRUE(NameRecord(models::vn36a::record::AnalogInputUnits).startsWith("Mixed Air (N)~"));
}

} // namespace
