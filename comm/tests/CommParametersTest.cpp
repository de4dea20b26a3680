// Connection settings in the settings key: defaults, masks, partial reads and the round trip.
#include "CCommParameters.h"
#include "CCommunication.h"

#include "Settings.h"

#include <gtest/gtest.h>

namespace {

const char* const kKey = "SOFTWARE\\Velmora Inc\\Trellan\\Comm";

void put(const char* name, const QVariant& value)
{
    ASSERT_TRUE(platform::writeSetting(kKey, name, value, platform::Hive::LocalMachine));
}

void putAll()
{
    put("Port", 3u);
    put("Baud", 115200u);
    put("Connect", 2u);
    put("NInterface", 1u);
    put("PCCName", "PCCLON2");
    put("ProxyAddress", "10.1.2.3");
}

} // namespace

TEST(CommParameters, MissingKeyGivesTheDefaults)
{
    CCommunication comm;
    const CCommParameters& p = *comm.get_comm_parameters();
    EXPECT_EQ(p.get_comm_port_no(), 1);
    EXPECT_EQ(p.get_baud_rate(), 38400);
    EXPECT_EQ(p.get_connection_type(), 0);
    EXPECT_EQ(p.m_nNetworkInterface, 0);
    EXPECT_EQ(p.m_strPCCardName, "UNUSED");
    EXPECT_TRUE(p.m_strProxyAddress.isEmpty());
    EXPECT_EQ(CCommParameters().Write_to_registry(), 0) << "a missing key is never created";
    EXPECT_FALSE(platform::settingsKeyExists(kKey, platform::Hive::LocalMachine));
}

TEST(CommParameters, ReadsAllSixValuesAndWritesThemBack)
{
    putAll();
    CCommunication comm;
    CCommParameters p = *comm.get_comm_parameters();
    EXPECT_EQ(p.get_comm_port_no(), 3);
    EXPECT_EQ(p.get_baud_rate(), 115200);
    EXPECT_EQ(p.get_connection_type(), 2);
    EXPECT_EQ(p.m_nNetworkInterface, 1);
    EXPECT_EQ(p.m_strPCCardName, "PCCLON2");
    EXPECT_EQ(p.m_strProxyAddress, "10.1.2.3");

    p.set_comm_port_no(4);
    p.set_baud_rate(9600);
    p.set_connection_type(1);
    p.m_nNetworkInterface = 3;
    p.m_strPCCardName = "UNUSED";
    p.m_strProxyAddress = "0.0.0.0";
    ASSERT_EQ(p.Write_to_registry(), 1);
    CCommParameters back;
    ASSERT_EQ(back.Update_from_registry(), 1);
    EXPECT_EQ(back.get_comm_port_no(), 4);
    EXPECT_EQ(back.get_baud_rate(), 9600);
    EXPECT_EQ(back.get_connection_type(), 1);
    EXPECT_EQ(back.m_nNetworkInterface, 3);
    EXPECT_EQ(back.m_strPCCardName, "UNUSED");
    EXPECT_EQ(back.m_strProxyAddress, "0.0.0.0");
}

TEST(CommParameters, NumbersAreMaskedAndTextsBounded)
{
    putAll();
    put("Port", 0x1205u);      // low byte
    put("Baud", 0x7F012C00u);  // low three bytes
    put("PCCName", QString(60, 'A'));
    CCommParameters p;
    ASSERT_EQ(p.Update_from_registry(), 1);
    EXPECT_EQ(p.get_comm_port_no(), 5);
    EXPECT_EQ(p.get_baud_rate(), 0x012C00);
    EXPECT_EQ(p.m_strPCCardName, QString(50, 'A'));
}

TEST(CommParameters, AReadStopsAtTheFirstMissingValueKeepingWhatWasRead)
{
    put("Port", 7u);
    put("Baud", 19200u);
    put("NInterface", 2u); // "Connect" is missing
    CCommParameters p;
    EXPECT_EQ(p.Update_from_registry(), 0);
    EXPECT_EQ(p.get_comm_port_no(), 7);
    EXPECT_EQ(p.get_baud_rate(), 19200);
    EXPECT_EQ(p.m_nNetworkInterface, 0) << "values after the missing one are not read";

    CCommunication comm; // the constructor keeps the defaults on a failed read
    EXPECT_EQ(comm.get_comm_parameters()->get_comm_port_no(), 1);
    EXPECT_EQ(comm.get_comm_parameters_from_registry()->get_comm_port_no(), 7);
}
