#include "TimegridFixture.h"

#include "CSpreadSheet.h"
#include "ScheduleText.h"

namespace tgtest {

using namespace timegrid;

HostedControl::HostedControl(QSize size) : dialog(std::make_unique<QWidget>())
{
    dialog->resize(size + QSize(20, 20));
    control = new CQENScheduleCtrl(dialog.get());
    control->setGeometry(QRect(QPoint(10, 10), size));
    dialog->show();
}

HostedControl::HostedControl(const HostSettings& settings, QSize size) : HostedControl(size)
{
    applySettings(*control, settings);
}

void HostedControl::select(int row, int col, int row2, int col2) const
{
    pluginkit::CSpreadSheet* sheet = grid()->Grid();
    sheet->SetActiveCell(col < 0 ? 1 : col, row < 0 ? 1 : row);
    sheet->SetSelection(col, row, col2 ? col2 : col, row2 ? row2 : row);
}

void applySettings(CQENScheduleCtrl& control, const HostSettings& s)
{
    control.SetScheduleType(s.scheduleType);
    control.SetnSpecDays(s.specialDays);
    control.SetnEvents(s.events);
    control.SetnStates(s.states);
    control.SetnTempDays(s.tempDays);
    control.SetColWidth(s.colWidth);
    control.SetRowHeight(s.rowHeight);
    control.SetScrollBarType(s.scrollBars);
    control.SetAutoOrganize(s.autoOrganize);
}

QString wellFormedSchedule(const HostSettings& s, int seed)
{
    unsigned state = unsigned(seed) * 2654435761u + 1;
    const auto next = [&state](int range) {
        state = state * 1103515245u + 12345u;
        return int((state >> 8) % unsigned(range));
    };
    QString text = HexByte(seed & 0xff) + HexByte(0) + HexByte(s.specialDays) + HexByte(s.tempDays) + HexByte(s.events);
    const int rows = 7 + s.specialDays;
    for (int r = 0; r < rows; ++r) {
        // Configured events first, in time order, as the control itself writes a sorted row.
        const int configured = next(s.events + 1);
        int minuteOfDay = 0;
        for (int i = 0; i < s.events; ++i) {
            const bool empty = s.scheduleType == GeneralSchedule ? i >= configured : next(3) == 0;
            minuteOfDay += 1 + next(200);
            if (s.scheduleType == K2410Schedule) {
                // Events last first; an empty one is midnight with code 7.
                const int col = s.events - 1 - i;
                const int codes[] = {col % 2 == 0 ? 0 : 1, 3};
                const int at = empty ? 0 : minuteOfDay;
                text += HexByte(at % 256) + HexByte((at / 256) * 32 + (empty ? 7 : codes[next(2)]));
            } else if (empty) {
                text += QStringLiteral("0000ff");
            } else {
                const int codes[] = {0, 1, 3, 2};
                const int code = s.scheduleType == CalvaneSchedule ? (i % 2 == 0 ? 0 : 1) : codes[next(4)];
                text += HexByte(minuteOfDay / 60) + HexByte(minuteOfDay % 60) + HexByte(code);
            }
        }
    }
    for (int t = 0; t < s.tempDays; ++t) {
        for (int c = 0; c < s.events; ++c)
            text += next(2) ? QStringLiteral("0000ff") : HexByte(next(24)) + HexByte(next(60)) + HexByte(1);
        text += QStringLiteral("620101620c1f");
    }
    return text;
}

QString repeat(const QString& text, int times)
{
    return text.repeated(times);
}

QStringList shownMessages()
{
    return testsupport::messages().texts();
}

} // namespace tgtest
