// The host hears of another controller's change only from a store that was kept: a VN36A that the
// sheet makes the time master binds the K2410's clock input and marks the K2410 changed, and a
// refused OK takes all of it back, the host's notice included.
#include "PluginFixture.h"

#include "ControllerModels.h"
#include "PropertyPage.h"
#include "PropertySheet.h"
#include "SheetIds.h"

#include <QAbstractButton>

namespace {

using Host = plugintest::HostCallback<>;

class HostNoticeTest : public plugintest::PluginTest {
protected:
    void SetUp() override
    {
        PluginTest::SetUp();
        ASSERT_TRUE(MakePlant());
        // Both commissioned: the time role changes the thermostat's bindings.
        ASSERT_NE(Add("VN36A_1", ctype::VN36A, 10, 2), nullptr);
        ASSERT_NE(Add("RTU_1", ctype::K2410, 40, 2), nullptr);
    }
    // The sheet of the shipped module: the VN36A made the time master (Yes to the question), then OK;
    // whether the sheet ended.
    bool MakeTimeMasterAndOk(const std::function<void()>& beforeOk = {})
    {
        bool ended = false;
        pluginkit::CallEntry entry = plugintest::HostEntry(Record("VN36A_1"));
        entry.callback = &Host::Notify;
        ShowConfigurationThroughModule("HMRDLL", entry, [&](QDialog& shown) {
            auto& sheet = static_cast<pluginkit::PropertySheet&>(shown);
            EXPECT_TRUE(sheet.SetActivePage(kGeneralPage));
            auto* master = sheet.GetPage(kGeneralPage)->Window()->findChild<QAbstractButton*>(QString::number(kTimeMaster));
            EXPECT_NE(master, nullptr);
            if (!master)
                return 2;
            messages().answer(platform::IDYES);
            master->click();
            EXPECT_TRUE(master->isChecked());
            if (beforeOk)
                beforeOk();
            messages().clear();
            sheet.Button(pluginkit::IDOK_BUTTON)->click();
            ended = sheet.HasEnded();
            m_boxes = messages().texts();
            if (!ended)
                sheet.Button(pluginkit::IDCANCEL_BUTTON)->click();
            return sheet.result();
        });
        return ended;
    }
    int ThermostatState() { return Record("RTU_1").Config_State; }
    // The boxes the OK showed.
    QStringList m_boxes;
    // The VN36A sheet's General page and its time-master box.
    static constexpr int kGeneralPage = 0;
    static constexpr int kTimeMaster = 1102;
};

TEST_F(HostNoticeTest, ARefusedTimeMasterStoreTellsTheHostNothing)
{
    testsupport::RowGate& rows = ProjectRows();
    ASSERT_TRUE(rows.Watching());
    testsupport::DatabaseCopy start(Db(), m_dir.path() + QStringLiteral("/start.db"));
    ASSERT_TRUE(start.Kept());

    // Kept: the thermostat is marked changed in the project and the host hears of it.
    Host::Reports().clear();
    ASSERT_TRUE(MakeTimeMasterAndOk([&] { rows.RefuseNone(); }));
    const int written = rows.Tried();
    ASSERT_GT(written, 1);
    EXPECT_EQ(ThermostatState(), 1);
    EXPECT_TRUE(Host::Reports().contains("RTU_1|1")) << Host::Reports().join(", ").toStdString();

    // Refused at its last row: nothing kept, and the host told nothing of the thermostat.
    ASSERT_TRUE(start.PutBack());
    ASSERT_EQ(ThermostatState(), 2);
    Host::Reports().clear();
    EXPECT_FALSE(MakeTimeMasterAndOk([&] { rows.RefuseOnce(written); }));
    EXPECT_EQ(rows.Refused(), 1);
    EXPECT_EQ(m_boxes.size(), 1) << m_boxes.join("\n").toStdString();
    EXPECT_EQ(ThermostatState(), 2) << "the project keeps it commissioned";
    EXPECT_EQ(Host::Reports(), QStringList()) << "so the host must not mark it changed";
    rows.RefuseNone();
}

} // namespace
