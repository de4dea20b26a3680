#pragma once
// What the network-group library's window tests share: the open project of Datawell's tests with
// network 1 "Plant", the shipped catalogues, controllers added by rows, and the stored group's rows.
#include "ProjectFixture.h"

#include <QListWidget>
#include <QSqlQuery>
#include <QWidget>
#include <gtest/gtest.h>

namespace netgroupstest {

inline constexpr int kNetwork = 1;

template <class W> W* Find(const QWidget* dialog, int id)
{
    return dialog->findChild<W*>(QString::number(id));
}

inline QStringList Items(const QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

class ProjectTest : public ProjectDb {
protected:
    void SetUp() override
    {
        ProjectDb::SetUp();
        db.ExecuteSQL("INSERT INTO \"Networks\" (\"Network_ID\", \"Network_Name\") VALUES (?, ?)", {kNetwork, "Plant"});
        testsupport::messages().clear();
    }
    // A test that points the program at private catalogues leaves the shipped ones to the next.
    void TearDown() override
    {
        SetGenericDatabaseFolder({});
        ProjectDb::TearDown();
    }
    void AddController(const QString& name, int type, int subnet, int node, const QString& neuronId = "000000000000")
    {
        addController(kNetwork, subnet, node, name, neuronId, type, 2);
    }
    // The stored rows of a group as "<controller>/<alias>", in stored order.
    QStringList Rows(const QString& group)
    {
        QStringList rows;
        QSqlQuery query(db.Connection());
        query.prepare("SELECT \"Controller_Name\", \"FieldAliasName\" FROM \"Network_Group_Details\" "
                      "WHERE \"Network_Group_Name\" = ? ORDER BY rowid");
        query.addBindValue(group);
        query.exec();
        while (query.next())
            rows << query.value(0).toString() + "/" + query.value(1).toString();
        return rows;
    }

    CCorvexGenericDatabase catalogue;
};

} // namespace netgroupstest
