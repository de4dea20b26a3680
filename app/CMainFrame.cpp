#include "CMainFrame.h"

#include "strings.h"

#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QStatusBar>
#include <QTreeWidget>

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("CorvexClass"));
    auto* bar = new QDockWidget(this);
    bar->setObjectName(QStringLiteral("ProjectBar"));
    bar->setFeatures(QDockWidget::DockWidgetMovable);
    m_tree = new QTreeWidget(bar);
    m_tree->setObjectName(QStringLiteral("1000"));
    m_tree->setHeaderHidden(true);
    bar->setWidget(m_tree);
    addDockWidget(Qt::LeftDockWidgetArea, bar);
    setCentralWidget(new QLabel(this));
    statusBar()->addPermanentWidget(new QLabel(this));
    resize(1000, 700);
}

void CMainFrame::ShowNoProjectMenu()
{
    m_mode = Mode::NoProject;
}

void CMainFrame::ShowProjectMenu()
{
    m_mode = Mode::Offline;
}

void CMainFrame::ShowConnectedMenu()
{
    m_mode = Mode::Connected;
}

void CMainFrame::ShowDisconnectedMenu()
{
    m_mode = Mode::Offline;
}

void CMainFrame::ShowOfflineMenu()
{
    m_mode = Mode::Offline;
}

void CMainFrame::SetPaneText(int pane, const QString& text)
{
    if (pane < 0 || pane > 1)
        return;
    m_panes[pane] = text;
    if (pane == 0)
        statusBar()->showMessage(text);
    else if (auto* label = statusBar()->findChild<QLabel*>())
        label->setText(text);
    statusBar()->repaint();
}

QString CMainFrame::PaneText(int pane) const
{
    return pane == 0 || pane == 1 ? m_panes[pane] : QString();
}

void CMainFrame::BringToFront()
{
    ++m_bringToFrontCount;
    QWidget* popup = QApplication::activeModalWidget();
    if (isMinimized())
        showNormal();
    QWidget* front = popup ? popup : this;
    front->raise();
    front->activateWindow();
}
