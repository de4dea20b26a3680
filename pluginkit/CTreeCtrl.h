#pragma once
// A tree with item data, images from an image list (an image for the item and one for it selected),
// inserts in case-insensitive order among siblings, check boxes in front of the items, and a
// selection signal that tells the user's changes (by mouse or keyboard) from the program's.
#include "UserInput.h"

#include <QIcon>
#include <QList>
#include <QTreeWidget>

namespace pluginkit {

class CTreeCtrl : public UserInputView<QTreeWidget> {
    Q_OBJECT
public:
    // How a selection came about.
    enum SelectAction { ByProgram = 0, ByMouse = 1, ByKeyboard = 2 };
    // Where an insert goes among the siblings.
    enum class InsertAt { Last, First, Sorted };

    explicit CTreeCtrl(QWidget* parent = nullptr);

    void SetImageList(const QList<QIcon>& images) { m_images = images; }
    QTreeWidgetItem* InsertItem(const QString& text, int image = -1, int selectedImage = -1,
                                QTreeWidgetItem* parent = nullptr, InsertAt at = InsertAt::Last);
    void SetItemImage(QTreeWidgetItem* item, int image, int selectedImage);
    void SetItemData(QTreeWidgetItem* item, qintptr data);
    qintptr GetItemData(const QTreeWidgetItem* item) const;
    QTreeWidgetItem* GetSelectedItem() const { return currentItem(); }
    // Selects from the program (SelChanged tells ByProgram).
    void SelectItem(QTreeWidgetItem* item);
    void DeleteItem(QTreeWidgetItem* item);

    void SetCheckBoxes(bool on) { m_checkBoxes = on; }
    void SetCheck(QTreeWidgetItem* item, bool checked);
    bool GetCheck(const QTreeWidgetItem* item) const;

signals:
    void SelChanged(QTreeWidgetItem* newItem, QTreeWidgetItem* oldItem, int action);
    // The user ticked or cleared an item's check box.
    void CheckChanged(QTreeWidgetItem* item, bool checked);

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    int m_lastInput = ByProgram;
    QList<QIcon> m_images;
    bool m_checkBoxes = false;
    bool m_settingCheck = false;
};

} // namespace pluginkit
