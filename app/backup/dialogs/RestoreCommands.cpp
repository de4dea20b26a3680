/*
 * Joins the restore engine to its dialogs. RestoreWithDialogs installs a DialogPrompts for the
 * length of one restore, and the engine's questions about names then come back through it as
 * dialogs over the main window. The dialogs' results are turned into the engine's numbers here: 10
 * overwrite, 11 take newName, 12 give up.
 */
#include "RestoreCommands.h"

#include "CMainFrame.h"
#include "CProject.h"
#include "CProjectNameDlg.h"
#include "CRestoreFilesDlg.h"
#include "CRestoreNameClashDlg.h"
#include "DialogSupport.h"
#include "ProjectFileCommands.h"
#include "RestorePrompts.h"
#include "strings.h"

namespace {

// The frame runs the dialog when there is one, which is also where the tests answer it; without a
// frame the dialog runs by itself.
int runDialog(QDialog& dialog)
{
    CMainFrame* frame = objdlg::MainFrame();
    return frame ? frame->RunDialog(dialog) : dialog.exec();
}

class DialogPrompts : public IRestorePrompts {
public:
    int NameClash(const QString& name, QString& newName, bool overwriteWhenLeftAlone, bool& leftAlone) override
    {
        CRestoreNameClashDlg dialog(objdlg::MainFrame());
        dialog.m_strProjectName = name;
        dialog.m_nDecision = 10;
        dialog.m_bOverwriteWhenLeftAlone = overwriteWhenLeftAlone;
        const int result = runDialog(dialog);
        // Read before the result is looked at, so the caller's flag is set on each way out.
        leftAlone = dialog.m_bLeftAlone;
        if (result != QDialog::Accepted)
            return 12;
        if (dialog.m_nDecision == 11)
            newName = dialog.m_strProjectName;
        return dialog.m_nDecision;
    }
    int ProjectName(const QString& name, QString& newName) override
    {
        CProjectNameDlg dialog(objdlg::MainFrame());
        dialog.m_strNewName = name;
        dialog.m_nChoice = 0;
        if (runDialog(dialog) != QDialog::Accepted)
            return 12;
        // An accepted dialog without choice 1 gives -1 and leaves newName untouched.
        if (dialog.m_nChoice != 1)
            return -1;
        newName = dialog.m_strNewName;
        return 11;
    }
};

} // namespace

int RestoreWithDialogs(CProject& project, QString& source, const QString& projectsRoot, QString logFileName, int mode)
{
    DialogPrompts prompts;
    // Declared after the prompts, so it is destroyed before them.
    RestorePromptsScope scope(&prompts);
    const int restored = project.Restore(source, projectsRoot, logFileName, mode);
    // The name is asked of the project after the restore, as a rename may have changed it; a
    // failed restore leaves the title alone.
    if (restored)
        if (CMainFrame* frame = objdlg::MainFrame())
            frame->setWindowTitle(LoadString(IDS_APP_TITLE) + QStringLiteral(" - ") + project.GetName());
    return restored;
}

bool ChooseRestoreFiles(RestoreSelection& selection)
{
    CRestoreFilesDlg dialog(objdlg::MainFrame());
    if (runDialog(dialog) != QDialog::Accepted)
        return false;
    selection.files = dialog.m_selectedFiles;
    selection.directory = dialog.m_strDirectory;
    selection.logFileName = dialog.m_strLogFile;
    return true;
}
