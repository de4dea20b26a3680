#pragma once
// Helpers shared by the sources of CCorvexProjectDatabase.
#include "CDBException.h"
#include "CRecordSet.h"
#include "ProjectRecords.h"

#include <QString>

namespace projectdb {

// A table that cannot be read counts as "not found", never as a message; errors on the rows read
// afterwards still reach the caller.
inline bool OpenOrFail(CRecordSet& set)
{
    try {
        return set.Open();
    } catch (const CDBException&) {
        return false;
    }
}

// Filter of one controller row (numbers only).
inline QString NodeFilter(int networkId, int subnetId, int controllerId)
{
    return QStringLiteral("\"Controller_ID\" = %1 AND \"Network_ID\" = %2 AND \"Subnet_ID\" = %3")
        .arg(controllerId)
        .arg(networkId)
        .arg(subnetId);
}

// Every field of the current "Controllers" row.
inline void ReadControllerRow(const CRecordSet& set, ControllerData& c)
{
    c.ID = set.Int("ID");
    c.Controller_ID = static_cast<unsigned char>(set.Int("Controller_ID"));
    c.Network_ID = set.Int("Network_ID");
    c.Subnet_ID = static_cast<unsigned char>(set.Int("Subnet_ID"));
    c.Controller_Name = set.Text("Controller_Name");
    c.Neuron_ID = set.Text("Neuron_ID");
    c.Controller_Type = set.Int("Controller_Type");
    c.Config_State = set.Int("Config_State");
    c.Last_UpdatedTime = static_cast<unsigned char>(set.Int("Last_UpdatedTime"));
    c.Network_State = set.Int("Network_State");
    c.TimeBase = static_cast<unsigned char>(set.Int("TimeBase"));
    c.ModelType = static_cast<unsigned char>(set.Int("ModelType"));
}

constexpr int kVN36BType = 43;
constexpr int kNotCommissioned = 1;
constexpr int kCommissioned = 2;

} // namespace projectdb
