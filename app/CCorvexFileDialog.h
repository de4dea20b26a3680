#pragma once
// The file dialog of the backup, restore and documentation commands: modal over its owner and
// centred on it, with a Help button at the topic of the dialog's purpose.
#include <QString>
#include <functional>

class QWidget;

class CCorvexFileDialog {
public:
    // What the frame's file dialog is for; it decides the Help button's topic.
    enum Purpose { Backup = 0, Restore = 1, Report = 2, ReplicateReport = 3 };

    // filter: "Text (*.ntb)|*.ntb|All Files (*.*)|*.*||" pairs of description and pattern.
    CCorvexFileDialog(bool openFileDialog, const QString& defaultExtension, const QString& fileName, int flags,
                      const QString& filter, QWidget* parent);

    void SetTitle(const QString& title) { m_title = title; }
    void SetInitialDirectory(const QString& directory) { m_directory = directory; }
    void SetPurpose(int purpose) { m_purpose = purpose; }
    // IDOK or IDCANCEL.
    int DoModal();
    QString GetPathName() const { return m_path; }
    void SetPathName(const QString& path) { m_path = path; }

    bool IsOpenDialog() const { return m_open; }
    QString Title() const { return m_title; }
    QString Filter() const { return m_filter; }
    QString DefaultExtension() const { return m_defaultExtension; }
    QString InitialDirectory() const { return m_directory; }
    int Purpose() const { return m_purpose; }

    // The Qt form of the filter.
    static QString QtFilter(const QString& filter);
    // The help topic of a purpose: "Backup Project Dialog Box", "Restoring a Project", and
    // "Create Document Project Report" for any other.
    static QString HelpTopic(int purpose);
    // Opens the help file at the purpose's topic.
    static void ShowHelp(int purpose);

    // Tests answer the dialogs: the runner is handed each dialog in place of the user and returns
    // what DoModal returns (an empty runner restores the user). Returns the previous one.
    using Runner = std::function<int(CCorvexFileDialog& dialog)>;
    static Runner SetRunner(Runner runner);

private:
    bool m_open;
    QString m_defaultExtension;
    QString m_path;
    QString m_filter;
    QString m_title;
    QString m_directory;
    int m_purpose = Report;
    QWidget* m_parent;
};
