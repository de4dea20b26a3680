#pragma once
// What the schedule-control tests share: a control hosted in a dialog (so its window exists), the
// three hosts' settings, well-formed schedule strings of each, and the message texts shown.
#include "CQENScheduleCtrl.h"
#include "CScheduleCells.h"
#include "CScheduleGridDlg.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

namespace tgtest {

struct HostSettings {
    const char* host;
    short scheduleType, specialDays, events, states, tempDays;
    short colWidth, rowHeight, scrollBars, autoOrganize;
    int digits; // length of a whole schedule string
};
inline constexpr HostSettings VN36A{"VN36A", 0, 3, 6, 4, 2, 8, 11, 3, 1, 466};
inline constexpr HostSettings K2410{"K2410", 2, 1, 4, 4, 0, 10, 12, 0, 0, 138};
inline constexpr HostSettings M5100{"M5100", 1, 0, 4, 3, 0, 12, 13, 0, 0, 178};

// A dialog of a host with a schedule control in it.
class HostedControl {
public:
    explicit HostedControl(QSize size = {400, 220});
    HostedControl(const HostSettings& settings, QSize size = {400, 220});
    timegrid::CQENScheduleCtrl& operator*() const { return *control; }
    timegrid::CQENScheduleCtrl* operator->() const { return control; }
    timegrid::CScheduleGridDlg* grid() const { return control->GridDialog(); }
    timegrid::CScheduleCells* cells() const { return grid()->Cells(); }
    // The text a cell shows.
    QString text(int row, int col) const { return cells()->Text(row, col); }
    // Selects a block (whole rows or columns with -1) and makes (row, col) the active cell.
    void select(int row, int col, int row2 = 0, int col2 = 0) const;

    std::unique_ptr<QWidget> dialog;
    timegrid::CQENScheduleCtrl* control;
};

void applySettings(timegrid::CQENScheduleCtrl& control, const HostSettings& settings);
// A well-formed schedule of the host's shape, varied by seed: every cell configured or empty as the
// host's schedule type writes it, and for temporary days their dates.
QString wellFormedSchedule(const HostSettings& settings, int seed);
QString repeat(const QString& text, int times);
QStringList shownMessages();

} // namespace tgtest

#include "ModalDialogs.h"

namespace tgtest {

using testsupport::whenModal;

template <class T> T* child(const QWidget* parent, int id)
{
    return parent->findChild<T*>(QString::number(id));
}

} // namespace tgtest
