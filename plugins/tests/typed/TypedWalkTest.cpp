// Every field and grid cell of every screen of the shipped plug-ins keeps a key it is typed or tells
// why it left it out: each page of each configuration sheet, each dialog a page's button opens and
// each device screen, walked through the shipped modules.
#include "TypedFixture.h"
#include "TypedProbe.h"

#include "../ShippedScreens.h"

#include "PropertyPage.h"
#include "PropertySheet.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>

#include <utility>

namespace {

using shipped::ModuleScreens;
const std::vector<ModuleScreens>& kModules = shipped::Modules();

// The buttons whose press ends, prints, stores, deletes or empties something: the walk leaves them.
const QRegularExpression kLeftAlone(QStringLiteral(
    "^&?(OK|Cancel|Close|Help|Apply|&?Print|Export|Save.*|Restore.*|Delete.*|Remove.*|Clear.*|Load U\\.S\\..*)$"),
                                    QRegularExpression::CaseInsensitiveOption);

// Where a probe is, for what it lists: the module, then each dialog by its title and each page.
QString Within(const QString& where, const QWidget& dialog)
{
    return where + QStringLiteral(" > \"") + dialog.windowTitle() + QLatin1Char('"');
}

QString PageOf(const QString& where, const pluginkit::PropertySheet& sheet, int page)
{
    return where + QStringLiteral(" page \"") + sheet.GetPage(page)->Caption() + QLatin1Char('"');
}

class TypedWalk : public typedtest::TypedTest {
protected:
    // The modal driver of the walk: the top dialog runs the case's steps; a dialog a button opens is
    // probed, its own buttons pressed in turn down to two levels, and closed.
    int OnDialog(QDialog& dialog)
    {
        // Shown, as the user sees it: a grid opens its editors only on a window on view.
        dialog.show();
        if (m_depth == 0) {
            ++m_depth;
            const int result = m_top(dialog);
            --m_depth;
            return result;
        }
        if (m_depth <= 2) {
            ++m_depth;
            const QString where = Within(m_where, dialog);
            // A sheet a button opens is walked page by page: each shown once as it stands (a page that
            // its sheet does not let show so wants the set-up of a case of its own), then each probed,
            // in view without leaving the one before (which the probe's keys left half made).
            if (auto* sheet = qobject_cast<pluginkit::PropertySheet*>(&dialog)) {
                for (int page = 0; page < sheet->GetPageCount(); ++page)
                    if (sheet->GetActiveIndex() != page)
                        sheet->SetActivePage(page);
                for (int page = 0; page < sheet->GetPageCount(); ++page) {
                    if (!sheet->GetPage(page)->HasWindow())
                        continue;
                    const QSignalBlocker quiet(sheet->TabControl());
                    sheet->TabControl()->setCurrentIndex(page);
                    ProbeWithButtons(sheet->GetPage(page)->Window(), PageOf(where, *sheet, page));
                }
            } else {
                ProbeWithButtons(&dialog, where);
            }
            --m_depth;
        }
        return int(QDialog::Rejected);
    }
    // The window's fields, then each dialog its buttons open.
    void ProbeWithButtons(QWidget* window, const QString& where)
    {
        const QString outer = std::exchange(m_where, where);
        m_silent << typedprobe::SilentKeys(window, where, [this] { return messages().count(); }, &m_fields);
        if (m_depth <= 2) {
            QList<QPointer<QPushButton>> buttons;
            for (QPushButton* button : window->findChildren<QPushButton*>())
                if (button->isEnabled() && !kLeftAlone.match(button->text().trimmed()).hasMatch())
                    buttons << button;
            for (const QPointer<QPushButton>& button : std::as_const(buttons))
                if (button && button->isEnabled() && button->window() == window->window())
                    button->click();
        }
        m_where = outer;
    }
    // Shows the screen with the case's steps on its top dialog; a dialog that runs its own loop (the
    // schedule control's) is probed and closed from that loop.
    void Run(const std::function<void(std::function<int(QDialog&)>)>& show, std::function<int(QDialog&)> top)
    {
        m_top = std::move(top);
        QTimer stray;
        stray.setInterval(0);
        QObject::connect(&stray, &QTimer::timeout, [this] {
            auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!modal || m_driven.contains(modal))
                return;
            m_driven << modal;
            m_silent << typedprobe::SilentKeys(modal, Within(m_where, *modal), [this] { return messages().count(); },
                                               &m_fields);
            modal->reject();
            m_driven.removeAll(modal);
        });
        stray.start();
        show([this](QDialog& dialog) {
            m_driven << &dialog;
            const int result = OnDialog(dialog);
            m_driven.removeAll(&dialog);
            return result;
        });
    }

