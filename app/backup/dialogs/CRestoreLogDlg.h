#pragma once
// The restore log in the program's own window: its text as it stands, read only, beside the main
// window so that the engineer can correct the configuration with the log in view.
#include <QDialog>
#include <QString>

class QPlainTextEdit;

class CRestoreLogDlg : public QDialog {
    Q_OBJECT
public:
    explicit CRestoreLogDlg(QWidget* parent = nullptr);

    // The file's text in the window; false when it cannot be read.
    bool Load(const QString& path);
    QString Text() const;

private:
    QPlainTextEdit* m_text;
};

// Opens the log of that name (in the log folder) in its own window, in front of the parent; false when
// the file cannot be read.
bool ShowRestoreLog(QWidget* parent, const QString& logFileName);
