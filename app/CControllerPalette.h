#pragma once
// The frame's main toolbar, which carries the controller palette while a project is open: a model is
// added by pressing its button, dragging over the network view and releasing over a device row,
// which opens New Controller with the model and the row's subnet filled in.
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QToolBar>

#include "CTestView.h"

class CMainFrame;
class CNetworkPage;



class CControllerPalette : public QToolBar {
    Q_OBJECT
public:
    // The drag cursors: over a drop row, elsewhere.
    enum Cursor { OverRowCursor = 300, ElsewhereCursor = 299, ArrowCursor = 0 };

    CControllerPalette(const QString& title, CMainFrame* frame);

    // The model type a palette button drags; -1 for any other command.
    static int PaletteType(int commandId);
    // The palette's buttons in toolbar order.
    static QList<int> PaletteCommands();
    // Watches the palette's buttons once the toolbar shows them.
    void AttachButtons();

    // The mouse on a palette button, in screen coordinates.
    void OnLButtonDown(int commandId, const QPoint& globalPos);
    void OnMouseMove(const QPoint& globalPos);
    void OnLButtonUp(const QPoint& globalPos);

    // A row's drop rectangle on the view's active page (its coordinates); empty for a row that has
    // none.
    static QRect DropRect(const CTestView& view, int row);

    bool Armed() const { return m_bArmed; }
    bool OverRow() const { return m_bOverRow; }
    QString SelectedModel() const { return m_strSelectedModel; }
    int DragBitmapId() const { return m_nDragBitmapId; }
    int CursorShown() const { return m_cursor; }
    // The drag image while it is shown.
    QLabel* DragImage() const { return m_dragImage; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The point on the view's active page; false outside its tab window's client area.
    bool PagePoint(const QPoint& globalPos, CNetworkPage*& page, QPoint& point) const;
    // The row whose drop rectangle holds the page point; 0 for none.
    int DropRow(const QPoint& point) const;
    void SetCursor(int cursor);
    void ShowDragImage(CNetworkPage* page, const QPoint& point);
    void HideDragImage();

    CMainFrame* m_frame;
    bool m_bArmed = false;
    bool m_bOverRow = false;
    int m_nDragBitmapId = 0;
    int m_nDragType = -1;
    QString m_strSelectedModel;
    int m_cursor = ArrowCursor;
    QPointer<CTestView> m_pView;
    QPointer<QLabel> m_dragImage;
};
