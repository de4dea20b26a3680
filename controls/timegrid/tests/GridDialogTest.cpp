// The grid dialog: its layout by schedule type, organizing, the temporary part and clearing.
#include "CSpreadSheet.h"
#include "TimegridFixture.h"
#include "TimegridIds.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QApplication>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableWidget>

namespace {

using namespace timegrid;
using namespace tgtest;

const QString Empty = QStringLiteral("0000ff");

QStringList rowTexts(const HostedControl& host, int row, int cols)
{
    QStringList texts;
    for (int c = 1; c <= cols; ++c)
        texts << host.text(row, c);
    return texts;
}

TEST(ScheduleGrid, OrganizeSortsEachRowAndTellsTheHost)
{
    HostedControl host;
    host->SetShowOrganize(1);
    // Sunday: 18:00 occupied, empty, 06:00 unoccupied; Monday already in order.
    const QString schedule = QStringLiteral("0000030206") + QStringLiteral("120000") + Empty + QStringLiteral("060001") +
                             repeat(Empty, 3) + QStringLiteral("050003") + QStringLiteral("060000") + repeat(Empty, 52);
    host->SetWholeSchedule(schedule, 0);
    QSignalSpy changes(&*host, &CQENScheduleCtrl::OnChangeSchedule);
    child<QPushButton>(host.grid(), IDC_ORGANIZE)->click();
    EXPECT_EQ(rowTexts(host, 1, 3), (QStringList{"06:00", "18:00", ""}));
    EXPECT_EQ(host->GetState(1, 1), Unoccupied);
    EXPECT_EQ(host->GetState(1, 2), Occupied);
    EXPECT_EQ(host->GetState(1, 3), Unconfigured);
    EXPECT_EQ(rowTexts(host, 2, 2), (QStringList{"05:00", "06:00"}));
    const QString sorted = QStringLiteral("0000030206") + QStringLiteral("060001") + QStringLiteral("120000") +
                           repeat(Empty, 4) + QStringLiteral("050003") + QStringLiteral("060000") + repeat(Empty, 52);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.front().front().toString(), sorted);
    EXPECT_EQ(host.grid()->StoredString(), schedule) << "the button only tells";
    EXPECT_EQ(host->GetWholeSchedule(0), sorted);
    child<QPushButton>(host.grid(), IDC_ORGANIZE)->click();
    EXPECT_EQ(changes.count(), 1) << "nothing moved, nothing to tell";
}

TEST(ScheduleGrid, AutoOrganizeSortsBeforeTheScheduleIsRead)
{
    HostedControl host;
    const QString unsorted = QStringLiteral("0000030206") + QStringLiteral("120000") + QStringLiteral("060001") +
                             repeat(Empty, 58);
    const QString sorted = QStringLiteral("0000030206") + QStringLiteral("060001") + QStringLiteral("120000") +
                           repeat(Empty, 58);
    host->SetWholeSchedule(unsorted, 0);
    EXPECT_EQ(host->GetWholeSchedule(0), unsorted);
    host->SetAutoOrganize(1);
    EXPECT_EQ(host->GetWholeSchedule(0), sorted);
    host->SetAutoOrganize(0);
    host->SetWholeSchedule(unsorted, 0);
    EXPECT_EQ(host->OrganizeSchedule(), 1);
    EXPECT_EQ(host->GetWholeSchedule(0), sorted);
}

TEST(ScheduleGrid, CalvaneCellsTakeTheStateOfTheirColumn)
{
    HostedControl host(M5100);
    // Column 1 given as unoccupied and column 2 as occupied: the columns decide.
    const QString schedule = QStringLiteral("0000000004") + QStringLiteral("070001") + QStringLiteral("120000") +
                             repeat(Empty, 26);
    host->SetWholeSchedule(schedule, 0);
    EXPECT_EQ(host->GetState(1, 1), Occupied);
    EXPECT_EQ(host->GetState(1, 2), Unoccupied);
    EXPECT_EQ(host.cells()->BackColor(1, 2), QColor(255, 255, 255));
    EXPECT_EQ(host->GetWholeSchedule(0), QStringLiteral("0000000004") + QStringLiteral("070000") +
                                             QStringLiteral("120001") + repeat(Empty, 26));
}

