#include "PluginCall.h"

#include "ControllerModels.h"
#include "DatabaseUtility.h"
#include "MessageBox.h"
#include "Paths.h"
#include "PluginKitStrings.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <mutex>
#include <optional>

namespace pluginkit {

namespace {
const QString pluginSuffix = QStringLiteral(".so");

std::mutex baseMutex;
QString& baseOverride()
{
    static QString dir;
    return dir;
}

QHash<QString, QString>& libraryStandIns()
{
    static QHash<QString, QString> standIns;
    return standIns;
}

// The operation's notices: the scope's depth, what failed and what was told.
struct Notices {
    int depth = 0;
    std::vector<PluginNoticeScope::Failure> failures;
    QStringList told;
};
std::mutex noticeMutex;
Notices& notices()
{
    static Notices state;
    return state;
}

// Whether the user is to be told of the plug-in (once in an operation); keeps the failure when
// folder names where it was looked for.
bool noteFailure(const QString& deliverable, const std::optional<QString>& folder)
{
    std::lock_guard lock(noticeMutex);
    Notices& n = notices();
    if (n.depth == 0)
        return true;
    if (folder)
        n.failures.push_back({deliverable, *folder});
    // The failure is stored before this check, so within a scope three failed loads of one plug-in
    // give three entries but one message.
    if (n.told.contains(deliverable, Qt::CaseInsensitive))
        return false;
    n.told << deliverable;
    return true;
}
} // namespace

PluginNoticeScope::PluginNoticeScope()
{
    std::lock_guard lock(noticeMutex);
    Notices& n = notices();
    // Only the step from 0 to 1 clears the lists, so an inner scope adds to the outer one's. The
    // state belongs to the process, not to a thread: overlapping scopes on two threads count as
    // nested.
    if (n.depth++ == 0) {
        n.failures.clear();
        n.told.clear();
    }
}

PluginNoticeScope::~PluginNoticeScope()
{
    std::lock_guard lock(noticeMutex);
    --notices().depth;
}

std::vector<PluginNoticeScope::Failure> PluginNoticeScope::Failures() const
{
    std::lock_guard lock(noticeMutex);
    return notices().failures;
}

void SetLibraryStandInForTests(const QString& library, const QString& standIn)
{
    std::lock_guard lock(baseMutex);
    if (standIn.isEmpty())
        libraryStandIns().remove(library);
    else
        libraryStandIns().insert(library, standIn);
}

QString PluginNameForType(int controllerType)
{
    // A type without a plug-in gives an empty name, which leaves PluginCall without a path, so
    // loading fails before a file is touched.
    const char* plugin = models::Of(controllerType).plugin;
    return plugin ? QString::fromLatin1(plugin) : QString();
}

void SetPluginBaseDirectory(const QString& dir)
{
    std::lock_guard lock(baseMutex);
    baseOverride() = dir;
}

QString PluginDirectory()
{
    QString base;
    {
        std::lock_guard lock(baseMutex);
        base = baseOverride();
    }
    if (base.isEmpty())
        base = GetModuleDirectory();
    // Never a folder relative to wherever the program was started from.
    if (base.isEmpty())
        return {};
    return base + QStringLiteral("/CONTROLLERDLLS");
}

QString PluginNotLoadedText(const QString& folder)
{
    return LoadString(IDS_PLUGIN_NOT_LOADED).arg(QDir::toNativeSeparators(folder));
}

QString PluginNotDeliveredText(const QString& modelName)
{
    return LoadString(IDS_PLUGIN_NOT_DELIVERED).arg(modelName);
}

QString PluginPath(const QString& deliverable)
{
    QString file = deliverable;
    {
        std::lock_guard lock(baseMutex);
        file = libraryStandIns().value(deliverable, deliverable);
    }
    return PluginPathIn(PluginDirectory(), file);
}

QString PluginPathIn(const QString& dir, const QString& deliverable)
{
    if (dir.isEmpty())
        return {};
    QString wanted = deliverable + pluginSuffix;
    if (QFileInfo::exists(dir + '/' + wanted))
        return dir + '/' + wanted;
    // The folder is searched only when the exact name is absent: "abc" finds "ABC.so" here. With
    // no match the exact path is still returned, so the load fails and the message can name the
    // folder.
    const QStringList entries = QDir(dir).entryList(QDir::Files);
    for (const QString& entry : entries)
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0)
            return dir + '/' + entry;
    return dir + '/' + wanted;
}

PluginCall::PluginCall(QString deliverable) : m_deliverable(std::move(deliverable))
{
    if (!m_deliverable.isEmpty())
        m_path = PluginPath(m_deliverable);
}

PluginCall PluginCall::ForControllerType(int controllerType)
{
    PluginCall call(PluginNameForType(controllerType));
    const models::ControllerModel& model = models::Of(controllerType);
    if (model.plugin && !model.pluginDelivered)
        call.m_undeliveredModel = QString::fromLatin1(model.name);
    return call;
}

PluginCall PluginCall::BesideProgram(QString deliverable)
{
    PluginCall call(QString{});
    call.m_deliverable = std::move(deliverable);
    call.m_path = PluginPathIn(platform::installDirectory() + QStringLiteral("/CONTROLLERDLLS"), call.m_deliverable);
    return call;
}

PluginCall::~PluginCall()
{
    Free();
}

bool PluginCall::Load()
{
    // Checked before TryLoad, which also returns false for such a model and would lead to the
    // wrong message. The nullopt keeps it out of Failures.
    if (Undelivered()) {
        if (noteFailure(m_deliverable, std::nullopt))
            platform::MessageBox(PluginNotDeliveredText(m_undeliveredModel), platform::MB_OK | platform::MB_ICONINFORMATION);
        return false;
    }
    if (TryLoad())
        return true;
    const QString folder = m_path.isEmpty() ? PluginDirectory() : QFileInfo(m_path).absolutePath();
    if (noteFailure(m_deliverable, folder))
        platform::MessageBox(PluginNotLoadedText(folder));
    return false;
}

QString PluginCall::NotLoadedText() const
{
    return PluginNotLoadedText(m_path.isEmpty() ? PluginDirectory() : QFileInfo(m_path).absolutePath());
}

bool PluginCall::TryLoad()
{
    if (IsLoaded())
        return true;
    if (Undelivered())
        return false;
    if (!m_path.isEmpty()) {
        m_library = std::make_unique<platform::PluginLibrary>(m_path);
        if (m_library->load())
            return true;
        // Dropped so that m_library stays empty after a failure and a later call tries afresh.
        m_library.reset();
    }
    return false;
}

QFunctionPointer PluginCall::Find(const char* exportName)
{
    return IsLoaded() ? m_library->resolve(exportName) : nullptr;
}

QFunctionPointer PluginCall::ResolveExport(const char* exportName)
{
    QFunctionPointer function = Find(exportName);
    // Find also gives null when nothing is loaded, so a call before Load ends in the same message.
    if (!function) {
        platform::MessageBox(LoadString(IDS_EXPORT_MISSING));
        Free();
    }
    return function;
}

void PluginCall::Free()
{
    m_library.reset();
}

bool PluginCall::IsLoaded() const
{
    return m_library && m_library->isLoaded();
}

} // namespace pluginkit
