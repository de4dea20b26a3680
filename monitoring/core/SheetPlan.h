#pragma once
// Which pages the monitor sheet of a model shows, tab by tab, and under which caption: the builder
// table of the monitoring library. The model table says whether a model has a sheet and which of its
// tabs take model pages; the template type of a thermostat tab chooses its page.
#include "CatalogueRecords.h"

#include <QList>
#include <QString>

namespace monitoring {

enum class PageKind {
    Template,       // the catalogue's layout of one tab
    LocalInputs,    // building manager or plant controller local inputs
    ErrorLog,
    RemoteIO,
    RFSensors,      // the wireless receiver's sensors
    AlarmTemp,      // thermostat alarms and temperatures
    Summary,        // thermostat summary
    K2410Setpoints, // thermostat set points and overrides
};

struct PageSpec {
    PageKind kind = PageKind::Template;
    int tab = -1; // index into the tab list; -1 for a page of no tab
};

struct SheetPlan {
    bool shown = false;  // a model outside the table shows nothing
    QString typeCaption; // the help keyword of every page
    QList<PageSpec> pages;
};

// "Monitoring   " and the controller name.
QString SheetCaption(const QString& controllerName);
SheetPlan PlanSheet(int controllerType, const QList<TabInfo>& tabs);
// A building manager's or plant controller's sheet: model pages from its configuration, a Loops button.
bool HasConfigurationPages(int controllerType);

} // namespace monitoring
