#include "Catalogue.h"

#include "CCorvexGenericDatabase.h"

#include <sqlite3.h>

#include <array>

namespace lonsim {

namespace {

// The catalogue file of the type, opened to read; null when it has none.
sqlite3* openCatalogue(int type)
{
    if (type <= 0 || type > 255)
        return nullptr;
    const QString path = GetGenericDatabasePath(static_cast<unsigned char>(type));
    if (path.isEmpty())
        return nullptr;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

// The first row of the query on the type's catalogue with its two text parameters bound after the
// type: three numbers.
std::optional<std::array<int, 3>> firstRow(int type, const char* sql, const std::string& first,
                                           const std::string& second = {})
{
    sqlite3* db = openCatalogue(type);
    if (!db)
        return std::nullopt;
    std::optional<std::array<int, 3>> row;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK) {
        sqlite3_bind_int(st, 1, type);
        sqlite3_bind_text(st, 2, first.c_str(), -1, SQLITE_TRANSIENT);
        if (!second.empty())
            sqlite3_bind_text(st, 3, second.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(st) == SQLITE_ROW)
            row = std::array<int, 3>{sqlite3_column_int(st, 0), sqlite3_column_int(st, 1), sqlite3_column_int(st, 2)};
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return row;
}

} // namespace

std::optional<CatalogueField> catalogueField(int type, const std::string& nvName, const std::string& fieldName)
{
    const auto row = firstRow(type,
                              "SELECT \"Byte_Offset\", \"BitFieldOffset\", \"Size\" FROM \"Controller_Field\" "
                              "WHERE \"Controller_Type_ID\" = ? AND \"NVName\" = ? AND \"Field_Name\" = ?",
                              nvName, fieldName);
    if (!row)
        return std::nullopt;
    return CatalogueField{(*row)[0], (*row)[1], (*row)[2]};
}

std::optional<CatalogueFileVariable> catalogueFileVariable(int type, const std::string& name)
{
    const auto row = firstRow(type,
                              "SELECT \"FileIndex\", \"FileVarOffset\", \"FileVarLen\" FROM "
                              "\"Controller_File_Variable_Info\" WHERE \"Type_ID\" = ? AND \"Name\" = ?",
                              name);
    if (!row)
        return std::nullopt;
    return CatalogueFileVariable{(*row)[0], (*row)[1], (*row)[2]};
}

std::vector<CatalogueNv> catalogueNvs(int type)
{
    std::vector<CatalogueNv> out;
    sqlite3* db = openCatalogue(type);
    if (!db)
        return out;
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

lonproto::Bytes catalogueFileContent(int type, int fileIndex, std::size_t size)
{
    lonproto::Bytes out(size, 0);
    sqlite3* db = openCatalogue(type);
    if (!db)
        return out;
    sqlite3_stmt* st = nullptr;
    const char* sql = "SELECT v.\"FileVarOffset\", d.\"FileVarData\" FROM \"Controller_File_Variable_Info\" v "
                      "JOIN \"Controller_File_Variable_Data\" d ON d.\"Controller_Type_ID\" = v.\"Type_ID\" "
                      "AND d.\"FileVarName\" = v.\"Name\" WHERE v.\"Type_ID\" = ? AND v.\"FileIndex\" = ? "
                      "ORDER BY v.\"Version\", v.\"FileVarOffset\"";
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK) {
        sqlite3_bind_int(st, 1, type);
        sqlite3_bind_int(st, 2, fileIndex);
        while (sqlite3_step(st) == SQLITE_ROW) {
            const int offset = sqlite3_column_int(st, 0);
            const auto* text = sqlite3_column_text(st, 1);
            if (offset < 0 || !text)
                continue;
            const lonproto::Bytes data =
                lonproto::parseHex(reinterpret_cast<const char*>(text)).value_or(lonproto::Bytes{});
            for (std::size_t i = 0; i < data.size() && std::size_t(offset) + i < size; ++i)
                out[std::size_t(offset) + i] = data[i];
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

std::vector<int> catalogueFileIndexes(int type, int fvClass)
{
    std::vector<int> out;
    sqlite3* db = openCatalogue(type);
    if (!db)
        return out;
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
