#pragma once
// Fixtures shared by the tests of every deliverable.
#include "MessageRecorder.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <ostream>
#include <vector>

namespace testsupport {

// A temporary folder removed at the end of the test.
class TempDir {
public:
    TempDir();
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

// Environment variables set for one test, put back as they were at its end.
class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment()
    {
        for (auto it = m_saved.crbegin(); it != m_saved.crend(); ++it)
            it->wasSet ? qputenv(it->name.constData(), it->value) : qunsetenv(it->name.constData());
    }
    // A null value unsets the variable.
    void set(const char* name, const QString& value)
    {
        m_saved.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
        value.isNull() ? qunsetenv(name) : qputenv(name, QFile::encodeName(value));
    }

private:
    struct Saved {
        QByteArray name;
        bool wasSet;
        QByteArray value;
    };
    std::vector<Saved> m_saved;
};

// No run-time folder of the user's alone while it lives, as when another local user got to both
// places first: the wanted folder is a link and the state folder is a file, so runtimeDirectory()
// answers empty. The working folder is an empty one of its own meanwhile, to show whether anything
// made a file under it instead.
class WithoutRunTimeFolder {
public:
    WithoutRunTimeFolder();
    ~WithoutRunTimeFolder();
    WithoutRunTimeFolder(const WithoutRunTimeFolder&) = delete;
    WithoutRunTimeFolder& operator=(const WithoutRunTimeFolder&) = delete;
    QStringList workingFolderEntries() const;

private:
    TempDir m_dir;
    ScopedEnvironment m_environment;
    QString m_runtime, m_working;
};

// The recorder that the test main installs for the whole run (cleared before each test).
platform::MessageRecorder& messages();

// Runs what asks a question first (whether to go on, say), answered with button in a recorder of its
// own: the boxes after the question reach messages() as they were shown, so that a test counts only
// those.
void answeringFirstBox(int button, const std::function<void()>& asks);

// The build's bin folder (program, libraries, "Database", "CONTROLLERDLLS").
QString binDirectory();

// The folder of the test programs, which holds the recording test plug-ins in its "CONTROLLERDLLS".
QString testPluginBase();

// A file or folder of the source tree by its path in the tree (test data kept beside the sources).
QString sourcePath(const QString& relative);

// Copies the empty project template into dir as "project.mdb" and returns its path.
QString copyProjectTemplate(const QString& dir);

// A database file as it stands on the disk, with what its journal holds: two digests are equal only
// when neither changed by a byte.
QByteArray fileDigest(const QString& path);

// What the writer writes into a file of its own (a report section, say), as it was written.
QByteArray written(const std::function<void(std::FILE*)>& write);

// A shell script that writes the arguments it is started with, each followed by "|", to a file beside
// it: for tests of what a command starts, and with which arguments.
class ArgumentRecorder {
public:
    // Writes the script at that path, executable; the answer file is the path with ".args" added.
    explicit ArgumentRecorder(const QString& program);
    QString program() const { return m_program; }
    // The arguments once the script has run, waited for up to 10 seconds; empty when it never ran.
    QString arguments() const;

private:
    QString m_program;
    QString m_answer;
};

} // namespace testsupport

// Failure messages show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
