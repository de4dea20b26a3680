// The name a restored project takes when a project of that name exists, or when the user may
// choose another one.
#include "CCorvexGenericDatabase.h"
#include "CProject.h"
#include "RestorePrompts.h"
#include "RestoreSteps.h"

#include <QDir>
#include <QScopeGuard>

int CProject::ResolveRestoreNameClash(QString& targetDirectory, QString& projectName, const QString& projectRoot,
                                      int silent, int /*sourceIsDatabaseFile*/, bool* leftAlone)
{
    QString newName;
    bool unanswered = false;
    const auto tell = qScopeGuard([&] {
        if (leftAlone)
            *leftAlone = unanswered;
    });
    if (restoresteps::ExistingProjectName(m_pGenericDatabase, projectName).isEmpty()) {
        if (silent)
            return -1;
        const int answer = AskRestoreProjectName(projectName, newName);
        if (answer != 11)
            return answer == 12 ? 12 : -1;
    } else {
        // Asked also in a batch, where the dialog left alone overwrites so that a batch never waits.
        const int answer = AskRestoreNameClash(projectName, newName, silent != 0, unanswered);
        if (answer == 12)
            return 12;
        // The project to overwrite loses its file, catalogue rows and tree item only once the restore
        // has succeeded (whether the source was a database file or a backup).
        if (answer != 11)
            return 10;
    }
    projectName = newName.trimmed();
    targetDirectory = QDir(projectRoot).filePath(projectName);
    return 11;
}
