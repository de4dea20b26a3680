#pragma once
// Dialog 365, "Restore": what the user has to check and re-commission after a restore. OK only.
#include <QDialog>
#include <QStringList>
#include <functional>

class CRestoreNoticeDlg : public QDialog {
    Q_OBJECT
public:
    explicit CRestoreNoticeDlg(QWidget* parent = nullptr);

    // The seven texts, top to bottom.
    static QStringList Texts();
};

// Closing a restore: the notice, then the log (OpenRestoreLog).
void ShowRestoreClosing(QWidget* parent, const QString& logFileName);
// The restore log of that name in the text editor of the settings, else in the program's own window;
// when neither opens it, a message says where the log is.
void OpenRestoreLog(QWidget* parent, const QString& logFileName);

// The text editor that opens the log: the "TextEditor" setting under
// "Software\Velmora Inc\Lumetra\Settings", a program by its absolute path; empty for the program's own
// window.
QString TextEditorSetting();

// Opens a file in the user's text editor; false when none could be started. Tests put their own.
using LogViewer = std::function<bool(const QString& path)>;
LogViewer SetLogViewer(LogViewer viewer);
