#pragma once
// The client area of the project bar: the project tree, with the logo above it while the bar is
// docked at a side of the frame and has room for it.
#include <QPixmap>
#include <QWidget>

class QDockWidget;
class QMainWindow;
class QTreeWidget;

class CProjectBar : public QWidget {
    Q_OBJECT
public:
    CProjectBar(QDockWidget* bar, QMainWindow* frame);

    void SetTree(QTreeWidget* tree);
    // Places the tree below the logo when the logo is drawn, else at the top.
    void PlaceTree();
    bool LogoDrawn() const { return m_logoDrawn; }
    // Where the logo goes in the bar's client area.
    QRect LogoRect() const;
    // The logo, bitmap 316.
    static const QPixmap& Logo();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool DockedAtSide() const;

    QDockWidget* m_bar;
    QMainWindow* m_frame;
    QTreeWidget* m_tree = nullptr;
    bool m_logoDrawn = false;
};
