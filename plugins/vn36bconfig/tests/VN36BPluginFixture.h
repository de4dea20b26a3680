#pragma once
// The VN36B plug-in's tests on the shared plug-in fixture: the plant (project, network "North" and
// its subnets) made as the program makes it with the VN36B and the controllers of a test added as
// the program adds them, the plug-in's call context on the VN36B, and helpers to build schedule
// records and read what the plug-in stored.
#include "CVN36BContext.h"
#include "ControllerModels.h"
#include "PluginFixture.h"

#include <QSqlQuery>
#include <QStringList>

class VN36BTest : public plugintest::PluginTest {
protected:
    static constexpr int kNetwork = 1;
    static constexpr int kSubnet = 2;

    void SetUp() override
    {
        PluginTest::SetUp();
        Reported().clear();
        ASSERT_TRUE(MakePlant());
        ASSERT_EQ(m_network->GetNetworkID(), kNetwork);
        vn36b = Add("VN36B_1", ctype::VN36B, 125, 2);
        context.Begin(vn36b);
        context.FindControllerIndex();
    }

    // What the plug-in told the host through its callback, "<name>=<state>", in order.
    using Host = plugintest::HostCallback<'='>;
    static void Report(QString name, std::uint32_t state) { Host::Notify(name, state); }
    static QStringList& Reported() { return Host::Reports(); }

    // A controller added as the program adds it, at that node, read back with its row id.
    ControllerData Add(const QString& name, int type, int node, int configState = 1, int subnet = kSubnet)
    {
        PluginTest::Add(name, type, node, configState, subnet);
        return Record(name);
    }

    // A holiday from one month and day code to another.
    static CHolidayConfig Holiday(const QString& name, int startMonth, int startDay, int endMonth, int endDay)
    {
        CHolidayConfig holiday;
        holiday.szHolidayName = name;
        holiday.nStartMonth = startMonth;
        holiday.nStartDay = startDay;
        holiday.nEndMonth = endMonth;
        holiday.nEndDay = endDay;
        return holiday;
    }
    // A temporary schedule over days of one month, with no events yet.
    static CTemporaryConfig Temporary(const QString& name, int year, int month, int startDay, int endDay)
    {
        CTemporaryConfig temporary;
        temporary.szTemporaryName = name;
        temporary.nStartYear = temporary.nEndYear = year;
        temporary.nStartMonth = temporary.nEndMonth = month;
        temporary.nStartDay = startDay;
        temporary.nEndDay = endDay;
        return temporary;
    }

    int StoredState(const QString& name)
    {
        return Db().Scalar("SELECT \"Config_State\" FROM \"Controllers\" WHERE \"Controller_Name\" = ?", {name}).toInt();
    }
    QString ExtensionText(const ControllerData& controller, short type)
    {
        return ExtensionRecord(controller, type, QStringLiteral("<none>"));
    }
    // The bindings of the network as "source.output -> target.input group origin".
    QStringList Bindings()
    {
        QStringList out;
        QSqlQuery q = Db().Query(
            "SELECT o.\"Controller_Name\", b.\"Output_NV_Index\", i.\"Controller_Name\", b.\"Input_NV_Index\", "
            "b.\"SN_or_Group\", b.\"Explicit_Binding\", o.\"Controller_Type\", i.\"Controller_Type\" "
            "FROM \"Controller_Binding\" b "
            "JOIN \"Controllers\" o ON o.\"Network_ID\" = b.\"Network_ID\" AND o.\"Subnet_ID\" = b.\"Output_Subnet_ID\" "
            "AND o.\"Controller_ID\" = b.\"Output_Controller_ID\" "
            "JOIN \"Controllers\" i ON i.\"Network_ID\" = b.\"Network_ID\" AND i.\"Subnet_ID\" = b.\"Input_Subnet_ID\" "
            "AND i.\"Controller_ID\" = b.\"Input_Controller_ID\" ORDER BY b.\"ID\"");
        while (q.next())
            out << QString("%1.%2 -> %3.%4 %5 %6")
                       .arg(q.value(0).toString(), NVName(q.value(6).toInt(), q.value(1).toInt()),
                            q.value(2).toString(), NVName(q.value(7).toInt(), q.value(3).toInt()))
                       .arg(q.value(4).toInt())
                       .arg(q.value(5).toInt());
        return out;
    }
    static QString NVName(int type, int index)
    {
        NetworkVariableDetails nv;
        nv.Controller_TypeID = static_cast<unsigned char>(type);
        nv.NV_Index = index;
        return m_pDLLGenDbsPtr->GetNVDetailsFromGenDBSUsingIndex(nv) ? nv.NV_Name : QString::number(index);
    }

    ControllerData vn36b;
    vn36b::CVN36BContext context;
};
