#pragma once
// Private, writable copies of further shipped catalogues beside the one ProjectWithCatalogue makes.
#include "ProjectFixture.h"

#include <memory>

// A private copy of a shipped catalogue in dir, changed by the given statements.
inline QString catalogueCopy(const testsupport::TempDir& dir, unsigned char type, const QStringList& statements = {})
{
    QString shipped = GetGenericDatabasePath(type);
    QString copy = dir.file(QFileInfo(shipped).fileName());
    QFile::remove(copy);
    if (shipped.isEmpty() || !QFile::copy(shipped, copy))
        return {};
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    CCorvexDatabase db;
    db.OpenFile(copy);
    for (const QString& statement : statements)
        db.ExecuteSQL(statement);
    return copy;
}

class ProjectWithCatalogues : public ProjectWithCatalogue {
protected:
    // Copies the shipped catalogue of type into the test's catalogue folder and opens it.
    CCorvexDatabase& addCatalogue(int type)
    {
        SetGenericDatabaseFolder({});
        QString shipped = GetGenericDatabasePath(static_cast<unsigned char>(type));
        SetGenericDatabaseFolder(catalogueDir.path());
        EXPECT_FALSE(shipped.isEmpty()) << type;
        QString copy = catalogueDir.file(QFileInfo(shipped).fileName());
        EXPECT_TRUE(QFile::copy(shipped, copy));
        QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        auto db = std::make_unique<CCorvexDatabase>();
        db->OpenFile(copy);
        extra.push_back(std::move(db));
        return *extra.back();
    }
    void TearDown() override
    {
        for (auto& db : extra)
            db->CloseConnection();
        ProjectWithCatalogue::TearDown();
    }

    // A field of an NV or FV layout.
    static void addField(CCorvexDatabase& cat, int type, const QString& nv, const QString& field, int offset, int size)
    {
        cat.ExecuteSQL("INSERT INTO \"Controller_Field\" (\"Controller_Type_ID\", \"NVName\", \"Field_Name\", "
                       "\"Byte_Offset\", \"Size\") VALUES (?, ?, ?, ?, ?)",
                       {type, nv, field, offset, size});
    }

    std::vector<std::unique_ptr<CCorvexDatabase>> extra;
};
