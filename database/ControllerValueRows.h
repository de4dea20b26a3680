#pragma once
// Shared by the config NV and file-variable sources: the copies of a controller's per-row values
// between controllers and to and from the caller. read gives a controller's values in row order, or
// std::nullopt when it has no rows; write puts values onto a controller's rows in the same order.
#include "CDBException.h"
#include "DatabaseUtility.h"

#include <QStringList>
#include <optional>

namespace projectdb {

struct RowOwner {
    int networkId;
    unsigned char subnetId;
    unsigned char controllerId;
};

// A source that cannot be read fails without a message; errors while writing reach the caller.
template <class Db, class Read, class Write>
int CopyRowValuesBetween(Db& db, Read read, Write write, const RowOwner& target, const RowOwner& source)
{
    std::optional<QStringList> values;
    try {
        values = read(db, source.networkId, source.subnetId, source.controllerId);
    } catch (const CDBException&) {
        return 0;
    }
    if (!values)
        return 0;
    return write(db, *values, target.networkId, target.subnetId, target.controllerId);
}

// Appends the source's values to out.
template <class Db, class Read>
int CopyRowValuesOut(Db& db, Read read, const RowOwner& source, QStringList& out)
{
    try {
        auto found = read(db, source.networkId, source.subnetId, source.controllerId);
        if (!found)
            return 0;
        out << *found;
        return 1;
    } catch (const CDBException& e) {
        ReportDatabaseError(e);
        return 0;
    }
}

template <class Db, class Write>
int CopyRowValuesIn(Db& db, Write write, const QStringList& values, const RowOwner& target)
{
    try {
        return write(db, values, target.networkId, target.subnetId, target.controllerId);
    } catch (const CDBException& e) {
        ReportDatabaseError(e);
        return 0;
    }
}

} // namespace projectdb
