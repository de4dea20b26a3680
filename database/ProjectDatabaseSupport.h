#pragma once
// Helpers shared by the sources of CCorvexProjectDatabase.
#include "CCorvexDatabase.h"
#include "CCorvexGenericDatabase.h"
#include "CDBException.h"
#include "CRecordSet.h"
#include "ProjectRecords.h"

#include <QString>
#include <algorithm>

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

// A look-up of one "Controllers" row that reads the fields ReadControllerRow reads straight from a
// kept statement (see ControllerRowStatement): its condition selects the row, which is the first by ID when several match (as in a record
// set). 1 when found; a table that cannot be read counts as "not found".
inline int ReadOneControllerRow(CCorvexDatabase& db, const QString& statement, const QVariantList& binds,
                                ControllerData& c)
{
    bool found = false;
    try {
        db.Run(statement, binds, [&](CStatementRows& rows) {
            if (!rows.next())
                return;
            c.ID = rows.value(0).toInt();
            c.Controller_ID = static_cast<unsigned char>(rows.value(1).toInt());
            c.Network_ID = rows.value(2).toInt();
            c.Subnet_ID = static_cast<unsigned char>(rows.value(3).toInt());
            c.Controller_Name = rows.value(4).toString();
            c.Neuron_ID = rows.value(5).toString();
            c.Controller_Type = rows.value(6).toInt();
            c.Config_State = rows.value(7).toInt();
            c.Last_UpdatedTime = static_cast<unsigned char>(rows.value(8).toInt());
            c.Network_State = rows.value(9).toInt();
            c.TimeBase = static_cast<unsigned char>(rows.value(10).toInt());
            c.ModelType = static_cast<unsigned char>(rows.value(11).toInt());
            found = true;
        });
    } catch (const CDBException&) {
        return 0;
    }
    return found ? 1 : 0;
}
// The statement of such a look-up with its condition.
inline QString ControllerRowStatement(const char* where)
{
    return QStringLiteral("SELECT \"ID\", \"Controller_ID\", \"Network_ID\", \"Subnet_ID\", \"Controller_Name\", "
                          "\"Neuron_ID\", \"Controller_Type\", \"Config_State\", \"Last_UpdatedTime\", "
                          "\"Network_State\", \"TimeBase\", \"ModelType\" FROM \"Controllers\" WHERE ")
           + QLatin1String(where) + QStringLiteral(" ORDER BY rowid LIMIT 1");
}

// Inserts rows into a table, several to a statement: each statement of the engine looks up and
// moves on the table's row counter once, however many rows it adds. columns is the quoted column
// list, values the rows' values one row after another. The rows get their IDs in their order, as
// one insert a row gives them.
inline void InsertRows(CCorvexDatabase& db, const QString& table, const QString& columns, int columnCount,
                       const QVariantList& values)
{
    constexpr qsizetype kRowsPerStatement = 32;
    const qsizetype rows = columnCount > 0 ? values.size() / columnCount : 0;
    QString row = QStringLiteral("(?");
    for (int i = 1; i < columnCount; ++i)
        row += QStringLiteral(", ?");
    row += QLatin1Char(')');
    QString statement;
    qsizetype statementRows = 0;
    for (qsizetype first = 0; first < rows; first += kRowsPerStatement) {
        const qsizetype count = std::min(kRowsPerStatement, rows - first);
        if (count != statementRows) {
            statement = QStringLiteral("INSERT INTO \"%1\" (%2) VALUES ").arg(table, columns) + row;
            for (qsizetype i = 1; i < count; ++i)
                statement += QStringLiteral(", ") + row;
            statementRows = count;
        }
        db.ExecuteSQL(statement, values.mid(first * columnCount, count * columnCount));
    }
}

constexpr int kNotCommissioned = 1;
constexpr int kCommissioned = 2;

} // namespace projectdb

namespace projectdb {

// Node images are stored as lower-case hex text; reading accepts either case.
inline QString ToHex(const unsigned char* bytes, int count)
{
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(bytes), count).toHex());
}

// Decodes up to count bytes; bytes the text does not reach, and digits that are not hex, give 0.
inline void FromHex(const QString& text, unsigned char* bytes, int count)
{
    auto nibble = [](QChar c) -> int {
        char ch = c.toLatin1();
        if (ch >= '0' && ch <= '9')
            return ch - '0';
        if (ch >= 'a' && ch <= 'f')
            return ch - 'a' + 10;
        if (ch >= 'A' && ch <= 'F')
            return ch - 'A' + 10;
        return 0;
    };
    for (int i = 0; i < count; ++i) {
        int hi = 2 * i < text.size() ? nibble(text[2 * i]) : 0;
        int lo = 2 * i + 1 < text.size() ? nibble(text[2 * i + 1]) : 0;
        bytes[i] = static_cast<unsigned char>(hi << 4 | lo);
    }
}

} // namespace projectdb
