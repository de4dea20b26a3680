// The entries of the module's points at its associated controller: their numbers in each slot of a
// building manager and of a plant controller, where each entry points in the module's NVs, blanked
// entries, the node address flag, and the entries of other slots left alone.
#include "CatalogueFields.h"
#include "MasterPoints.h"
#include "RioFixture.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

using remoteio::InputPoints;

// Calls the entry writers directly on a table, without SaveInputs, and reads the fields back
// through the table's codec under their full names. That way a test also checks which field an
// entry lands in.
class MasterPoints : public RioTest {
protected:
    static constexpr const char* kPlant = "PLANT_1";

    // Every input in use, named after its place.
    static InputPoints AllUsed()
    {
        // The same set serves each slot and both masters, so a difference in the results comes
        // from the master and slot alone.
        InputPoints points;
        points.analogTypes = {"DISCHARGE_TEMP_PT3000", "OUTDOOR_TEMP_PT3000", "RETURN_TEMP_PT3000",
                              "SPACE_TEMP_K2450",      "SPACE_CO2_AI",        "RTN_HUM_S4420C_AI"};
        points.digitalStates = {"ACTIVE_SHORT", "ACTIVE_OPEN", "ACTIVE_SHORT", "ACTIVE_OPEN"};
        points.names = {"Supply", "Outdoor", "Return", "Space", "CO2", "Humidity", "Fan", "Pump", "Filter", "Alarm"};
        // The writer takes the units of the two voltage inputs from here, so they are set by hand
        // to fit the types above: 96 for the CO2 sensor and 98 for the humidity sensor.
        points.ai5Unit = 96;
        points.ai6Unit = 98;
        return points;
    }
    QString Text(nametables::UserAttributeTable& table, const QString& field)
    {
        // A field that cannot be read records a failure here, so the empty text returned cannot
        // pass for a blanked name unnoticed.
        QString text;
        EXPECT_TRUE(table.Codec().GetString(field, text)) << field.toStdString();
        return text;
    }
    // Returned as int so that a failed comparison prints a number and not a character.
    int Byte(nametables::UserAttributeTable& table, const QString& base, int n)
    {
        unsigned char value = 0;
        EXPECT_TRUE(table.Codec().GetIntFieldType(base + QString::number(n), &value)) << base.toStdString() << n;
        return value;
    }
    int Word(nametables::UserAttributeTable& table, const QString& base, int n)
    {
        unsigned short value = 0;
        EXPECT_TRUE(table.Codec().GetLongFieldType(base + QString::number(n), &value)) << base.toStdString() << n;
        return value;
    }
};

