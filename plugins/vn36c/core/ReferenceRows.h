#pragma once
// The rows that the two unconfiguration dialogs list: one per reference of every collected point, in
// the order of the points and of their references, with the point's name, the name of the loop,
// function or logic loop that refers to it and what the point is for there (the role's name).
#include "CPointIndexTables.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace vn36c {

class CVN36CContext;

struct ReferenceRow {
    short table = 0;
    QString pointName;
    QString ownerName;
    QString roleName;
    // The reference the row stands for.
    std::uint16_t* field = nullptr;
    short owner = 0;
    short role = 0;
};

std::vector<ReferenceRow> ReferenceRows(CVN36CContext& context, const DependentPointList& points);

} // namespace vn36c
