// An uploaded demand-limit image stored back, from the simulated VN36B over loopback HTTPS, and the
// repair after a controller is deleted.
#include "DlcRepair.h"
#include "DlcUploadFixture.h"

namespace {

// Puts an image on the simulated VN36B, uploads it and checks what is stored: the file variables,
// the shed counts, the bindings and the notices to the host. An unknown pulse meter or global
// schedule rejects the whole image, while an unusable entry or override device is dropped and the
// rest stored, with the code telling the cases apart. Later tests hand RepairConfiguration a
// deleted controller and check which references go and which stay. The last test refuses database
// writes row by row, to show that a call stores its whole change or nothing.
TEST_F(DlcUploadTest, ABuiltImageComesBackWithItsBindings)
{
    Store([&](vn36b::CDlcSheetData& sheet) {
        vn36b::CDlcConfigData& data = sheet.m_DlcData;
        data.m_nPulseMeterSubnet = meter.Subnet_ID;
        data.m_nPulseMeterNode = meter.Controller_ID;
        data.m_nStagingInterval = 100;
        vn36b::CDlcLoadEntry& load = data.m_aLoads[1];
        load.m_nLoadNumber = 1;
        load.m_strLoadName = "Chillers";
        load.m_nShedMethod = 2;
        load.m_nMinShedTime = 30;
        load.m_nMaxShedTime = 60;
        load.m_Override = {1, vav.Subnet_ID, vav.Controller_ID, 0, 12, 0, 0, -2.5f, 75.25f, 95, 95, {}, {}, {}};
        sheet.m_LoadObjects[0] = {1, vav.Subnet_ID, vav.Controller_ID, 0};
        sheet.m_LoadObjects[1] = {1, plant.Subnet_ID, plant.Controller_ID, 4};
    });
    std::vector<uint8_t> image(vn36b::kDlcImageSize);
    ASSERT_EQ(vn36b::PreCommission(context, image.data()), 1);
    // Resets the stored configuration once the image is built, so the values found later must have
    // come from the upload.
    Store([](vn36b::CDlcSheetData& sheet) {
        sheet.m_DlcData = vn36b::CDlcConfigData();
        std::fill(std::begin(sheet.m_LoadObjects), std::end(sheet.m_LoadObjects), vn36b::DlcLoadObjectEntry());
    });
    OnDevice(image);

    int code = 0;
    EXPECT_EQ(Upload(&code), 1);
    EXPECT_EQ(code, 0);
    vn36b::DlcLoadObjectEntry entries[vn36b::kDlcLoadObjects];
    const vn36b::CDlcConfigData data = StoredData(entries);
    EXPECT_EQ(data.m_nPulseMeterNode, 21);
    EXPECT_EQ(data.m_nStagingInterval, 100u);
    const vn36b::CDlcLoadEntry& load = data.m_aLoads[1];
    EXPECT_EQ(load.m_nLoadNumber, 1);
    EXPECT_EQ(load.m_strLoadName, "Chillers");
    EXPECT_EQ((std::vector<int>{load.m_nShedMethod, load.m_nMinShedTime, load.m_nMaxShedTime}),
              (std::vector<int>{2, 30, 60}));
    EXPECT_EQ(load.m_Override.m_nNode, 7);
    EXPECT_EQ(load.m_Override.m_fBelowLimit, -2.5f);
    EXPECT_EQ(load.m_Override.m_fAboveLimit, 75.25f);
    // Entry 1 is the one for object 4 of C1, so the object number must survive the way through the
    // image beside the device's Neuron ID.
    EXPECT_EQ((std::vector<int>{entries[1].m_nLoadNumber, entries[1].m_nNode, entries[1].m_nObjectId}),
              (std::vector<int>{1, 8, 4}));
    // The bindings follow from the uploaded entries: load 1 with the whole VAV_7 gives _1_0, and
    // load 1 with object 4 of C1 gives _1_3.
    EXPECT_EQ(Bindings(), (QStringList{"VN36B_1.nvoDlcShed_1_0 -> VAV_7.nviDlcShed 17 -500",
                                       "VN36B_1.nvoDlcShed_1_3 -> C1.nviDlcShedIn_3 17 -500"}));
    EXPECT_EQ(ShedCount("VAV_7"), 1);
    EXPECT_EQ(ObjectShedCount(plant, 4), 1);
    EXPECT_TRUE(Reported().contains("VAV_7=1")) << "the commissioned target is reported";

    // The same image again changes no binding and no count.
    EXPECT_EQ(Upload(&code), 1);
    EXPECT_EQ(Bindings().size(), 2);
    EXPECT_EQ(ShedCount("VAV_7"), 1);
}

TEST_F(DlcUploadTest, AnUnknownPulseMeterStoresNothing)
{
    std::vector<uint8_t> image = EmptyImage();
    // The ID is well formed but belongs to no controller of the network, which is enough to turn
    // down the whole image.
    SetText(image, 35, 13, "ffffffffffff");
    // This entry could be stored by itself. It is here so that a partial store would show up as a
    // shed count or a binding.
    SetEntry(image, 1, 0, "0a0b0c0d0e0f");
    OnDevice(image);
    const QString stored = StoredFiles();
    int code = 0;
    EXPECT_EQ(Upload(&code), 0);
    EXPECT_EQ(code, 2);
    EXPECT_EQ(StoredFiles(), stored);
    EXPECT_EQ(Bindings(), QStringList{});
    EXPECT_EQ(ShedCount("VAV_7"), 0);

    // An ID that fills its field without an end is no Neuron ID either.
    SetText(image, 35, 13, "00112233aabbc");
    // The first twelve digits look like a complete ID, so reading just those would miss that the
    // field has no terminator.
    OnDevice(image);
    EXPECT_EQ(Upload(&code), 0);
    EXPECT_EQ(code, 2);
}

TEST_F(DlcUploadTest, EntriesThatCannotBeTakenAreFreedAndTheRestStored)
{
    ASSERT_EQ(Db().Increment_DLCShed_In_Controllers_Table(kNetwork, other.Controller_Name), 1);  // another DLC's
    std::vector<uint8_t> image = EmptyImage();
    // Number 0 in the first record makes load 0 a configured load, so its long name and unknown
    // device are really examined.
    SetU16(image, LoadRecord(1), 0);
    SetText(image, LoadRecord(1) + 2, 31, QByteArray(31, 'N'));  // a name without its end
    SetText(image, LoadRecord(1) + 44, 13, "deaddeaddead");  // an override device the network lacks
    SetU16(image, LoadRecord(2), 300);                        // no load position
    SetEntry(image, 1, 0, "0a0b0c0d0e0f");
    SetEntry(image, 2, 77, "0a0b0c0d0e0f");  // no load position: free
    SetEntry(image, 3, 0, "0a0b0c0d0e0");    // no Neuron ID
    SetEntry(image, 4, 0, "0909090909aa");   // shed by another demand-limit control
    OnDevice(image);

    int code = 0;
    EXPECT_EQ(Upload(&code), 1);
    // Result 1 with code 5: the image was stored, but parts of it were left out. The rejected
    // images above give result 0.
    EXPECT_EQ(code, 5);
    vn36b::DlcLoadObjectEntry entries[vn36b::kDlcLoadObjects];
    const vn36b::CDlcConfigData data = StoredData(entries);
    EXPECT_EQ(data.m_aLoads[0].m_nLoadNumber, 0);
    // All 31 bytes hold an N, so the name is cut to the 30 characters that fit before a terminator
    // and does not run on into the next field.
    EXPECT_EQ(data.m_aLoads[0].m_strLoadName, QString(30, 'N'));
    EXPECT_EQ(data.m_aLoads[0].m_Override.m_nNode, 0) << "the unknown override device is cleared";
    EXPECT_EQ(data.m_aLoads[0].m_Override.m_nSysUnit, 95);
    EXPECT_EQ(data.m_aLoads[1].m_nLoadNumber, 0xFFFF);
    EXPECT_EQ(entries[0].m_nNode, 7);
    // The rejected entries become free slots at their own places, with the node cleared as well.
    for (int m = 1; m < 4; ++m)
        EXPECT_EQ((std::vector<int>{entries[m].m_nLoadNumber, entries[m].m_nNode}), (std::vector<int>{0xFFFF, 0}))
            << "entry " << m + 1;
    EXPECT_EQ(Bindings(), QStringList{"VN36B_1.nvoDlcShed_0_0 -> VAV_7.nviDlcShed 17 -500"});
    // Still 1: the refused entry neither raised the count held by the other control nor took it
    // away.
    EXPECT_EQ(ShedCount("VAV_9"), 1);
}

TEST_F(DlcUploadTest, AnUnknownGlobalScheduleStoresNothingAndAFailedUploadIsTold)
{
    std::vector<uint8_t> image = EmptyImage();
    // Writes key 3 into the first four bytes, low byte first. The test has stored no global
    // schedule with that key, so the reference cannot be resolved.
    qToLittleEndian<uint32_t>(3, image.data());
    OnDevice(image);
    const QString stored = StoredFiles();
    int code = 0;
    EXPECT_EQ(Upload(&code), 0);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(StoredFiles(), stored);

    // With the link closed there is no image to judge. The code was 1 after the call before, so
    // the 0 below shows that it is written on this path too, and the message box tells of the
    // failure.
    link.CloseComm(1);
    EXPECT_EQ(Upload(&code), 0);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(messages().lastText(), "Unable to upload the DLC configuration from Vireon36B");
}

// --- repair after a deletion ---

TEST_F(DlcUploadTest, RepairDropsEveryReferenceToTheDeletedController)
{
    // Spreads references over three controllers: loads 2 and 6 and entry 0 use vav, load 4 and the
    // pulse meter use meter, and entry 1 uses plant. Each deletion then has something to clear and
    // something that must stay.
    Store([&](vn36b::CDlcSheetData& sheet) {
        vn36b::CDlcConfigData& data = sheet.m_DlcData;
        data.m_nPulseMeterSubnet = meter.Subnet_ID;
        data.m_nPulseMeterNode = meter.Controller_ID;
        data.m_bServiceDisable = 1;
        data.m_nOccupiedPeakSetpoint = 4321;
        for (int n : {2, 6}) {
            data.m_aLoads[n].m_nLoadNumber = uint16_t(n);
            data.m_aLoads[n].m_Override = {1, vav.Subnet_ID, vav.Controller_ID, 0, 12, 1, 1, 1.5f, 9.5f, 62, 64, {}, {}, {}};
        }
        // Load 4 keeps its unused number, so the second deletion shows that an override device is
        // cleared even in a load that is not configured.
        data.m_aLoads[4].m_Override = {1, meter.Subnet_ID, meter.Controller_ID, 0, 12, 1, 1, 1.5f, 9.5f, 62, 64, {}, {}, {}};
        sheet.m_LoadObjects[0] = {4, vav.Subnet_ID, vav.Controller_ID, 0};
        sheet.m_LoadObjects[1] = {4, plant.Subnet_ID, plant.Controller_ID, 2};
    });
    // An unrelated controller: nothing changes and the host is not told.
    EXPECT_EQ(vn36b::RepairConfiguration(context, other), 1);
    EXPECT_TRUE(Reported().isEmpty());
    EXPECT_EQ(messages().count(), 0);

    EXPECT_EQ(vn36b::RepairConfiguration(context, vav), 1);
    vn36b::DlcLoadObjectEntry entries[vn36b::kDlcLoadObjects];
    vn36b::CDlcConfigData data = StoredData(entries);
    for (int n : {2, 6}) {
        EXPECT_EQ(data.m_aLoads[n].m_nLoadNumber, n) << "the load stays";
        // Dropping the device resets the whole override point, with the enable flag, both units
        // and the limits, so no limit is left that belongs to a point no longer there.
        EXPECT_EQ(data.m_aLoads[n].m_Override.m_nNode, 0);
        EXPECT_EQ(data.m_aLoads[n].m_Override.m_bEnabled, 0);
        EXPECT_EQ(data.m_aLoads[n].m_Override.m_nSysUnit, 95);
        EXPECT_EQ(data.m_aLoads[n].m_Override.m_nDisplayUnit, 95);
        EXPECT_EQ(data.m_aLoads[n].m_Override.m_fAboveLimit, 0.f);
    }
    EXPECT_EQ(data.m_aLoads[4].m_Override.m_nNode, 21);
    // The point's units are 62 and 64, Celsius and Fahrenheit, so a repair that loaded in the
    // window mode and saved without converting back would leave 49.1 here instead of 9.5.
    EXPECT_EQ(data.m_aLoads[4].m_Override.m_fAboveLimit, 9.5f) << "the limits pass unconverted";
    EXPECT_EQ((std::vector<int>{entries[0].m_nLoadNumber, entries[0].m_nNode}), (std::vector<int>{0xFFFF, 0}));
    EXPECT_EQ(entries[1].m_nNode, 8);
    EXPECT_EQ(Reported(), QStringList{"VN36B_1=1"});
    // Losing an override device or a shed target is repaired without a message; the warning below
    // belongs to the pulse meter.
    EXPECT_EQ(messages().count(), 0);

    // Empties the list so that the notice expected after the second repair cannot be the one from
    // the first.
    Reported().clear();
    EXPECT_EQ(vn36b::RepairConfiguration(context, meter), 1);
    EXPECT_EQ(messages().lastText(), "You have deleted the VN36C configured as the pulse meter in Vireon36B DLC."
                                     "Vireon36B no longer has a valid power meter input");
    EXPECT_TRUE(messages().messages().back().type & platform::MB_ICONWARNING);
    data = StoredData();
    EXPECT_EQ(data.m_nPulseMeterNode, 0);
    EXPECT_EQ(data.m_nPulseMeterSubnet, 0);
    EXPECT_EQ(data.m_aLoads[4].m_Override.m_nNode, 0);
    EXPECT_EQ(data.m_bServiceDisable, 1) << "a disabled service stays disabled";
    EXPECT_EQ(data.m_nOccupiedPeakSetpoint, 4321u);
    EXPECT_EQ(Reported(), QStringList{"VN36B_1=1"});
}

TEST_F(DlcUploadTest, ARepairWhoseWriteIsRefusedSaysSoAndTellsTheHostNothing)
{
    Store([&](vn36b::CDlcSheetData& sheet) {
        sheet.m_DlcData.m_aLoads[2].m_nLoadNumber = 2;
        sheet.m_DlcData.m_aLoads[2].m_Override = {1, vav.Subnet_ID, vav.Controller_ID, 0, 12, 1, 1, 1.5f, 9.5f, 62, 64,
                                                  {}, {}, {}};
    });
    const QString before = StoredFiles();
    // Refuses writes to the table that holds the file variables. The repair must then return 0 and
    // stay silent to the host, since a notice would announce a change that was not stored.
    RefuseWrites("Controller_File_Variable_Data", "1");
    EXPECT_EQ(vn36b::RepairConfiguration(context, vav), 0);
    AllowWrites();
    EXPECT_EQ(StoredFiles(), before);
    EXPECT_TRUE(Reported().isEmpty()) << Reported().join(", ").toStdString();
}

} // namespace

