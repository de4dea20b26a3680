#pragma once
// What a store of the configuration writes besides its parts: the user attribute table rebuilt from
// the parts' entries, and the node's send and receive times from the project's settings (the steps
// of CPlantConfiguration::WriteShared, inside the store's one transaction).
//
//     RebuildUserAttributeTable(record, writers);
//     WriteSendTimes(images, refresh, failure);
#include "NameTables.h"
#include "ProjectRecords.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace pluginkit {
class CImageSet;
}

namespace vn36c {

// A writer of user attribute entries from the entry number it is given on; it moves the number on
// past what it wrote.
using AttributeWriter = std::function<void(int& nextEntry, nametables::UserAttributeTable& table)>;
struct AttributeWriterAt {
    int firstEntry;
    AttributeWriter write;
};

// Clears the loops' and the remote outputs' entries (their names kept), lets the writers fill theirs
// in order, sets the header (type 1, 155 entries) and stores the table. False when the project held
// no table to rebuild (the store that runs is refused, saying so) or refused it.
bool RebuildUserAttributeTable(const ControllerData& controller, const std::vector<AttributeWriterAt>& writers);

// Writes entries of the controller's user attribute table (write false: an entry the table does not
// take) and stores it, inside the store that runs. A controller without the table, or an entry the
// table does not take, refuses that store with what (the entries, as a refused store names them) and
// why; a table the project refuses, the store tells by itself. Without a project nothing is written.
bool StoreUserAttributes(const ControllerData& controller, const QString& what,
                         const std::function<bool(nametables::UserAttributeTable& table)>& write);

// Every file variable of the files a full download writes whole that the project lacks (a controller
// added before its catalogue had it) is added at the catalogue's default, so that the next
// commissioning can put the files together. The number added.
int AddMissingWholeFileImages(const ControllerData& controller);

// "TdxObjRcvT" of "nciTdxRcvT" takes the failure-detect time, "TdxObjSendT" and "NodeObjSendT" of
// "nciTdxSendT" and "nciNodeSendT" the refresh time, each in tenths of a second (a time too long for
// the field holds the longest it can).
void WriteSendTimes(pluginkit::CImageSet& images, int refreshTime, int failureDetectTime);

} // namespace vn36c
