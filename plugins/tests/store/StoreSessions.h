#pragma once
// Sessions of the table's rows on what the shipped modules show, as the host shows it: a
// configuration sheet (the user's edits page by page, OK handed to the turn, Cancel when it stayed
// open), a configuration dialog, and a device screen whose button stores.
#include "StoreTable.h"

#include "Clock.h"
#include "PluginExports.h"
#include "PropertyPage.h"
#include "PropertySheet.h"
#include "SheetIds.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <vector>

namespace storetable {

// A controller added to the plant as the program adds it, commissioned when asked (its device on
// the row's site); its name, for the row's setUp.
inline QString AddToPlant(StoreTable& t, const QString& name, int type, int node, int configState = 0,
                          const QString& neuronId = QStringLiteral("000000000000"), bool commission = false)
{
    CController* added = t.Add(name, type, node, configState, 1, neuronId);
    EXPECT_NE(added, nullptr) << name.toStdString();
    if (added && commission) {
        EXPECT_EQ(added->Commission(1, 0), 1) << t.messages().texts().join('\n').toStdString();
        t.messages().clear();
    }
    return name;
}

// The host's entry of a configuration screen export for the controller, with the host's callback.
inline pluginkit::CallEntry HostEntryWithCallback(StoreTable& t, const QString& controller)
{
    pluginkit::CallEntry entry = plugintest::HostEntry(t.Record(controller));
    entry.callback = plugintest::HostCallback<>::Notify;
    return entry;
}

// What the user does on a page (its index in the sheet): picks the entry of that text in the list of
// that id (a drop-down list, or a list box: its first entry when the text is empty), types the text
// into the edit, or clicks the button.
struct PageEdit {
    int page = 0;
    int id = 0;
    QString value;
};

// A model's own edits, then the ones it shares with other models.
inline std::vector<PageEdit> Joined(std::vector<PageEdit> own, const std::vector<PageEdit>& shared)
{
    own.insert(own.end(), shared.begin(), shared.end());
    return own;
}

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
        const QList<QListWidgetItem*> found = edit.value.isEmpty() ? QList<QListWidgetItem*>{items->item(0)}
                                                                   : items->findItems(edit.value, Qt::MatchExactly);
        EXPECT_TRUE(!found.isEmpty() && found.front()) << edit.id << ": " << edit.value.toStdString();
        if (!found.isEmpty() && found.front()) items->setCurrentItem(found.front());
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
    t.ShowConfigurationThroughModule(module, HostEntryWithCallback(t, controller), [&](QDialog& shown) {
        auto* sheet = dynamic_cast<pluginkit::PropertySheet*>(&shown);
        if (!sheet) {
            EXPECT_TRUE(bool(nested)) << module.toStdString() << " opened " << shown.metaObject()->className();
            return nested ? nested(shown) : 0;
        }
        for (const PageEdit& edit : edits) {
            // Showing the page it is on again would take its controls from what the page mirrors.
            const bool shown = sheet->GetActivePage() == sheet->GetPage(edit.page) || sheet->SetActivePage(edit.page);
            if (!shown || sheet->GetActivePage() != sheet->GetPage(edit.page)) {
                ADD_FAILURE() << "page " << edit.page
                              << " not shown: " << t.messages().texts().join("; ").toStdString();
                break;
            }
            EditControl(*sheet->GetPage(edit.page)->Window(), edit);
        }
        turn([&] { sheet->Button(pluginkit::IDOK_BUTTON)->click(); }, [&] { return sheet->HasEnded(); });
        if (!sheet->HasEnded()) sheet->Button(pluginkit::IDCANCEL_BUTTON)->click();
        return sheet->result();
    });
}

