#pragma once
// What the configuration sheet stores besides its pages: the user attribute table rebuilt from the
// pages' entries, and the node's send and receive times from the project's settings; and the one
// project transaction around everything a save writes.
//
//     SaveInOneTransaction([&] {
//         for (...) if (!page.WriteToDatabase()) return false;     // the page told the user why
//         RebuildUserAttributeTable(record, domainBit, writers);
//         WriteSendTimes(sheet, refresh, failure);
//         return sheet.StoreImages();
//     });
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
// no table to rebuild or refused it.
bool RebuildUserAttributeTable(const ControllerData& controller, const std::vector<AttributeWriterAt>& writers);

// Every file variable of the files a full download writes whole that the project lacks (a controller
// added before its catalogue had it) is added at the catalogue's default, so that the next
// commissioning can put the files together. The number added.
int AddMissingWholeFileImages(const ControllerData& controller);

// "TdxObjRcvT" of "nciTdxRcvT" takes the failure-detect time, "TdxObjSendT" and "NodeObjSendT" of
// "nciTdxSendT" and "nciNodeSendT" the refresh time, each in tenths of a second (a time too long for
// the field holds the longest it can).
void WriteSendTimes(pluginkit::CImageSet& images, int refreshTime, int failureDetectTime);

// Runs the save inside one transaction of the open project: committed when it answers true, rolled
// back when it answers false (it has told the user why) or throws a database error (told here).
bool SaveInOneTransaction(const std::function<bool()>& save);

} // namespace vn36c
