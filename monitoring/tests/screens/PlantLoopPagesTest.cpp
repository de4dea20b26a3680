// The VN36C's loop pages that Loops adds, against its simulated device: the start/stop pages of the
// pairs with a configured loop, an unconfigured loop greyed and never asked for, the manual occupancy
// read and written back.
#include "CConfigImage.h"
#include "CDeviceAccess.h"
#include "CSSLoopPCMonPg.h"
#include "MonitorFixture.h"
#include "Screenshot.h"

#include <QGroupBox>
#include <QTabWidget>

#include <cstring>

namespace {

using monitoring::CMonitorPropSheet;
using monitoring::CSSLoopPCMonPg;

class PlantLoopPages : public MonitorTest {
protected:
    static constexpr const char* kPlant = "VN36C_1";
    static constexpr const char* kNeuron = "04A5C1000518";
    QByteArray SiteText() const override
    {
        return Site() + "device VN36C_1 type=30 neuron=04A5C1000518 state=4 domain=123456 subnet=1 node=24\n"
                        "  file 1 7734 defaults\n  file 3 5118 defaults\n";
    }
    void SetUp() override
    {
        MonitorTest::SetUp();
        ASSERT_NE(Add(QLatin1String(kPlant), ctype::VN36C, 24, 2, 1, QLatin1String(kNeuron)), nullptr);
        // Not commissioned: the sheet reads the configuration from the device.
        Db().ExecuteSQL("UPDATE \"Controllers\" SET \"Config_State\" = 1 WHERE \"Controller_Name\" = 'VN36C_1'");
        SetDeviceFV(QStringLiteral("Start_Stop_Config1"), [](pluginkit::CConfigImage& fv) { fv.SetByte(QStringLiteral("DigitalOutSS"), 2); });
        SetDeviceFV(QStringLiteral("Start_Stop_Config6"), [](pluginkit::CConfigImage& fv) { fv.SetByte(QStringLiteral("DigitalOutSS"), 5); });
        SetDeviceFV(QStringLiteral("Object_Name_Table"), [](pluginkit::CConfigImage& fv) {
            fv.SetText(QStringLiteral("SSControlLoopName_5"), QStringLiteral("Spare fan"));
            fv.SetText(QStringLiteral("SSControlLoopName_6"), QStringLiteral("Exhaust fan"));
        });
    }
    lonsim::Device& Plant() { return *Devices().device(kPlant); }
    void SetDeviceFV(const QString& fvName, const std::function<void(pluginkit::CConfigImage&)>& change)
    {
        pluginkit::CDeviceAccess access(QLatin1String(kNeuron), ctype::VN36C);
        const std::optional<QString> version = access.DeviceVersion();
        ASSERT_TRUE(version);
        const std::optional<pluginkit::CDeviceAccess::FilePlace> place = access.PlaceOf(fvName, *version);
        ASSERT_TRUE(place);
        lonproto::Bytes& file = Plant().files[place->fileIndex];
        ASSERT_GE(file.size(), size_t(place->offset + place->length));
        pluginkit::CConfigImage image = pluginkit::CConfigImage::FromBytes(
            ctype::VN36C, pluginkit::ImageKind::FV, fvName,
            QByteArray(reinterpret_cast<const char*>(file.data()) + place->offset, place->length));
        change(image);
        const QByteArray bytes = image.Bytes();
        std::memcpy(file.data() + place->offset, bytes.data(), size_t(place->length));
    }
    void SetNV(const QString& nvName, const std::function<void(pluginkit::CConfigImage&)>& change)
    {
        const lonproto::NvEntry* nv = Plant().nvByName(nvName.toStdString());
        ASSERT_NE(nv, nullptr);
        pluginkit::CConfigImage image = pluginkit::CConfigImage::FromBytes(
            ctype::VN36C, pluginkit::ImageKind::NV, nvName, QByteArray(int(nv->value.size()), '\0'));
        change(image);
        const QByteArray bytes = image.Bytes();
        ASSERT_TRUE(Plant().setOutput(nvName.toStdString(), lonproto::Bytes(bytes.begin(), bytes.end())));
    }
    int Fetches(const QString& nvName, size_t from = 0)
    {
        return int(plugintest::WireWords(Plant(), from).count(QStringLiteral("fetch ") + nvName));
    }
    static void AddLoopPages(CMonitorPropSheet& sheet, platform::MessageRecorder& messages)
    {
        messages.answer(platform::IDYES);
        sheet.findChild<QPushButton*>(QStringLiteral("101"))->click();
    }
    template <class Page> static Page* PageCaptioned(CMonitorPropSheet& sheet, const QString& caption)
    {
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            if (auto* page = dynamic_cast<Page*>(sheet.GetPage(i)); page && page->Caption() == caption)
                return page;
        return nullptr;
    }
};

TEST_F(PlantLoopPages, AStartStopPageShowsItsConfiguredLoopAndWritesItsManualOccupancy)
{
    SetNV(QStringLiteral("nvoStStpStatus_5"), [](pluginkit::CConfigImage& s) {
        s.SetWord(QStringLiteral("SSStatBypassRem6"), 20);
        s.SetBits(QStringLiteral("SSStatManualMode6"), 2);
        s.SetByte(QStringLiteral("SSStatSysMode6"), 3);
        s.SetByte(QStringLiteral("SSStatEffOcc6"), 2);
        s.SetByte(QStringLiteral("SSStatOutStatus6"), 1);
    });
    SetNV(QStringLiteral("nviManOcc_15"), [](pluginkit::CConfigImage& s) { s.SetByte(QStringLiteral("nviManOcc16"), 3); });
    Monitor(kPlant, [&](CMonitorPropSheet& sheet) {
        const int before = sheet.GetPageCount();
        AddLoopPages(sheet, messages());
        QStringList added;
        for (int i = before; i < sheet.GetPageCount(); ++i)
            added << sheet.TabControl()->tabText(i);
        EXPECT_EQ(added, QStringList({"SSLoops 1-2", "SSLoops 5-6"}));
        CSSLoopPCMonPg* page = PageCaptioned<CSSLoopPCMonPg>(sheet, QStringLiteral("SSLoops 5-6"));
        EXPECT_NE(page, nullptr);
        if (!page)
            return 2;
        const size_t from = Plant().log.size();
        EXPECT_TRUE(sheet.SetActivePage(page));
        // Loop 5 is not configured: greyed, no minutes, never fetched.
        EXPECT_EQ(page->Group(0)->title(), QStringLiteral("Spare fan  Unconfigured"));
        EXPECT_FALSE(page->Group(0)->isEnabled());
        EXPECT_TRUE(page->Minutes(0)->isHidden());
        EXPECT_FALSE(page->Occupancy(0)->isEnabled());
        EXPECT_EQ(Fetches(QStringLiteral("nvoStStpStatus_4"), from), 0);
        EXPECT_EQ(Fetches(QStringLiteral("nviManOcc_14"), from), 0);
        // Loop 6 from nvoStStpStatus_5 and nviManOcc_15.
        EXPECT_EQ(page->Group(1)->title(), QStringLiteral("Exhaust fan"));
        EXPECT_EQ(page->Value(1, monitoring::SSBypassRemaining)->text(), QStringLiteral("20.00"));
        EXPECT_EQ(page->Value(1, monitoring::SSLoopControl)->text(), QStringLiteral("Manual"));
        EXPECT_EQ(page->Value(1, monitoring::SSSystemMode)->text(), QStringLiteral("Cool"));
        EXPECT_EQ(page->Value(1, monitoring::SSEffectiveOccupancy)->text(), QStringLiteral("Bypass"));
        EXPECT_EQ(page->Value(1, monitoring::SSOutput)->text(), QStringLiteral("On"));
        EXPECT_EQ(page->Occupancy(1)->currentText(), QStringLiteral("Standby"));
        sheet.adjustSize();
        testsupport::screenshot(&sheet, QStringLiteral("monitor-vn36c-startstop-loops"));

        // Bypass 65535 is no time; "Unoccupied" applied reaches the device, the poll goes on.
        SetNV(QStringLiteral("nvoStStpStatus_5"), [](pluginkit::CConfigImage& s) { s.SetWord(QStringLiteral("SSStatBypassRem6"), 65535); });
        page->Occupancy(1)->setCurrentText(QStringLiteral("Unoccupied"));
        page->SetModified(true);
        sheet.Button(12321)->click(); // Apply
        EXPECT_EQ(Plant().nvByName("nviManOcc_15")->value.at(0), 1);
        m_clock.advance(31000);
        EXPECT_EQ(page->Value(1, monitoring::SSBypassRemaining)->text(), QStringLiteral("Invalid"));
        return 2;
    });
    // Only the question before the pages are added.
    EXPECT_EQ(messages().texts(), QStringList({"Do you want to add loop monitoring pages ?"}));
}

} // namespace
