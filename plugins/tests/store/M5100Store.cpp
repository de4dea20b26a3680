// The M5100 module: its sheet with a change on every page and the heartbeats its OK writes, and the
// calibration dialog, which stores the offset before it sends it to the device.
#include "StoreTable.h"

#include "CQENSchedule.h"
#include "ControllerModels.h"
#include "ControlRegistry.h"
#include "PropertyPage.h"
#include "PropertySheet.h"
#include "QENScheduleIds.h"
#include "SheetIds.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

using Host = plugintest::HostCallback<>;

// The values are the page indices given to SetActivePage and GetPage, so they must follow the
// order of the sheet's pages.
enum Page { kKeyboard, kSetpoints, kSystem, kSchedules, kAssign };

// Controls are found by object name, which is the decimal resource id. A missing window or control
// records a failure and returns null, so callers test the pointer before using it. EXPECT is
// needed here because ASSERT cannot leave a function that returns a value.
template <class T> T* On(pluginkit::PropertySheet& sheet, int page, int id)
{
    sheet.SetActivePage(page);
    QWidget* window = sheet.GetPage(page)->Window();
    T* control = window ? window->findChild<T*>(QString::number(id)) : nullptr;
    EXPECT_NE(control, nullptr) << "page " << page << " control " << id;
    return control;
}

void Choose(pluginkit::PropertySheet& sheet, int page, int id, const QString& text)
{
    if (auto* combo = On<QComboBox>(sheet, page, id)) {
        const int index = combo->findText(text, Qt::MatchExactly);
        EXPECT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so it
        // is emitted by hand for whatever listens to it.
        emit combo->activated(index);
    }
}

// Reads nciConfig from the project database, not from the device. The calibration session compares
// two such readings to tell whether its store was kept.
QString StoredConfig(storetable::StoreTable& t)
{
    const ControllerData m5100 = t.Record("M5100_1");
    QString text;
    t.Db().GetFVDataFromProjDbs(m5100.Network_ID, m5100.Subnet_ID, m5100.Controller_ID, "nciConfig", text);
    return text;
}

// A control that is not found is skipped after its failure is recorded, so the remaining pages are
// still edited.
void ChangeEveryPage(pluginkit::PropertySheet& sheet)
{
    if (auto* box = On<QAbstractButton>(sheet, kKeyboard, 1043))
        box->click();
    Choose(sheet, kSetpoints, 1036, "-1");
    Choose(sheet, kSystem, 1016, "ONE STAGE");
    // Sunday's first event at 06:00.
    if (auto* control = On<QWidget>(sheet, kSchedules, 1045)) {
        pluginkit::CQENSchedule schedule;
        schedule.Attach(control);
        QString week = schedule.GetWholeSchedule(0);
        // Overwrites characters 10 to 15 with six others, so the length and every later position
        // in the week's text stay the same.
        schedule.SetWholeSchedule(week.replace(10, 6, QStringLiteral("060000")), 0);
    }
    if (auto* unscheduled = On<QListWidget>(sheet, kAssign, 1002)) {
        const auto found = unscheduled->findItems(QStringLiteral("FCU_1"), Qt::MatchExactly);
        EXPECT_EQ(found.size(), 1);
        if (!found.isEmpty())
            unscheduled->setCurrentItem(found.front());
        if (auto* add = On<QPushButton>(sheet, kAssign, 1004))
            add->click();
    }
}

QString AddM5100(storetable::StoreTable& t)
{
    t.Add("M5100_1", ctype::M5100, 20, 2, 1, "04A5C1000714");
    return QStringLiteral("M5100_1");
}

const bool kRegistered = storetable::AddRows({
    {"M5100Sheet", ctype::M5100,
     [](storetable::StoreTable& t) {
         platform::loadControlLibrary(QLatin1String(pluginkit::TimegridLibraryFile));
         // The name must stay FCU_1: ChangeEveryPage looks for exactly one entry of that text on
         // the kAssign page.
         t.Add("FCU_1", ctype::FCU, 30, 2);
         return AddM5100(t);
     },
     [](storetable::StoreTable& t, const storetable::Turn& turn) {
         pluginkit::CallEntry entry = plugintest::HostEntry(t.Record("M5100_1"));
         entry.callback = &Host::Notify;
         t.ShowConfigurationThroughModule("M5100dll", entry, [&](QDialog& shown) {
             auto& sheet = static_cast<pluginkit::PropertySheet&>(shown);
             ChangeEveryPage(sheet);
             // The sheet ending is the sign that the store was kept; a sheet still open after the
             // turn is cancelled below.
             turn([&] { sheet.Button(pluginkit::IDOK_BUTTON)->click(); }, [&] { return sheet.HasEnded(); });
             if (!sheet.HasEnded()) {
                 // The Yes is set before the click, because Cancel on an edited sheet may ask its
                 // question while click is still running.
                 t.messages().answer(platform::IDYES);
                 sheet.Button(pluginkit::IDCANCEL_BUTTON)->click();
             }
             return sheet.result();
         });
     },
     8},
    {"M5100Calibration", ctype::M5100, AddM5100,
     [](storetable::StoreTable& t, const storetable::Turn& turn) {
         t.ShowScreenThroughModule("M5100dll", "ShowCalibrationScreen", t.Record("M5100_1"), 0, [&](QDialog& shown) {
             auto* offset = shown.findChild<QComboBox*>(QStringLiteral("1060"));
             EXPECT_NE(offset, nullptr);
             if (offset)
                 offset->setCurrentIndex(offset->findText(QStringLiteral("-2")));
             // Read before the turn, so that the check has the text from before the press to
             // compare with. Success is judged by the project's text and not by the dialog ending.
             const QString before = StoredConfig(t);
             turn([&] { shown.findChild<QPushButton*>(QStringLiteral("1074"))->click(); },
                  [&] { return StoredConfig(t) != before; });
             return 8;
         });
     },
     1, plugintest::Site::InProcess,
     "device M5100_1 type=23 neuron=04A5C1000714 state=4\n"
     "  nv 29 nvoData 12 000000000000000000087f00\n"
     "  nv 7 nciConfig 11 0000000000100000000000\n"},
});

} // namespace
