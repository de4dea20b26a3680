// The VN36C's loop pages that Loops adds, against its simulated device: the start/stop pages of the
// pairs with a configured loop, an unconfigured loop greyed and never asked for, the manual occupancy
// read and written back.
#include "CSSLoopPCMonPg.h"
#include "PlantLoopFixture.h"
#include "Screenshot.h"

#include <QGroupBox>
#include <QTabWidget>

namespace {

using monitoring::CMonitorPropSheet;
using monitoring::CSSLoopPCMonPg;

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
