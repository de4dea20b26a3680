#pragma once
// A flat tree of record names, kept in step when a record is added, renamed or deleted.
#include "CTreeCtrl.h"

#include <QString>

namespace vn36b {

// Takes out the item named oldName (the first item is then selected) and puts in newName, sorted and
// selected. An empty name leaves that side out; returns the new item or nullptr.
inline QTreeWidgetItem* ReplaceNamedItem(pluginkit::CTreeCtrl* tree, const QString& oldName, const QString& newName,
                                         int image)
{
    if (!oldName.isEmpty()) {
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (tree->topLevelItem(i)->text(0) == oldName) {
                tree->DeleteItem(tree->topLevelItem(i));
                break;
            }
        if (tree->topLevelItemCount() > 0)
            tree->SelectItem(tree->topLevelItem(0));
    }
    if (newName.isEmpty())
        return nullptr;
    QTreeWidgetItem* item = tree->InsertItem(newName, image, image, nullptr, pluginkit::CTreeCtrl::InsertAt::Sorted);
    tree->SelectItem(item);
    return item;
}

} // namespace vn36b
