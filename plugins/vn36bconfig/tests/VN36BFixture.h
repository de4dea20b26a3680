#pragma once
// A fresh project with one network, opened as the process's project database, the shipped
// catalogues, and helpers to add controllers as the program adds them and to read what the plug-in
// stored.
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CVN36BContext.h"
#include "ControllerModels.h"
#include "MessageRecorder.h"
#include "ModalDriver.h"
#include "TestSupport.h"

#include <QStringList>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

class VN36BTest : public ::testing::Test {
protected:
    static constexpr int kNetwork = 1;
    static constexpr int kSubnet = 2;

    void SetUp() override
    {
        const QString path = testsupport::copyProjectTemplate(dir.path());
        ASSERT_FALSE(path.isEmpty()) << "the build did not make Database/project.mdb";
        db.UpdateProjDbNameInRegistry(path);
        ASSERT_EQ(db.Open_Database("PROJECT", 0, 0, "ODBC;", 0), 1);
        NetworkData network;
        network.Network_ID = kNetwork;
        network.Network_Name = "North";
        network.Domain_0_ID = 1;
        network.Domain_0_Length = 1;
        ASSERT_EQ(db.Add_nw_to_database(network), 1);
        vn36b = Add("VN36B_1", ctype::VN36B, 125, 2);
        context.Begin(vn36b);
        context.FindControllerIndex();
    }
    void TearDown() override
    {
        pluginkit::SetModalDriver({});
        db.CloseConnection();
    }

    // A controller with every row that adding it gives, read back with its row id.
    ControllerData Add(const QString& name, int type, int node, int configState = 1, int subnet = kSubnet)
    {
        ControllerData record;
        record.Network_ID = kNetwork;
        record.Subnet_ID = static_cast<unsigned char>(subnet);
        record.Controller_ID = static_cast<unsigned char>(node);
        record.Controller_Name = name;
        record.Neuron_ID = "000000000000";
        record.Controller_Type = type;
        record.Config_State = configState;
        EXPECT_EQ(db.Add_controller_to_database(record), 1) << name.toStdString();
        db.GetControllerDetailsFromName(kNetwork, name, record);
        return record;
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
        return db.Scalar("SELECT \"Config_State\" FROM \"Controllers\" WHERE \"Controller_Name\" = ?", {name}).toInt();
    }
    QString ExtensionText(const ControllerData& controller, short type)
    {
        QString text;
        if (!db.GetExtensionRecord(controller.Network_ID, controller.Subnet_ID, controller.Controller_ID, type, text,
                                   0, 0))
            return QStringLiteral("<none>");
        return text;
    }
    // The bindings of the network as "source.output -> target.input group origin".
    QStringList Bindings()
    {
        QStringList out;
        QSqlQuery q = db.Query(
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

    // Runs the given steps on each dialog that opens modally (the first whose object name matches),
    // instead of its event loop.
    void Drive(std::function<int(QDialog&)> steps)
    {
        pluginkit::SetModalDriver([steps](QDialog& dialog) -> std::optional<int> { return steps(dialog); });
    }

    platform::MessageRecorder& messages() { return testsupport::messages(); }

    testsupport::TempDir dir;
    CCorvexProjectDatabase db;
    CCorvexGenericDatabase catalogue;
    ControllerData vn36b;
    vn36b::CVN36BContext context;
};
