#pragma once
// What the logs library's tests share: an open project with a network of controllers, the shipped
// catalogues, and the alarm history's text built from entries. The test plug-ins (TestPlugins.h) stand
// in for the VN36A and VN36C plug-ins.
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CLogFieldBuffer.h"
#include "Paths.h"
#include "PluginCall.h"
#include "PluginExports.h"
#include "TestPlugins.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <vector>

namespace logstest {

inline constexpr int kNetwork = 1;

// One entry of the alarm history as the controller keeps it.
struct HistoryEntry {
    std::uint8_t subnet = 1;
    std::uint8_t node = 10;
    std::uint16_t objectId = 0;
    std::uint16_t attributeId = 0;
    std::uint8_t number = 1;
    std::uint8_t code = 0;
    float value1 = 0;
    std::uint32_t timeStamp = 0;
    float value2 = 0;
    std::uint8_t unit = 95;
    const char* text1 = "";
};

// The history's hexadecimal text: the count, then the entries at 59 bytes each.
inline QString HistoryText(const std::vector<HistoryEntry>& entries, int count = -1)
{
    std::vector<std::uint8_t> bytes(AlarmHistoryBytes, 0);
    qenlogs::CLogFieldBuffer b;
    b.SetData(bytes.data(), std::uint32_t(bytes.size()));
    b.SetWord(0, std::uint16_t(count < 0 ? int(entries.size()) : count));
    for (size_t i = 0; i < entries.size() && i < 50; ++i) {
        const HistoryEntry& e = entries[i];
        const std::uint32_t at = 2 + 59 * std::uint32_t(i);
        b.SetByte(at, e.subnet);
        b.SetByte(at + 1, e.node);
        b.SetWord(at + 2, e.objectId);
        b.SetString(at + 4, 18, QString::fromLatin1(e.text1));
        b.SetWord(at + 22, e.attributeId);
        b.SetByte(at + 42, e.number);
        b.SetByte(at + 43, e.code);
        b.SetFloat(at + 45, e.value1);
        b.SetDword(at + 49, e.timeStamp);
        b.SetFloat(at + 53, e.value2);
        b.SetByte(at + 58, e.unit);
    }
    b.GetData(bytes.data());
    return qenlogs::BytesToHex(bytes.data(), int(bytes.size()));
}

// An open copy of the empty project with network 1 "Plant", and the shipped catalogues.
class LogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString path = testsupport::copyProjectTemplate(dir.path());
        ASSERT_FALSE(path.isEmpty());
        db.UpdateProjDbNameInRegistry(path);
        ASSERT_EQ(db.Open_Database("PROJECT", 0, 0, "ODBC;", 0), 1);
        db.ExecuteSQL("INSERT INTO \"Networks\" (\"Network_ID\", \"Network_Name\") VALUES (?, ?)", {kNetwork, "Plant"});
    }
    void TearDown() override { db.CloseConnection(); }

    void AddController(const QString& name, int type, int subnet, int node, int state = 2,
                       const QString& neuronId = "000000000000")
    {
        db.ExecuteSQL("INSERT INTO \"Controllers\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", "
                      "\"Controller_Name\", \"Neuron_ID\", \"Controller_Type\", \"Config_State\") "
                      "VALUES (?, ?, ?, ?, ?, ?, ?)",
                      {kNetwork, subnet, node, name, neuronId, type, state});
    }

    testsupport::TempDir dir;
    CCorvexProjectDatabase db;
    CCorvexGenericDatabase catalogue;
};

} // namespace logstest
