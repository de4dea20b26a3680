#pragma once
// A project file made from the build's template, open, with the build's catalogues, for targets
// whose parser reads what a project holds (a controller's images and extension records): a project
// from a colleague or a backup holds whatever its sender put in it.
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "MessageBox.h"
#include "Paths.h"
#include "Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace fuzzproject {

class FuzzProject {
public:
    FuzzProject()
    {
        platform::setInstallDirectory(QStringLiteral(LUMETRA_FUZZ_BIN_DIR));
        platform::setSettingsFilePath(m_work.filePath("registry.ini"));
        platform::setLogDirectory(folder("logs"));
        platform::setDataDirectory(folder("data"));
        platform::setRuntimeDirectory(folder("run"));
        platform::setMessageHandler([](const platform::MessageRequest&) { return int(platform::IDNO); });
        const QString path = folder("project") + "/project.mdb";
        if (!QFile::copy(QStringLiteral(LUMETRA_FUZZ_BIN_DIR "/Database/project.mdb"), path))
            std::abort();
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        m_catalogues = std::make_unique<CCorvexGenericDatabase>();
        m_db = std::make_unique<CCorvexProjectDatabase>();
        m_db->UpdateProjDbNameInRegistry(path);
        if (m_db->Open_Database("PROJECT", 0, 0, "ODBC;", 0) != 1)
            std::abort();
        // Nothing here needs to survive a crash of the machine: no flush on every change.
        m_db->ExecuteSQL("PRAGMA synchronous = OFF");
        m_db->Scalar("PRAGMA journal_mode = MEMORY");
        m_db->ExecuteSQL("INSERT INTO \"Networks\" (\"Network_ID\", \"Network_Name\") VALUES (1, 'North')");
    }

    CCorvexProjectDatabase& db() { return *m_db; }

    // A controller of the type as adding one leaves it (the model's images from its catalogue), in
    // subnet 2 of network 1.
    ControllerData add(int node, int type, const QString& neuronId = QStringLiteral("000000000000"))
    {
        ControllerData c;
        c.Network_ID = 1;
        c.Subnet_ID = 2;
        c.Controller_ID = static_cast<unsigned char>(node);
        c.Controller_Name = QStringLiteral("C%1").arg(node);
        c.Neuron_ID = neuronId;
        c.Controller_Type = type;
        if (m_db->Add_controller_to_database(c) != 1)
            std::abort();
        return c;
    }

    // The controller's file variable holding these bytes as hex text (or, not asHex, the bytes as the
    // text itself), as a file from outside may hold it.
    void storeImage(const ControllerData& c, const QString& name, const QByteArray& bytes, bool asHex = true)
    {
        m_db->ExecuteSQL("DELETE FROM \"Controller_File_Variable_Data\" WHERE \"Network_ID\" = 1 AND \"Subnet_ID\" = 2 "
                         "AND \"Controller_ID\" = ? AND \"FileVarName\" = ?",
                         {c.Controller_ID, name});
        m_db->ExecuteSQL("INSERT INTO \"Controller_File_Variable_Data\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", "
                         "\"Controller_Type_ID\", \"FileVarName\", \"FileVarData\") VALUES (1, 2, ?, ?, ?, ?)",
                         {c.Controller_ID, c.Controller_Type, name, QString::fromLatin1(asHex ? bytes.toHex() : bytes)});
    }

    // The controller's extension record holding this text.
    void storeRecord(const ControllerData& c, short type, const QString& text)
    {
        m_db->DeleteExtensionRecord(1, 2, c.Controller_ID, type);
        if (!text.isEmpty())
            m_db->AddExtensionRecord(1, 2, c.Controller_ID, type, text, 0, 0);
    }

private:
    QString folder(const char* name)
    {
        const QString path = m_work.filePath(QString::fromLatin1(name));
        QDir().mkpath(path);
        return path;
    }

    QTemporaryDir m_work;
    std::unique_ptr<CCorvexGenericDatabase> m_catalogues;
    std::unique_ptr<CCorvexProjectDatabase> m_db;
};

} // namespace fuzzproject
