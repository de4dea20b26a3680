#pragma once
// One restore: what it has settled and made so far, and the ordered chain of upgrade and repair
// steps that the release which saved the project selects.
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <compare>
#include <span>

class CCorvexProjectDatabase;
class CProject;

// The release that saved a project, as major.minor.build; compared field by field, major first.
struct StoredVersion {
    int major = 0;
    int minor = 0;
    int build = 0;
    auto operator<=>(const StoredVersion&) const = default;
};

// The first three decimal numbers of the text as "%d.%d.%d" reads them, missing ones 0:
// "05.01.00.00" is 5.1.0, "1.5.x" is 1.5.0, a text without numbers 0.0.0.
StoredVersion ReadStoredVersion(const QString& text);

// What one call of the restore knows and has made. The restored database is a staging file beside
// the target's "project.mdb": a project that exists keeps its file until the chain has succeeded.
struct RestoreJob {
    QString source;       // absolute path of the backup data file or database file
    QString header;       // the header beside a backup data file
    QString root;         // the folder projects are restored into
    QString log;          // the restore log's file name
    int silent = 0;
    bool sourceIsDatabase = false;
    bool removable = false;
    qint64 rootFreeBytes = 0;

    QString name;         // after the clash
    QString target;       // root and name
    int clash = -1;       // -1, 10 or 11 (see CProject::ResolveRestoreNameClash)
    QString staging;      // the file the chain works on
    bool madeTarget = false;
    bool madeProgress = false;
    bool done = false;    // the project is in place: nothing is taken back
    bool setLinesOpen = false; // the log's separator opened the set's lines and none closed them yet
    QString restoredOver; // what the log says of an unanswered name clash, once the set is in place

    StoredVersion version;
    bool complete = true; // no step asked the user to correct the configuration
    QString failure;      // why the restore ended without a project, for the user

    // The images marked changed (ChangedImageMarks) after the last step, and by controller the steps
    // that marked more: what the log says of a controller that the chain leaves not commissioned.
    QHash<QString, QSet<QString>> changedMarks;
    QHash<QString, QStringList> changedBy;
};

// The configuration NVs and file variables marked changed, by controller (ControllerKey), of the
// controllers commissioned now: only they can be told no longer commissioned, and no step of the
// chain commissions one. None of a table that cannot be read.
QHash<QString, QSet<QString>> ChangedImageMarks(CCorvexProjectDatabase& db);
QString ControllerKey(int networkId, int subnetId, int controllerId);

// How a row ends the restore when its step gives 0.
enum class RowFailure {
    Stops,            // its failure text, then the abort sequence
    Ignored,          // the chain goes on (also rows whose step always gives 1)
    ClearsCompletion, // the chain goes on; the log's last line asks for corrections
    BoxOnly,          // only its box, then the abort sequence without its log lines
};
enum class RowBox { None, WhenNotSilent, Always };

struct RestoreChainRow {
    int number;                       // 1 to 47; 0 for the driver's reading of the version
    bool (*runs)(const StoredVersion& v);
    const char* status;               // null: the previous text stays
    bool statusHasSuffix;             // the text carries its own "Please wait..."
    bool statusLogged;                // the text also goes to the restore log before the step
    int (*step)(CProject& project, RestoreJob& job);
    const char* failure;              // logged when the step gives 0
    RowFailure onFailure;
    const char* box;                  // shown when the step gives 0
    RowBox boxWhen;
    const char* incomplete;           // logged when an ignored step gives 0
};

// The chain, in the order it runs.
std::span<const RestoreChainRow> RestoreChainRows();
