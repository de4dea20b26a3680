// The documentation frame as the file receives it, and the shared calendar and mode names.
#include "CReportTable.h"
#include "ReportHelpers.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using testsupport::written;

TEST(ReportHelpersTest, TheFrameAroundASummary)
{
    ControllerData controller;
    controller.Network_ID = 1;
    controller.Subnet_ID = 2;
    controller.Controller_ID = 34;
    controller.Controller_Name = "FCU_1";
    const QByteArray rule = "/" + QByteArray(50, '*') + "/\n";
    EXPECT_EQ(written([&](FILE* f) { pluginkit::WriteSummaryHeader(f, controller, "FCU"); }),
              rule + "CONFIGURATION SUMMARY FOR FCU_1 \n\nNetwork ID\t001\nSubnet ID\t002\nControllerID\t034\n"
                     "Controller Type\tFCU\n\n");
    EXPECT_EQ(written([](FILE* f) { pluginkit::WriteSummaryFooter(f); }), "\n" + rule);
    EXPECT_EQ(pluginkit::RuleLine(pluginkit::kLongRule), "/" + QByteArray(71, '*') + "/\n");
    EXPECT_EQ(pluginkit::SummaryTitle("RTU-1"), "CONFIGURATION SUMMARY FOR RTU-1");

    platform::CReportTable table;
    table.SetSize(2, 1);
    pluginkit::SetRowHeadings(table, {"Parameter", "Name", "Type"});
    EXPECT_EQ(table.GetRow(0)[0], "Parameter");
    EXPECT_EQ(table.GetRow(2)[0], "Type");
}

TEST(ReportHelpersTest, Names)
{
    struct Case {
        QString got, expected;
    };
    const Case cases[] = {
        {pluginkit::MonthName(1), "January"},  {pluginkit::MonthName(12), "December"},
        {pluginkit::MonthName(0), ""},         {pluginkit::MonthName(13), ""},
        {pluginkit::WeekdayName(0), "Sunday"}, {pluginkit::WeekdayName(6), "Saturday"},
        {pluginkit::WeekdayName(7), ""},       {pluginkit::ScheduleModeName(0), "No Event"},
        {pluginkit::ScheduleModeName(3), "No Event"}, {pluginkit::ScheduleModeName(2), "UnOccupied"},
        {pluginkit::ScheduleModeName(4), "StandBy"},  {pluginkit::ScheduleModeName(5), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected);
    EXPECT_EQ(pluginkit::MonthNames().size(), 12);
    EXPECT_EQ(pluginkit::WeekdayNames().size(), 7);
}

} // namespace
