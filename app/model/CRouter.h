#pragma once
// A router between two subnets of a network: one row of the project database's Router table.
#include "ProjectRecords.h"

#include <QString>

class CRouter {
public:
    CRouter() = default;
    explicit CRouter(const RouterData& record) : m_record(record) {}
    virtual ~CRouter() = default;

    QString GetName() const { return m_record.Router_Name; }
    // Takes the new name and rewrites the row found by the old name; the database's result.
    int Edit(const QString& newName, const QString& oldName);
    // Reads the row of the record's name and network into record.
    int Load(RouterData& record);

    RouterData& Record() { return m_record; }
    const RouterData& Record() const { return m_record; }

private:
    RouterData m_record;
};
