// The log view's table: header and rows of each log kind, and the digital switch texts of a trend.
#include "CLogViewDlg.h"

#include "CEngineeringUnit.h"
#include "CReadAlarmsLogsDlg.h"
#include "CSpreadSheet.h"
#include "LogSources.h"
#include "LogTexts.h"
#include "LogsStrings.h"
#include "MessageBox.h"
#include "VN36A.h"

#include <QLayout>
#include <QScreen>
#include <QTableWidget>
#include <algorithm>

namespace qenlogs {

// The trend rows look up each point's controller in this record, which is defined elsewhere.
extern ControllerData g_CallerControllerData;
extern int g_EngineeringUnitSystem;

namespace {

// One fixed heading: its text and the width handed unchanged to SetColWidth.
struct Column {
    const char* title;
    double width;
};
const Column runtimeColumns[] = {{"Runtime Point Name", 56}, {"Time (Hrs)", 10}};
// The order must match the column numbers FillBypassTable writes to, because title and value meet
// only through that number.
const Column bypassColumns[] = {{"Bypass Point Name", 15},
                                {"Last initiated Date/Time", 25},
                                {"Current Month's Time(min)", 16 + 5},
                                {"Last Month's Time(min)", 16 + 5}};
const Column energyColumns[] = {
    {"Date", 10}, {"Energy (KWH)", 15}, {"Peak power (KW)", 15}, {"Peak Time", 10}, {"Degree Day", 10}};

} // namespace

// The sheet works on a current cell, so column and row are set before the text. Columns count from
// 1 and row 0 is the header. The cell stays current afterwards, and the width and height queries
// below rely on that.
void CLogViewDlg::SetCell(int col, int row, const QString& text)
{
    m_Sheet->SetCol(col);
    m_Sheet->SetRow(row);
    m_Sheet->SetText(text);
}

// Although const, this moves the sheet's current cell to the one read.
QString CLogViewDlg::Cell(int col, int row) const
{
    m_Sheet->SetCol(col);
    m_Sheet->SetRow(row);
    return m_Sheet->Text();
}

void CLogViewDlg::Centre(int col, int row)
{
    // The grid's cells are its table's items, headers not counted.
    if (QTableWidgetItem* item = m_Sheet->Table()->item(row - 1, col - 1))
        item->setTextAlignment(Qt::AlignCenter);
}

// Takes the tallest need among the row's cells and leaves the last column's cell current.
void CLogViewDlg::FitRowHeight(int row)
{
    double height = 0;
    for (int c = 1; c <= m_Sheet->ColumnCount(); ++c) {
        m_Sheet->SetCol(c);
        m_Sheet->SetRow(row);
        height = std::max(height, m_Sheet->TextHeightNeeded());
    }
    // Never lower than the row is: a header cell may report no height of its own.
    if (height > m_Sheet->RowHeight(row))
        m_Sheet->SetRowHeight(row, height);
}

void CLogViewDlg::BuildTableHeader(int columns)
{
    // The header is built on the first fill only. Later fills reuse it, and their column count is
    // not looked at.
    if (m_bHeaderBuilt)
        return;
    m_bHeaderBuilt = true;
    m_Sheet->SetColumnCount(columns);
    // The array arrives as a bare pointer, so the count passed must not exceed its length.
    auto titles = [&](const Column* table, int count) {
        for (int c = 1; c <= count; ++c) {
            SetCell(c, 0, QString::fromLatin1(table[c - 1].title));
            m_Sheet->SetColWidth(c, table[c - 1].width);
        }
    };
    switch (Kind()) {
    case BypassLog:
        titles(bypassColumns, 4);
        m_Sheet->SetVisibleRows(20);
        break;
    case RuntimeLog: {
        titles(runtimeColumns, 2);
        // 15 rows; a VN36C shows all its chosen points (a count of 8 bits) when they are more, but
        // opens no lower than that for a few.
        constexpr int rows = 15;
        // With 40 chosen points a VN36C shows 40 rows at once; with 6 it shows 15.
        const bool plant = m_pRequest->Controller.Controller_Type == ctype::VN36C;
        m_Sheet->SetVisibleRows(plant ? std::max(rows, PointCount() & 0xFF) : rows);
        break;
    }
    case EnergyLog:
        titles(energyColumns, 5);
        m_Sheet->SetVisibleRows(17);
        break;
    case TrendLog:
        // Each trend point takes a pair of columns: k = 1 fills columns 1 and 2, k = 2 fills 3 and
        // 4. The names count from 0, hence k - 1.
        for (int k = 1; 2 * k <= columns; ++k) {
            SetCell(2 * k - 1, 0, QStringLiteral("Time Stamp"));
            // Measures the current cell, so it has to follow the SetCell of the same heading.
            m_Sheet->SetColWidth(2 * k - 1, m_Sheet->TextWidthNeeded());
            QString title = m_pRequest->pSelectedNames->value(k - 1);
            const TrendPointData& point = m_TrendData[size_t(k - 1)];
            if (!point.UnitText.isEmpty())
                title += QStringLiteral(":(") + point.UnitText + QLatin1Char(')');
            SetCell(2 * k, 0, ColonsToLineBreaks(title));
            m_Sheet->SetColWidth(2 * k, m_Sheet->TextWidthNeeded());
        }
        break;
    default:
        break;
    }
    // Runs once the titles are in, since their text decides the header's height, and before the
    // window is sized to the table.
    FitRowHeight(0);
    FitToVisibleRows();
}

void CLogViewDlg::FitToVisibleRows()
{
    // Without a positive visible row count or a layout the window keeps its size.
    if (m_Sheet->VisibleRows() <= 0 || !layout())
        return;
    // As high as the table's visible rows need, within the screen.
    layout()->activate();
    int height = layout()->sizeHint().height();
    if (const QScreen* screen = this->screen())
        height = std::min(height, screen->availableGeometry().height());
    resize(width(), height);
}

// Builds the header before the rows, because that step sets the column count. Returns 1 when the
// table was filled and 0 when a bypass or energy log had nothing to show or the kind is unknown.
int CLogViewDlg::FillTable()
{
    int result = 0;
    switch (Kind()) {
    case BypassLog:
        BuildTableHeader(4);
        result = FillBypassTable();
        break;
    case EnergyLog:
        BuildTableHeader(5);
        result = FillEnergyTable();
        break;
    case RuntimeLog:
        BuildTableHeader(2);
        result = FillRuntimeTable();
        break;
    case TrendLog:
        BuildTableHeader(2 * int(m_TrendData.size()));
        result = FillTrendTable();
        break;
    default:
        break;
    }
    return result;
}

int CLogViewDlg::FillBypassTable()
{
    m_Sheet->SetRowCount(0);
    int row = 0;
    // Four words make one point: day, minute, this month's minutes and last month's. Ten words
    // give 2 points, and the odd two are ignored.
    const int points = int(m_BypassData.size() / 4);
    for (int k = 0; k < points; ++k) {
        const std::uint16_t* entry = &m_BypassData[size_t(4 * k)];
        const QString when = DayNumberToDateText(entry[0]) + QLatin1Char(' ') + MinutesToTimeText(entry[1]);
        // Day 0 at minute 0: the bypass was never initiated.
        if (when == QLatin1String("3/6/1988 00:00:00"))
            continue;
        // The row must exist before its cells are set. Row and k part ways once a point is
        // skipped: if k = 1 is left out, k = 2 lands in row 2 but still takes its own name.
        m_Sheet->SetRowCount(++row);
        SetCell(1, row, m_pRequest->pSelectedNames->value(k));
        SetCell(2, row, when);
        SetCell(3, row, QString::number(entry[2]));
        SetCell(4, row, QString::number(entry[3]));
        FitRowHeight(row);
    }
    if (row == 0) {
        platform::MessageBox(LoadString(IDS_NO_DATA_LOGGED));
        return 0;
    }
    return 1;
}

int CLogViewDlg::FillRuntimeTable()
{
    // As many rows as chosen points, for the VN36A as for the VN36C.
    const int points = int(m_RuntimeData.size());
    m_Sheet->SetRowCount(points);
    for (int k = 0; k < points; ++k) {
        SetCell(1, k + 1, m_pRequest->pSelectedNames->value(k));
        SetCell(2, k + 1, QString::number(m_RuntimeData[size_t(k)]));
    }
    return 1;
}

int CLogViewDlg::FillEnergyTable()
{
    m_Sheet->SetRowCount(0);
    int row = 0;
    for (const EnergyDayRecord& day : m_EnergyData) {
        // A record with day 0 holds no logged day and takes up no row.
        if (day.Day == 0)
            continue;
        m_Sheet->SetRowCount(++row);
        // The validity test works on the formatted text, so the value is formatted first; 12.5
        // becomes "12.500000".
        QString degreeDay = QString::asprintf("%f", double(day.DegreeDay));
        if (IsInvalidValueText(degreeDay))
            degreeDay = QStringLiteral("NO DATA");
        // Only the low 16 bits count as the day number, and likewise for the peak time below.
        SetCell(1, row, DayNumberToDateText(day.Day & 0xFFFF));
        SetCell(2, row, QString::asprintf("%f", double(day.Energy)));
        SetCell(3, row, QString::asprintf("%f", double(day.PeakPower)));
        SetCell(4, row, MinutesToTimeText(day.PeakTime & 0xFFFF));
        SetCell(5, row, degreeDay);
    }
    if (row == 0) {
        platform::MessageBox(LoadString(IDS_NO_DATA_LOGGED));
        return 0;
    }
    return 1;
}

// Each point fills its own pair of columns from row 1 down, so values side by side need not share
// a time. Returns 1 even when no point has a sample.
int CLogViewDlg::FillTrendTable()
{
    int rows = 0;
    m_Sheet->SetRowCount(0);
    for (size_t k = 0; k < m_TrendData.size(); ++k) {
        const int timeCol = 2 * int(k) + 1, valueCol = 2 * int(k) + 2;
        const QString name = m_pRequest->pSelectedNames->value(int(k));
        // Splits at the first colon only: "A:B:C" gives controller "A" and point "B:C".
        const QString controller = name.section(QLatin1Char(':'), 0, 0);
        const QString point = name.section(QLatin1Char(':'), 1);
        const TrendPointController source = TrendPointControllerOf(g_CallerControllerData, controller);
        const QString states =
            IsDigitalSwitchPoint(point, source.type) ? DigitalStateText(g_CallerControllerData, point, source.node) : QString();
        // Replaces the width the header step took from the title.
        m_Sheet->SetColWidth(valueCol, 20);

        const TrendPointData& data = m_TrendData[k];
        // A point whose value and time stamp counts differ has as many samples as the shorter.
        const qsizetype samples = std::min(data.Values.size(), data.TimeStamps.size());
        int row = 0;
        for (qsizetype i = 0; i < samples; ++i) {
            QString value = data.Values.at(i);
            // A sample without data is dropped before the row counter moves, so it leaves no gap.
            if (IsNoDataValueText(value))
                continue;
            // Tested before the switch texts, or an invalid sample would be looked up as a state.
            // With the texts "Off/On", 0 shows Off, 1 shows On and 2 shows INVALID.
            if (IsInvalidValueText(value))
                value = QStringLiteral("INVALID");
            else if (!states.isEmpty() && states.contains(QLatin1Char('/')))
                value = value == QLatin1String("0")   ? states.section(QLatin1Char('/'), 0, 0)
                        : value == QLatin1String("1") ? states.section(QLatin1Char('/'), 1)
                                                      : QStringLiteral("INVALID");
            ++row;
            // The table only grows here: after a point with 50 samples, one with 30 must not cut
            // off the rows already filled.
            if (row > m_Sheet->RowCount())
                m_Sheet->SetRowCount(row);
            SetCell(valueCol, row, value);
            SetCell(timeCol, row, data.TimeStamps.at(i));
            Centre(valueCol, row);
            Centre(timeCol, row);
            m_Sheet->SetColWidth(timeCol, 12);
            FitRowHeight(row);
        }
        rows = std::max(rows, row);
    }
    return 1;
}

} // namespace qenlogs
