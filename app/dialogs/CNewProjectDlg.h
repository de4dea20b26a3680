#pragma once
// Dialog 130 "New Project": proposes a free project name and a folder, checks name and location and
// creates the project through the workspace.
#include "DialogParts.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

class CWorkspace;

class CNewProjectDlg : public QDialog {
    Q_OBJECT
public:
    explicit CNewProjectDlg(CWorkspace& workspace, QWidget* parent = nullptr);

    // Closes an open project after asking; false when the user keeps it (the dialog then ends at once).
    bool OnInitDialog();
    QString SuggestProjectName() const;

    void OnChangeName();
    void OnBrowse();
    void OnOK();
    void OnCancel();
    void OnHelp();

    QString Directory() const { return m_strDirectory; }
    QString BaseDirectory() const { return m_strBaseDirectory; }
    void SetBaseDirectory(const QString& dir) { m_strBaseDirectory = dir; }

    int exec() override;
    void reject() override;

private:
    CWorkspace& m_workspace;
    bool UpdateData();
    void ShowData();
    QString JoinedDirectory() const;
    bool CheckNameAndLocation();

    QString m_strDirectory;
    QString m_strName;
    QString m_strProjectType = QStringLiteral("BUILDING");
    int m_nRefreshTime = 55;
    int m_nFailureDetectTime = 300;
    int m_nUnitsIndex = 0;
    int m_nLineFrequencyIndex = 1;
    QString m_strBaseDirectory;
    int m_nProjectTypeIndex = 0;
    bool m_initialised = false;

    QLineEdit* m_directory;
    QPushButton* m_browse;
    QLineEdit* m_nameEdit;
    objdlg::ProjectSettingsFields m_settings;
};
