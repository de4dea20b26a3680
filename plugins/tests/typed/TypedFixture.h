#pragma once
// The plant of the typing tests: a device of each model on the in-process channel, so that every
// screen opens, and the schedule control registered as the program registers it.
#include "ControlRegistry.h"
#include "ControllerModels.h"
#include "PluginFixture.h"
#include "PropertyPage.h"
#include "PropertySheet.h"
#include "QENScheduleIds.h"

#include <QDialog>

#include <cstddef>
#include <functional>

namespace typedtest {

// The screen of a case: what the case is, and the module and model whose screen it is.
struct Screen {
    const char* what;
    const char* module;
    int type;
};

class TypedTest : public plugintest::PluginTest {
protected:
    void SetUp() override
    {
        PluginTest::SetUp();
        platform::loadControlLibrary(QLatin1String(pluginkit::TimegridLibraryFile));
    }
    static QString Neuron(int node) { return QStringLiteral("04A5C10001%1").arg(node, 2, 10, QLatin1Char('0')); }
    static QString DeviceName(int i) { return QStringLiteral("D%1").arg(10 + i); }
    // count devices, device i of the model typeOf(i), as the site's text.
    static QByteArray SiteText(std::size_t count, const std::function<int(int)>& typeOf)
    {
        QByteArray text;
        for (int i = 0; i < int(count); ++i)
            text += QStringLiteral("device D%1 type=%2 neuron=%3 state=4 domain=123456 subnet=1 node=%1\n")
                        .arg(10 + i)
                        .arg(typeOf(i))
                        .arg(Neuron(10 + i))
                        .toLatin1();
        return text;
    }
    // Device i of the site as a controller of the plant.
    CController* AddDevice(int i, int type) { return Add(DeviceName(i), type, 10 + i, 0, 1, Neuron(10 + i)); }
    // The plant with a device for each case, of the model of the case's screen, then body for each
    // case with its device's index.
    template <class Case, std::size_t N>
    void ForEachCase(const Case (&cases)[N], const std::function<void(const Case&, int)>& body)
    {
        ASSERT_TRUE(MakePlant(plugintest::Site::InProcess, SiteText(N, [&](int i) { return cases[i].screen.type; })));
        for (int i = 0; i < int(N); ++i) {
            SCOPED_TRACE(cases[i].screen.what);
            ASSERT_NE(AddDevice(i, cases[i].screen.type), nullptr);
            body(cases[i], i);
        }
    }
    // One session of the module's configuration screen of device i: steps work its top dialog, then a
    // sheet that has not ended is cancelled (the discard question answered Yes); a dialog opened on the
    // way is worked by nested, or rejected.
    void ShowScreen(const QString& module, int i, const std::function<void(QDialog&)>& steps,
                    const std::function<int(QDialog&)>& nested = {})
    {
        int depth = 0;
        ShowConfigurationThroughModule(module, plugintest::HostEntry(Record(DeviceName(i))), [&](QDialog& dialog) {
            if (depth > 0)
                return nested ? nested(dialog) : int(QDialog::Rejected);
            ++depth;
            steps(dialog);
            auto* sheet = qobject_cast<pluginkit::PropertySheet*>(&dialog);
            if (sheet && !sheet->HasEnded()) {
                messages().answer({platform::IDYES, platform::IDYES});
                sheet->PressButton(pluginkit::SheetButton::Cancel);
            }
            --depth;
            return dialog.result();
        });
    }
    // The sheet's page of that caption, shown; null when it has none or it does not show.
    static QWidget* ShowPage(QDialog& dialog, const QString& caption)
    {
        auto* sheet = qobject_cast<pluginkit::PropertySheet*>(&dialog);
        for (int page = 0; sheet && page < sheet->GetPageCount(); ++page)
            if (sheet->GetPage(page)->Caption() == caption)
                return sheet->SetActivePage(page) ? sheet->GetPage(page)->Window() : nullptr;
        return nullptr;
    }
    template <class T> static T* On(QWidget* window, int id)
    {
        return window ? window->findChild<T*>(QString::number(id)) : nullptr;
    }
};

} // namespace typedtest
