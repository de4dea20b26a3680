// The repair after a restore: a 24-byte nciAux1SetPt of every UnitVent gets its byte at offset 12,
// other lengths stay, and networks without UnitVents are passed over.
#include "Repair.h"
#include "VentrixFixture.h"

namespace {

class Repair : public VentrixTest {};

// The older 24-byte layout lacks the byte at offset 12.
const QString kOld = "019900020198000050003c00" "001046320803063200168000";

TEST_F(Repair, TwentyFourBytesTakeAZeroAfterTheTwelfth)
{
    ASSERT_EQ(kOld.size(), 48);
    ASSERT_TRUE(StoreFV("nciAux1SetPt", kOld));
    Add("UV_002", ctype::UnitVent, 21);
    Add("FCU_1", ctype::FCU, 22);
    EXPECT_EQ(ventrix::RepairRestoredProject(context()), 1);
    const QString repaired = kOld.left(24) + "00" + kOld.right(24);
    EXPECT_EQ(FV("nciAux1SetPt"), repaired);
    // A second run changes nothing.
    EXPECT_EQ(ventrix::RepairRestoredProject(context()), 1);
    EXPECT_EQ(FV("nciAux1SetPt"), repaired);
}

TEST_F(Repair, ANetworkWithoutUnitVentsIsPassedOver)
{
    // A second network without any UnitVent, first in the project's list.
    Db().Query("INSERT INTO \"Networks\" (\"Network_ID\", \"Network_Name\") VALUES (7, 'Empty')");
    Db().Query("UPDATE \"Networks\" SET \"ID\" = 1000 WHERE \"Network_Name\" = 'North'");
    QStringList networks;
    Db().GetNetworksInProjectFromProjectDatabase(networks);
    ASSERT_EQ(networks, QStringList({"Empty", "North"}));
    ASSERT_TRUE(StoreFV("nciAux1SetPt", kOld));
    EXPECT_EQ(ventrix::RepairRestoredProject(context()), 1);
    EXPECT_EQ(FV("nciAux1SetPt").size(), 50);
}

TEST_F(Repair, AUnitVentWithoutTheImageStopsTheWalk)
{
    Db().Query("DELETE FROM \"Controller_File_Variable_Data\" WHERE \"FileVarName\" = 'nciAux1SetPt'");
    EXPECT_EQ(ventrix::RepairRestoredProject(context()), 0);
}

} // namespace
