// A building manager whose first control loop the project configures, commissioned by the program
// onto the simulated device, then monitored through the shipped monitoring library: the loop pages
// come from the project's copy (no file is read from the device) and the manual occupancy that Apply
// sends is what the device holds.
#include "CommonConfiguration.h"
#include "HmrFixture.h"

#include "CController.h"
#include "WireLog.h"

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>

namespace {

class MonitorLoopsEndToEnd : public HmrTest {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::InProcess; }
    QByteArray SiteText() const override { return DeviceSiteText(); }
    lonsim::Device& Device() { return *Devices().device(kName); }

    // Loop 1 modulating on a sensor in Deg C, named as the sheet names it.
    void ConfigureLoop()
    {
        EditStored(Hmr(), pluginkit::ImageKind::FV, "Flex_ThermSt_Config1", [](pluginkit::CConfigImage& fv) {
            ASSERT_TRUE(fv.SetBits("Type", 1));
            ASSERT_TRUE(fv.SetByte("EU_index_control_ai", 62));
        });
        vn36a::AlarmNameSnapshot snapshot;
        vn36a::ReadCommonConfiguration(context(), snapshot);
        context().m_names.m_strFlexLoopName[0] = "AHU-1 supply";
        ASSERT_EQ(vn36a::SaveCommonConfiguration(context()), 1);
    }
};

TEST_F(MonitorLoopsEndToEnd, ACommissionedLoopIsMonitoredFromTheProjectAndApplyReachesTheDevice)
{
    ConfigureLoop();
    ASSERT_EQ(m_hmr->Commission(1, 1), 1) << messages().texts().join('\n').toStdString();
    ASSERT_EQ(Record(kName).Config_State, 2);
    messages().clear();
    const size_t from = Device().log.size();
    const int result = MonitorThroughModule(Hmr(), [&](QDialog& sheet) {
        messages().answer(platform::IDYES);
        auto* loops = sheet.findChild<QPushButton*>(QStringLiteral("101"));
        EXPECT_NE(loops, nullptr);
        if (!loops)
            return 2;
        loops->click();
        auto* tabs = sheet.findChild<QTabWidget*>(QStringLiteral("12320"));
        int page = -1;
        for (int i = 0; tabs && i < tabs->count(); ++i)
            if (tabs->tabText(i) == QLatin1String("Control Loops 1-2"))
                page = i;
        EXPECT_GE(page, 0);
        if (page < 0)
            return 2;
        tabs->setCurrentIndex(page);
        auto* group = sheet.findChild<QGroupBox*>(QStringLiteral("1078"));
        EXPECT_TRUE(group && group->title() == QLatin1String("AHU-1 supply"));
        auto* occupancy = sheet.findChild<QComboBox*>(QStringLiteral("1026"));
        EXPECT_TRUE(occupancy && occupancy->isEnabled());
        if (!occupancy)
            return 2;
        occupancy->setCurrentIndex(occupancy->findText(QStringLiteral("Standby")));
        emit occupancy->activated(occupancy->currentIndex());
        sheet.findChild<QPushButton*>(QStringLiteral("12321"))->click();
        sheet.findChild<QPushButton*>(QStringLiteral("2"))->click();
        return sheet.result();
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(messages().texts(), QStringList{"Do you want to add loop monitoring pages ?"});
    EXPECT_EQ(Device().nvByName("nviManOcc_0")->value, lonproto::Bytes{3});
    const QStringList words = plugintest::WireWords(Device(), from);
    EXPECT_FALSE(words.contains(QStringLiteral("update nviFileReq"))) << words.join('\n').toStdString();
    EXPECT_TRUE(words.contains(QStringLiteral("fetch nvoFTStatusP_0")));
}

} // namespace
