#pragma once
// The state of one export call of a plug-in: the controller record and the host's settings and
// callback, the help file, whether a configuration change was applied, and a cache for what the call
// reads more than once. GuardedExport makes it at entry and drops it at return, so nothing of the
// plug-in lives from one call to the next. A plug-in with more per-call state derives its own context.
#include "PluginExports.h"
#include "ProjectRecords.h"

#include <QHash>
#include <QString>

#include <any>
#include <functional>

namespace pluginkit {

// What an export hands its context: the record and whichever settings the export takes.
struct CallEntry {
    ControllerData record;
    int refreshTime = 0;
    int failureDetectTime = 0;
    int lineFrequency = 0;
    int unitsIndex = 0;
    ControllerChangedCallback callback = nullptr;
    // The caller's changed flag of ShowConfigurationScreen: set to 1 at return when a change was
    // applied, left alone otherwise.
    int* changed = nullptr;
};

// The entry of a ShowConfigurationScreen export, its arguments in their order: the record, every
// setting, the caller's changed flag and the host's callback (null where the plug-in never calls it).
//
//     GuardedExport<CFcuContext>(ConfigurationScreenEntry(record, changed, refreshTime, failureDetectTime,
//                                                         lineFrequency, engineeringUnits, callback),
//                                [](CFcuContext& context) { RunConfigurationScreen(context); });
inline CallEntry ConfigurationScreenEntry(const ControllerData& record, int* changed, int refreshTime,
                                          int failureDetectTime, int lineFrequency, int unitsIndex,
                                          ControllerChangedCallback callback)
{
    return CallEntry{.record = record,
                     .refreshTime = refreshTime,
                     .failureDetectTime = failureDetectTime,
                     .lineFrequency = lineFrequency,
                     .unitsIndex = unitsIndex,
                     .callback = callback,
                     .changed = changed};
}

class CCallContext {
public:
    CCallContext();
    virtual ~CCallContext();
    CCallContext(const CCallContext&) = delete;
    CCallContext& operator=(const CCallContext&) = delete;

    // Takes the export's record and settings.
    void Begin(const CallEntry& entry);
    // The export's record alone (the settings stay as they are); the cache is emptied. A plug-in's
    // context that keeps more per-call state empties it here too.
    virtual void Begin(const ControllerData& record);
    void SetCallback(ControllerChangedCallback callback) { m_pfnControllerChanged = callback; }

    // The context of the export call running now; null between calls.
    static CCallContext* Current();

    const ControllerData& Controller() const { return m_CurrentController; }
    // 0 British units (°F, DDF), 1 metric.
    bool Metric() const { return m_nUnitsIndex == 1; }
    // Reports another controller as changed to the host (state 1) when it is configured and a
    // callback was handed over.
    void ReportChanged(const ControllerData& controller) const;

    // A change was applied (OK or Apply): the export tells the host at return.
    void MarkConfigChanged() { m_bConfigChanged = true; }
    bool ConfigChanged() const { return m_bConfigChanged; }

    // A value kept for the rest of the call under its key, made by make on first use.
    template <class T> T& Cached(const QString& key, const std::function<T()>& make = [] { return T{}; })
    {
        auto found = m_cache.find(key);
        if (found == m_cache.end())
            found = m_cache.insert(key, std::any(make()));
        return std::any_cast<T&>(*found);
    }
    void ClearCache() { m_cache.clear(); }

    ControllerData m_CurrentController;
    int m_nRefreshTime = 0;
    int m_nFailureDetectTime = 0;
    int m_nLineFrequency = 0;
    int m_nUnitsIndex = 0;
    ControllerChangedCallback m_pfnControllerChanged = nullptr;
    QString m_strHelpFile;

private:
    bool m_bConfigChanged = false;
    QHash<QString, std::any> m_cache;
};

// Makes the context current for its life; the one before comes back after it.
class CurrentCall {
public:
    explicit CurrentCall(CCallContext& context);
    ~CurrentCall();
    CurrentCall(const CurrentCall&) = delete;
    CurrentCall& operator=(const CurrentCall&) = delete;

private:
    CCallContext* m_previous;
};

} // namespace pluginkit
