#pragma once
// The sheet of the shipped module for the tests of its pages: the module loaded first, then the
// stand-ins (the operator display's among them); Show works the shown sheet.
#include "HmrFixture.h"
#include "ControlRegistry.h"
#include "PluginCall.h"
#include "PropertyPage.h"
#include "PropertySheet.h"
#include "QENScheduleIds.h"
#include "TestPlugins.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <memory>

class HmrSheetTest : public HmrTest {
protected:
    void SetUp() override
    {
        HmrTest::SetUp();
        m_module = std::make_unique<pluginkit::PluginCall>("HMRDLL");
        ASSERT_TRUE(m_module->Load());
        // The schedule control registers itself from the program's folder.
        platform::loadControlLibrary(QLatin1String(pluginkit::TimegridLibraryFile));
        m_plugins = std::make_unique<TestPlugins>(m_dir);
    }
    void TearDown() override
    {
        m_plugins.reset();
        m_module.reset();
        HmrTest::TearDown();
    }
    int Show(std::function<void(pluginkit::PropertySheet&)> steps)
    {
        return ShowConfigurationThroughModule(*m_module, plugintest::HostEntry(Hmr()), [steps](QDialog& shown) {
            auto& sheet = static_cast<pluginkit::PropertySheet&>(shown);
            steps(sheet);
            return sheet.result();
        });
    }
    static void Press(pluginkit::PropertySheet& sheet, int id) { sheet.Button(id)->click(); }
    // A control of a page, the page shown first.
    template <class T> static T* On(pluginkit::PropertySheet& sheet, int page, int id)
    {
        sheet.SetActivePage(page);
        return sheet.GetPage(page)->Window()->findChild<T*>(QString::number(id));
    }
    // The same without showing the page again when it is on view: that would leave it first, and a
    // page that checks what it holds on leaving would check a half-made entry.
    template <class T> static T* OnShown(pluginkit::PropertySheet& sheet, int page, int id)
    {
        if (sheet.GetActiveIndex() != page)
            sheet.SetActivePage(page);
        return sheet.GetPage(page)->Window()->findChild<T*>(QString::number(id));
    }
    // A choice in a page's list as the user makes it, and a text typed into its edit.
    static void Choose(pluginkit::PropertySheet& sheet, int page, int id, const QString& text)
    {
        auto* list = OnShown<QComboBox>(sheet, page, id);
        ASSERT_NE(list, nullptr) << id;
        const int at = list->findText(text);
        ASSERT_GE(at, 0) << text.toStdString();
        list->setCurrentIndex(at);
        sheet.GetPage(page)->OnCommand(id, pluginkit::SEL_CHANGE);
    }
    static void Type(pluginkit::PropertySheet& sheet, int page, int id, const QString& text)
    {
        auto* edit = OnShown<QLineEdit>(sheet, page, id);
        ASSERT_NE(edit, nullptr) << id;
        edit->setText(text);
    }

    std::unique_ptr<pluginkit::PluginCall> m_module;
    std::unique_ptr<TestPlugins> m_plugins;
};
