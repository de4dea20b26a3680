#pragma once
// The names and units that the engineer gave a VN36A's or VN36C's inputs, logic points and control
// loops, as the controllers' screens store them in extension records and file variables; a network
// group's points carry them.
#include "CatalogueRecords.h"
#include "ProjectRecords.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace netgroups {

// 1 metric, any other value British; set from the open project.
extern int g_nUnitSystem;

// An entry "<name>~<unit type name>~<British unit>~<metric unit>~<source unit>" (kind 1; kind 3
// carries a minimum and a maximum after it).
struct UnitEntry {
    QString name;
    int displayUnit = 0; // the British or metric unit by the unit system, a default for -1
    int sourceUnit = 0;
};
// Nothing when the entry lacks its fourth "~" from the right, a unit is no number, or the default
// of a -1 unit cannot be found.
std::optional<UnitEntry> parseUnitEntry(const QString& entry);

// Reads the controller's entry that the point's extension reference names into the point's display
// text, units and range; 1 when the entry was found and read.
int ResolveExtensionPoint(int networkId, const CNetworkGroupController& controller, CNetworkGroupPoint& point);

// The extension-record types of a VN36A's or VN36C's user-defined inputs and logic points, which the
// point list shows by their own names.
bool IsUserDefinedRecord(int controllerType, int recordType);

// The catalogue's description of the network variable and field that hold a point (the point's
// names, texts and extension reference stay).
void TakeFieldDetails(CNetworkGroupPoint& point, const NetworkVariableDetails& nv, const NVFieldDetails& field);

// An entry of the dialog's point list: its text and item data.
struct PointListEntry {
    QString text;
    int itemData = 0;
    bool operator==(const PointListEntry&) const = default;
};
// Appends the controller's user-defined inputs and logic points (or their default names); 1 when
// every range was taken.
int AddUserDefinedPoints(const ControllerData& controller, std::vector<PointListEntry>& list);

// The names of a VN36A's 14 or a VN36C's 50 control loops from its "Object_Name_Table"; 1 when every
// name was read, else 0 with names empty.
int ReadLoopNames(const ControllerData& controller, QStringList& names);

// "<loop name k>/<alias>" for a field whose loop index k and the loop field after it are both above 0,
// k counting from 1 into the loop names; empty for any other field, or for k beyond the names.
QString LoopPointText(const NVFieldDetails& field, const QStringList& loops, const QString& alias);

// After a group was read: the display texts and units of its points from the controllers' extension
// records, a loop's point named after its loop. Returns the names of the VN36A and VN36C controllers
// whose loop names cannot be read.
QStringList CompleteGroupDetails(int networkId, std::vector<CNetworkGroupController>& group);
// The message that names them; empty for none.
QString UnreadableNamesMessage(const QStringList& controllers);

} // namespace netgroups
