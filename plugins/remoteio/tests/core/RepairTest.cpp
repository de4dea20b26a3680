// The repair after a restore: every module's entries written again at its master from the stored
// configuration, its images stored again through the catalogue's layout, networks without modules
// passed over, and a module that cannot be repaired failing the walk without stopping it.
#include "Commission.h"
#include "Repair.h"
#include "RioFixture.h"
#include "RioInputs.h"

namespace {

class Repair : public RioTest {
protected:
    // Gives a module an input 1 and an output 1 with names. The input goes through SaveInputs, as
    // from the page, while the output's type and name are only stored as images. An ASSERT that
    // fails in here leaves this helper but not the test that called it.
    void StoreModule(const char* module, const QString& ai1, const QString& do1)
    {
        // SaveInputs works on context() and not on a record, so the module has to be made current
        // first.
        Begin(0, 0, module);
        remoteio::CRioInputs inputs;
        inputs.Load(Record(module));
        inputs.analogTypes[0] = "OUTDOOR_TEMP_PT3000";
        inputs.names[0] = ai1;
        ASSERT_TRUE(remoteio::SaveInputs(context(), inputs).stored);
        pluginkit::CConfigImage select = NV("nciIoSelect", module), names = FV("InputNameInfo", module);
        ASSERT_TRUE(select.SetEnumName("DigitalOut1Select", "DISCRETE1"));
        ASSERT_TRUE(names.SetText("Do1Name", do1));
        ASSERT_TRUE(pluginkit::StoreImages({&select, &names}));
    }
    // What a restore of an older project leaves: empty tables at the masters.
    void EmptyTable(const char* master)
    {
        const ControllerData r = Record(master);
        // The table is stored as hexadecimal text. Zeros of the same length clear the entries but
        // keep the table's size.
        const QString zeros(StoredFV("User_Attribute_Name_Table", master).size(), QLatin1Char('0'));
        ASSERT_TRUE(Db().SetFVDataInProjDbs(r.Network_ID, r.Subnet_ID, r.Controller_ID, "User_Attribute_Name_Table",
                                            zeros));
    }
    // Reads one entry's name at a master. Entries are grouped by slot: six inputs per slot from
    // 37, so input 1 of slot 2 is 43, and eight outputs per slot from 69, so output 1 of slot 2 is
    // 77.
    QString Name(const char* master, int entry)
    {
        QString name;
        Table(master)->Name(entry, name);
        return name;
    }
};

TEST_F(Repair, AfterANetworkWithoutModulesTheModulesOfTheNextAreRepaired)
{
    Db().Query("INSERT INTO \"Networks\" (\"Network_ID\", \"Network_Name\") VALUES (7, 'Empty')");
    // Moves "North" behind the new network, so that the walk meets the empty one first. The list
    // read back below proves that order; without it the test could pass without passing over
    // anything.
    Db().Query("UPDATE \"Networks\" SET \"ID\" = 1000 WHERE \"Network_Name\" = 'North'");
    QStringList networks;
    Db().GetNetworksInProjectFromProjectDatabase(networks);
    ASSERT_EQ(networks, QStringList({"Empty", "North"}));

    ASSERT_NE(Add("PLANT_1", ctype::VN36C, 11), nullptr);
    ASSERT_NE(Add("RIO_2", ctype::RIO, 21), nullptr);
    Associate("RIO_2", "PLANT_1", 2);
    StoreModule(kModule, "Outdoor", "Heat");
    StoreModule("RIO_2", "Mixed", "Cool");
    // Emptied only after both modules are stored, as storing them writes entries too. Whatever is
    // found afterwards was put there by the repair.
    EmptyTable(kMaster);
    EmptyTable("PLANT_1");

    // The result is 1 for a walk without failure, not a count: two modules are repaired here.
    EXPECT_EQ(remoteio::RepairRestoredProject(context()), 1);
    EXPECT_EQ(Name(kMaster, 37), "Outdoor");
    EXPECT_EQ(Name(kMaster, 69), "Heat") << "output 1 of slot 1";
    std::uint8_t index = 0;
    // An input's entry has a units byte beside its name, and the repair has to restore both.
    ASSERT_TRUE(Table()->Byte("EUI_", 37, index));
    EXPECT_EQ(index, 62);
    EXPECT_EQ(Name("PLANT_1", 43), "Mixed") << "the plant controller's module, slot 2, as the pages write it";
}

TEST_F(Repair, AModuleThatCannotBeRepairedFailsTheWalkAndTheOthersAreRepaired)
{
    // RIO_1 comes first by node; its master is gone.
    StoreModule("RIO_1", "Outdoor", "Heat");
    ASSERT_NE(Add("RIO_2", ctype::RIO, 21), nullptr);
    Associate("RIO_2", kMaster, 2);
    StoreModule("RIO_2", "Mixed", "Cool");
    ASSERT_NE(Add("RIO_3", ctype::RIO, 22), nullptr); // associated with nothing: nothing to do
    EmptyTable(kMaster);
    // The association is broken last, because storing RIO_1 above still needs its master. No
    // controller has the number 99.
    Db().Query("UPDATE \"Associate\" SET \"Master_cont_id\" = 99 WHERE \"Remote_id\" = 20");

    // One failure makes the whole result 0, yet RIO_2, which comes later, has its input and output
    // names back.
    EXPECT_EQ(remoteio::RepairRestoredProject(context()), 0);
    EXPECT_EQ(Name(kMaster, 37), QString());
    EXPECT_EQ(Name(kMaster, 43), "Mixed");
    EXPECT_EQ(Name(kMaster, 77), "Cool");
}

// The stored text is cut to 40 hexadecimal digits, the first 20 bytes, as a shorter layout would
// leave it. The repair has to fill the missing tail so that the image equals the full one again.
TEST_F(Repair, AnImageOfAnOlderShorterLayoutIsStoredWhole)
{
    const QString full = StoredNV("nciIoSelect");
    const ControllerData r = Record(kModule);
    ASSERT_TRUE(Db().SetNVDataInProjDbs(r.Network_ID, r.Subnet_ID, r.Controller_ID, "nciIoSelect", full.left(40)));
    EXPECT_EQ(remoteio::RepairRestoredProject(context()), 1);
    EXPECT_EQ(StoredNV("nciIoSelect"), full);
}

TEST_F(Repair, CommissioningStoresTheTimesAsGivenAndTheName)
{
    // Kept to show that commissioning works on the record it is given and leaves the context's
    // current controller alone.
    const ControllerData before = context().m_CurrentController;
    ControllerData record = Record(kModule);
    // 21 characters, three more than the device name holds, so "OR1" is cut off.
    record.Controller_Name = "RIO_NORTH_WING_FLOOR1";
    EXPECT_EQ(remoteio::CommissionController(record, 300, 3000, 1), 1);
    EXPECT_EQ(NV("nciRioSendT").Word("RioObjSendT"), 300) << "unscaled, unlike the Inputs page's";
    EXPECT_EQ(NV("nciRioRcvT").Word("RioObjRcvT"), 3000);
    EXPECT_EQ(NV("nciIoSelect").Bits("FiftySixtyHz"), 0);
    EXPECT_EQ(StoredNV("nciDeviceName"), QString::fromLatin1(QByteArray("RIO_NORTH_WING_FLO").toHex()))
        << "eighteen characters, no terminating zero";
    EXPECT_EQ(context().m_CurrentController.Controller_Name, before.Controller_Name);
}

} // namespace