// For each slot, six analog entries start at 31 and four digital ones at 49: slot 0 has 31 to 36
// and 49 to 52, slot 2 has 43 to 48 and 57 to 60. These entry numbers hold for both masters; the
// name fields and the output entries differ.
TEST_F(MasterPoints, EachSlotNumbersItsEntriesAtABuildingManagerAndAPlantController)
{
    ASSERT_NE(Add(QLatin1String(kPlant), ctype::VN36C, 11), nullptr);
    const struct {
        const char* master;
        const char* analogName; // the name field of analog input i is this + (analogFirst + i)
        int analogFirst;
        const char* digitalName;
        int digitalFirst;
        const char* outputName;
        int outputFirst;
    } masters[] = {
        {kMaster, "Attribute_Name_", 30, "Attribute_Name_", 48, "Attribute_Name_", 60},
        {kPlant, "Remote_Sensor_AI_", 0, "Remote_Sensor_DI_", 0, "Remote_DO_", 0},
    };
    // Output 5 is unused but still has the name Spare in the next array, which tests that the type
    // decides about blanking and not the name.
    const std::array<QString, 8> outputs{"DISCRETE1", "MODULATE2", "FLOAT3_OPEN", "FLOAT3_CLOSE",
                                         "UNUSED_OUT", "DISCRETE6", "DISCRETE7", "DISCRETE8"};
    const std::array<QString, 8> outputNames{"Heat", "Cool", "Open", "Close", "Spare", "Light", "Door", "Siren"};
    const ControllerData module = Record(kModule);
    for (const auto& m : masters)
        for (int slot = 0; slot < 3; ++slot) {
            SCOPED_TRACE(std::string(m.master) + " slot " + std::to_string(slot));
            const ControllerData master = Record(QLatin1String(m.master));
            // Loaded again for each slot, so the checks start from the project's table and not
            // from the image the previous slot was written to.
            auto table = Table(m.master);
            ASSERT_TRUE(table->Loaded());
            ASSERT_TRUE(remoteio::WriteInputEntries(*table, master, module, slot, AllUsed(), 0));
            ASSERT_TRUE(remoteio::WriteOutputNames(*table, master, slot, outputs, outputNames));
            const InputPoints points = AllUsed();
            for (int i = 1; i <= 6; ++i) {
                // Numbers the fields other than the name on both masters. AI1 in slot 2 has n =
                // 43, its name being Attribute_Name_43 at the building manager but
                // Remote_Sensor_AI_13 at the plant controller.
                const int n = 30 + 6 * slot + i;
                EXPECT_EQ(Text(*table, m.analogName + QString::number(m.analogFirst + 6 * slot + i)),
                          points.names[size_t(i - 1)]);
                EXPECT_EQ(Byte(*table, "EUI_", n), i <= 4 ? 62 : i == 5 ? 96 : 98);
                EXPECT_EQ(Word(*table, "Nvindex_", n), 26);
                // The six analog values lie in one NV, index 26, at four bytes each: AI3 starts at
                // byte 8. The attribute number is what tells them apart besides the offset.
                EXPECT_EQ(Byte(*table, "ByteOffset_", n), 4 * (i - 1));
                EXPECT_EQ(Byte(*table, "Length_", n), 4);
                EXPECT_EQ(Word(*table, "ObjectID_", n), 3);
                EXPECT_EQ(Word(*table, "AttributeID_", n), i);
                EXPECT_EQ(Byte(*table, "Datatype_", n), 3);
                EXPECT_EQ(Byte(*table, "SNVTtype_", n), 0);
                EXPECT_EQ(Byte(*table, "Subnet_", n), 1);
                EXPECT_EQ(Byte(*table, "Node_", n), kModuleNode);
            }
            for (int j = 1; j <= 4; ++j) {
                const int n = 48 + 4 * slot + j;
                // Digital names follow the six analog ones, so DI1 is at index 6 of the array.
                EXPECT_EQ(Text(*table, m.digitalName + QString::number(m.digitalFirst + 4 * slot + j)),
                          points.names[size_t(5 + j)]);
                EXPECT_EQ(Byte(*table, "EUI_", n), 251);
                // Unlike the analog inputs, each digital input has an NV of its own, at indexes 11
                // to 14, with its value at byte 1 in each. Attribute numbers go up in twos: 2, 4,
                // 6, 8.
                EXPECT_EQ(Word(*table, "Nvindex_", n), 10 + j);
                EXPECT_EQ(Byte(*table, "ByteOffset_", n), 1);
                EXPECT_EQ(Word(*table, "AttributeID_", n), 2 * j);
                EXPECT_EQ(Byte(*table, "Datatype_", n), 2);
                EXPECT_EQ(Byte(*table, "SNVTtype_", n), 95);
                EXPECT_EQ(Byte(*table, "Node_", n), kModuleNode);
            }
            for (int k = 1; k <= 8; ++k) {
                const QString field = m.outputName + QString::number(m.outputFirst + 8 * slot + k);
                // Ties the entry number from OutputEntry to the name field the test expects, so
                // the numbering and the field naming are checked together. Output 1 of slot 1 at
                // the building manager is Attribute_Name_69.
                EXPECT_EQ(nametables::AttributeNameField(master.Controller_Type,
                                                         remoteio::OutputEntry(master.Controller_Type, slot, k)),
                          field)
                    << "output " << k;
                EXPECT_EQ(Text(*table, field), k == 5 ? QString() : outputNames[size_t(k - 1)]) << "output " << k;
            }
        }
}

// Every field of the plant controller's remote entries (inputs 31 to 60, outputs 131 to 154) and of
// its digital input names holds a value of its own: no two of them share a byte of the table.
TEST_F(MasterPoints, ThePlantControllersRemoteEntriesShareNoByte)
{
    ASSERT_NE(Add(QLatin1String(kPlant), ctype::VN36C, 11), nullptr);
    auto table = Table(kPlant);
    ASSERT_TRUE(table->Loaded());
    std::vector<int> entries;
    // Inputs in all three slots: 18 analog entries, 31 to 48, and 12 digital ones, 49 to 60.
    for (int n = 31; n <= 60; ++n)
        entries.push_back(n);
    for (int n = 131; n <= 154; ++n)
        entries.push_back(n);
    const char* bytes[] = {"Subnet_", "Node_", "ByteOffset_", "BitOffset_", "Datatype_", "Length_", "Scale_",
                           "SNVTtype_", "EUI_"};
    const char* words[] = {"ObjectID_", "AttributeID_", "Nvindex_"};
    // The remainder stays at 250 or below, so it fits a byte. The twelve field numbers of one
    // entry give twelve different values, since their steps of 7 reach only 77: entry 31 gets 152
    // for field 0 and 159 for field 1.
    auto value = [](int n, int field) { return (n * 13 + field * 7) % 251; };
    for (int n : entries) {
        // Everything is written before anything is read back. An overlap shows only then, when a
        // later write has changed a field that was written earlier.
        ASSERT_TRUE(table->SetName(n, QStringLiteral("Point %1 name").arg(n))) << n;
        for (int f = 0; f < 9; ++f)
            ASSERT_TRUE(table->SetByte(QLatin1String(bytes[f]), n, std::uint8_t(value(n, f)))) << bytes[f] << n;
        // Word fields continue as fields 9 to 11. Adding 1000 makes each value need both of its
        // bytes, so an overlap with either one can show.
        for (int f = 0; f < 3; ++f)
            ASSERT_TRUE(table->SetWord(QLatin1String(words[f]), n, std::uint16_t(1000 + value(n, 9 + f)))) << n;
    }
    // The digital input names use numbers 9 to 16 of the same table and are written last, so the
    // first read pass also shows whether they ran into the remote entries.
    for (int d = 1; d <= 8; ++d)
        ASSERT_TRUE(table->SetName(8 + d, QStringLiteral("Contact %1").arg(d)));
    for (int n : entries) {
        SCOPED_TRACE(n);
        QString name;
        ASSERT_TRUE(table->Name(n, name));
        EXPECT_EQ(name, QStringLiteral("Point %1 name").arg(n));
        for (int f = 0; f < 9; ++f)
            EXPECT_EQ(Byte(*table, QLatin1String(bytes[f]), n), value(n, f)) << bytes[f];
        for (int f = 0; f < 3; ++f)
            EXPECT_EQ(Word(*table, QLatin1String(words[f]), n), 1000 + value(n, 9 + f)) << words[f];
    }
    for (int d = 1; d <= 8; ++d) {
        QString name;
        ASSERT_TRUE(table->Name(8 + d, name));
        EXPECT_EQ(name, QStringLiteral("Contact %1").arg(d));
    }
}

