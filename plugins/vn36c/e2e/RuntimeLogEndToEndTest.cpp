// The plant controller's runtime log exports of the shipped module as the logs viewer calls them,
// against the simulated VN36C in process and over UDP: the configured stages named from the project,
// the hours of the chosen ones read from the device's "FT_Runtime" (file 4; stage n of loop L holds
// L x 100 + n hours), retried through failures; a transfer that keeps failing and a silent device are
// told.
#include "CLogViewDlg.h"
#include "CSpreadSheet.h"
#include "PluginCall.h"
#include "PluginExports.h"
#include "PollingClock.h"
#include "VN36CFixture.h"

namespace {

using pluginkit::CConfigImage;
using pluginkit::ImageKind;

QByteArray RuntimeHours()
{
    QByteArray hours;
    for (int loop = 1; loop <= 10; ++loop)
        for (int n = 1; n <= 16; ++n) {
            const int value = loop * 100 + n;
            hours += char(value >> 8);
            hours += char(value & 0xFF);
        }
    return hours;
}

class RuntimeLogEndToEnd : public VN36CTest {
protected:
    QByteArray SiteText() const override
    {
        return QByteArray("device VN36C_1 type=30 state=4 domain=123456 subnet=1 node=12 neuron=") + kNeuron + "\n  file 4 320 " +
               RuntimeHours().toHex() + "\n";
    }
    void SetUp() override
    {
        VN36CTest::SetUp();
        ASSERT_TRUE(module.Load());
        readSections = module.Resolve<ReadConfiguredLogSectionsFn>(pluginexports::ReadConfiguredLogSections);
        readHours = module.Resolve<GetRuntimeLogDataFn>(pluginexports::GetRuntimeLogData);
        ASSERT_TRUE(readSections && readHours);
        messages().clear();
    }
    // The hours of the selection into a buffer sized, as the viewer sizes it, by the selected names
    // (one a number unless given) and one longer: nothing may be written past.
    int Hours(const QByteArray& selected, std::vector<std::uint16_t>& hours, int names = -1)
    {
        LogViewRequest request;
        request.Controller = VN36C();
        QByteArray numbers = selected;
        request.pSelectedNumbers = &numbers;
        QStringList selectedNames;
        for (int i = 0; i < (names < 0 ? selected.size() : names); ++i)
            selectedNames << QStringLiteral("stage %1").arg(i + 1);
        request.pSelectedNames = &selectedNames;
        hours.assign(std::size_t(selectedNames.size()) + 1, 0xFFFF);
        void* buffer = hours.data();
        const int result = readHours(&request, &buffer);
        EXPECT_EQ(hours.back(), 0xFFFF) << "written past the selection";
        hours.pop_back();
        return result;
    }
    void ExpectTheChosenStagesHours()
    {
        std::vector<std::uint16_t> hours;
        EXPECT_EQ(Hours(QByteArray("\x00\x11\x9f", 3), hours), 1);
        EXPECT_EQ(hours, (std::vector<std::uint16_t>{101, 202, 1016}));
        EXPECT_EQ(messages().count(), 0) << messages().texts().join("; ").toStdString();
    }

