#pragma once
// Dialog 295, "Select Start/Stop Dates": a start and a stop date of a temporary day on two
// calendars. Only concrete dates from 1997 to 2096 can be chosen; a recurring code opens on today.
#include "TempDates.h"

#include <QDialog>

namespace pluginkit {
class CMsacal70;
}

namespace timegrid {

class CDateRangeDlg : public QDialog {
    Q_OBJECT
public:
    CDateRangeDlg(QWidget* parent, const TempDates& dates = {{98, 1, 1}, {98, 1, 1}});

    // The chosen dates as codes, once OK went through; the given ones before.
    TempDates Dates() const { return m_dates; }
    // Checks the chosen dates and closes; a refused date keeps the dialog open.
    void OnOK();

    pluginkit::CMsacal70* StartCalendar() const { return m_start; }
    pluginkit::CMsacal70* StopCalendar() const { return m_stop; }

private:
    TempDates m_dates;
    pluginkit::CMsacal70* m_start;
    pluginkit::CMsacal70* m_stop;
};

} // namespace timegrid
