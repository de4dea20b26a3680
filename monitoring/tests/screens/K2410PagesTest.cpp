// The K2410's sheet: its template page and its alarm and temperature page with the catalogue's
// group boxes and the red and green alarm words, polled like the template page; nothing is written.
#include "CAlarmTempPage.h"
#include "CRFSensorInfo.h"
#include "CSpreadSheet.h"
#include "DialogUnits.h"
#include "MonitorFixture.h"
#include "MonitorStrings.h"
#include "Screenshot.h"

#include <QGroupBox>

#include <algorithm>

namespace {

using monitoring::CMonitorPropSheet;

class K2410Pages : public MonitorTest {
protected:
    lonsim::Device& Thermostat() { return *Devices().device(kK2410); }
};

TEST_F(K2410Pages, TheAlarmPageBoxesItsGroupsAndShowsAlarmsInRed)
{
    Thermostat().nvByName("nvoData2")->value = {0x00, 0x04, 0, 0}; // sensor alarm on
    Monitor(kK2410, [&](CMonitorPropSheet& sheet) {
        EXPECT_EQ(sheet.GetPageCount(), 2);
        EXPECT_EQ(sheet.TabControl()->tabText(1), "Alarms");
        EXPECT_TRUE(sheet.SetActivePage(1));
        auto* page = dynamic_cast<monitoring::CAlarmTempPage*>(sheet.GetPage(1));
        EXPECT_NE(page, nullptr);
        if (!page)
            return 2;
        QList<QRect> boxes;
        QStringList titles;
        QList<QGroupBox*> found = page->Window()->findChildren<QGroupBox*>();
        std::sort(found.begin(), found.end(), [](QGroupBox* a, QGroupBox* b) { return a->y() < b->y(); });
        for (QGroupBox* box : found) {
            boxes << box->geometry();
            titles << box->title();
        }
        const QFont font = page->Window()->font();
        EXPECT_EQ(titles, (QStringList{"Alarms", "Temperatures"}));
        EXPECT_EQ(boxes, (QList<QRect>{pluginkit::DialogUnitsToPixels(font, QRect(4, 6, 258, 66)),
                                       pluginkit::DialogUnitsToPixels(font, QRect(4, 75, 258, 49))}));
        QLabel* sensor = page->Controls()[0].value;
        QLabel* filter = page->Controls()[1].value;
        EXPECT_EQ(sensor->text(), "ALARM");
        EXPECT_EQ(sensor->palette().color(QPalette::Window), QColor(251, 96, 79));
        EXPECT_EQ(sensor->palette().color(QPalette::WindowText), QColor(Qt::black));
        EXPECT_EQ(filter->text(), "NORMAL");
        EXPECT_EQ(filter->palette().color(QPalette::Window), QColor(88, 230, 72));
        // Temperatures show in the project's units.
        EXPECT_EQ(page->Controls()[3].value->text(), "32.0"); // 0.00 degrees C in Fahrenheit
        testsupport::screenshot(&sheet, "monitor-k2410-alarms");

        // Apply writes nothing and the poll goes on; a silent device fails the values.
        page->SetModified(true);
        Thermostat().log.clear();
        sheet.Button(12321)->click();
        EXPECT_TRUE(sheet.PollTimerRunning());
        Thermostat().faults.noAnswer = true;
        m_clock.advance(31000);
        EXPECT_EQ(sensor->text(), monitoring::kFail);
        EXPECT_FALSE(sensor->autoFillBackground());
        return 2;
    });
    // The sheet's clock line tells of the silent device.
    EXPECT_EQ(messages().texts(), QStringList{monitoring::kFailedFetchTime});
}

} // namespace

namespace {

// The wireless receiver's sensor page: a row for each named module with an address, its values read
// from the receiver's three NVs of the module, "**FAIL**" when the receiver is silent.
class RFSensorPage : public MonitorTest {
protected:
    void SetUp() override
    {
        MonitorTest::SetUp();
        ASSERT_NE(Add("RF_1", ctype::M5170, 9, 2, 1, "04A5C1000409"), nullptr);
        const ControllerData rf = Record("RF_1");
        ASSERT_EQ(Db().AddExtensionRecord(rf.Network_ID, rf.Subnet_ID, rf.Controller_ID, 211,
                                          QStringList{"Hall", "Lobby", "Office"}, ":", 0, 0),
                  1);
        // Module 1 at 012345 serves FCU_1 (node 4), module 2 has no address, module 3 serves node 99.
        QString nodes = "012345010400" "000000000000" "0abcde016300";
        nodes += QString(168 - nodes.size(), '0');
        ASSERT_EQ(Db().SetFVDataInProjDbs(rf.Network_ID, rf.Subnet_ID, rf.Controller_ID, "NciRFNode", nodes), 1);
        lonsim::Device& receiver = *Devices().device("RF_1");
        receiver.nvByName("nvoOccManCmd0")->value = {7};
        receiver.nvByName("nvoSpaceTemp0")->value = {0x08, 0x66}; // 21.50 degrees C
        receiver.nvByName("nvoSetPoint0")->value = {0x7f, 0xff};
        receiver.nvByName("nvoOccManCmd2")->value = {1};
        receiver.nvByName("nvoSpaceTemp2")->value = {0x07, 0xd0}; // 20.00
        receiver.nvByName("nvoSetPoint2")->value = {0x08, 0x34};  // 21.00
    }
    static QStringList Row(pluginkit::CSpreadSheet& grid, int row)
    {
        QStringList cells;
        for (int c = 1; c <= 6; ++c) {
            grid.SetCol(c);
            grid.SetRow(row);
            cells << grid.Text();
        }
        return cells;
    }
};

TEST_F(RFSensorPage, NamedModulesWithAnAddressShowTheirValuesAndASilentReceiverFails)
{
    Monitor("RF_1", [&](CMonitorPropSheet& sheet) {
        EXPECT_EQ(sheet.m_strTypeCaption, "M5170A RF Monitoring");
        EXPECT_EQ(sheet.GetPageCount(), 2);
        EXPECT_TRUE(sheet.SetActivePage(1));
        auto* page = dynamic_cast<monitoring::CRFSensorInfo*>(sheet.GetPage(1));
        EXPECT_NE(page, nullptr);
        if (!page)
            return 2;
        pluginkit::CSpreadSheet& grid = *page->Grid();
        EXPECT_EQ(Row(grid, 0), (QStringList{"Sensor", "Address", "Space Temp\n (Deg F) ", "SetPt\n (Deg F) ",
                                             "Occ Cmd", "Assigned VN31"}));
        EXPECT_EQ(Row(grid, 1), (QStringList{"Hall", "1-23-45", "70.7", "Invalid", "Null", "FCU_1"}));
        EXPECT_EQ(Row(grid, 2), (QStringList{"Office", "a-bc-de", "68.0", "69.8", "Unoccupied", "UnAssigned"}));
        testsupport::screenshot(&sheet, "monitor-rf-sensors");

        Devices().device("RF_1")->faults.noAnswer = true;
        sheet.findChild<QPushButton*>("102")->click();
        EXPECT_EQ(Row(grid, 1), (QStringList{"Hall", "1-23-45", "**FAIL**", "**FAIL**", "**FAIL**", "**FAIL**"}));
        return 2;
    });
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
}

} // namespace
