/*
 * Tells the user what to check after a restore and then opens the restore's log.
 * ShowRestoreClosing waits for the notice to be closed before it calls OpenRestoreLog, which tries
 * an installed viewer or else the editor of the settings and then the program's own window. The
 * installed viewer is one function shared by the whole program, which SetLogViewer exchanges.
 */
#include "CRestoreNoticeDlg.h"

#include "CRestoreLogDlg.h"
#include "MessageBox.h"
#include "Paths.h"
#include "Settings.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int IDD_RESTORE_NOTICE = 365;

// The viewer is made at the first call, so it exists whichever function needs it first. While it
// is empty, the settings decide.
LogViewer& installedViewer()
{
    static LogViewer viewer;
    return viewer;
}

// The text editor of the settings: a program by its absolute path, handed the log as its one
// argument, never a command line; without one, or when it does not start, the program's own window
// (a desktop need not have an opener for text files).
bool openInEditor(QWidget* parent, const QString& logFileName)
{
    const QString path = platform::logFilePath(logFileName);
    const LogViewer& viewer = installedViewer();
    // An installed viewer has the last word: when it returns false, neither the editor nor the own
    // window is tried and the message follows.
    if (viewer)
        return viewer(path);
    const QString editor = TextEditorSetting();
    // A relative path is passed over, so no program is looked up by its bare name. True means that
    // the editor's process started, not that it could show the log.
    if (!editor.isEmpty() && QFileInfo(editor).isAbsolute() && QProcess::startDetached(editor, {path}))
        return true;
    return ShowRestoreLog(parent, logFileName);
}
} // namespace

QStringList CRestoreNoticeDlg::Texts()
{
    return {
        QStringLiteral("Review the error log created during restoration and make all corrections identified.  "
                       "Re-commission devices if any of the following is true:"),
        QStringLiteral("1. The device turned to \"Not-Commissioned\" state (blue) due to automatic corrections made by "
                       "Lumetra during the restore operation."),
        QStringLiteral("2. The device turned to \"Not-Commissioned\" state (blue) due to manual corrections made by the "
                       "user after the restore operation in any fields that were identified in the restore log."),
        QStringLiteral("IMPORTANT NOTE:"),
        QStringLiteral("If the restored database was originally created using Lumetra 1.6.8 or less, the following "
                       "fields of VN36A configuration will not be automatically corrected:"),
        QStringLiteral("Control loop set-point values, control loop throttling range and dead-band values, control loop "
                       "set-point DLC bump values, trend delta values, analog alarm limits, DDC alarm Delta values and "
                       "DLC limit values. "),
        QStringLiteral("Double-check and correct these fields (by entering correct values and units).  Recommission all "
                       "devices where such corrections are made."),
    };
}

CRestoreNoticeDlg::CRestoreNoticeDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QString::number(IDD_RESTORE_NOTICE));
    setWindowTitle(QStringLiteral("Restore"));
    auto* layout = new QVBoxLayout(this);
    const QStringList texts = Texts();
    for (int i = 0; i < texts.size(); ++i) {
        auto* label = new QLabel(texts[i], this);
        // The names count from 1, so the label of texts[0] is "text1" and the last one "text7".
        label->setObjectName(QStringLiteral("text%1").arg(i + 1));
        label->setWordWrap(true);
        // Without this a label guesses from its content whether a text is markup.
        label->setTextFormat(Qt::PlainText);
        // Index 3 is the heading "IMPORTANT NOTE:"; it has to follow when texts are added or moved
        // above it.
        if (i == 3) {
            QFont bold = label->font();
            bold.setBold(true);
            label->setFont(bold);
        }
        layout->addWidget(label);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QString::number(platform::IDOK));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    setMinimumWidth(QFontMetrics(font()).averageCharWidth() * 80);
}

void ShowRestoreClosing(QWidget* parent, const QString& logFileName)
{
    CRestoreNoticeDlg notice(parent);
    // The result is not looked at: the log opens however the notice was closed.
    notice.exec();
    OpenRestoreLog(parent, logFileName);
}

void OpenRestoreLog(QWidget* parent, const QString& logFileName)
{
    // Both values go in with one arg call, so a "%2" inside a log's name stays as it is and is not
    // replaced by the folder.
    if (!openInEditor(parent, logFileName))
        platform::MessageBox(QStringLiteral("Unable to open the log file. Please open the file %1 from %2 Directory")
                                 .arg(logFileName, QDir::toNativeSeparators(platform::logDirectory())));
}

QString TextEditorSetting()
{
    return platform::readSetting(QStringLiteral("Software\\Velmora Inc\\Lumetra\\Settings"), QStringLiteral("TextEditor"))
        .toString();
}

LogViewer SetLogViewer(LogViewer viewer)
{
    // The old viewer is moved out first and returned, so that the caller can put it back later.
    LogViewer previous = std::move(installedViewer());
    installedViewer() = std::move(viewer);
    return previous;
}
