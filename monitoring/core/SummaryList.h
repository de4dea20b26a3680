#pragma once
// The summary page's own choice of points: kept as an extension record of the controller, of the tab's
// template type, one "NV~field~label" item a point; and copied from another controller of the model.
#include "CatalogueRecords.h"
#include "ProjectRecords.h"

#include <QStringList>

namespace monitoring {

bool StoreSummaryList(const ControllerData& controller, int templateType, const QStringList& items);
// The tab's points as the catalogue lays them out for the type, then as the source controller's own
// list has them.
void ReadSummaryListOf(const ControllerData& source, int controllerType, TabInfo& tab);

} // namespace monitoring
