// The VN36C's counters and run times against a simulated plant controller: which counters and loops
// the project's configuration offers, the loop's block of "FT_Runtime" written by file transfer, and
// a write the device does not take.
#include "../../tests/CommissioningFixture.h"
#include "CCorvexProjectDatabase.h"
#include "CVN36CResetCountersRuntimesDlg.h"
#include "CommissioningStrings.h"
#include "ControllerModels.h"
#include "ProjectRecords.h"
#include "Screenshot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Run times of loop 3 (block 2): stages 1 and 2 at 100 and 200 hours; of loop 8 (block 7): stage 1
// at 7 (no output drives it) and stage 3 at 300.
std::string runtimeFile()
{
    // Two digits a byte, so 640 digits are the 320 bytes of file 4: ten blocks of 32 bytes, one
    // for each loop.
    std::string hex(640, '0');
    // Block 2 starts at byte 2 * 32 = 64. Each stage takes two bytes, high byte first: 0064 is 100
    // and 00c8 is 200.
    hex.replace(2 * 64, 8, "006400c8");
    // Block 7 starts at byte 7 * 32 = 224, and its first three stages are 0007, 0000 and 012c,
    // which are 7, 0 and 300.
    hex.replace(2 * 224, 12, "00070000012c");
    return hex;
}

// AHU has the run-time file, BARE answers but has no such file, and GONE does not answer. The text
// is put together at run time because it contains the image from runtimeFile().
std::string site()
{
    return "device AHU type=30 neuron=04A5C1000D01 domain=123456 subnet=1 node=1\n"
           "  nv 5 nroPgmVer 6 000000000501\n"
           "  nv 184 nvoCounter_0 2 0010\n"
           "  nv 185 nvoCounter_1 2 0020\n"
           "  nv 181 nviCounterEnable_1 1 00\n"
           "  file 4 320 " +
           runtimeFile() +
           "\n"
           "device BARE type=30 neuron=04A5C1000D02 domain=123456 subnet=1 node=2\n"
           "  nv 5 nroPgmVer 6 000000000501\n"
           "device GONE type=30 neuron=04A5C1000D03\n"
           "  fault no-answer\n";
}

// Text in a field of size bytes at offset of a zeroed image of length bytes, as hex.
QString textImage(int length, std::initializer_list<std::pair<int, const char*>> texts)
{
    // The bytes around a text stay zero, which also ends it. Each text must fit inside the image,
    // since replacing beyond the end would make the array longer.
    QByteArray bytes(length, '\0');
    for (const auto& [offset, text] : texts)
        bytes.replace(offset, int(qstrlen(text)), text);
    return QString::fromLatin1(bytes.toHex());
}

} // namespace