// Slot 1 is first written with all inputs used and then again with three unused, so blanking has
// to clear real values and not fields that were empty from the start.
TEST_F(MasterPoints, AnUnusedInputIsBlankedAndOtherSlotsKeepTheirEntries)
{
    const ControllerData module = Record(kModule), master = Record(kMaster);
    auto table = Table();
    ASSERT_TRUE(remoteio::WriteInputEntries(*table, master, module, 0, AllUsed(), 0));
    ASSERT_TRUE(remoteio::WriteInputEntries(*table, master, module, 1, AllUsed(), 0x80));
    InputPoints points = AllUsed();
    // The names and units in points are left as they were. The unused type alone must blank the
    // entry, although Outdoor, CO2 and Filter are still there.
    points.analogTypes[1] = "UNUSED_RAI";
    points.analogTypes[4] = "UNUSED_VAI";
    points.digitalStates[2] = "UNUSED_DI";
    ASSERT_TRUE(remoteio::WriteInputEntries(*table, master, module, 1, points, 0x80));
    // In slot 1, AI2 is entry 30 + 6 + 2 = 38, AI5 is 41 and DI3 is 48 + 4 + 3 = 55.
    for (int n : {38, 41, 55}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Text(*table, "Attribute_Name_" + QString::number(n)), QString());
        EXPECT_EQ(Byte(*table, "EUI_", n), 95);
        // The node must be 0 even though the write was given the flag 0x80: the flag is not ored
        // into a blanked entry.
        for (const char* base : {"ByteOffset_", "BitOffset_", "Length_", "Datatype_", "SNVTtype_", "Subnet_", "Node_"})
            EXPECT_EQ(Byte(*table, base, n), 0) << base;
        for (const char* base : {"ObjectID_", "AttributeID_", "Nvindex_"})
            EXPECT_EQ(Word(*table, base, n), 0) << base;
    }
    // A used input next to the blanked ones keeps its address, 20 | 0x80 = 148, while slot 0,
    // written with flag 0, keeps plain 20.
    EXPECT_EQ(Byte(*table, "Node_", 37), kModuleNode | 0x80) << "the flag is ored into the node";
    EXPECT_EQ(Text(*table, "Attribute_Name_31"), "Supply") << "slot 0 is left as it was";
    EXPECT_EQ(Byte(*table, "Node_", 31), kModuleNode);
}

// Removes the description of AI2's field and writes slot 0. Entry 32 must be blanked like an
// unused input, the write as a whole must still succeed, and the entries on both sides must be
// filled.
TEST_F(MasterPoints, AFieldTheCatalogueDoesNotDescribeGivesABlankedEntry)
{
    {
        // The inner block ends the lives of the database handle and the query before
        // removeDatabase, which Qt requires; otherwise the connection would still be in use.
        QSqlDatabase catalogue = QSqlDatabase::addDatabase("QSQLITE", "rio-catalogue");
        catalogue.setDatabaseName(m_catalogueDir.file("RioGeneric.mdb"));
        ASSERT_TRUE(catalogue.open());
        QSqlQuery query(catalogue);
        ASSERT_TRUE(query.exec("DELETE FROM \"Controller_Field\" WHERE \"Field_Name\" = 'AI2FLInput'"));
        // Makes sure that exactly one row matched; with none deleted, the test would run on a
        // complete catalogue.
        ASSERT_EQ(query.numRowsAffected(), 1);
        catalogue.close();
    }
    QSqlDatabase::removeDatabase("rio-catalogue");
    Catalogue()->ReleaseDAOEngine(); // opened again without the field
    auto table = Table();
    ASSERT_TRUE(remoteio::WriteInputEntries(*table, Record(kMaster), Record(kModule), 0, AllUsed(), 0));
    EXPECT_EQ(Text(*table, "Attribute_Name_31"), "Supply");
    EXPECT_EQ(Text(*table, "Attribute_Name_32"), QString());
    EXPECT_EQ(Byte(*table, "EUI_", 32), 95);
    EXPECT_EQ(Byte(*table, "ByteOffset_", 32), 0) << "not the place of the field looked up before";
    EXPECT_EQ(Word(*table, "Nvindex_", 32), 0);
    // AI3 keeps its own place at 4 * (3 - 1) = 8; the missing field does not shift the inputs
    // after it.
    EXPECT_EQ(Byte(*table, "ByteOffset_", 33), 8);
}

