#include "CLogTipListBox.h"

#include <QPainter>

namespace qenlogs {

void CLogTipWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const pluginkit::CItemTipListBox* owner = Owner();
    const QListWidgetItem* entry = owner ? owner->item(Item()) : nullptr;
    const bool selected = entry && entry->isSelected();
    const QPalette colours = owner ? owner->palette() : palette();
    const QColor background = selected ? colours.color(QPalette::Highlight) : QColor(255, 255, 220);
    const QColor text = selected ? colours.color(QPalette::HighlightedText) : colours.color(QPalette::WindowText);
    if (owner)
        painter.setFont(owner->font());
    painter.fillRect(rect(), background);
    if (property("bordered").toBool()) {
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (entry) {
        painter.setPen(text);
        painter.drawText(rect().translated(1, -1), Qt::AlignLeft | Qt::AlignVCenter, entry->text());
    }
}

CLogTipListBox::CLogTipListBox(QWidget* parent) : CItemTipListBox(parent)
{
    connect(this, &CListBox::UserSelectionChanged, this, &CLogTipListBox::OnSelChange);
}

std::unique_ptr<pluginkit::CItemTipWnd> CLogTipListBox::CreateTipWindow()
{
    return std::make_unique<CLogTipWnd>();
}

void CLogTipListBox::OnSelChange()
{
    int item = currentRow();
    if (selectionMode() != QAbstractItemView::MultiSelection && selectionMode() != QAbstractItemView::ExtendedSelection) {
        const QList<QListWidgetItem*> selected = selectedItems();
        item = selected.isEmpty() ? -1 : row(selected.front());
    }
    AdjustTip(item);
    if (TipVisible())
        TipWindow()->repaint();
}

} // namespace qenlogs