TEST(ScheduleGrid, TheTemporaryPartStaysBehindTheDays)
{
    HostedControl host(VN36A);
    const QString schedule = wellFormedSchedule(VN36A, 7);
    host->SetWholeSchedule(schedule, 0);
    EXPECT_EQ(host.grid()->TempPart(), schedule.mid(370));
    EXPECT_EQ(host.grid()->TempPart().size(), 96);
    // A schedule without a temporary part keeps the one held.
    const QString weekly = wellFormedSchedule(VN36A, 8).left(370);
    host->SetWholeSchedule(weekly, 0);
    EXPECT_EQ(host->GetWholeSchedule(0), weekly + schedule.mid(370));

    host->ClearWholeSchedule();
    EXPECT_EQ(host->GetWholeSchedule(0), weekly.left(10) + repeat(Empty, 60));
    EXPECT_EQ(host.grid()->TempPart(), "");
}

TEST(ScheduleGrid, ChangingTheFormatKeepsWhatTheCellsHold)
{
    HostedControl host(VN36A);
    const QString schedule = wellFormedSchedule(VN36A, 3);
    host->SetWholeSchedule(schedule, 0);
    const QString rewritten = QStringLiteral("0000") + schedule.mid(4);
    host->SetnTimeFormat(0);
    int configured = 0;
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 6; ++c)
            if (host->GetState(short(r), short(c)) != Unconfigured) {
                ++configured;
                EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d [ap]m$").match(host.text(r, c)).hasMatch()) << host.text(r, c).toStdString();
            }
    EXPECT_GT(configured, 10);
    EXPECT_EQ(host->GetWholeSchedule(0), rewritten) << "a property rewrites the header, and only that";
    host->SetnStates(5);
    host->SetnTimeFormat(1);
    EXPECT_EQ(host->GetWholeSchedule(0), rewritten);
}

