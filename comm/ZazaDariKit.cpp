#include "ZazaDariKit.h"

#include "MessageBox.h"
#include "Paths.h"
#include "PluginLibrary.h"

#include <QDir>

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace comm {
namespace {

const char* const kKitCaption = "DOROZERA32";

struct Binding {
    std::mutex mutex;
    std::unique_ptr<platform::PluginLibrary> library;
    std::map<std::string, void*> functions;
    std::set<std::string> hidden;
};

Binding& binding()
{
    static Binding b;
    return b;
}

QString kitPath()
{
    return QDir(platform::installDirectory()).absoluteFilePath(QStringLiteral("DOROZERA32.so"));
}

enum class Lookup { Found, NoLibrary, NoFunction };

Lookup lookup(const char* name, void** out)
{
    Binding& b = binding();
    std::lock_guard<std::mutex> lock(b.mutex);
    *out = nullptr;
    auto slot = b.functions.find(name);
    if (slot != b.functions.end()) {
        *out = slot->second;
        return Lookup::Found;
    }
    if (!b.library || !b.library->isLoaded()) {
        auto library = std::make_unique<platform::PluginLibrary>(kitPath());
        if (!library->load())
            return Lookup::NoLibrary;
        b.library = std::move(library);
    }
    if (b.hidden.count(name))
        return Lookup::NoFunction;
    void* fn = reinterpret_cast<void*>(b.library->resolve(name));
    if (!fn)
        return Lookup::NoFunction;
    b.functions.emplace(name, fn);
    *out = fn;
    return Lookup::Found;
}

} // namespace

void ReportMissingZazaDariFunction(const char* name)
{
    platform::MessageBox(QStringLiteral("Unable to GetProcAddress for ") + QString::fromLatin1(name),
                         platform::MB_OK | platform::MB_ICONERROR, kKitCaption);
}

void* LoadZazaDariFunction(const char* name)
{
    void* fn = nullptr;
    switch (lookup(name, &fn)) {
    case Lookup::Found:
        return fn;
    case Lookup::NoLibrary:
        platform::MessageBox(QStringLiteral("Unable to load DOROZERA32.DLL"), platform::MB_OK | platform::MB_ICONERROR,
                             kKitCaption);
        return nullptr;
    case Lookup::NoFunction:
        ReportMissingZazaDariFunction(name);
        return nullptr;
    }
    return nullptr;
}

void* FindZazaDariFunction(const char* name)
{
    void* fn = nullptr;
    lookup(name, &fn);
    return fn;
}

void resetZazaDariBinding()
{
    Binding& b = binding();
    std::lock_guard<std::mutex> lock(b.mutex);
    b.functions.clear();
    b.hidden.clear();
    b.library.reset();
}

void hideZazaDariFunction(const char* name)
{
    Binding& b = binding();
    std::lock_guard<std::mutex> lock(b.mutex);
    b.hidden.insert(name);
    b.functions.erase(name);
}

} // namespace comm
