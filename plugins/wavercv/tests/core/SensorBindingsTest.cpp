// Which controllers a sensor may feed, what a choice in the assigned column does, the bindings that
// follow the slots at Apply, and the one alarm manager of the receiver.
#include "CWirelessReceiver.h"
#include "WavercvFixture.h"

namespace {

using wavercv::CWirelessReceiver;
using wavercv::GridRow;

class SensorBindings : public WavercvTest {
protected:
    CWirelessReceiver& Load() { return LoadReceiver(); }
    // Sensors named S<slot> in the slots, none assigned yet.
    void StoreSensors(std::initializer_list<int> which)
    {
        std::vector<StoredSlot> stored;
        QStringList names(14);
        for (int slot : which) {
            stored.push_back({slot, "012345", 0, 0});
            names[slot] = QStringLiteral("S%1").arg(slot);
        }
        StoreSlots(stored);
        StoreNames(names);
    }
    std::vector<GridRow> Rows() const
    {
        std::vector<GridRow> rows;
        for (int i = 0; i < wavercv::kSensorSlots; ++i)
            if (m_receiver->Slot(i).Used())
                rows.push_back({i, m_receiver->Slot(i).name, m_receiver->Slot(i).address});
        return rows;
    }
    wavercv::ApplyOutcome Apply()
    {
        const wavercv::ApplyOutcome outcome = m_receiver->Apply(Rows(), 24);
        EXPECT_TRUE(outcome.applied) << outcome.error.toStdString();
        return outcome;
    }
    // The sensors of the slots assigned, applied, and the receiver loaded afresh.
    void AssignAndApply(std::initializer_list<std::pair<int, const char*>> choices)
    {
        Load();
        for (const auto& [slot, name] : choices)
            m_receiver->ChooseController(slot, QLatin1String(name));
        Apply();
    }
};

TEST_F(SensorBindings, CandidatesComeInTheModelsOrderAndOneFedByAnotherDeviceIsNotOffered)
{
    Bind("CHC_1", "nvoAlarm", "HMR_Y", "nviAlarm");
    Bind("FCU_B", "nvoAlarm", "HMR_X", "nviAlarm");
    CWirelessReceiver& receiver = Load();
    EXPECT_EQ(receiver.Candidate().names, (QStringList{"DEZAD_1", "UV_A", "VAV_1", "CHC_1", "HYD_2", "FCU_B"}));
    const wavercv::RFControllerEntry* chc = wavercv::FirstEntryNamed(receiver.Candidate().entries, "CHC_1");
    ASSERT_NE(chc, nullptr);
    EXPECT_EQ(chc->alarmManager, "HMR_Y");

    // The VAV II's space temperature comes from the building manager; a slot that points at it keeps it.
    Bind("HMR_Y", "nvoOutsideTemp", "VAV_1", "nviSpaceTemp");
    StoreSensors({0, 1});
    StoreSlots({{1, "012345", 1, 12}});
    Load();
    EXPECT_FALSE(m_receiver->Candidate().names.contains("VAV_1"));
    EXPECT_EQ(m_receiver->Slot(1).assigned, "VAV_1");
    const wavercv::AssignList list = m_receiver->FillAssignListForRow(1);
    EXPECT_EQ(list.items, (QStringList{"UnAssigned", "DEZAD_1", "UV_A", "CHC_1", "HYD_2", "FCU_B", "VAV_1"}));
    EXPECT_EQ(list.selected, 6);
    // The controller another sensor feeds is no longer offered to the others.
    EXPECT_FALSE(m_receiver->FillAssignListForRow(0).items.contains("VAV_1"));
}

TEST_F(SensorBindings, MovingASensorUnbindsItsThreePairsFromOneControllerAndBindsThemToTheOther)
{
    StoreSensors({0, 4});
    AssignAndApply({{4, "UV_A"}});
    EXPECT_EQ(SensorPairs(4, "UV_A"), "111");
    EXPECT_TRUE(Bound(kReceiver, "nvoOccManCmd4", "UV_A", "nviOccManCmd"));
    EXPECT_EQ(SlotImage(4), "012345010548");

    Reports().clear();
    Begin();
    AssignAndApply({{4, "FCU_B"}});
    EXPECT_EQ(SensorPairs(4, "UV_A"), "000");
    EXPECT_EQ(SensorPairs(4, "FCU_B"), "111");
    EXPECT_TRUE(Bound(kReceiver, "nvoOccManCmd4", "FCU_B", "nviManOccCmd"));
    EXPECT_EQ(SlotImage(4), "012345010648");
    // Both are commissioned: each is reported by the binding helper for every pair and by the passes.
    EXPECT_EQ(Reports().count("UV_A|1"), 4) << Reports().join(", ").toStdString();
    EXPECT_EQ(Reports().count("FCU_B|1"), 4) << Reports().join(", ").toStdString();
    EXPECT_EQ(Reports().filter("RF_1").size(), 0) << "the receiver is not configured yet";

    // A sensor renamed on the same controller changes no binding; one deleted unbinds its pairs.
    Begin();
    Load();
    const int bindings = BindingCount();
    std::vector<GridRow> rows = Rows();
    rows[1].name = "Renamed";
    ASSERT_TRUE(m_receiver->Apply(rows, 24).applied);
    EXPECT_EQ(BindingCount(), bindings);
    m_receiver->DeleteSensors({4});
    ASSERT_TRUE(m_receiver->Apply({rows[0]}, 24).applied);
    EXPECT_EQ(SensorPairs(4, "FCU_B"), "000");
    EXPECT_EQ(SlotImage(4), "000000000000");
}

TEST_F(SensorBindings, AControllerOnAnotherSubnetIsStoredAndBoundAsItself)
{
    // HYD_2 is node 8 of subnet 2; node 8 of the receiver's subnet is nobody.
    StoreSensors({2});
    AssignAndApply({{2, "HYD_2"}});
    EXPECT_EQ(SlotImage(2), "012345020848");
    EXPECT_EQ(SensorPairs(2, "HYD_2"), "111");
    Begin();
    CWirelessReceiver& receiver = Load();
    EXPECT_EQ(receiver.Slot(2).assigned, "HYD_2");
    EXPECT_TRUE(receiver.Candidate().names.contains("HYD_2")) << "fed by this receiver, it stays offered";
}

TEST_F(SensorBindings, AChoiceTakesTheControllersAlarmManagerOrWarnsThatThereIsNone)
{
    Bind("UV_A", "nvoAlarm", "HMR_X", "nviAlarm");
    StoreSensors({0});
    CWirelessReceiver& receiver = Load();
    const wavercv::Choice managed = receiver.ChooseController(0, "UV_A");
    EXPECT_EQ(managed.alarmColumn, QString("HMR_X"));
    EXPECT_TRUE(managed.warning.isEmpty());
    EXPECT_EQ(receiver.InUse(), QStringList{"UV_A"});
    const wavercv::Choice unmanaged = receiver.ChooseController(0, "FCU_B");
    EXPECT_EQ(unmanaged.warning, "FCU_B is not bound to any VN36A for alarm.Low battery alarm for the sensor will not "
                                 "be generated.");
    EXPECT_EQ(unmanaged.alarmColumn, QString("UnAssigned"));
    EXPECT_EQ(receiver.InUse(), QStringList{"FCU_B"});
    EXPECT_TRUE(receiver.ChooseController(0, "FCU_B").warning.isEmpty()) << "the same choice again, as the cell is left";
    const wavercv::Choice none = receiver.ChooseController(0, "UnAssigned");
    EXPECT_EQ(none.alarmColumn, QString("UnAssigned"));
    EXPECT_TRUE(receiver.InUse().isEmpty());
    EXPECT_EQ(receiver.Slot(0).node, 0);
}

struct AlarmCase {
    const char* what;
    const char* receiverOn;                           // before the Apply; empty: none
    std::vector<std::pair<int, const char*>> sensors; // slot and its controller
    const char* message;                              // empty: none
    const char* after;                                // where the receiver's alarm goes; empty: nowhere
};

const char* const kManagerXMessage = "Alarm manager for this RF is HMR_X.RF cannot send alarms to multiple HMR "
                                     "controllers.Assign all the VN31s to HMR_X to receive low battery alarms";

// UV_A reports to HMR_X, FCU_B to HMR_Y, DEZAD_1 to nobody.
const AlarmCase kAlarmCases[] = {
    {"ManagersXAndYOnX", "HMR_X", {{0, "UV_A"}, {1, "FCU_B"}}, kManagerXMessage, "HMR_X"},
    {"OnNoneSensorsUnderXThenY", "", {{0, "UV_A"}, {1, "FCU_B"}}, kManagerXMessage, "HMR_X"},
    {"OnXNoSensorWithAManager", "HMR_X", {{0, "DEZAD_1"}}, "", ""},
    {"OnYEverySensorUnderX", "HMR_Y", {{0, "UV_A"}}, "", "HMR_X"},
};

class AlarmManager : public SensorBindings, public ::testing::WithParamInterface<AlarmCase> {};

TEST_P(AlarmManager, TheReceiversAlarmGoesToOneManager)
{
    const AlarmCase& c = GetParam();
    Bind("UV_A", "nvoAlarm", "HMR_X", "nviAlarm");
    Bind("FCU_B", "nvoAlarm", "HMR_Y", "nviAlarm");
    if (*c.receiverOn)
        Bind(kReceiver, "nvoAlarm", c.receiverOn, "nviAlarm");
    StoreSensors({0, 1});
    Load();
    for (const auto& [slot, name] : c.sensors)
        m_receiver->ChooseController(slot, QLatin1String(name));
    const wavercv::ApplyOutcome outcome = Apply();
    EXPECT_EQ(outcome.alarmMessage, c.message);
    for (const char* manager : {"HMR_X", "HMR_Y"})
        EXPECT_EQ(Bound(kReceiver, "nvoAlarm", manager, "nviAlarm"), QLatin1String(c.after) == manager) << manager;
    EXPECT_EQ(m_receiver->ReceiverAlarmManager(), c.after) << "read again after the Apply";
}

INSTANTIATE_TEST_SUITE_P(Cases, AlarmManager, ::testing::ValuesIn(kAlarmCases),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace
