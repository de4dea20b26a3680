#pragma once
// A gate on the rows one connection writes: every row it inserts, updates or deletes in a table of
// the main database is counted, and the rows the gate is told to refuse are refused by the engine
// with the reason "refused", as a full disk or a broken file would refuse them: the statement alone
// (its changes undone, the transaction goes on), or the whole transaction, which the engine then rolls
// back by itself. The triggers are the connection's own (TEMP): the file never holds them. Header
// only.
//
//   testsupport::RowGate gate(db);   // counts, refuses nothing
//   gate.RefuseFrom(41);             // the 41st row tried from now on, and every one after it
//   ... gate.Tried() ...             // rows tried since, the refused ones included
//   gate.RefuseOnce(1);              // the next row alone, once
//   gate.RollBackAt(3);              // the third row rolls the whole transaction back
//
// A copy of what the connection's main database holds, put back through the connection page for page,
// so that one test can run a store again and again from the same start:
//
//   testsupport::DatabaseCopy start(db, dir.path() + "/start.db");
//   ... store ...
//   start.PutBack();                 // the rows as they were (a gate's triggers stay)
#include "CCorvexDatabase.h"
#include "CDBException.h"
#include "QueryRows.h"

#include <QSqlDriver>
#include <sqlite3.h>

#include <memory>
#include <utility>

namespace testsupport {

// The engine's handle of the connection; null when it is not SQLite's.
inline sqlite3* sqliteHandle(CCorvexDatabase& db)
{
    const QVariant handle = db.Connection().driver()->handle();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        return *static_cast<sqlite3* const*>(handle.constData());
    return nullptr;
}

class RowGate {
public:
    explicit RowGate(CCorvexDatabase& db) : m_db(db), m_state(std::make_shared<State>())
    {
        m_handle = sqliteHandle(db);
        if (!m_handle)
            return;
        sqlite3_create_function_v2(m_handle, "row_gate_refuses", 1, SQLITE_UTF8, new std::shared_ptr<State>(m_state),
                                   &Refuses, nullptr, nullptr,
                                   [](void* state) { delete static_cast<std::shared_ptr<State>*>(state); });
        const QStringList tables = queryRows(
            db, QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'"));
        int n = 0;
        for (const QString& table : tables)
            for (const char* change : {"INSERT", "UPDATE", "DELETE"})
                db.ExecuteSQL(QStringLiteral("CREATE TEMP TRIGGER \"row_gate_%1\" BEFORE %2 ON main.\"%3\" BEGIN "
                                             "SELECT CASE row_gate_refuses('%2 %3') WHEN 1 THEN RAISE(ABORT, "
                                             "'refused') WHEN 2 THEN RAISE(ROLLBACK, 'refused') END; END")
                                  .arg(n++)
                                  .arg(QLatin1String(change), table));
        m_triggers = n;
    }
    ~RowGate()
    {
        if (!m_db.IsOpen())
            return;
        try {
            for (int n = 0; n < m_triggers; ++n)
                m_db.ExecuteSQL(QStringLiteral("DROP TRIGGER IF EXISTS temp.\"row_gate_%1\"").arg(n));
        } catch (const CDBException&) {
        }
        sqlite3_create_function_v2(m_handle, "row_gate_refuses", 1, SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr,
                                   nullptr);
    }
    RowGate(const RowGate&) = delete;
    RowGate& operator=(const RowGate&) = delete;

    // The gate watches the connection's writes (its triggers are in place).
    bool Watching() const { return m_triggers > 0; }
    // Counting starts again; from the k-th row tried on every row is refused (0: none).
    void RefuseFrom(int k) { Set(&State::from, k); }
    // Counting starts again; the k-th row tried is refused, the others go in.
    void RefuseOnce(int k) { Set(&State::once, k); }
    // Counting starts again; the k-th row tried rolls the whole transaction back, the others go in.
    void RollBackAt(int k) { Set(&State::rollBack, k); }
    void RefuseNone() { *m_state = State{}; }
    // Rows tried since the gate was last set, the refused ones included.
    int Tried() const { return m_state->tried; }
    // Rows refused since then.
    int Refused() const { return m_state->refused; }
    // The change and the table of each row tried since then ("UPDATE Config_NV").
    const QStringList& Rows() const { return m_state->rows; }

private:
    struct State {
        int tried = 0;
        int from = 0;
        int once = 0;
        int rollBack = 0;
        int refused = 0;
        QStringList rows;
    };
    void Set(int State::*refusal, int k)
    {
        *m_state = State{};
        (*m_state).*refusal = k;
    }
    // 0: the row goes in; 1: the statement is refused; 2: the whole transaction is.
    static void Refuses(sqlite3_context* context, int, sqlite3_value** values)
    {
        State& state = **static_cast<std::shared_ptr<State>*>(sqlite3_user_data(context));
        ++state.tried;
        state.rows << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(values[0])));
        int refusal = 0;
        if (state.tried == state.rollBack)
            refusal = 2;
        else if ((state.from > 0 && state.tried >= state.from) || state.tried == state.once)
            refusal = 1;
        state.refused += refusal != 0 ? 1 : 0;
        sqlite3_result_int(context, refusal);
    }

    CCorvexDatabase& m_db;
    std::shared_ptr<State> m_state;
    sqlite3* m_handle = nullptr;
    int m_triggers = 0;
};

class DatabaseCopy {
public:
    // Copies the main database of the connection into the file at path.
    DatabaseCopy(CCorvexDatabase& db, QString path) : m_db(db), m_path(std::move(path))
    {
        m_kept = Copy(false);
    }
    DatabaseCopy(const DatabaseCopy&) = delete;
    DatabaseCopy& operator=(const DatabaseCopy&) = delete;

    bool Kept() const { return m_kept; }
    // The main database holds again what it held when copied; false when the engine refused.
    bool PutBack() { return m_kept && Copy(true); }

private:
    bool Copy(bool back)
    {
        sqlite3* handle = sqliteHandle(m_db);
        if (!handle)
            return false;
        // A read session's lock would keep the copy out.
        m_db.EndReadSession();
        sqlite3* file = nullptr;
        const QByteArray path = m_path.toUtf8();
        bool copied = sqlite3_open_v2(path.constData(), &file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
                      SQLITE_OK;
        if (copied) {
            sqlite3_backup* backup = back ? sqlite3_backup_init(handle, "main", file, "main")
                                          : sqlite3_backup_init(file, "main", handle, "main");
            copied = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
            copied = backup && sqlite3_backup_finish(backup) == SQLITE_OK && copied;
        }
        sqlite3_close(file);
        return copied;
    }

    CCorvexDatabase& m_db;
    QString m_path;
    bool m_kept = false;
};

} // namespace testsupport
