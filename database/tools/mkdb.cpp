// Build tool: makes a SQLite database file from SQL text.
//   mkdb OUT.mdb a.sql [b.sql ...] [--check checks.sql ...]
// Every statement of a check file is a query that names faults: any row it returns is printed and
// fails the build, so a catalogue that contradicts itself never ships. Check files run in the order
// given on one connection, so an earlier one may make the temporary tables a later one reads.
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool readFile(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

int runChecks(sqlite3* db, const std::string& path, const std::string& sql)
{
    int faults = 0;
    const char* tail = sql.c_str();
    while (tail && *tail) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, tail, -1, &stmt, &tail) != SQLITE_OK) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), sqlite3_errmsg(db));
            return faults + 1;
        }
        if (!stmt)
            continue;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            std::string row;
            for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
                const unsigned char* v = sqlite3_column_text(stmt, i);
                if (i)
                    row += " | ";
                row += v ? reinterpret_cast<const char*>(v) : "NULL";
            }
            std::fprintf(stderr, "catalogue check failed: %s\n", row.c_str());
            ++faults;
        }
        sqlite3_finalize(stmt);
    }
    return faults;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: mkdb OUT.mdb a.sql [b.sql ...] [--check checks.sql ...]\n");
        return 2;
    }
    std::string out = argv[1];
    std::vector<std::string> sources;
    std::vector<std::string> checkFiles;
    for (int i = 2; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--check" && i + 1 < argc)
            checkFiles.push_back(argv[++i]);
        else
            sources.push_back(arg);
    }

    std::string temp = out + ".tmp";
    std::remove(temp.c_str());
    sqlite3* db = nullptr;
    if (sqlite3_open(temp.c_str(), &db) != SQLITE_OK) {
        std::fprintf(stderr, "mkdb: cannot create %s\n", temp.c_str());
        return 1;
    }
    int status = 0;
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (const auto& source : sources) {
        std::string sql;
        if (!readFile(source, sql)) {
            std::fprintf(stderr, "mkdb: cannot read %s\n", source.c_str());
            status = 1;
            break;
        }
        char* error = nullptr;
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            std::fprintf(stderr, "%s: %s\n", source.c_str(), error ? error : "error");
            sqlite3_free(error);
            status = 1;
            break;
        }
    }
    if (status == 0)
        status = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK ? 0 : 1;
    int faults = 0;
    for (const auto& checkFile : checkFiles) {
        if (status != 0)
            break;
        std::string checks;
        if (!readFile(checkFile, checks)) {
            std::fprintf(stderr, "mkdb: cannot read %s\n", checkFile.c_str());
            status = 1;
        } else {
            faults += runChecks(db, checkFile, checks);
        }
    }
    if (faults > 0)
        status = 1;
    sqlite3_close(db);
    if (status != 0) {
        std::remove(temp.c_str());
        std::fprintf(stderr, "mkdb: %s not built\n", out.c_str());
        return status;
    }
    if (std::rename(temp.c_str(), out.c_str()) != 0) {
        std::fprintf(stderr, "mkdb: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
