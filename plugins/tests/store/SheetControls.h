#pragma once
// A row's edits on a sheet of a shipped module, as the user makes them: a page's control found by its
// resource id (the page shown first), a button clicked, a list's item chosen, a text typed. The
// module's own classes are not the test program's: its widgets are reached by their Qt classes.
// Header only.
#include "PropertyPage.h"
#include "PropertySheet.h"
#include "SheetIds.h"
#include "StoreTable.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

namespace storetable {

// The control of the page, the page shown when it is not on view (showing it again would leave it
// first, and a page that checks what it holds on leaving would check a half-made entry).
template <class T> T* On(pluginkit::PropertySheet& sheet, int page, int id)
{
    if (sheet.GetActiveIndex() != page) {
        EXPECT_TRUE(sheet.SetActivePage(page)) << "page " << page;
    }
    T* control = sheet.GetPage(page)->Window()->findChild<T*>(QString::number(id));
    EXPECT_NE(control, nullptr) << "page " << page << ", control " << id;
    return control;
}

inline void Click(pluginkit::PropertySheet& sheet, int page, int id)
{
    if (auto* button = On<QAbstractButton>(sheet, page, id))
        button->click();
}

// The list's item of that text, or at that place.
inline void Choose(pluginkit::PropertySheet& sheet, int page, int id, const QString& text)
{
    auto* list = On<QComboBox>(sheet, page, id);
    const int at = list ? list->findText(text) : -1;
    ASSERT_GE(at, 0) << "page " << page << ", control " << id << ": " << text.toStdString();
    list->setCurrentIndex(at);
    emit list->activated(at);
}

inline void ChooseAt(pluginkit::PropertySheet& sheet, int page, int id, int at)
{
    auto* list = On<QComboBox>(sheet, page, id);
    ASSERT_TRUE(list && at < list->count()) << "page " << page << ", control " << id << ": item " << at;
    list->setCurrentIndex(at);
    emit list->activated(at);
}

inline void Type(pluginkit::PropertySheet& sheet, int page, int id, const QString& text)
{
    if (auto* edit = On<QLineEdit>(sheet, page, id))
        edit->setText(text);
}

// The host's entry of the controller's sheet, with the test's callback for what the sheet tells it.
inline pluginkit::CallEntry EntryWithCallback(StoreTable& t, const QString& controller)
{
    pluginkit::CallEntry entry = plugintest::HostEntry(t.Record(controller));
    entry.callback = &plugintest::HostCallback<>::Notify;
    return entry;
}

// A session of the controller's sheet through the shipped module, with the host's callback: the edits
// made, the OK handed to the turn, and a sheet the store left open cancelled (Yes to the question).
// Each other dialog the export runs goes to dialogs (without, it ends as it stands).
inline void SheetSession(StoreTable& t, const QString& module, const QString& controller, const Turn& turn,
                         const std::function<void(pluginkit::PropertySheet&)>& edit,
                         const std::function<int(QDialog&)>& dialogs = {})
{
    t.ShowConfigurationThroughModule(module, EntryWithCallback(t, controller), [&](QDialog& shown) {
        auto* sheet = qobject_cast<pluginkit::PropertySheet*>(&shown);
        if (!sheet)
            return dialogs ? dialogs(shown) : shown.result();
        edit(*sheet);
        turn([&] { sheet->Button(pluginkit::IDOK_BUTTON)->click(); }, [&] { return sheet->HasEnded(); });
        if (!sheet->HasEnded()) {
            testsupport::messages().answer(platform::IDYES);
            sheet->Button(pluginkit::IDCANCEL_BUTTON)->click();
        }
        return sheet->result();
    });
}

} // namespace storetable
