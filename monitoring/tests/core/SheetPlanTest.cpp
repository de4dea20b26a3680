// The builder table: which pages each model's sheet shows for its tabs, under which caption, and the
// template page's layout arithmetic.
#include "ControllerModels.h"
#include "PointValues.h"
#include "SheetPlan.h"

#include <gtest/gtest.h>

namespace {

using monitoring::PageKind;

TabInfo Tab(int number, int templateType = 0)
{
    TabInfo tab;
    tab.TabNo = static_cast<unsigned char>(number);
    tab.TemplateType = templateType;
    return tab;
}

// "T0" a template page of tab 0, "L1" local inputs of tab 1, "E1" its error log, "R" the remote
// I/O page, "F1" the wireless sensors, "A"/"S"/"P" the thermostat's alarm, summary and set points.
QString Pages(const monitoring::SheetPlan& plan, const QList<TabInfo>& tabs)
{
    QStringList out;
    for (const monitoring::PageSpec& p : plan.pages) {
        const char* letter = "";
        switch (p.kind) {
        case PageKind::Template: letter = "T"; break;
        case PageKind::LocalInputs: letter = "L"; break;
        case PageKind::ErrorLog: letter = "E"; break;
        case PageKind::RemoteIO: letter = "R"; break;
        case PageKind::RFSensors: letter = "F"; break;
        case PageKind::AlarmTemp: letter = "A"; break;
        case PageKind::Summary: letter = "S"; break;
        case PageKind::K2410Setpoints: letter = "P"; break;
        }
        out << QLatin1String(letter) + (p.tab < 0 ? QString() : QString::number(tabs[p.tab].TabNo));
    }
    return out.join(' ');
}

TEST(SheetPlan, EachModelsCaptionAndPagesForItsTabs)
{
    const QList<TabInfo> three{Tab(0), Tab(1), Tab(2)};
    const QList<TabInfo> thermostat{Tab(0, 0), Tab(1, 2), Tab(2, 1), Tab(3, 250), Tab(5, 400)};
    const struct {
        int type;
        QList<TabInfo> tabs;
        const char* caption;
        const char* pages;
    } cases[] = {
        {ctype::DEZAD, three, "DEZAD Monitoring", "T0 T1 T2"},
        {ctype::VAVII, three, "Vireon 31 VAV II Monitoring", "T0 T1 T2"},
        {ctype::TKVFD, three, "TKVFD Monitoring", "T0 T1 T2"},
        {ctype::VN36A, three, "Vireon 36A Building Manager Monitoring", "T0 L1 E1 T2"},
        {ctype::RIO, {}, "RIO Monitoring", "R"},
        {ctype::RIO, {Tab(0)}, "RIO Monitoring", "T0 R"},
        {ctype::FCU, three, "FCU2 Monitoring", "T0 T1 T2"},
        {ctype::HYD, three, "HYD2 Monitoring", "T0 T1 T2"},
        {ctype::UnitVent, three, "Unit Ventilator Monitoring", "T0 T1 T2"},
        {ctype::CHC, three, "CHC Monitoring", "T0 T1 T2"},
        {ctype::M5100, three, "M5100 Monitoring", "T0 T1 T2"},
        {ctype::VN36C, {Tab(0), Tab(1)}, "Vireon 36C Plant Controller Monitoring", "L0 E0 T1"},
        {ctype::M5170, {Tab(0), Tab(1)}, "M5170A RF Monitoring", "T0 F1"},
        // Template type 0 a template page, 1 alarms, 400 or more the summary whatever the tab, any
        // other on tab 1 the set points, else nothing (type 250 on tab 3).
        {ctype::K2410, thermostat, "K2410 Monitoring", "T0 P1 A2 S5"},
        {ctype::VFD, three, "VFD Monitoring", "T0 T1 T2"},
    };
    for (const auto& c : cases) {
        const monitoring::SheetPlan plan = monitoring::PlanSheet(c.type, c.tabs);
        EXPECT_TRUE(plan.shown) << c.type;
        EXPECT_EQ(plan.typeCaption, c.caption) << c.type;
        EXPECT_EQ(Pages(plan, c.tabs), c.pages) << c.type;
    }
    // A model outside the table (the Keypane2) has no sheet.
    EXPECT_FALSE(monitoring::PlanSheet(ctype::Keypane2, three).shown);
    EXPECT_EQ(monitoring::SheetCaption("FCU_1"), "Monitoring   FCU_1");
}

TEST(SheetPlan, PointsArePlacedByRowAndColumnInLayoutUnits)
{
    const struct {
        int row, column, fieldType;
        QRect label, value, unit;
    } cases[] = {
        {0, 0, 1, {7, 3, 100, 8}, {115, 3, 110, 12}, {233, 3, 40, 8}},
        {2, 1, 2, {270, 37, 100, 8}, {377, 37, 110, 12}, {490, 37, 40, 8}},
        {1, 0, 3, {7, 20, 100, 8}, {115, 20, 110, 112}, {233, 20, 40, 8}},
    };
    for (const auto& c : cases) {
        MonitorPointInfo point;
        point.RowNo = static_cast<unsigned char>(c.row);
        point.ColNo = static_cast<unsigned char>(c.column);
        point.FieldType = static_cast<unsigned char>(c.fieldType);
        const monitoring::PointPlace place = monitoring::PlacePoint(point);
        EXPECT_EQ(place.label, c.label) << c.row << "," << c.column;
        EXPECT_EQ(place.value, c.value);
        EXPECT_EQ(place.unit, c.unit);
    }
    // The alarm page's second column.
    MonitorPointInfo point;
    point.ColNo = 1;
    const monitoring::PointPlace alarm = monitoring::PlacePoint(point, 275);
    EXPECT_EQ(QList<int>({alarm.label.x(), alarm.value.x(), alarm.unit.x()}), QList<int>({275, 382, 495}));
}

} // namespace
