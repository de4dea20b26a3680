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

#include <vector>

namespace storetable {

// What the user does on a page (its index in the sheet): picks the entry of that text in the list of
// that id, types the text into the edit, or clicks the check box (value empty).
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
    } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
        line->setText(edit.value);
    } else if (auto* box = qobject_cast<QAbstractButton*>(control)) {
        box->click();
    }
}

inline void SheetSession(StoreTable& t, const Turn& turn, const QString& module, const QString& controller,
                         const std::vector<PageEdit>& edits, int unitsIndex = 0)
{
    pluginkit::CallEntry entry = plugintest::HostEntry(t.Record(controller), unitsIndex);
    entry.callback = plugintest::HostCallback<>::Notify;
    t.ShowConfigurationThroughModule(module, entry, [&](QDialog& shown) {
        auto* sheet = dynamic_cast<pluginkit::PropertySheet*>(&shown);
        EXPECT_NE(sheet, nullptr) << module.toStdString();
        if (!sheet)
            return 0;
        for (const PageEdit& edit : edits) {
            sheet->SetActivePage(edit.page);
            EditControl(*sheet->GetPage(edit.page)->Window(), edit);
        }
        turn([&] { sheet->Button(pluginkit::IDOK_BUTTON)->click(); }, [&] { return sheet->HasEnded(); });
        if (!sheet->HasEnded())
            sheet->Button(pluginkit::IDCANCEL_BUTTON)->click();
        return sheet->result();
    });
}

} // namespace storetable
