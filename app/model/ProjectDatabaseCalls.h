#pragma once
// Project-database operations the program calls that the database library is still growing. Each
// call goes straight to the library's operation when the library has it and fails (0) otherwise, so
// the program builds against either state and uses the real operation as soon as it is there.
#include "CCorvexProjectDatabase.h"

#include <QString>
#include <QStringList>

namespace dbcalls {

template <class Db>
int AddControllerToDatabase(Db& db, const ControllerData& record)
{
    if constexpr (requires(Db& d, ControllerData r) { d.Add_controller_to_database(r); })
        return db.Add_controller_to_database(record);
    else
        return 0;
}

// 1 when the library hands out controller numbers.
template <class Db>
int GetUniqueControllerID(Db& db, int networkId, unsigned char subnetId, unsigned char& controllerId)
{
    if constexpr (requires(Db& d, int& n, unsigned char& s, unsigned char& c) { d.GetUniqueControllerID(n, s, c); }) {
        int network = networkId;
        unsigned char subnet = subnetId;
        db.GetUniqueControllerID(network, subnet, controllerId);
        return 1;
    } else {
        return 0;
    }
}

template <class Db>
int AddEntryInUniqContIDTable(Db& db, int networkId, unsigned char subnetId)
{
    if constexpr (requires(Db& d, int n, unsigned char s) { d.AddEntryInUniqContIDTable(n, s); }) {
        db.AddEntryInUniqContIDTable(networkId, subnetId);
        return 1;
    } else {
        return 0;
    }
}

template <class Db>
int SetFVDataInProjDbs(Db& db, int networkId, unsigned char subnetId, unsigned char controllerId, QString name,
                       QString value)
{
    if constexpr (requires(Db& d, int n, unsigned char s, unsigned char c, QString& f, QString& v) {
                      d.SetFVDataInProjDbs(n, s, c, f, v);
                  })
        return db.SetFVDataInProjDbs(networkId, subnetId, controllerId, name, value);
    else
        return 0;
}

template <class Db>
int UpdateDeviceNameInDatabase(Db& db, const ControllerData& record)
{
    if constexpr (requires(Db& d, ControllerData r) { d.UpdateDeviceNameInDatabase(r); })
        return db.UpdateDeviceNameInDatabase(record);
    else
        return 0;
}

} // namespace dbcalls

namespace dbcalls {

template <class Db>
int GetChangedConfigFVs(Db& db, int networkId, unsigned char subnetId, unsigned char controllerId, QStringList& names,
                        QStringList& values)
{
    if constexpr (requires(Db& d, int n, unsigned char s, unsigned char c, QStringList& a, QStringList& b) {
                      d.GetChangedConfigFVs(n, s, c, a, b);
                  })
        return db.GetChangedConfigFVs(networkId, subnetId, controllerId, names, values);
    else
        return 0;
}

// 1 and the master's subnet and node when the remote I/O module is associated with one.
template <class Db>
int FindTheControllerAssociatedTo(Db& db, int networkId, unsigned char& subnet, unsigned char& node,
                                  unsigned char moduleSubnet, unsigned char moduleNode)
{
    if constexpr (requires(Db& d, int n, unsigned char& s, unsigned char& c, unsigned char ms, unsigned char mn) {
                      d.FindTheControllerAssociatedTo(n, s, c, ms, mn);
                  })
        return db.FindTheControllerAssociatedTo(networkId, subnet, node, moduleSubnet, moduleNode) ? 1 : 0;
    else
        return 0;
}

} // namespace dbcalls
