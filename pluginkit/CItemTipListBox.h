#pragma once
// A list box that shows the whole text of the item under the mouse in a tip laid exactly over the
// item, whenever the text is wider than the list box. The tip hides when the item fits, when the
// mouse leaves, and when the list's content changes.
#include "CListBox.h"

#include <QPointer>
#include <memory>

namespace pluginkit {

class CItemTipListBox;

class CItemTipWnd : public QWidget {
    Q_OBJECT
public:
    CItemTipWnd() = default;
    virtual int Create(CItemTipListBox* owner);
    // rect in screen coordinates.
    virtual void Show(const QRect& rect, int item);
    virtual void Hide();
    int Item() const { return m_nItem; }

protected:
    void paintEvent(QPaintEvent* event) override;
    CItemTipListBox* Owner() const { return m_pOwner; }

private:
    int m_nItem = -1;
    CItemTipListBox* m_pOwner = nullptr;
};

class CItemTipListBox : public CListBox {
    Q_OBJECT
public:
    explicit CItemTipListBox(QWidget* parent = nullptr);
    ~CItemTipListBox() override;

    // Owner-drawn list boxes never show a tip.
    void SetOwnerDrawn(bool ownerDrawn) { m_ownerDrawn = ownerDrawn; }
    bool IsOwnerDrawn() const { return m_ownerDrawn; }

    // The rectangle (viewport coordinates) the item's whole text needs; -1 for no such item.
    virtual int GetIdealItemRect(int index, QRect& rect) const;
    void AdjustTip(int index);
    void CaptureMouse();

    CItemTipWnd* TipWindow() const { return m_tip.get(); }
    bool TipVisible() const { return m_tip && m_tip->isVisible(); }
    bool HasCapture() const { return m_bCapture != 0; }
    // Width of the screen area a tip may use; tests set it.
    void SetScreenWidth(int width) { m_screenWidth = width; }
    int ScreenWidth() const;

protected:
    bool viewportEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // The tip window a list box of this kind shows; made on first need.
    virtual std::unique_ptr<CItemTipWnd> CreateTipWindow();

private:
    QRect ShownItemRect(int index) const;
    void OnMouseMove(const QPoint& point);
    void ReleaseCapture();

    const int m_nNoItem = -1;
    QPoint m_lastPoint;
    int m_bCapture = 0;
    bool m_ownerDrawn = false;
    int m_screenWidth = 0;
    std::unique_ptr<CItemTipWnd> m_tip;
};

} // namespace pluginkit
