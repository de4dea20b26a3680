#include "Catalogue.h"

#include "CCorvexGenericDatabase.h"

#include <sqlite3.h>

namespace lonsim {

std::vector<CatalogueNv> catalogueNvs(int type)
{
    std::vector<CatalogueNv> out;
    if (type <= 0 || type > 255)
        return out;
    const QString path = GetGenericDatabasePath(static_cast<unsigned char>(type));
    if (path.isEmpty())
        return out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return out;
    }
    sqlite3_stmt* st = nullptr;
    const char* sql = "SELECT \"NV_Index\", \"NV_Name\", \"NV_Size\", \"Direction\", \"Default_NVData\" "
                      "FROM \"Controller_NV\" WHERE \"Controller_TypeID\" = ? ORDER BY \"NV_Index\"";
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK) {
        sqlite3_bind_int(st, 1, type);
        while (sqlite3_step(st) == SQLITE_ROW) {
            const int index = sqlite3_column_int(st, 0);
            const int size = sqlite3_column_int(st, 2);
            if (index < 0 || index > 0xFFFE || size <= 0 || size > 255)
                continue; // a row no device could hold
            CatalogueNv nv;
            nv.index = static_cast<std::uint16_t>(index);
            if (const auto* name = sqlite3_column_text(st, 1))
                nv.name = reinterpret_cast<const char*>(name);
            nv.size = static_cast<std::uint8_t>(size);
            nv.output = sqlite3_column_int(st, 3) == 1;
            if (const auto* text = sqlite3_column_text(st, 4))
                nv.value = lonproto::parseHex(reinterpret_cast<const char*>(text)).value_or(lonproto::Bytes{});
            nv.value.resize(nv.size, 0);
            out.push_back(std::move(nv));
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

std::vector<int> catalogueFileIndexes(int type, int fvClass)
{
    std::vector<int> out;
    if (type <= 0 || type > 255)
        return out;
    const QString path = GetGenericDatabasePath(static_cast<unsigned char>(type));
    if (path.isEmpty())
        return out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return out;
    }
    sqlite3_stmt* st = nullptr;
    const char* sql = "SELECT DISTINCT \"FileIndex\" FROM \"Controller_File_Variable_Info\" WHERE \"Type_ID\" = ? "
                      "AND \"Class\" = ? ORDER BY \"FileIndex\"";
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK) {
        sqlite3_bind_int(st, 1, type);
        sqlite3_bind_int(st, 2, fvClass);
        while (sqlite3_step(st) == SQLITE_ROW)
            out.push_back(sqlite3_column_int(st, 0));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

} // namespace lonsim