// A configuration dialog (not a sheet): the user's edits, OK handed to the turn (kept: the dialog
// ended), Cancel when it stayed open.
inline void DialogSession(StoreTable& t, const Turn& turn, const QString& module, const QString& controller,
                          const std::function<void(QDialog&)>& edit, int ok, int cancel)
{
    t.ShowConfigurationThroughModule(module, HostEntryWithCallback(t, controller), [&](QDialog& d) {
        bool ended = false;
        QObject::connect(&d, &QDialog::finished, [&ended] { ended = true; });
        edit(d);
        turn([&] { d.findChild<QPushButton*>(QString::number(ok))->click(); }, [&] { return ended; });
        if (!ended) d.findChild<QPushButton*>(QString::number(cancel))->click();
        return d.result();
    });
}

// The calibration screen of the module, on the page where the user stores (the dialog itself, or a
// page of its sheet): what the user enters, again before each press of the button, and the press
// handed to the turn with the check of what the project holds; then the screen is closed.
struct ScreenStore {
    std::function<void(QWidget&)> enter;
    std::function<bool(const ControllerData&)> stored;
    int units = 0;
    int page = -1;     // the page of a sheet; -1: the dialog itself
    int button = 1074; // Calibrate
    int settle = 0;    // ms the screen takes after a press before it takes the next one
};

inline void CalibrationSession(StoreTable& t, const Turn& turn, const char* module, const QString& controller,
                               const ScreenStore& store)
{
    const ControllerData record = t.Record(controller);
    t.ShowScreenThroughModule(module, pluginexports::ShowCalibrationScreen, record, store.units, [&](QDialog& d) {
        auto* sheet = dynamic_cast<pluginkit::PropertySheet*>(&d);
        if (sheet) {
            EXPECT_TRUE(sheet->SetActivePage(store.page));
        }
        QWidget& window = sheet ? *sheet->GetPage(store.page)->Window() : d;
        turn(
            [&] {
                platform::clock().sleep(store.settle);
                store.enter(window);
                window.findChild<QPushButton*>(QString::number(store.button))->click();
            },
            [&] { return store.stored(record); });
        if (sheet)
            sheet->Button(pluginkit::IDCANCEL_BUTTON)->click();
        else
            d.findChild<QPushButton*>(QStringLiteral("8"))->click();
        return d.result();
    });
}

// The row of a sheet: setUp adds the controllers, and a session makes the edits on the sheet of the
// controller (with nested working the dialogs its pages open).
inline Row SheetRow(std::string name, int model, const char* module, const char* controller,
                    std::function<QString(StoreTable&)> setUp, std::vector<PageEdit> edits, int rows,
                    std::function<int(QDialog&)> nested = {})
{
    return {std::move(name), model, std::move(setUp),
            [module, controller, edits = std::move(edits), nested](StoreTable& t, const Turn& turn) {
                SheetSession(t, turn, QLatin1String(module), QLatin1String(controller), edits, nested);
            },
            rows};
}

// The row of a calibration screen on the in-process site given: one row at least.
inline Row CalibrationRow(std::string name, int model, const char* module, const char* controller,
                          std::function<QString(StoreTable&)> setUp, ScreenStore store, QByteArray site)
{
    return {std::move(name),
            model,
            std::move(setUp),
            [module, controller, store = std::move(store)](StoreTable& t, const Turn& turn) {
                CalibrationSession(t, turn, module, QLatin1String(controller), store);
            },
            1,
            plugintest::Site::InProcess,
            std::move(site)};
}

// Types the text into the edit of that id.
inline void TypeInto(QWidget& window, int id, const QString& text)
{
    auto* edit = window.findChild<QLineEdit*>(QString::number(id));
    EXPECT_NE(edit, nullptr) << id;
    if (edit) edit->setText(text);
}

// The reference a calibration screen's user types for a new offset: the reading shown, plus the
// offset, less the offset in force (a screen that reads both from the device computes the offset from
// what the device holds, which an earlier session may have written).
inline void TypeReferenceFor(QWidget& screen, double offset)
{
    const auto shown = [&](int id) {
        auto* edit = screen.findChild<QLineEdit*>(QString::number(id));
        return edit ? edit->text().toDouble() : 0;
    };
    TypeInto(screen, 1079, QString::number(shown(1077) + offset - shown(1078), 'f', 2));
}

} // namespace storetable
