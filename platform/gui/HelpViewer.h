#pragma once
// The program's own help window: the installed HTML pages in a text browser, no outside program
// needed. One window at a time; a help call from a modal dialog opens it as a window of that
// dialog, so that it can be read (and scrolled) while the dialog is open.
//
//     platform::CHelpViewer::Show(page, anchor, notice);   // notice: shown above the page, or empty
#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QTextBrowser;

namespace platform {

class CHelpViewer : public QDialog {
    Q_OBJECT
public:
    // Shows the page (a file path) at the anchor (may be empty) in the help window, with the notice
    // above it (empty: none); the window comes to the front.
    static CHelpViewer* Show(const QString& page, const QString& anchor, const QString& notice);
    // The open help window; null when none.
    static CHelpViewer* Current();

    QTextBrowser* Browser() const { return m_browser; }
    QString Notice() const;
    // The page shown, as a file path.
    QString PagePath() const;

private:
    explicit CHelpViewer(QWidget* parent);
    void Open(const QString& page, const QString& anchor, const QString& notice);
    void UpdateTitle();

    QLabel* m_notice;
    QTextBrowser* m_browser;
    QPushButton* m_back;
    QPushButton* m_forward;
    QPushButton* m_contents;
    QString m_index;
};

} // namespace platform