// The exports that keep the demand-limit data in step each write in one store: refused at any row,
// they keep nothing, say so once naming the VN36B and tell the host nothing; the call after it stores
// what a call that met no refusal stores.
TEST_F(DlcUploadTest, EachExportWritesInOneStore)
{
    // Sends the notices of this test to StoreHost in place of the fixture's own callback.
    context.m_pfnControllerChanged = &StoreHost::Notify;
    // The cases that store a sheet share this data: a pulse meter, one load with an override
    // device, and entries for a whole controller and for a control loop.
    const auto loads = [&](vn36b::CDlcSheetData& sheet) {
        vn36b::CDlcConfigData& data = sheet.m_DlcData;
        data.m_nPulseMeterSubnet = meter.Subnet_ID;
        data.m_nPulseMeterNode = meter.Controller_ID;
        data.m_aLoads[1].m_nLoadNumber = 1;
        data.m_aLoads[1].m_strLoadName = "Chillers";
        data.m_aLoads[1].m_Override = {1, vav.Subnet_ID, vav.Controller_ID, 0, 12, 0, 0, -2.5f, 75.25f, 95, 95, {}, {}, {}};
        sheet.m_LoadObjects[0] = {1, vav.Subnet_ID, vav.Controller_ID, 0};
        sheet.m_LoadObjects[1] = {1, plant.Subnet_ID, plant.Controller_ID, 4};
    };
    // A case consists of its preparation, the call under test and a check that holds once the call
    // has taken effect. The check must be false after the preparation, or it could not tell a
    // stored result from a refused one.
    const struct {
        const char* name;
        const char* owner; // whose store it is
        std::function<void()> setUp;
        std::function<void()> call;
        std::function<bool()> stored;
    } cases[] = {
        {"upload", "VN36B_1",
         [&] {
             Store(loads);
             std::vector<uint8_t> image(vn36b::kDlcImageSize);
             // A failing ASSERT inside a lambda leaves the lambda and not the test, so the loop
             // below would still go on with this case.
             ASSERT_EQ(vn36b::PreCommission(context, image.data()), 1);
             OnDevice(image);
             // Without this reset the data to be uploaded would already be stored, and the upload
             // would have less to write.
             Store([](vn36b::CDlcSheetData& sheet) {
                 sheet.m_DlcData = vn36b::CDlcConfigData();
                 std::fill(std::begin(sheet.m_LoadObjects), std::end(sheet.m_LoadObjects),
                           vn36b::DlcLoadObjectEntry());
             });
         },
         [&] {
             int code = 0;
             Upload(&code);
         },
         [&] { return Bindings().size() == 2; }},
        {"repair", "VN36B_1", [&] { Store(loads); }, [&] { vn36b::RepairConfiguration(context, vav); },
         [&] { return StoredData().m_aLoads[1].m_Override.m_nNode == 0; }},
        {"load bindings removed", "VN36B_1",
         [&] {
             int code = 0;
             Store(loads);
             std::vector<uint8_t> image(vn36b::kDlcImageSize);
             ASSERT_EQ(vn36b::PreCommission(context, image.data()), 1);
             OnDevice(image);
             // A successful upload makes the bindings that this case removes, and the size check
             // guards against a run with nothing to remove.
             ASSERT_EQ(Upload(&code), 1);
             ASSERT_EQ(Bindings().size(), 2);
         },
         [&] { vn36b::RemoveVN36BLoadBindings(context); }, [&] { return Bindings().isEmpty(); }},
        // The power master's bindings renewed: its own store.
        {"power master's bindings", "PM", [&] { ASSERT_EQ(Db().UpdatePowerMaster(kNetwork, meter.Subnet_ID, meter.Controller_ID), 1); },
         [&] { vn36b::CreateBindingsDuringAdd(context, kNetwork); }, [&] { return !Bindings().isEmpty(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp();
        // The preparation ran once for all turns, so a refused call has to leave the state as it
        // found it; otherwise the next turn would start from half a change.
        const int rows = RefuseEachRowInTurn(c.owner, [&](const StoreTurn& turn) { turn(c.call, c.stored); });
        // With a single row a call could not be stopped halfway, and the case would say nothing
        // about several writes being kept or dropped together.
        EXPECT_GT(rows, 1);
    }
}
