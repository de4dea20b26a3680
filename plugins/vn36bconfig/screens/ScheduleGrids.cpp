#include "ScheduleGrids.h"

#include "CSpreadSheet.h"
#include "VN36BBitmaps.h"

#include <algorithm>

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QRegularExpression>
#include <QStyle>
#include <QTableWidget>

namespace vn36b {

namespace {
using pluginkit::CSpreadSheet;
using pluginkit::SpreadCellType;

constexpr int kCellPixels = 2;
const QColor kWhite(255, 255, 255);
const QColor kSelectedRow(192, 192, 192);

// A grid exactly as large as its cells and headers.
void FitToCells(CSpreadSheet* grid)
{
    QTableWidget* table = grid->Table();
    const QHeaderView* rows = table->verticalHeader();
    const QHeaderView* columns = table->horizontalHeader();
    const int width = (rows->isHidden() ? 0 : rows->width()) + columns->length();
    const int height = (columns->isHidden() ? 0 : columns->height()) + rows->length();
    grid->setFixedSize(width + 2 * table->frameWidth(), height + 2 * table->frameWidth());
}

// The x position of a minute of the day within the bar's viewport.
int MinuteX(const CSpreadSheet* bar, int minute)
{
    return bar->Table()->verticalHeader()->width() + bar->Table()->frameWidth() + minute / 4 * kCellPixels;
}
} // namespace

QColor ModeColour(int position)
{
    switch (position) {
    case ModeOccupied: return QColor(0, 128, 0);
    case ModeUnOccupied: return QColor(255, 255, 255);
    case ModeStandBy: return QColor(255, 255, 0);
    }
    return QColor(128, 128, 128);
}

void SetUpEventGrid(CSpreadSheet* grid, const QStringList& modes)
{
    grid->SetColumnCount(3);
    grid->SetRowCount(kEventRows);
    grid->SetRowHeadersShown(false);
    const char* headings[] = {"Event No", "Start Time ", "Mode"};
    grid->SetRow(0);
    for (int c = 1; c <= 3; ++c) {
        grid->SetCol(c);
        grid->SetText(QString::fromLatin1(headings[c - 1]));
    }
    grid->SetRow(-1);
    grid->SetCol(1);
    grid->SetCellType(SpreadCellType::Static);
    grid->SetCol(kEventTimeCol);
    grid->SetCellType(SpreadCellType::Time);
    grid->SetTime24Hour(true);
    grid->SetTimeSeconds(false);
    grid->SetTimeSeparator(QLatin1Char(':'));
    grid->SetTimeMin(QStringLiteral("000000"));
    grid->SetTimeMax(QStringLiteral("235900"));
    grid->SetCol(kEventModeCol);
    grid->SetCellType(SpreadCellType::DropDownList);
    grid->SetListItems(modes);
    grid->SetColWidth(1, 10);
    grid->SetColWidth(kEventTimeCol, 12);
    grid->SetColWidth(kEventModeCol, 16);
    grid->SetScrollBars(pluginkit::SpreadScrollBars::None);
    for (int r = 1; r <= kEventRows; ++r) {
        grid->SetRow(r);
        grid->SetCol(1);
        grid->SetText(QString::asprintf("%d", r));
    }
    FitToCells(grid);
}

void ResetEventRows(CSpreadSheet* grid)
{
    for (int r = 1; r <= kEventRows; ++r) {
        grid->SetRow(r);
        grid->SetCol(1);
        grid->SetText(QString::asprintf("%d", r));
        SetEventTime(grid, r, r == 1 ? QStringLiteral("08:00") : r == 2 ? QStringLiteral("17:00") : QStringLiteral("00:00"));
        grid->SetRow(r);
        grid->SetCol(kEventModeCol);
        grid->SetListIndex(r == 1 ? ModeOccupied : r == 2 ? ModeUnOccupied : ModeNoEvent);
    }
    HighlightEventRow(grid, 0);
}

void ShowEvent(CSpreadSheet* grid, int row, const CScheduleEvent& event, int fallbackPosition)
{
    const int minutes = event.nStartTime == kNoStartTime ? 0 : event.nStartTime;
    SetEventTime(grid, row, QString::asprintf("%02d:%02d", minutes / 60, minutes % 60));
    grid->SetRow(row);
    grid->SetCol(kEventModeCol);
    grid->SetListIndex(ModePositionFromCode(event.nMode, fallbackPosition));
}

QString EventValue(CSpreadSheet* grid, int row)
{
    grid->SetRow(row);
    grid->SetCol(kEventTimeCol);
    return grid->Value();
}

void SetEventTime(CSpreadSheet* grid, int row, const QString& hhmm)
{
    grid->SetRow(row);
    grid->SetCol(kEventTimeCol);
    grid->SetText(hhmm);
}

int EventPosition(CSpreadSheet* grid, int row)
{
    grid->SetRow(row);
    grid->SetCol(kEventModeCol);
    return grid->ListIndex();
}

std::optional<int> ValueMinutes(const QString& value)
{
    static const QRegularExpression time(QStringLiteral("^(\\d\\d)(\\d\\d)\\d\\d$"));
    const QRegularExpressionMatch m = time.match(value);
    if (!m.hasMatch())
        return std::nullopt;
    const int hours = m.captured(1).toInt(), minutes = m.captured(2).toInt();
    if (hours > 23 || minutes > 59)
        return std::nullopt;
    return hours * 60 + minutes;
}

void HighlightEventRow(CSpreadSheet* grid, int row)
{
    for (int r = 1; r <= kEventRows; ++r)
        for (int c = 1; c <= 3; ++c) {
            grid->SetRow(r);
            grid->SetCol(c);
            grid->SetBackColor(r == row ? kSelectedRow : kWhite);
        }
}

void SetUpBarGrid(CSpreadSheet* grid, const QStringList& rowHeadings)
{
    grid->SetColumnCount(kDayCells);
    grid->SetRowCount(int(rowHeadings.size()));
    grid->SetColHeadersShown(false);
    grid->SetScrollBars(pluginkit::SpreadScrollBars::None);
    grid->SetSelectMode(pluginkit::SpreadSelectMode::Cell);
    QTableWidget* table = grid->Table();
    table->setShowGrid(false);
    table->horizontalHeader()->setMinimumSectionSize(1);
    for (int c = 0; c < kDayCells; ++c)
        table->setColumnWidth(c, kCellPixels);
    table->verticalHeader()->setDefaultSectionSize(16);
    grid->SetCol(-1);
    grid->SetRow(-1);
    grid->SetCellType(SpreadCellType::Static);
    grid->SetLock(true);
    for (int r = 1; r <= rowHeadings.size(); ++r) {
        grid->SetRow(r);
        grid->SetCol(0);
        grid->SetText(rowHeadings[r - 1]);
    }
    // The headings whole ("Temporary" is the longest), also in the bold face the header gives the
    // row of the current cell, with the style's margins on both sides.
    QHeaderView* header = table->verticalHeader();
    QFont bold = header->font();
    bold.setBold(true);
    const QFontMetrics boldMetrics(bold);
    int headingWidth = 0;
    for (const QString& heading : rowHeadings)
        headingWidth = std::max({headingWidth, header->fontMetrics().horizontalAdvance(heading),
                                 boldMetrics.horizontalAdvance(heading)});
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    header->setFixedWidth(headingWidth + 2 * margin + 8);
    for (int r = 0; r < rowHeadings.size(); ++r)
        table->setRowHeight(r, 16);
    FitToCells(grid);
}

void PaintBarRow(CSpreadSheet* grid, int row, const DayBar& bar)
{
    grid->SetBlockMode(true);
    grid->SetRow(row);
    grid->SetRow2(row);
    int start = 0;
    for (int cell = 1; cell <= kDayCells; ++cell) {
        if (cell < kDayCells && bar[size_t(cell)] == bar[size_t(start)])
            continue;
        grid->SetCol(start + 1);
        grid->SetCol2(cell);
        const QColor colour = ModeColour(bar[size_t(start)]);
        grid->SetBackColor(colour);
        grid->SetForeColor(colour);
        start = cell;
    }
    grid->SetBlockMode(false);
}

HourStrip::HourStrip(CSpreadSheet* bar, QWidget* parent) : QWidget(parent), m_bar(bar)
{
    setObjectName(QStringLiteral("242"));
    setFixedSize(sizeHint());
}

QSize HourStrip::sizeHint() const
{
    return {m_bar->width(), fontMetrics().height() + 8};
}

void HourStrip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int bottom = height() - 1;
    for (int hour = 0; hour <= 24; ++hour) {
        const int x = MinuteX(m_bar, hour * 60);
        p.drawLine(x, bottom, x, bottom - (hour % 6 == 0 ? 5 : 2));
        if (hour % 2 == 0 && hour < 24)
            p.drawText(QRect(x - 12, 0, 24, bottom - 5), Qt::AlignCenter, QString::number(hour));
    }
}