    pluginkit::PluginCall module{QStringLiteral("VN36CController")};
    ReadConfiguredLogSectionsFn readSections = nullptr;
    GetRuntimeLogDataFn readHours = nullptr;
};

using RuntimeLogInProcess = plugintest::AtSite<RuntimeLogEndToEnd, plugintest::Site::InProcess>;
// Over UDP the transfer's waits run on a clock that polls the link.
class RuntimeLogOverUdp : public plugintest::AtSite<RuntimeLogEndToEnd, plugintest::Site::Udp> {
protected:
    testsupport::PollingClock m_pollingClock{[this] { return LonsimAnswerAwaited(); }};
};

TEST_F(RuntimeLogInProcess, TheConfiguredStagesAreNamedByTheirLoopAndGroup)
{
    QByteArray numbers;
    QStringList names{"left from before"};
    EXPECT_EQ(readSections(0, VN36C(), &numbers, &names), 1);
    EXPECT_TRUE(numbers.isEmpty()) << "no loop has a stage output";
    EXPECT_TRUE(names.isEmpty());

    EditStored(VN36C(), ImageKind::FV, QStringLiteral("Flexible_Loop_Config1"),
               [](CConfigImage& i) { ASSERT_TRUE(i.SetByte(QStringLiteral("DO_Index11"), 12)); });
    EditStored(VN36C(), ImageKind::FV, QStringLiteral("Flexible_Loop_Config10"),
               [](CConfigImage& i) { ASSERT_TRUE(i.SetByte(QStringLiteral("DO_Index16"), 255)); });
    EditStored(VN36C(), ImageKind::FV, QStringLiteral("Object_Name_Table"), [](CConfigImage& i) {
        ASSERT_TRUE(i.SetText(QStringLiteral("FlexibleControlLoopName_1"), QStringLiteral("AHU1")));
        ASSERT_TRUE(i.SetText(QStringLiteral("FlexibleControlLoopName_10"), QString()));
    });
    EXPECT_EQ(readSections(7, VN36C(), &numbers, &names), 1);
    EXPECT_EQ(numbers, QByteArray("\x0a\x9f", 2));
    EXPECT_EQ(names, QStringList({"AHU1:SEQ2_stage3", ":SEQ3_stage4"}));
}

TEST_F(RuntimeLogInProcess, TheChosenStagesHoursComeFromTheDeviceInTheirOrder)
{
    ExpectTheChosenStagesHours();
    std::vector<std::uint16_t> hours;
    EXPECT_EQ(readHours(nullptr, nullptr), 0);
    LogViewRequest noSelection;
    noSelection.Controller = VN36C();
    void* buffer = hours.data();
    EXPECT_EQ(readHours(&noSelection, &buffer), 0);
}

// The buffer holds one count per selected name: more numbers than names write no more than the names.
TEST_F(RuntimeLogInProcess, NoMoreHoursAreWrittenThanTheSelectionHasNames)
{
    std::vector<std::uint16_t> hours;
    EXPECT_EQ(Hours(QByteArray("\x00\x11\x9f", 3), hours, 2), 1);
    EXPECT_EQ(hours, (std::vector<std::uint16_t>{101, 202}));
    EXPECT_EQ(Hours(QByteArray("\x11", 1), hours, 3), 1);
    EXPECT_EQ(hours, (std::vector<std::uint16_t>{202, 0xFFFF, 0xFFFF})) << "no number, nothing written";
}

TEST_F(RuntimeLogOverUdp, TheChosenStagesHoursComeFromTheDeviceInTheirOrder)
{
    ExpectTheChosenStagesHours();
}

// The transfer's position refused: twice is retried, a third time is the last.
TEST_F(RuntimeLogInProcess, TwoFailedAttemptsAreRetriedAThirdIsTold)
{
    const struct {
        int refusals;
        int result;
        QStringList told;
    } cases[] = {{2, 1, {}}, {3, 0, {"Error in reading Control Loop Names from VN36C Controller"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusals);
        messages().clear();
        Devices().device(kName)->faults.refuseFilePositions = c.refusals;
        std::vector<std::uint16_t> hours;
        EXPECT_EQ(Hours(QByteArray("\x11", 1), hours), c.result);
        if (c.result == 1) {
            EXPECT_EQ(hours, std::vector<std::uint16_t>{202});
        }
        EXPECT_EQ(messages().texts(), c.told);
        Devices().device(kName)->faults = {};
    }
}

TEST_F(RuntimeLogInProcess, ASilentDeviceGivesNothingAndIsTold)
{
    Devices().device(kName)->faults.noAnswer = true;
    std::vector<std::uint16_t> hours;
    EXPECT_EQ(Hours(QByteArray("\x11", 1), hours), 0);
    EXPECT_EQ(hours, std::vector<std::uint16_t>{0xFFFF});
    EXPECT_EQ(messages().texts(), QStringList{"Error in reading Control Loop Names from VN36C Controller"});
}

// The logs viewer's view of the runtime log reads the hours through the shipped module: every chosen
// stage's row, however many there are.
TEST_F(RuntimeLogInProcess, TheLogViewShowsTheChosenStagesHours)
{
    QStringList names{"AHU1:EPID_stage1", "AHU2:EPID_stage2", "Loop10:SEQ3_stage4"};
    QByteArray numbers("\x00\x11\x9f", 3);
    auto request = std::make_unique<LogViewRequest>();
    request->Controller = VN36C();
    request->pSelectedNames = &names;
    request->pSectionNames = &names;
    request->pSelectedNumbers = &numbers;
    request->pSectionNumbers = &numbers;
    qenlogs::CLogViewDlg view(std::move(request));
    ASSERT_TRUE(view.OnInitDialog()) << messages().texts().join("; ").toStdString();
    EXPECT_EQ(view.windowTitle(), "Run Time History Log For - VN36C_1");
    EXPECT_EQ(view.Sheet()->VisibleRows(), 15) << "as the building manager's";
    pluginkit::CSpreadSheet* sheet = view.Sheet();
    QStringList rows;
    for (int row = 1; row <= 3; ++row) {
        QStringList cells;
        for (int c = 1; c <= sheet->ColumnCount(); ++c) {
            sheet->SetCol(c);
            sheet->SetRow(row);
            cells << sheet->Text();
        }
        rows << cells.join(" | ");
    }
    EXPECT_EQ(rows, QStringList({"AHU1:EPID_stage1 | 101", "AHU2:EPID_stage2 | 202", "Loop10:SEQ3_stage4 | 1016"}));
    EXPECT_EQ(messages().count(), 0);
}

// However few stages are chosen, the view opens as high as the building manager's, for fifteen rows;
// more than fifteen are all shown.
TEST_F(RuntimeLogInProcess, TheLogViewOpensAsHighForOneStageAsForFifteen)
{
    struct Shown {
        int rows, height;
    };
    const auto open = [&](int stages) {
        QStringList names;
        QByteArray numbers;
        for (int n = 0; n < stages; ++n) {
            names << QStringLiteral("Loop%1:stage%2").arg(n / 16 + 1).arg(n % 16 + 1);
            numbers += char(n);
        }
        auto request = std::make_unique<LogViewRequest>();
        request->Controller = VN36C();
        request->pSelectedNames = &names;
        request->pSectionNames = &names;
        request->pSelectedNumbers = &numbers;
        request->pSectionNumbers = &numbers;
        qenlogs::CLogViewDlg view(std::move(request));
        EXPECT_TRUE(view.OnInitDialog()) << stages << messages().texts().join("; ").toStdString();
        return Shown{view.Sheet()->VisibleRows(), view.height()};
    };
    const Shown one = open(1), fifteen = open(15), twenty = open(20);
    EXPECT_EQ(one.rows, 15);
    EXPECT_EQ(one.height, fifteen.height);
    EXPECT_EQ(twenty.rows, 20);
    EXPECT_GT(twenty.height, fifteen.height);
    EXPECT_EQ(messages().count(), 0) << messages().texts().join("; ").toStdString();
}

} // namespace
