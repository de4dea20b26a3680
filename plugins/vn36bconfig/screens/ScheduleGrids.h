#pragma once
// The grids of the weekly and temporary editors: the table of six events (number, start time
// "HH:MM" on the 24-hour clock, mode) and the bars of 360 four-minute cells coloured by mode.
#include "ScheduleRules.h"

#include <QColor>
#include <QStringList>
#include <QWidget>
#include <optional>

class QGroupBox;
class QPushButton;

namespace pluginkit {
class CSpreadSheet;
}

namespace vn36b {

inline constexpr int kEventRows = CDailyConfig::kEvents;
inline constexpr int kEventTimeCol = 2;
inline constexpr int kEventModeCol = 3;

QColor ModeColour(int position);

void SetUpEventGrid(pluginkit::CSpreadSheet* grid, const QStringList& modes);
// Rows 1 and 2 08:00 Occupied and 17:00 UnOccupied, the others 00:00 with no event; all white.
void ResetEventRows(pluginkit::CSpreadSheet* grid);
// One row from a stored event: its time ("00:00" for none) and its mode.
void ShowEvent(pluginkit::CSpreadSheet* grid, int row, const CScheduleEvent& event, int fallbackPosition);
// The start time's value "HHMMSS" (empty for an empty cell) and the mode's list position.
QString EventValue(pluginkit::CSpreadSheet* grid, int row);
void SetEventTime(pluginkit::CSpreadSheet* grid, int row, const QString& hhmm);
int EventPosition(pluginkit::CSpreadSheet* grid, int row);
// Minutes after midnight of a value "HHMMSS"; nothing for a value that is no time.
std::optional<int> ValueMinutes(const QString& value);
// The clicked row light grey, the others white.
void HighlightEventRow(pluginkit::CSpreadSheet* grid, int row);

// A bar grid of rows of 360 cells with the given row headings.
void SetUpBarGrid(pluginkit::CSpreadSheet* grid, const QStringList& rowHeadings);
void PaintBarRow(pluginkit::CSpreadSheet* grid, int row, const DayBar& bar);

// The hours over a bar grid.
class HourStrip : public QWidget {
public:
    HourStrip(pluginkit::CSpreadSheet* bar, QWidget* parent);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    pluginkit::CSpreadSheet* m_bar;
};

// The labels under a bar grid: "1 A.M", "12 P.M", "1 P.M", "11 P.M" at their hours.
QWidget* HourLabels(pluginkit::CSpreadSheet* bar, QWidget* parent);
// The colour key: a swatch and a label per mode.
QWidget* ColourKey(const std::array<int, 4>& pictureIds, const QString& title, QWidget* parent);
// An editor of events: the schedule group on top; beneath it the summary box with the event table and
// Apply Event, and beside it the colour key with the given pictures.
void LayOutEventEditor(QWidget* editor, QWidget* group, QGroupBox* summary, pluginkit::CSpreadSheet* events,
                       QPushButton* apply, const std::array<int, 4>& keyPictures);

} // namespace vn36b
