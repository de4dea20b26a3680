#include "ProjectFixture.h"

#include <cstring>

namespace {

using NodeTables = ProjectDb;

QString addressData(int subnet, int controller, int index)
{
    return QString("SELECT \"Address_Data\" FROM \"Controller_Address\" WHERE \"Subnet_ID\" = %1 AND "
                   "\"Controller_ID\" = %2 AND \"Address_ID_In_Controller\" = %3")
        .arg(subnet)
        .arg(controller)
        .arg(index);
}

TEST_F(NodeTables, NewNodeHasUnusedAddressesAndTwoDomainEntriesWithoutAKey)
{
    ASSERT_EQ(db.Add_Default_AddrTable_Entries(3, 2, 5), 1);
    ASSERT_EQ(db.Add_Default_DomainTable_Entries(3, 2, 5), 1);
    EXPECT_EQ(count("SELECT count(*) FROM \"Controller_Address\" WHERE \"Address_Data\" = '0080000000'"), 15);
    EXPECT_EQ(count("SELECT max(\"Address_ID_In_Controller\") FROM \"Controller_Address\""), 14);

    DomainTableRecord d;
    d.Network_ID = 3;
    d.Subnet_ID = 2;
    d.Controller_ID = 5;
    d.Domain_Index = 1;
    ASSERT_EQ(db.Get_Record_in_Domain_table(d), 1);
    const unsigned char entry1[15] = {0x2C, 0, 0, 0, 0, 0, 0x02, 0x85, 0x01, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(d.Domain_Bytes, entry1, 15), 0);
    d.Domain_Index = 0;
    ASSERT_EQ(db.Get_Record_in_Domain_table(d), 1);
    const unsigned char entry0[15] = {0, 0, 0, 0, 0, 0, 0x02, 0x85, 0x00, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(d.Domain_Bytes, entry0, 15), 0);
    EXPECT_EQ(db.Scalar("SELECT \"Domain_Data\" FROM \"Controller_Domain\" WHERE \"Domain_Index\" = 1").toString(),
              QString("2c0000000000028501000000000000"));
}

TEST_F(NodeTables, EntriesAreEditedOnlyWhereTheyExist)
{
    ASSERT_EQ(db.Add_Default_AddrTable_Entries(3, 1, 4), 1);
    ControllerAddressRecord a;
    a.Network_ID = 3;
    a.Subnet_ID = 1;
    a.Controller_ID = 4;
    a.Address_Index = 15;
    const unsigned char bytes[5] = {1, 0x87, 0xAB, 0x0C, 2};
    std::memcpy(a.Address_Bytes, bytes, 5);
    EXPECT_EQ(db.Update_Controller_Address_Record(a), 0);
    EXPECT_EQ(count("SELECT count(*) FROM \"Controller_Address\""), 15);
    a.Address_Index = 3;
    ASSERT_EQ(db.Update_Controller_Address_Record(a), 1);
    EXPECT_EQ(db.Scalar(addressData(1, 4, 3)).toString(), QString("0187ab0c02"));
    ControllerAddressRecord read = a;
    std::memset(read.Address_Bytes, 0, 5);
    db.ExecuteSQL("UPDATE \"Controller_Address\" SET \"Address_Data\" = '0187AB0C02' WHERE \"Address_ID_In_Controller\" = 3");
    ASSERT_EQ(db.Get_Controller_Address_Record_From_Database(read), 1);
    EXPECT_EQ(std::memcmp(read.Address_Bytes, bytes, 5), 0) << "upper-case digits read the same";

    NVSelectorRecord s;
    s.Network_ID = 3;
    s.Subnet_ID = 1;
    s.Controller_ID = 4;
    s.NV_Index = 7;
    s.Selector_ID = 0x101;
    s.Selector_Bytes[0] = 0x01;
    s.Selector_Bytes[1] = 0x01;
    ASSERT_EQ(db.Add_Record_in_Selector_table(s), 1);
    s.Selector_ID = 0x202;
    s.Selector_Bytes[0] = 0x02;
    s.Selector_Bytes[1] = 0x02;
    s.Selector_Bytes[2] = 0x10;
    ASSERT_EQ(db.Add_Record_in_Selector_table(s), 1);
    EXPECT_EQ(count("SELECT count(*) FROM \"Controller_Network_Selector\""), 1);
    NVSelectorRecord found = s;
    std::memset(found.Selector_Bytes, 0, 3);
    ASSERT_EQ(db.Get_Record_in_Selector_table(found), 1);
    EXPECT_EQ(found.Selector_Bytes[2], 0x10);
    found.Selector_ID = 0x101;
    EXPECT_EQ(db.Get_Record_in_Selector_table(found), 0);
    s.Selector_Bytes[2] = 0x20;
    ASSERT_EQ(db.Update_Record_in_Selector_table(s), 1);
    QStringList entries, indexes{"kept"};
    ASSERT_EQ(db.GetSelectorTableData(3, 1, 4, entries, indexes), 1);
    EXPECT_EQ(entries, QStringList({"020220"}));
    EXPECT_EQ(indexes, QStringList({"kept", "7"}));
    EXPECT_EQ(db.GetSelectorTableData(3, 1, 5, entries, indexes), 0);

    DomainTableRecord d;
    d.Network_ID = 3;
    d.Subnet_ID = 1;
    d.Controller_ID = 4;
    d.Domain_Index = 0;
    d.Domain_Bytes[0] = 0x11;
    ASSERT_EQ(db.Add_Record_in_Domain_table(d), 1);
    d.Domain_Bytes[0] = 0x22;
    ASSERT_EQ(db.Add_Record_in_Domain_table(d), 1);
    EXPECT_EQ(count("SELECT count(*) FROM \"Controller_Domain\""), 1) << "one entry per index";
    d.Domain_Index = 1;
    EXPECT_EQ(db.Update_Record_in_Domain_table(d), 0);
    d.Domain_Index = 0;
    d.Domain_Bytes[0] = 0x33;
    ASSERT_EQ(db.Update_Record_in_Domain_table(d), 1);
    EXPECT_TRUE(db.Scalar("SELECT \"Domain_Data\" FROM \"Controller_Domain\"").toString().startsWith("33"));
}

TEST_F(NodeTables, DomainEditMakesOneIndexActiveInEveryNodeOfTheNetwork)
{
    for (int node : {4, 5})
        ASSERT_EQ(db.Add_Default_DomainTable_Entries(3, 1, static_cast<unsigned char>(node)), 1);
    ASSERT_EQ(db.Add_Default_DomainTable_Entries(4, 1, 4), 1);
    db.ExecuteSQL("UPDATE \"Controller_Domain\" SET \"Domain_Data\" = substr(\"Domain_Data\", 1, 18) || 'a1a2a3a4a5a6'");

    ASSERT_EQ(db.EditDomain(3, "123456000000", 1, "03"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM \"Controller_Domain\" WHERE \"Network_ID\" = 3 AND \"Domain_Index\" = 1 AND "
                    "\"Domain_Data\" LIKE '123456000000%03a1a2a3a4a5a6'"),
              2);
    EXPECT_EQ(count("SELECT count(*) FROM \"Controller_Domain\" WHERE \"Network_ID\" = 3 AND \"Domain_Index\" = 0 AND "
                    "\"Domain_Data\" LIKE '000000000000%00a1a2a3a4a5a6'"),
              2);
    EXPECT_EQ(db.Scalar("SELECT \"Domain_Data\" FROM \"Controller_Domain\" WHERE \"Network_ID\" = 3 AND "
                        "\"Controller_ID\" = 5 AND \"Domain_Index\" = 1")
                  .toString()
                  .mid(12, 4),
              QString("0185"));
    EXPECT_EQ(count("SELECT count(*) FROM \"Controller_Domain\" WHERE \"Network_ID\" = 4 AND \"Domain_Data\" LIKE '2c%'"), 1);
    EXPECT_EQ(db.EditDomain(9, "123456000000", 1, "03"), 0);
}

TEST_F(NodeTables, DomainBitOfUsedAddressEntries)
{
    ASSERT_EQ(db.Add_Default_AddrTable_Entries(3, 1, 4), 1);
    for (int node = 0; node < 128; ++node) {
        SCOPED_TRACE(node);
        QString withBit = "01" + QString::number(node | 0x80, 16).rightJustified(2, '0') + "000000";
        QString withoutBit = "01" + QString::number(node, 16).rightJustified(2, '0') + "000000";
        db.ExecuteSQL("UPDATE \"Controller_Address\" SET \"Address_Data\" = ? WHERE \"Address_ID_In_Controller\" = 0",
                      {withBit});
        ASSERT_EQ(db.EditDomainIndexInAddressTbl(3, 0), 1);
        ASSERT_EQ(db.Scalar(addressData(1, 4, 0)).toString(), withoutBit);
        ASSERT_EQ(db.EditDomainIndexInAddressTbl(3, 1), 1);
        ASSERT_EQ(db.Scalar(addressData(1, 4, 0)).toString(), withBit);
    }
    ASSERT_EQ(db.EditDomainIndexInAddressTbl(3, 0), 1);
    EXPECT_EQ(db.Scalar(addressData(1, 4, 1)).toString(), QString("0080000000")) << "entries not in use stay";
    EXPECT_EQ(db.EditDomainIndexInAddressTbl(9, 0), 0);
}

TEST_F(NodeTables, RenumberedNodeIsRetargetedOnlyInItsOwnSubnet)
{
    addController(3, 1, 2, "Sender", "000000000000", 5, 2);
    addController(3, 2, 3, "Other", "000000000000", 5, 2);
    ASSERT_EQ(db.Add_Default_AddrTable_Entries(3, 1, 2), 1);
    ASSERT_EQ(db.Add_Default_AddrTable_Entries(3, 2, 3), 1);
    struct Entry {
        int subnet, controller, index;
        const char* before;
        const char* after;
    } entries[] = {
        {1, 2, 0, "0109000002", "0187000002"},  // node 9 of subnet 2
        {1, 2, 1, "0189000002", "0187000002"},
        {1, 2, 2, "0109000001", "0109000001"},  // node 9 of another subnet
        {1, 2, 3, "8109000002", "8109000002"},  // a group entry
        {2, 3, 0, "0109000002", "0187000002"},
    };
    for (const Entry& e : entries)
        db.ExecuteSQL(QString("UPDATE \"Controller_Address\" SET \"Address_Data\" = ? WHERE \"Subnet_ID\" = %1 AND "
                              "\"Controller_ID\" = %2 AND \"Address_ID_In_Controller\" = %3")
                          .arg(e.subnet)
                          .arg(e.controller)
                          .arg(e.index),
                      {e.before});
    db.UpdateControllerAddressTableEntries(3, 7, 9, 2);
    for (const Entry& e : entries)
        EXPECT_EQ(db.Scalar(addressData(e.subnet, e.controller, e.index)).toString(), QString(e.after)) << e.before;
    EXPECT_EQ(db.GetControllerConfigState(3, 1, 2), 1);
    EXPECT_EQ(db.GetControllerConfigState(3, 2, 3), 1);
}

// After a simulated commissioning the caller stores the returned images as the snapshots; the
// comparison then reports a change only when an entry really changes.
TEST_F(NodeTables, SnapshotComparisonAfterCommissioning)
{
    ASSERT_EQ(db.Add_Default_AddrTable_Entries(3, 1, 4), 1);
    NVSelectorRecord s;
    s.Network_ID = 3;
    s.Subnet_ID = 1;
    s.Controller_ID = 4;
    for (short index : {12, 3}) {
        s.NV_Index = index;
        s.Selector_ID = static_cast<unsigned short>(index);
        s.Selector_Bytes[1] = static_cast<unsigned char>(index);
        ASSERT_EQ(db.Add_Record_in_Selector_table(s), 1);
    }
    QString address, selectors;
    EXPECT_EQ(db.CheckIfAddrDataHasChangedAfterCommissioning(3, 1, 4, address), 1) << "never commissioned";
    EXPECT_EQ(address, QString("0080000000").repeated(15));
    EXPECT_EQ(db.CheckIfNVSelDataHasChangedAfterCommissioning(3, 1, 4, selectors), 1);
    EXPECT_EQ(selectors, QString(":3:000300:12:000c00"));

    ASSERT_EQ(db.AddExtensionRecord(3, 1, 4, 1, address, 0, 0), 1);
    ASSERT_EQ(db.AddExtensionRecord(3, 1, 4, 2, selectors, 0, 0), 1);
    EXPECT_EQ(db.CheckIfAddrDataHasChangedAfterCommissioning(3, 1, 4, address), 0);
    EXPECT_EQ(db.CheckIfNVSelDataHasChangedAfterCommissioning(3, 1, 4, selectors), 0);

    db.ExecuteSQL("UPDATE \"Controller_Address\" SET \"Address_Data\" = '0080000000' WHERE \"Address_ID_In_Controller\" = 2");
    db.ExecuteSQL("UPDATE \"Controller_Network_Selector\" SET \"NVSelector_Data\" = '000C00' WHERE \"NV_Index\" = 12");
    EXPECT_EQ(db.CheckIfAddrDataHasChangedAfterCommissioning(3, 1, 4, address), 0);
    EXPECT_EQ(db.CheckIfNVSelDataHasChangedAfterCommissioning(3, 1, 4, selectors), 0) << "letter case is no change";

    db.ExecuteSQL("UPDATE \"Controller_Address\" SET \"Address_Data\" = '0184000001' WHERE \"Address_ID_In_Controller\" = 2");
    EXPECT_EQ(db.CheckIfAddrDataHasChangedAfterCommissioning(3, 1, 4, address), 1);
    db.ExecuteSQL("DROP TABLE \"Controller_Network_Selector\"");
    EXPECT_EQ(db.CheckIfNVSelDataHasChangedAfterCommissioning(3, 1, 4, selectors), 1) << "unreadable counts as changed";
}

} // namespace
