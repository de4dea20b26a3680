// The core's work through the module's exports, loaded by name as the host loads them (the host has a
// QApplication: an export may show a wait cursor).
#include "DlcUploadFixture.h"
#include "PluginCall.h"
#include "ScheduleBindingsFixture.h"
#include "VN36BExports.h"

namespace {

// Calls the export as the host does, with a buffer that the caller owns and sizes.
TEST_F(DlcTest, PreCommissionFillsTheHostsBuffer)
{
    pluginkit::PluginCall call("vn36bconfig");
    ASSERT_TRUE(call.Load());
    auto preCommission = call.Resolve<PreCommissionVN36BFn>(pluginexports::PreCommission);
    ASSERT_NE(preCommission, nullptr);
    // Filled with a value that differs from the expected bytes, so the checks below pass only if
    // the export has really written there.
    std::vector<uint8_t> image(VN36BDemandLimitImageSize, 0xAA);
    EXPECT_EQ(preCommission(vn36b, image.data(), nullptr), 1);
    EXPECT_EQ(U32(image, 0), 0xFFFFFFFFu);
    EXPECT_EQ(image[4295], 1);
    // Without a buffer the export answers 0, its value for failure, and does not write.
    EXPECT_EQ(preCommission(vn36b, nullptr, nullptr), 0);
}

TEST_F(DlcUploadTest, UploadDLCAndCreateBindingsUploadsThroughTheHostsConnection)
{
    // The image has to be on the device before the upload, which reads it from there. The 4 given
    // for the entry comes back in the name of the bound output, nvoDlcShed_4_0.
    std::vector<uint8_t> image = EmptyImage();
    SetEntry(image, 1, 4, "0a0b0c0d0e0f");
    OnDevice(image);
    pluginkit::PluginCall call("vn36bconfig");
    ASSERT_TRUE(call.Load());
    auto upload = call.Resolve<UploadDLCAndCreateBindingsFn>(pluginexports::UploadDLCAndCreateBindings);
    ASSERT_NE(upload, nullptr);
    // Starts at -1, so the 0 expected below must have been stored by the export.
    int code = -1;
    EXPECT_EQ(upload(vn36b, &Report, &code), 1);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Bindings(), QStringList{"VN36B_1.nvoDlcShed_4_0 -> VAV_7.nviDlcShed 17 -500"});
}

TEST_F(ScheduleBindingsTest, CreateScheduleBindingsMarksTargetsChangedAndReportsOnlyWhenAsked)
{
    Assign(5, {{k2410, 0}, {vn36c, 1}});
    pluginkit::PluginCall call("vn36bconfig");
    ASSERT_TRUE(call.Load());
    auto create = call.Resolve<CreateScheduleBindingsFn>(pluginexports::CreateScheduleBindings);
    ASSERT_NE(create, nullptr);
    // The assignments as they were before the change. Empty in the first call, so both devices are
    // new and nothing has to be removed.
    CScheduleAssignMap before;
    QStringList failed;
    EXPECT_EQ(create(vn36b, &before, &Report, 0, &failed), 1);
    EXPECT_TRUE(failed.isEmpty());
    EXPECT_EQ(Bindings().size(), 2);
    EXPECT_TRUE(Reported().isEmpty()) << "flag 0: no callback";
    EXPECT_EQ(StoredState("VN36B_1"), 1);
    EXPECT_EQ(StoredState("T1"), 1);
    EXPECT_EQ(StoredState("C1"), 0) << "a controller never commissioned stays as it is";

    // With the flag, removing reports the commissioned controllers it touched.
    Db().SetControllerConfigState(kNetwork, kSubnet, k2410.Controller_ID, 2);
    // The project already has state 2 for T1; the test's own copy must agree, since the entry of
    // the earlier assignment is made from it.
    k2410.Config_State = 2;
    before["G5"].push_back(Entry(k2410, 5));
    Assign(5, {{vn36c, 1}});
    vn36b.Config_State = 2;
    EXPECT_EQ(create(vn36b, &before, &Report, 1, &failed), 1);
    // The call uses up the map it is given, which is why it can be filled afresh for the third
    // call. T1 was in the earlier map but is no longer assigned, so its binding goes and that of
    // C1 remains.
    EXPECT_TRUE(before.empty());
    EXPECT_EQ(Reported(), QStringList({"VN36B_1=1", "T1=1"}));
    EXPECT_EQ(Bindings(), QStringList{"VN36B_1.nvoTodEventCmd_5_0 -> C1.nviTodEventIn_0 18 -501"});

    // The callback of the call before is not kept for a call without the flag.
    Reported().clear();
    // The roles are swapped: C1 was assigned and T1 is now. The bindings change again, which shows
    // that the silence comes from the flag and not from a lack of work.
    before["G5"].push_back(Entry(vn36c, 5, 1));
    Assign(5, {{k2410, 0}});
    EXPECT_EQ(create(vn36b, &before, &Report, 0, &failed), 1);
    EXPECT_TRUE(Reported().isEmpty());
    EXPECT_EQ(Bindings(), QStringList{"VN36B_1.nvoTodEventCmd_5_0 -> T1.nviOccSchedule 18 -501"});
}

} // namespace
