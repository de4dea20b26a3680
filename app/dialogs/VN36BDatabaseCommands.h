#pragma once
// The frame's commands that keep a copy of the open project's database in a VN36B and bring that copy
// back: Store, Retrieve with its folder browser, and the restore of the retrieved file.
#include <QString>
#include <functional>

class CMainFrame;
class QWidget;

// 1 stored, 0 not stored (also after an exception).
int StoreDatabaseInVN36B(CMainFrame& frame);
// 1 retrieved or cancelled, 0 failed (also after an exception).
int RetrieveDatabaseFromVN36B(CMainFrame& frame);
// Closes the open project and restores the retrieved database file as the new one.
void RestoreRetrievedDatabase(CMainFrame& frame, QString databaseFile);
// The chosen folder ending in a separator, empty when cancelled.
QString BrowseForProjectFolder(CMainFrame& frame);

// Tests answer the folder browser: the chooser gets the frame and the title and gives the folder, empty
// for Cancel. Returns the previous chooser; an empty one shows the system's browser.
using ProjectFolderChooser = std::function<QString(QWidget* owner, const QString& title)>;
ProjectFolderChooser SetProjectFolderChooser(ProjectFolderChooser chooser);
// The folder browser (or the tests' chooser) over owner: the folder as chosen, empty for Cancel.
QString ChooseProjectFolder(QWidget* owner, const QString& title);
