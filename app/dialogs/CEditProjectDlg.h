#pragma once
// Dialog 214 "Edit Project": the project's name, refresh and failure-detect times, units and
// line frequency. Renaming the project moves its folder.
#include "DialogParts.h"

#include <QDialog>
#include <memory>

class CProject;
class QLineEdit;
class QPushButton;

class CEditProjectDlg : public QDialog {
    Q_OBJECT
public:
    explicit CEditProjectDlg(CProject& project, QWidget* parent = nullptr);
    ~CEditProjectDlg() override;

    bool OnInitDialog();
    void OnChangeName();
    void OnOK();
    void OnHelp();

    int exec() override;

private:
    void RestoreOldName();
    QString FolderFor(const QString& name) const;

    CProject& m_project;
    std::unique_ptr<CProject> m_copy; // the values the dialog opened with
    QString m_strParentFolder;
    QString m_strDirectory;
    bool m_initialised = false;

    QLineEdit* m_directory;
    QLineEdit* m_name;
    objdlg::ProjectSettingsFields m_settings;
};
