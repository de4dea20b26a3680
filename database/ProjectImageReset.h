#pragma once
// Decommissioning puts a controller's image rows back to the defaults of its type's catalogue; the
// configuration-NV and file-variable resets share this walk.
#include "CCorvexProjectDatabase.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace projectdb {

struct DefaultsReset {
    QString table;             // the same table name in project and catalogue
    QString typeColumn;        // catalogue column of the controller type
    QString nameColumn;
    QString indexColumn;       // empty: the rows of one name pair in ID order
    QStringList copiedColumns; // taken from the catalogue row
    std::optional<int> changedOrNot; // written to ChangedOrNot as well, unless empty
};

// Gives each of the controller's rows the values of the catalogue row with the same name and index;
// rows the catalogue lacks stay as they are. 0 when the type has no catalogue, a table cannot be
// read, the catalogue has no row of the type or a row cannot be stored.
int ResetRowsToCatalogueDefaults(CCorvexProjectDatabase& project, int networkId, int subnetId, int controllerId, int type,
                                 const DefaultsReset& how);

} // namespace projectdb
