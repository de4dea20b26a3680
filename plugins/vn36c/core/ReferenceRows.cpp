/*
 * Flattens the collected points into rows for display, so that a point with three references gives
 * three rows and a point with none gives no row.
 */
#include "ReferenceRows.h"

#include "CIndexData.h"
#include "CVN36CContext.h"

namespace vn36c {

std::vector<ReferenceRow> ReferenceRows(CVN36CContext& context, const DependentPointList& points)
{
    std::vector<ReferenceRow> rows;
    for (const DependentPoint& collected : points) {
        const QString pointName = CIndexData(context, collected.table).GetPointName(collected.point->index);
        // The owner's name needs the owner's kind, which the role determines.
        for (const IndexReference& reference : collected.point->references)
            rows.push_back({collected.table, pointName,
                            context.GetOwnerName(GetRoleOwnerKind(reference.role), reference.owner),
                            context.Roles().GetRoleName(reference.role), reference.field, reference.owner,
                            reference.role});
    }
    return rows;
}

} // namespace vn36c
