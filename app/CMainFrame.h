#pragma once
// The main window. This first form carries the project bar with the tree and the working state
// (no project, project open off line, network connected); menus, toolbars and the command table
// build on it.
#include <QMainWindow>

class QTreeWidget;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    enum class Mode { NoProject, Offline, Connected };

    explicit CMainFrame(QWidget* parent = nullptr);

    QTreeWidget* TreeControl() const { return m_tree; }
    Mode WorkingMode() const { return m_mode; }

    void ShowNoProjectMenu();
    void ShowProjectMenu();
    void ShowConnectedMenu();
    void ShowDisconnectedMenu();
    void ShowOfflineMenu();

    // The status bar's panes: 0 progress texts, 1 "ONLINE" / "OFFLINE".
    void SetPaneText(int pane, const QString& text);
    QString PaneText(int pane) const;

    // Brings the window, or the dialog it has open, to the front (a second start asked for it).
    void BringToFront();
    int BringToFrontCount() const { return m_bringToFrontCount; }

private:
    QTreeWidget* m_tree = nullptr;
    Mode m_mode = Mode::NoProject;
    QString m_panes[2];
    int m_bringToFrontCount = 0;
};