QWidget* HourLabels(CSpreadSheet* bar, QWidget* parent)
{
    auto* strip = new QWidget(parent);
    strip->setFixedSize(bar->width(), strip->fontMetrics().height() + 4);
    // Noon's label ends at its hour and one o'clock's starts at its own: an hour is narrower than a label.
    const struct {
        int hour;
        const char* text;
        bool endsAtHour;
    } labels[] = {{1, "1 A.M", false}, {12, "12 P.M", true}, {13, "1 P.M", false}, {23, "11 P.M", false}};
    for (const auto& l : labels) {
        auto* label = new QLabel(QString::fromLatin1(l.text), strip);
        label->adjustSize();
        const int x = MinuteX(bar, l.hour * 60) - (l.endsAtHour ? label->width() : 0);
        label->move(std::clamp(x, 0, strip->width() - label->width()), 0);
    }
    return strip;
}

QWidget* ColourKey(const std::array<int, 4>& pictureIds, const QString& title, QWidget* parent)
{
    static const int bitmaps[] = {IDB_NO_EVENT, IDB_OCCUPIED, IDB_STANDBY, IDB_UNOCCUPIED};
    static const char* const texts[] = {"No Event Yet This Day (Current Mode is from last event of previous day)",
                                        "Occupied", "StandBy", "UnOccupied"};
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QGridLayout(box);
    for (int i = 0; i < 4; ++i) {
        auto* picture = new QLabel(box);
        picture->setObjectName(QString::number(pictureIds[size_t(i)]));
        picture->setPixmap(VN36BBitmap(bitmaps[i]));
        auto* text = new QLabel(QString::fromLatin1(texts[i]), box);
        text->setWordWrap(i == 0);
        layout->addWidget(picture, i, 0);
        layout->addWidget(text, i, 1);
    }
    layout->setColumnStretch(1, 1);
    return box;
}

void LayOutEventEditor(QWidget* editor, QWidget* group, QGroupBox* summary, CSpreadSheet* events, QPushButton* apply,
                       const std::array<int, 4>& keyPictures)
{
    auto* summaryLayout = new QVBoxLayout(summary);
    events->setParent(summary);
    summaryLayout->addWidget(events);
    apply->setParent(summary);
    summaryLayout->addWidget(apply, 0, Qt::AlignRight);
    auto* lower = new QHBoxLayout;
    lower->addWidget(summary);
    lower->addWidget(ColourKey(keyPictures, QStringLiteral("Occupancy Mode Color Key"), editor), 1);
    auto* layout = new QVBoxLayout(editor);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group);
    layout->addLayout(lower);
    layout->addStretch();
}

} // namespace vn36b