TEST(ScheduleGrid, LayoutFollowsTheScheduleType)
{
    HostedControl general(VN36A);
    CScheduleGridDlg* grid = general.grid();
    auto* group = child<QGroupBox>(grid, IDC_STATE_GROUP);
    EXPECT_TRUE(group->isVisible());
    EXPECT_EQ(group->title(), "State");
    EXPECT_EQ(grid->Grid()->geometry(), QRect(0, 0, 395, 135));
    EXPECT_GE(group->y(), 135);
    for (int s : {0, 1, 2, 3})
        EXPECT_TRUE(child<QRadioButton>(grid, StateButtonIds[s])->isVisible()) << s;
    EXPECT_FALSE(child<QRadioButton>(grid, StateButtonIds[Bypass])->isVisible());
    EXPECT_FALSE(child<QPushButton>(grid, IDC_ORGANIZE)->isVisible());
    auto* temp = child<QPushButton>(grid, IDC_TEMP_SCHEDULE);
    EXPECT_TRUE(temp->isVisible());
    general->SetShowOrganize(1);
    auto* organize = child<QPushButton>(grid, IDC_ORGANIZE);
    EXPECT_TRUE(organize->isVisible());
    EXPECT_LT(organize->geometry().bottom(), temp->geometry().top()) << "the temporary button goes below";
    EXPECT_LE(temp->geometry().right(), 400);
    EXPECT_FALSE(group->geometry().intersects(organize->geometry()));
    // Button 0 last, in two columns.
    const QRect unconfigured = child<QRadioButton>(grid, StateButtonIds[0])->geometry();
    EXPECT_GT(unconfigured.y(), child<QRadioButton>(grid, StateButtonIds[1])->geometry().y());
    EXPECT_EQ(general->GetScrollBarType(), 3);
    EXPECT_EQ(grid->Grid()->Table()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(grid->Grid()->Table()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    general->SetnTempDays(0);
    EXPECT_FALSE(temp->isVisible());

    HostedControl k2410(K2410, {540, 220});
    group = child<QGroupBox>(k2410.grid(), IDC_STATE_GROUP);
    EXPECT_EQ(group->title(), "Event State");
    EXPECT_EQ(group->geometry().x(), 368);
    EXPECT_EQ(group->geometry().width(), 154);
    EXPECT_LE(k2410.grid()->Grid()->geometry().right(), 368) << "the grid stops short of the selector";
    EXPECT_EQ(child<QRadioButton>(k2410.grid(), StateButtonIds[1])->x(),
              child<QRadioButton>(k2410.grid(), StateButtonIds[3])->x())
        << "stacked";

    HostedControl calvane(M5100, {520, 220});
    EXPECT_FALSE(child<QGroupBox>(calvane.grid(), IDC_STATE_GROUP)->isVisible());
    EXPECT_EQ(calvane.grid()->Grid()->geometry(), QRect(0, 0, 515, 220));
    const QTableWidget* table = calvane.grid()->Grid()->Table();
    EXPECT_EQ(table->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(table->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    calvane->SetScrollBarType(1);
    EXPECT_EQ(table->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn) << "nothing needed: the property decides";
    EXPECT_EQ(table->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST(ScheduleGrid, ReadOnlyLocksTheCellsAndTheButtons)
{
    HostedControl host(VN36A);
    host->SetShowOrganize(1);
    EXPECT_EQ(host->SetReadOnly(1), 1);
    EXPECT_FALSE(child<QRadioButton>(host.grid(), StateButtonIds[Occupied])->isEnabled());
    EXPECT_FALSE(child<QPushButton>(host.grid(), IDC_ORGANIZE)->isEnabled());
    EXPECT_FALSE(host.grid()->Grid()->Table()->item(0, 0)->flags() & Qt::ItemIsEditable);
    host->SetReadOnly(0);
    EXPECT_TRUE(child<QRadioButton>(host.grid(), StateButtonIds[Occupied])->isEnabled());
    EXPECT_TRUE(host.grid()->Grid()->Table()->item(0, 0)->flags() & Qt::ItemIsEditable);
    host->SetnStates(5);
    EXPECT_TRUE(child<QRadioButton>(host.grid(), StateButtonIds[Bypass])->isEnabled());
    host->SetReadOnly(1);
    host->SetnStates(4);
    EXPECT_FALSE(child<QRadioButton>(host.grid(), StateButtonIds[Occupied])->isEnabled()) << "still read-only";
    EXPECT_EQ(host->SetTempEnable(0), 1);
    EXPECT_FALSE(child<QPushButton>(host.grid(), IDC_TEMP_SCHEDULE)->isEnabled());
}

} // namespace

// A grid larger than its host shows the bars it needs, inside the dialog, and the bars at their ends
// bring the last event and the last special day wholly into view; a resize decides anew.
TEST(ScheduleGrid, ScrollBarsReachTheLastColumnAndRow)
{
    const HostSettings vn36aNoBars{"VN36A", 0, 3, 6, 4, 2, 8, 11, 0, 1, 466};
    const struct {
        const HostSettings& settings;
        QSize size;
        bool horizontal, vertical;
    } cases[] = {{VN36A, {400, 220}, true, true},
                 {vn36aNoBars, {400, 220}, true, true},
                 {M5100, {420, 200}, true, false},
                 {vn36aNoBars, {700, 420}, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.settings.host << " " << c.size.width() << "x" << c.size.height());
        HostedControl host(c.settings, c.size);
        host->SetWholeSchedule(wellFormedSchedule(c.settings, 5), 0);
        QApplication::processEvents();
        pluginkit::CSpreadSheet* sheet = host.grid()->Grid();
        QTableWidget* table = sheet->Table();
        EXPECT_TRUE(host.grid()->rect().contains(sheet->geometry()));
        EXPECT_EQ(table->horizontalScrollBar()->isVisible(), c.horizontal);
        EXPECT_EQ(table->verticalScrollBar()->isVisible(), c.vertical);
        for (QScrollBar* bar : {table->horizontalScrollBar(), table->verticalScrollBar()})
            bar->setValue(bar->maximum());
        QApplication::processEvents();
        const int rows = host.cells()->Rows(), cols = host.cells()->Cols();
        EXPECT_EQ(rows, 7 + c.settings.specialDays);
        EXPECT_TRUE(sheet->IsVisible(cols, rows)) << "the last cell is out of reach";
    }

    // Grown, the grid needs no bar; shrunk again, it needs both.
    HostedControl host(vn36aNoBars, {700, 420});
    QTableWidget* table = host.grid()->Grid()->Table();
    EXPECT_FALSE(table->verticalScrollBar()->isVisible());
    host.control->resize(400, 220);
    QApplication::processEvents();
    EXPECT_TRUE(table->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(table->verticalScrollBar()->isVisible());
}
