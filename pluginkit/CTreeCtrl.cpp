#include "CTreeCtrl.h"

#include "TextSearch.h"

#include <QMouseEvent>

namespace pluginkit {

CTreeCtrl::CTreeCtrl(QWidget* parent) : UserInputView<QTreeWidget>(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* now, QTreeWidgetItem* before) {
        emit SelChanged(now, before, m_input.Active() ? m_lastInput : ByProgram);
    });
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (column == 0 && m_checkBoxes && !m_settingCheck && m_input.Active())
            emit CheckChanged(item, item->checkState(0) == Qt::Checked);
    });
}

QTreeWidgetItem* CTreeCtrl::InsertItem(const QString& text, int image, int selectedImage, QTreeWidgetItem* parent,
                                       InsertAt at)
{
    auto* item = new QTreeWidgetItem;
    item->setText(0, text);
    if (m_checkBoxes) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
    }
    SetItemImage(item, image, selectedImage);
    const int siblings = parent ? parent->childCount() : topLevelItemCount();
    int position = siblings;
    if (at == InsertAt::First) {
        position = 0;
    } else if (at == InsertAt::Sorted) {
        position = SortedPosition(
            siblings, [&](int i) { return (parent ? parent->child(i) : topLevelItem(i))->text(0); }, text);
    }
    if (parent)
        parent->insertChild(position, item);
    else
        insertTopLevelItem(position, item);
    return item;
}

void CTreeCtrl::SetItemImage(QTreeWidgetItem* item, int image, int selectedImage)
{
    if (!item)
        return;
    QIcon icon;
    if (image >= 0 && image < m_images.size())
        for (const QSize& size : m_images[image].availableSizes())
            icon.addPixmap(m_images[image].pixmap(size), QIcon::Normal);
    if (selectedImage >= 0 && selectedImage < m_images.size())
        for (const QSize& size : m_images[selectedImage].availableSizes())
            icon.addPixmap(m_images[selectedImage].pixmap(size), QIcon::Selected);
    item->setIcon(0, icon);
    item->setData(0, Qt::UserRole + 1, image);
    item->setData(0, Qt::UserRole + 2, selectedImage);
}

void CTreeCtrl::SetItemData(QTreeWidgetItem* item, qintptr data)
{
    if (item)
        item->setData(0, Qt::UserRole, QVariant::fromValue<qlonglong>(data));
}

qintptr CTreeCtrl::GetItemData(const QTreeWidgetItem* item) const
{
    return item ? qintptr(item->data(0, Qt::UserRole).toLongLong()) : 0;
}

void CTreeCtrl::SelectItem(QTreeWidgetItem* item)
{
    setCurrentItem(item);
}

void CTreeCtrl::DeleteItem(QTreeWidgetItem* item)
{
    delete item;
}

void CTreeCtrl::SetCheck(QTreeWidgetItem* item, bool checked)
{
    if (!item)
        return;
    m_settingCheck = true;
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    m_settingCheck = false;
}

bool CTreeCtrl::GetCheck(const QTreeWidgetItem* item) const
{
    return item && item->checkState(0) == Qt::Checked;
}

bool CTreeCtrl::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
        m_lastInput = ByKeyboard;
    return UserInputView::event(event);
}

bool CTreeCtrl::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)
        m_lastInput = ByMouse;
    return UserInputView::viewportEvent(event);
}

} // namespace pluginkit
