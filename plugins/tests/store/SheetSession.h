#pragma once
// A session on a configuration sheet of the table: the sheet shown through its shipped module as the
// host shows it (with the host's callback), the user's edits made page by page, its OK handed to the
// turn, and Cancel when the sheet stayed open.
#include "StoreTable.h"

#include "PropertyPage.h"
#include "PropertySheet.h"
#include "SheetIds.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <vector>

namespace storetable {

// What the user does on a page (its index in the sheet): picks the entry of that text in the list of
// that id (a drop-down list, or a list box: its first entry when the text is empty), types the text
// into the edit, or clicks the button.
struct PageEdit {
    int page = 0;
    int id = 0;
    QString value;
};

inline void EditControl(QWidget& window, const PageEdit& edit)
{
    QWidget* control = window.findChild<QWidget*>(QString::number(edit.id));
    EXPECT_NE(control, nullptr) << "page " << edit.page << ", control " << edit.id;
    if (auto* list = qobject_cast<QComboBox*>(control)) {
        const int index = list->findText(edit.value);
        EXPECT_GE(index, 0) << edit.id << ": " << edit.value.toStdString();
        list->setCurrentIndex(index);
        emit list->activated(index);
    } else if (auto* items = qobject_cast<QListWidget*>(control)) {
        const QList<QListWidgetItem*> found =
            edit.value.isEmpty() ? QList<QListWidgetItem*>{items->item(0)} : items->findItems(edit.value, Qt::MatchExactly);
        EXPECT_TRUE(!found.isEmpty() && found.front()) << edit.id << ": " << edit.value.toStdString();
        if (!found.isEmpty() && found.front())
            items->setCurrentItem(found.front());
    } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
        line->setText(edit.value);
    } else if (auto* box = qobject_cast<QAbstractButton*>(control)) {
        box->click();
    }
}

// nested works each dialog a page opens while the edits are made.
inline void SheetSession(StoreTable& t, const Turn& turn, const QString& module, const QString& controller,
                         const std::vector<PageEdit>& edits, const std::function<int(QDialog&)>& nested = {})
{
    pluginkit::CallEntry entry = plugintest::HostEntry(t.Record(controller));
    entry.callback = plugintest::HostCallback<>::Notify;
    t.ShowConfigurationThroughModule(module, entry, [&](QDialog& shown) {
        auto* sheet = dynamic_cast<pluginkit::PropertySheet*>(&shown);
        if (!sheet) {
            EXPECT_TRUE(bool(nested)) << module.toStdString() << " opened " << shown.metaObject()->className();
            return nested ? nested(shown) : 0;
        }
        for (const PageEdit& edit : edits) {
            // Showing the page it is on again would take its controls from what the page mirrors.
            const bool shown = sheet->GetActivePage() == sheet->GetPage(edit.page) || sheet->SetActivePage(edit.page);
            if (!shown || sheet->GetActivePage() != sheet->GetPage(edit.page)) {
                ADD_FAILURE() << "page " << edit.page << " not shown: "
                              << t.messages().texts().join("; ").toStdString();
                break;
            }
            EditControl(*sheet->GetPage(edit.page)->Window(), edit);
        }
        turn([&] { sheet->Button(pluginkit::IDOK_BUTTON)->click(); }, [&] { return sheet->HasEnded(); });
        if (!sheet->HasEnded())
            sheet->Button(pluginkit::IDCANCEL_BUTTON)->click();
        return sheet->result();
    });
}

} // namespace storetable
