#pragma once
// The windows of the parameters and the monitoring: the parameter, operating, trend, actual-value,
// fault, report and print-target windows with the controls, flags and routines that the main window
// and the link use. Each exists once and is loaded on first use: the first access creates it inside
// the main window's MDI area and runs its load handler, closing it unloads it, and the next access
// loads it again.
#include "ClockTimer.h"
#include "DriveComboBox.h"
#include "DriveForm.h"
#include "FRM_Actual.h"
#include "FRM_Fault.h"
#include "FRM_Operating.h"
#include "FRM_Parameter.h"
#include "FRM_Report.h"
#include "FRM_Trend.h"
#include "PictureStrip.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <array>

class QGroupBox;
class QLabel;
class QListWidget;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace rotavel {

// The windows above, loaded on first use in the main window's MDI area.
class DriveForms {
public:
    explicit DriveForms(QMdiArea* area);
    ~DriveForms();
    DriveForms(const DriveForms&) = delete;
    DriveForms& operator=(const DriveForms&) = delete;
    // The program's windows (one set; nothing before the main window is made).
    static DriveForms* current();
    void setArea(QMdiArea* area) { m_area = area; }

    FRM_Parameter& parameter();
    FRM_Operating& operating();
    FRM_Trend& trend();
    FRM_Actual& actual();
    FRM_Fault& fault();
    FRM_Report& report();

    bool parameterLoaded() const { return m_parameter; }
    bool operatingLoaded() const { return m_operating; }
    bool trendLoaded() const { return m_trend; }
    bool actualLoaded() const { return m_actual; }
    bool faultLoaded() const { return m_fault; }
    bool reportLoaded() const { return m_report; }

    // The MDI frame of a loaded window (to place and show it).
    QMdiSubWindow* frameOf(QWidget* form) const;
    void show(QWidget* form);
    // Unloads a window (its unload handling runs); nothing when it is not loaded.
    void unload(QWidget* form);
    void unloadOperatingTrendActual();
    void unloadAll();

private:
    template <typename Form>
    Form& load(QPointer<Form>& slot);

    QMdiArea* m_area;
    QPointer<FRM_Parameter> m_parameter;
    QPointer<FRM_Operating> m_operating;
    QPointer<FRM_Trend> m_trend;
    QPointer<FRM_Actual> m_actual;
    QPointer<FRM_Fault> m_fault;
    QPointer<FRM_Report> m_report;
};


} // namespace rotavel