    int m_depth = 0;
    int m_fields = 0;
    QString m_where;
    QStringList m_silent;
    QList<QWidget*> m_driven;
    std::function<int(QDialog&)> m_top;
};

TEST_F(TypedWalk, EveryFieldOfEveryScreenKeepsAKeyOrTellsWhyNot)
{
    ASSERT_TRUE(MakePlant(plugintest::Site::InProcess,
                          SiteText(kModules.size(), [](int i) { return kModules[size_t(i)].type; })));
    for (int i = 0; i < int(kModules.size()); ++i) {
        const ModuleScreens& m = kModules[size_t(i)];
        SCOPED_TRACE(m.module);
        const QString module = QLatin1String(m.module);
        const QString name = DeviceName(i);
        ASSERT_NE(AddDevice(i, m.type), nullptr);
        m_fields = 0;
        // One session a page: each page is probed as it was shown, never after another's keys.
        int pages = 1;
        for (int page = 0; page < pages; ++page) {
            const auto top = [&](QDialog& dialog) {
                auto* sheet = qobject_cast<pluginkit::PropertySheet*>(&dialog);
                if (!sheet) {
                    ProbeWithButtons(&dialog, module);
                    return int(QDialog::Rejected);
                }
                pages = sheet->GetPageCount();
                if (sheet->GetActiveIndex() == page || sheet->SetActivePage(page))
                    ProbeWithButtons(sheet->GetPage(page)->Window(), PageOf(module, *sheet, page));
                else
                    m_silent << QStringLiteral("%1: page %2 does not show").arg(module).arg(page);
                messages().answer({platform::IDYES, platform::IDYES});
                sheet->PressButton(pluginkit::SheetButton::Cancel);
                return int(QDialog::Rejected);
            };
            Run([&](std::function<int(QDialog&)> driver) {
                ShowConfigurationThroughModule(module, plugintest::HostEntry(Record(name)), std::move(driver));
            }, top);
        }
        for (const char* screen : m.screens)
            Run([&](std::function<int(QDialog&)> driver) {
                ShowScreenThroughModule(module, screen, Record(name), 0, std::move(driver));
            }, [&](QDialog& dialog) {
                ProbeWithButtons(&dialog, QStringLiteral("%1 %2").arg(module, QLatin1String(screen)));
                return int(QDialog::Rejected);
            });
        EXPECT_GT(m_fields, 0) << "the walk reached no field of " << m.module;
    }
    EXPECT_TRUE(m_silent.isEmpty()) << m_silent.join(QLatin1Char('\n')).toStdString();
}

} // namespace

namespace {

// Every range box of a page names its field: each field of each page of each sheet given a number far
// out of any range, the page's leaving check tells it led by the field's label, never as the bare
// "Please enter ...".
TEST_F(TypedWalk, EveryRangeBoxOfAPageNamesItsField)
{
    ASSERT_TRUE(MakePlant(plugintest::Site::InProcess,
                          SiteText(kModules.size(), [](int i) { return kModules[size_t(i)].type; })));
    QStringList unnamed;
    for (int i = 0; i < int(kModules.size()); ++i) {
        const ModuleScreens& m = kModules[size_t(i)];
        const QString module = QLatin1String(m.module);
        ASSERT_NE(AddDevice(i, m.type), nullptr);
        int pages = 1;
        for (int page = 0; page < pages; ++page) {
            int depth = 0;
            ShowConfigurationThroughModule(module, plugintest::HostEntry(Record(DeviceName(i))), [&](QDialog& dialog) {
                auto* sheet = qobject_cast<pluginkit::PropertySheet*>(&dialog);
                if (depth++ > 0 || !sheet)
                    return int(QDialog::Rejected);
                pages = sheet->GetPageCount();
                if (sheet->GetActiveIndex() == page || sheet->SetActivePage(page)) {
                    pluginkit::PropertyPage* shown = sheet->GetPage(page);
                    for (QLineEdit* edit : shown->Window()->findChildren<QLineEdit*>()) {
                        if (edit->isReadOnly() || !edit->isEnabledTo(shown->Window()))
                            continue;
                        const QString original = edit->text();
                        edit->setText(QStringLiteral("99999999"));
                        messages().clear();
                        shown->OnKillActive();
                        for (const QString& text : messages().texts())
                            if (text.startsWith(QLatin1String("Please enter")))
                                unnamed << QStringLiteral("%1 page \"%2\" %3: %4")
                                               .arg(module, shown->Caption(), edit->objectName(), text);
                        edit->setText(original);
                    }
                }
                messages().answer({platform::IDYES, platform::IDYES});
                sheet->PressButton(pluginkit::SheetButton::Cancel);
                return int(QDialog::Rejected);
            });
        }
    }
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QLatin1Char('\n')).toStdString();
}

} // namespace