// Configures AHU_1 in the project database and leaves AHU_2 and AHU_3 bare. What the dialog offers
// then comes from the project, and the values from the device. Writes are checked in the
// simulator's own file 4 through Block() and Bytes(), not in what the dialog shows.
class VN36CResetCountersRuntimesTest : public commissioningtest::CommissioningTest {
protected:
    const char* Site() const override
    {
        // Static, because the pointer returned has to stay valid after the call; a local string
        // would be gone by then.
        static const std::string text = site();
        return text.c_str();
    }
    void SetUp() override
    {
        CommissioningTest::SetUp();
        for (const auto& [name, neuron] : {std::pair{"AHU_1", "04A5C1000D01"}, std::pair{"AHU_2", "04A5C1000D02"},
                                           std::pair{"AHU_3", "04A5C1000D03"}})
            ASSERT_NE(AddController(name, ctype::VN36C, neuron), nullptr);
        // Inputs 2 and 6 count pulses (slow, fast); loops 3 and 8 drive outputs.
        Fv("Digital_Input_Config", "0005000000060000");
        // The names of entries 10 and 14 (inputs 2 and 6), 33 bytes an entry after the 3-byte header.
        Fv("User_Attribute_Name_Table", textImage(5118, {{300, "BOILER PULSES"}, {432, "WATER METER"}}));
        // A loop name takes 16 bytes: loop 3 is at 2 * 16 = 32 and loop 8 at 7 * 16 = 112.
        Fv("Object_Name_Table", textImage(800, {{32, "HEATING"}, {112, "CHILLER"}}));
        // The outputs of the stages start at the third byte. Loop 3 has 05 and 06 there, so stages
        // 1 and 2 are driven; loop 8 has 00, 00 and 07, so only its stage 3 is.
        Fv("Flexible_Loop_Config3", "0100050600000000000000000000000000000000");
        Fv("Flexible_Loop_Config8", "0201000007000000000000000000000000000000");
        // A loop of a type without an output is not offered.
        Fv("Flexible_Loop_Config5", "0300000000000000000000000000000000000000");
        testsupport::messages().clear();
    }
    // Stores the image for AHU_1, whatever the test opens. A failed assertion leaves this helper
    // alone, not the SetUp() that called it.
    void Fv(const char* name, const QString& image)
    {
        ControllerData record;
        FillControllerData(*m_network->FindController("AHU_1"), record);
        ASSERT_TRUE(Current()->ProjectDatabase()->SetFVDataInProjDbs(record.Network_ID, record.Subnet_ID,
                                                                     record.Controller_ID, name, image));
    }
    // Reports a missing widget by name before the caller uses the null pointer.
    template <class T> static T* Find(QWidget& dialog, const QString& name)
    {
        T* widget = dialog.findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    static QString Runtime(QWidget& dialog, int stage)
    {
        return Find<QLineEdit>(dialog, QStringLiteral("RuntimeValue%1").arg(stage))->text();
    }
    // Takes the loop counted from 0, so loop 8 is block 7; the result is 64 hex digits.
    std::string Block(int loop) { return lonproto::hex(Bytes(loop * 32, 32)); }
    lonproto::Bytes Bytes(int offset, int size)
    {
        const lonproto::Bytes& file = Device("AHU").files[4];
        return lonproto::Bytes(file.begin() + offset, file.begin() + offset + size);
    }
};

TEST_F(VN36CResetCountersRuntimesTest, CountersAndLoopsComeFromTheConfigurationAndValuesFromTheDevice)
{
    CVN36CResetCountersRuntimesDlg dialog("AHU_1");
    ASSERT_EQ(dialog.OnInitDialog(), 1);
    EXPECT_EQ(Find<QLabel>(dialog, "CounterLabel1")->text(), "BOILER PULSES");
    EXPECT_EQ(Find<QLabel>(dialog, "CounterLabel2")->text(), "WATER METER");
    EXPECT_EQ(Find<QLineEdit>(dialog, "CounterValue1")->text(), "16");
    EXPECT_EQ(Find<QLineEdit>(dialog, "CounterValue2")->text(), "32");
    EXPECT_TRUE(Find<QCheckBox>(dialog, "CounterEnable1")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>(dialog, "CounterEnable2")->isChecked());

    QComboBox* loops = Find<QComboBox>(dialog, "LoopCombo");
    ASSERT_EQ(loops->count(), 2);
    EXPECT_EQ(loops->itemText(0), "HEATING");
    EXPECT_EQ(loops->itemText(1), "CHILLER");
    // Maps a row of the combo box to its loop, counted from 0: row 0 is loop 3 and row 1 is loop
    // 8. The place after the last loop offered holds -1.
    EXPECT_EQ((std::vector<int>(dialog.LoopNumbers().begin(), dialog.LoopNumbers().begin() + 3)),
              (std::vector<int>{2, 7, -1}));
    EXPECT_EQ(Runtime(dialog, 1), "100");
    EXPECT_EQ(Runtime(dialog, 2), "200");
    EXPECT_TRUE(Find<QLineEdit>(dialog, "RuntimeValue2")->isEnabled());
    EXPECT_FALSE(Find<QLineEdit>(dialog, "RuntimeValue3")->isEnabled()) << "no output drives stage 3 of loop 3";
    EXPECT_EQ(Find<QLabel>(dialog, "RuntimeLabel5")->text(), "ControlLoop3_SEQ1_STAGE1");
    // Nothing has been edited yet, so there is nothing to set, while clearing needs no edit.
    EXPECT_FALSE(Find<QPushButton>(dialog, "RuntimeSet")->isEnabled());
    EXPECT_TRUE(Find<QPushButton>(dialog, "RuntimeClear")->isEnabled());
    EXPECT_TRUE(testsupport::messages().texts().isEmpty()) << testsupport::messages().texts().join('\n').toStdString();
    testsupport::screenshot(&dialog, "VN36CResetCountersRuntimes");
}

TEST_F(VN36CResetCountersRuntimesTest, SetWritesTheLoopsOwnBlockAndKeepsStagesWithoutAnOutput)
{
    CVN36CResetCountersRuntimesDlg dialog("AHU_1");
    ASSERT_EQ(dialog.OnInitDialog(), 1);
    Find<QComboBox>(dialog, "LoopCombo")->setCurrentIndex(1);
    EXPECT_EQ(Find<QLabel>(dialog, "RuntimeLabel3")->text(), "ControlLoop8_EPID_STAGE3");
    EXPECT_EQ(Runtime(dialog, 3), "300");
    QLineEdit* stage3 = Find<QLineEdit>(dialog, "RuntimeValue3");
    stage3->clear();
    // Typed key by key as a user would do it: setText() does not emit textEdited, key presses do.
    QTest::keyClicks(stage3, "500");
    ASSERT_TRUE(Find<QPushButton>(dialog, "RuntimeSet")->isEnabled());
    const std::string before = lonproto::hex(Device("AHU").files[4]);
    Find<QPushButton>(dialog, "RuntimeSet")->click();
    EXPECT_TRUE(testsupport::messages().texts().isEmpty()) << testsupport::messages().texts().join('\n').toStdString();
    // Block 7 only: stage 1 keeps the device's 7 hours, stage 3 takes 500.
    std::string expected = before;
    // The twelve digits are 0007, 0000 and 01F4, which is 500. Comparing the whole file afterwards
    // also catches a write into another loop's block.
    expected.replace(2 * 224, 12, "000700000" "1F4");
    EXPECT_EQ(lonproto::hex(Device("AHU").files[4]), expected);
    EXPECT_FALSE(Find<QPushButton>(dialog, "RuntimeSet")->isEnabled());

    Find<QPushButton>(dialog, "RuntimeClear")->click();
    // Clear zeroes the whole block, including the 7 hours of stage 1 that Set had kept.
    EXPECT_EQ(Block(7), std::string(64, '0'));
    EXPECT_EQ(Bytes(64, 4), (lonproto::Bytes{0x00, 0x64, 0x00, 0xC8})) << "loop 3 untouched";
    EXPECT_EQ(Runtime(dialog, 3), "0");
}

TEST_F(VN36CResetCountersRuntimesTest, AWriteTheDeviceDoesNotTakeLeavesTheImageAsTheDeviceHoldsIt)
{
    CVN36CResetCountersRuntimesDlg dialog("AHU_1");
    ASSERT_EQ(dialog.OnInitDialog(), 1);
    const QString image = dialog.Image();
    Find<QLineEdit>(dialog, "RuntimeValue1")->setText("1");
    // Switched on after the dialog has read its values, so it is the write that fails and not the
    // opening.
    Device("AHU").faults.noAnswer = true;
    Find<QPushButton>(dialog, "RuntimeClear")->click();
    EXPECT_FALSE(testsupport::messages().texts().isEmpty());
    // The dialog may take over the cleared block only once the device has accepted it; otherwise
    // the next write would start from values the device does not hold.
    EXPECT_EQ(dialog.Image(), image);

    // A later Set of another loop does not carry the failed clear along.
    Device("AHU").faults.noAnswer = false;
    testsupport::messages().clear();
    Find<QComboBox>(dialog, "LoopCombo")->setCurrentIndex(1);
    Find<QLineEdit>(dialog, "RuntimeValue3")->clear();
    QTest::keyClicks(Find<QLineEdit>(dialog, "RuntimeValue3"), "301");
    Find<QPushButton>(dialog, "RuntimeSet")->click();
    EXPECT_TRUE(testsupport::messages().texts().isEmpty()) << testsupport::messages().texts().join('\n').toStdString();
    EXPECT_EQ(Bytes(64, 4), (lonproto::Bytes{0x00, 0x64, 0x00, 0xC8}));
    // Stage 3 of loop 8 is at 224 + 2 * 2 = 228, and 301 is 012D.
    EXPECT_EQ(Bytes(228, 2), (lonproto::Bytes{0x01, 0x2D}));
}

TEST_F(VN36CResetCountersRuntimesTest, WithoutTheDevicesRunTimesNothingCanBeSetOrCleared)
{
    // The project configures loops for AHU_2 too, but its device has no run-time file.
    for (const char* fv : {"Flexible_Loop_Config3"}) {
        ControllerData record;
        FillControllerData(*m_network->FindController("AHU_2"), record);
        ASSERT_TRUE(Current()->ProjectDatabase()->SetFVDataInProjDbs(
            record.Network_ID, record.Subnet_ID, record.Controller_ID, fv, "0100050600000000000000000000000000000000"));
    }
    CVN36CResetCountersRuntimesDlg dialog("AHU_2");
    ASSERT_EQ(dialog.OnInitDialog(), 1);
    // The loop comes from the project and is offered although its run times could not be read. The
    // empty image is what keeps Set and Clear off, as a write would have no block to start from.
    EXPECT_EQ(Find<QComboBox>(dialog, "LoopCombo")->count(), 1);
    EXPECT_TRUE(dialog.Image().isEmpty());
    EXPECT_FALSE(Find<QPushButton>(dialog, "RuntimeSet")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>(dialog, "RuntimeClear")->isEnabled());
    // Without counter inputs the counter rows are off.
    EXPECT_FALSE(Find<QPushButton>(dialog, "CounterSet1")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>(dialog, "CounterRefresh")->isEnabled());

    testsupport::messages().clear();
    CVN36CResetCountersRuntimesDlg silent("AHU_3");
    // A silent device ends the dialog from within exec(), with one message and no input from the
    // user.
    EXPECT_EQ(silent.exec(), QDialog::Rejected);
    EXPECT_EQ(testsupport::messages().texts(), QStringList{commstr::NODE_NOT_RESPONDING});
}
