#pragma once
// What the point boxes of the loop, function and block dialogs offer, from the point index tables:
// the point combo box's special items and the controller's own I/O points, and the point list box's
// groups (the pseudo points that loops, functions and blocks produce, the remote and network points,
// the setpoints). The boxes of the screens show these items; the rules live here.
#include "CPointItemList.h"

#include <cstdint>
#include <vector>

namespace vn36c {

class CIndexData;
class CVN36CContext;

// A special code: a "**...**" item that opens a dialog or a page.
bool IsSpecialCode(std::uint16_t code);

// How many items a combo box of the table holds: its fixed points and special items, and three more
// (the point it shows, "UNCONFIGURED", the owner's own output).
struct ComboCapacity {
    int fixed = 0;
    int special = 0;
    int Total() const { return fixed + special + 3; }
};
ComboCapacity ComboCapacityOf(short tableId);
// How many points a list box of the kind (10005-10008) holds.
int ListCapacityOf(std::uint16_t kind);

// The special items of a combo box of the table, in order; "UNCONFIGURED" last, except in an output
// table with the own-output mode for an owner other than a control loop.
std::vector<PointItem> SpecialItems(short tableId, bool stagedMode, bool ownOutputMode, short ownerKind);
// The configured points of the table's own I/O categories in offset order, by their names; in the
// output tables a point another field drives is left out (one the own field drives stays).
std::vector<PointItem> FixedPoints(const CIndexData& table, const std::uint16_t* ownField);

// What a point list box of a kind lists.
struct PointListRequest {
    short table = 0;
    std::uint16_t kind = 0;  // 10005 analog pseudo points, 10006 digital ones, 10007 remote points, 10008 setpoints
    int ownerNumber = -1;
    short ownerKind = -1;
    int blockLevel = 0;      // a logic block's: how far the loop's own block outputs are offered
    int slotSelector = -1;   // remote points: 6 one remote I/O slot, -1 the network points
    int slot = -1;
};
std::vector<PointItem> ListPoints(CVN36CContext& context, const PointListRequest& request);

} // namespace vn36c
