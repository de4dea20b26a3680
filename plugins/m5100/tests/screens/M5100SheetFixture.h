#pragma once
// The shipped module loaded by name as the host loads it, with the recording stand-in answering for
// the operator display plug-in; the driver works the sheet.
#include "M5100Fixture.h"
#include "ControlRegistry.h"
#include "PluginCall.h"
#include "QENScheduleIds.h"
#include "PluginExports.h"
#include "PropertyPage.h"
#include "PropertySheet.h"
#include "TestPlugins.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

class M5100Sheet : public M5100Test {
protected:
    void SetUp() override
    {
        M5100Test::SetUp();
        // The module is found beside the program before the stand-ins take the plug-in folder.
        m_module = std::make_unique<pluginkit::PluginCall>("M5100dll");
        ASSERT_TRUE(m_module->Load());
        // The schedule control registers itself from the program's folder.
        platform::loadControlLibrary(QLatin1String(pluginkit::TimegridLibraryFile));
        m_plugins = std::make_unique<TestPlugins>(m_dir);
    }
    void TearDown() override
    {
        m_plugins.reset();
        m_module.reset();
        M5100Test::TearDown();
    }

    // The configuration screen through the module; *changed starts at -5.
    int Show(std::function<int(pluginkit::PropertySheet&)> steps, int units = 0, int refresh = 55, int failure = 300)
    {
        return ShowConfigurationThroughModule(
            *m_module, {.record = M5100(), .refreshTime = refresh, .failureDetectTime = failure, .unitsIndex = units},
            [steps](QDialog& shown) { return steps(static_cast<pluginkit::PropertySheet&>(shown)); });
    }
    static void Press(pluginkit::PropertySheet& sheet, int id) { sheet.Button(id)->click(); }
    // A control of the page at that tab, made current first.
    template <class T> static T* On(pluginkit::PropertySheet& sheet, int page, int id)
    {
        sheet.SetActivePage(page);
        QWidget* window = sheet.GetPage(page)->Window();
        return window ? window->findChild<T*>(QString::number(id)) : nullptr;
    }
    static void Choose(pluginkit::PropertySheet& sheet, int page, int id, const QString& text)
    {
        auto* combo = On<QComboBox>(sheet, page, id);
        ASSERT_NE(combo, nullptr) << id;
        const int index = combo->findText(text, Qt::MatchExactly);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    static void Type(pluginkit::PropertySheet& sheet, int page, int id, const QString& text)
    {
        auto* edit = On<QLineEdit>(sheet, page, id);
        ASSERT_NE(edit, nullptr) << id;
        edit->setText(text);
    }
    QList<QJsonObject> KeypaneCalls() const
    {
        QList<QJsonObject> calls;
        for (const QJsonObject& call : m_plugins->Calls())
            if (call["export"].toString() == QLatin1String(pluginexports::CheckIfNodeConfiguredInKP))
                calls << call;
        return calls;
    }

    std::unique_ptr<pluginkit::PluginCall> m_module;
    std::unique_ptr<TestPlugins> m_plugins;
};