// Each master's slot NVs pair with the module's NVs they are bound to: the same size and SNVT type,
// the other direction, bindable, at the masters' indexes.
TEST_F(MasterPoints, TheMastersSlotNVsPairWithTheModules)
{
    const struct {
        int type;
        // Catalogue index of the master's first command NV. The other commands must follow without
        // gaps: slot 2, command 7 is at 77 + 16 + 7 = 100 for VN36A and at 113 for VN36C.
        int firstCommand;
    } masters[] = {{ctype::VN36A, 77}, {ctype::VN36C, 90}};
    for (const auto& m : masters)
        for (int slot = 0; slot < 3; ++slot) {
            SCOPED_TRACE(testing::Message() << m.type << " slot " << slot);
            // Checks one pair and returns the master's NV index. It has to return a value, so a
            // missing NV is reported with ADD_FAILURE and -1, a result that also fails the
            // caller's comparison.
            const auto pair = [&](const QString& masterNv, const QString& moduleNv) -> int {
                const std::optional<NetworkVariableDetails> a = pluginkit::CatalogueNV(m.type, masterNv);
                const std::optional<NetworkVariableDetails> b = pluginkit::CatalogueNV(ctype::RIO, moduleNv);
                if (!a || !b) {
                    ADD_FAILURE() << masterNv.toStdString();
                    return -1;
                }
                EXPECT_EQ(a->NV_Size, b->NV_Size);
                EXPECT_EQ(a->SNVT_Type, b->SNVT_Type);
                // A binding joins an output to an input, so the two directions must differ while
                // size and type agree.
                EXPECT_NE(a->Direction, b->Direction);
                EXPECT_EQ(a->Bindable, 1);
                return a->NV_Index;
            };
            EXPECT_GT(pair(remoteio::kInputSlotNvs[slot], QLatin1String(remoteio::kInputSlotNv)), 0);
            // The master numbers its commands across all slots, 0 to 23, while the module counts 0
            // to 7: nvoRemoteCmd_8 of slot 1 pairs with nviRemoteCmd[0].
            for (int j = 0; j < 8; ++j)
                EXPECT_EQ(pair(QStringLiteral("nvoRemoteCmd_%1").arg(8 * slot + j), QStringLiteral("nviRemoteCmd[%1]").arg(j)),
                          m.firstCommand + 8 * slot + j);
        }
}

// The slot is found from the name of the master's NV that the module's NV is bound to, so inputs
// and outputs are looked up with separate name lists. The fixture binds nviRioAi_1 and
// nvoRemoteCmd_8, and both must give slot 1.
TEST_F(MasterPoints, TheMasterAndSlotOfTheModule)
{
    const ControllerData module = Record(kModule);
    remoteio::MasterLink link = remoteio::FindMaster(Db(), module, "nvoRioAi", remoteio::kInputSlotNvs);
    EXPECT_TRUE(link.associated && link.read);
    EXPECT_EQ(link.master.Controller_Name, kMaster);
    EXPECT_EQ(link.slot, 1);
    EXPECT_EQ(remoteio::FindMaster(Db(), module, "nviRemoteCmd[0]", remoteio::kOutputSlotNvs).slot, 1);
    EXPECT_EQ(remoteio::FindMaster(Db(), module, "nvoRemoteDigIn[0]", remoteio::kInputSlotNvs).slot, -1)
        << "a bound NV that names no slot";
    // A module added without an association must give associated false and slot -1, so a caller
    // can tell it from slot 0.
    ASSERT_NE(Add("RIO_2", ctype::RIO, 21), nullptr);
    link = remoteio::FindMaster(Db(), Record("RIO_2"), "nvoRioAi", remoteio::kInputSlotNvs);
    EXPECT_FALSE(link.associated);
    EXPECT_EQ(link.slot, -1);
}

} // namespace
