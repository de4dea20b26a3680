#pragma once
// The shipped module's configuration screen shown as the host shows it, with a driver that works the
// modal sheet, and the helpers the screen tests find and choose controls with.
#include "FlowboxFixture.h"
#include "PluginCall.h"
#include "PluginExports.h"
#include "PropertyPage.h"
#include "PropertySheet.h"

#include <QComboBox>
#include <QPushButton>

class FlowboxSheetTest : public FlowboxTest {
protected:
    // The screen through the module; the driver works the sheet, and the dialogs the sheet opens with
    // others (closed when there is none). *changed starts at -5.
    int Show(std::function<int(pluginkit::PropertySheet&)> steps, int units = 0,
             std::function<int(QDialog&)> others = {})
    {
        return ShowFor(Vav(), std::move(steps), units, std::move(others));
    }
    int ShowFor(const ControllerData& record, std::function<int(pluginkit::PropertySheet&)> steps, int units = 0,
                std::function<int(QDialog&)> others = {})
    {
        pluginkit::PluginCall call("Flowbox");
        EXPECT_TRUE(call.Load());
        auto show = call.Resolve<ShowConfigurationScreenFn>(pluginexports::ShowConfigurationScreen);
        EXPECT_NE(show, nullptr);
        if (!show)
            return -99;
        Drive([steps, others](QDialog& shown) {
            if (auto* sheet = qobject_cast<pluginkit::PropertySheet*>(&shown))
                return steps(*sheet);
            return others ? others(shown) : int(QDialog::Rejected);
        });
        int changed = -5;
        show(record, &changed, 55, 300, 0, units, nullptr);
        pluginkit::SetModalDriver({});
        return changed;
    }
    static void Press(pluginkit::PropertySheet& sheet, int id) { sheet.Button(id)->click(); }
    // A combo of the page shown (the pages reuse ids), else of any page.
    static QComboBox* Combo(pluginkit::PropertySheet& sheet, int id)
    {
        if (pluginkit::PropertyPage* page = sheet.GetActivePage(); page && page->Window())
            if (auto* combo = page->Window()->findChild<QComboBox*>(QString::number(id)))
                return combo;
        return sheet.findChild<QComboBox*>(QString::number(id));
    }
    static QStringList Items(QComboBox* combo)
    {
        QStringList items;
        for (int i = 0; combo && i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }
    static void Choose(pluginkit::PropertySheet& sheet, int id, const char* text)
    {
        QComboBox* combo = Combo(sheet, id);
        ASSERT_NE(combo, nullptr) << id;
        const int index = combo->findText(QLatin1String(text));
        ASSERT_GE(index, 0) << text;
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    // A control of a page's window (the pages reuse ids).
    template <class T> static T* On(pluginkit::PropertySheet& sheet, int page, int id)
    {
        pluginkit::PropertyPage* p = sheet.GetPage(page);
        return p && p->Window() ? p->Window()->template findChild<T*>(QString::number(id)) : nullptr;
    }
};

